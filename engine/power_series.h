#pragma once
// The power series of an equation, with the choice of how its coefficients
// are found.

#include "engine/equation.h"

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

/// Builds in dest the expansion of source in variable `var` about the
/// variable's value with `terms` terms (at most MAX_SERIES_TERMS), tidied,
/// with its text in ascending powers of (x - a) (what
/// Equation::power_series does, with the route chosen). The monitor, when
/// given, counts the orders done and can stop the expansion between them.
void expand_power_series(Equation& source, Equation* dest, int var, int terms, EqnParser& parser,
                         SeriesRoute route, WorkMonitor* monitor = nullptr);
