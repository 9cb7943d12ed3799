// Symbolic differentiation: one rule per node type, building a new tree beside
// the source. The raw result is verbose (products with 1, whole copies of
// operands); the tidy (tidy.h) cleans it up afterwards. A term of a sum,
// product or quotient whose operand's derivative is the number 0 (the
// derivative of a constant) is not made at all.
//
// The walk keeps its pending work on explicit stacks, so a chain of a million
// terms, or the deepest nesting the parser accepts, never exhausts the call
// stack. Operand derivatives wait on a stack of owning pointers, so a throw at
// any point releases every node made so far.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/eval/node_arithmetic.h"
#include "engine/print/printer.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/simplify.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"
#include "engine/tree/owned_node.h"
#include "engine/tree/work_monitor.h"

namespace zym {

std::size_t count_nodes(const EqnNode* start, std::size_t limit) {
    if (start == nullptr) return 0;
    std::size_t count = 0;
    const EqnNode* cur = start;
    // Pre-order over the parent links: no stack, no allocation.
    for (;;) {
        if (++count > limit) return count;
        if (cur->left != nullptr) {
            cur = cur->left;
            continue;
        }
        if (cur->right != nullptr) {
            cur = cur->right;
            continue;
        }
        for (;;) {
            if (cur == start) return count;
            const EqnNode* parent = cur->parent;
            if (parent->left == cur && parent->right != nullptr) {
                cur = parent->right;
                break;
            }
            cur = parent;
        }
    }
}

namespace {

/// Which operand derivatives a rule needs, in the order they are built.
enum class Needs { nothing, left, right, left_then_right, right_then_left };

[[noreturn]] void no_rule(const EqnNode* node) {
    throw error_struct(ERR_DIFFERENTIATE, type_name(node->type));
}

/// The order of a "bessj " node when it is a fixed number whose orders one
/// below and one above can be evaluated too, or -1.
int fixed_bessel_order(const EqnNode* node) {
    const EqnNode* order = node->left;
    if (order == nullptr || order->type != NT_NUMBER || order->left != nullptr) return -1;
    const int n = bessel_order(order->value);
    return n < MAX_BESSEL_ORDER ? n : -1;
}

/// True when the node has no derivative rule, or lacks an operand its rule needs.
bool lacks_rule(const EqnNode* node) {
    const int32_t t = node->type;
    if (t == NT_NUMBER || t == NT_PI || t == NT_VARIABLE) return false;
    // Bessel functions are differentiated in x for a fixed order only.
    if (t == NT_BESSJ) return node->right == nullptr || fixed_bessel_order(node) < 0;
    const bool has_rule = is_arithmetic(t) || is_power(t) || is_elementary_function(t);
    if (!has_rule || node->left == nullptr) return true;
    return (is_arithmetic(t) || is_power(t)) && node->right == nullptr;
}

/// Chooses the rule of a node before its operands are visited, so the first
/// node without a rule in that order is the one reported.
Needs operands_needed(const EqnNode* node) {
    if (lacks_rule(node)) no_rule(node);
    const int32_t t = node->type;
    if (t == NT_NUMBER || t == NT_PI || t == NT_VARIABLE) return Needs::nothing;
    if (is_arithmetic(t) || is_power(t))
        return t == NT_TIMES || is_power(t) ? Needs::right_then_left : Needs::left_then_right;
    if (t == NT_BESSJ) return Needs::right;
    return Needs::left;
}

/// Hands the operands a rule needs to push(), the one derived first last,
/// so that on a stack it is taken first.
template <typename Push>
void push_operands(const EqnNode* node, Needs needs, Push push) {
    switch (needs) {
    case Needs::nothing:
        break;
    case Needs::left:
        push(node->left);
        break;
    case Needs::right:
        push(node->right);
        break;
    case Needs::left_then_right:
        push(node->right);
        push(node->left);
        break;
    case Needs::right_then_left:
        push(node->left);
        push(node->right);
        break;
    }
}

/// True when variable number `var` occurs below `start` (itself included).
bool depends_on(const EqnNode* start, int32_t var) {
    bool found = false;
    for_each_postorder(const_cast<EqnNode*>(start), [&found, var](const EqnNode* node) {
        found = found || (node->type == NT_VARIABLE && node->var_number() == var);
    });
    return found;
}

/// True for the number 0, which a constant's derivative is.
bool is_zero(const EqnNode* node) { return node->type == NT_NUMBER && node->left == nullptr && node->value == 0; }

/// True when the two subtrees have the same shape, types and values.
bool same_tree(const EqnNode* a, const EqnNode* b) {
    std::vector<std::pair<const EqnNode*, const EqnNode*>> pending{{a, b}};
    while (!pending.empty()) {
        const auto [p, q] = pending.back();
        pending.pop_back();
        if (p == nullptr || q == nullptr) {
            if (p != q) return false;
            continue;
        }
        if (p->type != q->type || p->value != q->value) return false;
        pending.push_back({p->left, q->left});
        pending.push_back({p->right, q->right});
    }
    return true;
}

/// Makes the nodes of one derivative tree and keeps their number within the
/// limit; every node it makes ends up in the finished tree.
class DerivativeBuilder {
public:
    DerivativeBuilder(NodeStore& store, int32_t diff_var, bool radians, std::size_t limit)
        : store_(store), diff_var_(diff_var), radians_(radians), limit_(limit) {}

