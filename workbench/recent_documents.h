#pragma once
// The documents last opened or saved, newest first, kept between runs in
// the user's Qt settings (~/.config/Sumquill/zym.conf), so that File >
// Recent documents offers them again.

#include <QString>
#include <QStringList>

namespace zym {

class RecentDocuments {
public:
    static constexpr int MAX_ENTRIES = 8;

    /// The stored list, newest first, without duplicates, at most MAX_ENTRIES.
    static QStringList list();
    /// Puts the document first (by its absolute path).
    static void add(const QString& file);
    static void remove(const QString& file);

private:
    static void store(const QStringList& files);
};

}  // namespace zym
