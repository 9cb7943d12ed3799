// Calculus on equations: symbolic derivatives, Simpson integration, root
// finding, the Runge-Kutta ODE solver and power series. Symbolic results are
// checked by their value as well as by their text, numeric ones against
// closed forms.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "engine/symbolic/power_series.h"
#include "engine/tree/work_monitor.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;
using engine_test::set_variable_if_present;
using engine_test::variable_number;

namespace {

using EquationPtr = std::unique_ptr<Equation>;

double value_at(Equation& eq, double x, double y = 0.0) {
    set_variable_if_present(eq, "x", x);
    set_variable_if_present(eq, "y", y);
    return eq.evaluate();
}

std::string repeat_joined(const char* item, const char* separator, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += separator;
        text += item;
    }
    return text;
}

class Calculus : public ::testing::Test {
protected:
    EqnParser parser;

    EquationPtr parse(const std::string& text) { return EquationPtr(parser.parse(text.c_str())); }

    EquationPtr derive(Equation& eq, const char* var) {
        EquationPtr dest = differentiate(eq, variable_number(eq, var));
        return dest;
    }

    EquationPtr series(Equation& eq, const char* var, double about, int terms) {
        set_variable_if_present(eq, var, about);
        EquationPtr dest = power_series(eq, variable_number(eq, var), terms);
        return dest;
    }
};

// ---------------------------------------------------------------------------
// Symbolic derivatives