    OwnedNode build(const EqnNode* top);

private:
    struct Task {
        const EqnNode* node;
        Needs needs;
        bool operands_done;
    };

    NodeStore& store_;
    int32_t diff_var_;
    bool radians_;
    std::size_t limit_;
    std::size_t made_ = 0;
    std::vector<Task> tasks_;
    std::vector<OwnedNode> results_;

    void schedule(const EqnNode* node);
    /// Queues an operand, whose rule is chosen when its task runs.
    void visit(const EqnNode* operand) { tasks_.push_back({operand, Needs::nothing, false}); }
    void combine(const Task& task);
    OwnedNode pop_result();
    OwnedNode apply_rule(const EqnNode* node, OwnedNode du, OwnedNode dv);
    OwnedNode radian_rule(const EqnNode* node, OwnedNode du, OwnedNode dv);
    OwnedNode in_degrees(int32_t type, OwnedNode rule);
    OwnedNode power_rule(const EqnNode* node, OwnedNode du, OwnedNode dv);

    void reserve(std::size_t count) {
        if (count > limit_ - made_) throw error_struct(ERR_DIFFERENTIATE, TOO_LARGE_TEXT);
        made_ += count;
    }
    OwnedNode make(int32_t type, double value, OwnedNode l = nullptr, OwnedNode r = nullptr) {
        reserve(1);
        return make_node(store_, type, value, std::move(l), std::move(r));
    }
    OwnedNode copy(const EqnNode* source) {
        reserve(count_nodes(source, limit_ - made_));
        return copy_tree(store_, source);
    }
    OwnedNode number(double v) { return make(NT_NUMBER, v); }
    OwnedNode fn(int32_t type, OwnedNode arg) { return make(type, 0.0, std::move(arg)); }
    OwnedNode plus(OwnedNode l, OwnedNode r) { return make(NT_PLUS, 0.0, std::move(l), std::move(r)); }
    OwnedNode minus(OwnedNode l, OwnedNode r) { return make(NT_MINUS, 0.0, std::move(l), std::move(r)); }
    OwnedNode times(OwnedNode l, OwnedNode r) { return make(NT_TIMES, 0.0, std::move(l), std::move(r)); }
    OwnedNode over(OwnedNode l, OwnedNode r) { return make(NT_DIVIDE, 0.0, std::move(l), std::move(r)); }
    OwnedNode power(OwnedNode l, OwnedNode r) { return make(NT_POWER, 0.0, std::move(l), std::move(r)); }

