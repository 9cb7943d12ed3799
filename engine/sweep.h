#pragma once
// An equation seen as a function of one of its variables, for the numerical
// methods that drive that variable through values. Engine-internal.

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/evaluation_meter.h"

/// The equation as a function of one of its variables.
class Sweep {
public:
    /// Every evaluation is counted on the meter.
    Sweep(Equation& eq, int var, EvaluationMeter* meter)
        : eq_(eq), x_(var >= 1 ? eq.variable_at(var - 1) : nullptr), meter_(meter) {
        if (x_ == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    }
    double operator()(double t) {
        x_->value = t;
        const double value = eq_.evaluate();
        meter_->count();
        return value;
    }
    /// The point evaluated last.
    double at() const { return x_->value; }

private:
    Equation& eq_;
    VarRecord* x_;
    EvaluationMeter* meter_;
};
