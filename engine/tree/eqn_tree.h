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

#include "engine/tree/eqn_node.h"
#include "engine/tree/node_store.h"

namespace zym {

/// The count of tree changes that tells a compiled program it is stale,
/// and the newest count a program was built at, on a cache line of their own.
struct alignas(64) TreeChangeCount {
    std::atomic<uint64_t> value{0};
    std::atomic<uint64_t> built_at{0};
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
    /// Exchanges the whole trees, root and nodes, of two equations. May
    /// throw std::bad_alloc, and then exchanges nothing.
    void swap_tree(EqnTree& other);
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
    /// writes node fields directly calls it when done. The count moves on
    /// only when a program may have been built at its present value, so the
    /// many changes of a parse or a Simplify only read two shared words and
    /// threads that build trees at the same time do not contend for them.
    /// Only a thread's own changes matter to it (a tree is changed and
    /// evaluated by one thread at a time), so relaxed order is enough: a
    /// thread that built a program at count c has marked at least c, and
    /// its next change reads both words at least as new as it left them.
    static void tree_changed() {
        if (change_count_.built_at.load(std::memory_order_relaxed) >=
            change_count_.value.load(std::memory_order_relaxed))
            change_count_.value.fetch_add(1, std::memory_order_relaxed);
    }
    /// The change count now: a compiled program is current while the count
    /// is the one it was built at.
    static uint64_t edit_count() { return change_count_.value.load(std::memory_order_relaxed); }
    /// The change count that a program built now records; the next change
    /// to any tree moves the count past it.
    static uint64_t count_for_new_program() {
        const uint64_t count = change_count_.value.load(std::memory_order_relaxed);
        uint64_t marked = change_count_.built_at.load(std::memory_order_relaxed);
        while (marked < count &&
               !change_count_.built_at.compare_exchange_weak(marked, count, std::memory_order_relaxed)) {
        }
        return count;
    }

private:
    /// Moves the tree's node that lives in the store object itself (if in
    /// use) into one of its chunks, relinking it.
    void move_out_of_store_object();

    static inline TreeChangeCount change_count_;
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
