// Blocks of points run in columns, every instruction over the whole block,
// must give every point the bits that evaluating it alone gives, and the
// same first error at the same point, whatever the equation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/eval/prepared_evaluation.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "tests/random_tree.h"
#include "tests/engine_test_support.h"

using namespace zym;

namespace {

/// A block of points of x: a spread of ordinary values, with the points
/// where a division, a logarithm or a power fails or overflows placed at
/// `hard_from` and after (none when it is beyond the block).
std::vector<double> block_points(size_t count, size_t hard_from) {
    static const double hard[] = {0.0, -1.0, 1e300, -1e300, 1e-320, 700.0, -745.5, 1e20};
    std::vector<double> points;
    for (size_t i = 0; i < count; ++i) {
        if (i >= hard_from && i % 37 == hard_from % 37) points.push_back(hard[(i / 37) % std::size(hard)]);
        else points.push_back(-3.0 + 6.0 * static_cast<double>(i) / static_cast<double>(count) + 1e-3);
    }
    return points;
}

bool same_bits(double a, double b) {
    if (std::isnan(a) && std::isnan(b)) return true;  // NaN payloads are not part of a value
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// Compares the block run with evaluate() point by point over the points,
/// the equation's variable x (its first) taking each; true when the block
/// had no error and was run in columns.
testing::AssertionResult same_as_point_by_point(Equation& eq, const std::vector<double>& points,
                                                bool* in_columns = nullptr) {
    if (eq.variable_count() == 0) return testing::AssertionSuccess();
    VarRecord& x = *eq.variables[0];
    std::vector<double> expected;
    std::optional<error_struct> expected_error;
    for (const double t : points) {
        x.value = t;
        try {
            expected.push_back(eq.evaluate());
        } catch (const error_struct& e) {
            expected_error = e;
            break;
        }
    }
    const PreparedEvaluation prepared(eq);
    const size_t before = prepared.points_run_in_columns();
    std::vector<double> values(points.size(), -123.0);
    std::optional<error_struct> error;
    try {
        prepared.at_points(x, points.data(), values.data(), points.size());
    } catch (const error_struct& e) {
        error = e;
    }
    if (error.has_value() != expected_error.has_value())
        return testing::AssertionFailure() << (error ? "an error the points alone do not raise"
                                                     : "no error where the points alone raise one");
    const auto text = [](const error_struct& e) { return std::string(e.text != nullptr ? e.text : ""); };
    if (error && (error->code != expected_error->code || text(*error) != text(*expected_error)))
        return testing::AssertionFailure() << "error " << error->code << " instead of " << expected_error->code;
    const size_t last = expected.size() < points.size() ? expected.size() : points.size() - 1;
    if (x.value != points[last]) return testing::AssertionFailure() << "x left at " << x.value;
    for (size_t i = 0; i < expected.size(); ++i)
        if (!same_bits(values[i], expected[i]))
            return testing::AssertionFailure() << "point " << i << " (x = " << points[i] << "): " << values[i]
                                               << " instead of " << expected[i];
    if (in_columns != nullptr) *in_columns = prepared.points_run_in_columns() > before;
    return testing::AssertionSuccess();
}

}  // namespace

TEST(ColumnRun, EqualsPointByPointOnRandomEquations) {
    testing_trees::TreeGenerator generator(90210);
    int in_columns = 0;
    for (int i = 0; i < 3000 && !testing::Test::HasFailure(); ++i) {
        auto eq = generator.make(1 + i % 7);
        // A repeated subtree is kept in a slot and read again.
        if (i % 3 == 0) {
            EqnNode* plus = eq->insert_parent(eq->root);
            EqnTree::set_node(plus, NT_PLUS, 0, 0);
            plus->right = eq->new_node();
            plus->right->parent = plus;
            eq->copy_subtree(plus->left, plus->right);
        }
        eq->radians = i % 4 != 1;
        const auto& others = testing_trees::ASSIGNMENTS[static_cast<size_t>(i) % testing_trees::ASSIGNMENTS.size()];
        for (int k = 1; k < eq->variable_count(); ++k) eq->variable_at(k)->value = others[static_cast<size_t>(k)];
        SCOPED_TRACE(i);
        bool columns = false;
        // Ordinary points in whole blocks and a part block, then blocks with
        // points that need the checked evaluation.
        EXPECT_TRUE(same_as_point_by_point(*eq, block_points(600, 600), &columns));
        in_columns += columns;
        EXPECT_TRUE(same_as_point_by_point(*eq, block_points(700, 100)));
    }
    EXPECT_GT(in_columns, 1000);  // the column run served most of them
}

TEST(ColumnRun, EqualsPointByPointOnTheFuzzCorpus) {
    const int equations = engine_test::for_each_corpus_equation(ZYM_EQUATION_CORPUS, [](Equation& eq) {
        for (int k = 1; k < eq.variable_count(); ++k) eq.variable_at(k)->value = 0.5 + k;
        for (const bool radians : {true, false}) {
            eq.radians = radians;
            EXPECT_TRUE(same_as_point_by_point(eq, block_points(600, 600)));
            EXPECT_TRUE(same_as_point_by_point(eq, block_points(700, 50)));
        }
    });
    EXPECT_GT(equations, 10);
}

TEST(ColumnRun, ServesTheBenchmarkShapes) {
    // The shapes of the evaluation benchmark, and power chains, slots and
    // variables other than x, all run in columns over ordinary points.
    const char* const texts[] = {
        "x^2 + 3*x + 1",
        "sin(x)*cos(x) + exp(-x^2)",
        "sqrt(abs(x)) / (1 + x^2) - ln(1 + x^2)",
        "1 + 0.5*x + x^2/3 + x^3/4 + x^7/8 + x^12/13",
        "sinh(x) + cosh(x) + tanh(x) + arctan(x)",
        "y*x^3 - x/y + (x + y)^2 * (x + y)",
        "x^2.5 + 2^x + x^y",
    };
    EqnParser parser;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<Equation> eq(parser.parse(text));
        for (int k = 1; k < eq->variable_count(); ++k) eq->variable_at(k)->value = 1.75;
        std::vector<double> points = block_points(1000, 1000);
        for (double& t : points) t = std::fabs(t) + 0.1;  // inside every domain here
        bool columns = false;
        EXPECT_TRUE(same_as_point_by_point(*eq, points, &columns));
        EXPECT_TRUE(columns);
    }
}

TEST(ColumnRun, AProgramTooDeepForItsColumnsRunsPointByPoint) {
    // 1 / (2 + x * (1 / (2 + x * ...))): every level waits on the stack, and
    // a column a level would take 2 KB; beyond MAX_COLUMNS levels the
    // points run one by one, with the same values.
    const struct {
        int levels;
        bool in_columns;
    } rows[] = {{100, true}, {1500, false}};
    EqnParser parser;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.levels);
        std::string text = "x";
        for (int i = 0; i < row.levels; ++i) text = "1/(2 + x*" + text + ")";
        std::unique_ptr<Equation> eq(parser.parse(text.c_str()));
        bool columns = false;
        EXPECT_TRUE(same_as_point_by_point(*eq, block_points(600, 600), &columns));
        EXPECT_EQ(columns, row.in_columns);
    }
}
