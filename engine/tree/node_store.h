#pragma once
// The nodes of one expression tree, allocated together in chunks that grow
// with the tree. A released node goes on a free list and is handed out
// again, so a tree that is rewritten over and over reuses its own memory,
// and releasing the store releases every chunk at once without a walk.

#include <cstddef>
#include <cstdint>

namespace zym {

struct EqnNode;

class NodeStore {
public:
    NodeStore() = default;
    ~NodeStore();
    NodeStore(const NodeStore&) = delete;
    NodeStore& operator=(const NodeStore&) = delete;

    /// A node with every field at its default, from the free list when it
    /// holds one. Throws std::bad_alloc when no chunk can be had.
    EqnNode* allocate();
    /// Takes back a node of this store (null: nothing).
    void release(EqnNode* node);
    /// Takes back the node and every node below it (null: nothing).
    void release_subtree(EqnNode* node);
    /// Makes room for `count` more nodes, in one new chunk when the store
    /// has not that many free: a tree whose size is bounded beforehand
    /// (a parse by its token count) takes one chunk of that size.
    void reserve(std::size_t count);
    /// Exchanges every node of the two stores.
    void swap(NodeStore& other) noexcept;

    /// Nodes handed out and not yet taken back.
    std::size_t live_nodes() const { return live_; }
    /// Slots the chunks hold, handed out or not.
    std::size_t capacity() const;
    /// True when node lies in one of this store's chunks.
    bool owns(const EqnNode* node) const;

private:
    struct Chunk;
    /// Adds a chunk of at least `count` slots; the slots the newest chunk
    /// never handed out go on the free list first.
    void grow(std::size_t count);
    EqnNode* first_unused() const;

    Chunk* chunks_ = nullptr;  ///< newest first
    EqnNode* free_ = nullptr;  ///< linked through the parent field
    uint32_t unused_ = 0;      ///< slots at the end of the newest chunk never handed out
    uint32_t live_ = 0;
};

}  // namespace zym
