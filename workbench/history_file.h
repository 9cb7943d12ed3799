#pragma once
// The results history kept between runs, in one file of the user's data
// folder (QStandardPaths::AppDataLocation): a header line, then one line of
// JSON per entry, oldest first.
//
// Each entry is appended as it is added, so a crash loses nothing that was
// shown, and an append costs the same however long the history is; the
// file is rewritten whole (QSaveFile, so it is replaced or left as it was)
// only to delete entries and to keep it within its bound. Every access
// holds a lock file, so two windows add to the same history without losing
// each other's entries.
//
// The bound (Bound): the newest 10,000 entries within 16 MiB are read at the
// start. The file is cut back to them at every start, and to the newest
// that fit in half the bytes whenever an append takes it past 16 MiB or
// has made 10,000 appends since the last cut, so it never holds more than
// 16 MiB and one entry.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tree/translatable.h"
#include "workbench/history_entry.h"

namespace zym {

/// The most a history file keeps (see above).
struct HistoryBound {
    int entries = 10000;
    std::int64_t bytes = 16 * 1024 * 1024;
};

class HistoryFile {
public:
    using Bound = HistoryBound;
    /// How long a command waits for another window's access to end.
    static constexpr int LOCK_WAIT_MS = 3000;

    /// The history in `folder`; created with its first entry.
    explicit HistoryFile(QString folder, Bound bound = {});
    /// The user's data folder of the program.
    static QString default_folder();
    QString path() const { return path_; }
    /// How long this file's commands wait for the lock (LOCK_WAIT_MS unless set).
    void set_lock_wait(int ms) { lock_wait_ms_ = ms; }

    struct Loaded {
        std::vector<HistoryEntry> entries;  ///< oldest first, within the bound
        /// Empty, or the one message about a file that was set aside or
        /// could not be read.
        QString message;
    };
    /// Reads the history. A damaged, truncated, empty or foreign file is
    /// renamed aside and replaced by the entries that could be read (none
    /// for a foreign file), and the message says so.
    Loaded load();
    /// Appends one entry. The message of the first failure of this run;
    /// an empty text after a success or a failure already reported.
    QString append(const HistoryEntry& entry);
    /// Deletes the entry with this id from the file (another window's
    /// entries stay).
    QString remove(std::uint64_t id);
    /// Empties the history file.
    QString clear();

private:
    QString folder_;
    QString path_;
    Bound bound_;
    int lock_wait_ms_ = LOCK_WAIT_MS;
    bool failure_reported_ = false;
    int appended_ = 0;

    /// The message of a failure, once per run.
    QString failure(TranslatableText message);
    /// Rewrites the file with the entries (whole or not at all).
    bool write_all(const std::vector<HistoryEntry>& entries) const;
    /// After an append: cuts the file back when it has grown past its bound.
    bool keep_bound();
};

/// One entry as a line of the history file (without the line end), and
/// back; none when the line is not one.
QByteArray history_line(const HistoryEntry& entry);
std::optional<HistoryEntry> read_history_line(const QByteArray& line);

}  // namespace zym
