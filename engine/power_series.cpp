// The Taylor expansion of an equation about the current value a of one of
// its variables: the sum over k of f_k(a) / k! * (x - a) ^ k, each f_k taken
// symbolically from the tidied f_(k-1) and the series tidied term by term.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/derivative.h"
#include "engine/eqn_parser.h"
#include "engine/error.h"
#include "engine/owned_node.h"
#include "engine/math_functions.h"
#include "engine/work_monitor.h"

namespace {

/// The highest order whose factorial is a finite double (171! overflows).
constexpr int MAX_SERIES_ORDER = 170;

/// Nodes of a term besides its coefficient: " * ", " / ", k!, "^", " - ",
/// the variable, a and k.
constexpr std::size_t TERM_FRAME_NODES = 8;

/// Counts the nodes one series makes (raw derivatives and the terms'
/// copies), so that derivatives which stay large order after order cannot
/// run on for minutes or pile up a huge series.
class SeriesBudget {
public:
    /// The bound on the next raw derivative, of a tree of `source_nodes`.
    std::size_t derivative_limit(std::size_t source_nodes) const {
        return std::min(derivative_node_limit(source_nodes), remaining_);
    }
    std::size_t remaining() const { return remaining_; }
    void spend(std::size_t count) {
        if (count > remaining_) throw error_struct(ERR_DIFFERENTIATE, TOO_LARGE_TEXT);
        remaining_ -= count;
    }

private:
    std::size_t remaining_ = MAX_SERIES_NODES;
};

void copy_variables(const Equation& from, Equation& to) {
    for (const auto& record : from.variables) to.append_variable(record->name, record->value);
}

/// Turns every node of variable `var` below `tree` into the number a.
void substitute(EqnNode* tree, int var, double a) {
    for_each_postorder(tree, [&](EqnNode* node) {
        if (node->type == NT_VARIABLE && node->var_number() == var)
            EqnTree::set_node(node, NT_NUMBER, a, 0);
    });
}

/// Appends the term to the series as the right operand of a new " + " root,
/// so the sum nests to the left in increasing order.
void append_term(Equation& dest, OwnedNode term) {
    if (dest.root == nullptr) {
        dest.root = term.release();
        return;
    }
    EqnNode* sum = new EqnNode;
    EqnTree::set_node(sum, NT_PLUS, 0.0, 0);
    sum->left = dest.root;
    sum->right = term.release();
    sum->left->parent = sum;
    sum->right->parent = sum;
    dest.root = sum;
}

/// Appends (tree at x = a) / k! * ((x - a) ^ k) to the series and tidies it.
void add_term(Equation& dest, int var, const EqnNode* tree, int k, double a, EqnParser& parser,
              SeriesBudget& budget) {
    budget.spend(count_nodes(tree, budget.remaining()) + TERM_FRAME_NODES);
    OwnedNode coefficient = copy_tree(tree);
    substitute(coefficient.get(), var, dest.variable_value(var));
    OwnedNode scaled = make_node(NT_DIVIDE, 0.0, std::move(coefficient),
                                 make_node(NT_NUMBER, sf_factorial(k)));
    OwnedNode offset = make_node(NT_MINUS, 0.0, make_node(NT_VARIABLE, var), make_node(NT_NUMBER, a));
    OwnedNode power = make_node(NT_POWER, 0.0, std::move(offset), make_node(NT_NUMBER, k));
    append_term(dest, make_node(NT_TIMES, 0.0, std::move(scaled), std::move(power)));
    dest.tree_changed();
    parser.retidy(&dest);
}

}  // namespace

void Equation::power_series(Equation* dest, int var, int terms, EqnParser& parser, WorkMonitor* monitor) {
    const VarRecord* point = var >= 1 ? variable_at(var - 1) : nullptr;
    if (point == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    // Dividing by an infinite factorial would silently give zero terms.
    if (terms - 1 > MAX_SERIES_ORDER) throw error_struct(ERR_VALUE_RANGE, type_name(NT_FACTORIAL));
    const double a = point->value;

    copy_variables(*this, *dest);
    dest->radians = radians;
    EqnTree::delete_subtree(dest->root);
    dest->root = nullptr;

    // Progress is counted in orders done.
    if (monitor != nullptr) monitor->begin(terms);
    SeriesBudget budget;
    add_term(*dest, var, root, 0, a, parser, budget);
    std::unique_ptr<Equation> previous;
    for (int k = 1; k < terms; ++k) {
        if (monitor != nullptr) monitor->report(k);
        diff_var = var;
        auto working = std::make_unique<Equation>();
        const EqnNode* last = previous ? previous->root : root;
        EqnTree::delete_subtree(working->root);
        working->root = nullptr;
        const std::size_t limit = budget.derivative_limit(count_nodes(last, SIZE_MAX));
        working->root = derivative(*this, last, limit);
        budget.spend(count_nodes(working->root, budget.remaining()));
        working->tree_changed();
        copy_variables(*this, *working);
        parser.retidy(working.get());
        add_term(*dest, var, working->root, k, a, parser, budget);
        previous = std::move(working);  // the older derivative is released here
    }
    previous.reset();
    parser.retidy_and_print(dest);
}
