// The tools of a graph window without the window: the finders of roots,
// extrema and intersections near a place, checked against values known in
// closed form, alone and on the curves of a graph; the trace's step and
// nearest point; the table of values.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "plot/curve_finders.h"
#include "plot/curve_search.h"
#include "plot/curve_source.h"
#include "plot/curve_trace.h"
#include "plot/value_table.h"

using namespace zym;

namespace {

// The checks run from plain C++ functions up to the curves of a graph. The root, extremum and
// intersection finders, the trace and the nearest point take lambdas whose answers are known, so a
// failure there cannot come from the parser. The table and curve search tests parse equations
// through the Curves helper, which wraps them as curve sources. Most tests loop over rows of named
// cases, and those that expect nothing mark it with the NONE value. Each test builds its own
// functions and curves, so their order does not matter; only the parser is shared.
constexpr double PI = 3.141592653589793;
// Serves both as an undefined function value or point and as a step that must be refused.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
/// No point is expected: the finder must find none.
constexpr double NONE = HUGE_VAL;

std::unique_ptr<Equation> parse(const std::string& text) {
    // Built on the first call and reused by every later one. The unique_ptr takes over the raw
    // pointer that parse returns, so the caller owns the equation.
    static EqnParser parser;
    return std::unique_ptr<Equation>(parser.parse(text.c_str()));
}

/// Within a few units in the last place of the expected value.
void expect_close(double actual, double expected, double tolerance) {
    // The tolerance is relative above magnitude 1 and absolute below it. An expected root of 0
    // still gets the full tolerance instead of a width of zero, while an expected -3 gets three
    // times as much.
    EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected)));
}

}  // namespace

