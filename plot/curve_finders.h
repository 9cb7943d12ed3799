#pragma once
// Finding the points a user looks for near a place on a curve: a root, a
// minimum, a maximum, where two curves meet. Each works on a real function
// of one real (NaN where it is undefined): it scans outward from the start
// in steps for the nearest bracket, then narrows the bracket as far as
// doubles go. Plain C++, so each is checked against values known in closed
// form.

#include <functional>
#include <optional>

namespace zym {

/// A real function of one real; NaN or an infinity where it is undefined.
using RealFunction = std::function<double(double)>;

/// Where to look: outward from `start` by steps of `step` (greater than 0),
/// within [lo, hi], which holds the start.
struct SearchSpan {
    double start = 0.0;
    double step = 0.0;
    double lo = 0.0;
    double hi = 0.0;
};

/// The most steps a scan takes to each side of the start, so that every
/// search ends, whatever the span.
inline constexpr int MAX_SCAN_STEPS = 100000;

/// The zero of f nearest the start: a sign change met by the scan, narrowed
/// by bisection until its ends are neighbouring doubles, or a value that is
/// exactly 0. A sign change across a pole (f grows as the bracket narrows,
/// as tan x does at pi/2) is no root: the scan goes on past it. A zero that
/// only touches the axis (x^2 at 0) has no sign change and is found as a
/// minimum or maximum instead.
std::optional<double> root_near(const RealFunction& f, const SearchSpan& span);

/// The local minimum of f nearest the start: three steps whose middle
/// value is the least, narrowed by golden sections until the bracket stops
/// shrinking. The place is as precise as the flatness of f at its minimum
/// allows (about half the digits of a double), its value to the last digit.
/// A dip into a pole (tan x from the right of pi/2) is no minimum.
std::optional<double> minimum_near(const RealFunction& f, const SearchSpan& span);

/// The local maximum of f nearest the start: the minimum of -f.
std::optional<double> maximum_near(const RealFunction& f, const SearchSpan& span);

/// Where f and g take the same value nearest the start: a root of f - g.
std::optional<double> intersection_near(const RealFunction& f, const RealFunction& g, const SearchSpan& span);

}  // namespace zym
