// evaluate() runs a compiled form of the tree; evaluate_node() walks the tree
// itself. Both must give the same bits and raise the same error at the same
// node, for every tree, in both angle units.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/functions/degree_functions.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/eval/prepared_evaluation.h"
#include "tests/random_tree.h"

using namespace zym;

namespace {
using namespace testing_trees;

struct Result {
    bool failed;
    int code;
    std::string text;
    uint64_t bits;
};

template <typename Evaluate>
Result outcome(Evaluate evaluate) {
    try {
        const double v = evaluate();
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        // All NaNs are one result; their payloads are not part of it.
        if (std::isnan(v)) b = 0x7ff8000000000000ull;
        return {false, 0, "", b};
    } catch (const error_struct& e) {
        return {true, e.code, e.text != nullptr ? e.text : "", 0};
    }
}
}  // namespace

TEST(CompiledEvaluation, AgreesWithTheTreeWalkOnRandomTrees) {
    TreeGenerator generator(424242);
    EqnParser parser;
    int errors_seen = 0;
    for (int i = 0; i < 5000; ++i) {
        auto eq = generator.make(1 + i % 6);
        // Repeated subtrees are computed once by the compiled form: give it some.
        if (i % 3 == 0) {
            auto* plus = eq->insert_parent(eq->root);
            EqnTree::set_node(plus, NT_PLUS, 0, 0);
            plus->right = eq->new_node();
            plus->right->parent = plus;
            eq->copy_subtree(plus->left, plus->right);
        }
        // Without its last record, the third variable is undefined (ErrorCode 7).
        if (i % 2 == 0) eq->variables.pop_back();
        eq->radians = i % 4 != 1;
        for (const auto& values : ASSIGNMENTS) {
            for (int k = 0; k < eq->variable_count(); ++k) eq->variable_at(k)->value = values[static_cast<size_t>(k)];
            const Result compiled = outcome([&] { return eq->evaluate(); });
            const Result walked = outcome([&] { return eq->evaluate_node(eq->root); });
            SCOPED_TRACE(i);
            ASSERT_EQ(compiled.failed, walked.failed);
            ASSERT_EQ(compiled.code, walked.code);
            ASSERT_EQ(compiled.text, walked.text);
            ASSERT_EQ(compiled.bits, walked.bits);
            errors_seen += compiled.failed;
        }
    }
    EXPECT_GT(errors_seen, 100);  // the error paths were exercised
}

TEST(CompiledEvaluation, FollowsChangesOfTheTreeAndOfTheVariables) {
    EqnParser parser;
    std::unique_ptr<Equation> eq(parser.parse("x^2 + sin x"));
    eq->variables[0]->value = 2.0;
    EXPECT_DOUBLE_EQ(eq->evaluate(), 4.0 + std::sin(2.0));
    eq->variables[0]->value = 3.0;
    EXPECT_DOUBLE_EQ(eq->evaluate(), 9.0 + std::sin(3.0));
    // A tidy replaces the tree; the next evaluation sees the new one.
    eq->root->type = NT_MINUS;
    eq->tree_changed();
    EXPECT_DOUBLE_EQ(eq->evaluate(), 9.0 - std::sin(3.0));
    eq->radians = false;
    EXPECT_DOUBLE_EQ(eq->evaluate(), 9.0 - sin_degrees(3.0));
}

// "^" and "**" with the constant exponent 2 are one multiplication on both
// routes: exactly rounded where the library's pow is off by an ulp, and
// reporting overflow as pow does; a square below the smallest double is
// its nearest double, 0.
TEST(CompiledEvaluation, SquaresAreOneMultiplicationWithThePowerErrors) {
    const struct {
        const char* text;
        double x;
        int code;          // 0: no error
        const char* name;  // the detail text of the error
    } cases[] = {
        {"x^2", 1.0187654319280082, 0, ""},   // pow(x, 2) is one ulp below x*x here
        {"x**2", 1.1369135790010596, 0, ""},  // and here
        {"x^2", -3.5, 0, ""},
        {"x^2", 1e-160, 0, ""},               // a subnormal square is no error
        {"x^2", INFINITY, 0, ""},
        {"x^2", 1e200, ERR_VALUE_RANGE, "^"},
        {"x**2", -1e200, ERR_VALUE_RANGE, "**"},
        {"x^2", 1e-200, 0, ""},  // underflow to zero is a value
        {"(x+1)^2", 1e300, ERR_VALUE_RANGE, "^"},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x));
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        eq->variables[0]->value = c.x;
        const double base = eq->root->left->type == NT_VARIABLE ? c.x : c.x + 1;
        for (const Result& r : {outcome([&] { return eq->evaluate(); }), outcome([&] { return eq->evaluate_node(eq->root); })}) {
            EXPECT_EQ(r.failed, c.code != 0);
            if (c.code != 0) {
                EXPECT_EQ(r.code, c.code);
                EXPECT_EQ(r.text, c.name);
            } else {
                const double square = base * base;
                uint64_t expected;
                std::memcpy(&expected, &square, sizeof expected);
                EXPECT_EQ(r.bits, expected);
            }
        }
    }
    // A non-integer exponent keeps the library's pow (the integer ones are
    // compensated products, tested with the powers).
    std::unique_ptr<Equation> other(parser.parse("x^2.5"));
    other->variables[0]->value = 1.0187654319280082;
    volatile double exponent = 2.5;
    EXPECT_EQ(other->evaluate(), std::pow(1.0187654319280082, exponent));
}

