// Plot sampling without a window: the 201 values of the plot variable, the
// four graph types, undefined points and gaps, the variable of the second
// equation that follows the sampling, the errors that stop a graph; then the
// arithmetic of the window's range, tics and pixel clipping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/functions/degree_functions.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "plot/plot_sampler.h"
#include "plot/segment_clip.h"
#include "plot/tic_spacing.h"
#include "plot/view_range.h"

using namespace zym;

namespace {

std::unique_ptr<Equation> parse(const std::string& text) {
    static EqnParser parser;
    return std::unique_ptr<Equation>(parser.parse(text.c_str()));
}

GraphSettings settings_for(GraphType type, double from = -1.0, double to = 1.0) {
    GraphSettings s;
    set_graph_type(s, type);
    s.varmin = from;
    s.varmax = to;
    return s;
}

constexpr double PI = 3.141592653589793;

}  // namespace

TEST(PlotSampling, TwoHundredAndOneValuesByMultiplication) {
    auto f = parse("x");
    const GraphSettings s = settings_for(GraphType::Cartesian);
    const SampleResult r = sample_plot(s, *f, nullptr, 1);
    ASSERT_EQ(r.status, SampleStatus::Done);
    ASSERT_EQ(r.table.points.size(), 201u);
    const double step = (1.0 - -1.0) / 200;
    for (int i = 0; i <= 200; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.table.points[i].x, -1.0 + i * step);
        EXPECT_EQ(r.table.points[i].y, -1.0 + i * step);
    }
    EXPECT_EQ(r.table.points[200].x, -1.0 + 200 * 0.01);
    EXPECT_FALSE(r.table.undefined);
    // The plot variable is left at the last sampled value.
    EXPECT_EQ(f->variable_value(1), -1.0 + 200 * step);
}

