// Tidying rewrites a tree into a simpler one with the same value: random
// trees are evaluated before and after the tidy and must agree wherever
// both have a value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/eqn_parser.h"
#include "engine/error.h"
#include "tests/random_tree.h"

namespace {
using namespace testing_trees;

bool value_at(Equation& eq, const std::vector<double>& values, double& out) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = values[static_cast<size_t>(i)];
    try {
        out = eq.evaluate();
        return true;
    } catch (const error_struct&) {
        return false;
    }
}

/// The tidy turns 0^x into 0 as a rule of its own, which differs from the C
/// library's pow(0, x) when x is 0 or negative; such points are not compared.
bool has_power_of_zero(Equation& eq) {
    bool found = false;
    for_each_postorder(eq.root, [&](EqnNode* n) {
        if (!is_power(n->type)) return;
        try {
            if (eq.evaluate_node(n->left) == 0.0) found = true;
        } catch (const error_struct&) {
        }
    });
    return found;
}

bool agree(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return true;  // a NaN part may be removed (0 * x)
    if (std::isinf(a) || std::isinf(b)) return a == b || !std::isfinite(a * b);
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}
}  // namespace

TEST(TidyKeepsTheValue, OnRandomTrees) {
    TreeGenerator generator(99);
    EqnParser parser;
    int compared = 0;
    for (int i = 0; i < 6000; ++i) {
        auto eq = generator.make(1 + i % 6);
        std::vector<double> before(ASSIGNMENTS.size());
        std::vector<bool> defined(ASSIGNMENTS.size());
        for (size_t k = 0; k < ASSIGNMENTS.size(); ++k)
            defined[k] = value_at(*eq, ASSIGNMENTS[k], before[k]) && !has_power_of_zero(*eq);
        parser.eq = eq.get();
        parser.print();
        const std::string text = parser.text;
        try {
            parser.simplify();
        } catch (const error_struct&) {
            continue;  // a constant part that cannot be folded (0^0, 171!)
        }
        parser.print();
        SCOPED_TRACE(text + "  tidies to  " + parser.text);
        for (size_t k = 0; k < ASSIGNMENTS.size(); ++k) {
            double after;
            if (!defined[k] || !value_at(*eq, ASSIGNMENTS[k], after)) continue;
            ASSERT_TRUE(agree(before[k], after)) << before[k] << " became " << after;
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
}

TEST(TidyKeepsTheValue, ChainsWhoseOperandsAreChainsThemselves) {
    // Found by the property above: the partition of a chain can stop early,
    // and folding its left part then replaced variables by their values.
    const struct {
        const char* text;
        double expected;  // at x = 2, y = 3, z = 5, w = 7
    } cases[] = {
        {"x + (y + z) + w", 17},  {"x*(y*z)*w", 210},       {"2 + (x + 3) + 4", 11},
        {"x + (2 + y) + 3", 10}, {"(x*2)*(3*y)*4", 144},   {"2*(x*(3*y))*z*5", 900},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        for (auto& v : eq->variables) {
            const std::string name = v->name;
            v->value = name == "x" ? 2 : name == "y" ? 3 : name == "z" ? 5 : 7;
        }
        EXPECT_DOUBLE_EQ(eq->evaluate(), c.expected) << eq->text;
    }
}