    /// u ^ 2
    OwnedNode squared(const EqnNode* u) { return power(copy(u), number(2)); }
    /// bessj(order, x)
    OwnedNode bessel(int order, const EqnNode* x) { return make(NT_BESSJ, 0.0, number(order), copy(x)); }
};

OwnedNode DerivativeBuilder::build(const EqnNode* top) {
    schedule(top);
    while (!tasks_.empty()) {
        const Task task = tasks_.back();
        tasks_.pop_back();
        if (task.operands_done)
            combine(task);
        else
            schedule(task.node);
    }
    return pop_result();
}

void DerivativeBuilder::schedule(const EqnNode* node) {
    const Needs needs = operands_needed(node);
    tasks_.push_back({node, needs, true});
    // The task pushed last runs first.
    push_operands(node, needs, [this](const EqnNode* operand) { visit(operand); });
}

OwnedNode DerivativeBuilder::pop_result() {
    OwnedNode result = std::move(results_.back());
    results_.pop_back();
    return result;
}

void DerivativeBuilder::combine(const Task& task) {
    OwnedNode du;
    OwnedNode dv;
    switch (task.needs) {
    case Needs::nothing:
        break;
    case Needs::left:
        du = pop_result();
        break;
    case Needs::right:
        dv = pop_result();
        break;
    case Needs::left_then_right:
        dv = pop_result();
        du = pop_result();
        break;
    case Needs::right_then_left:
        du = pop_result();
        dv = pop_result();
        break;
    }
    results_.push_back(apply_rule(task.node, std::move(du), std::move(dv)));
}

OwnedNode DerivativeBuilder::apply_rule(const EqnNode* n, OwnedNode du, OwnedNode dv) {
    OwnedNode rule = radian_rule(n, std::move(du), std::move(dv));
    if (!radians_ && (is_trig(n->type) || is_inverse_trig(n->type))) return in_degrees(n->type, std::move(rule));
    return rule;
}

// In degree mode an angle function f is f(pi/180 u) of the radian one (an
// inverse function 180/pi f(u)), so its derivative carries the factor
// pi/180 (180/pi). The factor is kept as a quotient of pi, which the tidy
// leaves as it is: its text reads back to the same value, where a number
// would be written with ten digits.
OwnedNode DerivativeBuilder::in_degrees(int32_t type, OwnedNode rule) {
    OwnedNode factor = is_trig(type) ? over(make(NT_PI, 0.0), number(180)) : over(number(180), make(NT_PI, 0.0));
    return times(std::move(factor), std::move(rule));
}

// u and v are the operands of the node, du and dv their derivatives; a plain
// u or v in a formula is a fresh copy of that operand.
OwnedNode DerivativeBuilder::radian_rule(const EqnNode* n, OwnedNode du, OwnedNode dv) {
    const EqnNode* u = n->left;
    const EqnNode* v = n->right;
    switch (n->type) {
    case NT_NUMBER:  // D(c) = 0
    case NT_PI:      // D(pi) = 0
        return number(0);
    case NT_VARIABLE:  // D(x) = 1, D(y) = 0
        return number(n->var_number() == diff_var_ ? 1 : 0);
    case NT_PLUS:  // D(u + v) = u' + v'
        if (is_zero(du.get())) return dv;
        if (is_zero(dv.get())) return du;
        return plus(std::move(du), std::move(dv));
    case NT_MINUS:  // D(u - v) = u' - v'
        if (is_zero(dv.get())) return du;
        return minus(std::move(du), std::move(dv));
    case NT_TIMES:  // D(u * v) = (u * v') + (v * u'), without a term whose derivative is 0
        if (is_zero(du.get()) && is_zero(dv.get())) return number(0);
        if (is_zero(du.get())) return times(copy(u), std::move(dv));
        if (is_zero(dv.get())) return times(copy(v), std::move(du));
        return plus(times(copy(u), std::move(dv)), times(copy(v), std::move(du)));
    case NT_DIVIDE:  // D(u / v) = (u' / v) - ((u * v') / (v ^ 2))
        if (is_zero(dv.get())) return over(std::move(du), copy(v));
        return minus(over(std::move(du), copy(v)), over(times(copy(u), std::move(dv)), squared(v)));
    case NT_POWER:
    case NT_STARSTAR:
        return power_rule(n, std::move(du), std::move(dv));
    case NT_SQRT:  // D(sqrt u) = u' / (2 * (u ^ 0.5))
        return over(std::move(du), times(number(2), power(copy(u), number(0.5))));
    case NT_LN:  // D(ln u) = u' / u
        return over(std::move(du), copy(u));
    case NT_LOG:  // D(log u) = u' / (u * ln 10)
        return over(std::move(du), times(copy(u), fn(NT_LN, number(10))));
    case NT_EXP:  // D(exp u) = exp u * u'
        return times(copy(n), std::move(du));
    case NT_SIN:  // D(sin u) = cos u * u'
        return times(fn(NT_COS, copy(u)), std::move(du));
    case NT_COS:  // D(cos u) = (-1 * sin u) * u'
        return times(times(number(-1), fn(NT_SIN, copy(u))), std::move(du));
    case NT_TAN:  // D(tan u) = (sec u ^ 2) * u'
        return times(power(fn(NT_SEC, copy(u)), number(2)), std::move(du));
    case NT_SEC:  // D(sec u) = (sec u * tan u) * u'
        return times(times(fn(NT_SEC, copy(u)), fn(NT_TAN, copy(u))), std::move(du));
    case NT_COSEC:  // D(cosec u) = ((-1 * cosec u) * cot u) * u'
        return times(times(times(number(-1), fn(NT_COSEC, copy(u))), fn(NT_COT, copy(u))),
                     std::move(du));
    case NT_COT:  // D(cot u) = (-1 * (cosec u ^ 2)) * u'
        return times(times(number(-1), power(fn(NT_COSEC, copy(u)), number(2))), std::move(du));
    case NT_ARCSIN:  // D(arcsin u) = u' / ((1 - (u ^ 2)) ^ 0.5)
        return over(std::move(du), power(minus(number(1), squared(u)), number(0.5)));
    case NT_ARCCOS:  // D(arccos u) = (-1 * u') / ((1 - (u ^ 2)) ^ 0.5)
        return over(times(number(-1), std::move(du)), power(minus(number(1), squared(u)), number(0.5)));
    case NT_ARCTAN:  // D(arctan u) = u' / (1 + (u ^ 2))
        return over(std::move(du), plus(number(1), squared(u)));
    case NT_SINH:  // D(sinh u) = cosh u * u'
        return times(fn(NT_COSH, copy(u)), std::move(du));
    case NT_COSH:  // D(cosh u) = sinh u * u'
        return times(fn(NT_SINH, copy(u)), std::move(du));
    case NT_TANH:  // D(tanh u) = u' / (cosh u ^ 2)
        return over(std::move(du), power(fn(NT_COSH, copy(u)), number(2)));
    case NT_ARSINH:  // D(arsinh u) = u' / ((1 + (u ^ 2)) ^ 0.5)
        return over(std::move(du), power(plus(number(1), squared(u)), number(0.5)));
    case NT_ARCOSH:  // D(arcosh u) = u' / (((u ^ 2) - 1) ^ 0.5)
        return over(std::move(du), power(minus(squared(u), number(1)), number(0.5)));
    case NT_ARTANH:  // D(artanh u) = u' / (1 - (u ^ 2))
        return over(std::move(du), minus(number(1), squared(u)));
    case NT_BESSJ: {
        // D(bessj(n, v)) = ((bessj(n - 1, v) - bessj(n + 1, v)) / 2) * v',
        // D(bessj(0, v)) = (-1 * bessj(1, v)) * v'; the order is the
        // truncated one that evaluation uses.
        const int order = fixed_bessel_order(n);
        if (order == 0) return times(times(number(-1), bessel(1, v)), std::move(dv));
        return times(over(minus(bessel(order - 1, v), bessel(order + 1, v)), number(2)), std::move(dv));
    }
    default:
        // operands_needed has refused every other type before its operands
        // were visited.
        no_rule(n);
    }
}

// D(u ^ v) with both powers written with the node's own operator. Where
// only the base varies it is (u ^ (v - 1) * v) * u', where only the
// exponent varies (u ^ v * ln u) * v'. Where both vary, the power is kept
// as one factor,
// u ^ v * ((v' * ln u) + ((v * u') / u)): the form u ^ (v - 1) would give
// every further derivative powers u ^ (v - j) that Simplify may not merge
// with u ^ v (they are undefined at u = 0), so the text would swell order
// by order. The result holds ln u, so it is defined only where u > 0, and
// there v * u' / u is u' when v is u itself (x ^ x).
OwnedNode DerivativeBuilder::power_rule(const EqnNode* n, OwnedNode du, OwnedNode dv) {
    const EqnNode* u = n->left;
    const EqnNode* v = n->right;
    const bool base_varies = depends_on(u, diff_var_);
    const bool exponent_varies = depends_on(v, diff_var_);
    if (!exponent_varies)
        return times(times(make(n->type, 0.0, copy(u), minus(copy(v), number(1))), copy(v)), std::move(du));
    if (!base_varies) return times(times(copy(n), fn(NT_LN, copy(u))), std::move(dv));
    OwnedNode through_base = same_tree(u, v) ? std::move(du) : over(times(copy(v), std::move(du)), copy(u));
    return times(copy(n), plus(times(std::move(dv), fn(NT_LN, copy(u))), std::move(through_base)));
}

}  // namespace

std::size_t derivative_node_limit(std::size_t source_nodes) {
    const std::size_t most = SIZE_MAX / DERIVATIVE_GROWTH;
    const std::size_t limit = std::max(MAX_DERIVATIVE_NODES, std::min(source_nodes, most) * DERIVATIVE_GROWTH);
    return std::min(limit, MAX_DERIVATIVE_NODES_EVER);
}

EqnNode* derivative(EqnTree& dest, const Equation& source, const EqnNode* node, int var, std::size_t node_limit) {
    DerivativeBuilder builder(dest.nodes(), var, source.radians, node_limit);
    return builder.build(node).release();
}

const EqnNode* first_node_without_derivative(const EqnNode* root) {
    std::vector<const EqnNode*> pending{root};
    while (!pending.empty()) {
        const EqnNode* node = pending.back();
        pending.pop_back();
        if (lacks_rule(node)) return node;
        push_operands(node, operands_needed(node), [&pending](const EqnNode* operand) { pending.push_back(operand); });
    }
    return nullptr;
}

EqnNode* derivative(EqnTree& dest, const Equation& source, const EqnNode* node, int var) {
    return derivative(dest, source, node, var, derivative_node_limit(count_nodes(node, SIZE_MAX)));
}

namespace {

/// The tidied derivative, with the source's variables, not yet printed.
std::unique_ptr<Equation> tidied_derivative(const Equation& source, int var, WorkMonitor* monitor) {
    // The derivative cannot be counted beforehand; a cancel is seen before
    // it is built and before it is tidied.
    if (monitor != nullptr) monitor->begin(0);
    auto result = std::make_unique<Equation>();
    // The new equation holds no tree while the derivative is built, so
    // discarding it after a failure releases nothing twice.
    result->delete_subtree(result->root);
    result->root = nullptr;
    result->root = derivative(*result, source, source.root, var);
    result->tree_changed();
    for (const auto& record : source.variables) result->append_variable(record->name, record->value);
    if (monitor != nullptr) monitor->report(0);
    tidy(*result);
    return result;
}

}  // namespace

std::unique_ptr<Equation> differentiate(const Equation& source, int var, WorkMonitor* monitor) {
    std::unique_ptr<Equation> result = tidied_derivative(source, var, monitor);
    print_text(*result);
    result->prepare_evaluation();
    return result;
}

std::unique_ptr<Equation> differentiate_simplified(const Equation& source, int var, WorkMonitor* monitor) {
    std::unique_ptr<Equation> result = tidied_derivative(source, var, monitor);
    simplify_unshared(*result);
    return result;
}

}  // namespace zym
