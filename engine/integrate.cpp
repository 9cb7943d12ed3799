// Numerical integration by the composite Simpson rule: the variable is driven
// through the points and the whole equation evaluated at each.

#include <cmath>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/evaluation_meter.h"
#include "engine/sweep.h"

double Equation::integrate(CalcRange range, int var, WorkMonitor* monitor) {
    double n = std::floor(range_width(range) / (2 * range.step));
    if (n == 0) n = 1;
    EvaluationMeter meter(*this, monitor, 2 * n + 1);
    Sweep f(*this, var, &meter);
    const double h = (range.to - range.from) / (2 * n);

    // The odd points are computed from the start, the even ones by adding h
    // to the point just used.
    double sum = f(range.from);
    for (double i = 1; i < n; ++i) {
        sum += 4 * f(range.from + (2 * i - 1) * h);
        sum += 2 * f(f.at() + h);
    }
    sum += 4 * f(f.at() + h);
    sum += f(range.to);
    return finite_result(sum * h / 3);
}

