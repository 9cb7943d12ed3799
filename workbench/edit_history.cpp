/*
 * Keeps done and undone steps in one deque, split at done_: undo moves the split back, redo moves
 * it forward, and record cuts off everything behind it. Steps store positions, so they fit the
 * list only if each change to it is recorded and they are replayed in strict order.
 */
#include "workbench/edit_history.h"

#include <iterator>
#include <utility>

#include "workbench/equation_copy.h"

namespace zym {

namespace {

std::size_t list_bytes(const EquationList& list) {
    std::size_t bytes = 0;
    for (const auto& eq : list) bytes += equation_bytes(*eq);
    return bytes;
}

}  // namespace

void EditHistory::record(int first, EquationList taken, int put_count, ListSelection before, ListSelection after,
                         bool joins_previous) {
    while (steps_.size() > done_) {
        bytes_ -= steps_.back().bytes;
        steps_.pop_back();
    }
    Step step;
    step.first = first;
    step.taken_count = static_cast<int>(taken.size());
    step.put_count = put_count;
    step.bytes = list_bytes(taken);
    step.off_list = std::move(taken);
    step.before = before;
    step.after = after;
    // With no done step before it there is nothing to join.
    step.joins_previous = joins_previous && done_ > 0;
    step.state = next_state_++;
    bytes_ += step.bytes;
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    drop_oldest_while_over_bound();
}

ListSelection EditHistory::undo(EquationList& list) {
    ListSelection selection;
    bool joined = true;
    while (joined && can_undo()) {
        Step& step = steps_[--done_];
        swap_sides(list, step, step.put_count);
        selection = step.before;
        joined = step.joins_previous;
    }
    return selection;
}

ListSelection EditHistory::redo(EquationList& list) {
    ListSelection selection;
    // The first pass tests nothing, so the caller must have checked can_redo; undo tests can_undo
    // itself.
    do {
        Step& step = steps_[done_++];
        swap_sides(list, step, step.taken_count);
        selection = step.after;
    } while (can_redo() && steps_[done_].joins_previous);
    return selection;
}

void EditHistory::clear() {
    steps_.clear();
    done_ = 0;
    bytes_ = 0;
    // A fresh number keeps the emptied history from matching a state saved earlier.
    base_state_ = next_state_++;
}

// For a step that replaced one equation with two, undo passes 2 and puts one back; redo passes 1
// and puts two back.
void EditHistory::swap_sides(EquationList& list, Step& step, int in_list) {
    const auto begin = list.begin() + step.first;
    EquationList out(std::make_move_iterator(begin), std::make_move_iterator(begin + in_list));
    list.erase(begin, begin + in_list);
    list.insert(list.begin() + step.first, std::make_move_iterator(step.off_list.begin()),
                std::make_move_iterator(step.off_list.end()));
    bytes_ -= step.bytes;
    step.bytes = list_bytes(out);
    bytes_ += step.bytes;
    step.off_list = std::move(out);
}

void EditHistory::drop_oldest_while_over_bound() {
    while (steps_.size() > 1 && (steps_.size() > MAX_STEPS || bytes_ > MAX_BYTES)) {
        bytes_ -= steps_.front().bytes;
        // The state after the dropped step is now the earliest that undo can reach.
        base_state_ = steps_.front().state;
        steps_.pop_front();
        // The step it joined may be the one just dropped.
        steps_.front().joins_previous = false;
        if (done_ > 0) --done_;
    }
}

}  // namespace zym
