/*
 * Keeps a bounded list of entries and passes changes on to a listener and an optional store. The
 * restored count moves with the list, so it stays the index where this run's entries begin. A
 * restore tells the listener alone, so loaded entries are not sent back to the store.
 */
#include "workbench/results_history.h"

#include <QRandomGenerator>

#include <algorithm>
#include <utility>

namespace zym {

void ResultsHistory::add(HistoryEntry entry) {
    while (entry.id == 0) entry.id = QRandomGenerator::global()->generate64();
    if (size() >= capacity_) {
        // Dropping the oldest shifts every row: the view takes it whole.
        entries_.erase(entries_.begin(), entries_.begin() + (size() - capacity_ + 1));
        // The dropped entry is a restored one if there are any: 2 restored become 1, and 0 stays
        // 0.
        restored_ = std::max(0, restored_ - 1);
        entries_.push_back(std::move(entry));
        notify(Change::reset, -1);
    } else {
        entries_.push_back(std::move(entry));
        notify(Change::added, size() - 1);
    }
    if (store_ != nullptr) store_->added(entries_.back());
}

bool ResultsHistory::remove(int index) {
    if (index < 0 || index >= size()) return false;
    // The store hears first, because the reference from at() is no longer valid after the erase.
    if (store_ != nullptr) store_->removed(at(index));
    entries_.erase(entries_.begin() + index);
    if (index < restored_) --restored_;
    notify(Change::removed, index);
    return true;
}

void ResultsHistory::clear() {
    entries_.clear();
    restored_ = 0;
    if (store_ != nullptr) store_->cleared();
    notify(Change::reset, -1);
}

void ResultsHistory::restore(std::vector<HistoryEntry> entries, int restored) {
    // With capacity 10, 12 entries and 11 restored, the 2 oldest go and the restored count becomes
    // 9.
    const int dropped = std::max(0, static_cast<int>(entries.size()) - capacity_);
    entries.erase(entries.begin(), entries.begin() + dropped);
    entries_ = std::move(entries);
    restored_ = std::clamp(restored - dropped, 0, size());
    notify(Change::reset, -1);
}

}  // namespace zym
