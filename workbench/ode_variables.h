#pragma once
// The variables of Ord Diff Eq: dy/dx = f(x, y) needs a y variable or an x
// variable, and not one variable for both. The dialog and the workbench's
// command refuse the same choices with the same message.

#include <QString>

namespace zym {

/// Why the 1-based x and y variables (0 for none) cannot be solved with, or
/// an empty text when they can.
QString ode_variables_refusal(int x_variable, int y_variable);

}  // namespace zym
