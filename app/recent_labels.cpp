/*
 * Builds the labels in two passes: all file names are collected first, so that the second pass can
 * count how often each occurs and add a folder only to repeated ones.
 */
#include "app/recent_labels.h"

#include <QDir>
#include <QFileInfo>

#include "app/messages.h"

namespace zym {

namespace {
QString shown_folder(const QString& path, const QString& home) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absolutePath());
    const QString cleaned_home = QDir::cleanPath(home);
    if (!cleaned_home.isEmpty() && cleaned_home != QLatin1String("/")) {
        if (folder == cleaned_home) return QStringLiteral("~");
        // The slash belongs to the prefix: with home /home/user, /home/user2/work must not become
        // "~2/work".
        if (folder.startsWith(cleaned_home + QLatin1Char('/')))
            return QStringLiteral("~") + folder.mid(cleaned_home.size());
    }
    return QDir::toNativeSeparators(folder);
}
}  // namespace

QStringList recent_labels(const QStringList& paths, const QString& home) {
    QStringList names;
    for (const QString& path : paths) names << QFileInfo(path).fileName();
    QStringList labels;
    // The two-argument arg() fills both places in one pass, so a "%2" inside a file name stays as
    // typed.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // A name that stands alone is enough; alike names add their folders.
        if (names.count(names[i]) == 1) labels << names[i];
        else labels << app_msg::app_text(app_msg::RECENT_WITH_FOLDER).arg(names[i], shown_folder(paths[i], home));
    }
    return labels;
}

}  // namespace zym
