// The tidy that every parse runs: one fixed sequence of five phases that turns
// nested subtractions, divisions and powers into sums and products, gathers
// the numbers of every product and sum chain into one leading number, folds
// operations on numbers and removes the neutral elements 0 and 1.
#include <cerrno>
#include <cmath>
#include <vector>

#include "engine/eval/node_arithmetic.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
bool is_number(const EqnNode* n) { return n != nullptr && n->type == NT_NUMBER; }
bool is_zero(const EqnNode* n) { return is_number(n) && n->value == 0.0; }
bool is_one(const EqnNode* n) { return is_number(n) && n->value == 1.0; }
bool is_negative_number(const EqnNode* n) { return is_number(n) && n->value < 0.0; }
bool is_positive_number(const EqnNode* n) { return is_number(n) && n->value > 0.0; }
bool is_nonzero_number(const EqnNode* n) { return is_number(n) && n->value != 0.0; }
bool is_whole_number(const EqnNode* n) { return is_number(n) && std::isfinite(n->value) && std::floor(n->value) == n->value; }

void change_type(EqnNode* node, int32_t type) {
    node->type = type;
}

class Tidier {
public:
    Tidier(Equation& eq, AngleConstants angles) : eq_(eq), angles_(angles) {}

    void run() {
        normalise_chains();
        gather_constants(NT_TIMES);
        eq_.mark_subtree(0);
        rewrite_pass();
        gather_constants(NT_PLUS);
        eq_.mark_subtree(0);
        rewrite_pass();
        eq_.tree_changed();
    }

private:
    Equation& eq_;
    const AngleConstants angles_;

    // ---- Phase 1: nested subtractions, divisions and powers ----

    void normalise_chains() {
        for_each_postorder(eq_.root, [](EqnNode* node) {
            if (node->left != nullptr && node->right != nullptr) normalise_node(node);
        });
    }

    /// True when (a ^ b) ^ c equals a ^ (b * c) for every a, with the same
    /// domain: b and c whole numbers, not both negative. A fraction changes
    /// the value or the domain ((x^2)^0.5 is |x|, (x^0.5)^2 is undefined
    /// below 0, while both would become x), and two negative exponents lose
    /// the division by a: (x^-1)^-1 is undefined at 0, x^1 is not.
    static bool keeps_domain_as_one_power(const EqnNode* b, const EqnNode* c) {
        return is_whole_number(b) && is_whole_number(c) && !(b->value < 0 && c->value < 0);
    }

    static void normalise_node(EqnNode* node) {
        const int32_t t = node->type;
        if (t != NT_MINUS && t != NT_DIVIDE && !is_power(t)) return;
        EqnNode* l = node->left;
        EqnNode* r = node->right;
        if (r->type == t && (t == NT_MINUS || (t == NT_DIVIDE && is_nonzero_number(r->right)))) {
            // a - (b - c) = a + (c - b);  a / (b / c) = a * (c / b). The
            // quotient is turned only for a number c other than 0: a / (b / c)
            // is undefined where c is 0, a * (c / b) is not.
            change_type(node, t == NT_MINUS ? NT_PLUS : NT_TIMES);
            std::swap(r->left, r->right);
            return;
        }
        if (l->type != t) return;
        if (is_power(t) && !keeps_domain_as_one_power(l->right, r)) return;
        // (a - b) - c = a - (b + c);  (a / b) / c = a / (b * c)
        EqnNode* a = l->left;
        EqnNode* b = l->right;
        node->left = a;
        a->parent = node;
        node->right = l;
        l->left = b;
        l->right = r;
        r->parent = l;
        change_type(l, t == NT_MINUS ? NT_PLUS : NT_TIMES);
    }

