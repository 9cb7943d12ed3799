/*
 * Evaluates an expression tree in two ways: by walking its nodes, or by running a flat list of
 * instructions compiled from them. evaluate() compiles when there is no program or when the
 * recorded generation, root or variable count no longer matches, then runs it; an empty
 * instruction list sends it to the walk. Both paths share divide(), apply_routine() and the errno
 * check, and both need errno cleared before the first node, because a library failure is detected
 * only through it.
 */
#include <cerrno>
#include <cmath>

#include "engine/evaluator.h"

namespace {
// Variable numbers in nodes start at 1 and the lookup index at 0, so number 1 reads index 0.
double evaluate_variable(const Equation& eq, const EqnNode* node) {
    const VarRecord* v = eq.variable_at(node->var_number() - 1);
    if (v == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    return v->value;
}

// The test also catches -0.0. Without it the division would give infinity or NaN and leave errno
// untouched, so no later check would notice.
double divide(double a, double b) {
    if (b == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
    return a / b;
}

// The argument is computed before the body runs, so errno already holds the report of the library
// call made in it.
double checked(int32_t type, double value) {
    check_math_errno(type);
    return value;
}
}  // namespace

double compute_node(const Equation& eq, const EqnNode* node, double a, double b) {
    const int32_t type = node->type;
    // Comes before the switch: a node with a routine is computed here whatever its type, so the
    // cases below serve only nodes without one.
    if (node->routine != nullptr) return checked(type, apply_routine(type, node->routine, a, eq.radians));
    switch (type) {
        // Plain arithmetic sets no errno, so an overflowing sum passes on as infinity; only
        // library results go through checked().
        case NT_PLUS: return a + b;
        case NT_MINUS: return a - b;
        case NT_TIMES: return a * b;
        case NT_DIVIDE: return divide(a, b);
        case NT_COMB: return checked(type, sf_combinations(a, b));
        case NT_PERM: return checked(type, sf_factorial_ratio(a, b));
        case NT_POWER:
        case NT_STARSTAR: return checked(type, std::pow(a, b));
        case NT_BESSJ: return checked(type, sf_bessj(bessel_order(a), b));
        case NT_NUMBER: return node->value;
        case NT_VARIABLE: return evaluate_variable(eq, node);
        case NT_PI: return PI_VALUE;
        default: throw error_struct(ERR_FUNCTION, "Unknown function");
    }
}

// Post-order walk by parent links with an explicit value stack, so a tree as
// deep as a million-term chain is evaluated without recursion.
double Equation::evaluate_node(const EqnNode* start) {
    errno = 0;
    std::vector<double> values;
    const EqnNode* cur = start;
    // Pretending to arrive from the parent makes the first pass treat the start node as newly
    // entered, even when it is an inner node of a larger tree.
    const EqnNode* came_from = start->parent;
    for (;;) {
        if (came_from == cur->parent && cur->left != nullptr) {
            came_from = cur;
            cur = cur->left;
            continue;
        }
        // The test for a left child matters for a leaf without a parent: came_from and left are
        // then both null and would compare equal.
        if (came_from == cur->left && cur->left != nullptr && cur->right != nullptr) {
            came_from = cur;
            cur = cur->right;
            continue;
        }
        double a = 0.0, b = 0.0;
        if (cur->left != nullptr) {
            if (cur->right != nullptr) {
                // The right operand was pushed last, so it comes off first: for 7 - 2 the stack
                // holds 7, 2, giving b = 2 and a = 7.
                b = values.back();
                values.pop_back();
            }
            a = values.back();
            values.pop_back();
        }
        values.push_back(compute_node(*this, cur, a, b));
        // Stops before climbing, so nothing above the start node is visited.
        if (cur == start) return values.back();
        came_from = cur;
        cur = cur->parent;
    }
}

namespace {
using Program = Equation::Program;

Program::Instr instruction_for(const Equation& eq, const EqnNode* node) {
    Program::Instr in{};
    in.type = node->type;
    if (node->routine != nullptr) {
        in.op = Program::ROUTINE;
        in.routine = node->routine;
        return in;
    }
    switch (node->type) {
        case NT_PLUS: in.op = Program::ADD; break;
        case NT_MINUS: in.op = Program::SUB; break;
        case NT_TIMES: in.op = Program::MUL; break;
        case NT_DIVIDE: in.op = Program::DIV; break;
        case NT_COMB: in.op = Program::COMB; break;
        case NT_PERM: in.op = Program::PERM; break;
        case NT_POWER:
        case NT_STARSTAR: in.op = Program::POW; break;
        case NT_BESSJ: in.op = Program::BESSJ; break;
        case NT_NUMBER: in.op = Program::CONST; in.value = node->value; break;
        case NT_PI: in.op = Program::CONST; in.value = PI_VALUE; break;
        case NT_VARIABLE: {
            const VarRecord* v = eq.variable_at(node->var_number() - 1);
            if (v != nullptr) {
                in.op = Program::VAR;
                // Keeps the address, not the value: a changed variable is seen by the next run
                // without compiling again, but the record must stay in place while the program is
                // in use.
                in.var = &v->value;
            } else {
                // Compiled instead of thrown here, so the error appears only when the run reaches
                // it: in 1/0 + x with x undefined, the division is reported first.
                in.op = Program::UNDEFINED_VAR;
            }
            break;
        }
        default: in.op = Program::BAD; break;
    }
    return in;
}

// Operand count of an instruction as the tree walk would pop them: a node
// with a left operand pops one, with both two.
int operand_count(const EqnNode* node) {
    if (node->left == nullptr) return 0;
    return node->right != nullptr ? 2 : 1;
}
}  // namespace

void Evaluator::compile(Equation& eq) {
    auto program = std::make_unique<Equation::Program>();
    size_t depth = 0, max_depth = 1;
    bool shapes_regular = true;
    for_each_postorder(eq.root, [&](EqnNode* node) {
        const int pops = operand_count(node);
        // Instructions assume the operand count of their kind; an irregular
        // node (a function with two operands) makes the tree walk the reference.
        const int32_t t = node->type;
        const bool binary = is_infix(t) || t == NT_BESSJ;
        const bool unary = (node->routine != nullptr);
        // run() moves the stack pointer by a fixed amount for each operation, so one node with
        // another operand count would shift every later value.
        if ((binary && pops != 2) || (unary && pops != 1) || (is_leaf_type(t) && pops != 0) ||
            (!binary && !unary && !is_leaf_type(t)))
            shapes_regular = false;
        program->code.push_back(instruction_for(eq, node));
        // For 2 + 3 * 4 the depth goes 1, 2, 3, 2, 1, so max_depth is 3.
        depth = depth - static_cast<size_t>(pops) + 1;
        if (depth > max_depth) max_depth = depth;
    });
    // Empty code is the signal on which evaluate() falls back to the tree walk.
    if (!shapes_regular) program->code.clear();
    program->stack.resize(max_depth + 1);
    program->generation = eq.generation();
    program->root = eq.root;
    program->variable_count = eq.variables.size();
    // Installed last, so an exception during compilation leaves the previous program in place.
    eq.program_ = std::move(program);
}

double Evaluator::run(Equation& eq) {
    Program& p = *eq.program_;
    double* sp = p.stack.data();  // sp points one past the top value
    // Read at each run, so switching the angle mode needs no new compilation.
    const bool radians = eq.radians;
    for (const Program::Instr& in : p.code) {
        switch (in.op) {
            case Program::CONST: *sp++ = in.value; break;
            case Program::VAR: *sp++ = *in.var; break;
            case Program::UNDEFINED_VAR: throw error_struct(ERR_UNDEFINED_VAR);
            // After the decrement sp[0] is the right operand and sp[-1] the left, which the result
            // overwrites.
            case Program::ADD: --sp; sp[-1] = sp[-1] + sp[0]; break;
            case Program::SUB: --sp; sp[-1] = sp[-1] - sp[0]; break;
            case Program::MUL: --sp; sp[-1] = sp[-1] * sp[0]; break;
            case Program::DIV: --sp; sp[-1] = divide(sp[-1], sp[0]); break;
            case Program::POW: --sp; sp[-1] = std::pow(sp[-1], sp[0]); check_math_errno(in.type); break;
            case Program::COMB: --sp; sp[-1] = sf_combinations(sp[-1], sp[0]); check_math_errno(in.type); break;
            case Program::PERM: --sp; sp[-1] = sf_factorial_ratio(sp[-1], sp[0]); check_math_errno(in.type); break;
            case Program::BESSJ:
                --sp;
                sp[-1] = sf_bessj(bessel_order(sp[-1]), sp[0]);
                check_math_errno(in.type);
                break;
            case Program::ROUTINE:
                sp[-1] = apply_routine(in.type, in.routine, sp[-1], radians);
                check_math_errno(in.type);
                break;
            case Program::BAD: throw error_struct(ERR_FUNCTION, "Unknown function");
        }
    }
    // Each regular subtree leaves exactly one value, so the root's result is the only one left.
    return sp[-1];
}

double Equation::evaluate() {
    // A report left by some other library call is never blamed on this equation.
    errno = 0;
    if (!program_ || program_->generation != generation() || program_->root != root ||
        program_->variable_count != variables.size())
        Evaluator::compile(*this);
    if (program_->code.empty()) return evaluate_node(root);
    return Evaluator::run(*this);
}
