#pragma once
// An equation made ready for the many evaluations of one command run: its
// compiled form is checked, and built if needed, once, and every evaluation
// then calls the run loop that serves it directly. Used by the numerical
// methods and the plots.

#include <cstddef>

#include "engine/tree/equation.h"

namespace zym {

class PreparedEvaluation {
public:
    /// While it is in use the equation's tree, its variable list and its
    /// angle unit must not change; the variables' values may.
    explicit PreparedEvaluation(Equation& eq);

    /// The value for the current variable values, as evaluate() gives it.
    double operator()() const { return eq_.evaluate(); }

    /// Sets x to each point in turn and writes the value there into
    /// values[i]. The first error ends it, with x left at that point, as
    /// evaluating the points one after the other would.
    void at_points(VarRecord& x, const double* points, double* values, std::size_t count) const;

    /// As at_points, but it ends at the first point that the compiled form
    /// cannot finish (a report, a zero divisor, an overflowing square) and
    /// leaves that one to the caller: returns how many values were written,
    /// with x at the next point when that is fewer than count.
    std::size_t points_until_checked(VarRecord& x, const double* points, double* values, std::size_t count) const;

    Equation& equation() const { return eq_; }

    /// How many of the points given so far were run in columns, every
    /// instruction over a block of points (the values are the same).
    std::size_t points_run_in_columns() const;

private:
    Equation& eq_;
};

}  // namespace zym
