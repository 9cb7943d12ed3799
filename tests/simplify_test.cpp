// Simplify: readable results of repeated derivatives, the domain rules of
// cancelling and collecting, the value kept at random points of random
// equations and of the fuzz corpus, idempotence, and long and deep trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/symbolic/simplify.h"
#include "tests/engine_test_support.h"
#include "tests/random_tree.h"

using namespace zym;

namespace {

using engine_test::parse;

std::unique_ptr<Equation> simplified(EqnParser& parser, const char* text) {
    auto eq = parse(parser, text);
    simplify_and_print(*eq);
    return eq;
}

/// The n-th derivative in x, simplified after every step.
std::unique_ptr<Equation> derivative_of(EqnParser& parser, const char* text, int times) {
    auto eq = parse(parser, text);
    for (int i = 0; i < times; ++i) {
        auto d = differentiate(*eq, engine_test::variable_number(*eq, "x"));
        simplify_and_print(*d);
        eq = std::move(d);
    }
    return eq;
}

double value_at(Equation& eq, double x) {
    engine_test::set_variable_if_present(eq, "x", x);
    engine_test::set_variable_if_present(eq, "y", 0.5 * x + 1);
    return eq.evaluate();
}

/// A tree's value where it has one; nullopt where evaluation fails.
std::optional<double> try_value(Equation& eq) {
    try {
        return eq.evaluate();
    } catch (const error_struct&) {
        return std::nullopt;
    }
}

struct ReadableCase {
    const char* input;
    int derivatives;
    const char* text;      ///< the simplified text
    const char* expected;  ///< an equal equation written by hand
};

TEST(SimplifyReadable, DerivativesAndPolynomials) {
    const std::vector<ReadableCase> rows = {
        {"x^3*sin(x)", 1, "x^3 * cos x + 3x^2 * sin x", "x^3*cos(x) + 3*x^2*sin(x)"},
        {"(x^2+1)^3", 1, "6x * (x^2 + 1)^2", "6*x*(x^2+1)^2"},
        {"x*exp(x)*sin(x)", 1, "x * exp x * sin x + x * exp x * cos x + exp x * sin x",
         "exp(x)*(sin(x) + x*sin(x) + x*cos(x))"},
        {"x*exp(x)*sin(x)", 2, "2x * exp x * cos x + 2exp x * sin x + 2exp x * cos x",
         "2*exp(x)*(x*cos(x) + sin(x) + cos(x))"},
        {"3 + x^4 - 2*x + 7*x^9 + x - x^2 + 5*x^3 + 2*x^2 - x^8 + 4*x^6", 0,
         "7x^9 - x^8 + 4x^6 + x^4 + 5x^3 + x^2 - x + 3", "7x^9 - x^8 + 4x^6 + x^4 + 5x^3 + x^2 - x + 3"},
        {"x^10 + 2*x^9 + 3*x^8 + 4*x^7 + 5*x^6 + 6*x^5 + 7*x^4 + 8*x^3 + 9*x^2 + 10*x", 1,
         "10x^9 + 18x^8 + 24x^7 + 28x^6 + 30x^5 + 30x^4 + 28x^3 + 24x^2 + 18x + 10",
         "10x^9 + 18x^8 + 24x^7 + 28x^6 + 30x^5 + 30x^4 + 28x^3 + 24x^2 + 18x + 10"},
        {"exp(sin(x))", 2, "-exp (sin x) * sin x + exp (sin x) * (cos x)^2",
         "exp(sin(x))*((cos(x))^2 - sin(x))"},
        {"x^2*y + y*x*x - 3*y*x^2", 0, "-x^2 * y", "-x^2*y"},
    };
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto eq = derivative_of(parser, row.input, row.derivatives);
        if (row.derivatives == 0) simplify_and_print(*eq);
        EXPECT_EQ(eq->text, row.text);
        auto expected = parse(parser, row.expected);
        for (const double x : {-1.7, -0.3, 0.4, 1.1, 2.5})
            EXPECT_NEAR(value_at(*eq, x), value_at(*expected, x), 1e-12 * std::max(1.0, std::fabs(value_at(*expected, x))))
                << "at x = " << x;
    }
}

