#include "plot/curve_search.h"

#include <cmath>

#include "plot/curve_source.h"

namespace zym {

namespace {

std::optional<CurveFound> found_at(CurveSource& curve, std::optional<double> t, int other = -1) {
    if (!t) return std::nullopt;
    const PlotPoint p = curve.point(*t);
    if (is_undefined(p)) return std::nullopt;
    return CurveFound{*t, p.x, p.y, other};
}

/// The nearest meeting with the Cartesian curves among the others.
std::optional<CurveFound> nearest_meeting(CurveSource& curve, const SearchSpan& span,
                                          const std::vector<CurveSource*>& others) {
    std::optional<CurveFound> best;
    for (int i = 0; i < static_cast<int>(others.size()); ++i) {
        CurveSource* other = others[static_cast<std::size_t>(i)];
        if (other == nullptr || other == &curve || other->type() != GraphType::Cartesian) continue;
        // The other curve's y at this curve's x, less this curve's y.
        const RealFunction gap = [&curve, other](double t) {
            const PlotPoint p = curve.point(t);
            return other->point(p.x).y - p.y;
        };
        const std::optional<CurveFound> met = found_at(curve, root_near(gap, span), i);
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
