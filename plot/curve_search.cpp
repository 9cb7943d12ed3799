#include "plot/curve_search.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "plot/curve_source.h"
#include "plot/curve_trace.h"

namespace zym {

namespace {

std::optional<CurveFound> found_at(CurveSource& curve, std::optional<double> t, int other = -1) {
    if (!t) return std::nullopt;
    const PlotPoint p = curve.point(*t);
    if (is_undefined(p)) return std::nullopt;
    return CurveFound{*t, p.x, p.y, other};
}

/// Values of the other curve's variable tried for the point nearest the
/// start, where Newton's method begins.
constexpr int MEETING_SAMPLES = 2000;
/// Newton steps before a meeting of two polar or parametric curves is given up.
constexpr int NEWTON_STEPS = 60;

/// The derivative of a curve's point at t, by a central difference.
PlotPoint slope_at(CurveSource& c, double t) {
    const double h = 1e-7 * std::max(1.0, std::fabs(t));
    const PlotPoint a = c.point(t - h), b = c.point(t + h);
    return {(b.x - a.x) / (2 * h), (b.y - a.y) / (2 * h)};
}

/// Where `curve` (at t) and a polar or parametric `other` (at s) pass the
/// same point, by Newton's method on curve(t) - other(s) from the marker
/// and the other curve's point nearest it; none when it does not settle
/// within both ranges.
std::optional<double> meeting_by_newton(CurveSource& curve, CurveSource& other, const SearchSpan& span) {
    double t = span.start;
    const std::optional<NearestPoint> start = nearest_parameter([&other](double s) { return other.point(s); },
                                                                other.tmin(), other.tmax(), curve.point(t), {1, 1},
                                                                MEETING_SAMPLES);
    if (!start) return std::nullopt;
    double s = start->t;
    for (int i = 0; i < NEWTON_STEPS; ++i) {
        const PlotPoint p = curve.point(t), q = other.point(s);
        if (is_undefined(p) || is_undefined(q)) return std::nullopt;
        const double fx = p.x - q.x, fy = p.y - q.y;
        const double size = std::max({1.0, std::fabs(p.x), std::fabs(p.y)});
        if (std::hypot(fx, fy) <= 4 * DBL_EPSILON * size) return t;
        // J = [curve'(t), -other'(s)]; J (dt, ds) = f.
        const PlotPoint dp = slope_at(curve, t), dq = slope_at(other, s);
        const double det = -dp.x * dq.y + dq.x * dp.y;
        if (!std::isfinite(det) || det == 0) return std::nullopt;
        const double dt = (-fx * dq.y + dq.x * fy) / det;
        const double ds = (dp.x * fy - dp.y * fx) / det;
        t -= dt;
        s -= ds;
        if (t < span.lo || t > span.hi || s < other.tmin() || s > other.tmax()) return std::nullopt;
        if (dt == 0 && ds == 0) return t;
    }
    // Near a meeting the steps shrink to rounding; a last point that close counts.
    const PlotPoint p = curve.point(t), q = other.point(s);
    const double size = std::max({1.0, std::fabs(p.x), std::fabs(p.y)});
    if (std::hypot(p.x - q.x, p.y - q.y) <= 1e-12 * size) return t;
    return std::nullopt;
}

/// The nearest meeting with the other curves.
std::optional<CurveFound> nearest_meeting(CurveSource& curve, const SearchSpan& span,
                                          const std::vector<CurveSource*>& others) {
    std::optional<CurveFound> best;
    for (int i = 0; i < static_cast<int>(others.size()); ++i) {
        CurveSource* other = others[static_cast<std::size_t>(i)];
        if (other == nullptr || other == &curve) continue;
        std::optional<double> t;
        if (other->type() == GraphType::Cartesian) {
            // The other curve's y at this curve's x, less this curve's y.
            const RealFunction gap = [&curve, other](double t) {
                const PlotPoint p = curve.point(t);
                return other->point(p.x).y - p.y;
            };
            t = root_near(gap, span);
        } else {
            t = meeting_by_newton(curve, *other, span);
        }
        const std::optional<CurveFound> met = found_at(curve, t, i);
        if (met && (!best || std::fabs(met->t - span.start) < std::fabs(best->t - span.start))) best = met;
    }
    return best;
}

}  // namespace

std::optional<CurveFound> find_on_curve(CurveFind kind, CurveSource& curve, const SearchSpan& span,
                                        const std::vector<CurveSource*>& others) {
    const RealFunction y = [&curve](double t) { return curve.point(t).y; };
    switch (kind) {
        case CurveFind::Root: return found_at(curve, root_near(y, span));
        case CurveFind::Minimum: return found_at(curve, minimum_near(y, span));
        case CurveFind::Maximum: return found_at(curve, maximum_near(y, span));
        case CurveFind::Intersection: return nearest_meeting(curve, span, others);
    }
    return std::nullopt;
}

}  // namespace zym
