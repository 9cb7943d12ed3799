#pragma once
// Moving the view of a graph: zoom about a point, pan, zoom to a
// rectangle, fit the view to curves, equal scales on both axes. Plain
// arithmetic on view ranges, so every step is tested without a window.

#include <vector>

#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

/// The narrowest view: a width below this share of the size of its ends
/// (about 1000 times a double's precision) would show rounding steps as curves.
inline constexpr double MIN_VIEW_SHARE = 1e-12;
/// The widest view: ends beyond this size leave no room for the arithmetic.
inline constexpr double MAX_VIEW_END = 1e300;

/// The view scaled by `factor` (below 1 zooms in) about the point (x, y),
/// which stays where it is. A step past the narrowest or widest view is
/// refused: the view comes back unchanged.
ViewRange zoom_about(const ViewRange& view, double x, double y, double factor);

/// The view moved by (dx, dy) in data units; refused past the widest view.
ViewRange pan_by(const ViewRange& view, double dx, double dy);

/// The view of the rectangle spanned by two data points, ends put in order;
/// refused (unchanged) when it is narrower than the narrowest view.
ViewRange zoom_to(const ViewRange& view, double x0, double y0, double x1, double y1);

/// The view that covers the defined points of every table, each axis
/// without the few outlying values near a pole (see robust_bounds).
/// Equal ends are widened.
ViewRange fit_tables(const std::vector<const PlotTable*>& tables);

/// The view grown on one axis about its centre, so that one unit is the
/// same number of pixels on both axes of an area of width x height pixels.
/// Nothing visible before leaves the view.
ViewRange equal_scales(const ViewRange& view, double width, double height);

/// True when the view is one the navigation would accept.
bool is_usable_view(const ViewRange& view);

/// True when the view's ends are finite and in order and both its axes are
/// narrower than those of `than`: a step in from a view beyond the widest
/// (a graph at the ends of the doubles), which the navigation takes too.
bool is_narrower_view(const ViewRange& view, const ViewRange& than);

}  // namespace zym
