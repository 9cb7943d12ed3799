#pragma once
// One node of an expression tree: its links, its type and its value. Nodes
// are made only by the node store of the tree they belong to.

#include <cstddef>
#include <cstdint>

#include "engine/functions/function_table.h"

namespace zym {

/// One node of an expression tree.
struct EqnNode {
    EqnNode* parent = nullptr;
    EqnNode* left = nullptr;   ///< first operand; the order of "bessj "
    EqnNode* right = nullptr;  ///< second operand; x of "bessj "
    /// A number's value; for a variable node its 1-based variable number,
    /// held as a whole-valued double.
    double value = 0.0;
    int32_t type = NT_NONE;  ///< index into FunctionTable
    int32_t mark = 0;        ///< scratch flag of the iterative walks

    /// The evaluation routine of the node's type; null for a type without
    /// one and for a type outside the table.
    Routine routine() const {
        return (type >= 0 && type < FUNCTION_TABLE_SIZE) ? FunctionTable[type].routine : nullptr;
    }
    /// Nodes come from a tree's store (EqnTree::new_node) only.
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;
    static void operator delete(void*) = delete;
    static void operator delete[](void*) = delete;

    int32_t var_number() const { return static_cast<int32_t>(value); }
    /// True when this node is its parent's right operand.
    bool is_right_child() const { return parent != nullptr && parent->right == this; }
};

// Three links, the value, the type and the mark: nothing else, no padding.
static_assert(sizeof(EqnNode) == 3 * sizeof(EqnNode*) + sizeof(double) + 2 * sizeof(int32_t));

}  // namespace zym
