#include "workbench/open_document_mark.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "workbench/workbench_texts.h"

namespace zym {

OpenDocumentMark::OpenDocumentMark(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

QString OpenDocumentMark::lock_file_of(const QString& document) const {
    // The same file by whatever path it was named: links and ".." resolved
    // when it exists.
    const QFileInfo info(document);
    const QString path = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(folder_).filePath(QString::fromLatin1(hash) + QStringLiteral(".open.lock"));
}

bool OpenDocumentMark::open_elsewhere(const QString& document) const {
    const QString lock_file = lock_file_of(document);
    if (lock_file == held_) return false;
    QLockFile probe(lock_file);
    // Held only while its program runs, however long that is.
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) return false;  // given back when the probe ends
    return probe.error() == QLockFile::LockFailedError;
}

void OpenDocumentMark::hold(const std::optional<QString>& document) {
    const QString lock_file = document ? lock_file_of(*document) : QString();
    if (lock_file == held_) return;
    lock_.reset();
    held_.clear();
    if (lock_file.isEmpty()) return;
    auto lock = std::make_unique<QLockFile>(lock_file);
    lock->setStaleLockTime(0);
    // A window that insisted on a document open elsewhere holds no mark.
    if (!lock->tryLock(0)) return;
    lock_ = std::move(lock);
    held_ = lock_file;
}

QString already_open_message(const QString& document) {
    return text(workbench_msg::ALREADY_OPEN).arg(QFileInfo(document).fileName());
}

}  // namespace zym
