#pragma once
// The results of the calculations, oldest first, as the Results pane shows
// them and the history file keeps them. Bounded: the oldest entries go
// first when it holds more than `capacity()`.

#include <cstddef>
#include <functional>
#include <vector>

#include "workbench/history_entry.h"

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

    /// Adds an entry at the end, dropping the oldest beyond the capacity;
    /// the listener and then the writer hear of it.
    void add(HistoryEntry entry);
    /// Deletes the entry at `index`; false when there is none.
    bool remove(int index);
    void clear();
    /// The entries of earlier runs, oldest first, in place of the present ones.
    void restore(std::vector<HistoryEntry> entries);

    void set_listener(Listener listener) { listener_ = std::move(listener); }
    /// Called with every entry added (the history file appends it).
    void set_writer(std::function<void(const HistoryEntry&)> writer) { writer_ = std::move(writer); }

private:
    std::vector<HistoryEntry> entries_;
    int capacity_;
    int restored_ = 0;
    Listener listener_;
    std::function<void(const HistoryEntry&)> writer_;

    void notify(Change change, int index) {
        if (listener_) listener_(change, index);
    }
};
