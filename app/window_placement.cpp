#include "app/window_placement.h"

#include <algorithm>

namespace zym {

namespace {
/// The start of a span of `length` centred on `centre`, moved to lie within
/// [lo, lo + room) where it is shorter than the room.
int clamped_start(int centre, int length, int lo, int room) {
    const int start = centre - length / 2;
    return std::clamp(start, lo, lo + std::max(0, room - length));
}
}  // namespace

WindowPlace place_within(const QRect& available, QSize wanted, const QMargins& frame, QPoint centre) {
    // The window keeps its size unless the area cannot hold it at all; the
    // frame is a guess, so it moves the window but never shrinks it.
    const QSize size = wanted.boundedTo(available.size());
    const QSize framed = size.grownBy(frame);
    return {size, QPoint(clamped_start(centre.x(), framed.width(), available.left(), available.width()),
                         clamped_start(centre.y(), framed.height(), available.top(), available.height()))};
}

}  // namespace zym