TEST(CurveFinders, RootsNearTheStartAgainstClosedForms) {
    struct Row {
        const char* name;
        RealFunction f;
        // Given as start, step, lowest and highest: {3, 0.01, -10, 10} starts at 3 and stays
        // within -10 to 10.
        SearchSpan span;
        double root;  ///< NONE: no root in the span
    };
    // Distance from the start decides between roots: for x^3 - x, 0.4 is 0.4 from 0 and 0.6 from
    // 1, and a start at 0.6 turns that round. From 1.6 the pole of tan x at 1.571 comes first, yet
    // pi must be returned, as it is 1.54 away and 0 is 1.6 away. Steps of 0.01 from 0.375 go from
    // 0.005 to -0.005, so x^2 is not sampled at its zero; steps of 0.25 from 0 do land on 0.5.
    const std::vector<Row> rows = {
        {"sin x near 3", [](double x) { return std::sin(x); }, {3, 0.01, -10, 10}, PI},
        {"sin x near 0.2: 0 is nearer than pi", [](double x) { return std::sin(x); }, {0.2, 0.01, -10, 10}, 0},
        {"cos x - x", [](double x) { return std::cos(x) - x; }, {0, 0.01, -10, 10}, 0.7390851332151607},
        {"x^2 - 2 right", [](double x) { return x * x - 2; }, {1, 0.01, -10, 10}, std::sqrt(2.0)},
        {"x^2 - 2 left", [](double x) { return x * x - 2; }, {-1, 0.01, -10, 10}, -std::sqrt(2.0)},
        {"x^3 - x: 0 nearer than 1", [](double x) { return x * x * x - x; }, {0.4, 0.003, -3, 3}, 0},
        {"x^3 - x: 1 nearer than 0", [](double x) { return x * x * x - x; }, {0.6, 0.003, -3, 3}, 1},
        {"tan x: the pole is passed for pi", [](double x) { return std::tan(x); }, {1.6, 0.01, -4, 4}, PI},
        {"1/x: a sign change at a pole only", [](double x) { return 1 / x; }, {0.5, 0.01, -1, 1}, NONE},
        {"exp x: none", [](double x) { return std::exp(x); }, {0, 0.01, -10, 10}, NONE},
        {"sqrt x - 1, undefined on the left", [](double x) { return std::sqrt(x) - 1; }, {-2, 0.01, -5, 5}, 1},
        {"x^2 only touches the axis", [](double x) { return x * x; }, {0.375, 0.01, -1, 1}, NONE},
        {"the root lies beyond the span", [](double x) { return x - 5; }, {0, 0.01, -1, 1}, NONE},
        {"exactly 0 at a step", [](double x) { return x - 0.5; }, {0, 0.25, -1, 1}, 0.5},
        {"a step of 0 is no span", [](double x) { return x; }, {0.1, 0, -1, 1}, NONE},
        {"a start outside the span", [](double x) { return x; }, {3, 0.1, -1, 1}, NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> root = root_near(row.f, row.span);
        // NONE is an infinity, which equals itself, so a plain comparison finds it; a NaN marker
        // would never match.
        if (row.root == NONE) {
            // The streamed value is evaluated only when the check fails, which is just when the
            // optional holds something to dereference.
            EXPECT_FALSE(root.has_value()) << *root;
            continue;
        }
        // ASSERT leaves the whole test, not just this row, because the next line dereferences the
        // optional.
        ASSERT_TRUE(root.has_value());
        expect_close(*root, row.root, 4 * DBL_EPSILON);
    }
}

TEST(CurveFinders, ExtremaNearTheStartAgainstClosedForms) {
    enum Kind { MIN, MAX };
    struct Row {
        const char* name;
        Kind kind;
        RealFunction f;
        SearchSpan span;
        double at;     ///< NONE: no extremum of the kind in the span
        double value;  ///< the value there
        // A separate tolerance for the place, since a smooth extremum is flat: moving 1e-8 away
        // from pi/2 lowers sin x by only 5e-17, which is lost to rounding beside 1. The place is
        // therefore known to far fewer digits than the value.
        double place_tolerance;
    };
    const auto sin = [](double x) { return std::sin(x); };
    // The rows without an answer separate a true extremum from a pole or an end of the span: x on
    // -1 to 1 is largest at 1, but that end does not count as a maximum. The tan x span stops just
    // short of the poles at -1.571 and 4.712, leaving only the one at 1.571 inside. From 4, the
    // maximum at pi/2 is 2.43 away and the one at 5pi/2 is 3.85 away.
    const std::vector<Row> rows = {
        {"sin x maximum near 1", MAX, sin, {1, 0.01, -10, 10}, PI / 2, 1, 1e-7},
        {"sin x maximum near 4: pi/2 nearer than 5pi/2", MAX, sin, {4, 0.01, -10, 10}, PI / 2, 1, 1e-7},
        {"sin x minimum near 4", MIN, sin, {4, 0.01, -10, 10}, 3 * PI / 2, -1, 1e-7},
        {"cos x minimum near 3", MIN, [](double x) { return std::cos(x); }, {3, 0.01, -10, 10}, PI, -1, 1e-7},
        {"x^2 - 4x + 1 minimum", MIN, [](double x) { return x * x - 4 * x + 1; }, {0, 0.01, -10, 10}, 2, -3, 1e-7},
        {"x e^-x maximum", MAX, [](double x) { return x * std::exp(-x); }, {0.5, 0.01, -3, 3}, 1, std::exp(-1.0),
         1e-7},
        {"x^4 flat minimum", MIN, [](double x) { return x * x * x * x; }, {0.3, 0.01, -1, 1}, 0, 0, 1e-3},
        {"x^2 touching the axis", MIN, [](double x) { return x * x; }, {0.37, 0.01, -1, 1}, 0, 0, 1e-7},
        {"tan x falls into its pole: no minimum", MIN, [](double x) { return std::tan(x); }, {1.6, 0.01, -1.5, 4.6},
         NONE, 0, 0},
        {"1/x^2 rises into its pole: no maximum", MAX, [](double x) { return 1 / (x * x); }, {0.1, 0.01, -1, 1}, NONE,
         0, 0},
        {"a constant has none", MIN, [](double) { return 2.0; }, {0, 0.01, -1, 1}, NONE, 0, 0},
        {"a line has none", MAX, [](double x) { return x; }, {0, 0.01, -1, 1}, NONE, 0, 0},
        {"undefined everywhere", MAX, [](double) { return NaN; }, {0, 0.01, -1, 1}, NONE, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> at = row.kind == MIN ? minimum_near(row.f, row.span) : maximum_near(row.f, row.span);
        if (row.at == NONE) {
            EXPECT_FALSE(at.has_value()) << *at;
            continue;
        }
        ASSERT_TRUE(at.has_value());
        // For x^4 the value check below is the stricter one: a value under 4 * DBL_EPSILON, about
        // 8.9e-16, needs a place within 1.7e-4 of 0, while the tolerance here is 1e-3.
        EXPECT_NEAR(*at, row.at, row.place_tolerance);
        // The value is the function's own at the place found, and no other
        // place nearby does better.
        expect_close(row.f(*at), row.value, 4 * DBL_EPSILON);
        // Negating both sides turns a maximum into a minimum, so one comparison serves both kinds.
        // It accepts equality because at a distance of 1e-9 the two values often round to the same
        // double.
        const double sign = row.kind == MIN ? 1 : -1;
        for (double d : {1e-9, 1e-6, 1e-3})
            for (double beside : {*at - d, *at + d}) EXPECT_GE(sign * row.f(beside), sign * row.f(*at)) << beside;
    }
}

TEST(CurveFinders, IntersectionsNearTheStart) {
    struct Row {
        const char* name;
        RealFunction f, g;
        SearchSpan span;
        double at;
    };
    // x^2 = x + 2 holds at -1 and 2. From 0 the nearer is -1, at distance 1 against 2; from 1.5 it
    // is 2, at 0.5 against 2.5. On -3 to 3 sin x and cos x also meet at -3pi/4, but pi/4 is nearer
    // to 0.
    const std::vector<Row> rows = {
        {"sin x and cos x", [](double x) { return std::sin(x); }, [](double x) { return std::cos(x); },
         {0, 0.01, -3, 3}, PI / 4},
        {"x^2 and x + 2: -1 nearer than 2", [](double x) { return x * x; }, [](double x) { return x + 2; },
         {0, 0.01, -5, 5}, -1},
        {"x^2 and x + 2 from the right", [](double x) { return x * x; }, [](double x) { return x + 2; },
         {1.5, 0.01, -5, 5}, 2},
        {"e^x and 2", [](double x) { return std::exp(x); }, [](double) { return 2.0; }, {0, 0.01, -5, 5},
         std::log(2.0)},
        {"parallel lines never meet", [](double x) { return x; }, [](double x) { return x + 1; }, {0, 0.01, -5, 5},
         NONE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> at = intersection_near(row.f, row.g, row.span);
        if (row.at == NONE) {
            EXPECT_FALSE(at.has_value()) << *at;
            continue;
        }
        ASSERT_TRUE(at.has_value());
        expect_close(*at, row.at, 4 * DBL_EPSILON);
    }
}

// Each side of the start holds 1e300 / 1e-9 = 1e309 steps, more than a double can express, so only
// a fixed bound can end the scan. The exponential is never negative and never turns, so no root or
// minimum ends it sooner.
TEST(CurveFinders, AScanOfAHugeSpanStopsAfterItsBoundOfSteps) {
    int calls = 0;
    // The counter is captured by reference, so calls made through a copy of the function are
    // counted too.
    const RealFunction f = [&calls](double x) {
        ++calls;
        return std::exp(x);
    };
    EXPECT_FALSE(root_near(f, {0, 1e-9, -1e300, 1e300}).has_value());
    // Allows MAX_SCAN_STEPS evaluations on each side of the start and four more.
    EXPECT_LE(calls, 2 * MAX_SCAN_STEPS + 4);
    // Both searches share the counter, so it must restart for the second bound to mean anything.
    calls = 0;
    EXPECT_FALSE(minimum_near(f, {0, 1e-9, -1e300, 1e300}).has_value());
    EXPECT_LE(calls, 2 * MAX_SCAN_STEPS + 4);
}

// ---------------------------------------------------------------------------
// Trace

TEST(CurveTrace, AStepMovesThePointByThePixelsAsked) {
    struct Row {
        const char* name;
        CurveAt curve;
        double t;
        double pixels;
        // Pixels per unit in x and in y. With {10, 40} the line (t, 2t) moves 10 pixels across and
        // 80 down the screen's other axis per unit of t, about 80.6 together, so 5 pixels take a
        // step near 0.062.
        PixelScale scale;
        double range;
    };
    const CurveAt circle = [](double t) { return PlotPoint{std::cos(t), std::sin(t)}; };
    const CurveAt line = [](double t) { return PlotPoint{t, 2 * t}; };
    // At t = pi/14 the radius is at its peak of 3 and momentarily constant, so the point moves
    // sideways at 3 * 80 = 240 pixels per unit of t. At t = 0 the radius alone changes at 21 * 80
    // = 1680, so a step suited to one place would not suit the other.
    const CurveAt rose = [](double t) { return PlotPoint{3 * std::sin(7 * t) * std::cos(t), 3 * std::sin(7 * t) * std::sin(t)}; };
    const std::vector<Row> rows = {
        {"circle, one pixel", circle, 0.3, 1, {100, 100}, 2 * PI},
        {"circle, ten pixels back", circle, 0.3, -10, {100, 100}, 2 * PI},
        {"line, unequal scales", line, 0, 5, {10, 40}, 20},
        {"rose near a petal's tip", rose, PI / 14, 1, {80, 80}, 2 * PI},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const double dt = parameter_step(row.curve, row.t, row.pixels, row.scale, row.range);
        // Negative pixels must step backwards along the parameter; the distance below has no sign
        // and would not notice a wrong direction.
        EXPECT_EQ(std::signbit(dt), std::signbit(row.pixels));
        const double moved = pixel_distance(row.curve(row.t), row.curve(row.t + dt), row.scale);
        // Two percent either way: a request for ten pixels may move between 9.8 and 10.2.
        EXPECT_NEAR(moved, std::fabs(row.pixels), 0.02 * std::fabs(row.pixels));
    }
}

TEST(CurveTrace, NearestParameterFindsTheClosestPointOnTheCurve) {
    const CurveAt circle = [](double t) { return PlotPoint{std::cos(t), std::sin(t)}; };
    const std::optional<NearestPoint> top = nearest_parameter(circle, 0, 2 * PI, {0, 2}, {100, 100}, 200);
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->t, PI / 2, 1e-6);
    // The place (0, 2) lies one unit above the top of the circle, which is 100 pixels at this
    // scale.
    EXPECT_NEAR(top->pixels, 100, 1e-6);
    const std::optional<NearestPoint> on = nearest_parameter(circle, 0, 2 * PI, {std::cos(2.0), std::sin(2.0)},
                                                             {100, 100}, 200);
    ASSERT_TRUE(on.has_value());
    EXPECT_NEAR(on->t, 2.0, 1e-6);
    // Matches the tolerance on t: 1e-6 radians on a unit circle at 100 pixels per unit is 1e-4
    // pixels.
    EXPECT_LT(on->pixels, 1e-4);

    // A curve with no defined point has no nearest one, and neither does the reversed range 1 to 0
    // below.
    const CurveAt nowhere = [](double) { return PlotPoint{NaN, NaN}; };
    EXPECT_FALSE(nearest_parameter(nowhere, 0, 1, {0, 0}, {1, 1}, 50).has_value());
    EXPECT_FALSE(nearest_parameter(circle, 1, 0, {0, 0}, {1, 1}, 50).has_value());
}

// ---------------------------------------------------------------------------
// Table of values

namespace {

// Builds a graph's curves and keeps their equations alive. Members are destroyed in reverse order,
// so the list lets go of its sources before the equations go. Keep a Curves object for as long as
// its list is in use.
struct Curves {
    std::vector<std::unique_ptr<Equation>> equations;
    std::vector<TableCurve> list;

    // An empty g means there is no second equation, as for a Cartesian curve.
    void add(GraphType type, const std::string& f, const std::string& g = {}, double tmin = -10, double tmax = 10) {
        equations.push_back(parse(f));
        // Points at the equation itself, not at the vector's slot, so it stays valid when the
        // push_back for g makes the vector grow.
        Equation* first = equations.back().get();
        Equation* second = nullptr;
        if (!g.empty()) {
            equations.push_back(parse(g));
            second = equations.back().get();
        }
        // The index that goes with the second equation is 0 when there is one and -1 when there is
        // none, in step with the null pointer.
        list.push_back({type, std::make_shared<CurveSource>(type, *first, second, 0, second != nullptr ? 0 : -1,
                                                             tmin, tmax)});
    }
};

}  // namespace

TEST(ValueTable, CartesianCurvesShareTheirXColumn) {
    Curves c;
    c.add(GraphType::Cartesian, "sin(x)");
    c.add(GraphType::Cartesian, "x^2");
    ASSERT_TRUE(variable_is_x(c.list));
    const TableResult r = value_table(c.list, 0, 1, 0.25);
    ASSERT_EQ(r.status, TableStatus::Done);
    // One shared x column and one value column for each of the two curves.
    ASSERT_EQ(r.table.columns.size(), 3u);
    EXPECT_EQ(r.table.columns[0].kind, TableColumn::Kind::Variable);
    EXPECT_EQ(r.table.columns[1].kind, TableColumn::Kind::Value);
    // The curve field is a position in the list, so the last column belongs to the second curve,
    // x^2.
    EXPECT_EQ(r.table.columns[2].curve, 1);
    ASSERT_EQ(r.table.rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double x = i * 0.25;
        const std::vector<double>& row = r.table.rows[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(row[0], x);
        EXPECT_DOUBLE_EQ(row[1], std::sin(x));
        EXPECT_DOUBLE_EQ(row[2], x * x);
    }
}

TEST(ValueTable, AParametricCurveGivesTAndItsPoint) {
    Curves c;
    c.add(GraphType::Parametric, "cos(t)", "sin(t)", 0, 2 * PI);
    c.add(GraphType::Cartesian, "x/2");
    // A single parametric curve is enough to make the shared variable t rather than x.
    ASSERT_FALSE(variable_is_x(c.list));
    const TableResult r = value_table(c.list, 0, PI, PI / 4);
    ASSERT_EQ(r.status, TableStatus::Done);
    // The variable, then x and y of the parametric curve, then the single value of the Cartesian
    // one.
    ASSERT_EQ(r.table.columns.size(), 4u);
    EXPECT_EQ(r.table.columns[1].kind, TableColumn::Kind::X);
    EXPECT_EQ(r.table.columns[2].kind, TableColumn::Kind::Y);
    EXPECT_EQ(r.table.columns[3].kind, TableColumn::Kind::Value);
    ASSERT_EQ(r.table.rows.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const double t = i * (PI / 4);
        const std::vector<double>& row = r.table.rows[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(row[0], t);
        // An absolute bound, because cos(pi/2) comes out near 6e-17 instead of 0; there the few
        // units in the last place of EXPECT_DOUBLE_EQ would be far too narrow.
        EXPECT_NEAR(row[1], std::cos(t), 1e-15);
        EXPECT_NEAR(row[2], std::sin(t), 1e-15);
        // The Cartesian curve takes the shared t as its x.
        EXPECT_DOUBLE_EQ(row[3], t / 2);
    }
}

TEST(ValueTable, RowsStartAtAWholeMultipleOfTheStepAndKeepGaps) {
    struct Row {
        const char* name;
        const char* equation;
        double from, to, step;
        std::vector<double> xs;
    };
    // Rows fall on multiples of the step, not on the start: -0.3 / 0.25 = -1.2, so the first
    // multiple inside is -1 * 0.25 = -0.25. Between 0.1 and 0.2 no multiple of 1 fits, and the
    // result is an empty table that still counts as Done.
    const std::vector<Row> rows = {
        {"from -0.3 by 0.25", "x", -0.3, 0.5, 0.25, {-0.25, 0, 0.25, 0.5}},
        {"0 to 1 by 0.1 ends at 1", "x", 0, 1, 0.1, {0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001,
                                                     0.7000000000000001, 0.8, 0.9, 1}},
        {"a step wider than the range", "x", 0.1, 0.2, 1, {}},
        {"from -pi to pi by 1", "x", -PI, PI, 1, {-3, -2, -1, 0, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Curves c;
        c.add(GraphType::Cartesian, row.equation);
        const TableResult r = value_table(c.list, row.from, row.to, row.step);
        ASSERT_EQ(r.status, TableStatus::Done);
        ASSERT_EQ(r.table.rows.size(), row.xs.size());
        for (std::size_t i = 0; i < row.xs.size(); ++i) EXPECT_DOUBLE_EQ(r.table.rows[i][0], row.xs[i]);
    }
    Curves root;
    root.add(GraphType::Cartesian, "sqrt(x)");
    // sqrt(-1) leaves a NaN in its cell and the row stays, so the x column has no hole.
    const TableResult r = value_table(root.list, -1, 1, 1);
    ASSERT_EQ(r.table.rows.size(), 3u);
    EXPECT_TRUE(std::isnan(r.table.rows[0][1]));
    EXPECT_EQ(r.table.rows[1][1], 0);
    EXPECT_EQ(r.table.rows[2][1], 1);
}

TEST(ValueTable, BadStepsAndRangesAreRefused) {
    Curves c;
    c.add(GraphType::Cartesian, "x");
    struct Row {
        const char* name;
        double from, to, step;
        TableStatus status;
    };
    // The last two rows pin the limit: 1 to MAX_TABLE_ROWS by 1 gives exactly that many rows, and
    // starting at 0 gives one more. For -1e308 to 1e308 the width alone overflows to infinity, so
    // the row count has to be judged before it becomes an integer.
    const std::vector<Row> rows = {
        {"step 0", 0, 1, 0, TableStatus::BadStep},
        {"negative step", 0, 1, -0.1, TableStatus::BadStep},
        {"step NaN", 0, 1, NaN, TableStatus::BadStep},
        {"step infinite", 0, 1, HUGE_VAL, TableStatus::BadStep},
        {"too many rows", 0, 1, 1e-9, TableStatus::TooManyRows},
        {"rows past the doubles", -1e308, 1e308, 1e-300, TableStatus::TooManyRows},
        {"reversed range", 1, 0, 0.1, TableStatus::NoRange},
        {"infinite range", 0, HUGE_VAL, 0.1, TableStatus::NoRange},
        {"just the most rows", 1, MAX_TABLE_ROWS, 1, TableStatus::Done},
        {"one more than the most", 0, MAX_TABLE_ROWS, 1, TableStatus::TooManyRows},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TableResult r = value_table(c.list, row.from, row.to, row.step);
        EXPECT_EQ(r.status, row.status);
        if (row.status != TableStatus::Done) {
            // A refusal returns no rows at all, not the part that would have fitted.
            EXPECT_TRUE(r.table.rows.empty());
        }
    }
}

TEST(ValueTable, DefaultStepIsRoundAndGivesAboutTwentyRows) {
    struct Row {
        double from, to, step;
    };
    // A twentieth of the range, made round: 10 / 20 is 0.5 already, 2pi / 20 = 0.314 becomes 0.5
    // and 16 / 20 = 0.8 becomes 1. The rounding makes the row count vary, with 21 rows for 0 to 10
    // and 13 for -pi to pi. An empty or infinite range falls back to 1.
    const std::vector<Row> rows = {
        {0, 10, 0.5}, {-PI, PI, 0.5}, {0, 1, 0.05}, {0, 1e-3, 5e-5}, {-8, 8, 1}, {0, 0, 1}, {0, HUGE_VAL, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.to);
        EXPECT_DOUBLE_EQ(default_table_step(row.from, row.to), row.step);
    }
}

// ---------------------------------------------------------------------------
// The finders on a graph's curves

TEST(CurveSearch, FindsOnCartesianAndParametricCurves) {
    Curves c;
    c.add(GraphType::Cartesian, "sin(x)");
    c.add(GraphType::Cartesian, "cos(x)");
    c.add(GraphType::Parametric, "cos(t)", "sin(t)", 0, 2 * PI);
    CurveSource& sine = *c.list[0].source;
    CurveSource& cosine = *c.list[1].source;
    CurveSource& circle = *c.list[2].source;
    // Includes the curve that is searched from, which must not be reported as meeting itself.
    const std::vector<CurveSource*> all = {&sine, &cosine, &circle};

    const std::optional<CurveFound> top = find_on_curve(CurveFind::Maximum, sine, {1, 0.01, -PI, PI});
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->x, PI / 2, 1e-7);
    // Exact equality works because sin x rounds to 1 anywhere within about 1e-8 of pi/2.
    EXPECT_EQ(top->y, 1);

    // On the circle a root is where it crosses the x axis: t = pi at (-1, 0).
    const std::optional<CurveFound> crossing = find_on_curve(CurveFind::Root, circle, {3, 0.01, 0, 2 * PI});
    ASSERT_TRUE(crossing.has_value());
    EXPECT_NEAR(crossing->t, PI, 1e-15);
    EXPECT_NEAR(crossing->x, -1, 1e-15);
    // On a parametric curve the minimum is the lowest y, here at t = 3pi/2 = 4.712, while the span
    // and the start are values of t.
    const std::optional<CurveFound> lowest = find_on_curve(CurveFind::Minimum, circle, {4, 0.01, 0, 2 * PI});
    ASSERT_TRUE(lowest.has_value());
    EXPECT_EQ(lowest->y, -1);

    // sin x meets cos x at pi/4.
    const std::optional<CurveFound> met =
        find_on_curve(CurveFind::Intersection, sine, {0.5, 0.01, -PI, PI}, {&sine, &cosine});
    ASSERT_TRUE(met.has_value());
    // The position in the list passed to this call, where the sine itself is 0.
    EXPECT_EQ(met->other, 1);
    EXPECT_NEAR(met->x, PI / 4, 4 * DBL_EPSILON);
    EXPECT_NEAR(met->y, std::sqrt(0.5), 4 * DBL_EPSILON);
    // Nearer the start sin x crosses the circle, where x^2 + sin^2 x = 1:
    // no closed form, so the point is checked against both equations.
    const std::optional<CurveFound> crossing_circle =
        find_on_curve(CurveFind::Intersection, sine, {0.5, 0.01, -PI, PI}, all);
    ASSERT_TRUE(crossing_circle.has_value());
    // With y = sin x the circle's equation becomes cos^2 x = x^2, so x is near 0.739. That is
    // 0.239 from the start, against 0.285 for the meeting with cos x at pi/4, so the circle wins.
    EXPECT_EQ(crossing_circle->other, 2);
    EXPECT_NEAR(std::sin(crossing_circle->x), crossing_circle->y, 1e-15);
    EXPECT_NEAR(crossing_circle->x * crossing_circle->x + crossing_circle->y * crossing_circle->y, 1, 1e-14);
    // The circle meets sin x where sin(cos t) = sin t.
    const std::optional<CurveFound> on_circle =
        find_on_curve(CurveFind::Intersection, circle, {0.5, 0.01, 0, 2 * PI}, all);
    // Near this start the condition reduces to cos t = t, so t is about 0.739 and the point is the
    // one the search along the sine found.
    ASSERT_TRUE(on_circle.has_value());
    EXPECT_NEAR(std::sin(on_circle->x), on_circle->y, 1e-15);
    EXPECT_NEAR(on_circle->x * on_circle->x + on_circle->y * on_circle->y, 1, 1e-15);
}

TEST(CurveSearch, TwoParametricCurvesMeetWhereNewtonSettles) {
    Curves c;
    c.add(GraphType::Parametric, "cos(t)", "sin(t)", 0, 2 * PI);
    c.add(GraphType::Parametric, "1 + cos(t)", "sin(t)", 0, 2 * PI);
    c.add(GraphType::Parametric, "5 + cos(t)", "sin(t)", 0, 2 * PI);
    CurveSource& circle = *c.list[0].source;
    CurveSource& shifted = *c.list[1].source;
    CurveSource& far_off = *c.list[2].source;
    // The unit circles about 0 and 1 meet at (1/2, +-sqrt(3)/2): t = pi/3 on the first.
    const std::optional<CurveFound> upper =
        find_on_curve(CurveFind::Intersection, circle, {1, 0.01, 0, 2 * PI}, {&circle, &shifted});
    // Equating x^2 and (x - 1)^2 gives x = 1/2. The start at t = 1 is close to pi/3 = 1.047, and
    // the start at 5 below is close to 5pi/3 = 5.236, so each search has its own crossing to
    // settle on.
    ASSERT_TRUE(upper.has_value());
    EXPECT_EQ(upper->other, 1);
    EXPECT_NEAR(upper->t, PI / 3, 1e-14);
    EXPECT_NEAR(upper->x, 0.5, 1e-14);
    EXPECT_NEAR(upper->y, std::sqrt(3.0) / 2, 1e-14);
    const std::optional<CurveFound> lower =
        find_on_curve(CurveFind::Intersection, circle, {5, 0.01, 0, 2 * PI}, {&shifted});
    // Here the list holds only the other circle: the curve searched from need not be in it.
    ASSERT_TRUE(lower.has_value());
    EXPECT_NEAR(lower->t, 5 * PI / 3, 1e-14);
    // A circle four units away never meets it.
    EXPECT_FALSE(find_on_curve(CurveFind::Intersection, circle, {1, 0.01, 0, 2 * PI}, {&far_off}).has_value());
}
