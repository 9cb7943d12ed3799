#pragma once
// Whole copies of equations, and what one costs to keep: the edit history
// holds copies of the equations a change replaced.

#include <cstddef>
#include <memory>

#include "engine/tree/equation.h"

namespace zym {

/// A new equation with the same tree, variables (names and values), text
/// and angle unit as `source`.
std::unique_ptr<Equation> copy_equation(const Equation& source);

/// The bytes an equation holds: its nodes, its variable records and its text.
std::size_t equation_bytes(const Equation& eq);

}  // namespace zym
