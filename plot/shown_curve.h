#pragma once
// The points of a plotted curve that a view draws: sampled again from the
// curve's source over the part in view, so that it stays smooth at any zoom
// and a pole is not joined across. The graph window and zymc draw the same
// points for the same view.

#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

/// The most points one shown curve takes.
inline constexpr int MAX_SHOWN_POINTS = 4001;

/// The points of `table` to draw in `view` across `plot_width` pixels;
/// `home` is the first view, against which the zoom is measured. A table
/// without a source is drawn as it is.
PlotTable shown_curve(const PlotTable& table, const ViewRange& home, const ViewRange& view, double plot_width);

}  // namespace zym
