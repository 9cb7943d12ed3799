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

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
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
/// Timers need the program's event loop.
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
    /// Writes the copy at once (also what the timers do); false when it
    /// could not be written.
    bool write_now();

    const QString& copy_file() const { return copy_file_; }
    /// Called with the message of the first copy that could not be written,
    /// once until a copy is written again.
    void set_failure_handler(std::function<void(const QString&)> handler) { on_failure_ = std::move(handler); }

private:
    Workbench& workbench_;
    QString copy_file_;
    QLockFile lock_;
    QTimer quiet_;
    QTimer longest_;
    bool failed_ = false;
    std::function<void(const QString&)> on_failure_;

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
