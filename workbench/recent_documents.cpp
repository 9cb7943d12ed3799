/*
 * Keeps a short list of absolute file paths in QSettings with nothing cached in memory: add and
 * remove read the stored list through list, change it and write it back whole through store.
 */
#include "workbench/recent_documents.h"

#include <QFileInfo>
#include <QSettings>

namespace zym {

namespace {

const char* const ORGANISATION = "Sumquill";
const char* const APPLICATION = "zym";
const char* const KEY = "recent_documents";

QString absolute(const QString& file) { return QFileInfo(file).absoluteFilePath(); }

}  // namespace

QStringList RecentDocuments::list() {
    const QSettings settings(QString::fromUtf8(ORGANISATION), QString::fromUtf8(APPLICATION));
    QStringList files;
    // A hand-edited settings file may hold anything: keep names only, once.
    for (const QString& f : settings.value(QString::fromUtf8(KEY)).toStringList())
        if (!f.isEmpty() && !files.contains(f) && files.size() < MAX_ENTRIES) files << f;
    return files;
}

void RecentDocuments::add(const QString& file) {
    QStringList files = list();
    const QString path = absolute(file);
    // Taking the path out before it goes in front moves a known document to the top instead of
    // listing it twice. With eight stored and a new ninth, mid drops the last.
    files.removeAll(path);
    files.prepend(path);
    store(files.mid(0, MAX_ENTRIES));
}

void RecentDocuments::remove(const QString& file) {
    QStringList files = list();
    files.removeAll(absolute(file));
    store(files);
}

void RecentDocuments::store(const QStringList& files) {
    QSettings settings(QString::fromUtf8(ORGANISATION), QString::fromUtf8(APPLICATION));
    settings.setValue(QString::fromUtf8(KEY), files);
}

}  // namespace zym
