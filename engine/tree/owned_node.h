#pragma once
// A subtree under construction that releases itself unless it is handed
// over, so a tree built piece by piece leaks nothing when a step throws.
// It knows the node store its nodes come from, and gives them back there.

#include <cstdint>
#include <memory>

#include "engine/tree/eqn_tree.h"

namespace zym {

struct SubtreeDeleter {
    NodeStore* store = nullptr;
    void operator()(EqnNode* node) const {
        EqnTree::tree_changed();
        store->release_subtree(node);
    }
};

/// Owns a parentless subtree of the nodes of one store.
using OwnedNode = std::unique_ptr<EqnNode, SubtreeDeleter>;

/// Owns a parentless subtree of the given store.
inline OwnedNode own_subtree(NodeStore& store, EqnNode* node) { return OwnedNode(node, SubtreeDeleter{&store}); }
inline OwnedNode own_subtree(EqnTree& tree, EqnNode* node) { return own_subtree(tree.nodes(), node); }

/// The store an owned subtree's nodes come from (null for an empty one).
inline NodeStore* store_of(const OwnedNode& node) { return node.get_deleter().store; }

/// Takes the subtree into `store`: its own nodes when they come from there,
/// else a copy in that store (the original is released). Returns the
/// parentless root, now owned by whoever links it into a tree of `store`.
EqnNode* take_into(NodeStore& store, OwnedNode node);

/// A new parentless node of `type` in `store` with the given operands
/// adopted (copied in when they come from another store).
OwnedNode make_node(NodeStore& store, int32_t type, double value, OwnedNode left = nullptr,
                    OwnedNode right = nullptr);
inline OwnedNode make_node(EqnTree& tree, int32_t type, double value, OwnedNode left = nullptr,
                           OwnedNode right = nullptr) {
    return make_node(tree.nodes(), type, value, std::move(left), std::move(right));
}

/// A parentless copy in `store` of the subtree below `source` (of any
/// store; it must not be null).
OwnedNode copy_tree(NodeStore& store, const EqnNode* source);
inline OwnedNode copy_tree(EqnTree& tree, const EqnNode* source) { return copy_tree(tree.nodes(), source); }

}  // namespace zym
