#include "workbench/recovery_copies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <cerrno>
#include <utility>

#include "document/document_snapshot.h"
#include "document/document_writer.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// The first line of every copy; a copy of a later format has a higher
/// number in its header and is not read.
constexpr char FIRST_LINE[] = "Sumquill recovery copy\n";
constexpr int FORMAT = 1;
constexpr const char* COPY_PATTERN = "*.zymrecovery";
constexpr const char* COPY_SUFFIX = ".zymrecovery";
constexpr const char* LOCK_SUFFIX = ".lock";
constexpr const char* SET_ASIDE_SUFFIX = ".damaged";
/// The header line is short; a longer one is no copy of this program's.
constexpr qsizetype MAX_HEADER_BYTES = 64 * 1024;

QString lock_file_of(const QString& copy_file) { return copy_file + QLatin1String(LOCK_SUFFIX); }

}  // namespace

QString default_recovery_folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

QByteArray encode_recovery_copy(const RecoveryHeader& header, const QByteArray& document) {
    QJsonObject fields;
    fields.insert(QStringLiteral("format"), FORMAT);
    fields.insert(QStringLiteral("document"), header.document ? QJsonValue(*header.document) : QJsonValue());
    fields.insert(QStringLiteral("written"), header.written.toUTC().toString(Qt::ISODateWithMs));
    QByteArray bytes(FIRST_LINE);
    bytes += QJsonDocument(fields).toJson(QJsonDocument::Compact);
    bytes += '\n';
    bytes += document;
    return bytes;
}

ReadRecoveryCopy decode_recovery_copy(const QByteArray& bytes) {
    ReadRecoveryCopy copy;
    const QByteArray first(FIRST_LINE);
    if (!bytes.startsWith(first)) return copy;
    const qsizetype end = bytes.indexOf('\n', first.size());
    if (end < 0 || end - first.size() > MAX_HEADER_BYTES) return copy;
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(first.size(), end - first.size()));
    const QJsonObject fields = json.object();
    if (!json.isObject() || fields.value(QStringLiteral("format")).toInt(-1) != FORMAT) return copy;
    const QJsonValue document = fields.value(QStringLiteral("document"));
    if (!document.isString() && !document.isNull()) return copy;
    const QDateTime written = QDateTime::fromString(fields.value(QStringLiteral("written")).toString(), Qt::ISODateWithMs);
    if (!written.isValid()) return copy;
    LoadResult loaded = decode_document(bytes.mid(end + 1));
    if (loaded.status != DOCUMENT_LOADED) return copy;
    copy.read = true;
    if (document.isString()) copy.header.document = document.toString();
    copy.header.written = written;
    copy.document = std::move(loaded.document);
    return copy;
}

// ---------------------------------------------------------------------------
// The keeper

RecoveryKeeper::RecoveryKeeper(Workbench& workbench, const QString& folder, RecoveryDelays delays)
    : workbench_(workbench),
      copy_file_(QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1String(COPY_SUFFIX))),
      lock_(lock_file_of(copy_file_)) {
    QDir().mkpath(folder);
    // Held for the whole run: a program that finds it held knows the copy
    // is a live window's and leaves it alone.
    lock_.tryLock(0);
    quiet_.setSingleShot(true);
    quiet_.setInterval(delays.quiet);
    longest_.setSingleShot(true);
    longest_.setInterval(delays.longest);
    QObject::connect(&quiet_, &QTimer::timeout, [this] { write_in_background(); });
    QObject::connect(&longest_, &QTimer::timeout, [this] { write_in_background(); });
}

RecoveryKeeper::~RecoveryKeeper() { remove_copy(); }

void RecoveryKeeper::document_changed() {
    if (!workbench_.is_modified()) {
        remove_copy();
        return;
    }
    quiet_.start();
    if (!longest_.isActive()) longest_.start();
}

void RecoveryKeeper::discard() { remove_copy(); }

QByteArray RecoveryKeeper::copy_bytes(const QByteArray& document) const {
    return encode_recovery_copy({workbench_.document_name(), QDateTime::currentDateTimeUtc()}, document);
}

RecoveryKeeper::WriteOutcome RecoveryKeeper::write_copy(const QString& copy_file, const QByteArray& bytes,
                                                         const std::atomic<bool>* cancelled) {
    WriteOutcome outcome;
    errno = 0;
    QSaveFile file(copy_file);
    outcome.written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    outcome.system_error = errno;
    // A copy removed meanwhile (Save, Discard) is not put back.
    if (cancelled != nullptr && cancelled->load()) {
        file.cancelWriting();
        outcome.written = false;
        outcome.cancelled = true;
        return outcome;
    }
    outcome.written = outcome.written && file.commit();
    return outcome;
}

bool RecoveryKeeper::take_outcome(const WriteOutcome& outcome) {
    if (outcome.cancelled) return false;
    if (outcome.written) {
        failed_ = false;
        return true;
    }
    if (!failed_ && on_failure_)
        on_failure_(text(workbench_msg::RECOVERY_NOT_WRITTEN).arg(copy_file_, open_error_cause(outcome.system_error)));
    failed_ = true;
    return false;
}

