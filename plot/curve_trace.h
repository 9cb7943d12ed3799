#pragma once
// The arithmetic of tracing a curve with a marker: the step of the plot
// variable that moves the marker by a number of pixels on the screen, and
// the value of the variable whose point lies nearest a pixel. Plain C++,
// on the curve as a function of the plot variable, so it is tested without
// a window.

#include <functional>
#include <optional>

#include "plot/plot_table.h"

namespace zym {

/// The point of a curve for a value of its plot variable; undefined (NaN)
/// where the curve is.
using CurveAt = std::function<PlotPoint(double t)>;

/// Pixels per data unit along each axis of a view.
struct PixelScale {
    double x = 1.0;
    double y = 1.0;
};

/// The distance in pixels between two points of the data.
double pixel_distance(const PlotPoint& a, const PlotPoint& b, PixelScale scale);

/// The change of the plot variable that moves the curve's point at t by
/// about `pixels` on the screen (backwards when negative). `range` is the
/// width of the variable's range, which gives the first guess; where the
/// curve is undefined beside t the guess is the answer.
double parameter_step(const CurveAt& curve, double t, double pixels, PixelScale scale, double range);

/// The value of the plot variable in [tmin, tmax] whose point lies nearest
/// `target` on the screen, and how far it lies in pixels: the nearest of
/// `count` evenly spread values, narrowed between its neighbours. None
/// when the curve is undefined everywhere.
struct NearestPoint {
    double t = 0.0;
    double pixels = 0.0;
};
std::optional<NearestPoint> nearest_parameter(const CurveAt& curve, double tmin, double tmax, const PlotPoint& target,
                                              PixelScale scale, int count);

}  // namespace zym
