#pragma once
// An expression tree: nodes linked by parent, left and right pointers, all
// allocated from the tree's own node store, and the operations that reshape
// it.
// Every walk over a whole tree is iterative, so a chain of a million terms
// (a tree as deep as it is long) never exhausts the stack.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/functions/function_table.h"
#include "engine/tree/node_store.h"

namespace zym {

/// One node of an expression tree.
struct EqnNode {
    EqnNode* parent = nullptr;
    EqnNode* left = nullptr;   ///< first operand; the order of "bessj "
    EqnNode* right = nullptr;  ///< second operand; x of "bessj "
    int32_t type = NT_NONE;    ///< index into FunctionTable
    /// A number's value; for a variable node its 1-based variable number,
    /// held as a whole-valued double.
    double value = 0.0;
    int32_t mark = 0;  ///< scratch flag of the iterative walks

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

/// The base of Equation: owns every node reachable from root, all of them
/// from its node store. A node of one tree is never linked into another:
/// moving a subtree between trees copies it (copy_subtree, take_into).
class EqnTree {
public:
    EqnTree();
    ~EqnTree();
    EqnTree(const EqnTree&) = delete;
    EqnTree& operator=(const EqnTree&) = delete;

    EqnNode* root;

    /// Sets type, value and mark.
    static void set_node(EqnNode* node, int32_t type, double value, int32_t mark);
    /// A new unlinked node of this tree, every field at its default.
    EqnNode* new_node() { return nodes_.allocate(); }
    /// The store the nodes of this tree come from.
    NodeStore& nodes() { return nodes_; }
    const NodeStore& nodes() const { return nodes_; }
    /// Exchanges the whole trees, root and nodes, of two equations.
    void swap_tree(EqnTree& other) noexcept;
    /// A new node in p's place with p as its left operand.
    EqnNode* insert_parent(EqnNode* p);
    /// A new node as p's left operand; p's former left becomes its left.
    EqnNode* insert_left(EqnNode* p);
    /// A new node as p's right operand; p's former right becomes its left.
    EqnNode* insert_right(EqnNode* p);
    /// Releases the subtree below `discard` and puts `keep` in the node's
    /// place; with discard null these are the node's right and left. Returns keep.
    EqnNode* delete_node(EqnNode* node, EqnNode* discard, EqnNode* keep);
    /// Releases the node and every node below it (the caller unlinks it).
    void delete_subtree(EqnNode* node);
    /// Sets mark = value on the node (null: the root) and every node below.
    void mark_subtree(int32_t value, EqnNode* node = nullptr);
    /// Gives dest the shape and contents of the subtree below source (of
    /// this or any tree), with new nodes of this tree; returns dest, or null
    /// when source is null.
    EqnNode* copy_subtree(const EqnNode* source, EqnNode* dest);

    /// Puts `replacement` in node's slot under node's parent (or as root).
    void replace_in_parent(EqnNode* node, EqnNode* replacement);

    /// Records that a tree changed, so compiled evaluation data is rebuilt
    /// before the next evaluation. Every tree operation calls it; code that
    /// writes node fields directly calls it when done. The count is shared
    /// by the trees of every thread: only its own changes matter to a
    /// thread, so no ordering with other memory is needed, only that no
    /// increment is lost or torn.
    static void tree_changed() { edit_count_.fetch_add(1, std::memory_order_relaxed); }
    /// Counts the changes made to any tree so far.
    static uint64_t edit_count() { return edit_count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<uint64_t> edit_count_{0};
    NodeStore nodes_;
};

/// Gives dest the shape and contents of the subtree below source, with new
/// nodes from `store`; returns dest, or null when source is null.
EqnNode* copy_nodes(NodeStore& store, const EqnNode* source, EqnNode* dest);

/// Calls visit(node) for every node below start (start included) in
/// post-order (left subtree, right subtree, node), without recursion.
/// visit may release the node it is given, but nothing else.
template <typename Visit>
void for_each_postorder(EqnNode* start, Visit visit) {
    if (start == nullptr) return;
    EqnNode* stop = start->parent;
    EqnNode* cur = start;
    for (;;) {
        while (cur->left != nullptr || cur->right != nullptr)
            cur = cur->left != nullptr ? cur->left : cur->right;
        for (;;) {
            EqnNode* parent = cur->parent;
            const bool was_left = parent != nullptr && parent->left == cur;
            const bool done = cur == start;
            visit(cur);
            if (done || parent == stop) return;
            if (was_left && parent->right != nullptr) {
                cur = parent->right;
                break;
            }
            cur = parent;
        }
    }
}

/// Computes a value for every node below `start` from the values of its
/// operands, in post-order by the parent links with an explicit stack of
/// values, so a tree as deep as a million-term chain takes no recursion.
/// `combine(node, left, right)` gets default-constructed values for the
/// operands a node lacks; the value of `start` is returned.
template <typename Value, typename Combine>
Value reduce_postorder(const EqnNode* start, Combine combine) {
    std::vector<Value> values;
    const EqnNode* cur = start;
    const EqnNode* came_from = start->parent;
    for (;;) {
        if (came_from == cur->parent && cur->left != nullptr) {
            came_from = cur;
            cur = cur->left;
            continue;
        }
        if (came_from == cur->left && cur->left != nullptr && cur->right != nullptr) {
            came_from = cur;
            cur = cur->right;
            continue;
        }
        Value left{}, right{};
        if (cur->left != nullptr) {
            if (cur->right != nullptr) {
                right = std::move(values.back());
                values.pop_back();
            }
            left = std::move(values.back());
            values.pop_back();
        }
        Value result = combine(cur, left, right);
        if (cur == start) return result;
        values.push_back(std::move(result));
        came_from = cur;
        cur = cur->parent;
    }
}

}  // namespace zym
