// Tidying rewrites a tree into a simpler one with the same value and the
// same domain: random trees are evaluated before and after the tidy, must
// agree wherever both have a value, and must raise an error at the same
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "tests/random_tree.h"

using namespace zym;

namespace {
using namespace testing_trees;

/// The value at a point, or the code of the error evaluation raised there.
struct Outcome {
    double value = 0;
    std::optional<int> error;
};

Outcome outcome_at(Equation& eq, const std::vector<double>& values) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = values[static_cast<size_t>(i)];
    try {
        return {eq.evaluate(), std::nullopt};
    } catch (const error_struct& e) {
        return {0, e.code};
    }
}

/// The values the variables hold now, in the equation's order.
std::vector<double> values_of(const Equation& eq) {
    std::vector<double> values;
    for (int i = 0; i < eq.variable_count(); ++i) values.push_back(eq.variable_at(i)->value);
    return values;
}

bool holds_variable(EqnNode* node) {
    bool found = false;
    for_each_postorder(node, [&](EqnNode* n) { found = found || n->type == NT_VARIABLE; });
    return found;
}

/// True when node is a part without variables whose value is 0.
bool constant_zero(Equation& eq, EqnNode* node) {
    if (holds_variable(node)) return false;
    try {
        return eq.evaluate_node(node) == 0.0;
    } catch (const error_struct&) {
        return false;
    }
}

/// The tidy removes an operand, without evaluating it, from u * 0, 0 / u
/// and u ^ 0, so where u raises an error the tidied tree need not; such
/// trees are not checked for their errors.
bool drops_an_operand(Equation& eq) {
    bool found = false;
    for_each_postorder(eq.root, [&](EqnNode* n) {
        if (found || n->left == nullptr || n->right == nullptr) return;
        if (n->type == NT_TIMES) found = constant_zero(eq, n->left) || constant_zero(eq, n->right);
        if (n->type == NT_DIVIDE) found = constant_zero(eq, n->left);
        if (is_power(n->type)) found = constant_zero(eq, n->right);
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
    int raised = 0;
    for (int i = 0; i < 6000; ++i) {
        auto eq = generator.make(1 + i % 6);
        std::vector<Outcome> before;
        for (const auto& point : ASSIGNMENTS_AND_ZEROS) before.push_back(outcome_at(*eq, point));
        const bool errors_compared = !drops_an_operand(*eq);
        const std::string text = print(*eq);
        try {
            tidy(*eq);
        } catch (const error_struct&) {
            continue;  // a constant part that cannot be folded (0^0, 171!)
        }
        SCOPED_TRACE(text + "  tidies to  " + print(*eq));
        for (size_t k = 0; k < ASSIGNMENTS_AND_ZEROS.size(); ++k) {
            const Outcome after = outcome_at(*eq, ASSIGNMENTS_AND_ZEROS[k]);
            if (before[k].error) {
                if (!errors_compared) continue;
                EXPECT_TRUE(after.error.has_value())
                    << "error " << *before[k].error << " at point " << k << " became " << after.value;
                ++raised;
                continue;
            }
            // A product of numbers gathered into one may overflow where the
            // tree multiplied a smaller value in first.
            if (after.error == ERR_VALUE_RANGE) continue;
            EXPECT_FALSE(after.error.has_value())
                << before[k].value << " at point " << k << " became error " << after.error.value_or(0);
            if (after.error) continue;
            EXPECT_TRUE(agree(before[k].value, after.value)) << before[k].value << " became " << after.value;
            ++compared;
        }
        if (HasFailure()) return;
    }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(raised, 500);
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

TEST(TidyKeepsTheDomain, RaisesWhereTheTypedEquationRaises) {
    constexpr double RAISES = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* text;
        double x, y, z;
        double expected;  // RAISES: evaluation raises an error
    } cases[] = {
        // Once tidied to x, defined below 0.
        {"(x^0.5)^2", -1, 0, 0, RAISES},
        {"(x^0.5)^2", 4, 0, 0, 4},
        {"(x^2)^0.5", -3, 0, 0, 3},
        // Once tidied to x, defined at 0.
        {"(x^-1)^-1", 0, 0, 0, RAISES},
        {"(x^-1)^-1", 2, 0, 0, 2},
        {"(x^-1)^2", 0, 0, 0, RAISES},
        {"(x^2)^-1", 0, 0, 0, RAISES},
        {"(x^2)^-1", 2, 0, 0, 0.25},
        // Once tidied to 0, defined everywhere.
        {"0^x", -1, 0, 0, RAISES},
        {"0^x", 0.5, 0, 0, 0},
        {"0^x", 0, 0, 0, 1},  // the C library's pow(0, 0)
        {"x * 0^(y - 1)", 2, 0.5, 0, RAISES},
        // Once tidied to x * (z / y), defined at z = 0.
        {"x/(y/z)", 1, 2, 0, RAISES},
        {"x/(y/z)", 3, 2, 4, 6},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        SCOPED_TRACE(eq->text);
        for (auto& v : eq->variables) {
            const std::string name = v->name;
            v->value = name == "x" ? c.x : name == "y" ? c.y : c.z;
        }
        const Outcome outcome = outcome_at(*eq, values_of(*eq));
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(outcome.error.has_value()) << outcome.value;
        } else {
            EXPECT_FALSE(outcome.error.has_value()) << "error " << outcome.error.value_or(0);
            EXPECT_DOUBLE_EQ(outcome.value, c.expected);
        }
    }
}
