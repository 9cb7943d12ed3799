#pragma once
// The program's list of equations: numbered from 1 by position, each one
// owned by the list.

#include <memory>
#include <vector>

#include "engine/tree/equation.h"

namespace zym {

using EquationList = std::vector<std::unique_ptr<Equation>>;

}  // namespace zym
