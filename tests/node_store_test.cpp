// The node store of an equation: released nodes handed out again, room made
// in one chunk, subtrees copied when they move between equations, nothing
// left allocated after a throw, and memory that stays put under repeated
// Simplify and derivative rounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/simplify.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/equation.h"
#include "engine/tree/owned_node.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::tree_fault;
using engine_test::tree_shape;

namespace {

std::vector<EqnNode*> allocate(NodeStore& store, int count) {
    std::vector<EqnNode*> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(store.allocate());
    return nodes;
}

TEST(NodeStore, ReleasedNodesAreHandedOutAgain) {
    NodeStore store;
    std::vector<EqnNode*> first = allocate(store, 100);
    const std::size_t capacity = store.capacity();
    EXPECT_EQ(store.live_nodes(), 100u);
    for (EqnNode* n : first) store.release(n);
    EXPECT_EQ(store.live_nodes(), 0u);
    std::vector<EqnNode*> again = allocate(store, 100);
    EXPECT_EQ(store.capacity(), capacity) << "no chunk is added while released slots are free";
    EXPECT_EQ(std::set<EqnNode*>(first.begin(), first.end()), std::set<EqnNode*>(again.begin(), again.end()));
}

TEST(NodeStore, AReusedNodeStartsAtItsDefaults) {
    NodeStore store;
    EqnNode* n = store.allocate();
    EqnNode* other = store.allocate();
    n->left = other;
    n->right = other;
    EqnTree::set_node(n, NT_SIN, 4.5, 9);
    store.release(n);
    EqnNode* reused = store.allocate();
    ASSERT_EQ(reused, n);
    EXPECT_EQ(reused->parent, nullptr);
    EXPECT_EQ(reused->left, nullptr);
    EXPECT_EQ(reused->right, nullptr);
    EXPECT_EQ(reused->type, NT_NONE);
    EXPECT_EQ(reused->value, 0.0);
    EXPECT_EQ(reused->mark, 0);
}

TEST(NodeStore, ReserveMakesRoomWithoutLosingTheSlotsLeft) {
    struct Case {
        const char* name;
        int before;  ///< nodes allocated before the reserve
        int reserved;
    };
    const std::vector<Case> cases = {
        {"empty store", 0, 1000},
        {"one node", 1, 1},
        {"a chunk part used", 4, 10},
        {"room enough already", 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NodeStore store;
        allocate(store, c.before);
        const std::size_t free_before = store.capacity() - store.live_nodes();
        store.reserve(static_cast<std::size_t>(c.reserved));
        const std::size_t capacity = store.capacity();
        EXPECT_GE(capacity - store.live_nodes(), static_cast<std::size_t>(c.reserved));
        // The slots the store had free count towards the room asked for.
        if (free_before < static_cast<std::size_t>(c.reserved))
            EXPECT_EQ(capacity - store.live_nodes(), static_cast<std::size_t>(c.reserved));
        else
            EXPECT_EQ(capacity - store.live_nodes(), free_before);
        allocate(store, c.reserved);
        EXPECT_EQ(store.capacity(), capacity) << "the reserved nodes fit without a new chunk";
    }
}

TEST(NodeStore, SwappedStoresExchangeTheirChunks) {
    // The node each store holds in itself (the first one handed out) stays
    // with it and must be free for a swap.
    NodeStore a;
    NodeStore b;
    EqnNode* inner_a = a.allocate();
    EqnNode* in_a = a.allocate();
    a.release(inner_a);
    std::vector<EqnNode*> in_b = allocate(b, 4);
    b.release(in_b[0]);
    a.swap(b);
    EXPECT_EQ(a.live_nodes(), 3u);
    EXPECT_EQ(b.live_nodes(), 1u);
    EXPECT_TRUE(b.owns(in_a));
    EXPECT_FALSE(a.owns(in_a));
    EXPECT_TRUE(a.owns(in_b[3]));
    EXPECT_EQ(a.allocate(), inner_a) << "each store hands out its own inner node again";
}

/// sin(x + 2) in a new equation with x.
std::unique_ptr<Equation> sine_of_sum() {
    auto eq = std::make_unique<Equation>();
    eq->append_variable("x");
    eq->delete_subtree(eq->root);
    eq->root = make_node(*eq, NT_SIN, 0,
                         make_node(*eq, NT_PLUS, 0, make_node(*eq, NT_VARIABLE, 1), make_node(*eq, NT_NUMBER, 2)))
                   .release();
    return eq;
}

/// True when every node below root comes from the store.
bool all_from(const NodeStore& store, const EqnNode* root) {
    bool all = true;
    for_each_postorder(const_cast<EqnNode*>(root), [&](EqnNode* n) { all = all && store.owns(n); });
    return all;
}

TEST(NodeStore, ASubtreeMovedIntoAnotherEquationIsCopiedThere) {
    auto source = sine_of_sum();
    Equation dest;
    dest.append_variable("x");
    const std::size_t source_live = source->nodes().live_nodes();

    // An operand from another store is copied in, and its own nodes released.
    OwnedNode from_source = copy_tree(*source, source->root->left);
    EXPECT_EQ(source->nodes().live_nodes(), source_live + 3);
    OwnedNode product = make_node(dest, NT_TIMES, 0, std::move(from_source), make_node(dest, NT_PI, 0));
    EXPECT_EQ(source->nodes().live_nodes(), source_live);
    EXPECT_TRUE(all_from(dest.nodes(), product.get()));

    dest.delete_subtree(dest.root);
    dest.root = take_into(dest.nodes(), std::move(product));
    EXPECT_EQ(tree_shape(dest), "(* (+ x 2) pi)");
    EXPECT_EQ(tree_fault(dest), "");
    EXPECT_EQ(dest.nodes().live_nodes(), 5u);

    // A subtree of the same store is taken as it is.
    OwnedNode own = make_node(dest, NT_NUMBER, 7);
    EqnNode* node = own.get();
    EXPECT_EQ(take_into(dest.nodes(), std::move(own)), node);
    dest.nodes().release(node);
}

TEST(NodeStore, CopySubtreeTakesTheNodesOfTheDestination) {
    auto source = sine_of_sum();
    Equation copy;
    copy.append_variable("x");
    copy.copy_subtree(source->root, copy.root);
    source.reset();  // the copy shares nothing with the source
    EXPECT_EQ(tree_shape(copy), "(sin (+ x 2))");
    EXPECT_TRUE(all_from(copy.nodes(), copy.root));
}

TEST(NodeStore, NodesBuiltBeforeAThrowAreReleased) {
    Equation eq;
    const std::size_t live = eq.nodes().live_nodes();
    auto build_then_fail = [&eq] {
        OwnedNode sum = make_node(eq, NT_PLUS, 0, make_node(eq, NT_NUMBER, 1), make_node(eq, NT_NUMBER, 2));
        OwnedNode more = make_node(eq, NT_TIMES, 0, std::move(sum), copy_tree(eq, eq.root));
        throw std::runtime_error("a step fails");
    };
    EXPECT_THROW(build_then_fail(), std::runtime_error);
    EXPECT_EQ(eq.nodes().live_nodes(), live);
}

TEST(NodeStore, SwapTreeExchangesRootsAndNodes) {
    auto a = sine_of_sum();
    Equation b;
    b.append_variable("x");
    EqnTree::set_node(b.root, NT_VARIABLE, 1, 0);
    a->swap_tree(b);
    a.reset();  // releases b's former tree with its store
    EXPECT_EQ(tree_shape(b), "(sin (+ x 2))");
    EXPECT_TRUE(all_from(b.nodes(), b.root));
}

// Repeated work on one equation reuses the nodes it released: its store
// stops growing after the first rounds.
TEST(NodeStore, RepeatedWorkKeepsTheStoreBounded) {
    struct Case {
        const char* name;
        const char* text;
        void (*round)(Equation& eq);
    };
    const std::vector<Case> cases = {
        {"derivative built and released", "x^3*sin(x) + exp(2*x)/(1 + x^2)",
         [](Equation& eq) { eq.delete_subtree(derivative(eq, eq, eq.root, 1)); }},
        {"simplify", "x*x + 2*x*y + y*y - (x + y)^2 + 3*x",
         [](Equation& eq) { simplify_and_print(eq); }},
        {"copy, tidy and release", "2*x + 3*x + 4 + sin(x)*0 + x^1",
         [](Equation& eq) {
             Equation scratch;
             for (const auto& v : eq.variables) scratch.append_variable(v->name, v->value);
             EqnNode* copy = eq.copy_subtree(eq.root, eq.new_node());
             scratch.copy_subtree(copy, scratch.root);
             eq.delete_subtree(copy);
             tidy(scratch);
         }},
    };
    EqnParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto eq = engine_test::parse(parser, c.text);
        for (int i = 0; i < 3; ++i) c.round(*eq);
        const std::size_t capacity = eq->nodes().capacity();
        const std::size_t live = eq->nodes().live_nodes();
        for (int i = 0; i < 200; ++i) c.round(*eq);
        EXPECT_LE(eq->nodes().capacity(), capacity);
        EXPECT_EQ(eq->nodes().live_nodes(), live);
        EXPECT_EQ(tree_fault(*eq), "");
    }
}

}  // namespace

