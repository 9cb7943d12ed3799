#include "plot/view_range.h"

#include <algorithm>
#include <cmath>

#include "plot/robust_range.h"

namespace zym {

void widen_bounds(double& lo, double& hi) {
    if (lo < hi) return;
    const double centre = lo;
    lo = centre - 0.5;
    hi = centre + 0.5;
    if (lo < hi) return;
    const double half = std::fabs(centre) * 1e-6;
    lo = centre - half;
    hi = centre + half;
    // Next to the largest double one side has no room: the range then
    // widens the whole way to the other side.
    if (std::isinf(hi)) {
        hi = centre;
        lo = centre - 2 * half;
    } else if (std::isinf(lo)) {
        lo = centre;
        hi = centre + 2 * half;
    }
}

namespace {

// The defined points' smallest and largest coordinates, without the few
// outliers a pole gives, so that the curve around the pole is visible.
ViewRange automatic_range(const std::vector<PlotPoint>& points) {
    std::vector<double> xs, ys;
    for (const PlotPoint& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        xs.push_back(p.x);
        ys.push_back(p.y);
    }
    if (xs.empty()) return {0.0, 0.0, 0.0, 0.0};
    const Bounds x = robust_bounds(std::move(xs)), y = robust_bounds(std::move(ys));
    return {x.lo, x.hi, y.lo, y.hi};
}

}  // namespace

ViewRange view_range(const GraphSettings& settings, const std::vector<PlotPoint>& points) {
    ViewRange r = settings.auto_ ? automatic_range(points)
                                 : ViewRange{settings.xmin, settings.xmax, settings.ymin, settings.ymax};
    // A manual range from the configuration file may have equal or even
    // reversed ends; reversed ones are put in order before widening.
    if (r.xmin > r.xmax) std::swap(r.xmin, r.xmax);
    if (r.ymin > r.ymax) std::swap(r.ymin, r.ymax);
    widen_bounds(r.xmin, r.xmax);
    widen_bounds(r.ymin, r.ymax);
    return r;
}

}  // namespace zym
