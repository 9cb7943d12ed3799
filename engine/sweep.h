#pragma once
// An equation seen as a function of one of its variables, for the numerical
// methods that drive that variable through values. Engine-internal.

#include "engine/equation.h"
#include "engine/error.h"

/// The equation as a function of one of its variables.
class Sweep {
public:
    Sweep(Equation& eq, int var) : eq_(eq), x_(var >= 1 ? eq.variable_at(var - 1) : nullptr) {
        if (x_ == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    }
    double operator()(double t) {
        x_->value = t;
        return eq_.evaluate();
    }
    /// The point evaluated last.
    double at() const { return x_->value; }

private:
    Equation& eq_;
    VarRecord* x_;
};
