#pragma once
// Root finding: a value of one variable at which an equation is close
// enough to 0.

#include "engine/tree/equation.h"

namespace zym {

class WorkMonitor;

/// A value of variable number `var` of `eq`, looked for from `from` to `to`
/// and beyond, where |eq| <= accuracy; the variable keeps it. An optional
/// monitor receives the progress and can stop the search (ErrorCode 0 is
/// thrown then).
double find_root(Equation& eq, int var, double from, double to, double accuracy, WorkMonitor* monitor = nullptr);

}  // namespace zym
