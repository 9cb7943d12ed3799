// The arithmetic behind exploring a graph, without a window: the range
// without the outliers of a pole, zoom, pan, rubber band, fit and equal
// scales with their limits, and sampling a curve again from copies of its
// equations with poles left unjoined.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "plot/curve_source.h"
#include "plot/plot_sampler.h"
#include "plot/robust_range.h"
#include "plot/view_navigation.h"

using namespace zym;

namespace {

constexpr double PI = 3.141592653589793;

std::unique_ptr<Equation> parse(const std::string& text) {
    static EqnParser parser;
    return std::unique_ptr<Equation>(parser.parse(text.c_str()));
}

std::vector<double> values_of(const std::function<double(double)>& f, double from, double to, int n = 201) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        const double y = f(from + i * (to - from) / (n - 1));
        if (std::isfinite(y)) v.push_back(y);
    }
    return v;
}

/// The view's ends within `tolerance`, by default a trillionth.
void expect_view(const ViewRange& actual, const ViewRange& expected, double tolerance = 1e-12) {
    EXPECT_NEAR(actual.xmin, expected.xmin, tolerance);
    EXPECT_NEAR(actual.xmax, expected.xmax, tolerance);
    EXPECT_NEAR(actual.ymin, expected.ymin, tolerance);
    EXPECT_NEAR(actual.ymax, expected.ymax, tolerance);
}

}  // namespace

TEST(RobustBounds, KeepsTheWholeRangeUnlessAFewValuesLieFarOut) {
    struct Row {
        const char* name;
        std::vector<double> values;
        double lo, hi;  ///< expected bounds; NaN: only checked to be within +-limit
        double limit;
    };
    const double NaN = std::nan("");
    const std::vector<Row> rows = {
        {"sin x: all", values_of([](double x) { return std::sin(x); }, -PI, PI), std::sin(-PI / 2), 1, 0},
        {"exp x over 0..10: steep but no pole", values_of([](double x) { return std::exp(x); }, 0, 10), 1,
         std::exp(10.0), 0},
        {"x^3 over -10..10", values_of([](double x) { return x * x * x; }, -10, 10), -1000, 1000, 0},
        {"constant with one spike", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1.6e16}, 2, 2, 0},
        {"constant", {3, 3, 3}, 3, 3, 0},
        {"tan x over -pi..pi", values_of([](double x) { return std::tan(x); }, -PI, PI), NaN, NaN, 100},
        {"1/x over -pi..pi", values_of([](double x) { return 1 / x; }, -PI, PI), NaN, NaN, 100},
        {"huge values stay finite", {-1e308, 1e308, 0, 0, 0}, -1e308, 1e308, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Bounds b = robust_bounds(row.values);
        if (std::isnan(row.lo)) {
            EXPECT_GT(b.hi, 5);
            EXPECT_LT(b.hi, row.limit);
            EXPECT_LT(b.lo, -5);
            EXPECT_GT(b.lo, -row.limit);
        } else {
            EXPECT_DOUBLE_EQ(b.lo, row.lo);
            EXPECT_DOUBLE_EQ(b.hi, row.hi);
        }
    }
}

TEST(RobustBounds, AutomaticRangeOfAPoleShowsTheCurve) {
    // The defined smallest-and-largest rule gave about +-1.6E+16 for tan x.
    auto f = parse("tan(x)");
    GraphSettings s;
    s.varmin = -PI, s.varmax = PI;
    const SampleResult r = sample_plot(s, *f, nullptr, 1);
    const ViewRange v = view_range(s, r.table.points);
    EXPECT_DOUBLE_EQ(v.xmin, -PI);
    EXPECT_DOUBLE_EQ(v.xmax, PI);
    EXPECT_LT(v.ymax, 100);
    EXPECT_GT(v.ymin, -100);
}

