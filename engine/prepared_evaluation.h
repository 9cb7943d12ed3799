#pragma once
// An equation made ready for the many evaluations of one command run: its
// compiled form is checked, and built if needed, once, and every evaluation
// then runs it directly. Used by the numerical methods and the plots.

#include <cstddef>

#include "engine/equation.h"

class PreparedEvaluation {
public:
    /// While it is in use the equation's tree and variable list must not
    /// change; the variables' values may.
    explicit PreparedEvaluation(Equation& eq);

    /// The value for the current variable values, as evaluate() gives it.
    double operator()() const;

    /// Sets x to each point in turn and writes the value there into
    /// values[i]. The first error ends it, with x left at that point, as
    /// evaluating the points one after the other would.
    void at_points(VarRecord& x, const double* points, double* values, std::size_t count) const;

    Equation& equation() const { return eq_; }

private:
    Equation& eq_;
};
