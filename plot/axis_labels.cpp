#include "plot/axis_labels.h"

#include <algorithm>
#include <cmath>

#include "engine/print/number_format.h"

namespace zym {

namespace {

/// The most numbered tics on one axis.
constexpr int MAX_NUMBERED = 60;
/// The height of a number's box, in text heights: from the top of the
/// line to just below the baseline, as numbers have no descenders.
constexpr double NUMBER_HEIGHT = 0.85;

/// Data to canvas along the two axes, in long double so that the ends of
/// the doubles map without overflow.
struct AxisMap {
    long double left, bottom, sx, sy, xmin, ymin;

    explicit AxisMap(const AxisFrame& f)
        : left(f.area.left), bottom(f.area.bottom),
          sx(f.area.width() / (static_cast<long double>(f.view.xmax) - f.view.xmin)),
          sy(f.area.height() / (static_cast<long double>(f.view.ymax) - f.view.ymin)), xmin(f.view.xmin),
          ymin(f.view.ymin) {}

    double column(double x) const { return static_cast<double>((x - xmin) * sx + left); }
    double row(double y) const { return static_cast<double>(bottom - (y - ymin) * sy); }
};

/// The values k * step inside [lo, hi], or none when there would be too many.
std::vector<double> multiples(double lo, double hi, double step) {
    std::vector<double> values;
    if (!(step > 0)) return values;
    const double first = std::ceil(lo / step), last = std::floor(hi / step);
    if (!(last - first < MAX_NUMBERED)) return values;
    for (double k = first; k <= last; ++k) values.push_back(k * step);
    return values;
}

bool is_end(double value, double lo, double hi, double step) {
    return std::fabs(value - lo) < step * 1e-6 || std::fabs(value - hi) < step * 1e-6;
}

/// The labels placed so far, and the tests a new one must pass.
class Placed {
public:
    explicit Placed(const AxisFrame& f) : f_(f) {}

    bool on_canvas(const Box& b) const { return f_.canvas.contains(b); }
    bool crosses_axis(const Box& b) const {
        const bool x_axis = b.top < f_.row && f_.row < b.bottom && b.right > f_.area.left && b.left < f_.area.right;
        const bool y_axis =
            b.left < f_.column && f_.column < b.right && b.bottom > f_.area.top && b.top < f_.area.bottom;
        return x_axis || y_axis;
    }
    bool overlaps(const Box& b) const {
        return std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& t) { return t.intersects(b); });
    }
    bool free(const Box& b) const { return on_canvas(b) && !crosses_axis(b) && !overlaps(b); }
    void take(const Box& b) { boxes_.push_back(b.grown(LABEL_GAP / 2)); }

private:
    const AxisFrame& f_;
    std::vector<Box> boxes_;
};

/// The side of each axis its numbers take.
struct Sides {
    bool x_below;
    bool y_left;
};

Sides choose_sides(const AxisFrame& f, double widest_y) {
    const double h = f.text_height;
    Sides s{};
    // Away from the plot's middle; through the middle (within a pixel, as
    // rows are whole pixels on the screen), below and left.
    s.x_below = f.row >= (f.area.top + f.area.bottom) / 2 - 1;
    const bool room_below = f.row + f.tic_reach + LABEL_GAP + NUMBER_HEIGHT * h <= f.canvas.bottom;
    const bool room_above = f.row - f.tic_reach - LABEL_GAP - NUMBER_HEIGHT * h >= f.canvas.top;
    if (s.x_below && !room_below && room_above) s.x_below = false;
    if (!s.x_below && !room_above) s.x_below = true;
    s.y_left = f.column <= (f.area.left + f.area.right) / 2 + 1;
    const bool room_left = f.column - f.tic_reach - LABEL_GAP - widest_y >= f.canvas.left;
    const bool room_right = f.column + f.tic_reach + LABEL_GAP + widest_y <= f.canvas.right;
    if (s.y_left && !room_left && room_right) s.y_left = false;
    if (!s.y_left && !room_right) s.y_left = true;
    return s;
}

/// The box of a label of width w at column c beside the horizontal axis.
Box x_label_box(const AxisFrame& f, const Sides& s, double c, double w) {
    const double h = NUMBER_HEIGHT * f.text_height;
    const double top = s.x_below ? f.row + f.tic_reach + LABEL_GAP : f.row - f.tic_reach - LABEL_GAP - h;
    return {c - w / 2, top, c + w / 2, top + h};
}