TEST(ViewNavigation, ZoomPanAndRubberBand) {
    const ViewRange v{-1, 1, -2, 2};
    // Zoom keeps the point under the cursor in place.
    expect_view(zoom_about(v, 0.5, 1, 0.5), {-0.25, 0.75, -0.5, 1.5});
    expect_view(zoom_about(zoom_about(v, 0.5, 1, 0.5), 0.5, 1, 2), v);
    expect_view(pan_by(v, 0.25, -1), {-0.75, 1.25, -3, 1});
    expect_view(zoom_to(v, 0.5, 1, -0.5, -1), {-0.5, 0.5, -1, 1});
    // Steps the arithmetic cannot show are refused: the view stays.
    const ViewRange narrow{1, 1 + 2e-12, 0, 1};
    expect_view(zoom_about(narrow, 1, 0.5, 0.1), narrow);
    const ViewRange wide{-1e299, 1e299, 0, 1};
    expect_view(zoom_about(wide, 0, 0.5, 100), wide);
    expect_view(pan_by(wide, 1e300, 0), wide);
    expect_view(zoom_about(v, 0, 0, 0), v);
    expect_view(zoom_about(v, std::nan(""), 0, 0.5), v);
    expect_view(zoom_to(v, 0, 0, 0, 1), v);
    // A view at the ends of the doubles, as a graph of x from -1E308 to
    // 1E308 starts: zooming in is taken, out is refused.
    const ViewRange ends{-1e308, 1e308, -1e308, 1e308};
    expect_view(zoom_about(ends, 0, 0, 0.8), {-0.8e308, 0.8e308, -0.8e308, 0.8e308}, 1e296);
    expect_view(zoom_about(ends, 1e308, 0, 0.5), {0, 1e308, -0.5e308, 0.5e308}, 1e296);
    expect_view(zoom_about(ends, 0, 0, 1.25), ends);
    expect_view(pan_by(ends, 1e307, 0), ends);
    EXPECT_FALSE(is_usable_view({0, 0, 0, 1}));
    EXPECT_FALSE(is_usable_view({0, INFINITY, 0, 1}));
    EXPECT_TRUE(is_usable_view(v));
}

TEST(ViewNavigation, FitCoversEveryTableAndEqualScalesOnlyGrow) {
    PlotTable a, b;
    for (int i = 0; i <= 200; ++i) {
        const double x = -1 + i * 0.01;
        a.points.push_back({x, std::sin(x)});
        b.points.push_back({x, std::cos(x)});
    }
    b.points.push_back({std::nan(""), std::nan("")});
    expect_view(fit_tables({&a, &b}), {-1, 1, std::sin(-1.0), 1});
    expect_view(fit_tables({}), {-0.5, 0.5, -0.5, 0.5});

    // 400 x 200 pixels: x needs 2/400, y 4/200 units a pixel; x grows.
    const ViewRange e = equal_scales({-1, 1, -2, 2}, 400, 200);
    expect_view(e, {-4, 4, -2, 2});
    expect_view(equal_scales({-4, 4, -1, 1}, 400, 200), {-4, 4, -2, 2});
    expect_view(equal_scales(e, 400, 200), e);
    expect_view(equal_scales(e, 0, 200), e);
}

TEST(CurveSourceTest, SamplesCopiesAndLeavesPolesUnjoined) {
    auto f = parse("tan(x)");
    f->variable_at(0)->value = 7;
    CurveSource source(GraphType::Cartesian, *f, nullptr, 0, -1, -PI, PI);
    f->variable_at(0)->value = 9;  // the user's equation moves on; the copy does not care
    const PlotTable t = source.sample(1.4, 1.8, {{1.4, 1.8, -10, 10}, 720, 450}, 201);
    EXPECT_EQ(f->variable_value(1), 9.0);
    ASSERT_GE(t.points.size(), 201u);
    EXPECT_DOUBLE_EQ(t.points.front().x, 1.4);
    EXPECT_DOUBLE_EQ(t.points.back().x, 1.8);
    // Exactly one break, between the last point before pi/2 and the first after.
    int breaks = 0;
    for (std::size_t i = 1; i + 1 < t.points.size(); ++i)
        if (is_undefined(t.points[i])) {
            ++breaks;
            EXPECT_LT(t.points[i - 1].x, PI / 2);
            EXPECT_GT(t.points[i + 1].x, PI / 2);
        }
    EXPECT_EQ(breaks, 1);
    EXPECT_TRUE(t.undefined);

    // A steep but continuous rise is joined.
    auto g = parse("atan(1000*x)");
    CurveSource steep(GraphType::Cartesian, *g, nullptr, 0, -1, -1, 1);
    const PlotTable s = steep.sample(-1, 1, {{-1, 1, -2, 2}, 720, 450}, 201);
    for (const PlotPoint& p : s.points) EXPECT_FALSE(is_undefined(p));

    // A polar circle from its copy.
    auto r = parse("2+0*t");
    CurveSource circle(GraphType::Polar, *r, nullptr, 0, -1, 0, 2 * PI);
    for (const PlotPoint& p : circle.sample(0, 2 * PI, {{-3, 3, -3, 3}, 450, 450}, 50).points)
        EXPECT_NEAR(std::hypot(p.x, p.y), 2, 1e-12);
}

