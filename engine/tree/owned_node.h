#pragma once
// A subtree under construction that releases itself unless it is handed
// over, so a tree built piece by piece leaks nothing when a step throws.

#include <cstdint>
#include <memory>

#include "engine/tree/eqn_tree.h"

namespace zym {

struct SubtreeDeleter {
    void operator()(EqnNode* node) const { EqnTree::delete_subtree(node); }
};

/// Owns a parentless subtree.
using OwnedNode = std::unique_ptr<EqnNode, SubtreeDeleter>;

/// A new parentless node of `type` with the given operands adopted.
inline OwnedNode make_node(int32_t type, double value, OwnedNode left = nullptr,
                           OwnedNode right = nullptr) {
    OwnedNode node(new EqnNode);
    EqnTree::set_node(node.get(), type, value, 0);
    node->left = left.release();
    node->right = right.release();
    if (node->left != nullptr) node->left->parent = node.get();
    if (node->right != nullptr) node->right->parent = node.get();
    return node;
}

/// A parentless copy of the subtree below `source` (which must not be null).
inline OwnedNode copy_tree(const EqnNode* source) {
    OwnedNode dest(new EqnNode);
    EqnTree::copy_subtree(source, dest.get());
    return dest;
}

}  // namespace zym
