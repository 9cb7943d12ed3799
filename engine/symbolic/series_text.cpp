#include "engine/symbolic/series_text.h"

#include <utility>

#include "engine/print/printer.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

bool is_zero(const EqnNode* node) { return node->type == NT_NUMBER && node->value == 0.0; }

/// An equation with the series' variables and unit holding `tree`.
void adopt(Equation& eq, const Equation& series, OwnedNode tree) {
    for (const auto& record : series.variables) eq.append_variable(record->name, record->value);
    eq.radians = series.radians;
    eq.delete_subtree(eq.root);
    eq.root = take_into(eq.nodes(), std::move(tree));
    eq.tree_changed();
}

/// The term tidied on its own, its coefficient folded in the series' unit
/// as the series' own tidy folds it; the result's nodes come from `store`.
OwnedNode tidied(OwnedNode term, const Equation& series, NodeStore& store) {
    Equation alone;
    adopt(alone, series, std::move(term));
    tidy(alone, AngleConstants::folded);
    return copy_tree(store, alone.root);
}

/// The number that leads a product or quotient chain, or null.
EqnNode* leading_number(EqnNode* node) {
    while (node->type == NT_TIMES || node->type == NT_DIVIDE) node = node->left;
    return node->type == NT_NUMBER ? node : nullptr;
}

/// The term without the factor 1 that leads it: 1 * x becomes x, as the
/// tidy removes a factor 1, so "1 - x" reads back into the tree it shows.
/// A quotient keeps its 1 (1 / x).
OwnedNode without_leading_one(OwnedNode term, EqnNode* lead) {
    EqnNode* product = lead->parent;
    if (lead->value != 1.0 || product == nullptr || product->type != NT_TIMES || product->left != lead) return term;
    EqnNode* rest = product->right;
    product->right = nullptr;
    EqnNode* above = product->parent;
    rest->parent = above;
    if (above == nullptr) {
        term.reset(rest);
        return term;
    }
    (above->left == product ? above->left : above->right) = rest;
    const OwnedNode released(product, term.get_deleter());
    return term;
}

/// sum + term, written as sum - |term| when the term leads with a negative
/// number, so the text reads "1 - 0.5x^2" rather than "1 + -0.5x^2", and
/// "1 - x" rather than "1 - 1x".
OwnedNode append(NodeStore& store, OwnedNode sum, OwnedNode term) {
    if (!sum) return term;
    EqnNode* lead = leading_number(term.get());
    if (lead != nullptr && lead->value < 0) {
        lead->value = -lead->value;
        term = without_leading_one(std::move(term), lead);
        return make_node(store, NT_MINUS, 0.0, std::move(sum), std::move(term));
    }
    return make_node(store, NT_PLUS, 0.0, std::move(sum), std::move(term));
}

}  // namespace

void SeriesText::add(const EqnNode* term) { terms_.push_back(copy_tree(kept_, term)); }

void SeriesText::print_into(Equation& dest) {
    std::vector<OwnedNode> terms = std::move(terms_);
    terms_.clear();
    try {
        // The sum is built from the nodes of the equation it is printed from.
        Equation ordered;
        OwnedNode sum;
        for (OwnedNode& term : terms) {
            OwnedNode t = tidied(std::move(term), dest, ordered.nodes());
            if (is_zero(t.get())) continue;
            sum = append(ordered.nodes(), std::move(sum), std::move(t));
        }
        if (!sum) sum = make_node(ordered, NT_NUMBER, 0.0);
        adopt(ordered, dest, std::move(sum));
        print_text(ordered);
        dest.text = std::move(ordered.text);
        // The ordered tree has the series' variables in the same order.
        dest.text_variables = std::move(ordered.text_variables);
        dest.text_variables_form = ordered.text_variables_form;
    } catch (const error_struct&) {
        // A term that cannot be tidied alone leaves the series with the
        // canonical text of its whole tree, which reads back all the same.
    }
}

}  // namespace zym
