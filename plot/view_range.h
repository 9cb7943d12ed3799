#pragma once
// The coordinate range a graph window shows.

#include <vector>

#include "config/settings.h"
#include "plot/plot_table.h"

namespace zym {

struct ViewRange {
    double xmin = -1.0;
    double xmax = 1.0;
    double ymin = -1.0;
    double ymax = 1.0;
};

/// Makes lo < hi: equal ends move 0.5 apart each way; ends so large that
/// 0.5 is lost in their rounding move apart by a millionth of their size,
/// and stay finite next to the largest double.
void widen_bounds(double& lo, double& hi);

/// The range of a window from its first plot: the smallest and largest
/// defined coordinates when `auto_` is set, without the few outliers near a
/// pole (see robust_bounds; all 0 without a defined point),
/// else the settings' manual range. Equal ends are widened either way, so
/// the range is never empty.
ViewRange view_range(const GraphSettings& settings, const std::vector<PlotPoint>& points);

}  // namespace zym