TEST(SimplifyReadable, TwentiethDerivativesStaySmallAndRight) {
    const struct {
        const char* input;
        std::size_t most_nodes;
        std::vector<double> points;  ///< where the function is smooth
    } rows[] = {{"exp(sin(x))", 1000, {-0.8, 0.3, 1.4}},
                {"x*exp(x)*sin(x)", 30, {-0.8, 0.3, 1.4}},
                {"tan(x)", 150, {-0.8, 0.3, 1.0}},
                // x^x keeps its power whole: every term is x^x times powers
                // of ln x + 1 and of 1 / x.
                {"x^x", 2000, {0.6, 1.4, 2.5}}};
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto d19 = derivative_of(parser, row.input, 19);
        auto d20 = derivative_of(parser, row.input, 20);
        EXPECT_LE(count_nodes(d20->root, SIZE_MAX), row.most_nodes);
        // The 20th against a central difference of the 19th.
        for (const double x : row.points) {
            const double h = 1e-5;
            const double difference = (value_at(*d19, x + h) - value_at(*d19, x - h)) / (2 * h);
            const double exact = value_at(*d20, x);
            EXPECT_NEAR(exact, difference, 1e-6 * std::max(1.0, std::fabs(exact))) << "at x = " << x;
        }
    }
}

TEST(SimplifyReadable, RepeatedDerivativesHaveTheirExactValues) {
    // k-th derivatives at a point, k = 1, 2, ..., worked out from the
    // Taylor coefficients of the function there in exact rational
    // arithmetic: x^x at 1 as exp((1 + t) ln(1 + t)), tan x at 0 as
    // sin / cos (the tangent numbers at its odd orders), exp(sin x) at 0.
    const struct {
        const char* input;
        double at;
        std::vector<double> derivatives;
    } rows[] = {
        {"x^x", 1,
         {1, 2, 3, 8, 10, 54, -42, 944, -5112, 47160, -419760, 4297512, -47607144, 575023344, -7500202920,
          105180931200, -1578296510400, 25238664189504, -428528786243904, 7700297625889920}},
        {"tan(x)", 0,
         {1, 0, 2, 0, 16, 0, 272, 0, 7936, 0, 353792, 0, 22368256, 0, 1903757312, 0, 209865342976, 0,
          29088885112832, 0}},
        {"exp(sin(x))", 0, {1, 1, 0, -3, -8, -3, 56, 217, 64, -2951, -12672, 5973, 309376, 1237173, -2917888,
                            -52635599, -163782656, 1126610929, 12716052480, 20058390573}},
    };
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto eq = parse(parser, row.input);
        for (std::size_t k = 1; k <= row.derivatives.size(); ++k) {
            SCOPED_TRACE(k);
            auto d = differentiate(*eq, engine_test::variable_number(*eq, "x"));
            simplify_and_print(*d);
            const double want = row.derivatives[k - 1];
            EXPECT_NEAR(value_at(*d, row.at), want, 1e-9 * std::max(1.0, std::fabs(want))) << d->text;
            eq = std::move(d);
        }
    }
}

struct DomainCase {
    const char* input;
    const char* text;
};

