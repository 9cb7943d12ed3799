#pragma once
// The points of a plotted curve that a view draws: sampled again from the
// curve's source for the view and the pixels it is drawn on, so that it
// stays smooth at any zoom and on any page, and a pole is not joined
// across. The graph window and zymc draw the same points for the same view.

#include "config/settings.h"
#include "plot/adaptive_sampler.h"
#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

/// Pixels between the even values of a Cartesian curve before halving, at
/// most: the even grid is the 201 values, or every half, third, ... step of
/// them on wider areas, so a new graph keeps its 201 points among its own.
inline constexpr double EVEN_STEP_PIXELS = 4;

/// The points of `table` to draw on the grid (the view across the plot
/// area's size in device pixels); `home` is the first view, against which
/// the zoom of a polar or parametric curve is measured. A Cartesian curve
/// is sampled across the view's whole width, whatever range it was first
/// plotted over; a polar or parametric one over its variable's range,
/// zoomed in only over the parts that pass the view. A table without a
/// source is drawn as it is.
PlotTable shown_curve(const PlotTable& table, const ViewRange& home, const PixelGrid& grid);

/// The first view of a graph: the settings' range, or with `auto_` the
/// range of its table's points; for a polar or parametric curve that range
/// is widened to the curve as shown in it across width x height pixels,
/// which reaches the tips that the 201 points cut off (a rose's petals).
ViewRange first_view(const GraphSettings& settings, const PlotTable& table, double width, double height);

/// The number of even values of a Cartesian curve across `width` pixels:
/// 200 k + 1 for the smallest k that keeps EVEN_STEP_PIXELS.
int cartesian_even_points(double width);

}  // namespace zym