namespace {

/// x + 2 + x + 2 + ... with `terms` terms.
std::string sum_of(int terms) {
    std::string text = "x";
    for (int i = 1; i < terms; ++i) text += i % 2 == 1 ? " + 2" : " + x";
    return text;
}

// A short text's nodes take one chunk of the size its tokens need; a long
// text's tokens are made in the store and each node takes the slot of the
// token it comes from, so the store holds the tree's nodes once, not the
// tokens and the tree side by side.
TEST(NodeStore, AParseHoldsItsTreeOnceInItsStore) {
    struct Case {
        const char* name;
        int terms;
        bool exactly;  ///< the store holds just the tree's nodes
    };
    const std::vector<Case> cases = {
        {"one node", 1, true},
        {"short text", 5, true},
        {"long text", 1001, false},
        {"longer text", 20001, false},
    };
    EqnParser parser;
    ParseOptions untidied;
    untidied.tidy = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = sum_of(c.terms);
        auto eq = parser.parse(text.c_str(), untidied);
        const std::size_t nodes = count_nodes(eq->root, SIZE_MAX);
        EXPECT_EQ(nodes, static_cast<std::size_t>(2 * c.terms - 1));
        EXPECT_EQ(eq->nodes().live_nodes(), nodes);
        if (c.exactly)
            EXPECT_EQ(eq->nodes().capacity(), nodes);
        else
            EXPECT_LT(eq->nodes().capacity(), 2 * nodes);
        EXPECT_EQ(tree_fault(*eq), "");
        eq->variables[0]->value = 1.5;
        EXPECT_EQ(eq->evaluate(), 1.5 * ((c.terms + 1) / 2) + 2.0 * (c.terms / 2));
    }
}

}  // namespace
