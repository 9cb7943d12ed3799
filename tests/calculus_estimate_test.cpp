// The error estimates of Simpson integration and of the Runge-Kutta ODE
// solver: smooth integrands and equations at the usual steps are trusted
// and their estimate is close to the real error, measured against closed
// forms; poles inside the range, an equation that blows up and a stiff one
// are flagged as doubtful. The values themselves are those of the methods
// as they always were.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::variable_number;

namespace {

using EquationPtr = std::unique_ptr<Equation>;

const double NO_VALUE = std::nan("");  // no closed form: the integral diverges

class CalculusEstimate : public ::testing::Test {
protected:
    EqnParser parser;
    EquationPtr parse(const std::string& text) { return EquationPtr(parser.parse(text.c_str())); }
};

/// The estimate is a fair picture of the real error: never below half of
/// it, and not above thirty times it (where the error of the rule cancels
/// between parts of the range, as for 1/(1+x^2) on [-1, 1], the coarser
/// rules cancel less). Where the real error is rounding only, as for sin x
/// over a whole period, there is nothing to compare.
void expect_estimate_near(double estimate, double real_error, double scale) {
    if (real_error < 1e-13 * scale) return;
    EXPECT_GT(estimate, real_error / 2);
    EXPECT_LT(estimate, real_error * 30);
}

struct IntegralRow {
    const char* source;
    CalcRange range;
    double exact;  // the integral, from its closed form; NaN where it diverges
    bool doubtful;
};

// The default step of the settings is 0.1; the ranges hold an even and an
// odd number of Simpson panels (n = 10 and n = 5 on [-1, 1] and [0, 1]).
const std::vector<IntegralRow>& integral_rows() {
    static const std::vector<IntegralRow> rows = {
        {"x^4", {-1, 1, 0.1, 0}, 0.4, false},
        {"x^5 - 3*x^2", {-1, 2, 0.1, 0}, 1.5, false},
        {"x^3 - 2*x", {0, 2, 0.1, 0}, 0, false},
        {"exp(-x^2)", {-1, 1, 0.1, 0}, std::sqrt(PI_VALUE) * std::erf(1.0), false},
        {"exp(-x^2)", {0, 1, 0.1, 0}, std::sqrt(PI_VALUE) / 2 * std::erf(1.0), false},
        {"exp(-x^2)", {-3, 3, 0.1, 0}, std::sqrt(PI_VALUE) * std::erf(3.0), false},
        {"sin(x)", {0, 3, 0.1, 0}, 1 - std::cos(3.0), false},
        {"sin(x)", {0, 10, 0.1, 0}, 1 - std::cos(10.0), false},
        // An odd integrand: the value is 0, its scale is not.
        {"sin(x)", {-PI_VALUE, PI_VALUE, 0.1, 0}, 0, false},
        {"cos(x)", {-1, 1, 0.1, 0}, 2 * std::sin(1.0), false},
        {"sin(5*x)", {0, 3, 0.1, 0}, (1 - std::cos(15.0)) / 5, false},
        {"1/(1+x^2)", {-1, 1, 0.1, 0}, PI_VALUE / 2, false},
        {"1/(1+x^2)", {-5, 5, 0.1, 0}, 2 * std::atan(5.0), false},
        {"exp(x)", {0, 5, 0.1, 0}, std::exp(5.0) - 1, false},
        {"exp(x)", {1, -2, 0.1, 0}, std::exp(-2.0) - std::exp(1.0), false},
        {"x^8", {0, 2, 0.1, 0}, 512.0 / 9, false},
        // Poles inside the range: the integral diverges.
        {"tan(x)", {0, 3, 0.01, 0}, NO_VALUE, true},
        {"tan(x)", {0, 3, 0.1, 0}, NO_VALUE, true},
        {"tan(x)", {0, 3, 0.001, 0}, NO_VALUE, true},
        {"1/(x-0.56)", {-1, 1, 0.1, 0}, NO_VALUE, true},
        {"1/(x-0.5001)", {-1, 1, 0.1, 0}, NO_VALUE, true},
        {"1/(x-0.56)^2", {-1, 1, 0.1, 0}, NO_VALUE, true},
        {"1/(x-1.04)^3", {-2, 1.5, 0.1, 0}, NO_VALUE, true},
        {"(abs(x-0.56))^(-1.5)", {-1, 1, 0.1, 0}, NO_VALUE, true},
        // Integrable, but Simpson misses most of it.
        {"1/x", {0.001, 1, 0.1, 0}, std::log(1000.0), true},
        {"ln(abs(x-0.56))", {-1, 1, 0.1, 0},
         (0.44 * std::log(0.44) - 0.44) - (-1.56 * std::log(1.56) + 1.56), true},
    };
    return rows;
}

TEST_F(CalculusEstimate, IntegralsSayWhenTheyMayBeWrong) {
    for (const IntegralRow& row : integral_rows()) {
        SCOPED_TRACE(std::string(row.source) + " from " + std::to_string(row.range.from) + " to " +
                     std::to_string(row.range.to) + " step " + std::to_string(row.range.step));
        EquationPtr eq = parse(row.source);
        const IntegralResult r = integrate(*eq, 1, row.range);
        EXPECT_EQ(r.may_be_wrong(), row.doubtful) << "estimate " << r.error_estimate << ", scale " << r.scale;
        if (!row.doubtful) expect_estimate_near(r.error_estimate, std::fabs(r.value - row.exact), r.scale);
    }
}

// The value, the step and the point named stay what the rule gives: the
// pole of tan x at pi/2 lies between the points 1.57 and 1.58, and tan x is
// largest at 1.57.
TEST_F(CalculusEstimate, IntegralOfTanAcrossItsPoleKeepsItsValue) {
    EquationPtr eq = parse("tan(x)");
    const IntegralResult r = integrate(*eq, 1, {0, 3, 0.01, 0});
    EXPECT_NEAR(r.value, 16.534506, 5e-7);
    EXPECT_EQ(r.intervals, 300);
    EXPECT_NEAR(r.step_used, 0.01, 1e-15);
    EXPECT_NEAR(r.largest_at, 1.57, 1e-12);
    EXPECT_TRUE(r.may_be_wrong());
    EXPECT_GT(r.error_estimate, 0.1);
}

// Simpson is exact for cubics, and so is every coarser rule the estimate
// compares it with: for any number of panels, even or odd, the estimate is
// rounding only. A wrong weight in either pairing of the coarse points
// shows here.
TEST_F(CalculusEstimate, CubicsHaveNoEstimatedError) {
    EquationPtr eq = parse("x^3 - 2*x^2 + 3");
    for (int n = 2; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const IntegralResult r = integrate(*eq, 1, {-1, 2, 3.0 / (2 * n), 0});
        ASSERT_EQ(r.intervals, 2 * n);
        EXPECT_NEAR(r.value, 6.75, 1e-12);
        EXPECT_LT(r.error_estimate, 1e-13 * r.scale);
    }
}

// The estimate follows the real error as the number of panels changes, for
// an odd number of panels as well as an even one: the 3/8 section at the end
// carries its own factor.
TEST_F(CalculusEstimate, EstimateFollowsTheErrorForEveryNumberOfPanels) {
    EquationPtr eq = parse("exp(x)");
    const double exact = std::exp(1.0) - 1;
    for (int n = 2; n <= 30; ++n) {
        SCOPED_TRACE(n);
        const IntegralResult r = integrate(*eq, 1, {0, 1, 1.0 / (2 * n), 0});
        ASSERT_EQ(r.intervals, 2 * n);
        const double real_error = std::fabs(r.value - exact);
        EXPECT_GT(r.error_estimate, real_error / 2);
        EXPECT_LT(r.error_estimate, real_error * 2);
    }
}

TEST_F(CalculusEstimate, TwoIntervalsGiveNoEstimate) {
    EquationPtr eq = parse("1/(x-0.3)");
    const IntegralResult r = integrate(*eq, 1, {0, 1, 0.3, 0});
    EXPECT_EQ(r.intervals, 2);
    EXPECT_NEAR(r.step_used, 0.5, 1e-15);
    EXPECT_TRUE(std::isnan(r.error_estimate));
    EXPECT_FALSE(r.may_be_wrong());
}

// Poles placed at random inside random ranges, of functions whose integral
// across the pole does not exist: every one is flagged. Points that fall on
// a pole raise a division by zero and are left out.
TEST_F(CalculusEstimate, RandomInteriorPolesAreFlagged) {
    std::mt19937 random(20270104);
    std::uniform_real_distribution<double> unit(0, 1);
    const char* shapes[] = {"1/(x-c)", "1/(x-c)^2", "1/(x-c)^3", "(abs(x-c))^(-1.5)", "x/(x-c)"};
    const double steps[] = {0.1, 0.05, 0.01, 0.2, 0.03};
    int flagged = 0;
    int tried = 0;
    for (int i = 0; i < 200; ++i) {
        const double from = -5 * unit(random);
        const double to = from + 1 + 5 * unit(random);
        const double pole = from + (to - from) * (0.05 + 0.9 * unit(random));
        const double step = steps[i % 5];
        EquationPtr eq = parse(shapes[i % 5]);
        engine_test::set_variable(*eq, "c", pole);
        try {
            const IntegralResult r = integrate(*eq, variable_number(*eq, "x"), {from, to, step, 0});
            ++tried;
            if (r.may_be_wrong()) ++flagged;
            else ADD_FAILURE() << shapes[i % 5] << " c = " << pole << " on [" << from << ", " << to << "] step " << step
                               << ": estimate " << r.error_estimate << ", scale " << r.scale;
        } catch (const error_struct&) {
        }
    }
    EXPECT_GT(tried, 150);
    EXPECT_EQ(flagged, tried);
}

struct OdeRow {
    const char* source;
    CalcRange range;
    double y0;        // y at the start of the range
    double exact;     // y at the end, from the closed form; NaN where there is none
    bool doubtful;
};

TEST_F(CalculusEstimate, OdeSolutionsSayWhenTheyMayBeWrong) {
    const std::vector<OdeRow> rows = {
        {"y", {0, 1, 0.1, 0}, 1, std::exp(1.0), false},
        {"y", {-1, 1, 0.1, 0}, 1, std::exp(2.0), false},
        {"-2*x*y", {0, 2, 0.1, 0}, 1, std::exp(-4.0), false},
        {"cos(x)", {0, 3, 0.1, 0}, 0, std::sin(3.0), false},
        {"x*y", {0, 1, 0.1, 0}, 1, std::exp(0.5), false},
        // y = 1.5 e^-x + (sin x - cos x)/2
        {"sin(x) - y", {0, 5, 0.1, 0}, 1, 1.5 * std::exp(-5.0) + (std::sin(5.0) - std::cos(5.0)) / 2, false},
        // y = 1/(1 - x), five steps: the check runs three.
        {"y^2", {0, 0.5, 0.1, 0}, 1, 2, false},
        {"1/(1+x^2)", {-1, 1, 0.1, 0}, 0, PI_VALUE / 2, false},
        {"sin(10*x)", {0, 3, 0.1, 0}, 0, (1 - std::cos(30.0)) / 10, false},
        // Decays fast but stays stable at this step: the error is small
        // beside y(0) = 1.
        {"-10*y", {0, 1, 0.1, 0}, 1, std::exp(-10.0), false},
        // Through the pole of tan x at pi/2.
        {"tan(x)", {0, 3, 0.1, 0}, 0, NO_VALUE, true},
        {"tan(x)", {0, 3, 0.01, 0}, 0, NO_VALUE, true},
        // Stiff: RK4 is unstable at this step and grows to 2.45E+246
        // where y = e^-1000x is about 5E-435.
        {"-1000*y", {0, 1, 0.01, 0}, 1, NO_VALUE, true},
        {"-50*y", {0, 1, 0.1, 0}, 1, NO_VALUE, true},
        // y = 1/(1 - x) is 100 at 0.99; RK4 gives about 50.
        {"y^2", {0, 0.99, 0.1, 0}, 1, 100, true},
    };
    for (const OdeRow& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " from " + std::to_string(row.range.from) + " to " +
                     std::to_string(row.range.to) + " step " + std::to_string(row.range.step));
        EquationPtr eq = parse(row.source);
        const OdeResult r = solve_ode(*eq, variable_number(*eq, "x"), variable_number(*eq, "y"), row.range, row.y0);
        EXPECT_EQ(r.may_be_wrong(), row.doubtful) << "estimate " << r.error_estimate << ", scale " << r.scale;
        if (!row.doubtful) expect_estimate_near(r.error_estimate, std::fabs(r.value - row.exact), r.scale);
    }
}

