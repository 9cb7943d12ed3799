#pragma once
// The ground of the output pane: its defined pink in a light palette; in a
// dark one the palette's window colour with a little of that pink mixed in,
// kept dark enough for the palette's text to read on it at 4.5:1.

#include <QColor>

class QPalette;

namespace zym {

/// The output pane's tint in a light palette.
inline constexpr QRgb LIGHT_OUTPUT_TINT = 0xd2b6b6;  // RGB (210, 182, 182)

QColor output_tint(const QPalette& palette);

}  // namespace zym