TEST(SimplifyDomain, CancelsAndCollectsOnlyWhereTheDomainStays) {
    const std::vector<DomainCase> rows = {
        // Like terms.
        {"2*x + 3*x", "5x"},
        {"x - x", "0"},
        {"sin(x)*exp(x) - exp(x)*sin(x) + 1", "1"},
        {"sqrt(x) - sqrt(x)", "sqrt x - sqrt x"},
        {"1/x - 1/x", "1 / x - 1 / x"},
        {"ln(x) + 1 - ln(x)", "ln x - ln x + 1"},
        {"x + y - x", "y"},
        // Equal factors.
        {"x*x", "x^2"},
        {"x^2*x^3*x", "x^6"},
        {"x/x", "x / x"},
        {"x^3/x", "x^3 / x"},
        {"x^5/x^2", "x^4 / x"},
        {"x^2/x^5", "1 / x^3"},
        {"x^3/x^3", "x / x"},
        {"1/x/x", "1 / x^2"},
        {"x^0.5*x^0.5", "x^0.5 * x^0.5"},
        {"x^a*x^b", "x^a * x^b"},
        {"2^x*2^y", "2^(x + y)"},
        {"(exp(x))^a*(exp(x))^b", "(exp x)^(a + b)"},
        {"exp(x)*exp(x)", "(exp x)^2"},
        {"(x*y)^2", "x^2 * y^2"},
        {"(x^2)^0.5", "(x^2)^0.5"},
        {"(x^0.5)^2", "(x^0.5)^2"},
        // A power -1 of a quotient or of a power, and a division by a
        // quotient, are collected only where the domain stays: 2 / x is
        // undefined at x = 0, so its power -1 is not 0.5x (as it was), and
        // x^-1 is, so 1 / x^-1 is not x. A number comes out of a divisor
        // kept whole, as it does when its text is read back.
        {"y*(2/x)^(0-1)", "0.5y / (1 / x)"},
        {"1/x^(0-1)", "1 / (1 / x)"},
        {"(x^-1)^-1", "1 / (1 / x)"},
        {"1/x^-2", "1 / (1 / x^2)"},
        {"(2/x)^-2", "0.25 / (1 / x^2)"},
        {"(x^-0.5)^-0.5", "1 / (1 / x^0.25)"},
        {"x/(y/z)", "x / (y / z)"},
        {"1/(x/(y/z))", "1 / (x / (y / z))"},
        {"(x^0.5)^-1", "1 / x^0.5"},
        {"(x^0.5)^-2", "1 / (x^0.5)^2"},
        {"(x*y)^-2", "1 / (x^2 * y^2)"},
        {"(3*x^2)^-1", "0.3333333333333333 / x^2"},
        {"(2/exp(x))^-1", "0.5exp x"},
        // Multiplying out and order.
        {"2*x*(x+1)", "2x^2 + 2x"},
        {"(x+1)*(x-1)", "(x - 1) * (x + 1)"},
        {"(x+1)/x", "(x + 1) / x"},
        // A divisor is multiplied into a sum only where a term divides by
        // it too, so that the divisors of that term merge.
        {"(1/x + 1)/x", "1 / x + 1 / x^2"},
        {"(y/x^2 + y)/x", "y / x + y / x^3"},
        {"(1/x + 1)/(x*y)", "(1 / x + 1) / (x * y)"},
        {"(1/x + 1)/x^0.5", "(1 / x + 1) / x^0.5"},
        {"1 + x + x^2 + x^3", "x^3 + x^2 + x + 1"},
        {"y^2 + x*y + x^2", "x^2 + x * y + y^2"},  // variables by name, whatever their numbers
        {"sin(2*x + x)", "sin (3x)"},
        {"x - 3*y + 2", "x - 3y + 2"},
    };
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(simplified(parser, row.input)->text, row.text);
    }
}

TEST(SimplifyDomain, KeptCancellationsStayUndefinedWhereTheyWere) {
    const struct {
        const char* input;
        double x;  ///< a point outside the domain
    } rows[] = {{"sqrt(x) - sqrt(x)", -1}, {"1/x - 1/x", 0}, {"x/x", 0}, {"x^2/x", 0}, {"x^5/x^2", 0}, {"x^3/x^3", 0}, {"(1/x + 1)/x", 0}, {"x^0.5*x^0.5", -1},
                {"y*(2/x)^(0-1)", 0}, {"1/x^(0-1)", 0}, {"(x^-1)^-1", 0}, {"(2/x)^-2", 0}, {"(x^-0.5)^-0.5", 0},
                {"1/(1/x)", 0}, {"(x^0.5)^2", -1}, {"(x^0.5)^-2", -1}, {"(x^0.5)^-1", 0}};
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto eq = simplified(parser, row.input);
        engine_test::set_variable(*eq, "x", row.x);
        EXPECT_FALSE(try_value(*eq).has_value()) << eq->text;
    }
}

/// x op number, a tree that the tidy never leaves, built by hand.
std::unique_ptr<Equation> hand_built(int32_t op, double number) {
    auto eq = std::make_unique<Equation>();
    eq->append_variable("x");
    EqnTree::set_node(eq->root, op, 0, 0);
    EqnTree::set_node(eq->insert_left(eq->root), NT_VARIABLE, 1, 0);
    EqnTree::set_node(eq->insert_right(eq->root), NT_NUMBER, number, 0);
    return eq;
}