    // ---- Phases 2 and 4: gathering the numbers of chains ----
    //
    // The walk and the partition share the nodes' marks. Outside a partition
    // a mark is UNVISITED, VISITED or GATHERED_BELOW; a partition writes its
    // own pass number instead (PASS_START and up), so it needs no clearing
    // walk: whatever does not hold the current pass number is unvisited to it.
    // Afterwards only the chain it partitioned is written back (see
    // settle_chain), which keeps the cost of a partition to the size of its
    // chain however deep the operands below it are.

    static constexpr int32_t UNVISITED = 0;
    static constexpr int32_t VISITED = 1;
    /// Unvisited, but everything below it is gathered already; see settle_chain.
    static constexpr int32_t GATHERED_BELOW = -1;
    static constexpr int32_t PASS_START = 2;

    int32_t pass_ = PASS_START;

    static bool is_chain_top(const EqnNode* node, int32_t op) {
        return node->type == op && (node->parent == nullptr || node->parent->type != op);
    }

    static bool visited(const EqnNode* node) { return node->mark == VISITED; }

    /// The walk steps into node; below a node gathered already it goes no further.
    static EqnNode* enter(EqnNode* node) {
        if (node->mark == GATHERED_BELOW) {
            node->mark = UNVISITED;
            if (node->left != nullptr) node->left->mark = VISITED;
            if (node->right != nullptr) node->right->mark = VISITED;
        }
        return node;
    }

    void gather_constants(int32_t op) {
        eq_.mark_subtree(UNVISITED);
        EqnNode* cur = eq_.root;
        while (!visited(eq_.root)) {
            while (cur->left != nullptr && !visited(cur->left)) cur = enter(cur->left);
            cur->mark = VISITED;
            cur = cur->parent;
            if (cur == nullptr) return;
            if (cur->right == nullptr) continue;
            if (!visited(cur->right)) {
                cur = enter(cur->right);
                continue;
            }
            if (is_chain_top(cur, op)) {
                partition_chain(cur, op);
                settle_chain(cur, op);
                fold_chain(cur, op);
            }
        }
    }

    /// Calls visit(node) for every member of top's op-chain and every operand
    /// hanging from it, operands before the member above them, without entering
    /// an operand. visit may change marks only.
    template <typename Visit>
    static void for_each_in_chain(EqnNode* top, int32_t op, Visit visit) {
        EqnNode* cur = top;
        const EqnNode* came_from = top->parent;
        for (;;) {
            const bool member = cur->type == op && cur->left != nullptr && cur->right != nullptr;
            if (member && came_from == cur->parent) {
                came_from = cur;
                cur = cur->left;
                continue;
            }
            if (member && came_from == cur->left) {
                came_from = cur;
                cur = cur->right;
                continue;
            }
            visit(cur);
            if (cur == top) return;
            came_from = cur;
            cur = cur->parent;
        }
    }

    /// Turns the pass marks of top's chain back into the walk's marks: what
    /// the partition reached is visited, the rest of the chain unvisited, so
    /// the walk goes over the chain again where the partition stopped early.
    /// An operand the partition did not reach is unvisited as well, but its
    /// inside was gathered before the walk came up to top, and gathering it a
    /// second time changes nothing, so the walk does not go into it again:
    /// that keeps the whole gathering linear in the size of the tree.
    void settle_chain(EqnNode* top, int32_t op) {
        const int32_t pass = pass_;
        for_each_in_chain(top, op, [pass, op](EqnNode* n) {
            const bool operand = n->type != op || n->left == nullptr || n->right == nullptr;
            if (n->mark == pass)
                n->mark = VISITED;
            else
                n->mark = operand && n->left != nullptr ? GATHERED_BELOW : UNVISITED;
        });
    }

    // The partition can stop before it has looked at every operand of the
    // left part (when the operand it moves hangs right under the top), so a
    // part is folded only when it really holds nothing but numbers; folding
    // anything else would replace variables by their current values.
    void fold_chain(EqnNode* top, int32_t op) {
        if (is_number(top->right) && holds_only_numbers(top, op)) {
            fold_to_number(top, eq_.evaluate_node(top));
        } else if (top->left != nullptr && top->left->type == op && holds_only_numbers(top->left, op)) {
            fold_to_number(top->left, eq_.evaluate_node(top->left));
        }
    }

