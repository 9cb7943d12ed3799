#pragma once

namespace zym {

// Where the tic marks and grid lines of one axis go.

/// The most tic marks (or grid lines) one axis draws. A manual spacing that
/// would give more (1E-12 on a range of 1 would give 10^12) is replaced by
/// the automatic spacing, which gives at most about a hundred.
inline constexpr int MAX_TIC_COUNT = 500;

/// Positions first + i * spacing for i = 0 .. count - 1.
struct TicLine {
    double spacing = 0.0;
    double first = 0.0;
    int count = 0;
};

/// Tics over [from, to] for a requested spacing (0: automatic). A spacing
/// wider than the range or negative becomes the range. The range is widened
/// when its ends are equal; a range whose width is not a finite number gets
/// no tics.
TicLine tic_spacing(double from, double to, double spacing);

}  // namespace zym
