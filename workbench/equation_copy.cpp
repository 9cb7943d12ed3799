/*
 * Duplicates an equation into one that owns its own nodes and variable records, and estimates the
 * memory an equation takes by counting the nodes of its tree.
 */
#include "workbench/equation_copy.h"

#include <memory>
#include <cstring>
#include <vector>

namespace zym {

std::unique_ptr<Equation> copy_equation(const Equation& source) {
    auto eq = std::make_unique<Equation>();
    if (source.root != nullptr) eq->copy_subtree(source.root, eq->root);
    for (const auto& var : source.variables) eq->append_variable(var->name, var->value);
    eq->text = source.text;
    eq->radians = source.radians;
    eq->defined_names = source.defined_names;
    eq->defines = source.defines;
    // The record belongs to its equation, so it is cloned and not shared; null stays null.
    if (source.not_read) eq->not_read = std::make_unique<error_struct>(*source.not_read);
    return eq;
}

namespace {

std::size_t node_count(const EqnNode* root) {
    // Iterative: a tree may be as deep as it is long.
    std::size_t count = 0;
    std::vector<const EqnNode*> pending;
    if (root != nullptr) pending.push_back(root);
    while (!pending.empty()) {
        const EqnNode* n = pending.back();
        pending.pop_back();
        ++count;
        if (n->left != nullptr) pending.push_back(n->left);
        if (n->right != nullptr) pending.push_back(n->right);
    }
    return count;
}

}  // namespace

std::size_t equation_bytes(const Equation& eq) {
    // Each variable costs its record and the pointer to it, so two variables add `2 *
    // (sizeof(VarRecord) + sizeof(void*))`.
    return sizeof(Equation) + node_count(eq.root) * sizeof(EqnNode) +
           eq.variables.size() * (sizeof(VarRecord) + sizeof(void*)) + eq.text.size();
}

}  // namespace zym