// A polar or parametric curve is not joined across a pole either: both ends
// of the step run off to infinity, along one asymptote from opposite sides
// (r = 1/(1 - 2 cos t), a hyperbola, where 1 - 2 cos t is 0) or to opposite
// edges (x = tan t). Continuous curves, even fast ones, keep every step.
TEST(CurveSourceTest, PolarAndParametricPolesAreLeftUnjoined) {
    const struct {
        const char* name;
        GraphType type;
        const char* f;
        const char* g;
        double from, to;
        std::vector<double> poles;  ///< the values of t where the curve runs off
    } cases[] = {
        {"hyperbola", GraphType::Polar, "1/(1 - 2*cos(t))", nullptr, 0, 2 * PI, {PI / 3, 5 * PI / 3}},
        {"tan against t", GraphType::Parametric, "tan(t)", "t", -3, 3, {-PI / 2, PI / 2}},
        {"three-leaved rose", GraphType::Polar, "sin(3*t)", nullptr, 0, 2 * PI, {}},
        {"fast spiral", GraphType::Parametric, "t*cos(40*t)", "t*sin(40*t)", 0, 3, {}},
    };
    const PixelGrid grid{{-3, 3, -3, 3}, 450, 450};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = parse(c.f);
        auto g = c.g != nullptr ? parse(c.g) : nullptr;
        CurveSource source(c.type, *f, g.get(), 0, g ? 0 : -1, c.from, c.to);
        const PlotTable t = source.sample(c.from, c.to, grid, 201);
        // Each break lies between two points far out of the view on
        // either side of the pole: the curve ran off there.
        int breaks = 0;
        for (std::size_t i = 1; i + 1 < t.points.size(); ++i) {
            if (!is_undefined(t.points[i])) continue;
            ++breaks;
            const PlotPoint &a = t.points[i - 1], &b = t.points[i + 1];
            EXPECT_GT(std::hypot(a.x, a.y), 30);
            EXPECT_GT(std::hypot(b.x, b.y), 30);
        }
        EXPECT_EQ(breaks, static_cast<int>(c.poles.size()));
        EXPECT_GE(t.points.size(), 201u);
    }
}

TEST(CurveSourceTest, SamplePlotKeepsTheValuesBeforeSampling) {
    auto f = parse("a*x");
    f->variable_at(0)->value = 3;  // a
    GraphSettings s;
    const SampleResult r = sample_plot(s, *f, nullptr, 2);
    ASSERT_TRUE(r.table.source);
    f->variable_at(0)->value = 100;
    EXPECT_DOUBLE_EQ(r.table.source->point(0.5).y, 1.5);
    EXPECT_DOUBLE_EQ(r.table.source->point(0.5).x, 0.5);
}

TEST(CurveSourceTest, PolarCurveZoomedIsSampledWhereItPassesTheView) {
    auto r = parse("1+0*t");
    CurveSource circle(GraphType::Polar, *r, nullptr, 0, -1, 0, 2 * PI);
    const ViewRange view{0.99, 1.01, -0.01, 0.01};
    const PlotTable t = circle.sample_visible({view, 720, 450}, 720);
    int inside = 0;
    for (const PlotPoint& p : t.points) {
        if (is_undefined(p)) continue;
        EXPECT_NEAR(std::hypot(p.x, p.y), 1, 1e-12);
        if (p.x >= view.xmin && p.x <= view.xmax && p.y >= view.ymin && p.y <= view.ymax) ++inside;
    }
    // The whole circle with the same points would put about 2 of them here.
    EXPECT_GE(inside, PLOT_POINTS);
    EXPECT_LE(t.points.size(), 800u);
    // A view the curve never passes gets no points.
    EXPECT_TRUE(circle.sample_visible({{5, 6, 5, 6}, 720, 450}, 720).points.empty());
}