TEST(SimplifyDomain, LeavesATreeItCannotCollectAsItIs) {
    std::vector<std::pair<const char*, std::unique_ptr<Equation>>> rows;
    rows.emplace_back("x / 0", hand_built(NT_DIVIDE, 0.0));
    rows.emplace_back("x + infinity", hand_built(NT_PLUS, std::numeric_limits<double>::infinity()));
    rows.emplace_back("x * NaN", hand_built(NT_TIMES, std::numeric_limits<double>::quiet_NaN()));
    // (x * 1e300) * 1e300: the product of the numbers overflows.
    auto overflow = hand_built(NT_TIMES, 1e300);
    EqnNode* top = overflow->insert_parent(overflow->root);
    EqnTree::set_node(top, NT_TIMES, 0, 0);
    EqnTree::set_node(overflow->insert_right(top), NT_NUMBER, 1e300, 0);
    rows.emplace_back("x * 1e300 * 1e300", std::move(overflow));
    for (auto& [name, eq] : rows) {
        SCOPED_TRACE(name);
        const std::string before = engine_test::tree_shape(*eq);
        EXPECT_FALSE(collect_like_terms(*eq));
        EXPECT_EQ(engine_test::tree_shape(*eq), before);
    }
}

TEST(SimplifyIdempotent, ASecondSimplifyChangesNothing) {
    const std::vector<DomainCase> rows = {
        // The power -1 of (-1)^tanr was kept as a factor of its own, while
        // the division it prints as gave (-1)^-tanr: the factors of the
        // denominator came back in another order.
        {"aarctanr^--1**tanr^--13", "-13 / (-1^tanr * aarctanr)"},
        {"1/(x*(-2)^y)", "1 / (-2^y * x)"},
        {"(x*(-2)^y)^-1", "1 / (-2^y * x)"},
        // A divisor kept whole, taken twice or to a power, was written
        // 1 / (1 / x)^2, which a second Simplify reads as the power (1 / x)^2
        // divided: 1 / (1 / x^2).
        {"-x^-2**3^-2**3", "-1 / (1 / x^36)"},
        {"1/(1/x) * 1/(1/x)", "1 / (1 / x^2)"},
        {"(1/(1/x))^2", "1 / (1 / x^2)"},
        {"y/(1/x^2)/(1/x^2)", "y / (1 / x^4)"},
        // o^-x was written x / o^x, whose divisor o^x is kept whole (it is
        // 0 at o = 0, where o^-x may be defined): another form, so the terms
        // of the sum came back in another order.
        {"o^(-x) * x - x", "o^(-x) * x - x"},
        // A divisor kept whole kept its number too: -2y / (2x^n) read back
        // as -y / x^n, another form and another text.
        {"y*(2x^n)^-1", "0.5y / x^n"},
        {"x - 2y / (2x^n)", "x - y / x^n"},
        // A product it cannot collect (its numbers overflow) was tidied
        // again after the failed collection, which moved a factor round at
        // every Simplify.
        {"int(xq) int(1E300 * 1E10 * y) frac(x)", "frac x * int xq * int (1E+300 * 10000000000 * y)"},
    };
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto eq = simplified(parser, row.input);
        EXPECT_EQ(eq->text, row.text);
        simplify_and_print(*eq);
        EXPECT_EQ(eq->text, row.text) << "a second Simplify changed it";
    }
}

// ---- The value and idempotence on random equations ----
//
// The bound: at a point where the equation is well conditioned (changing
// every variable by a relative 1e-12 changes its value by less than a
// relative 1e-9), Simplify changes the value by at most VALUE_ULPS units in
// the last place of M, the sum of the magnitudes of the values of all the
// nodes of the equation there. Collecting adds coefficients, multiplies
// out and reorders sums and products, each of which rounds once per
// operation on numbers no larger than M. The domain stays: where the first
// tree raises an error the new one must raise one too, but for a value out
// of range (an overflow may cancel: exp(1000) - exp(1000) is 0); where the
// first was defined, the new one must be too, but for a value out of range
// in the floating-point numbers.

constexpr double VALUE_ULPS = 64;

