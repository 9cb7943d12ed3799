#pragma once
// The results of the calculations, oldest first, as the Results pane shows
// them and the history file keeps them. Bounded: the oldest entries go
// first when it holds more than `capacity()`.

#include <cstddef>
#include <functional>
#include <vector>

#include "workbench/history_entry.h"

namespace zym {

/// Where a history keeps its entries beyond the run (the history file).
class ResultsStore {
public:
    virtual ~ResultsStore() = default;
    virtual void added(const HistoryEntry& entry) = 0;
    virtual void removed(const HistoryEntry& entry) = 0;
    virtual void cleared() = 0;
};

class ResultsHistory {
public:
    /// What changed, for a view on the history: an entry added at the end,
    /// the entry at `index` deleted, or everything replaced.
    enum class Change { added, removed, reset };
    using Listener = std::function<void(Change change, int index)>;

    /// The newest entries kept, in memory and in the history file.
    static constexpr int DEFAULT_CAPACITY = 10000;

    explicit ResultsHistory(int capacity = DEFAULT_CAPACITY) : capacity_(capacity < 1 ? 1 : capacity) {}

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    int capacity() const { return capacity_; }
    const HistoryEntry& at(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    const std::vector<HistoryEntry>& entries() const { return entries_; }
    /// Entries before this index came from earlier runs (restored from the
    /// history file); the pane shows a dated separator there.
    int restored_count() const { return restored_; }

    /// Adds an entry at the end (giving it an id when it has none),
    /// dropping the oldest beyond the capacity; the listener and then the
    /// store hear of it.
    void add(HistoryEntry entry);
    /// Deletes the entry at `index`; false when there is none.
    bool remove(int index);
    void clear();
    /// The entries in place of the present ones, oldest first: the first
    /// `restored` of them came from earlier runs.
    void restore(std::vector<HistoryEntry> entries, int restored);

    void set_listener(Listener listener) { listener_ = std::move(listener); }
    /// The store that hears of every entry added and deleted; null: none.
    void set_store(ResultsStore* store) { store_ = store; }

private:
    std::vector<HistoryEntry> entries_;
    int capacity_;
    int restored_ = 0;
    Listener listener_;
    ResultsStore* store_ = nullptr;

    void notify(Change change, int index) {
        if (listener_) listener_(change, index);
    }
};

}  // namespace zym