TEST_F(Calculus, DerivativeTextsAndValues) {
    struct Row {
        const char* source;
        const char* var;
        const char* text;
        std::function<double(double)> expected;  // of x, with y = 0
    };
    const std::vector<Row> rows = {
        {"x^3", "x", "3x^2", [](double x) { return 3 * x * x; }},
        {"sin(x)", "x", "cos x", [](double x) { return std::cos(x); }},
        {"ln(x)", "x", "1 / x", [](double x) { return 1 / x; }},
        // The folded ln 2 stays on the right of the product.
        {"2^x", "x", "2^x * 0.6931471805599453", [](double x) { return std::pow(2, x) * std::log(2.0); }},
        {"7", "x", "0", [](double) { return 0.0; }},
        {"pi", "x", "0", [](double) { return 0.0; }},
        {"x", "x", "1", [](double) { return 1.0; }},
        {"x + y", "y", "1", [](double) { return 1.0; }},
        // 5C2 is folded to 10 by the parser, so no "C" node remains.
        {"5C2 * x", "x", "10", [](double) { return 10.0; }},
        // x is a variable of the equation but no longer occurs in its tree.
        {"0*x + sin(y)", "x", "0", [](double) { return 0.0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        EquationPtr d = derive(*eq, row.var);
        EXPECT_EQ(d->text, row.text);
        ASSERT_EQ(d->variable_count(), eq->variable_count());
        for (double x : {0.5, 1.5, 3.0}) EXPECT_NEAR(value_at(*d, x), row.expected(x), 1e-9);
    }
}

TEST_F(Calculus, DerivativeCopiesVariablesAndKeepsSource) {
    EquationPtr eq = parse("y*x^2 + z");
    set_variable_if_present(*eq, "x", 2);
    set_variable_if_present(*eq, "y", 3);
    const std::string source_text = eq->text;
    EquationPtr d = derive(*eq, "x");
    ASSERT_EQ(d->variable_count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(d->variable_at(i)->name, eq->variable_at(i)->name);
        EXPECT_EQ(d->variable_at(i)->value, eq->variable_at(i)->value);
    }
    EXPECT_TRUE(d->radians);
    EXPECT_EQ(eq->text, source_text);
    EXPECT_DOUBLE_EQ(d->evaluate(), 12.0);  // 2 y x
}

// In degree mode each angle function's derivative carries pi/180 (180/pi
// for the inverse functions), kept as a quotient of pi so that the text
// reads back to the same values; it agrees with a central difference of
// the degree function.
TEST_F(Calculus, DerivativeInDegreeModeCarriesTheDegreeFactor) {
    struct Row {
        const char* source;
        const char* text;
        double at;
    };
    const std::vector<Row> rows = {
        {"sin(x)", "pi  / 180 * cos x", 31},
        {"cos(x)", "-pi  / 180 * sin x", 31},
        {"tan(x)", nullptr, 31},
        {"sec(x)", nullptr, 31},
        {"cosec(x)", nullptr, 31},
        {"cot(x)", nullptr, 31},
        {"arcsin(x)", nullptr, 0.3},
        {"arccos(x)", nullptr, -0.3},
        {"arctan(x)", "180 / pi  * 1 / (1 + x^2)", 2},
        {"sin(x^2)", nullptr, 5},
        {"x * arctan(sin x)", nullptr, 50},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        eq->radians = false;
        EquationPtr d = derive(*eq, "x");
        if (row.text != nullptr) {
            EXPECT_EQ(d->text, row.text);
        }
        d->radians = false;
        const double h = 1e-5 * std::fmax(1.0, std::fabs(row.at));
        const double difference = (value_at(*eq, row.at + h) - value_at(*eq, row.at - h)) / (2 * h);
        const double slope = value_at(*d, row.at);
        EXPECT_NEAR(slope, difference, 1e-7 * std::fmax(1.0, std::fabs(slope)));
        // Read back, the text gives the value up to the order of its roundings.
        EquationPtr again = parse(d->text);
        again->radians = false;
        EXPECT_NEAR(value_at(*again, row.at), slope, 1e-15 * std::fabs(slope)) << d->text;
    }
}

// bessj of a fixed order differentiates in x: J_n' = (J_(n-1) - J_(n+1)) / 2
// and J_0' = -J_1, with the order truncated as evaluation truncates it.
TEST_F(Calculus, DerivativeOfBesselFunctions) {
    struct Row {
        const char* source;
        const char* text;  ///< null: only the value is checked
        double at;
    };
    const std::vector<Row> rows = {
        {"bessj(0, x)", "-1 * bessj ( 1 , x ) ", 1.3},
        {"bessj(2, x)", "(bessj ( 1 , x )  - bessj ( 3 , x ) ) / 2", 0.7},
        {"bessj(1, x)", nullptr, 2.5},
        {"bessj(5, x)", nullptr, 9},
        {"bessj(2.9, x)", nullptr, 3},
        {"bessj(-0.5, x)", nullptr, 2},
        {"bessj(3, x^2)", nullptr, 1.1},
        {"x bessj(1, 2x)", nullptr, 4},
        {"bessj(1, bessj(0, x))", nullptr, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        EquationPtr d = derive(*eq, "x");
        if (row.text != nullptr) {
            EXPECT_EQ(d->text, row.text);
        }
        const double h = 1e-5;
        const double difference = (value_at(*eq, row.at + h) - value_at(*eq, row.at - h)) / (2 * h);
        EXPECT_NEAR(value_at(*d, row.at), difference, 1e-8);
    }
}

TEST_F(Calculus, DerivativeRefusesNodesWithoutRule) {
    struct Row {
        const char* source;
        const char* var;
        const char* text;
    };
    const std::vector<Row> rows = {
        {"erf(x)", "x", "erf "},
        {"erfc(x)", "x", "erfc "},
        {"abs(x)", "x", "abs "},
        {"x!", "x", "!"},
        {"x C 2", "x", "C"},
        {"x P 2", "x", "P"},
        // Bessel functions only of a fixed order.
        {"bessj(x, 1)", "x", "bessj "},
        {"bessj(y, x)", "x", "bessj "},
        {"bessj(-1, x)", "x", "bessj "},
        {"H(x)", "x", "H "},
        {"int(x)", "x", "int "},
        {"frac(x)", "x", "frac "},
        // The variable need not occur below the refused node.
        {"erf(y) + x", "x", "erf "},
        // A node's own rule is chosen before its operands are visited ...
        {"abs(erf(x))", "x", "abs "},
        // ... the left operand goes first in sums and quotients ...
        {"abs(x) + erf(x)", "x", "abs "},
        {"abs(x) / erf(x)", "x", "abs "},
        // ... and the right one first in products and powers.
        {"abs(x) * erf(x)", "x", "erf "},
        {"(abs x)^(erf x)", "x", "erf "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        auto e = catch_error([&] { differentiate(*eq, variable_number(*eq, row.var)); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_DIFFERENTIATE);
        EXPECT_EQ(e->text.value_or(""), row.text);
        EXPECT_FALSE(e->text_owned);
        // dest is released here, holding whatever the failure left.
    }
}

TEST_F(Calculus, DerivativeMatchesCentralDifference) {
    struct Row {
        const char* source;
        std::vector<double> points;
    };
    const std::vector<Row> rows = {
        {"x^3 - 2x + 1", {-1.5, 0.3, 2}},
        {"(x - 1) / (x + 2)", {-1, 0.5, 3}},
        {"x*y / (x + 1)", {0.2, 2}},
        {"pi*x^2", {-1, 2}},
        {"x^2.5", {0.5, 2}},
        {"x**2.5", {0.5, 2}},
        {"2**x", {-1, 0.5}},
        {"x^x", {0.5, 1.5}},
        // Base and exponent both vary: the power is kept as one factor.
        {"(x + 1)^(2x)", {-0.5, 0.7, 2}},
        {"x^sin(x)", {0.4, 2.5}},
        {"sin(x)^x", {0.5, 2}},
        {"x^x^2", {0.3, 1.2}},
        {"x^y", {0.5, 2}},
        {"y^x", {-1, 2}},
        {"sqrt(x)", {0.25, 4}},
        {"ln(x)", {0.5, 3}},
        {"log(x)", {0.5, 3}},
        {"exp(x)", {-1, 1.5}},
        {"sin(x)", {-1, 0.3, 2}},
        {"cos(x)", {-1, 0.3, 2}},
        {"tan(x)", {-1, 0.3, 1.2}},
        {"sec(x)", {0.4, 1.1, 2.5}},
        {"cosec(x)", {0.4, 1.1, 2.5}},
        {"cot(x)", {0.4, 1.1, 2.5}},
        {"arcsin(x)", {-0.6, 0, 0.7}},
        {"arccos(x)", {-0.6, 0, 0.7}},
        {"arctan(x)", {-2, 0.5}},
        {"sinh(x)", {-1, 2}},
        {"cosh(x)", {-1, 2}},
        {"tanh(x)", {-1, 0.4}},
        {"arsinh(x)", {-2, 0.5}},
        {"arcosh(x)", {1.5, 3}},
        {"artanh(x)", {-0.5, 0.2, 0.8}},
        // The chain rule through every kind of operand.
        {"sin(x^2) * exp(-x)", {0.3, 1.7}},
        {"ln(cos(x)) + arctan(x/2)", {0.2, 1}},
        {"sqrt(1 + x^2)^3", {-0.5, 2}},
        {"exp(sin(x))", {0.1, 2}},
        {"x*y*sin(x*y) - y/x", {0.6, 1.3}},
        {"log(x^2 + 1) / tanh(x)", {0.5, 2}},
    };
    const double y = 0.7;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        EquationPtr d = derive(*eq, "x");
        for (double x : row.points) {
            SCOPED_TRACE(x);
            const double h = 1e-5 * std::max(1.0, std::fabs(x));
            const double estimate = (value_at(*eq, x + h, y) - value_at(*eq, x - h, y)) / (2 * h);
            const double symbolic = value_at(*d, x, y);
            EXPECT_NEAR(symbolic, estimate, 1e-6 * std::max(1.0, std::fabs(estimate)));
        }
    }
}

TEST_F(Calculus, DerivativeSizeLimitIsExact) {
    // The raw derivative of x * x is ((x * 1) + (x * 1)): seven nodes.
    EquationPtr eq = parse("x*x");
    const std::size_t live = eq->nodes().live_nodes();
    EqnNode* exact = derivative(*eq, *eq, eq->root, 1, 7);
    EXPECT_EQ(count_nodes(exact, 100), 7u);
    eq->delete_subtree(exact);

    auto e = catch_error([&] { eq->delete_subtree(derivative(*eq, *eq, eq->root, 1, 6)); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(eq->nodes().live_nodes(), live) << "the nodes made before the refusal are released";
    EXPECT_EQ(e->code, ERR_DIFFERENTIATE);
    EXPECT_EQ(e->text.value_or(""), TOO_LARGE_TEXT);
}

TEST_F(Calculus, DerivativeOfLongProductChainStopsAtTheLimit) {
    // The raw derivative of a chain of m factors x has m^2 + 3m - 3 nodes:
    // 251497 for 500 factors, 500551 for 706, 9008997 for 3000.
    EquationPtr fits = parse(repeat_joined("x", "*", 500));
    EquationPtr d = derive(*fits, "x");
    EXPECT_NEAR(value_at(*d, 1.0), 500.0, 1e-9);

    for (int factors : {706, 3000}) {
        SCOPED_TRACE(factors);
        EquationPtr huge = parse(repeat_joined("x", "*", factors));
        const auto start = std::chrono::steady_clock::now();
        auto e = catch_error([&] { differentiate(*huge, 1); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_DIFFERENTIATE);
        EXPECT_EQ(e->text.value_or(""), TOO_LARGE_TEXT);
    }
}

TEST_F(Calculus, DerivativeOfMillionTermSumDoesNotRecurse) {
    // Its derivative is as large as the sum itself: beyond the fixed bound
    // but within the growth allowed for a large source.
    EquationPtr eq = parse(repeat_joined("x", " + ", 1'000'000));
    EquationPtr d = derive(*eq, "x");
    EXPECT_EQ(d->text, "1000000");
}

TEST_F(Calculus, DerivativeOfDeepNesting) {
    // A right-nested sum as deep as the brackets go: no copies, one
    // derivative node per source node.
    const int depth = MAX_NESTING_DEPTH / 2;
    std::string sum;
    for (int i = 0; i < depth; ++i) sum += "x + (";
    sum += "x" + std::string(depth, ')');
    EquationPtr eq = parse(sum);
    EquationPtr d = derive(*eq, "x");
    EXPECT_NEAR(value_at(*d, 2.0), depth + 1.0, 1e-9);

    // Nested functions copy their whole argument at every level, so the raw
    // derivative grows with the square of the depth and is refused.
    std::string nest;
    for (int i = 0; i < depth; ++i) nest += "sin(";
    nest += "x" + std::string(depth, ')');
    EquationPtr deep = parse(nest);
    auto e = catch_error([&] { differentiate(*deep, 1); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->code, ERR_DIFFERENTIATE);
    EXPECT_EQ(e->text.value_or(""), TOO_LARGE_TEXT);
}

// ---------------------------------------------------------------------------
// Simpson integration

/// Composite Simpson with 2n intervals, written out independently.
double simpson(const std::function<double(double)>& f, double a, double b, int n) {
    const double h = (b - a) / (2 * n);
    double sum = f(a) + f(b);
    for (int i = 1; i < 2 * n; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(a + i * h);
    return sum * h / 3;
}

TEST_F(Calculus, IntegrateUsesTheStepThatDividesTheRange) {
    struct Row {
        const char* source;
        CalcRange range;
        int n;  // half the number of intervals the step rule gives
        std::function<double(double)> f;
    };
    const auto square = [](double x) { return x * x; };
    const auto exponential = [](double x) { return std::exp(x); };
    const std::vector<Row> rows = {
        {"x^2", {0, 3, 0.5, 0}, 3, square},
        {"x^2", {0, 3, 0.4, 0}, 3, square},
        {"exp(x)", {0, 1, 0.1, 0}, 5, exponential},
        {"exp(x)", {0, 1, 0.3, 0}, 1, exponential},
        // Narrower than twice the step: two intervals.
        {"exp(x)", {0, 1, 2, 0}, 1, exponential},
        {"exp(x)", {-2, 1, 0.7, 0}, 2, exponential},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " step " + std::to_string(row.range.step));
        EquationPtr eq = parse(row.source);
        const double result = integrate(*eq, 1, row.range).value;
        EXPECT_NEAR(result, simpson(row.f, row.range.from, row.range.to, row.n), 1e-12);
        EXPECT_EQ(eq->variable_value(1), row.range.to);
    }
    EquationPtr square_eq = parse("x^2");
    EXPECT_NEAR(integrate(*square_eq, 1, {0, 3, 0.5, 0}).value, 9.0, 1e-12);
}

TEST_F(Calculus, IntegrateAgreesWithAntiderivative) {
    EquationPtr eq = parse("sin(x) + y");
    set_variable_if_present(*eq, "y", 0.5);
    EXPECT_NEAR(integrate(*eq, variable_number(*eq, "x"), {0, PI_VALUE, 0.01, 0}).value, 2.0 + 0.5 * PI_VALUE, 1e-8);
}

TEST_F(Calculus, IntegrateErrors) {
    EquationPtr eq = parse("x^2");
    for (int var : {0, 2, -1}) {
        SCOPED_TRACE(var);
        auto e = catch_error([&] { integrate(*eq, var, {0, 1, 0.1, 0}); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_UNDEFINED_VAR);
        EXPECT_FALSE(e->text.has_value());
    }
    // Points -1, -0.5, 0: the evaluation at 0 fails and x keeps that point.
    EquationPtr reciprocal = parse("1/x");
    auto e = catch_error([&] { integrate(*reciprocal, 1, {-1, 1, 0.5, 0}); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->code, ERR_DIVIDE_BY_ZERO);
    EXPECT_EQ(reciprocal->variable_value(1), 0.0);
}

// Every grid point is from + i * h: a point meant to be 0 is exactly 0, so a
// pole on the grid is reported whatever the step (repeated addition missed
// 0 by 1E-16 with the step 0.1 and gave 2.4E15).
TEST_F(Calculus, IntegrateReportsAPoleOnAGridPoint) {
    EquationPtr eq = parse("1/x");
    for (double step : {0.1, 0.3, 0.05, 0.2, 1.0 / 3, 0.01}) {
        SCOPED_TRACE(step);
        auto e = catch_error([&] { integrate(*eq, 1, {-1, 1, step, 0}); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_DIVIDE_BY_ZERO);
        EXPECT_EQ(eq->variable_value(1), 0.0);
    }
}

// The step gives the size of the intervals, whatever its sign; from a
// greater `from` to a smaller `to` the integral has the opposite sign.
TEST_F(Calculus, IntegrateGivesTheSignedIntegralInEitherDirection) {
    struct Row {
        const char* source;
        CalcRange range;
        double expected;
    };
    const std::vector<Row> rows = {
        {"x^2", {0, 3, 0.5, 0}, 9},
        {"x^2", {3, 0, 0.5, 0}, -9},
        {"x^2", {0, 3, -0.5, 0}, 9},
        {"x^2", {3, 0, -0.4, 0}, -9},
        {"x^3 - x", {2, -1, 0.1, 0}, -2.25},
        {"exp(x)", {1, -2, 0.001, 0}, std::exp(-2.0) - std::exp(1.0)},
        {"x", {2, 2, 0.1, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " from " + std::to_string(row.range.from) + " to " +
                     std::to_string(row.range.to) + " step " + std::to_string(row.range.step));
        EquationPtr eq = parse(row.source);
        EXPECT_NEAR(integrate(*eq, 1, row.range).value, row.expected, 1e-12);
        EXPECT_EQ(eq->variable_value(1), row.range.to);
    }
}

// A request whose work (evaluations times the size of the compiled equation)
// is beyond the bound is refused at once, before a single evaluation: a step
// far below its range (1E-12 over [0, 1] is 5E11 evaluations), a step of 0
// or NaN, and a modest step on a long equation.
TEST_F(Calculus, MethodsRefuseRequestsThatWouldTakeMinutes) {
    EquationPtr eq = parse("x^2");
    EquationPtr long_sum = parse(repeat_joined("sin(x)", "+", 1000));
    ASSERT_GT(long_sum->evaluation_size(), 1000u);
    const double nan = std::nan("");
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"Simpson, step 1E-12", [&] { integrate(*eq, 1, {0, 1, 1e-12, 0}); }},
        {"Simpson, step 0", [&] { integrate(*eq, 1, {0, 1, 0, 0}); }},
        {"Simpson, step NaN", [&] { integrate(*eq, 1, {0, 1, nan, 0}); }},
        // 2E7 evaluations of 1000 terms: the old bound on evaluations let
        // this run for two minutes.
        {"Simpson, long equation", [&] { integrate(*long_sum, 1, {0, 1, 1.0 / 2e7, 0}); }},
        {"RK4, step 1E-12", [&] { solve_ode(*eq, 1, 0, {0, 1, 1e-12, 0}, 1); }},
        {"RK4, step 0", [&] { solve_ode(*eq, 1, 0, {0, 1, 0, 0}, 1); }},
        {"RK4, long equation", [&] { solve_ode(*long_sum, 1, 0, {0, 1, 1.0 / 5e6, 0}, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eq->variables[0]->value = 7;
        long_sum->variables[0]->value = 7;
        auto e = catch_error(c.call);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_PRECISION);
        EXPECT_EQ(e->text.value_or(""), CALCULATION_TOO_LONG);
        // Refused up front: no point was evaluated.
        EXPECT_EQ(eq->variable_value(1), 7.0);
        EXPECT_EQ(long_sum->variable_value(1), 7.0);
    }
    // A range whose width overflows, or a result that does, is reported
    // instead of giving steps of infinite width or an infinite value.
    EquationPtr x = parse("x");
    const struct {
        const char* name;
        std::function<void()> call;
        const char* text;
    } overflows[] = {
        {"Simpson, range too wide", [&] { integrate(*x, 1, {-1e308, 1e308, 1e307, 0}); }, RANGE_TOO_WIDE_TEXT},
        {"RK4, range too wide", [&] { solve_ode(*x, 1, 0, {-1e308, 1e308, 1e308, 0}, 0); }, RANGE_TOO_WIDE_TEXT},
        {"Simpson, integral too large", [&] { integrate(*x, 1, {0, 1e300, 1e299, 0}); }, RESULT_TOO_LARGE_TEXT},
        {"RK4, solution too large", [&] { solve_ode(*x, 1, 0, {0, 1e300, 1e298, 0}, 0); }, RESULT_TOO_LARGE_TEXT},
    };
    for (const auto& c : overflows) {
        SCOPED_TRACE(c.name);
        auto e = catch_error(c.call);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_VALUE_RANGE);
        EXPECT_EQ(e->text.value_or(""), c.text);
    }
    // A short equation may take many evaluations: 2E7 of x^2 are well
    // within the bound and run.
    EXPECT_LT(method_work(2e7, eq->evaluation_size()), MAX_METHOD_WORK);
    EXPECT_NEAR(integrate(*eq, 1, {0, 1, 1.0 / (2e7 - 1), 0}).value, 1.0 / 3.0, 1e-9);
}

// ---------------------------------------------------------------------------
// Root finding

TEST_F(Calculus, FindRootTable) {
    struct Row {
        const char* source;
        CalcRange range;
        double near;       // the root expected
        double tolerance;  // how close the value must be to it
    };
    const std::vector<Row> rows = {
        {"x^2-4", {0, 5, 0, 1e-6}, 2, 1e-6},
        // Both ends positive: the scan finds the lower root first.
        {"x^2-4", {-5, 5, 0, 1e-6}, -2, 1e-6},
        // No sign change inside: the bracket grows until it holds 10.
        {"x^2-100", {0, 1, 0, 1e-6}, 10, 1e-6},
        // The ends pass a strict test of the accuracy.
        {"x-1", {1, 2, 0, 1e-6}, 1, 0},
        {"x-2", {1, 2, 0, 1e-6}, 2, 0},
        {"cos(x)", {0, 3, 0, 1e-10}, PI_VALUE / 2, 1e-9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        const double root = find_root(*eq, 1, row.range.from, row.range.to, row.range.acc);
        EXPECT_NEAR(root, row.near, row.tolerance);
        EXPECT_EQ(eq->variable_value(1), root);
        EXPECT_LE(std::fabs(eq->evaluate()), row.range.acc);
    }
}

TEST_F(Calculus, FindRootReportsWhenThereIsNoRoot) {
    struct Row {
        const char* source;
        CalcRange range;
    };
    const std::vector<Row> rows = {
        // No sign change anywhere, even after expanding the bracket.
        {"x^2+1", {0, 1, 0, 1e-6}},
        // A sign change at a pole: the midpoints close in on pi/2 and stop
        // moving, where the bisection would otherwise loop for ever.
        {"tan(x)", {1, 2, 0, 1e-6}},
        // A sign change at a jump: the values stay 0.5 in size to the end.
        {"int(x) - 0.5", {0.2, 1.7, 0, 1e-6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        const auto start = std::chrono::steady_clock::now();
        auto e = catch_error([&] { find_root(*eq, 1, row.range.from, row.range.to, row.range.acc); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_NO_ROOT);
        EXPECT_FALSE(e->text.has_value());
    }
}

TEST_F(Calculus, FindRootSaysWhenTheAccuracyCannotBeReached) {
    // The bisection closes in on the root, but rounding keeps every value
    // above an accuracy of 1E-300: the error says so and gives the best
    // value found, which the variable keeps.
    struct Row {
        const char* source;
        CalcRange range;
        double root;
    };
    const std::vector<Row> rows = {
        {"x^2 - 2", {0, 2, 0, 1e-300}, std::sqrt(2.0)},
        {"sin(x)", {3, 4, 0, 1e-300}, PI_VALUE},
        {"cos(x)", {0, 3, 0, 1e-300}, PI_VALUE / 2},
        {"x^3 - 10", {0, 5, 0, 1e-300}, std::cbrt(10.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        auto e = catch_error([&] { find_root(*eq, 1, row.range.from, row.range.to, row.range.acc); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_PRECISION);
        const double best = eq->variable_value(1);
        EXPECT_NEAR(best, row.root, 4e-16 * row.root);
        char expected[160];
        std::snprintf(expected, sizeof expected, ACCURACY_NOT_REACHED_FORMAT, best, std::fabs(eq->evaluate()));
        EXPECT_EQ(e->text.value_or(""), expected);
        EXPECT_NE(e->text.value_or("").find("cannot be reached"), std::string::npos);
    }
}

TEST_F(Calculus, FindRootPassesEvaluationErrorsOn) {
    EquationPtr eq = parse("ln(x)");
    auto e = catch_error([&] { find_root(*eq, 1, -1, 2, 1e-6); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->code, ERR_ARG_RANGE);
    EXPECT_EQ(e->text.value_or(""), "ln ");
    EXPECT_EQ(eq->variable_value(1), -1.0);
}

// ---------------------------------------------------------------------------
// Runge-Kutta ODE

TEST_F(Calculus, SolveOdeTable) {
    // One RK4 step of dy/dx = y multiplies y by 1 + h + h^2/2 + h^3/6 + h^4/24.
    const auto rk4_growth = [](double h, int steps) {
        return std::pow(1 + h + h * h / 2 + h * h * h / 6 + h * h * h * h / 24, steps);
    };
    struct Row {
        const char* source;
        const char* x;  // "" for none
        const char* y;
        CalcRange range;
        double y0;  // y at the start of the range
        double expected;
    };
    const std::vector<Row> rows = {
        {"y", "x", "y", {0, 1, 0.1, 0}, 1, rk4_growth(0.1, 10)},
        {"y", "", "y", {0, 1, 0.1, 0}, 1, rk4_growth(0.1, 10)},
        // A step larger than the range makes one step across it.
        {"y", "", "y", {0, 1, 2, 0}, 1, rk4_growth(1, 1)},
        // Exact for a slope in x alone: three steps of 1/3.
        {"x", "x", "y", {0, 1, 0.3, 0}, 0, 0.5},
        {"x^2", "x", "", {0, 1, 0.1, 0}, 0, 1.0 / 3},
        {"x*y", "x", "y", {0, 1, 0.01, 0}, 1, std::exp(0.5)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " x=" + row.x + " y=" + row.y);
        EquationPtr eq = parse(row.source);
        const double result = solve_ode(*eq, variable_number(*eq, row.x), variable_number(*eq, row.y), row.range, row.y0).value;
        EXPECT_NEAR(result, row.expected, 1e-9);
    }
}

TEST_F(Calculus, SolveOdeExponentialFallsJustBelowE) {
    EquationPtr eq = parse("y");
    const double y = solve_ode(*eq, 0, 1, {0, 1, 0.1, 0}, 1).value;
    EXPECT_GT(std::exp(1.0) - y, 1.5e-6);
    EXPECT_LT(std::exp(1.0) - y, 2.5e-6);
}

TEST_F(Calculus, SolveOdeLeavesTheLastStage) {
    EquationPtr eq = parse("x + y");
    const int x = variable_number(*eq, "x");
    const int y = variable_number(*eq, "y");
    const double result = solve_ode(*eq, x, y, {0, 1, 0.5, 0}, 1).value;
    // The variables hold the fourth stage of the last step, not the result.
    EXPECT_NEAR(eq->variable_value(x), 1.0, 1e-12);
    EXPECT_NE(eq->variable_value(y), result);
    // y' = x + y, y(0) = 1 has y = 2e^x - x - 1.
    EXPECT_NEAR(result, 2 * std::exp(1.0) - 2, 2e-3);
}

TEST_F(Calculus, SolveOdeSameVariableForXAndYKeepsY) {
    // x is written first, then y over it, so "x" acts as dy/dx = y.
    EquationPtr eq = parse("x");
    EXPECT_NEAR(solve_ode(*eq, 1, 1, {0, 1, 0.1, 0}, 1).value, std::exp(1.0), 3e-6);
}

TEST_F(Calculus, SolveOdeErrors) {
    EquationPtr eq = parse("1/x");
    auto e = catch_error([&] { solve_ode(*eq, 1, 0, {0, 1, 0.1, 0}, 1); });
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->code, ERR_DIVIDE_BY_ZERO);
    EXPECT_EQ(eq->variable_value(1), 0.0);

    auto undefined = catch_error([&] { solve_ode(*eq, 1, 5, {0, 1, 0.1, 0}, 1); });
    ASSERT_TRUE(undefined.has_value());
    EXPECT_EQ(undefined->code, ERR_UNDEFINED_VAR);
}

// ---------------------------------------------------------------------------
// Power series

TEST_F(Calculus, SeriesMatchesTaylorCoefficients) {
    struct Row {
        const char* source;
        double about;
        std::vector<double> coefficients;  // of (x - about)^k, k = 0, 1, ...
        double y = 0.0;
    };
    const double e = std::exp(1.0);
    const std::vector<Row> rows = {
        {"exp(x)", 0, {1, 1, 1.0 / 2, 1.0 / 6}},
        {"exp(x)", 1, {e, e, e / 2, e / 6, e / 24}},
        {"sin(x)", 0, {0, 1, 0, -1.0 / 6, 0, 1.0 / 120}},
        {"cos(x)", 0, {1, 0, -1.0 / 2, 0, 1.0 / 24}},
        {"tan(x)", 0, {0, 1, 0, 1.0 / 3, 0, 2.0 / 15}},
        {"ln(x)", 1, {0, 1, -1.0 / 2, 1.0 / 3, -1.0 / 4}},
        {"1/(1-x)", 0, {1, 1, 1, 1, 1}},
        {"sqrt(x)", 4, {2, 1.0 / 4, -1.0 / 64, 1.0 / 512}},
        {"arctan(x)", 0, {0, 1, 0, -1.0 / 3, 0, 1.0 / 5}},
        {"x^2", 3, {9, 6, 1, 0, 0}},
        {"exp(sin(x))", 0, {1, 1, 1.0 / 2, 0, -1.0 / 8, -1.0 / 15, -1.0 / 240, 1.0 / 90, 31.0 / 5760,
                            1.0 / 5670}},
        // A coefficient that keeps another variable: exp(xy) with y = 2.
        {"exp(x*y)", 0, {1, 2, 2, 4.0 / 3, 2.0 / 3}, 2.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " about " + std::to_string(row.about));
        EquationPtr eq = parse(row.source);
        set_variable_if_present(*eq, "y", row.y);
        const int terms = static_cast<int>(row.coefficients.size());
        EquationPtr s = series(*eq, "x", row.about, terms);
        // Two polynomials of degree below `terms` that agree at `terms`
        // points are equal, so this checks every coefficient.
        for (int i = 0; i < terms; ++i) {
            const double x = row.about + 0.3 * (i - terms / 2.0);
            double expected = 0;
            for (int k = terms - 1; k >= 0; --k) expected = expected * (x - row.about) + row.coefficients[k];
            SCOPED_TRACE(x);
            EXPECT_NEAR(value_at(*s, x, row.y), expected, 1e-9);
        }
    }
}

TEST_F(Calculus, SeriesTexts) {
    struct Row {
        const char* source;
        double about;
        int terms;
        const char* text;
    };
    const std::vector<Row> rows = {
        // In ascending powers of (x - a).
        {"exp(x)", 0, 4, "1 + x + 0.5x^2 + 0.16666666666666666x^3"},
        // The terms of order 3 and 4 vanish.
        {"x^2", 3, 5, "9 + 6(x - 3) + (x - 3)^2"},
        // One term: the value at the point, folded.
        {"abs(x)", -2, 1, "2"},
        // A coefficient -1 is written as a minus sign alone (it was "1 - 1x").
        {"exp(-x)", 0, 3, "1 - x + 0.5x^2"},
        {"1/(1+x)", 0, 4, "1 - x + x^2 - x^3"},
        {"exp(-x)", 1, 2, "0.36787944117144233 - 0.36787944117144233(x - 1)"},
        {"2 - x", 5, 2, "-3 - (x - 5)"},
        {"exp(-x)*y", 0, 3, "y - y * x + y / 2 * x^2"},
        {"1/x", 1, 3, "1 - (x - 1) + (x - 1)^2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        EquationPtr s = series(*eq, "x", row.about, row.terms);
        EXPECT_EQ(s->text, row.text);
        ASSERT_EQ(s->variable_count(), eq->variable_count());
        EXPECT_EQ(s->variable_value(1), row.about);
    }
}

// In degree mode the series is that of the degree function: near the point
// it agrees with the function and its slope with the derivative, in both
// routes (the numeric one for one variable, the symbolic one when another
// variable takes part).
TEST_F(Calculus, SeriesInDegreeModeIsTheSeriesOfTheDegreeFunction) {
    struct Row {
        const char* source;
        double about;
        double near;
    };
    const std::vector<Row> rows = {
        {"sin(x)", 30, 31}, {"cos(x)", 60, 58}, {"tan(x)", 20, 21}, {"sec(x)", 40, 41},
        {"cosec(x)", 40, 41}, {"cot(x)", 40, 41}, {"arcsin(x)", 0.5, 0.51}, {"arccos(x)", 0.5, 0.49},
        {"arctan(x)", 1, 1.02}, {"sin(2x) * cos(x)", 10, 11},
    };
    for (const Row& row : rows) {
        for (const char* extra : {"", " + 0y"}) {
            const std::string source = std::string(row.source) + extra;
            SCOPED_TRACE(source);
            EquationPtr eq = parse(source);
            eq->radians = false;
            EquationPtr s = series(*eq, "x", row.about, 20);
            EXPECT_FALSE(s->radians);
            const double exact = value_at(*eq, row.near);
            EXPECT_NEAR(value_at(*s, row.near), exact, 1e-9 * std::fmax(1.0, std::fabs(exact)));
            // The slope at the point is the derivative's value there.
            EquationPtr d = derive(*eq, "x");
            d->radians = false;
            const double h = 1e-4;
            const double slope = (value_at(*s, row.about + h) - value_at(*s, row.about - h)) / (2 * h);
            EXPECT_NEAR(slope, value_at(*d, row.about), 1e-7 * std::fmax(1.0, std::fabs(slope)));
        }
    }
}

// The series of a Bessel function agrees with the function near the point:
// by Taylor arithmetic for one variable, symbolically (fewer terms, since
// each derivative doubles the Bessel terms) when another variable takes part.
TEST_F(Calculus, SeriesOfBesselFunctions) {
    struct Row {
        const char* source;
        double about;
        double near;
        int terms;
        double tolerance;
    };
    const std::vector<Row> rows = {
        {"bessj(0, x)", 1, 1.5, 20, 1e-12},
        {"bessj(3, x)", 4, 4.6, 20, 1e-12},
        {"bessj(1, 2x)", 0.5, 0.8, 20, 1e-12},
        {"x^2 bessj(2, x)", -1, -1.3, 20, 1e-12},
        {"bessj(1, x) + 0y", 2, 2.3, 8, 1e-7},
        {"bessj(0, x^2) + 0y", 1, 1.1, 8, 1e-6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EquationPtr eq = parse(row.source);
        EquationPtr s = series(*eq, "x", row.about, row.terms);
        EXPECT_NEAR(value_at(*s, row.near), value_at(*eq, row.near), row.tolerance) << s->text;
    }
}

TEST_F(Calculus, SeriesFoldsAngleConstantsOfTheSourceInItsUnit) {
    // The source keeps cos 60 as a node; the coefficients become numbers in
    // degrees, never in the radians of the working derivatives.
    EquationPtr eq = parse("x * cos(60) + sin(30)");
    eq->radians = false;
    EquationPtr s = series(*eq, "x", 0, 2);
    EXPECT_EQ(s->text.find("cos"), std::string::npos) << s->text;
    EXPECT_EQ(s->text.find("sin"), std::string::npos) << s->text;
    EXPECT_NEAR(value_at(*s, 2), 1.5, 1e-9);
}

TEST_F(Calculus, SeriesErrors) {
    struct Row {
        std::string source;
        int var;
        double about;
        int terms;
        int code;
        const char* text;  // null for none
    };
    // Every derivative copies the long sum whole, order after order.
    const std::string long_factor = "sin(x) * (" + repeat_joined("y", " + ", 100'000) + ")";
    const std::vector<Row> rows = {
        {"abs(x)", 1, -2, 2, ERR_DIFFERENTIATE, "abs "},
        {"x", 2, 0, 3, ERR_UNDEFINED_VAR, nullptr},
        {"x", 0, 0, 3, ERR_UNDEFINED_VAR, nullptr},
        // The point put into 1/x divides by zero.
        {"1/x", 1, 0, 2, ERR_DIVIDE_BY_ZERO, nullptr},
        // 171! is not a finite double.
        {"x", 1, 0, 172, ERR_VALUE_RANGE, "!"},
        // Derivatives that grow without end outgrow the bound; another
        // variable keeps the coefficients symbolic.
        {"exp(sin(x)) * y", 1, 0, 40, ERR_DIFFERENTIATE, TOO_LARGE_TEXT},
        {"x*exp(x)*sin(x) * y", 1, 0, 60, ERR_DIFFERENTIATE, TOO_LARGE_TEXT},
        // Each derivative is within its bound, the series as a whole is not.
        {long_factor, 1, 0, 10, ERR_DIFFERENTIATE, TOO_LARGE_TEXT},
        // A point that is not a finite number (a dialog field such as
        // 1E+308*10 evaluates to inf) printed as "(x - INF) * exp INF".
        {"exp(x)", 1, INFINITY, 3, ERR_ARG_RANGE, SERIES_POINT_TEXT},
        {"x^2", 1, -INFINITY, 1, ERR_ARG_RANGE, SERIES_POINT_TEXT},
        {"sin(x)", 1, NAN, 2, ERR_ARG_RANGE, SERIES_POINT_TEXT},
        // A finite point whose coefficient is not a finite number.
        {"exp(x)", 1, 710, 2, ERR_VALUE_RANGE, "exp "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source.substr(0, 40) + " terms " + std::to_string(row.terms));
        EquationPtr eq = parse(row.source);
        if (row.var == 1) set_variable_if_present(*eq, "x", row.about);
        const auto start = std::chrono::steady_clock::now();
        auto e = catch_error([&] { power_series(*eq, row.var, row.terms); });
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, row.code);
        if (row.text == nullptr)
            EXPECT_FALSE(e->text.has_value());
        else
            EXPECT_EQ(e->text.value_or(""), row.text);
    }
}

TEST_F(Calculus, SeriesUpToTheHighestOrder) {
    // 171 terms reach order 170, whose factorial is still finite.
    EquationPtr eq = parse("x^2 + 1");
    EquationPtr s = series(*eq, "x", 1, 171);
    EXPECT_NEAR(value_at(*s, 2.5), 7.25, 1e-12);
}

}  // namespace
