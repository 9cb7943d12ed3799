#pragma once
// How many figures a coordinate under the cursor deserves: as many as tell
// apart two values a pixel apart, and no more, so that the status line of
// a window 800 pixels wide has room for the curve's point too.

namespace zym {

/// The significant figures that write `value` to the digit of `pixel`, the
/// size of one pixel in the same units: 2.34567 with pixels of 0.008 needs
/// 4 (2.346). At least 1, at most 15; 1 for a value shown as 0.
int coordinate_figures(double value, double pixel);

/// The value the status line shows: 0 within a pixel of 0 (so the middle
/// of a view from -1 to 1 reads 0, not -8.9E-16), else the value.
double shown_coordinate(double value, double pixel);

}  // namespace zym
