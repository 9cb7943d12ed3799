#pragma once
// The finders of curve_finders.h on the curves of a graph: a root (where
// the curve crosses the x axis), a minimum or maximum of y, or where the
// curve meets another one, near a value of its plot variable. Plain C++.

#include <optional>
#include <vector>

#include "plot/curve_finders.h"

namespace zym {

class CurveSource;

enum class CurveFind { Root, Minimum, Maximum, Intersection };

/// A point found on a curve: the plot variable's value and the point.
struct CurveFound {
    double t = 0.0;
    double x = 0.0;
    double y = 0.0;
    int other = -1;  ///< for an intersection, the index in `others` of the curve met
};

/// Searches `curve` near span.start, in its plot variable. A root is where
/// y is 0, a minimum or maximum one of y. An intersection is the nearest
/// meeting with any of `others`: with a Cartesian one (one y for each x) the
/// nearest root of the difference of their y, with a polar or parametric
/// one the meeting Newton's method reaches from the marker and the other
/// curve's point nearest it.
std::optional<CurveFound> find_on_curve(CurveFind kind, CurveSource& curve, const SearchSpan& span,
                                        const std::vector<CurveSource*>& others = {});

}  // namespace zym