TEST_F(CalculusEstimate, StiffOdeKeepsItsValueAndNamesWhereItGrew) {
    EquationPtr eq = parse("-1000*y");
    const OdeResult r = solve_ode(*eq, 0, 1, {0, 1, 0.01, 0}, 1);
    EXPECT_NEAR(r.value / 2.4507494e246, 1, 1e-7);
    EXPECT_EQ(r.steps, 100);
    EXPECT_EQ(r.scale, std::fabs(r.value));
    EXPECT_NEAR(r.largest_at, 1, 1e-12);
    EXPECT_TRUE(r.may_be_wrong());
}

// The check at twice the step runs after the solution, and the variables
// are given back the last stage of the solution's own run.
TEST_F(CalculusEstimate, OdeCheckLeavesTheVariablesAsTheSolutionDid) {
    EquationPtr eq = parse("x + y");
    const int x = variable_number(*eq, "x");
    const int y = variable_number(*eq, "y");
    // y' = x + y, y(0) = 1 has y = 2e^x - x - 1; two steps of 0.5, the last
    // stage at x = 1 and y = y(0.5) + k3 of the second step.
    const double h = 0.5;
    const double y_half = solve_ode(*eq, x, y, {0, 0.5, h, 0}, 1).value;
    const double k1 = h * (0.5 + y_half);
    const double k2 = h * (0.75 + y_half + k1 / 2);
    const double k3 = h * (0.75 + y_half + k2 / 2);
    solve_ode(*eq, x, y, {0, 1, h, 0}, 1);
    EXPECT_NEAR(eq->variable_value(x), 1.0, 1e-12);
    EXPECT_NEAR(eq->variable_value(y), y_half + k3, 1e-12);
}

// A check run whose larger steps meet an error the solution never met
// leaves the estimate infinite: the solution stands and is doubtful.
TEST_F(CalculusEstimate, OdeCheckThatFailsMakesTheSolutionDoubtful) {
    // Three steps of 1/3 have their stages at multiples of 1/6; the check's
    // two steps of 0.5 have one at 0.25, where dy/dx = 1/(x - 0.25) fails.
    EquationPtr eq = parse("1/(x-0.25)");
    const OdeResult r = solve_ode(*eq, 1, 0, {0, 1, 0.3, 0}, 0);
    EXPECT_EQ(r.steps, 3);
    EXPECT_TRUE(std::isfinite(r.value));
    EXPECT_TRUE(std::isinf(r.error_estimate));
    EXPECT_TRUE(r.may_be_wrong());
    // The variable holds the last stage of the solution's run.
    EXPECT_NEAR(eq->variable_value(1), 1.0, 1e-12);
}

}  // namespace