double magnitude(Equation& eq) {
    double sum = 0;
    for_each_postorder(eq.root, [&](EqnNode* n) {
        try {
            sum += std::fabs(eq.evaluate_node(n));
        } catch (const error_struct&) {
        }
    });
    return sum;
}

/// Gives the variables of eq the values of a point, scaled: by the random
/// trees' names, or by position for any other equation.
void load(Equation& eq, const std::vector<double>& point, double scale) {
    std::vector<double> values = testing_trees::values_for(eq, point);
    if (values.size() != static_cast<size_t>(eq.variable_count())) {
        values.clear();
        for (int i = 0; i < eq.variable_count(); ++i) values.push_back(point[static_cast<size_t>(i) % point.size()] + 0.1 * i);
    }
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = values[static_cast<size_t>(i)] * scale;
}

bool well_conditioned(Equation& eq, const std::vector<double>& point, double value) {
    for (const double scale : {1 + 1e-12, 1 - 1e-12}) {
        load(eq, point, scale);
        const auto v = try_value(eq);
        if (!v || !(std::fabs(*v - value) <= 1e-9 * std::fabs(value))) return false;
    }
    load(eq, point, 1.0);
    return true;
}

/// Checks one equation: value kept at the points, and a second Simplify
/// changes nothing. Returns the number of points compared.
int check_simplify(Equation& eq, const std::vector<std::vector<double>>& points) {
    struct Before {
        double value;
        double magnitude;
        bool compared;
        std::optional<int> error;
    };
    std::vector<Before> before;
    for (const auto& point : points) {
        load(eq, point, 1.0);
        std::optional<double> v;
        const auto error = engine_test::catch_error([&] { v = eq.evaluate(); });
        const bool conditioned = v && std::isfinite(*v) && well_conditioned(eq, point, *v);
        // A part that is infinite or not a number (cot 0) leaves no bound.
        const double m = conditioned ? magnitude(eq) : 0;
        const bool usable = conditioned && std::isfinite(m);
        before.push_back({v.value_or(0), m, usable, error ? std::optional<int>(error->code) : std::nullopt});
    }
    const std::string text = print(eq);
    if (!collect_like_terms(eq)) return 0;
    EXPECT_EQ(engine_test::tree_fault(eq), "");
    const std::string once = print(eq);
    SCOPED_TRACE(text + "  simplifies to  " + once);
    int compared = 0;
    for (size_t k = 0; k < points.size(); ++k) {
        load(eq, points[k], 1.0);
        std::optional<double> after;
        const auto error = engine_test::catch_error([&] { after = eq.evaluate(); });
        if (before[k].error && *before[k].error != ERR_VALUE_RANGE) {
            EXPECT_TRUE(error.has_value()) << "defined at point " << k << " where it raised error "
                                           << *before[k].error << ": " << after.value_or(0);
            continue;
        }
        if (!before[k].compared) continue;
        // A value out of range may show up where the old tree rounded
        // through an overflow or underflow: one power of a merged exponent
        // against a power of a power.
        if (error && error->code == ERR_VALUE_RANGE) continue;
        EXPECT_FALSE(error.has_value()) << "no longer defined at point " << k << ": error " << error->code;
        if (!after) continue;
        const double bound = VALUE_ULPS * std::numeric_limits<double>::epsilon() * before[k].magnitude;
        EXPECT_LE(std::fabs(*after - before[k].value), bound) << before[k].value << " became " << *after;
        ++compared;
    }
    collect_like_terms(eq);
    EXPECT_EQ(print(eq), once) << "a second Simplify changed it";
    return compared;
}

TEST(SimplifyKeepsTheValue, OnRandomTrees) {
    testing_trees::TreeGenerator generator(2026);
    EqnParser parser;
    int compared = 0;
    for (int i = 0; i < 6000 && !testing::Test::HasFailure(); ++i) {
        auto eq = generator.make(1 + i % 7);
        compared += check_simplify(*eq, testing_trees::ASSIGNMENTS_AND_ZEROS);
    }
    EXPECT_GT(compared, 5000);
}

