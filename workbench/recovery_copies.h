#pragma once
// Recovery copies: while the document has unsaved changes, a copy of it in
// the user's data folder, never beside the user's own file, so that a crash,
// a killed process or a power cut loses at most the last few seconds. A
// lock file beside each copy, held while its program runs, tells the copy
// of a dead program from that of a live one.

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "document/document_reader.h"

namespace zym {

class Workbench;

/// The folder of the recovery copies in the user's data folder.
QString default_recovery_folder();

/// How soon a copy follows the changes: `quiet` after the last change, and
/// no later than `longest` after the first change not yet in a copy while
/// changes go on.
struct RecoveryDelays {
    std::chrono::milliseconds quiet{2000};
    std::chrono::milliseconds longest{30000};
};

/// What a copy records beside the document.
struct RecoveryHeader {
    std::optional<QString> document;  ///< the document's file, none when untitled
    QDateTime written;                 ///< when the copy was written (UTC)
};

/// The bytes of a recovery copy: a first line that names the format, a line
/// with the header, then the document in the document format.
QByteArray encode_recovery_copy(const RecoveryHeader& header, const QByteArray& document);

/// A recovery copy read back: its header and its document, or why not.
struct ReadRecoveryCopy {
    bool read = false;
    RecoveryHeader header;
    LoadedDocument document;
};
ReadRecoveryCopy decode_recovery_copy(const QByteArray& bytes);

/// Keeps the recovery copy of one window's document: written a short time
/// after a change (the delays), removed once the document has no unsaved
/// changes, and removed with its lock when the keeper ends (a clean exit).
/// Timers need the program's event loop. The timers' writes take a snapshot
/// of the document on the window's thread and encode and write it on a
/// thread of their own, so that a large document never holds up typing.
class RecoveryKeeper {
public:
    RecoveryKeeper(Workbench& workbench, const QString& folder, RecoveryDelays delays = {});
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    /// To be called after every command: schedules a copy while there are
    /// unsaved changes, and removes it once there are none (Save, Open).
    void document_changed();
    /// Removes the copy now: the user discarded the changes.
    void discard();
    /// Writes the copy at once on this thread, once a write in the
    /// background has ended; false when it could not be written.
    bool write_now();
    /// What the timers do: takes a snapshot of the document here and writes
    /// the copy from it in the background. One write runs at a time; one
    /// asked for while another runs follows it, from the document as it is
    /// then.
    void write_in_background();
    /// True from the start of a write in the background until its end has
    /// been taken in by the event loop.
    bool writing() const { return worker_.joinable(); }

    const QString& copy_file() const { return copy_file_; }
    /// Called with the message of the first copy that could not be written,
    /// once until a copy is written again.
    void set_failure_handler(std::function<void(const QString&)> handler) { on_failure_ = std::move(handler); }

private:
    /// How a write ended, and the system's error number when it failed.
    struct WriteOutcome {
        bool written = false;
        bool cancelled = false;  ///< the copy was removed while it was written
        int system_error = 0;
    };

    Workbench& workbench_;
    QString copy_file_;
    QLockFile lock_;
    QTimer quiet_;
    QTimer longest_;
    bool failed_ = false;
    std::function<void(const QString&)> on_failure_;
    /// The write in the background, and what it left for the window's
    /// thread, which reads it only once it has joined the thread.
    std::thread worker_;
    WriteOutcome outcome_;
    std::atomic<bool> cancelled_{false};
    /// Which write in the background is the running one: the end of an
    /// earlier one, taken in already, is not taken in again.
    std::uint64_t write_id_ = 0;
    bool write_again_ = false;

    /// The bytes of the copy: its header, then the document.
    QByteArray copy_bytes(const QByteArray& document) const;
    static WriteOutcome write_copy(const QString& copy_file, const QByteArray& bytes, const std::atomic<bool>* cancelled);
    /// Joins the write in the background, if one runs, and takes in how it
    /// ended; true when a write was running.
    bool finish_background_write();
    /// Called through the event loop when write `id` has ended.
    void background_write_ended(std::uint64_t id);
    /// Says the first failure, once until a copy is written again.
    bool take_outcome(const WriteOutcome& outcome);
    void remove_copy();
};

/// A copy left by a program that is no longer running, found at start; its
/// lock is held by this program until the copy is recovered, discarded or
/// kept for later.
class OrphanCopy {
public:
    OrphanCopy(QString copy_file, std::unique_ptr<QLockFile> lock, RecoveryHeader header, LoadedDocument document);
    const RecoveryHeader& header() const { return header_; }
    const QString& copy_file() const { return copy_file_; }
    /// The document, taken out (once): Recover.
    LoadedDocument take_document() { return std::move(document_); }
    /// Removes the copy and its lock: recovered or discarded.
    void remove();
    /// Leaves the copy for the next start: Later.
    void keep();

private:
    QString copy_file_;
    std::unique_ptr<QLockFile> lock_;
    RecoveryHeader header_;
    LoadedDocument document_;
};

/// The copies in the folder whose programs are no longer running, oldest
/// first. A copy that cannot be read is set aside (renamed, never offered
/// again) and said in `set_aside`.
std::vector<std::unique_ptr<OrphanCopy>> find_orphan_copies(const QString& folder, QStringList* set_aside);

/// The start question for a copy: "Sumquill did not close properly. Recover
/// the unsaved changes to NAME from TIME?".
QString recovery_question(const RecoveryHeader& header);

}  // namespace zym
