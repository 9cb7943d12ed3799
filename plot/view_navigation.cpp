#include "plot/view_navigation.h"

#include <algorithm>
#include <cmath>

namespace zym {

namespace {

bool usable_axis(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return false;
    if (std::fabs(lo) > MAX_VIEW_END || std::fabs(hi) > MAX_VIEW_END) return false;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo >= size * MIN_VIEW_SHARE && hi - lo > 0;
}

ViewRange checked(const ViewRange& wanted, const ViewRange& fallback) {
    return is_usable_view(wanted) ? wanted : fallback;
}

/// lo..hi scaled about c, the share of c's place kept.
void scale_axis(double& lo, double& hi, double c, double factor) {
    lo = c - (c - lo) * factor;
    hi = c + (hi - c) * factor;
}

}  // namespace

bool is_usable_view(const ViewRange& v) { return usable_axis(v.xmin, v.xmax) && usable_axis(v.ymin, v.ymax); }

ViewRange zoom_about(const ViewRange& view, double x, double y, double factor) {
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(x) || !std::isfinite(y)) return view;
    ViewRange v = view;
    scale_axis(v.xmin, v.xmax, x, factor);
    scale_axis(v.ymin, v.ymax, y, factor);
    return checked(v, view);
}

ViewRange pan_by(const ViewRange& view, double dx, double dy) {
    if (!std::isfinite(dx) || !std::isfinite(dy)) return view;
    return checked({view.xmin + dx, view.xmax + dx, view.ymin + dy, view.ymax + dy}, view);
}

ViewRange zoom_to(const ViewRange& view, double x0, double y0, double x1, double y1) {
    return checked({std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)}, view);
}

ViewRange fit_tables(const std::vector<const PlotTable*>& tables) {
    std::vector<PlotPoint> all;
    for (const PlotTable* t : tables) all.insert(all.end(), t->points.begin(), t->points.end());
    GraphSettings automatic;
    automatic.auto_ = true;
    return view_range(automatic, all);
}

ViewRange equal_scales(const ViewRange& view, double width, double height) {
    if (!(width > 0) || !(height > 0)) return view;
    const double per_x = (view.xmax / 2 - view.xmin / 2) / width;  // half units per pixel
    const double per_y = (view.ymax / 2 - view.ymin / 2) / height;
    ViewRange v = view;
    if (per_x < per_y) {
        const double c = view.xmin / 2 + view.xmax / 2;
        v.xmin = c - per_y * width;
        v.xmax = c + per_y * width;
    } else if (per_y < per_x) {
        const double c = view.ymin / 2 + view.ymax / 2;
        v.ymin = c - per_x * height;
        v.ymax = c + per_x * height;
    }
    return checked(v, view);
}

}  // namespace zym