    /// True when every operand of the op-chain below node is a number.
    static bool holds_only_numbers(EqnNode* node, int32_t op) {
        std::vector<const EqnNode*> pending{node};
        while (!pending.empty()) {
            const EqnNode* n = pending.back();
            pending.pop_back();
            if (n->type == op && n->left != nullptr && n->right != nullptr) {
                pending.push_back(n->left);
                pending.push_back(n->right);
            } else if (!is_number(n)) {
                return false;
            }
        }
        return true;
    }

    /// Continues a left-to-right walk over the operands of the chain below
    /// top, resuming at p; returns the next operand that is (or is not) a
    /// number. A node counts as marked only when it holds `pass`.
    static EqnNode* next_operand(EqnNode* p, const EqnNode* top, bool want_number, int32_t op, int32_t pass) {
        auto wanted = [want_number](const EqnNode* n) { return is_number(n) == want_number; };
        auto marked = [pass](const EqnNode* n) { return n->mark == pass; };
        if (p == nullptr) return nullptr;
        if (p->left == nullptr) {
            p->mark = pass;
            if (wanted(p)) return p;
        }
        if (marked(p)) p = p->parent;
        for (;;) {
            if (p == top) return nullptr;
            if (p->left != nullptr && !marked(p->left)) {
                while (p->type == op && p->left != nullptr && !marked(p->left)) p = p->left;
                p->mark = pass;
                if (wanted(p)) return p;
                p = p->parent;
            } else if (p->right != nullptr && !marked(p->right)) {
                p = p->right;
                if (p->left == nullptr) {
                    p->mark = pass;
                    if (wanted(p)) return p;
                    p = p->parent;
                }
            } else {
                p->mark = pass;
                p = p->parent;
            }
        }
    }

    /// Exchanges the places of two subtrees of the tree.
    static void swap_subtrees(EqnNode* x, EqnNode* y) {
        EqnNode* px = x->parent;
        EqnNode* py = y->parent;
        EqnNode** slot_x = px->left == x ? &px->left : &px->right;
        EqnNode** slot_y = py->left == y ? &py->left : &py->right;
        *slot_x = y;
        *slot_y = x;
        x->parent = py;
        y->parent = px;
    }

    /// Moves operand n out of its place (its sibling takes its parent's
    /// slot) and makes its parent P the new operand of top on one side:
    /// P gets the operands (top's old operand on that side, n).
    static EqnNode* move_across(EqnNode* top, EqnNode* n, bool to_right) {
        EqnNode* p = n->parent;
        EqnNode* g = p->parent;
        EqnNode* sibling = p->left == n ? p->right : p->left;
        if (g->left == p) g->left = sibling; else g->right = sibling;
        sibling->parent = g;
        EqnNode*& side = to_right ? top->right : top->left;
        EqnNode* old = side;
        p->left = old;
        old->parent = p;
        p->right = n;
        n->parent = p;
        side = p;
        p->parent = top;
        return g;
    }

    /// Moves the numbers of top's chain into its left part and the other
    /// operands into its right part. It starts with a fresh pass number: to
    /// it every node below top is unmarked.
    void partition_chain(EqnNode* top, int32_t op) {
        const int32_t pass = ++pass_;
        EqnNode* l = top->left;
        EqnNode* r = top->right;
        for (;;) {
            l = next_operand(l, top, false, op, pass);
            r = next_operand(r, top, true, op, pass);
            if (l == nullptr && r == nullptr) {
                top->mark = pass;
                return;
            }
            if (l != nullptr && r != nullptr) {
                swap_subtrees(l, r);
                std::swap(l, r);
            } else if (l != nullptr) {
                l = l->parent == top ? top : move_across(top, l, true);
            } else {
                r = r->parent == top ? top : move_across(top, r, false);
            }
        }
    }

