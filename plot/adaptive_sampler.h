#pragma once
// Sampling a curve for the pixels it is drawn on. An even grid of values of
// the plot variable comes first; then each step between two neighbours is
// halved, pass after pass, where the curve bends away from the straight
// step by more than about a pixel or jumps (one half of the step carries
// nearly all of its length). A step that still jumps at the deepest
// halving, across more than a few pixels, is a pole or a jump and is left
// unjoined; one that only bends there is joined. Plain arithmetic on points the caller computes, so it
// is tested on functions of its own.

#include <functional>
#include <vector>

#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

/// The most points one curve is sampled at, the even grid included; the
/// evaluations stay below twice this many.
inline constexpr int MAX_CURVE_POINTS = 10000;
/// How far, in pixels, the curve may pass beside the straight step between
/// two of its points before the step is halved.
inline constexpr double BEND_PIXELS = 0.5;
/// How many times a step of the even grid may be halved.
inline constexpr int MAX_HALVINGS = 10;
/// A step longer than this many pixels that still jumps at the deepest
/// halving is a pole or a jump: the curve is not joined across it.
inline constexpr double JUMP_PIXELS = 3;

/// The pixels a curve is drawn on: the view shown across an area of
/// width x height pixels (device pixels: a printed page has many more).
struct PixelGrid {
    ViewRange view;
    double width = 0;
    double height = 0;
};

/// Computes the point for each value of the plot variable in `t` into
/// `points` (same size, resized by the callee): NaN marks an undefined point.
/// Asked once for the even grid and once for each pass of halvings, so that
/// a curve can evaluate its values in blocks.
using PointsAt = std::function<void(const std::vector<double>& t, std::vector<PlotPoint>& points)>;

/// The value i of `count` (at least 2) equally spaced values from `from`
/// to `to`, the last one exactly `to`. Ends whose difference passes the
/// largest double are weighed instead, so that every value stays finite.
double even_value(double from, double to, int i, int count);

/// The curve over [from, to] for the grid: `even_points` (at least 2)
/// equally spaced values, then halvings where it bends or jumps, at most
/// `max_points` points in all (never fewer than the even grid). Steps whose
/// points all lie beyond the same edge of the view are not halved: they
/// draw nothing. A pole or jump gets an undefined point between its two
/// sides; so does a step left unhalved because the bound was reached, when
/// it jumps across more than the whole area (tan x at pi/2). The table's `undefined` is set when it holds an undefined
/// point; its source is null.
PlotTable sample_adaptive(const PointsAt& points_at, double from, double to, const PixelGrid& grid, int even_points,
                          int max_points = MAX_CURVE_POINTS);

}  // namespace zym
