#include "plot/curve_trace.h"

#include <algorithm>
#include <cmath>

namespace zym {

namespace {
/// The share of the variable's range that the first guess of a step takes.
constexpr double FIRST_GUESS_SHARE = 1e-3;
/// Rounds of correcting the guess by the distance it moved.
constexpr int STEP_ROUNDS = 3;
/// Halvings of the bracket around the nearest sample.
constexpr int NARROWING_ROUNDS = 60;
}  // namespace

double pixel_distance(const PlotPoint& a, const PlotPoint& b, PixelScale scale) {
    return std::hypot((b.x - a.x) * scale.x, (b.y - a.y) * scale.y);
}

double parameter_step(const CurveAt& curve, double t, double pixels, PixelScale scale, double range) {
    double dt = std::copysign(range * FIRST_GUESS_SHARE, pixels);
    const PlotPoint from = curve(t);
    if (is_undefined(from) || pixels == 0 || !(range > 0)) return dt;
    // The point moves about in proportion to the step over a few pixels, so
    // each round scales the step by how far the last one went.
    for (int round = 0; round < STEP_ROUNDS; ++round) {
        const double moved = pixel_distance(from, curve(t + dt), scale);
        if (!std::isfinite(moved) || moved == 0) break;
        dt *= std::fabs(pixels) / moved;
    }
    return dt;
}

std::optional<NearestPoint> nearest_parameter(const CurveAt& curve, double tmin, double tmax, const PlotPoint& target,
                                              PixelScale scale, int count) {
    if (count < 2 || !(tmin <= tmax)) return std::nullopt;
    const auto distance = [&](double t) {
        const PlotPoint p = curve(t);
        return is_undefined(p) ? HUGE_VAL : pixel_distance(p, target, scale);
    };
    const double step = (tmax - tmin) / (count - 1);
    double best_t = tmin, best = HUGE_VAL;
    for (int i = 0; i < count; ++i) {
        const double t = i == count - 1 ? tmax : tmin + i * step;
        const double d = distance(t);
        if (d < best) {
            best = d;
            best_t = t;
        }
    }
    if (!std::isfinite(best)) return std::nullopt;
    // Narrow between the neighbours of the nearest sample: of the two
    // halves' middles, keep the nearer one's half.
    double lo = std::max(tmin, best_t - step), hi = std::min(tmax, best_t + step);
    for (int round = 0; round < NARROWING_ROUNDS && hi - lo > 0; ++round) {
        const double left = lo + (best_t - lo) / 2, right = best_t + (hi - best_t) / 2;
        const double dl = distance(left), dr = distance(right);
        if (dl < best && dl <= dr) {
            hi = best_t;
            best_t = left;
            best = dl;
        } else if (dr < best) {
            lo = best_t;
            best_t = right;
            best = dr;
        } else {
            lo = left;
            hi = right;
        }
    }
    return NearestPoint{best_t, best};
}

}  // namespace zym
