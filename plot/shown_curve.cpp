#include "plot/shown_curve.h"

#include <algorithm>
#include <cmath>

#include "plot/curve_source.h"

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
    // Where a polar or parametric curve passes is not known before it is
    // sampled: the whole range, more densely the narrower the view.
    const double zoom =
        std::max((home.xmax - home.xmin) / (view.xmax - view.xmin), (home.ymax - home.ymin) / (view.ymax - view.ymin));
    const int count =
        static_cast<int>(std::clamp(PLOT_POINTS * zoom, double(PLOT_POINTS), double(MAX_SHOWN_POINTS)));
    return source->sample(source->tmin(), source->tmax(), count, HUGE_VAL);
}