/// The box of a label of width w at row r beside the vertical axis.
Box y_label_box(const AxisFrame& f, const Sides& s, double r, double w) {
    // Centred on the row by its digits, which stand 0.75 h above the baseline.
    const double h = f.text_height;
    const double left = s.y_left ? f.column - f.tic_reach - LABEL_GAP - w : f.column + f.tic_reach + LABEL_GAP;
    const double top = r - 0.425 * h;
    return {left, top, left + w, top + NUMBER_HEIGHT * h};
}

/// A range label moved along its axis, away from its end, step by step
/// until it is free; at most half the axis. `dx`, `dy` is one step.
Box clear_along(Box b, double dx, double dy, const Placed& placed, double reach) {
    const double step = std::hypot(dx, dy);
    for (double moved = 0; moved <= reach; moved += step) {
        if (placed.free(b)) return b;
        b = b.moved(dx, dy);
    }
    return {};
}

void place_ends(AxisLabels& out, const AxisFrame& f, const Sides& s, const MeasureText& width_of, Placed& placed) {
    const double values[AXIS_ENDS] = {f.view.xmin, f.view.xmax, f.view.ymin, f.view.ymax};
    for (int i = 0; i < AXIS_ENDS; ++i) {
        AxisLabel& label = out.ends[i];
        label.value = values[i];
        label.across = i == X_MIN || i == X_MAX;
        label.text = range_label_text(values[i]);
        const double w = width_of(label.text);
        const bool horizontal = i == X_MIN || i == X_MAX;
        const Box at_end = i == X_MIN   ? x_label_box(f, s, f.area.left, w)
                           : i == X_MAX ? x_label_box(f, s, f.area.right, w)
                           : i == Y_MIN ? y_label_box(f, s, f.area.bottom, w)
                                        : y_label_box(f, s, f.area.top, w);
        // Inward along its axis, in steps of a pixel.
        const double dx = i == X_MIN ? 1 : i == X_MAX ? -1 : 0;
        const double dy = i == Y_MIN ? -1 : i == Y_MAX ? 1 : 0;
        const double reach = horizontal ? f.area.width() / 2 : f.area.height() / 2;
        label.box = clear_along(at_end, dx, dy, placed, reach);
        // A range label is always written: where no place is free, at its end.
        if (label.box.width() == 0) label.box = at_end;
        placed.take(label.box);
    }
}

/// Whether a tic label stands within its own size of a range label of its
/// axis: its width along the horizontal axis, its height along the vertical.
bool beside_end(const Box& b, const AxisLabels& out, bool horizontal) {
    const int first = horizontal ? X_MIN : Y_MIN;
    for (int i = first; i < first + 2; ++i) {
        const Box& e = out.ends[i].box;
        const double gap = horizontal ? std::max(e.left - b.right, b.left - e.right)
                                      : std::max(e.top - b.bottom, b.top - e.bottom);
        if (gap < (horizontal ? b.width() : b.height())) return true;
    }
    return false;
}

void place_tics(AxisLabels& out, const AxisFrame& f, const Sides& s, const MeasureText& width_of, Placed& placed) {
    const AxisMap map(f);
    const ViewRange& v = f.view;
    const bool axes_cross = v.xmin < 0 && v.xmax > 0 && v.ymin < 0 && v.ymax > 0;
    // Where the axes cross inside the plot, one 0 in the corner between
    // the two sides of numbers.
    if (axes_cross && out.x_step > 0 && out.y_step > 0) {
        const double w = width_of("0"), h = NUMBER_HEIGHT * f.text_height;
        const double left = s.y_left ? f.column - LABEL_GAP - w : f.column + LABEL_GAP;
        const double top = s.x_below ? f.row + LABEL_GAP : f.row - LABEL_GAP - h;
        const Box b{left, top, left + w, top + h};
        if (placed.free(b) && !beside_end(b, out, true)) {
            out.tics.push_back({"0", b, 0, true});
            placed.take(b);
        }
    }
    const auto place = [&](double value, bool horizontal) {
        const double step = horizontal ? out.x_step : out.y_step;
        const double lo = horizontal ? v.xmin : v.ymin, hi = horizontal ? v.xmax : v.ymax;
        if (is_end(value, lo, hi, step) || (axes_cross && std::fabs(value) < step * 1e-6)) return;
        const std::string text = tic_label_text(value, step, lo, hi);
        const double w = width_of(text);
        const Box b = horizontal ? x_label_box(f, s, map.column(value), w) : y_label_box(f, s, map.row(value), w);
        if (!placed.free(b) || beside_end(b, out, horizontal)) return;
        out.tics.push_back({text, b, value, horizontal});
        placed.take(b);
    };
    for (double x : out.x_numbered) place(x, true);
    for (double y : out.y_numbered) place(y, false);
}

}  // namespace

