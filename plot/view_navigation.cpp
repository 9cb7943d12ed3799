/*
 * Computes a new view from an old one for zooming, panning, selecting a rectangle and equalising
 * scales. Each of these builds a candidate range and passes it to checked, which returns either
 * the candidate or the old view, so a refused step changes nothing. Fitting to tables goes through
 * view_range instead and skips that check. No state is kept between calls.
 */
#include "plot/view_navigation.h"

#include <algorithm>
#include <cmath>

namespace zym {

namespace {

// The least width grows with the ends, as the gaps between doubles do: near 1e6 it is 1e-6.
bool usable_axis(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(lo < hi)) return false;
    if (std::fabs(lo) > MAX_VIEW_END || std::fabs(hi) > MAX_VIEW_END) return false;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    return hi - lo >= size * MIN_VIEW_SHARE && hi - lo > 0;
}

double half_width(double lo, double hi) { return hi / 2 - lo / 2; }

}  // namespace

bool is_narrower_view(const ViewRange& v, const ViewRange& than) {
    const bool ordered = std::isfinite(v.xmin) && std::isfinite(v.xmax) && std::isfinite(v.ymin) &&
                         std::isfinite(v.ymax) && v.xmin < v.xmax && v.ymin < v.ymax;
    return ordered && half_width(v.xmin, v.xmax) < half_width(than.xmin, than.xmax) &&
           half_width(v.ymin, v.ymax) < half_width(than.ymin, than.ymax);
}

namespace {

ViewRange checked(const ViewRange& wanted, const ViewRange& fallback) {
    if (is_usable_view(wanted)) return wanted;
    // A graph plotted at the ends of the doubles starts beyond the widest
    // view; from there every step that narrows it is taken, so that it can
    // be zoomed into.
    if (!is_usable_view(fallback) && is_narrower_view(wanted, fallback)) return wanted;
    return fallback;
}

/// lo..hi scaled about c, the share of c's place kept; halves first, so
/// that ends at the largest doubles do not overflow.
void scale_axis(double& lo, double& hi, double c, double factor) {
    // For 0..10 about 2 with factor 0.5 the ends become 1 and 6, and 2 stays a fifth of the way
    // along.
    lo = c - 2 * ((c / 2 - lo / 2) * factor);
    hi = c + 2 * ((hi / 2 - c / 2) * factor);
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
    // A sum that overflows to infinity fails the check, so the old view stays.
    return checked({view.xmin + dx, view.xmax + dx, view.ymin + dy, view.ymax + dy}, view);
}

ViewRange zoom_to(const ViewRange& view, double x0, double y0, double x1, double y1) {
    // Two points that share an x or a y give equal ends, which checked refuses.
    return checked({std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1)}, view);
}

ViewRange fit_tables(const std::vector<const PlotTable*>& tables) {
    std::vector<PlotPoint> all;
    // Points are pooled first, so outliers are judged over all curves together; no pointer may be
    // null.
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
    // The axis with fewer units per pixel grows to match the other: -1..1 on both axes at 800 x
    // 400 gives x -2..2 and leaves y alone.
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
