#pragma once
// An equation seen as a function of one of its variables, for the numerical
// methods that drive that variable through values. Engine-internal.

#include "engine/eval/prepared_evaluation.h"
#include "engine/numeric/evaluation_meter.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

/// The equation as a function of one of its variables, prepared once for
/// the whole run.
class Sweep {
public:
    /// Every evaluation is counted on the meter.
    Sweep(Equation& eq, int var, EvaluationMeter* meter)
        : x_(variable(eq, var)), evaluate_(eq), meter_(meter) {}
    double operator()(double t) {
        x_->value = t;
        const double value = evaluate_();
        meter_->count();
        return value;
    }
    /// The values at the points, evaluated in their order (the variable is
    /// left at the last point, or at the one whose error ends it).
    void at_points(const double* points, double* values, std::size_t count) {
        evaluate_.at_points(*x_, points, values, count);
        for (std::size_t i = 0; i < count; ++i) meter_->count();
    }
    /// The point evaluated last.
    double at() const { return x_->value; }

private:
    VarRecord* x_;
    PreparedEvaluation evaluate_;
    EvaluationMeter* meter_;

    static VarRecord* variable(Equation& eq, int var) {
        VarRecord* x = var >= 1 ? eq.variable_at(var - 1) : nullptr;
        if (x == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
        return x;
    }
};

}  // namespace zym
