// The layout rules of a graph's numbers and legend over many views and
// canvas sizes, the ones users met among them: numbers on one side of each
// axis, never over each other, a range label or the other axis; no tic
// label crowding a range label ("2.5" beside "2.81", "-3" beside "-3.14",
// "15" beside "15.9"); tics at least 5 pixels apart and no tic every 0.1
// on a fitted view; the legend a small box in the corner the curves use
// least. Text is measured as 7 pixels a character, 17 pixels high.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/axis_labels.h"
#include "plot/legend_box.h"

using namespace zym;

namespace {

constexpr double H = 17;
double width_of(const std::string& text) { return 7.0 * static_cast<double>(text.size()); }

/// The frame the graph picture gives a view on a canvas of w x h pixels
/// with a menu bar of 25.
AxisFrame frame_of(const ViewRange& v, double w, double h) {
    AxisFrame f;
    const double menu = 25;
    f.canvas = {0, menu, w, h};
    f.area = {std::trunc(0.05 * w), std::trunc(0.05 * h + menu), std::trunc(0.95 * w), std::trunc(0.95 * h)};
    // In long double, so that a view at the ends of the doubles maps.
    const long double top = f.area.top, bottom = f.area.bottom, left = f.area.left, right = f.area.right;
    const long double row = v.ymin >= 0   ? bottom
                            : v.ymax <= 0 ? top
                                          : (bottom * v.ymax - top * v.ymin) / (static_cast<long double>(v.ymax) - v.ymin);
    const long double column = v.xmin >= 0   ? left
                               : v.xmax <= 0 ? right
                                             : (left * v.xmax - right * v.xmin) / (static_cast<long double>(v.xmax) - v.xmin);
    f.row = std::trunc(static_cast<double>(row));
    f.column = std::trunc(static_cast<double>(column));
    f.view = v;
    f.text_height = H;
    f.tic_reach = std::min(std::floor(w / 100), std::floor(h / 100));
    return f;
}

bool crosses_axis(const Box& b, const AxisFrame& f) {
    const bool x_axis = b.top < f.row && f.row < b.bottom && b.right > f.area.left && b.left < f.area.right;
    const bool y_axis = b.left < f.column && f.column < b.right && b.bottom > f.area.top && b.top < f.area.bottom;
    return x_axis || y_axis;
}

struct View {
    const char* name;
    ViewRange view;
    double width = 800, height = 500;
    /// Tic labels, "x 2.5" on the horizontal axis, "y 2.5" on the vertical.
    std::vector<std::string> absent = {};   ///< must not be written
    std::vector<std::string> present = {};  ///< must be, once
};

const std::vector<View> VIEWS = {
    {"-1..1: the 0 once, where the axes cross", {-1, 1, -1, 1}, 800, 500, {"y 0"}, {"x 0", "x -0.4", "y 0.4", "y 0.8"}},
    {"a rose's first view: 2.5 not beside 2.71", {-2.93, 2.93, -3, 2.71}, 800, 500, {"y 2.5"}, {"y 2", "x -2", "y 1"}},
    {"-3 not beside -3.14", {-3.14159, 3.14159, -1.2, 1.2}, 800, 500, {"x -3", "x 3"}, {"x -2", "x 2"}},
    {"15 not beside 15.9", {-6.3, 6.3, -1.64, 15.9}, 800, 250, {"y 15"}, {"y 10", "y 5"}},
    {"the same taller: numbers every 2", {-6.3, 6.3, -1.64, 15.9}, 800, 500, {"y 15"}, {"y 14", "y 2"}},
    {"2.5 not beside 2.81", {-2.81, 2.81, -1, 1}, 800, 500, {"x 2.5", "x -2.5"}, {"x 2", "x -2"}},
    {"a Fit all of five curves", {-5, 5, -2.59, 3.0}, 800, 500},
    {"zoomed out", {-7.94, 7.94, -4.96, 4.96}, 800, 500},
    {"axes at the bottom left", {0, 1e-3, 5, 5.5}, 800, 500},
    {"axes at the top right", {-0.9, -0.0152, -1, -0.2}, 800, 500},
    {"the vertical axis near the left edge", {-0.1, 10, -1, 1}, 800, 500},
    {"the horizontal axis near the top", {-1, 1, -10, 0.3}, 800, 500},
    {"a tiny width near 1", {1.000001, 1.000002, 0, 1}, 800, 500},
    {"large numbers", {-3e7, 1e8, -2, 9}, 800, 500},
    {"the ends of the doubles", {-1e308, 1e308, -1e308, 1e308}, 800, 500},
    {"full screen", {-10, 10, -6, 6}, 1920, 1080},
    {"a small window", {-1, 1, -1, 1}, 320, 240},
    {"a narrow window", {-100, 100, -1, 1}, 300, 700},
};

}  // namespace

