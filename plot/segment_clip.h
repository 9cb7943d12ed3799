#pragma once
// Cutting a line segment to a rectangle before it is turned into pixels.
// The arithmetic is done in long double, whose range holds any difference or
// product of doubles that the pixel mapping forms, so a point at 1E300 or
// the value of tan near pi/2 gives a cut instead of an overflow. The cut is
// found from the line through the two ends, whose offset is computed without
// cancellation, so it lies on that line to well within a pixel however far
// outside the ends are.

#include <optional>

namespace zym {

struct PixelPoint {
    long double x = 0;
    long double y = 0;
};

struct PixelRect {
    long double left = 0;
    long double top = 0;
    long double right = 0;
    long double bottom = 0;
};

struct PixelSegment {
    PixelPoint a;
    PixelPoint b;
};

/// The part of segment a-b inside the rectangle, or none when it misses it.
/// Both points must be finite.
std::optional<PixelSegment> clip_segment(PixelPoint a, PixelPoint b, const PixelRect& r);

/// A coordinate known to lie within a window, truncated toward zero as
/// every pixel position is. Values outside the int range are held at its
/// ends, so the conversion is always defined.
int truncate_pixel(long double v);

}  // namespace zym