// The program checks library reports, zero divisors and overflowing squares
// only where it must and leaves the error itself to the tree walk: the first
// error in evaluation order is the one raised, with its node's text, and a
// report left by some call outside the evaluation is never blamed on it.
TEST(CompiledEvaluation, RaisesTheFirstErrorInOrderThoughChecksAreDeferred) {
    const struct {
        const char* text;
        double x;
        int code;
        const char* name;
    } cases[] = {
        {"ln x + 1/(x - x)", -1.0, ERR_ARG_RANGE, "ln "},
        {"1/(x - x) + ln x", -1.0, ERR_DIVIDE_BY_ZERO, ""},
        {"x^2 + sqrt(-x)", 1e200, ERR_VALUE_RANGE, "^"},
        {"sqrt(-x) + x^2", 1e200, ERR_ARG_RANGE, "sqrt "},
        {"exp x + arcsin x", 1000.0, ERR_VALUE_RANGE, "exp "},
        {"arcsin x + exp x", 1000.0, ERR_ARG_RANGE, "arcsin "},
        {"3x + 2/x", 0.0, ERR_DIVIDE_BY_ZERO, ""},
        {"abs x + 2x^2 - x/(x^2)", 1e-200, ERR_DIVIDE_BY_ZERO, ""},  // the square is 0, no error
        {"sin x + 0.5x^2 + 7x", 2.0, 0, ""},
        {"x^2", 0.0, 0, ""},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x));
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        eq->variables[0]->value = c.x;
        for (int round = 0; round < 2; ++round) {  // the indicator is clean for the next one
            errno = EDOM;  // left by some other call
            const Result compiled = outcome([&] { return eq->evaluate(); });
            const Result walked = outcome([&] { return eq->evaluate_node(eq->root); });
            EXPECT_EQ(compiled.failed, c.code != 0);
            EXPECT_EQ(compiled.code, c.code);
            EXPECT_EQ(compiled.text, c.name);
            EXPECT_EQ(compiled.bits, walked.bits);
        }
    }
    errno = 0;
}

// The numerical methods and the plots prepare an equation once per run and
// evaluate it at many points, which the compiled form runs in one pass. A
// point it cannot finish is walked and the run goes on (an underflow the
// library reports is no error), so the values are those of evaluate() at
// each point; the first error ends the run with the variable at its point.
TEST(PreparedEvaluation, PointsGiveTheValuesOfEvaluateAndStopAtTheFirstError) {
    const struct {
        const char* text;
        bool radians;
        std::vector<double> points;
        bool ends_in_error;
    } cases[] = {
        {"x^2 + 3*x + 1", true, {0.5, -2.0, 3.0, 7.0}, false},
        {"x^2 + 3*x + 1", true, {0.5, -2.0, 1e300, 4.0}, true},  // the square overflows
        {"1/(x - 2) + x", true, {1.0, 3.0, 2.0, 4.0}, true},     // division by zero
        {"exp(x) + 1", true, {1.0, -800.0, 2.0, -900.0, 0.5}, false},  // underflows: walked, no error
        {"exp(x) + 1", true, {1.0, -800.0, 800.0, 0.5}, true},
        {"sqrt(abs(x)) / (1 + x^2) - ln(1 + x^2)", true, {0.1, -3.0, 5.0, 0.0}, false},
        {"ln(x) + x^5 * sin(x)", true, {0.5, 1.5, 2.5, -1.0, 3.5}, true},  // power chains: point by point
        {"sin(x) + cos(x)^2 + sec x", false, {30.0, 45.0, 60.0}, false},
        {"sin(x) + ln x", false, {30.0, -1.0, 60.0}, true},
        {"5", true, {1.0, 2.0}, false},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        eq->radians = c.radians;
        VarRecord probe("x");
        VarRecord& x = eq->variable_count() > 0 ? *eq->variables[0] : probe;
        // What evaluate() gives point by point, up to the first error.
        std::vector<double> expected;
        std::optional<error_struct> error;
        for (const double t : c.points) {
            x.value = t;
            try {
                expected.push_back(eq->evaluate());
            } catch (const error_struct& e) {
                error = e;
                break;
            }
        }
        ASSERT_EQ(error.has_value(), c.ends_in_error);
        std::vector<double> values(c.points.size(), -123.0);
        const PreparedEvaluation prepared(*eq);
        try {
            prepared.at_points(x, c.points.data(), values.data(), c.points.size());
            EXPECT_FALSE(error.has_value()) << "no error raised";
        } catch (const error_struct& e) {
            ASSERT_TRUE(error.has_value()) << "unexpected error " << e.code;
            EXPECT_EQ(e.code, error->code);
            EXPECT_STREQ(e.text, error->text);
        }
        EXPECT_EQ(x.value, c.points[expected.size() < c.points.size() ? expected.size() : c.points.size() - 1]);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(values[i], expected[i]) << "point " << i;
    }
}
