/*
 * Reshapes expression trees by relinking parent, left and right pointers, with nodes taken from
 * and released to the tree's own store. Inserting and deleting both go through one routine that
 * swaps a node in its parent's slot or at the root. Changes to links, types or values also advance
 * the shared change count, so a compiled program built earlier is seen as stale.
 */
#include "engine/tree/eqn_tree.h"

namespace zym {

EqnTree::EqnTree() : root(nullptr) { root = nodes_.allocate(); }

// The store releases every node of the tree with its chunks.
EqnTree::~EqnTree() = default;

void EqnTree::swap_tree(EqnTree& other) noexcept {
    tree_changed();
    std::swap(root, other.root);
    nodes_.swap(other.nodes_);
}

void EqnTree::set_node(EqnNode* node, int32_t type, double value, int32_t mark) {
    tree_changed();
    node->type = type;
    node->value = value;
    node->mark = mark;
}

// Only the slot and the replacement's parent link change: node keeps its own links, so the caller
// must still relink or release it. A null replacement empties the slot.
void EqnTree::replace_in_parent(EqnNode* node, EqnNode* replacement) {
    tree_changed();
    EqnNode* parent = node->parent;
    if (replacement != nullptr) replacement->parent = parent;
    if (parent == nullptr)
        root = replacement;
    else if (parent->left == node)
        parent->left = replacement;
    else
        parent->right = replacement;
}

EqnNode* EqnTree::insert_parent(EqnNode* p) {
    EqnNode* q = nodes_.allocate();
    replace_in_parent(p, q);
    q->left = p;
    // Must follow replace_in_parent, which finds the slot through p's old parent link.
    p->parent = q;
    tree_changed();
    return q;
}

EqnNode* EqnTree::insert_left(EqnNode* p) {
    EqnNode* q = nodes_.allocate();
    q->parent = p;
    q->left = p->left;
    if (q->left != nullptr) q->left->parent = q;
    p->left = q;
    tree_changed();
    return q;
}

// The former right operand moves to the new node's left, so the caller can set a one-operand type
// at once: for a - b, the new node holds b and stands where b stood.
EqnNode* EqnTree::insert_right(EqnNode* p) {
    EqnNode* q = nodes_.allocate();
    q->parent = p;
    q->left = p->right;
    if (q->left != nullptr) q->left->parent = q;
    p->right = q;
    tree_changed();
    return q;
}

EqnNode* EqnTree::delete_node(EqnNode* node, EqnNode* discard, EqnNode* keep) {
    // A null discard also overrides whatever keep was passed.
    if (discard == nullptr) {
        discard = node->right;
        keep = node->left;
    }
    if (discard != nullptr) {
        if (node->left == discard) node->left = nullptr;
        if (node->right == discard) node->right = nullptr;
        delete_subtree(discard);
    }
    // Unlinked first, or the clean-up of leftover operands below would release the kept subtree
    // too.
    if (keep != nullptr) {
        if (node->left == keep) node->left = nullptr;
        if (node->right == keep) node->right = nullptr;
    }
    replace_in_parent(node, keep);
    // Whatever operand was neither kept nor discarded goes with the node.
    delete_subtree(node->left);
    delete_subtree(node->right);
    nodes_.release(node);
    tree_changed();
    return keep;
}

void EqnTree::delete_subtree(EqnNode* node) {
    if (node != nullptr) tree_changed();
    nodes_.release_subtree(node);
}

// Records no tree change, since type, value and links stay as they are.
void EqnTree::mark_subtree(int32_t value, EqnNode* node) {
    for_each_postorder(node != nullptr ? node : root, [value](EqnNode* n) { n->mark = value; });
}

// dest must come without operands, because an operand already there counts as copied and is passed
// over. For a + b the walk copies the plus, then a, climbs, copies b, climbs again and stops at
// the plus.
EqnNode* copy_nodes(NodeStore& store, const EqnNode* source, EqnNode* dest) {
    if (source == nullptr) return nullptr;
    // Walk source and destination in step over the parent links: descend
    // into an operand the copy does not have yet, else climb back up. Every
    // copied node gets mark 0.
    const EqnNode* src = source;
    EqnNode* dst = dest;
    dst->type = src->type;
    dst->value = src->value;
    dst->mark = 0;
    for (;;) {
        if (src->left != nullptr && dst->left == nullptr) {
            dst->left = store.allocate();
            dst->left->parent = dst;
            src = src->left;
            dst = dst->left;
        } else if (src->right != nullptr && dst->right == nullptr) {
            dst->right = store.allocate();
            dst->right->parent = dst;
            src = src->right;
            dst = dst->right;
        } else {
            // Tested before climbing, because source may itself hang below a parent that is not
            // part of the copy.
            if (src == source) break;
            src = src->parent;
            dst = dst->parent;
            continue;
        }
        dst->type = src->type;
        dst->value = src->value;
        dst->mark = 0;
    }
    return dest;
}

EqnNode* EqnTree::copy_subtree(const EqnNode* source, EqnNode* dest) {
    if (source == nullptr) return nullptr;
    copy_nodes(nodes_, source, dest);
    tree_changed();
    return dest;
}

}  // namespace zym
