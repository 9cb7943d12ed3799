// dy/dx = f(x, y) by the classical fourth-order Runge-Kutta method with a
// fixed step; only y at the end of the range is kept.

#include <cmath>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/evaluation_meter.h"
#include "engine/prepared_evaluation.h"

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

private:
    VarRecord* record_;
};

}  // namespace

double Equation::solve_ode(CalcRange range, int xvar, int yvar, WorkMonitor* monitor) {
    OptionalVariable xv(*this, xvar);
    OptionalVariable yv(*this, yvar);

    double n = std::floor(range_width(range) / range.step);
    if (n == 0) n = 1;
    n = std::fabs(n);
    EvaluationMeter meter(*this, monitor, 4 * n);
    const PreparedEvaluation evaluate_here(*this);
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
    const double h = (range.to - range.from) / n;
    const double half = h / 2;

    double x = range.from;
    double y = range.acc;
    for (double i = 0; i < n; ++i) {
        const double k1 = h * slope(x, y);
        const double k2 = h * slope(x + half, y + k1 / 2);
        yv.set(y + k2 / 2);  // x stays at the midpoint
        const double k3 = h * f();
        const double k4 = h * slope(x + h, y + k3);
        y = y + (k1 / 2 + k2 + k3 + k4 / 2) / 3;
        x = x + h;
    }
    return finite_result(y);
}
