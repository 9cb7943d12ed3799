#include "engine/tree/node_store.h"

#include <algorithm>
#include <functional>
#include <new>

#include "engine/tree/eqn_tree.h"

#if defined(__SANITIZE_ADDRESS__)
#define ZYM_POISON_NODES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZYM_POISON_NODES 1
#endif
#endif

#ifdef ZYM_POISON_NODES
#include <sanitizer/asan_interface.h>
#endif

namespace zym {

namespace {

/// The slots of a chunk made without a size asked for grow twice over from
/// this many to the largest, so a small tree costs little and a large one
/// takes few chunks.
constexpr std::size_t FIRST_CHUNK_NODES = 1;
constexpr std::size_t LARGEST_GROWN_CHUNK_NODES = std::size_t{1} << 16;

/// A slot that is not handed out cannot be read or written without the
/// address sanitizer reporting it, so a node used after its release is
/// still caught although its memory stays in the store.
void poison(void* slot, std::size_t bytes) {
#ifdef ZYM_POISON_NODES
    ASAN_POISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

void unpoison(void* slot, std::size_t bytes) {
#ifdef ZYM_POISON_NODES
    ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
#else
    (void)slot;
    (void)bytes;
#endif
}

}  // namespace

/// The header of a chunk; its slots follow it in the same allocation.
struct NodeStore::Chunk {
    Chunk* next;
    std::size_t slots;

    EqnNode* nodes() { return reinterpret_cast<EqnNode*>(this + 1); }
    const EqnNode* nodes() const { return reinterpret_cast<const EqnNode*>(this + 1); }
};

NodeStore::~NodeStore() {
    Chunk* chunk = chunks_;
    while (chunk != nullptr) {
        Chunk* next = chunk->next;
        unpoison(chunk->nodes(), chunk->slots * sizeof(EqnNode));
        ::operator delete(chunk);
        chunk = next;
    }
}

EqnNode* NodeStore::first_unused() const { return chunks_->nodes() + (chunks_->slots - unused_); }

EqnNode* NodeStore::allocate() {
    EqnNode* slot;
    if (free_ != nullptr) {
        slot = free_;
        unpoison(slot, sizeof(EqnNode));
        free_ = slot->parent;
    } else {
        if (unused_ == 0) grow(0);
        slot = first_unused();
        --unused_;
        unpoison(slot, sizeof(EqnNode));
    }
    ++live_;
    return ::new (slot) EqnNode;
}

void NodeStore::release(EqnNode* node) {
    if (node == nullptr) return;
    node->parent = free_;
    free_ = node;
    poison(node, sizeof(EqnNode));
    --live_;
}

void NodeStore::release_subtree(EqnNode* node) {
    for_each_postorder(node, [this](EqnNode* n) { release(n); });
}

void NodeStore::grow(std::size_t count) {
    std::size_t slots = count;
    if (slots == 0)
        slots = chunks_ == nullptr ? FIRST_CHUNK_NODES
                                   : std::min(2 * chunks_->slots, std::max(LARGEST_GROWN_CHUNK_NODES, chunks_->slots));
    if (slots > (SIZE_MAX - sizeof(Chunk)) / sizeof(EqnNode) || slots > UINT32_MAX) throw std::bad_alloc();
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + slots * sizeof(EqnNode)));
    chunk->slots = slots;
    poison(chunk->nodes(), slots * sizeof(EqnNode));
    // The slots the newest chunk still holds stay usable from the free list.
    while (unused_ > 0) {
        EqnNode* slot = first_unused();
        --unused_;
        unpoison(slot, sizeof(EqnNode));
        slot->parent = free_;
        poison(slot, sizeof(EqnNode));
        free_ = slot;
    }
    chunk->next = chunks_;
    chunks_ = chunk;
    unused_ = static_cast<uint32_t>(slots);
}

void NodeStore::reserve(std::size_t count) {
    const std::size_t available = capacity() - live_;
    if (count > available) grow(count - available);
}

void NodeStore::swap(NodeStore& other) noexcept {
    std::swap(chunks_, other.chunks_);
    std::swap(free_, other.free_);
    std::swap(unused_, other.unused_);
    std::swap(live_, other.live_);
}

std::size_t NodeStore::capacity() const {
    std::size_t slots = 0;
    for (const Chunk* chunk = chunks_; chunk != nullptr; chunk = chunk->next) slots += chunk->slots;
    return slots;
}

bool NodeStore::owns(const EqnNode* node) const {
    for (const Chunk* chunk = chunks_; chunk != nullptr; chunk = chunk->next) {
        const EqnNode* first = chunk->nodes();
        if (std::less_equal<const EqnNode*>()(first, node) && std::less<const EqnNode*>()(node, first + chunk->slots))
            return true;
    }
    return false;
}

}  // namespace zym
