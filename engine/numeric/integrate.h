#pragma once
// Numerical integration of an equation by the composite Simpson rule.

#include "engine/numeric/integral_result.h"
#include "engine/tree/calc_range.h"
#include "engine/tree/equation.h"

namespace zym {

class WorkMonitor;

/// The integral of `eq` over range.from to range.to in its variable number
/// `var`, with a step as close to range.step as divides the range evenly;
/// with the step it used and an estimate of its error. The variable is left
/// at the last point. An optional monitor receives the progress and can
/// stop it (ErrorCode 0 is thrown then); a request whose work is beyond
/// MAX_METHOD_WORK is refused before it starts.
IntegralResult integrate(Equation& eq, int var, const CalcRange& range, WorkMonitor* monitor = nullptr);

}  // namespace zym
