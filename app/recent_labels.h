#pragma once
// How File > Recent documents names its entries: by the file's name, and
// where two entries have the same name, by the name and its folder
// ("three.zym — ~/work"), so that they can be told apart. The whole path is
// each entry's tool tip.

#include <QString>
#include <QStringList>

namespace zym {

/// The labels of the documents, in their order, without the number mark;
/// `home` is the user's home folder, shown as "~".
QStringList recent_labels(const QStringList& paths, const QString& home);

}  // namespace zym
