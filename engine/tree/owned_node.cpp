/*
 * Builds subtrees and moves them between stores, so that linked nodes share one store.
 */
#include "engine/tree/owned_node.h"

#include <utility>

namespace zym {

EqnNode* take_into(NodeStore& store, OwnedNode node) {
    if (node == nullptr) return nullptr;
    // Same store: only ownership is given up. Otherwise the originals return to their own store
    // when `node` is destroyed.
    if (store_of(node) == &store) return node.release();
    return copy_tree(store, node.get()).release();
}

OwnedNode make_node(NodeStore& store, int32_t type, double value, OwnedNode left, OwnedNode right) {
    // Owned before the operands are taken in, so a throw while copying one releases the root and
    // whatever is linked.
    OwnedNode node = own_subtree(store, store.allocate());
    EqnTree::set_node(node.get(), type, value, 0);
    node->left = take_into(store, std::move(left));
    if (node->left != nullptr) node->left->parent = node.get();
    node->right = take_into(store, std::move(right));
    if (node->right != nullptr) node->right->parent = node.get();
    return node;
}

OwnedNode copy_tree(NodeStore& store, const EqnNode* source) {
    OwnedNode dest = own_subtree(store, store.allocate());
    copy_nodes(store, source, dest.get());
    EqnTree::tree_changed();
    return dest;
}

}  // namespace zym
