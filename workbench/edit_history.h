#pragma once
// The history of changes to the equation list, many steps deep, for undo
// and redo. A step is one splice of the list: at a position, some
// equations were taken out and others put in. The equations on the side
// that is not in the list belong to the step; undoing or redoing a step
// swaps the two sides, so no equation is parsed or copied again.
//
// Memory bound: at most MAX_STEPS steps, and the oldest steps are dropped
// while the equations the history holds take more than MAX_BYTES (the
// newest step is always kept). A step that replaced one equation holds one
// copy of it; a Delete All holds the whole list once.

#include <cstddef>
#include <cstdint>
#include <deque>

#include "engine/tree/equation_list.h"

namespace zym {

/// The current and the second equation numbers around a change.
struct ListSelection {
    int current = 0;
    int second = 0;
};

class EditHistory {
public:
    static constexpr std::size_t MAX_STEPS = 1000;
    static constexpr std::size_t MAX_BYTES = std::size_t(64) << 20;

    /// Records a change already made: from 0-based position `first`, the
    /// list held `taken` and now holds `put_count` other equations.
    /// Forgets the steps that were undone. A step that joins the previous
    /// one is undone and redone together with it: one command that made two
    /// changes (new values, then a new equation) is one step for the user.
    void record(int first, EquationList taken, int put_count, ListSelection before, ListSelection after,
                bool joins_previous = false);

    bool can_undo() const { return done_ > 0; }
    bool can_redo() const { return done_ < steps_.size(); }
    /// Reverses the latest done step on the list; the selection before it.
    ListSelection undo(EquationList& list);
    /// Makes the first undone step again; the selection after it.
    ListSelection redo(EquationList& list);

    void clear();
    std::size_t step_count() const { return steps_.size(); }

    /// Names the list's state: it is the same after an undo and a redo that
    /// come back to it, and no other state ever has it. A document is
    /// unchanged when its state is the one it was saved or loaded in.
    std::uint64_t state() const { return done_ == 0 ? base_state_ : steps_[done_ - 1].state; }
    /// Bytes of the equations the history holds.
    std::size_t bytes() const { return bytes_; }

private:
    struct Step {
        int first = 0;
        int taken_count = 0;  ///< equations the change took out
        int put_count = 0;    ///< equations the change put in
        EquationList off_list;  ///< the side of the change not in the list
        std::size_t bytes = 0;
        ListSelection before;
        ListSelection after;
        bool joins_previous = false;
        std::uint64_t state = 0;  ///< the state of the list after the step
    };
    std::deque<Step> steps_;
    std::uint64_t base_state_ = 0;  ///< the state before the oldest step kept
    std::uint64_t next_state_ = 1;
    std::size_t done_ = 0;  ///< steps_[0, done_) are done, the rest undone
    std::size_t bytes_ = 0;

    /// Puts the step's off-list side back into the list in place of the
    /// `in_list` equations there, which become the off-list side.
    void swap_sides(EquationList& list, Step& step, int in_list);
    void drop_oldest_while_over_bound();
};

}  // namespace zym
