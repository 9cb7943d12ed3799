#pragma once
// The ordinary differential equation dy/dx = f(x, y) by the classical
// Runge-Kutta method.

#include "engine/numeric/ode_result.h"
#include "engine/tree/calc_range.h"
#include "engine/tree/equation.h"

namespace zym {

class WorkMonitor;

/// y at x = range.to for dy/dx = eq, where x is variable number `xvar` and
/// y variable number `yvar` of `eq` (0 for either: the equation does not
/// name it), starting from y(range.from) = y0 with a step as close to
/// range.step as divides the range; with the step it used and an estimate
/// of its error. An optional monitor receives the progress and can stop it
/// (ErrorCode 0 is thrown then); a request whose work is beyond
/// MAX_METHOD_WORK is refused before it starts.
OdeResult solve_ode(Equation& eq, int xvar, int yvar, const CalcRange& range, double y0,
                    WorkMonitor* monitor = nullptr);

}  // namespace zym