std::string range_label_text(double value) { return format_number(value, 3, false); }

std::string tic_label_text(double value, double step, double lo, double hi) {
    // A multiple of the step that rounding left next to zero is zero.
    if (std::fabs(value) < step * 1e-6) value = 0;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    const int digits = std::clamp(static_cast<int>(std::floor(std::log10(size)) - std::floor(std::log10(step))) + 1,
                                  1, 15);
    return format_number(value, digits, false);
}

double label_step(double lo, double hi, double length, double gap, const std::function<double(double)>& room) {
    const double width = hi / 2 - lo / 2;
    if (!(width > 0) || !std::isfinite(width) || !(length > 0)) return 0;
    // From a hundredth of the range's power of ten upwards; at most a few
    // dozen candidates before the step passes the whole range.
    double decade = std::pow(10.0, std::floor(std::log10(width) + std::log10(2.0)) - 2);
    for (int i = 0; i < 12; ++i, decade *= 10)
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * decade;
            if (step / width * (length / 2) >= room(step) + gap) return step;
        }
    return 0;
}

AxisLabels place_axis_labels(const AxisFrame& f, const MeasureText& width_of, bool numbered) {
    AxisLabels out;
    const ViewRange& v = f.view;
    const double h = f.text_height;
    if (numbered) {
        // The widest label of a step decides across; a text height up.
        out.x_step = label_step(v.xmin, v.xmax, f.area.width(), h, [&](double step) {
            double widest = 0;
            const std::vector<double> values = multiples(v.xmin, v.xmax, step);
            if (values.empty()) return f.area.width();
            for (double x : values) widest = std::max(widest, width_of(tic_label_text(x, step, v.xmin, v.xmax)));
            return widest;
        });
        out.y_step = label_step(v.ymin, v.ymax, f.area.height(), h / 2, [&](double) { return h; });
        out.x_numbered = multiples(v.xmin, v.xmax, out.x_step);
        out.y_numbered = multiples(v.ymin, v.ymax, out.y_step);
    }
    double widest_y = width_of(range_label_text(v.ymin));
    widest_y = std::max(widest_y, width_of(range_label_text(v.ymax)));
    for (double y : out.y_numbered) widest_y = std::max(widest_y, width_of(tic_label_text(y, out.y_step, v.ymin, v.ymax)));
    const Sides sides = choose_sides(f, widest_y);
    out.x_below = sides.x_below;
    out.y_left = sides.y_left;
    Placed placed(f);
    place_ends(out, f, sides, width_of, placed);
    if (numbered) place_tics(out, f, sides, width_of, placed);
    return out;
}

TicLine readable_tics(double from, double to, double spacing, double numbered_step, double pixels_per_unit) {
    if (spacing == 0) {
        if (!(numbered_step > 0)) return tic_spacing(from, to, 0);
        for (const double parts : {5.0, 2.0})
            if (numbered_step / parts * pixels_per_unit >= AUTO_TIC_PIXELS)
                return tic_spacing(from, to, numbered_step / parts);
        return tic_spacing(from, to, numbered_step);
    }
    TicLine line = tic_spacing(from, to, spacing);
    // 1, 2, 5, 10, 20, 50 ... times the spacing asked for.
    for (int i = 0; line.count > 1 && line.spacing * pixels_per_unit < MIN_TIC_PIXELS && i < 60; ++i)
        line = tic_spacing(from, to, line.spacing * (i % 3 == 1 ? 2.5 : 2));
    return line;
}

}  // namespace zym
