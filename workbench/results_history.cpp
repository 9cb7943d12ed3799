#include "workbench/results_history.h"

#include <algorithm>
#include <utility>

void ResultsHistory::add(HistoryEntry entry) {
    if (size() >= capacity_) {
        // Dropping the oldest shifts every row: the view takes it whole.
        entries_.erase(entries_.begin(), entries_.begin() + (size() - capacity_ + 1));
        restored_ = std::max(0, restored_ - 1);
        entries_.push_back(std::move(entry));
        notify(Change::reset, -1);
    } else {
        entries_.push_back(std::move(entry));
        notify(Change::added, size() - 1);
    }
    if (writer_) writer_(entries_.back());
}

bool ResultsHistory::remove(int index) {
    if (index < 0 || index >= size()) return false;
    entries_.erase(entries_.begin() + index);
    if (index < restored_) --restored_;
    notify(Change::removed, index);
    return true;
}

void ResultsHistory::clear() {
    entries_.clear();
    restored_ = 0;
    notify(Change::reset, -1);
}

void ResultsHistory::restore(std::vector<HistoryEntry> entries) {
    if (static_cast<int>(entries.size()) > capacity_)
        entries.erase(entries.begin(), entries.end() - capacity_);
    entries_ = std::move(entries);
    restored_ = size();
    notify(Change::reset, -1);
}