TEST(AxisLabels, NumbersKeepToTheirRules) {
    for (const View& row : VIEWS) {
        SCOPED_TRACE(row.name);
        const AxisFrame f = frame_of(row.view, row.width, row.height);
        const AxisLabels l = place_axis_labels(f, width_of, true);
        std::vector<AxisLabel> all(std::begin(l.ends), std::end(l.ends));
        all.insert(all.end(), l.tics.begin(), l.tics.end());
        for (const AxisLabel& a : all) {
            SCOPED_TRACE(a.text);
            EXPECT_TRUE(f.canvas.contains(a.box));
            EXPECT_FALSE(crosses_axis(a.box, f));
        }
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i].box.intersects(all[j].box)) << all[i].text << " and " << all[j].text;
        // One side for each axis, and no tic label within its own size of
        // a range label of its axis.
        for (const AxisLabel& t : l.tics) {
            SCOPED_TRACE(t.text);
            if (t.across) {
                EXPECT_TRUE(l.x_below ? t.box.top >= f.row : t.box.bottom <= f.row);
                for (int e : {X_MIN, X_MAX}) {
                    const Box& end = l.ends[e].box;
                    EXPECT_GE(std::max(end.left - t.box.right, t.box.left - end.right), t.box.width());
                }
            } else {
                EXPECT_TRUE(l.y_left ? t.box.right <= f.column : t.box.left >= f.column);
                for (int e : {Y_MIN, Y_MAX}) {
                    const Box& end = l.ends[e].box;
                    EXPECT_GE(std::max(end.top - t.box.bottom, t.box.top - end.bottom), t.box.height());
                }
            }
        }
        // Away from the plot's middle, or below and left through it.
        const double middle_row = (f.area.top + f.area.bottom) / 2, middle_column = (f.area.left + f.area.right) / 2;
        if (f.row < middle_row - 1) {
            EXPECT_FALSE(l.x_below);
        } else if (f.row + f.tic_reach + 20 < f.canvas.bottom) {
            EXPECT_TRUE(l.x_below);
        }
        if (f.column > middle_column + 1 && f.column + f.tic_reach + 40 < f.canvas.right) {
            EXPECT_FALSE(l.y_left);
        } else if (f.column > 60) {
            EXPECT_TRUE(l.y_left);
        }
        std::vector<std::string> written;
        for (const AxisLabel& t : l.tics) written.push_back((t.across ? "x " : "y ") + t.text);
        for (const std::string& t : row.absent)
            EXPECT_EQ(std::count(written.begin(), written.end(), t), 0) << t << " is written";
        for (const std::string& t : row.present)
            EXPECT_EQ(std::count(written.begin(), written.end(), t), 1) << t << " is not written once";
        EXPECT_GT(l.tics.size(), 3u);
    }
}

TEST(AxisLabels, RangeLabelsMoveAlongTheirAxisToClearTheOther) {
    // The axes meet at the bottom left corner: "0" under the corner would
    // sit on the vertical axis' own range label "5".
    const AxisFrame f = frame_of({0, 1e-3, 5, 5.5}, 800, 500);
    const AxisLabels l = place_axis_labels(f, width_of, true);
    EXPECT_EQ(l.ends[X_MIN].text, "0");
    EXPECT_EQ(l.ends[Y_MIN].text, "5");
    EXPECT_FALSE(l.ends[X_MIN].box.intersects(l.ends[Y_MIN].box));
    // Each stays at its own end: along its axis, within a few label sizes.
    EXPECT_LT(std::fabs(l.ends[X_MIN].box.left - f.area.left), 4 * H);
    EXPECT_LT(std::fabs(l.ends[Y_MIN].box.bottom - f.area.bottom), 4 * H);
    // Without numbered tics only the range labels are placed.
    const AxisLabels bare = place_axis_labels(f, width_of, false);
    EXPECT_TRUE(bare.tics.empty());
    EXPECT_EQ(bare.x_step, 0);
}

