#include "plot/shown_curve.h"

#include <algorithm>
#include <cmath>

#include "plot/curve_source.h"

namespace zym {

PlotTable shown_curve(const PlotTable& table, const ViewRange& home, const ViewRange& view, double plot_width) {
    CurveSource* source = table.source.get();
    if (source == nullptr) return table;
    if (source->type() == GraphType::Cartesian) {
        // The visible part of the plot variable's range, with at least as
        // many points as the whole range had.
        const double from = std::max(source->tmin(), view.xmin);
        const double to = std::min(source->tmax(), view.xmax);
        const int count = std::clamp(static_cast<int>(plot_width / 2), PLOT_POINTS, MAX_SHOWN_POINTS);
        return from < to ? source->sample(from, to, count, view.ymax - view.ymin) : PlotTable();
    }
    // Zoomed in, the points of a polar or parametric curve go to the parts
    // of its range that pass the view.
    const double zoom =
        std::max((home.xmax - home.xmin) / (view.xmax - view.xmin), (home.ymax - home.ymin) / (view.ymax - view.ymin));
    const int count = std::clamp(static_cast<int>(plot_width), PLOT_POINTS, MAX_SHOWN_POINTS);
    return zoom > 1 ? source->sample_visible(view, count)
                    : source->sample(source->tmin(), source->tmax(), PLOT_POINTS,
                                     std::max(view.xmax - view.xmin, view.ymax - view.ymin));
}

}  // namespace zym