    // ---- Phases 3 and 5: rewriting every inner node after its operands ----

    void rewrite_pass() {
        EqnNode* cur = eq_.root;
        while (eq_.root->mark == 0) {
            while (cur->left != nullptr && cur->left->mark == 0) cur = cur->left;
            cur->mark = 1;
            cur = cur->parent;
            if (cur == nullptr) return;
            if (cur->right == nullptr || cur->right->mark != 0)
                cur = rewrite_node(cur);
            else
                cur = cur->right;
        }
    }

    /// Applies the first matching rule; returns the node now in N's place,
    /// marked.
    EqnNode* rewrite_node(EqnNode* n) {
        EqnNode* result = apply_rules(n);
        result->mark = 1;
        return result;
    }

    EqnNode* apply_rules(EqnNode* n) {
        const int32_t t = n->type;
        if (t == NT_PLUS || t == NT_MINUS) return rewrite_sum(n);
        if (t == NT_TIMES) return rewrite_product(n);
        if (t == NT_DIVIDE) return rewrite_quotient(n);
        if (t == NT_COMB || t == NT_PERM || t == NT_BESSJ) return rewrite_two_operand_function(n);
        if (is_power(t)) return rewrite_power(n);
        if (is_one_operand_function(t) && is_number(n->left)) {
            const double a = n->left->value;
            errno = 0;
            const double v = apply_routine(t, n->routine(), a, eq_.radians);
            // A kept angle function still reports its domain error now:
            // arcsin 2 fails in either unit.
            checked_result(t, v);
            if (keeps_angle_function(t)) return n;
            return fold_to_number(n, v);
        }
        return n;
    }

    /// The folding rule for angles: a trigonometric or inverse trigonometric
    /// function of a number stays a node in an equation's tree, so that it is
    /// evaluated in the unit the equation has when it is evaluated. The
    /// parser builds every tree in radians and the unit is set (and may be
    /// toggled) afterwards, so a number folded here could hold a value
    /// computed in a unit the equation no longer uses. Only a caller that
    /// needs one number and has fixed the unit for good asks for the fold
    /// (the coefficients of a power series, in the destination's unit).
    bool keeps_angle_function(int32_t t) const {
        return (is_trig(t) || is_inverse_trig(t)) && angles_ == AngleConstants::kept;
    }

    EqnNode* rewrite_sum(EqnNode* n) {
        EqnNode* l = n->left;
        EqnNode* r = n->right;
        const bool plus = n->type == NT_PLUS;
        if (is_number(l) && is_number(r)) return fold_to_number(n, plus ? l->value + r->value : l->value - r->value);
        if (is_zero(l)) {
            if (plus) return replace_by(n, r);
            // 0 - x = -1 * x
            change_type(n, NT_TIMES);
            l->value = -1.0;
            return n;
        }
        if (is_zero(r)) return replace_by(n, l);
        if (is_negative_number(r)) {
            r->value = -r->value;
            change_type(n, plus ? NT_MINUS : NT_PLUS);
            return n;
        }
        if ((r->type == NT_TIMES || r->type == NT_DIVIDE) && is_negative_number(r->left)) {
            r->left->value = -r->left->value;
            change_type(n, plus ? NT_MINUS : NT_PLUS);
            // x + (-1 * y) is x - y: a product's factor 1 goes as the
            // product rules remove it, so the text "x - y" reads back into
            // this same tree. A quotient keeps its 1 (x - 1 / y).
            if (r->type == NT_TIMES && is_one(r->left)) replace_by(r, r->right);
        }
        return n;
    }

