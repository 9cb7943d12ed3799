#include "plot/segment_clip.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

/// A parameter along the segment and the edge that set it.
struct Cut {
    long double t;
    Edge edge;
};

/// One Liang-Barsky edge test: narrows [enter, leave] for p * t <= q.
bool narrow(long double p, long double q, Edge edge, Cut& enter, Cut& leave) {
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) {
        if (t > leave.t) return false;
        if (t > enter.t) enter = {t, edge};
    } else {
        if (t < enter.t) return false;
        if (t < leave.t) leave = {t, edge};
    }
    return true;
}

/// The point at parameter t from `from`, put exactly on the cutting edge:
/// when both ends lie far outside, the interpolated coordinate along the
/// cut loses its digits, the edge's own coordinate does not.
PixelPoint cut_point(PixelPoint from, long double t, long double dx, long double dy, Edge edge,
                     const PixelRect& r) {
    PixelPoint p{from.x + t * dx, from.y + t * dy};
    switch (edge) {
        case Edge::Left: p.x = r.left; break;
        case Edge::Right: p.x = r.right; break;
        case Edge::Top: p.y = r.top; break;
        case Edge::Bottom: p.y = r.bottom; break;
        case Edge::None: break;
    }
    p.x = std::clamp(p.x, r.left, r.right);
    p.y = std::clamp(p.y, r.top, r.bottom);
    return p;
}

}  // namespace

std::optional<PixelSegment> clip_segment(PixelPoint a, PixelPoint b, const PixelRect& r) {
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    Cut enter{0, Edge::None};
    Cut leave{1, Edge::None};
    if (!narrow(-dx, a.x - r.left, Edge::Left, enter, leave) || !narrow(dx, r.right - a.x, Edge::Right, enter, leave) ||
        !narrow(-dy, a.y - r.top, Edge::Top, enter, leave) || !narrow(dy, r.bottom - a.y, Edge::Bottom, enter, leave))
        return std::nullopt;
    PixelSegment s{a, b};
    if (enter.edge != Edge::None) s.a = cut_point(a, enter.t, dx, dy, enter.edge, r);
    // The far end is measured back from b, which is nearer to it.
    if (leave.edge != Edge::None) s.b = cut_point(b, leave.t - 1, dx, dy, leave.edge, r);
    return s;
}

int truncate_pixel(long double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
