// The adaptive sampler on functions of the tests' own: the even grid kept,
// every joined step within about a pixel of the curve, poles and jumps
// left unjoined, edges of the domain found, steps beyond the view left
// alone, the bound on points and evaluations, and ranges at the ends of
// the doubles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "plot/adaptive_sampler.h"

using namespace zym;

namespace {

constexpr double PI = 3.141592653589793;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

using Function = std::function<double(double)>;
using Curve = std::function<PlotPoint(double)>;

/// A point function that counts its evaluations and remembers the value
/// of the plot variable each defined point came from.
struct Counted {
    explicit Counted(Curve c) : curve(std::move(c)) {}

    Curve curve;
    long evaluations = 0;
    /// A curve that passes a point twice (a rose over two turns) gives it twice.
    std::map<std::pair<double, double>, std::vector<double>> t_of;

    PointsAt points_at() {
        return [this](const std::vector<double>& t, std::vector<PlotPoint>& out) {
            out.clear();
            for (double v : t) {
                out.push_back(curve(v));
                if (!is_undefined(out.back())) t_of[{out.back().x, out.back().y}].push_back(v);
            }
            evaluations += static_cast<long>(t.size());
        };
    }
};

Curve cartesian(const Function& f) {
    return [f](double t) {
        const double y = f(t);
        return std::isfinite(y) ? PlotPoint{t, y} : PlotPoint{t, NaN};
    };
}

Curve polar(const Function& r) {
    return [r](double t) { return PlotPoint{r(t) * std::cos(t), r(t) * std::sin(t)}; };
}

/// Pixel position of a point on the grid.
struct Pixel {
    double x, y;
};
Pixel pixel(const PlotPoint& p, const PixelGrid& g) {
    return {(p.x - g.view.xmin) / (g.view.xmax - g.view.xmin) * g.width,
            (g.view.ymax - p.y) / (g.view.ymax - g.view.ymin) * g.height};
}

double distance_from_step(Pixel m, Pixel a, Pixel b) {
    const double dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
    if (length2 == 0) return std::hypot(m.x - a.x, m.y - a.y);
    const double along = std::clamp(((m.x - a.x) * dx + (m.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(m.x - a.x - along * dx, m.y - a.y - along * dy);
}

bool inside(Pixel p, const PixelGrid& g) { return p.x >= 0 && p.x <= g.width && p.y >= 0 && p.y <= g.height; }

/// How far the joined steps with an end in view miss the curve, checked at a
/// few places along each (the sampler looked only at the middle).
struct Miss {
    int steps = 0;     ///< steps checked
    double worst = 0;  ///< pixels
};

Miss miss_of(const PlotTable& t, const Counted& c, const PixelGrid& g) {
    Miss miss;
    for (std::size_t i = 1; i < t.points.size(); ++i) {
        const PlotPoint &a = t.points[i - 1], &b = t.points[i];
        if (is_undefined(a) || is_undefined(b)) continue;
        const Pixel pa = pixel(a, g), pb = pixel(b, g);
        if (!inside(pa, g) && !inside(pb, g)) continue;
        // The step joins the two values of t nearest each other.
        double ta = NaN, tb = NaN;
        for (double u : c.t_of.at({a.x, a.y}))
            for (double v : c.t_of.at({b.x, b.y}))
                if (std::isnan(ta) || std::fabs(v - u) < std::fabs(tb - ta)) ta = u, tb = v;
        for (double share : {0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875}) {
            const PlotPoint m = c.curve(ta + share * (tb - ta));
            if (!is_undefined(m)) miss.worst = std::max(miss.worst, distance_from_step(pixel(m, g), pa, pb));
        }
        ++miss.steps;
    }
    return miss;
}

/// The values of t of the sampled points, found again from the curve: the
/// sampler keeps t only through the points, so a Cartesian curve gives it
/// as x.
std::vector<double> breaks_of(const PlotTable& t) {
    std::vector<double> after;
    for (std::size_t i = 1; i + 1 < t.points.size(); ++i)
        if (is_undefined(t.points[i]) && !is_undefined(t.points[i - 1]) && !is_undefined(t.points[i + 1]))
            after.push_back((t.points[i - 1].x + t.points[i + 1].x) / 2);
    return after;
}

const PixelGrid SCREEN{{-PI, PI, -5, 5}, 720, 450};

}  // namespace

// Every joined step that shows follows the curve, and the pole and jump
// breaks fall where the function has them.
TEST(AdaptiveSampler, JoinedStepsFollowTheCurveAndPolesAndJumpsBreak) {
    struct Row {
        const char* name;
        Function f;
        PixelGrid grid;
        std::vector<double> breaks;  ///< where the curve must not be joined
    };
    const std::vector<Row> rows = {
        {"sin x", [](double x) { return std::sin(x); }, SCREEN, {}},
        {"a narrow peak", [](double x) { return 4 * std::exp(-400 * x * x); }, SCREEN, {}},
        {"fast wave", [](double x) { return std::sin(40 * x); }, SCREEN, {}},
        {"tan x: poles at +-pi/2", [](double x) { return std::tan(x); }, SCREEN, {-PI / 2, PI / 2}},
        {"1/(x - 1): a pole off the grid", [](double x) { return 1 / (x - 1); }, SCREEN, {1}},
        {"floor x: jumps", [](double x) { return std::floor(x); }, SCREEN, {-3, -2, -1, 0, 1, 2, 3}},
        {"a steep but smooth rise is joined", [](double x) { return 3 * std::atan(200 * x); }, SCREEN, {}},
        {"x^3 zoomed in", [](double x) { return x * x * x; }, {{0.999, 1.001, 0.997, 1.003}, 720, 450}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Counted c(cartesian(row.f));
        const PixelGrid& g = row.grid;
        const PlotTable t = sample_adaptive(c.points_at(), g.view.xmin, g.view.xmax, g, 201);
        const Miss miss = miss_of(t, c, g);
        EXPECT_GT(miss.steps, 100);
        EXPECT_LE(miss.worst, 1.0);
        const std::vector<double> found = breaks_of(t);
        ASSERT_EQ(found.size(), row.breaks.size());
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_NEAR(found[i], row.breaks[i], 1e-4);
        EXPECT_EQ(t.undefined, !row.breaks.empty());
    }
}

TEST(AdaptiveSampler, KeepsTheEvenGridAndSpendsNothingOnStraightLines) {
    Counted line(cartesian([](double x) { return 2 * x - 1; }));
    const PlotTable t = sample_adaptive(line.points_at(), -1, 1, {{-1, 1, -3, 1}, 720, 450}, 201);
    ASSERT_EQ(t.points.size(), 201u);
    for (int i = 0; i < 201; ++i) EXPECT_DOUBLE_EQ(t.points[i].x, -1 + i * 0.01) << i;
    // The middles looked at once each.
    EXPECT_EQ(line.evaluations, 201 + 200);

    // A curve that bends keeps the grid's values among its own.
    Counted wave(cartesian([](double x) { return std::sin(30 * x); }));
    const PlotTable w = sample_adaptive(wave.points_at(), -1, 1, {{-1, 1, -1, 1}, 720, 450}, 201);
    EXPECT_GT(w.points.size(), 201u);
    std::size_t k = 0;
    for (int i = 0; i < 201; ++i) {
        while (k < w.points.size() && w.points[k].x < even_value(-1, 1, i, 201)) ++k;
        ASSERT_LT(k, w.points.size());
        EXPECT_EQ(w.points[k].x, even_value(-1, 1, i, 201)) << i;
    }
}

TEST(AdaptiveSampler, StepsBeyondTheViewAreNotHalved) {
    // exp x leaves a view of height 2 at x = 0: the steep part beyond it
    // costs nothing, and 1/x^2 is not looked at around its pole above the top.
    const PixelGrid g{{-5, 5, -1, 1}, 720, 450};
    Counted e(cartesian([](double x) { return std::exp(x); }));
    sample_adaptive(e.points_at(), -5, 5, g, 201);
    EXPECT_LT(e.evaluations, 201 + 200 + 40);
    Counted p(cartesian([](double x) { return 1 / (x * x) - 2; }));
    const PlotTable t = sample_adaptive(p.points_at(), -5, 5.1, g, 201);
    // No break at 0: both sides leave through the top and never come back.
    EXPECT_TRUE(breaks_of(t).empty());
}

TEST(AdaptiveSampler, FindsTheEdgesOfWhereTheCurveIsDefined) {
    Counted c(cartesian([](double x) { return std::sqrt(x) + std::sqrt(0.5 - x); }));
    const PlotTable t = sample_adaptive(c.points_at(), -1, 1, {{-1, 1, -1, 2}, 720, 450}, 201);
    double first = NaN, last = NaN;
    for (const PlotPoint& p : t.points)
        if (!is_undefined(p)) {
            if (std::isnan(first)) first = p.x;
            last = p.x;
        }
    // Within a thousandth of a pixel's width (2/720) of the edges at 0 and 0.5.
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 3e-6);
    EXPECT_LE(last, 0.5);
    EXPECT_GT(last, 0.5 - 3e-6);
}

TEST(AdaptiveSampler, PolarRoseIsSmoothAtItsFirstView) {
    const Function r = [](double t) { return 3 * std::sin(7 * t); };
    // The view the 201 points gave it, at the size of a new window.
    const PixelGrid g{{-2.93, 2.93, -3, 2.71}, 720, 430};
    Counted c(polar(r));
    const PlotTable t = sample_adaptive(c.points_at(), 0, 2 * PI, g, 201);
    EXPECT_FALSE(t.undefined);
    const Miss miss = miss_of(t, c, g);
    EXPECT_GT(miss.steps, 200);
    EXPECT_LE(miss.worst, 1.0);
    // The even grid alone draws its petals' tips as corners.
    Counted even(polar(r));
    EXPECT_GT(miss_of(sample_adaptive(even.points_at(), 0, 2 * PI, g, 201, 201), even, g).worst, 1.5);
}

TEST(AdaptiveSampler, StaysWithinItsBound) {
    // sin(1/x) bends without end near 0: the bound decides.
    for (int bound : {201, 500, 2000, MAX_CURVE_POINTS}) {
        SCOPED_TRACE(bound);
        Counted c(cartesian([](double x) { return std::sin(1 / x); }));
        const PlotTable t = sample_adaptive(c.points_at(), -1, 1, {{-1, 1, -1, 1}, 1920, 1080}, 201, bound);
        long computed = 0;
        for (const PlotPoint& p : t.points) computed += std::isfinite(p.x) ? 1 : 0;
        EXPECT_LE(computed, bound);
        EXPECT_GE(computed, 201);
        EXPECT_LT(c.evaluations, 2L * bound);
    }
    // A bound below the even grid is the even grid.
    Counted c(cartesian([](double x) { return std::sin(1 / x); }));
    EXPECT_EQ(sample_adaptive(c.points_at(), -1, 1, SCREEN, 201, 10).points.size(), 201u);
}

TEST(AdaptiveSampler, RangesAtTheEndsOfTheDoubles) {
    const double big = 1e308;
    const PixelGrid g{{-big, big, -big, big}, 720, 450};
    Counted c(cartesian([](double x) { return x; }));
    const PlotTable t = sample_adaptive(c.points_at(), -big, big, g, 201);
    ASSERT_EQ(t.points.size(), 201u);
    EXPECT_FALSE(t.undefined);
    EXPECT_EQ(t.points.front().x, -big);
    EXPECT_EQ(t.points.back().x, big);
    for (std::size_t i = 1; i < t.points.size(); ++i) EXPECT_LT(t.points[i - 1].x, t.points[i].x);
    // x^2 overflows all but the middle of that range: what is left is drawn.
    Counted sq(cartesian([](double x) { return x * x; }));
    const PlotTable s = sample_adaptive(sq.points_at(), -big, big, g, 201);
    int defined = 0;
    for (const PlotPoint& p : s.points) defined += is_undefined(p) ? 0 : 1;
    EXPECT_GT(defined, 0);
    // Ends that are not numbers sample nothing.
    EXPECT_TRUE(sample_adaptive(c.points_at(), -INFINITY, 0, g, 201).points.empty());
    EXPECT_TRUE(sample_adaptive(c.points_at(), NaN, 0, g, 201).points.empty());
}