    EqnNode* rewrite_product(EqnNode* n) {
        EqnNode* l = n->left;
        EqnNode* r = n->right;
        if (is_number(l) && is_number(r)) return fold_to_number(n, l->value * r->value);
        if (is_zero(l) || is_zero(r)) return fold_to_number(n, 0.0);
        if (is_one(l)) return replace_by(n, r);
        if (is_one(r)) return replace_by(n, l);
        if (is_prefix_function(l->type) && !is_prefix_function(r->type)) std::swap(n->left, n->right);
        return n;
    }

    EqnNode* rewrite_quotient(EqnNode* n) {
        EqnNode* l = n->left;
        EqnNode* r = n->right;
        if (is_zero(r)) throw error_struct(ERR_DIVIDE_BY_ZERO);
        if (is_number(l) && is_number(r)) return fold_to_number(n, l->value / r->value);
        if (is_zero(l)) return fold_to_number(n, 0.0);
        if (is_one(r)) return replace_by(n, l);
        return n;
    }

    EqnNode* rewrite_two_operand_function(EqnNode* n) {
        if (!is_number(n->left) || !is_number(n->right)) return n;
        const double a = n->left->value;
        const double b = n->right->value;
        errno = 0;
        double v;
        if (n->type == NT_COMB)
            v = sf_combinations(a, b);
        else if (n->type == NT_PERM)
            v = sf_factorial_ratio(a, b);
        else
            v = sf_bessj(bessel_order(a), b);
        checked_result(n->type, v);
        return fold_to_number(n, v);
    }

    /// (a ^ b) ^ c, whose exponents may have become numbers only now (as
    /// in (x^(1+1))^3), becomes a ^ (b * c) under the rule of the first
    /// phase. Returns n's left operand afterwards. Kept out of line: inlined,
    /// it made every rewrite of a sum slower.
    [[gnu::noinline]] EqnNode* join_power_of_power(EqnNode* n) {
        EqnNode* l = n->left;
        EqnNode* r = n->right;
        if (!keeps_domain_as_one_power(l->right, r) || !std::isfinite(l->right->value * r->value)) return l;
        r->value *= l->right->value;
        return replace_by(l, l->left);
    }

    EqnNode* rewrite_power(EqnNode* n) {
        EqnNode* l = n->left;
        EqnNode* r = n->right;
        if (l->type == n->type) l = join_power_of_power(n);
        if (is_zero(l) && is_zero(r)) throw error_struct(ERR_DIVIDE_BY_ZERO);
        // 0 ^ u is 0 only for a positive u: a negative u divides by zero,
        // which the fold of two numbers below reports as the evaluator does,
        // and any other u is left for evaluation to decide.
        if (is_zero(l) && is_positive_number(r)) return fold_to_number(n, 0.0);
        if (is_zero(r)) return fold_to_number(n, 1.0);
        if (is_one(r)) return replace_by(n, l);
        if (is_number(l) && is_number(r)) {
            errno = 0;
            const double v = std::pow(l->value, r->value);
            checked_result(n->type, v);
            return fold_to_number(n, v);
        }
        return n;
    }

    /// Turns node into a number with value v, releasing its operands. A value
    /// that is infinite or not a number is not folded: its text would read
    /// back as a variable, so the node stays for evaluation to compute.
    EqnNode* fold_to_number(EqnNode* node, double v) {
        if (!std::isfinite(v)) return node;
        eq_.delete_subtree(node->left);
        eq_.delete_subtree(node->right);
        node->left = node->right = nullptr;
        node->type = NT_NUMBER;
        node->value = v;
        return node;
    }

    /// Puts operand keep in n's place and releases n with its other operand.
    EqnNode* replace_by(EqnNode* n, EqnNode* keep) {
        EqnNode* discard = n->left == keep ? n->right : n->left;
        return eq_.delete_node(n, discard, keep);
    }
};
}  // namespace

void tidy(Equation& eq, AngleConstants angles) { Tidier(eq, angles).run(); }

}  // namespace zym
