// The tidy gathers chain numbers in time linear in the tree; before, it
// cleared the marks below a chain top on every partition. Both must build
// exactly the same trees: random trees, small ones and deeply nested chains,
// are tidied both ways and compared node by node and by canonical text.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "tests/engine_test_support.h"
#include "tests/quadratic_tidy.h"
#include "tests/random_tree.h"

namespace {
using engine_test::Caught;
using engine_test::catch_error;

/// Builds nested chains bottom-up, level by level, so they can be far deeper
/// than a recursive builder allows: every level is a chain of a few operands
/// (numbers, variables, pi) of which one carries the level below, directly or
/// inside a function or a power. Most joins use the level's operator, some
/// the other sum or product operators, so mixed chains (x - y + x - y) occur.
class NestedChainGenerator {
public:
    explicit NestedChainGenerator(unsigned seed) : rng_(seed) {}

    std::unique_ptr<Equation> make(int levels) {
        auto eq = std::make_unique<Equation>();
        eq->append_variable("x");
        eq->append_variable("y");
        EqnNode* carried = simple_operand();
        for (int level = 0; level < levels; ++level) carried = chain(carry(carried));
        EqnTree::delete_subtree(eq->root);
        eq->root = carried;
        eq->tree_changed();
        return eq;
    }

private:
    std::mt19937 rng_;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    static EqnNode* node(int32_t type, double value, EqnNode* left = nullptr, EqnNode* right = nullptr) {
        auto* n = new EqnNode;
        EqnTree::set_node(n, type, value, 0);
        n->left = left;
        n->right = right;
        if (left != nullptr) left->parent = n;
        if (right != nullptr) right->parent = n;
        return n;
    }

    EqnNode* simple_operand() {
        static const double numbers[] = {2, 3, 0.5, -2, 1, 0, 10, 2.5};
        const int k = pick(8);
        if (k < 4) return node(NT_NUMBER, numbers[pick(8)]);
        if (k < 7) return node(NT_VARIABLE, 1 + pick(2));
        return node(NT_PI, 0);
    }

    EqnNode* carry(EqnNode* below) {
        switch (pick(5)) {
            case 0: return node(NT_SIN, 0, below);
            case 1: return node(NT_EXP, 0, below);
            case 2: return node(NT_POWER, 0, below, node(NT_NUMBER, 2 + pick(2)));
            default: return below;  // the chain below joins this level's chain
        }
    }

    EqnNode* chain(EqnNode* carried) {
        const int32_t main_op = pick(2) == 0 ? NT_PLUS : NT_TIMES;
        std::vector<EqnNode*> items;
        const int count = 2 + pick(5);
        const int carried_at = pick(count);
        for (int i = 0; i < count; ++i) items.push_back(i == carried_at ? carried : simple_operand());
        // Joining random neighbours gives every shape of the chain, left- and
        // right-grouped and in between.
        while (items.size() > 1) {
            const size_t at = static_cast<size_t>(pick(static_cast<int>(items.size()) - 1));
            int32_t op = main_op;
            if (pick(4) == 0) op = main_op == NT_PLUS ? NT_MINUS : NT_DIVIDE;
            items[at] = node(op, 0, items[at], items[at + 1]);
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        }
        return items[0];
    }
};

/// A copy of eq with the same variables.
std::unique_ptr<Equation> copy_of(const Equation& eq) {
    auto copy = std::make_unique<Equation>();
    for (const auto& v : eq.variables) copy->append_variable(v->name, v->value);
    EqnTree::copy_subtree(eq.root, copy->root);
    return copy;
}

/// Describes the first node where the trees differ, or "" when they are the
/// same node for node (type, value bits, parent links, shape).
std::string first_difference(const Equation& a, const Equation& b) {
    std::vector<std::pair<const EqnNode*, const EqnNode*>> pending = {{a.root, b.root}};
    while (!pending.empty()) {
        const auto [p, q] = pending.back();
        pending.pop_back();
        if ((p == nullptr) != (q == nullptr)) return "an operand is missing on one side";
        if (p == nullptr) continue;
        if (p->type != q->type) return "types " + std::to_string(p->type) + " and " + std::to_string(q->type);
        if (std::memcmp(&p->value, &q->value, sizeof p->value) != 0) return "values differ";
        if (p->routine != q->routine) return "routines differ";
        if ((p->parent == nullptr) != (q->parent == nullptr)) return "parent links differ";
        pending.push_back({p->left, q->left});
        pending.push_back({p->right, q->right});
    }
    return "";
}

/// Tidies eq one way and a copy the other way and compares the outcomes.
void expect_same_tidy(std::unique_ptr<Equation> eq, AngleConstants angles) {
    auto reference = copy_of(*eq);
    const std::optional<Caught> error = catch_error([&] { tidy(*eq, angles); });
    const std::optional<Caught> reference_error = catch_error([&] { quadratic_tidy::simplify(*reference, angles); });
    ASSERT_EQ(error.has_value(), reference_error.has_value());
    if (error.has_value()) {
        EXPECT_EQ(error->code, reference_error->code);
        EXPECT_EQ(error->text, reference_error->text);
        return;
    }
    EXPECT_EQ(first_difference(*eq, *reference), "");
    EXPECT_EQ(print(*eq), print(*reference));
}
}  // namespace

TEST(TidySameness, SmallRandomTrees) {
    testing_trees::TreeGenerator generator(2024);
    for (int i = 0; i < 20000; ++i) {
        SCOPED_TRACE("tree " + std::to_string(i));
        expect_same_tidy(generator.make(1 + i % 7), i % 2 == 0 ? AngleConstants::kept : AngleConstants::folded);
        if (HasFatalFailure()) return;
    }
}

TEST(TidySameness, DeeplyNestedChains) {
    NestedChainGenerator generator(77);
    for (int i = 0; i < 400; ++i) {
        const int levels = i < 300 ? 1 + i % 12 : 150 + i % 100;
        SCOPED_TRACE("tree " + std::to_string(i) + ", " + std::to_string(levels) + " levels");
        expect_same_tidy(generator.make(levels), i % 2 == 0 ? AngleConstants::kept : AngleConstants::folded);
        if (HasFatalFailure()) return;
    }
}
