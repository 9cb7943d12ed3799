// The Taylor expansion of an equation about the current value a of one of
// its variables: the sum over k of c_k * (x - a) ^ k, each term tidied on its
// own as it is made and the whole sum tidied and compiled once at the end
// (tidying the growing sum after every term cost almost all of a long
// series).
// When the expansion variable is the equation's only variable, the
// coefficients c_k are numbers computed by Taylor arithmetic on the tree;
// otherwise they are expressions in the other variables, f_k(a) / k!, each
// f_k taken symbolically from the tidied f_(k-1).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/functions/math_functions.h"
#include "engine/print/printer.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/power_series.h"
#include "engine/symbolic/series_text.h"
#include "engine/symbolic/taylor_series.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"
#include "engine/tree/owned_node.h"
#include "engine/tree/work_monitor.h"

namespace zym {

namespace {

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
        dest.root = take_into(dest.nodes(), std::move(term));
        return;
    }
    EqnNode* sum = dest.new_node();
    EqnTree::set_node(sum, NT_PLUS, 0.0, 0);
    sum->left = dest.root;
    sum->right = take_into(dest.nodes(), std::move(term));
    sum->left->parent = sum;
    sum->right->parent = sum;
    dest.root = sum;
}

/// (x - a) ^ k
OwnedNode power_of_offset(NodeStore& store, int var, double a, int k) {
    OwnedNode offset =
        make_node(store, NT_MINUS, 0.0, make_node(store, NT_VARIABLE, var), make_node(store, NT_NUMBER, a));
    return make_node(store, NT_POWER, 0.0, std::move(offset), make_node(store, NT_NUMBER, k));
}

/// Tidies each term on its own before it joins the sum, so a term's errors
/// are raised in the order the terms are made, and the sum, tidied once at
/// the end, meets terms that are already small.
class TermTidier {
public:
    explicit TermTidier(const Equation& dest) {
        copy_variables(dest, scratch_);
        scratch_.radians = dest.radians;
        scratch_.delete_subtree(scratch_.root);
        scratch_.root = nullptr;
    }

    /// The store the terms are built in, so that they are tidied in place.
    NodeStore& nodes() { return scratch_.nodes(); }

    OwnedNode operator()(OwnedNode term) {
        scratch_.root = take_into(scratch_.nodes(), std::move(term));
        scratch_.tree_changed();
        // The coefficients become numbers in the destination's unit,
        // which it took from the source and keeps with them.
        tidy(scratch_, AngleConstants::folded);
        OwnedNode tidied = own_subtree(scratch_, scratch_.root);
        scratch_.root = nullptr;
        return tidied;
    }

private:
    Equation scratch_;
};

/// Appends the term to the series, tidied on its own; the text keeps it in order.
void append_tidied(Equation& dest, OwnedNode term, TermTidier& tidy, SeriesText& text) {
    text.add(term.get());
    append_term(dest, tidy(std::move(term)));
}

/// Appends (tree at x = a) / k! * ((x - a) ^ k) to the series.
void add_term(Equation& dest, int var, const EqnNode* tree, int k, double a, TermTidier& tidy,
              SeriesBudget& budget, SeriesText& text) {
    budget.spend(count_nodes(tree, budget.remaining()) + TERM_FRAME_NODES);
    NodeStore& store = tidy.nodes();
    OwnedNode coefficient = copy_tree(store, tree);
    substitute(coefficient.get(), var, dest.variable_value(var));
    OwnedNode scaled = make_node(store, NT_DIVIDE, 0.0, std::move(coefficient),
                                 make_node(store, NT_NUMBER, sf_factorial(k)));
    append_tidied(dest, make_node(store, NT_TIMES, 0.0, std::move(scaled), power_of_offset(store, var, a, k)), tidy,
                  text);
}

/// Builds the series from its coefficients c_k: the terms c_k * ((x - a) ^ k)
/// in increasing order.
void add_numeric_terms(Equation& dest, int var, double a, const std::vector<double>& coefficients,
                       TermTidier& tidy, SeriesText& text) {
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        NodeStore& store = tidy.nodes();
        OwnedNode c = make_node(store, NT_NUMBER, coefficients[k]);
        append_tidied(dest,
                      make_node(store, NT_TIMES, 0.0, std::move(c),
                                power_of_offset(store, var, a, static_cast<int>(k))),
                      tidy, text);
    }
}

/// Each coefficient as the symbolic derivative of the one before, put at the point.
void add_symbolic_terms(const Equation& source, Equation& dest, int var, int terms, double a, WorkMonitor* monitor,
                        SeriesText& text) {
    SeriesBudget budget;
    TermTidier tidy_term(dest);
    add_term(dest, var, source.root, 0, a, tidy_term, budget, text);
    std::unique_ptr<Equation> previous;
    for (int k = 1; k < terms; ++k) {
        if (monitor != nullptr) monitor->report(k);
        auto working = std::make_unique<Equation>();
        const EqnNode* last = previous ? previous->root : source.root;
        working->delete_subtree(working->root);
        working->root = nullptr;
        const std::size_t limit = budget.derivative_limit(count_nodes(last, SIZE_MAX));
        working->root = derivative(*working, source, last, var, limit);
        budget.spend(count_nodes(working->root, budget.remaining()));
        working->tree_changed();
        copy_variables(source, *working);
        // A working derivative is tidied in no particular unit: its angle
        // functions of numbers stay nodes until the terms fold them.
        tidy(*working);
        working->dump();
        working->prepare_evaluation();
        add_term(dest, var, working->root, k, a, tidy_term, budget, text);
        previous = std::move(working);  // the older derivative is released here
    }
}

}  // namespace

std::unique_ptr<Equation> power_series(const Equation& source, int var, int terms, WorkMonitor* monitor,
                                       SeriesRoute route) {
    const VarRecord* point = var >= 1 ? source.variable_at(var - 1) : nullptr;
    if (point == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    // Dividing by an infinite factorial would silently give zero terms.
    if (terms > MAX_SERIES_TERMS) throw error_struct(ERR_VALUE_RANGE, type_name(NT_FACTORIAL));
    const double a = point->value;
    // An infinite or undefined point has no series; its number could not be
    // written in the canonical text either.
    if (!std::isfinite(a)) throw error_struct(ERR_ARG_RANGE, SERIES_POINT_TEXT);

    auto series = std::make_unique<Equation>();
    copy_variables(source, *series);
    series->radians = source.radians;
    series->delete_subtree(series->root);
    series->root = nullptr;

    // Progress is counted in orders done.
    if (monitor != nullptr) monitor->begin(terms);
    SeriesText text;
    if (route == SeriesRoute::automatic && taylor_applicable(source.root, var)) {
        const std::vector<double> c = taylor_coefficients(source.root, var, a, terms, source.radians);
        if (monitor != nullptr) monitor->report(terms - 1);
        TermTidier tidy_term(*series);
        add_numeric_terms(*series, var, a, c, tidy_term, text);
    } else {
        add_symbolic_terms(source, *series, var, terms, a, monitor, text);
    }
    series->tree_changed();
    tidy(*series, AngleConstants::folded);
    print_text(*series);
    series->prepare_evaluation();
    text.print_into(*series);
    return series;
}

}  // namespace zym
