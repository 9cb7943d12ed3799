#pragma once
// The power series of an equation, with the choice of how its coefficients
// are found.

#include <memory>

#include "engine/tree/equation.h"

namespace zym {

class WorkMonitor;

/// The most terms a series can have: the coefficient of order k is divided
/// by k!, and 171! is beyond the doubles.
inline constexpr int MAX_SERIES_TERMS = 171;

/// How the coefficients of a power series are found.
enum class SeriesRoute {
    /// By Taylor arithmetic when the expansion variable is the tree's only
    /// variable, otherwise symbolically.
    automatic,
    /// Always as repeated symbolic derivatives put at the point: slower and
    /// bounded in size, kept as the reference the Taylor route is checked by.
    symbolic,
};

/// A new equation holding the expansion of `source` in its variable number
/// `var` about that variable's value with `terms` terms (at most
/// MAX_SERIES_TERMS): tidied, with the source's variables and unit, and its
/// text in ascending powers of (x - a). The monitor, when given, counts the
/// orders done and can stop the expansion between them (ErrorCode 0 is
/// thrown then). The route is a test's choice; the program takes the
/// automatic one.
std::unique_ptr<Equation> power_series(const Equation& source, int var, int terms, WorkMonitor* monitor = nullptr,
                                       SeriesRoute route = SeriesRoute::automatic);

}  // namespace zym