TEST(SimplifyKeepsTheValue, SimplifiedDerivativeIsTheDerivativeSimplified) {
    // The one-call derivative with Simplify skips printing the derivative
    // in between; its equation is the one the two steps make, or it fails
    // as they do.
    testing_trees::TreeGenerator generator(2027);
    int compared = 0;
    for (int i = 0; i < 3000 && !testing::Test::HasFailure(); ++i) {
        auto eq = generator.make(1 + i % 6);
        if (eq->variable_count() == 0) continue;
        std::unique_ptr<Equation> two_steps;
        const auto two_steps_error = engine_test::catch_error([&] {
            two_steps = differentiate(*eq, 1);
            simplify_and_print(*two_steps);
        });
        std::unique_ptr<Equation> one_call;
        const auto one_call_error = engine_test::catch_error([&] { one_call = differentiate_simplified(*eq, 1); });
        SCOPED_TRACE(print(*eq));
        ASSERT_EQ(one_call_error.has_value(), two_steps_error.has_value());
        if (one_call_error) {
            EXPECT_EQ(one_call_error->code, two_steps_error->code);
            continue;
        }
        EXPECT_EQ(one_call->text, two_steps->text);
        EXPECT_EQ(engine_test::tree_shape(*one_call), engine_test::tree_shape(*two_steps));
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

TEST(SimplifyKeepsTheValue, OnTheFuzzCorpus) {
    const int equations = engine_test::for_each_corpus_equation(ZYM_EQUATION_CORPUS, [](Equation& eq) {
        check_simplify(eq, {{0.7, -1.3, 2.1}, {2.0, 0.5, -0.25}, {-3.5, 4.0, 1.0}});
    });
    EXPECT_GT(equations, 10);
}

// ---- Long and deep trees ----

TEST(SimplifyLongTrees, AMillionTermSumInAboutItsParseTime) {
    std::string text;
    long coefficients[3] = {};
    for (int i = 0; i < 1'000'000; ++i) {
        if (i != 0) text += " + ";
        text += std::to_string(i % 5 + 1) + "*x^" + std::to_string(i % 3);
        coefficients[i % 3] += i % 5 + 1;
    }
    EqnParser parser;
    const auto t0 = std::chrono::steady_clock::now();
    auto eq = parse(parser, text.c_str());
    const auto t1 = std::chrono::steady_clock::now();
    ASSERT_TRUE(collect_like_terms(*eq));
    const auto t2 = std::chrono::steady_clock::now();
    EXPECT_EQ(print(*eq), std::to_string(coefficients[2]) + "x^2 + " + std::to_string(coefficients[1]) + "x + " +
                               std::to_string(coefficients[0]));
    std::printf("parse %.0f ms, simplify %.0f ms\n", std::chrono::duration<double, std::milli>(t1 - t0).count(),
                std::chrono::duration<double, std::milli>(t2 - t1).count());
}

TEST(SimplifyLongTrees, DeepNestingTakesNoRecursion) {
    const int depth = 4000;
    std::string text;
    for (int i = 0; i < depth; ++i) text += "sin(x + ";
    text += "x";
    for (int i = 0; i < depth; ++i) text += ")";
    EqnParser parser;
    auto eq = parse(parser, text.c_str());
    simplify_and_print(*eq);
    EXPECT_EQ(eq->text.substr(0, 16), "sin (x + sin (x ");
}

TEST(SimplifyLongTrees, MultiplyingOutIsBounded) {
    // The Horner form (((x + 1) x + 1) x + 1) ... multiplied out has about
    // depth^2 / 2 factors: far beyond the bound, so it is left as it is.
    std::string horner = "x + 1";
    for (int i = 0; i < 5000; ++i) horner = "(" + horner + ")*x + 1";
    EqnParser parser;
    auto eq = parse(parser, horner.c_str());
    const std::string text = eq->text;
    simplify_and_print(*eq);
    EXPECT_EQ(eq->text, text);
    // A short one is multiplied out.
    auto small = simplified(parser, "((x + 1)*x + 1)*x + 1");
    EXPECT_EQ(small->text, "x^3 + x^2 + x + 1");
}

}  // namespace

/// Simplifies the equation read from a simplified text: its text must
/// come out as that text.
void expect_simplifies_to(Equation& read_back, const std::string& simplified_text) {
    simplify_and_print(read_back);
    EXPECT_EQ(read_back.text, simplified_text) << "a second Simplify of the text read back changed it";
}

TEST(SimplifyIdempotent, ATextReadBackSimplifiesToItself) {
    const std::vector<DomainCase> rows = {
        // A divisor kept whole beside another factor of the divisor was
        // written y * 1 / x, which reads back as the one quotient y / x.
        {"2 / (y * (1 / x))", "2 / (y / x)"},
        {"a / (b * (c / d) * (e / f))", "a / (b * c * e / (d * f))"},
        // A whole power of that joined divisor reads back multiplied out.
        {"(y / (z * (sqrt x)**pi))^2", "y^2 / (z^2 * ((sqrt x)^pi )^2)"},
        // Trees it cannot collect (a division by the number 0, a number
        // that overflows) keep the tidy's text, and the tidy of a tidied
        // tree turns a chain round by one place: rounds of two, three and
        // four texts, a factor C among them.
        {"x * pi * 7 / (y - y)", "7pi  * x / (y - y)"},
        {"(3x * pi)^1E+20", "(3pi  * x)^1E+20"},
        {"x * y * z * 2 / (u - u)", "2x * y * z / (u - u)"},
        {"(x + y + z) / (u - u)", "(x + y + z) / (u - u)"},
        {"2x * y C z / (u - u)", "2x * y C z / (u - u)"},
        {"2a * b * c * (x + y + z + w) / (u - u)", "2(z + w + x + y) * a * b * c / (u - u)"},
        // The tidy left a quotient as the right operand of a product,
        // written y C z * 1 / (u - u), which reads back regrouped.
        {"1 / (u - u) * 2x * (y C z)", "2y C z / (u - u) * x"},
    };
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        auto eq = simplified(parser, row.input);
        EXPECT_EQ(eq->text, row.text);
        expect_simplifies_to(*parse(parser, eq->text.c_str()), eq->text);
    }
}