bool RecoveryKeeper::write_now() {
    quiet_.stop();
    longest_.stop();
    finish_background_write();
    write_again_ = false;  // this write holds the latest document
    if (!workbench_.is_modified()) {
        remove_copy();
        return true;
    }
    const QByteArray document = encode_document(
        {workbench_.settings(), workbench_.current(), workbench_.second_equation(), workbench_.equations()});
    return take_outcome(write_copy(copy_file_, copy_bytes(document), nullptr));
}

void RecoveryKeeper::write_in_background() {
    quiet_.stop();
    longest_.stop();
    if (!workbench_.is_modified()) {
        remove_copy();
        return;
    }
    if (writing()) {
        write_again_ = true;
        return;
    }
    // Only the snapshot is taken here: the encoding and the write, which
    // grow with the document, run on the worker.
    DocumentSnapshot snapshot = snapshot_document(
        {workbench_.settings(), workbench_.current(), workbench_.second_equation(), workbench_.equations()});
    const QByteArray header_only = copy_bytes({});
    const std::uint64_t id = ++write_id_;
    worker_ = std::thread([this, id, header_only, snapshot = std::move(snapshot)] {
        outcome_ = write_copy(copy_file_, header_only + encode_document(snapshot), &cancelled_);
        QMetaObject::invokeMethod(&quiet_, [this, id] { background_write_ended(id); }, Qt::QueuedConnection);
    });
}

bool RecoveryKeeper::finish_background_write() {
    if (!worker_.joinable()) return false;
    worker_.join();
    take_outcome(outcome_);
    return true;
}

void RecoveryKeeper::background_write_ended(std::uint64_t id) {
    if (id != write_id_ || !finish_background_write()) return;
    if (std::exchange(write_again_, false)) write_in_background();
}

void RecoveryKeeper::remove_copy() {
    quiet_.stop();
    longest_.stop();
    cancelled_ = true;
    finish_background_write();
    cancelled_ = false;
    write_again_ = false;
    QFile::remove(copy_file_);
}

// ---------------------------------------------------------------------------
// Copies of programs that ended

OrphanCopy::OrphanCopy(QString copy_file, std::unique_ptr<QLockFile> lock, RecoveryHeader header,
                       LoadedDocument document)
    : copy_file_(std::move(copy_file)), lock_(std::move(lock)), header_(std::move(header)), document_(std::move(document)) {}

void OrphanCopy::remove() {
    QFile::remove(copy_file_);
    lock_.reset();
}

void OrphanCopy::keep() { lock_.reset(); }

namespace {
/// The name a write's temporary file has: its copy's name with a dot and six
/// characters added (the lock's and a set-aside copy's suffixes are not six).
constexpr const char* TEMPORARY_PATTERN = "*.zymrecovery.??????";
constexpr qsizetype TEMPORARY_SUFFIX_LENGTH = 7;

/// Removes the temporaries that writes cut short by the end of their
/// program left behind: a program killed while a copy is put in place
/// leaves the new copy under a temporary name. One whose copy's lock is
/// held belongs to a running program's write and stays.
void remove_temporaries_of_ended_writes(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QLatin1String(TEMPORARY_PATTERN)}, QDir::Files | QDir::Hidden)) {
        const QString temporary = dir.filePath(name);
        QLockFile lock(lock_file_of(temporary.left(temporary.size() - TEMPORARY_SUFFIX_LENGTH)));
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) QFile::remove(temporary);
    }
}
}  // namespace

std::vector<std::unique_ptr<OrphanCopy>> find_orphan_copies(const QString& folder, QStringList* set_aside) {
    remove_temporaries_of_ended_writes(folder);
    std::vector<std::unique_ptr<OrphanCopy>> found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QLatin1String(COPY_PATTERN)}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& info : files) {
        const QString copy_file = info.filePath();
        auto lock = std::make_unique<QLockFile>(lock_file_of(copy_file));
        // Stale only when its program is gone, however old the lock is: a
        // window left open for days keeps its copy.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        QFile file(copy_file);
        QByteArray bytes;
        // A copy larger than a document can be is read no further.
        if (file.open(QIODevice::ReadOnly)) bytes = file.read(MAX_DOCUMENT_BYTES + MAX_HEADER_BYTES + 64);
        ReadRecoveryCopy copy = decode_recovery_copy(bytes);
        if (!copy.read) {
            const QString aside = copy_file + QLatin1String(SET_ASIDE_SUFFIX);
            QFile::remove(aside);
            QFile::rename(copy_file, aside);
            if (set_aside != nullptr) set_aside->append(text(workbench_msg::RECOVERY_SET_ASIDE).arg(aside));
            continue;
        }
        found.push_back(
            std::make_unique<OrphanCopy>(copy_file, std::move(lock), std::move(copy.header), std::move(copy.document)));
    }
    return found;
}

QString recovery_question(const RecoveryHeader& header) {
    const QString name = header.document ? QFileInfo(*header.document).fileName() : text(workbench_msg::RECOVERY_UNTITLED);
    const QDateTime local = header.written.toLocalTime();
    const QString time = local.date() == QDate::currentDate() ? local.toString(QStringLiteral("HH:mm"))
                                                              : local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return text(workbench_msg::RECOVERY_QUESTION).arg(name, time);
}

}  // namespace zym
