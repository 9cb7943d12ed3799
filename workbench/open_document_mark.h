#pragma once
// Which documents the running windows have open: each window holds a lock
// file named after its document's full path, in the recovery folder (never
// in the user's folder), so that another window opening the same file can
// say so before two windows save over each other.

#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>

namespace zym {

class OpenDocumentMark {
public:
    explicit OpenDocumentMark(QString folder);

    /// Whether another running program holds the mark of this file.
    bool open_elsewhere(const QString& document) const;
    /// This window now has `document` open (none: untitled): its mark is
    /// taken and the mark of the one before is given back.
    void hold(const std::optional<QString>& document);

private:
    QString folder_;
    QString held_;  ///< the lock file now held, empty when none
    std::unique_ptr<QLockFile> lock_;

    QString lock_file_of(const QString& document) const;
};

/// "three.zym is already open in another Sumquill window".
QString already_open_message(const QString& document);

}  // namespace zym