TEST(SimplifyIdempotent, ASimplifiedTextReadBackSimplifiesToItself) {
    // The text of a random equation is read (the parse tidies it),
    // simplified, and its simplified text read and simplified again: the
    // second text must be the first. Reading back renumbers the variables
    // by their first appearance and tidies what collecting left (exp 0,
    // (x - x)!, a factor to the power 0), so the order of the collected
    // terms and factors must not depend on the numbering, and collecting
    // must leave nothing that the tidy rewrites. Each seed below but the
    // first found a text that changed, on its own or with the generator's
    // options.
    const struct {
        unsigned seed;
        bool calls_with_powers;
        bool non_finite_numbers;
    } runs[] = {
        {31337, false, false}, {91, false, false}, {78, false, false}, {42, false, false},
        {40, true, false},     {97, true, false},  {99, false, true},  {66, false, true},
        {86, true, true},      {84, true, true},
    };
    EqnParser parser;
    for (const auto& run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        testing_trees::TreeGenerator generator(run.seed);
        if (run.calls_with_powers) generator.favour_calls_with_powers();
        if (run.non_finite_numbers) generator.draw_non_finite_numbers();
        int compared = 0;
        for (int i = 0; i < 4000 && !testing::Test::HasFailure(); ++i) {
            auto tree = generator.make(1 + i % 7);
            std::unique_ptr<Equation> first, second;
            std::string start;
            try {
                start = print(*tree);
                first = parser.parse(start.c_str());
                simplify_and_print(*first);
                second = parser.parse(first->text.c_str());
            } catch (const error_struct&) {
                continue;  // a number that has no text, or a text the parse refuses (a fold that reports)
            }
            SCOPED_TRACE(start);
            expect_simplifies_to(*second, first->text);
            ++compared;
        }
        EXPECT_GT(compared, 3000);
    }
}

TEST(SimplifyIdempotent, TheFuzzCorpusReadBackSimplifiesToItself) {
    EqnParser parser;
    const int equations = engine_test::for_each_corpus_equation(ZYM_EQUATION_CORPUS, [&parser](Equation& eq) {
        std::unique_ptr<Equation> read_back;
        try {
            simplify_and_print(eq);
            read_back = parser.parse(eq.text.c_str());
        } catch (const error_struct&) {
            return;  // no simplified text, or one whose constants do not fold again
        }
        expect_simplifies_to(*read_back, eq.text);
    });
    EXPECT_GT(equations, 10);
}
