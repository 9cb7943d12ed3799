#pragma once
// Random finished trees for property tests: every node type a finished tree
// may hold, over a few variables, from a fixed seed.
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/tree/equation.h"

namespace zym {

namespace testing_trees {

// Names that could glue to a neighbouring number or operator letter in text
// (E after a number, C and P beside a name) are among them on purpose.
inline const char* const NAMES[] = {"x", "E", "Cy"};

inline const std::vector<std::vector<double>> ASSIGNMENTS = {
    {0.3, 1.7, -0.6}, {2.0, 3.0, 4.0}, {-1.5, 0.25, 2.5}, {5.0, -2.0, 0.5}, {1.0, 1.0, 1.0},
};

/// ASSIGNMENTS and points where variables are 0 or -1, where a division, a
/// negative power or a fractional power of them is undefined: for the tests
/// of a domain.
inline const std::vector<std::vector<double>> ASSIGNMENTS_AND_ZEROS = [] {
    std::vector<std::vector<double>> points = ASSIGNMENTS;
    points.insert(points.end(), {{0.0, 0.0, 0.0}, {0.0, -1.0, 2.0}, {-1.0, 0.0, -1.0}, {2.0, 0.5, 0.0}});
    return points;
}();

/// The values of an equation's variables, in its own order of appearance.
inline std::vector<double> values_for(const Equation& eq, const std::vector<double>& by_name) {
    std::vector<double> values;
    for (int i = 0; i < eq.variable_count(); ++i)
        for (size_t k = 0; k < 3; ++k)
            if (std::string(eq.variable_at(i)->name) == NAMES[k]) values.push_back(by_name[k]);
    return values;
}

/// Builds random finished trees over the variables of NAMES with every node
/// type a finished tree may hold.
class TreeGenerator {
public:
    explicit TreeGenerator(unsigned seed) : rng_(seed) {}

    /// From now on about one number in eight is infinite or not a number,
    /// as a hand-built or damaged tree may hold.
    void draw_non_finite_numbers() { non_finite_ = true; }

    /// From now on about one inner node in three is a function call joined
    /// to a power, a factorial, C or P: a function of a power, a power of a
    /// function, a factorial, C or P of a function, the shapes whose texts a
    /// reading of f(x)^2 depends on.
    void favour_calls_with_powers() { calls_ = true; }

    std::unique_ptr<Equation> make(int depth) {
        auto eq = std::make_unique<Equation>();
        for (const char* name : NAMES) eq->append_variable(name);
        fill(*eq, eq->root, depth);
        return eq;
    }

private:
    std::mt19937 rng_;
    bool non_finite_ = false;
    bool calls_ = false;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void fill(Equation& eq, EqnNode* node, int depth) {
        static const double numbers[] = {0.5, 1, 2, 3, 2.5, -1, -2, 10, 0.25, 7, -0.5, 1e20, 4};
        const int choice = depth <= 0 ? pick(3) : pick(10);
        static const double non_finite[] = {INFINITY, -INFINITY, NAN};
        if (choice == 0 && non_finite_ && pick(8) == 0)
            return EqnTree::set_node(node, NT_NUMBER, non_finite[pick(3)], 0);
        if (choice == 0) return EqnTree::set_node(node, NT_NUMBER, numbers[pick(13)], 0);
        if (choice == 1) return EqnTree::set_node(node, NT_VARIABLE, 1 + pick(3), 0);
        if (choice == 2) return EqnTree::set_node(node, pick(4) == 0 ? NT_PI : NT_VARIABLE, 1 + pick(3), 0);
        if (calls_ && pick(3) == 0) return fill_call_shape(eq, node, depth);
        int type;
        const int kind = pick(10);
        if (kind < 5)
            // The infix operators, sums and products most often, so that
            // chains of them, nested in each other, are common.
            type = pick(2) == 0 ? (pick(2) == 0 ? NT_PLUS : NT_TIMES) : NT_PLUS + pick(8);
        else if (kind < 9)
            type = NT_SQRT + pick(NT_FRAC - NT_SQRT + 1);
        else
            type = NT_FACTORIAL;
        EqnTree::set_node(node, type, 0, 0);
        fill(eq, add_left(eq, node), depth - 1);
        if (is_infix(type) || type == NT_BESSJ) fill(eq, add_right(eq, node), depth - 1);
    }

    static EqnNode* add_left(Equation& eq, EqnNode* node) {
        node->left = eq.new_node();
        node->left->parent = node;
        return node->left;
    }

    static EqnNode* add_right(Equation& eq, EqnNode* node) {
        node->right = eq.new_node();
        node->right->parent = node;
        return node->right;
    }

    /// A prefix function (bessj with its two operands) of random operands.
    void fill_call(Equation& eq, EqnNode* node, int depth) {
        const int type = NT_SQRT + pick(NT_FRAC - NT_SQRT + 1);
        EqnTree::set_node(node, type, 0, 0);
        fill(eq, add_left(eq, node), depth - 1);
        if (type == NT_BESSJ) fill(eq, add_right(eq, node), depth - 1);
    }

    /// A call joined to a power, a factorial, C or P (sin x ^ y, (sin x)!),
    /// or a call of one of them (sin (x ^ y)).
    void fill_call_shape(Equation& eq, EqnNode* node, int depth) {
        static const int joined[] = {NT_POWER, NT_STARSTAR, NT_COMB, NT_PERM, NT_FACTORIAL};
        const int type = joined[pick(5)];
        if (pick(3) == 0) {
            EqnTree::set_node(node, NT_SQRT + pick(NT_FRAC - NT_SQRT + 1), 0, 0);
            if (node->type == NT_BESSJ) fill(eq, add_right(eq, node), depth - 1);
            node = add_left(eq, node);
            EqnTree::set_node(node, type, 0, 0);
            fill(eq, add_left(eq, node), depth - 1);
        } else {
            EqnTree::set_node(node, type, 0, 0);
            fill_call(eq, add_left(eq, node), depth - 1);
        }
        if (type != NT_FACTORIAL) fill(eq, add_right(eq, node), depth - 1);
    }
};

}  // namespace testing_trees

}  // namespace zym