TEST(PlotSampling, RangeWiderThanTheDoublesSamplesEveryPoint) {
    // Ends whose difference overflows: every value is still finite, in
    // order, with the ends exact and the middle at the midpoint.
    const double max = std::numeric_limits<double>::max();
    const struct {
        double from, to, middle;
    } rows[] = {{-1e308, 1e308, 0}, {-max, max, 0}, {-max, 1e308, (1e308 - max) / 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        auto f = parse("x");
        const GraphSettings s = settings_for(GraphType::Cartesian, row.from, row.to);
        const SampleResult r = sample_plot(s, *f, nullptr, 1);
        ASSERT_EQ(r.status, SampleStatus::Done);
        EXPECT_FALSE(r.table.undefined);
        EXPECT_EQ(r.table.points.front().x, row.from);
        EXPECT_EQ(r.table.points.back().x, row.to);
        EXPECT_NEAR(r.table.points[100].x, row.middle, 1e293);
        for (int i = 1; i <= 200; ++i) EXPECT_LT(r.table.points[i - 1].x, r.table.points[i].x) << i;
    }
}

TEST(PlotSampling, UndefinedPointsAreGapsNotErrors) {
    struct Row {
        const char* text;
        std::vector<int> undefined;  ///< the undefined indices, or {-1} for "the first 100"
    };
    const Row rows[] = {
        {"1/x", {100}},             // divide by zero at t = 0
        {"sqrt(x)", {-1}},          // argument out of range left of 0
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        auto f = parse(row.text);
        const SampleResult r = sample_plot(settings_for(GraphType::Cartesian), *f, nullptr, 1);
        ASSERT_EQ(r.status, SampleStatus::Done);
        ASSERT_EQ(r.table.points.size(), 201u);
        std::vector<int> seen;
        for (int i = 0; i < 201; ++i) {
            const PlotPoint& p = r.table.points[i];
            // A Cartesian point keeps its x even when undefined.
            EXPECT_EQ(p.x, sample_value(settings_for(GraphType::Cartesian), i));
            if (std::isnan(p.y)) seen.push_back(i);
            else EXPECT_TRUE(std::isfinite(p.y));
        }
        if (row.undefined == std::vector<int>{-1}) {
            ASSERT_EQ(seen.size(), 100u);
            EXPECT_EQ(seen.front(), 0);
            EXPECT_EQ(seen.back(), 99);
        } else {
            EXPECT_EQ(seen, row.undefined);
        }
        EXPECT_EQ(r.table.undefined, !seen.empty());
    }
}

TEST(PlotSampling, NonFiniteValuesAreUndefinedPoints) {
    // x/1E-308 overflows to infinity for |x| > 1.8 without the evaluator
    // reporting an error: such a point is undefined like a domain error.
    auto f = parse("x/1E-308");
    const SampleResult r = sample_plot(settings_for(GraphType::Cartesian, -4, 4), *f, nullptr, 1);
    ASSERT_EQ(r.status, SampleStatus::Done);
    EXPECT_TRUE(r.table.undefined);
    EXPECT_TRUE(std::isnan(r.table.points[0].y));
    EXPECT_EQ(r.table.points[0].x, -4.0);
    EXPECT_FALSE(is_undefined(r.table.points[100]));
    for (const PlotPoint& p : r.table.points) EXPECT_FALSE(std::isinf(p.y));
    // In a polar graph both coordinates of such a point are NaN.
    const SampleResult polar = sample_plot(settings_for(GraphType::Polar, -4, 4), *f, nullptr, 1);
    ASSERT_EQ(polar.status, SampleStatus::Done);
    EXPECT_TRUE(std::isnan(polar.table.points[0].x));
    EXPECT_TRUE(std::isnan(polar.table.points[0].y));
}

TEST(PlotSampling, ConstantWithoutPlotVariableIsHorizontal) {
    auto f = parse("2+1");
    const SampleResult r = sample_plot(settings_for(GraphType::Cartesian), *f, nullptr, 0);
    ASSERT_EQ(r.status, SampleStatus::Done);
    ASSERT_EQ(r.table.points.size(), 201u);
    for (const PlotPoint& p : r.table.points) EXPECT_EQ(p.y, 3.0);
    // An equation with a variable, plotted against "NONE", keeps it fixed.
    auto g = parse("x+1");
    g->variable_at(0)->value = 4;
    const SampleResult rg = sample_plot(settings_for(GraphType::Cartesian), *g, nullptr, 0);
    for (const PlotPoint& p : rg.table.points) EXPECT_EQ(p.y, 5.0);
    EXPECT_EQ(g->variable_value(1), 4.0);
}

TEST(PlotSampling, PolarNeedsAPlotVariable) {
    auto f = parse("x");
    f->variable_at(0)->value = 7;
    const SampleResult r = sample_plot(settings_for(GraphType::Polar), *f, nullptr, 0);
    EXPECT_EQ(r.status, SampleStatus::NoVariable);
    EXPECT_TRUE(r.table.points.empty());
    EXPECT_EQ(f->variable_value(1), 7.0);  // nothing was sampled
}

TEST(PlotSampling, PolarAngleIsInRadiansInEitherUnit) {
    for (bool radians : {true, false}) {
        SCOPED_TRACE(radians);
        auto f = parse("cos(2*t)");  // a four-leaved rose
        f->radians = radians;
        const GraphSettings s = settings_for(GraphType::Polar, 0, 2 * PI);
        const SampleResult r = sample_plot(s, *f, nullptr, 1);
        ASSERT_EQ(r.status, SampleStatus::Done);
        for (int i = 0; i <= 200; i += 25) {
            const double t = sample_value(s, i);
            const double rr = radians ? std::cos(2 * t) : cos_degrees(2 * t);
            EXPECT_NEAR(r.table.points[i].x, rr * std::cos(t), 1e-9);
            EXPECT_NEAR(r.table.points[i].y, rr * std::sin(t), 1e-9);
        }
    }
}

TEST(PlotSampling, ParametricTypesAndTheMatchingVariable) {
    struct Row {
        const char* name;
        GraphType type;
        const char* f;
        const char* g;
        double radius;  ///< every point lies on this circle
    };
    const Row rows[] = {
        {"same variable", GraphType::Parametric, "cos(t)", "sin(t)", 1.0},
        {"g's only variable follows", GraphType::Parametric, "cos(t)", "sin(s)", 1.0},
        {"g's last variable follows", GraphType::Parametric, "cos(t)", "a*sin(s)", 1.0},
        {"parametric polar", GraphType::ParametricPolar, "2+0*t", "t", 2.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto f = parse(row.f);
        auto g = parse(row.g);
        if (g->variable_count() == 2) g->variable_at(0)->value = 1;  // a keeps 1
        const GraphSettings s = settings_for(row.type, 0, 2 * PI);
        const SampleResult r = sample_plot(s, *f, g.get(), 1);
        ASSERT_EQ(r.status, SampleStatus::Done);
        ASSERT_EQ(r.table.points.size(), 201u);
        for (const PlotPoint& p : r.table.points) EXPECT_NEAR(std::hypot(p.x, p.y), row.radius, 1e-9);
        // The circle is traced once: a quarter of the way it is at the top.
        EXPECT_NEAR(r.table.points[50].x, 0.0, 1e-9);
        EXPECT_NEAR(r.table.points[50].y, row.radius, 1e-9);
        // Both followers hold t_200; a variable of g that does not follow keeps its value.
        EXPECT_EQ(f->variable_value(1), sample_value(s, 200));
        EXPECT_EQ(g->variable_value(g->variable_count()), sample_value(s, 200));
        if (g->variable_count() == 2) {
            EXPECT_EQ(g->variable_value(1), 1.0);
        }
    }
}

TEST(PlotSampling, MatchingVariableOfTheSecondEquation) {
    struct Row {
        const char* g;
        const char* name;
        int expected;  ///< 0-based position, -1 for none
    };
    const Row rows[] = {
        {"a+t+b", "t", 1},   // the first of the same name
        {"t+a*t", "t", 0},
        {"a+b", "t", 1},     // no such name: the last variable
        {"s", "t", 0},
        {"2", "t", -1},      // no variables
        {"a+b", nullptr, -1},  // no plot variable
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.g);
        auto g = parse(row.g);
        EXPECT_EQ(matching_variable(*g, row.name), row.expected);
    }
}

TEST(PlotSampling, OtherErrorsStopTheGraph) {
    // g refers to a variable it no longer has: "Undefined variable" is not a
    // per-point error, so sampling stops at the first point with the error
    // and f's plot variable keeps the value of that point.
    auto f = parse("x");
    auto g = parse("y");
    g->variables.clear();
    const SampleResult r = sample_plot(settings_for(GraphType::Parametric, -2, 3), *f, g.get(), 1);
    EXPECT_EQ(r.status, SampleStatus::Failed);
    EXPECT_EQ(r.error.code, ERR_UNDEFINED_VAR);
    EXPECT_TRUE(r.table.points.empty());
    EXPECT_EQ(f->variable_value(1), -2.0);
}

// ---------------------------------------------------------------------------
// The window's arithmetic

TEST(ViewRangeTest, AutomaticAndManual) {
    struct Row {
        const char* name;
        bool automatic;
        std::vector<PlotPoint> points;
        ViewRange expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    GraphSettings manual;
    manual.auto_ = false;
    manual.xmin = -3, manual.xmax = 4, manual.ymin = 2, manual.ymax = 2;  // equal ends from a configuration file
    const Row rows[] = {
        {"y = x", true, {{-1, -1}, {0, 0}, {1, 1}}, {-1, 1, -1, 1}},
        {"constant 2", true, {{-1, 2}, {1, 2}}, {-1, 1, 1.5, 2.5}},
        {"undefined left out", true, {{-1, nan}, {0, 0}, {1, 1}}, {0, 1, 0, 1}},
        {"no defined point", true, {{nan, nan}}, {-0.5, 0.5, -0.5, 0.5}},
        {"huge constant widens", true, {{0, 1e300}, {1, 1e300}}, {0, 1, 1e300 - 1e294, 1e300 + 1e294}},
        {"manual, equal ends widened", false, {{0, 0}}, {-3, 4, 1.5, 2.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GraphSettings s = row.automatic ? GraphSettings() : manual;
        const ViewRange v = view_range(s, row.points);
        EXPECT_DOUBLE_EQ(v.xmin, row.expected.xmin);
        EXPECT_DOUBLE_EQ(v.xmax, row.expected.xmax);
        EXPECT_DOUBLE_EQ(v.ymin, row.expected.ymin);
        EXPECT_DOUBLE_EQ(v.ymax, row.expected.ymax);
        EXPECT_LT(v.xmin, v.xmax);
        EXPECT_LT(v.ymin, v.ymax);
    }
}

TEST(ViewRangeTest, WideningStaysFinite) {
    const double max = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double value;
    } rows[] = {
        {"the largest double", max},
        {"the most negative double", -max},
        {"1E308", 1e308},
        {"0", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        double lo = row.value, hi = row.value;
        widen_bounds(lo, hi);
        EXPECT_TRUE(std::isfinite(lo));
        EXPECT_TRUE(std::isfinite(hi));
        EXPECT_LT(lo, hi);
        // The range still holds the value it was widened around.
        EXPECT_LE(lo, row.value);
        EXPECT_GE(hi, row.value);
    }
}

TEST(TicSpacingTest, SpacingFirstAndCount) {
    struct Row {
        const char* name;
        double from, to, spacing;
        double expected_spacing, expected_first;
        int expected_count;
    };
    const Row rows[] = {
        {"automatic on 2", -1, 1, 0, 0.1, -1, 21},
        {"automatic on 50", 0, 50, 0, 1, 0, 51},
        {"manual 5 on a range of 2", -1, 1, 5, 2, 0, 1},
        {"negative becomes the range", 0, 2, -1, 2, 0, 2},
        {"first truncated toward zero", -1.05, 1, 0.1, 0.1, -1.0, 21},
        // Quotients that miss a whole number by their rounding alone: the
        // tics at both ends were lost.
        {"first end kept: -0.3 / 0.1", -0.3, 0.3, 0.1, 0.1, -0.3, 7},
        {"last end kept: 0.7 / 0.1", 0, 0.7, 0.1, 0.1, 0, 8},
        {"bound: 1E-12 on 1 uses automatic", 0, 1, 1e-12, 0.1, 0, 11},
        {"bound: 500 allowed", 0, 499, 1, 1, 0, 500},
        {"bound: 501 refused", 0, 500, 1, 10, 0, 51},
        {"zero width widened", 3, 3, 0, 0.1, 2.5, 11},
        {"width beyond double: no tics", -1e308, 1e308, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TicLine t = tic_spacing(row.from, row.to, row.spacing);
        EXPECT_DOUBLE_EQ(t.spacing, row.expected_spacing);
        EXPECT_NEAR(t.first, row.expected_first, 1e-12);
        EXPECT_EQ(t.count, row.expected_count);
        EXPECT_LE(t.count, MAX_TIC_COUNT);
    }
}

TEST(SegmentClipTest, CutsInsideTheRectangleWithoutOverflow) {
    const PixelRect r{10, 20, 110, 220};
    struct Row {
        const char* name;
        PixelPoint a, b;
        bool visible;
        PixelPoint ca, cb;
    };
    const long double huge = 1e300L * 1e300L;  // beyond double, as the pixel mapping may form
    const Row rows[] = {
        {"inside", {20, 30}, {100, 200}, true, {20, 30}, {100, 200}},
        {"crosses the left edge", {0, 120}, {20, 120}, true, {10, 120}, {20, 120}},
        {"vertical to far below", {60, 120}, {60, huge}, true, {60, 120}, {60, 220}},
        {"both far outside, through", {60, -huge}, {60, huge}, true, {60, 20}, {60, 220}},
        {"misses", {0, 0}, {5, 300}, false, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = clip_segment(row.a, row.b, r);
        ASSERT_EQ(s.has_value(), row.visible);
        if (!s.has_value()) continue;
        EXPECT_NEAR(static_cast<double>(s->a.x), static_cast<double>(row.ca.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->a.y), static_cast<double>(row.ca.y), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->b.x), static_cast<double>(row.cb.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->b.y), static_cast<double>(row.cb.y), 1e-9);
    }
    EXPECT_EQ(truncate_pixel(1e30L), std::numeric_limits<int>::max());
    EXPECT_EQ(truncate_pixel(-2.7L), -2);
}

TEST(SegmentClipTest, FarEndsCutWhereTheLineCrosses) {
    // Both ends far outside: the cut points lie where the line through the
    // stored ends crosses the edges, however far the ends are. Every end
    // here is exact in long double, so the expected cuts are exact too.
    struct Row {
        const char* name;
        PixelRect rect;
        PixelPoint a, b;
        PixelPoint ca, cb;
    };
    const PixelRect screen{0, 0, 640, 480};
    const PixelRect centred{-320, -240, 320, 240};
    const long double p70 = std::ldexp(1.0L, 70), p71 = std::ldexp(1.0L, 71);
    const long double p90 = std::ldexp(1.0L, 90), p100 = std::ldexp(1.0L, 100);
    const long double beyond_double = 1e300L * 1e300L;
    const Row rows[] = {
        {"y = x from -1E21 to 3E21", screen, {-1e21L, -1e21L}, {3e21L, 3e21L}, {0, 0}, {480, 480}},
        {"y = x from 3E21 back to -1E21", screen, {3e21L, 3e21L}, {-1e21L, -1e21L}, {480, 480}, {0, 0}},
        {"y = x from -1E20 to 1E20", screen, {-1e20L, -1e20L}, {1e20L, 1e20L}, {0, 0}, {480, 480}},
        {"y = x from -1E300 to 2E300", screen, {-1e300L, -1e300L}, {2e300L, 2e300L}, {0, 0}, {480, 480}},
        {"y = x beyond the doubles", screen, {-beyond_double, -beyond_double}, {beyond_double, beyond_double},
         {0, 0}, {480, 480}},
        {"y = x + 256", screen, {-p70, -p70 + 256}, {p71, p71 + 256}, {0, 256}, {224, 480}},
        {"steep: y = 3x", centred, {-p90, -3 * p90}, {p100, 3 * p100}, {-80, -240}, {80, 240}},
        {"shallow: y = x / 2", centred, {-2 * p90, -p90}, {2 * p100, p100}, {-320, -160}, {320, 160}},
        {"nearly level: y = x / 2^40", centred, {-p100, -std::ldexp(1.0L, 60)}, {p100, std::ldexp(1.0L, 60)},
         {-320, -std::ldexp(320.0L, -40)}, {320, std::ldexp(320.0L, -40)}},
        {"one end inside", screen, {100, 100}, {p100, p100}, {100, 100}, {480, 480}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = clip_segment(row.a, row.b, row.rect);
        ASSERT_TRUE(s.has_value());
        EXPECT_NEAR(static_cast<double>(s->a.x), static_cast<double>(row.ca.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->a.y), static_cast<double>(row.ca.y), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->b.x), static_cast<double>(row.cb.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(s->b.y), static_cast<double>(row.cb.y), 1e-9);
    }
    // A far line that passes the rectangle by a million pixels stays out.
    const long double p80 = std::ldexp(1.0L, 80), p20 = std::ldexp(1.0L, 20);
    EXPECT_FALSE(clip_segment({-p80, -p80 + p20}, {p80, p80 + p20}, screen).has_value());
    // A far segment that stops short of the rectangle stays out too.
    EXPECT_FALSE(clip_segment({-p80, -p80}, {-1, -1}, screen).has_value());
}

namespace {

/// The cut of a segment by Liang-Barsky in 113-bit floating point: a
/// reference computed another way and with more digits than the clipper
/// has, for ends up to 1E24 pixels away.
std::optional<PixelSegment> reference_clip(PixelPoint a, PixelPoint b, const PixelRect& r) {
    using Quad = __float128;
    const Quad ax = a.x, ay = a.y, dx = Quad(b.x) - ax, dy = Quad(b.y) - ay;
    Quad enter = 0, leave = 1;
    const Quad p[4] = {-dx, dx, -dy, dy};
    const Quad q[4] = {ax - Quad(r.left), Quad(r.right) - ax, ay - Quad(r.top), Quad(r.bottom) - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const Quad t = q[i] / p[i];
        if (p[i] < 0 && t > enter) enter = t;
        if (p[i] > 0 && t < leave) leave = t;
    }
    if (enter > leave) return std::nullopt;
    const auto at = [&](Quad t) {
        return PixelPoint{static_cast<long double>(ax + t * dx), static_cast<long double>(ay + t * dy)};
    };
    return PixelSegment{at(enter), at(leave)};
}

}  // namespace

TEST(SegmentClipTest, AgreesWithAReferenceOnRandomFarSegments) {
    // Segments aimed at a random point of the area, their ends 1 to 1E24
    // pixels away in random directions (far ends round, so the line through
    // them may pass the area by): the clipper and the reference agree on
    // whether the segment shows and, where it does, on its cut ends to a
    // millionth of a pixel.
    const PixelRect screen{0, 0, 640, 480};
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> unit(0, 1);
    int shown = 0;
    for (int n = 0; n < 2000; ++n) {
        const PixelPoint through{640 * unit(random), 480 * unit(random)};
        const double angle = 2 * PI * unit(random);
        const long double out_a = std::pow(10.0L, 24 * unit(random));
        const long double out_b = std::pow(10.0L, 24 * unit(random));
        const PixelPoint a{through.x - out_a * std::cos(angle), through.y - out_a * std::sin(angle)};
        const PixelPoint b{through.x + out_b * std::cos(angle), through.y + out_b * std::sin(angle)};
        const auto want = reference_clip(a, b, screen);
        const auto got = clip_segment(a, b, screen);
        SCOPED_TRACE(n);
        ASSERT_EQ(got.has_value(), want.has_value());
        if (!want) continue;
        ++shown;
        EXPECT_NEAR(static_cast<double>(got->a.x), static_cast<double>(want->a.x), 1e-6);
        EXPECT_NEAR(static_cast<double>(got->a.y), static_cast<double>(want->a.y), 1e-6);
        EXPECT_NEAR(static_cast<double>(got->b.x), static_cast<double>(want->b.x), 1e-6);
        EXPECT_NEAR(static_cast<double>(got->b.y), static_cast<double>(want->b.y), 1e-6);
    }
    // Most segments show: the check is not carried by the refusals.
    EXPECT_GT(shown, 1000);
}
