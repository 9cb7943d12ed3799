// dy/dx = f(x, y) by the classical fourth-order Runge-Kutta method with a
// fixed step; only y at the end of the range is kept, with an estimate of
// its error from a second run.

#include <cmath>
#include <limits>

#include "engine/eval/prepared_evaluation.h"
#include "engine/numeric/evaluation_meter.h"
#include "engine/numeric/ode.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

/// A variable of the equation chosen by number, or none for the number 0.
class OptionalVariable {
public:
    OptionalVariable(Equation& eq, int number)
        : record_(number >= 1 ? eq.variable_at(number - 1) : nullptr) {
        if (number != 0 && record_ == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    }
    void set(double value) {
        if (record_ != nullptr) record_->value = value;
    }
    /// The value it holds (0 for none: it is never written back).
    double value() const { return record_ != nullptr ? record_->value : 0.0; }

private:
    VarRecord* record_;
};

/// Where one run ended, and the largest |y| it met on the way.
struct RungeKuttaRun {
    double y = 0;
    double largest = 0;
    double largest_at = 0;
};

/// The number of steps of the run that checks a run of n steps: half as
/// many, so that its step is twice as large (for n odd the nearest whole
/// number above), or two for a single step, which cannot be doubled.
double comparison_steps(double n) {
    if (n == 1) return 2;
    return std::ceil(n / 2);
}

}  // namespace

// The error estimate: a run with m steps of width H beside the run with n
// steps of width h. RK4's error at the end is about C h^4, so
// y_h - y_H = C (h^4 - H^4), and the error of y_h is
// (y_h - y_H) / (1 - (H/h)^4); for H = 2h that is (y_H - y_h) / 15. The
// check costs the evaluations of the second run (4m) and is run after the
// first, whose end state the variables then get back. An evaluation that
// fails in the second run only (its larger steps go further astray) leaves
// the estimate infinite instead of failing a solution that was found.
OdeResult solve_ode(Equation& eq, int xvar, int yvar, const CalcRange& range, double y0, WorkMonitor* monitor) {
    OptionalVariable xv(eq, xvar);
    OptionalVariable yv(eq, yvar);

    double n = std::floor(range_width(range) / range.step);
    if (n == 0) n = 1;
    n = std::fabs(n);
    const double m = comparison_steps(n);
    EvaluationMeter meter(eq, monitor, 4 * (n + m));
    const PreparedEvaluation evaluate_here(eq);
    auto f = [&] {
        const double value = evaluate_here();
        meter.count();
        return value;
    };
    // x is written before y, so y wins when both name one variable.
    auto slope = [&](double x, double y) {
        xv.set(x);
        yv.set(y);
        return f();
    };
    auto run = [&](double steps) {
        const double h = (range.to - range.from) / steps;
        const double half = h / 2;
        double x = range.from;
        RungeKuttaRun r{y0, std::fabs(y0), range.from};
        for (double i = 0; i < steps; ++i) {
            const double k1 = h * slope(x, r.y);
            const double k2 = h * slope(x + half, r.y + k1 / 2);
            yv.set(r.y + k2 / 2);  // x stays at the midpoint
            const double k3 = h * f();
            const double k4 = h * slope(x + h, r.y + k3);
            r.y = r.y + (k1 / 2 + k2 + k3 + k4 / 2) / 3;
            x = x + h;
            if (std::fabs(r.y) > r.largest) {
                r.largest = std::fabs(r.y);
                r.largest_at = x;
            }
        }
        return r;
    };

    const RungeKuttaRun solution = run(n);
    OdeResult result;
    result.value = finite_result(solution.y);
    result.step_used = (range.to - range.from) / n;
    result.steps = static_cast<int64_t>(n);
    result.scale = solution.largest;
    result.largest_at = solution.largest_at;

    const double end_x = xv.value();
    const double end_y = yv.value();
    try {
        const double check = run(m).y;
        result.error_estimate = std::fabs(solution.y - check) / std::fabs(1 - std::pow(n / m, 4));
    } catch (const error_struct& e) {
        if (e.code == ERR_NONE) throw;
        result.error_estimate = std::numeric_limits<double>::infinity();
    }
    // A second run that overflowed is no estimate either.
    if (std::isnan(result.error_estimate)) result.error_estimate = std::numeric_limits<double>::infinity();
    xv.set(end_x);
    yv.set(end_y);
    return result;
}

}  // namespace zym
