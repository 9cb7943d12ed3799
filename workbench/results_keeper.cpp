/*
 * Joins the entries loaded from the file with those already in the history, then registers as the
 * history's store so that later changes reach the file too. The messages of the file operations go
 * through report(), which skips empty ones.
 */
#include "workbench/results_keeper.h"

#include <utility>

namespace zym {

ResultsKeeper::ResultsKeeper(ResultsHistory& history, const QString& folder, Report reporter)
    : history_(history), file_(folder), report_(std::move(reporter)) {
    HistoryFile::Loaded loaded = file_.load();
    // The entries of this run so far (none at the start) follow the restored ones.
    std::vector<HistoryEntry> entries = std::move(loaded.entries);
    for (const HistoryEntry& e : history_.entries()) {
        entries.push_back(e);
        report(file_.append(e));
    }
    // Taken before restore() replaces the history: 5 loaded and 2 present make 7, less 2 gives 5.
    const int restored = static_cast<int>(entries.size()) - history_.size();
    history_.restore(std::move(entries), restored);
    history_.set_store(this);
    report(loaded.message);
}

// Detaching keeps the history from calling a destroyed store, so the history must outlive the
// keeper.
ResultsKeeper::~ResultsKeeper() { history_.set_store(nullptr); }

void ResultsKeeper::added(const HistoryEntry& entry) { report(file_.append(entry)); }

void ResultsKeeper::removed(const HistoryEntry& entry) { report(file_.remove(entry.id)); }

void ResultsKeeper::cleared() { report(file_.clear()); }

}  // namespace zym