TEST(AxisLabels, TicsStayApartAndAFittedViewHasNoTicEveryTenth) {
    struct Row {
        const char* name;
        double from, to, spacing, numbered, pixels_per_unit;
        double expected;  ///< the spacing given
    };
    const std::vector<Row> rows = {
        // Numbers every 0.5 on 430 pixels for 5.6 units: fifths would be
        // 7.7 pixels apart, halves 19.
        {"Fit all of five curves", -2.59, 3.0, 0, 0.5, 430 / 5.59, 0.25},
        {"numbers every 0.2 at 72 pixels: fifths", -1, 1, 0, 0.2, 360, 0.04},
        {"numbers every 1 at 12 pixels: none between", -20, 20, 0, 1, 12, 1},
        {"a manual 0.1 zoomed out grows to 0.5", -20, 20, 0.1, 10, 430 / 40.0, 0.5},
        {"a manual 0.1 that is wide enough stays", -1, 1, 0.1, 0.2, 360, 0.1},
        {"a manual 0.25 grows to 0.5, then 1.25", -10, 10, 0.25, 5, 5, 1.25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TicLine line = readable_tics(r.from, r.to, r.spacing, r.numbered, r.pixels_per_unit);
        EXPECT_NEAR(line.spacing, r.expected, 1e-12);
        EXPECT_GE(line.spacing * r.pixels_per_unit, MIN_TIC_PIXELS);
        EXPECT_GT(line.count, 0);
    }
}

TEST(LegendBox, SmallInTheCornerTheCurvesUseLeast) {
    const Box area{40, 50, 760, 475};
    // The cover of a box: how many of the given points it holds.
    const auto cover_of = [](std::vector<std::pair<double, double>> points) {
        return [points](const Box& b) {
            double n = 0;
            for (const auto& [x, y] : points) n += x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
            return n;
        };
    };
    std::vector<std::pair<double, double>> top_right, all_but_bottom_left, diagonal;
    for (int i = 0; i < 100; ++i) {
        top_right.emplace_back(700 + 0.5 * i, 60 + 0.3 * i);
        diagonal.emplace_back(40 + 7.2 * i, 475 - 4.25 * i);  // bottom left to top right
    }
    all_but_bottom_left = top_right;
    for (int i = 0; i < 100; ++i) {
        all_but_bottom_left.emplace_back(50 + 0.5 * i, 60 + 0.3 * i);
        all_but_bottom_left.emplace_back(700 + 0.5 * i, 440 + 0.3 * i);
    }
    struct Row {
        const char* name;
        std::vector<std::pair<double, double>> curve;
        Corner expected;
    };
    const std::vector<Row> rows = {
        {"nothing drawn: top right", {}, Corner::TopRight},
        {"the top right taken", top_right, Corner::TopLeft},
        {"only the bottom left free", all_but_bottom_left, Corner::BottomLeft},
        {"y = x takes two corners", diagonal, Corner::TopLeft},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const LegendPlace p = place_legend({area, 5, H, 150}, cover_of(r.curve));
        ASSERT_TRUE(p.shown);
        EXPECT_EQ(p.corner, r.expected);
        EXPECT_TRUE(area.contains(p.box));
        EXPECT_EQ(cover_of(r.curve)(p.box), 0);
    }
}

TEST(LegendBox, NeverMoreThanATenthOfTheArea) {
    const auto nothing = [](const Box&) { return 0.0; };
    for (double w : {200.0, 320.0, 800.0, 1920.0})
        for (double h : {150.0, 240.0, 500.0, 1080.0})
            for (int lines = 1; lines <= 5; ++lines)
                for (double text : {20.0, 150.0, 400.0, 3000.0}) {
                    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", " + std::to_string(lines) +
                                 " lines of " + std::to_string(text));
                    const Box area{0.05 * w, 0.05 * h, 0.95 * w, 0.95 * h};
                    const LegendPlace p = place_legend({area, lines, H, text}, nothing);
                    // The narrowest box: padding, the line sample and its
                    // gap, and a few letters.
                    const double height = lines * 1.1 * H + H / 2, narrowest = 3 * H + std::min(text, 3 * H);
                    const bool room = narrowest <= std::min(MAX_LEGEND_SHARE * area.area() / height, area.width() / 2) &&
                                      height <= area.height() / 2;
                    EXPECT_EQ(p.shown, room);
                    if (!p.shown) continue;
                    EXPECT_LE(p.box.area(), MAX_LEGEND_SHARE * area.area() + 1e-9);
                    EXPECT_TRUE(area.contains(p.box));
                    EXPECT_LE(p.text_room, text);
                    // A text cut short keeps room for a few letters.
                    EXPECT_GE(p.text_room, std::min(text, 3 * H));
                    EXPECT_GE(p.box.height(), lines * p.line_height);
                }
    // The window's own size with five curves always has its legend.
    EXPECT_TRUE(place_legend({{40, 50, 760, 475}, 5, H, 3000}, nothing).shown);
}
