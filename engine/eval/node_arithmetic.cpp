// The value of one node from the values of its operands.
#include "engine/eval/node_arithmetic.h"

#include <cmath>

namespace zym {

namespace {
// Variable numbers in the tree start at 1 and table positions at 0, so variable 1 reads position
// 0. A null record ends the evaluation with ERR_UNDEFINED_VAR.
double evaluate_variable(const Equation& eq, const EqnNode* node) {
    const VarRecord* v = eq.variable_at(node->var_number() - 1);
    if (v == nullptr) throw error_struct(ERR_UNDEFINED_VAR);
    return v->value;
}

double checked(int32_t type, double value) {
    return checked_result(type, value);
}
}  // namespace

// A node with a routine is settled before the switch and uses only a. The checked cases read errno
// as it stands, so it must be 0 on entry, or an older report would be blamed on this node.
double compute_node(const Equation& eq, const EqnNode* node, double a, double b) {
    const int32_t type = node->type;
    if (node->routine() != nullptr) return checked(type, apply_routine(type, node->routine(), a, eq.radians));
    switch (type) {
        case NT_PLUS: return a + b;
        case NT_MINUS: return a - b;
        case NT_TIMES: return a * b;
        case NT_DIVIDE: return checked_divide(a, b);
        case NT_COMB: return checked(type, sf_combinations(a, b));
        case NT_PERM: return checked(type, sf_factorial_ratio(a, b));
        case NT_POWER:
        case NT_STARSTAR:
            if (is_square(node)) return checked_square(type, a);
            if (has_product_exponent(node)) return checked(type, integer_power(a, static_cast<int>(b)));
            return checked(type, std::pow(a, b));
        // The order is cut toward zero, so 2.7 gives 2, while NaN or 200000 gives -1.
        case NT_BESSJ: return checked(type, sf_bessj(bessel_order(a), b));
        case NT_NUMBER: return node->value;
        case NT_VARIABLE: return evaluate_variable(eq, node);
        case NT_PI: return PI_VALUE;
        default: throw error_struct(ERR_FUNCTION, ENGINE_TEXT("engine", "Unknown function"));
    }
}

}  // namespace zym
