#include "plot/segment_clip.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace zym {

namespace {

/// What fixed one end of the visible part: an end of the segment itself,
/// an edge crossed by the coordinate that changes most, or an edge crossed
/// by the other coordinate.
enum class Bound { SegmentA, SegmentB, UEdge, VEdge };

/// A bound along the coordinate u, the one that changes most along the segment.
struct Limit {
    long double u;
    Bound from;
    long double v_edge = 0;  ///< the edge's own v when from is VEdge
};

/// The segment and the rectangle in coordinates (u, v), where u is the one
/// that changes most along the segment: x, or y for a steep segment, which
/// keeps every division below by the larger difference.
struct Frame {
    PixelPoint a, b;
    long double u_low, u_high, v_low, v_high;
    bool transposed;
};

PixelPoint swapped(PixelPoint p) { return {p.y, p.x}; }

Frame frame_for(PixelPoint a, PixelPoint b, const PixelRect& r) {
    if (std::fabs(b.x - a.x) >= std::fabs(b.y - a.y)) return {a, b, r.left, r.right, r.top, r.bottom, false};
    return {swapped(a), swapped(b), r.top, r.bottom, r.left, r.right, true};
}

/// p * s - q * t with about one rounding's error however much the two
/// products cancel (Kahan's method with fused multiply-adds). The line
/// through two far points crosses the rectangle where their coordinates
/// almost cancel, and a plain difference would keep only its rounding.
long double cross(long double p, long double s, long double q, long double t) {
    const long double w = q * t;
    const long double e = std::fma(-q, t, w);
    const long double f = std::fma(p, s, -w);
    return f + e;
}

/// The line through a and b as du * v - dv * u + c = 0.
struct Line {
    long double du, dv, c;
    long double v_at(long double u) const { return (dv * u - c) / du; }
    long double u_at(long double v) const { return (du * v + c) / dv; }
};

Line line_through(PixelPoint a, PixelPoint b) { return {b.x - a.x, b.y - a.y, cross(a.x, b.y, a.y, b.x)}; }

PixelPoint point_at(const Limit& limit, const Frame& f, const Line& line) {
    switch (limit.from) {
        case Bound::SegmentA: return f.a;
        case Bound::SegmentB: return f.b;
        case Bound::UEdge: return {limit.u, line.v_at(limit.u)};
        case Bound::VEdge: return {limit.u, limit.v_edge};
    }
    return f.a;
}

PixelPoint placed(PixelPoint p, const Frame& f) {
    p.x = std::clamp(p.x, f.u_low, f.u_high);
    p.y = std::clamp(p.y, f.v_low, f.v_high);
    return f.transposed ? swapped(p) : p;
}

}  // namespace

std::optional<PixelSegment> clip_segment(PixelPoint a, PixelPoint b, const PixelRect& r) {
    const Frame f = frame_for(a, b, r);
    const bool forward = f.a.x <= f.b.x;
    const PixelPoint& first = forward ? f.a : f.b;
    const PixelPoint& last = forward ? f.b : f.a;
    // The visible part runs along u from `low` to `high`: within the segment,
    // within the rectangle's u range and where v is within its v range.
    Limit low{first.x, forward ? Bound::SegmentA : Bound::SegmentB};
    Limit high{last.x, forward ? Bound::SegmentB : Bound::SegmentA};
    if (f.u_low > low.u) low = {f.u_low, Bound::UEdge};
    if (f.u_high < high.u) high = {f.u_high, Bound::UEdge};
    if (low.u > high.u) return std::nullopt;

    const Line line = line_through(f.a, f.b);
    if (line.dv == 0) {
        // Level (or a single point): the segment's own v throughout.
        if (f.a.y < f.v_low || f.a.y > f.v_high) return std::nullopt;
    } else {
        Limit at_low{line.u_at(f.v_low), Bound::VEdge, f.v_low};
        Limit at_high{line.u_at(f.v_high), Bound::VEdge, f.v_high};
        if (at_low.u > at_high.u) std::swap(at_low, at_high);
        if (at_low.u > low.u) low = at_low;
        if (at_high.u < high.u) high = at_high;
        if (low.u > high.u) return std::nullopt;
    }
    PixelSegment s{placed(point_at(low, f, line), f), placed(point_at(high, f, line), f)};
    if (!forward) std::swap(s.a, s.b);
    return s;
}

int truncate_pixel(long double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace zym
