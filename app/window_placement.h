#pragma once
// Where a new window goes: over the window it comes from, and wholly within
// the screen's available area, its frame included, so no part of it (the
// status line at its foot) is lost past a screen's edge.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace zym {

/// Room that a window manager's frame usually takes around a window: the
/// title bar above and thin borders elsewhere. The real frame is not known
/// before the window is first shown.
inline const QMargins USUAL_FRAME(8, 32, 8, 8);

struct WindowPlace {
    QSize size;       ///< the window's size without its frame
    QPoint frame_at;  ///< where the frame's top left goes
};

/// The place of a window that asks for `wanted` (its size without frame),
/// centred on `centre` where it can be, within `available`. The size is
/// reduced only where the area is smaller than the window itself.
WindowPlace place_within(const QRect& available, QSize wanted, const QMargins& frame, QPoint centre);

}  // namespace zym
