#pragma once
// Where the numbers of a graph's axes go, by rules that keep them readable:
// each axis writes its numbers on one side (away from the plot's middle,
// below and left when the axis runs through it); the four range labels sit
// at the axes' ends and move along their axis to clear the other axis and
// each other; a numbered tic is written only where its label overlaps no
// other label and neither axis, lies on the canvas, and stands further
// than its own size from a range label (so "2.5" is not written beside the
// range end "2.81"); where the axes cross inside the plot a single 0 sits
// in the corner between the two sides. Arithmetic on text widths measured
// by the caller, so it is tested without a window.

#include <functional>
#include <string>
#include <vector>

#include "plot/layout_box.h"
#include "plot/tic_spacing.h"
#include "plot/view_range.h"

namespace zym {

/// The width of a text on the canvas.
using MeasureText = std::function<double(const std::string&)>;

/// Pixels kept between a label and what it stands beside.
inline constexpr double LABEL_GAP = 2;
/// The fewest pixels between two tic marks.
inline constexpr double MIN_TIC_PIXELS = 5;
/// The fewest pixels between the automatic tics between two numbered ones.
inline constexpr double AUTO_TIC_PIXELS = 10;

/// The axes of a graph on its canvas.
struct AxisFrame {
    Box canvas;          ///< where texts may go
    Box area;            ///< the plot area
    double row = 0;      ///< the horizontal axis' row
    double column = 0;   ///< the vertical axis' column
    ViewRange view;
    double text_height = 0;  ///< h: a line of text; its baseline 0.8 h below its top
    double tic_reach = 0;    ///< how far a numbered tic reaches from its axis
};

/// One placed text: the box it fills and its value.
struct AxisLabel {
    std::string text;
    Box box;
    double value = 0;
    bool across = true;  ///< a number of the horizontal axis (the 0 where they cross counts as one)

    /// The start of its baseline.
    double baseline_x() const { return box.left; }
    double baseline_y(double text_height) const { return box.top + 0.8 * text_height; }
};

enum AxisEnd { X_MIN, X_MAX, Y_MIN, Y_MAX, AXIS_ENDS };

struct AxisLabels {
    AxisLabel ends[AXIS_ENDS];   ///< the range labels
    std::vector<AxisLabel> tics;  ///< the numbered tics written, both axes
    std::vector<double> x_numbered;  ///< every numbered tic value inside the view, written or not
    std::vector<double> y_numbered;
    double x_step = 0;  ///< spacing of the numbered tics, 0 for none
    double y_step = 0;
    bool x_below = true;  ///< the horizontal axis' numbers are below it
    bool y_left = true;   ///< the vertical axis' numbers are left of it
};

/// The text of a range label: three significant figures.
std::string range_label_text(double value);
/// The label of value k * step on an axis showing [lo, hi]: as many digits
/// as the step needs.
std::string tic_label_text(double value, double step, double lo, double hi);
/// The spacing of numbered tics on an axis of `length` canvas units showing
/// [lo, hi]: the smallest 1, 2 or 5 times a power of ten whose labels, each
/// `room(step)` units long plus a gap of `gap`, do not touch. 0 when none fits.
double label_step(double lo, double hi, double length, double gap, const std::function<double(double)>& room);

/// Places the range labels, and with `numbered` the numbered tics.
AxisLabels place_axis_labels(const AxisFrame& frame, const MeasureText& width_of, bool numbered);

/// The tics between the numbered ones: with `spacing` 0 the numbered step
/// cut in five or two, the finer that keeps AUTO_TIC_PIXELS, else the
/// numbered step itself; otherwise `spacing` (as tic_spacing takes it), grown
/// 2, 5, 10 times ... until the tics are MIN_TIC_PIXELS apart.
/// `pixels_per_unit` is the axis' scale.
TicLine readable_tics(double from, double to, double spacing, double numbered_step, double pixels_per_unit);

}  // namespace zym
