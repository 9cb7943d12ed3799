#pragma once
// The arithmetic of one node, shared by the compiled form of a tree
// (compiled_program) and the tree walk (Equation::evaluate_node), so both
// compute every node with the same C library calls and raise the same
// errors at the same node.

#include <cerrno>
#include <cmath>
#include <vector>

#include "engine/eval/integer_power.h"
#include "engine/functions/degree_functions.h"
#include "engine/functions/math_functions.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

/// Raises ErrorCode 5 or 6 for a domain or range report left by the node
/// just computed, clearing the indicator first.
inline void check_math_errno(int32_t type) {
    const int e = errno;
    if (e == EDOM) {
        errno = 0;
        throw error_struct(ERR_ARG_RANGE, type_name(type));
    }
    if (e == ERANGE) {
        errno = 0;
        throw error_struct(ERR_VALUE_RANGE, type_name(type));
    }
}

/// True for "C" and "P", whose range report stands for a misordered or
/// negative pair of operands even though their value is 0.
inline bool reports_misordered_operands(int32_t type) { return type == NT_COMB || type == NT_PERM; }

/// The value a node computed, raising the report its routine left (as
/// check_math_errno does), except an underflow: a range report with a
/// finite result means that the true value lies below the smallest double,
/// and the nearest double (0 or a subnormal number) is the answer. Only an
/// overflow, whose result is infinite, is out of range.
inline double checked_result(int32_t type, double value) {
    if (errno == ERANGE && std::isfinite(value) && !reports_misordered_operands(type)) errno = 0;
    check_math_errno(type);
    return value;
}

/// A one-argument table routine; in degree mode the angle functions take
/// their degree forms.
inline double apply_routine(int32_t type, Routine routine, double a, bool radians) {
    if (!radians)
        if (const Routine in_degrees = degree_routine(type)) return in_degrees(a);
    return routine(a);
}

/// True when a "^" or "**" node raises to the constant exponent 2, which
/// both evaluators compute as one multiplication.
inline bool is_square(const EqnNode* node) {
    const EqnNode* e = node->right;
    return is_power(node->type) && e != nullptr && e->type == NT_NUMBER && e->left == nullptr && e->value == 2.0;
}

/// True when a power node raises to a constant integer exponent from 3 to
/// MAX_PRODUCT_EXPONENT, which both evaluators compute as a compensated
/// product (integer_power) instead of the library's pow.
inline bool has_product_exponent(const EqnNode* node) {
    const EqnNode* e = node->right;
    return is_power(node->type) && e != nullptr && e->type == NT_NUMBER && e->left == nullptr && e->value != 2.0 &&
           is_product_exponent(e->value);
}

/// a * a for a power node of type `type`. The product is exactly rounded (the
/// library's pow is not), and it is reported as pow(a, 2) reports an
/// overflow: ErrorCode 6 when a finite a gives infinity. A product below the
/// smallest double is its nearest double, as every underflow is.
inline double checked_square(int32_t type, double a) {
    const double r = a * a;
    if (std::isinf(r) && std::isfinite(a)) {
        errno = ERANGE;
        check_math_errno(type);
    }
    return r;
}

/// The quotient a / b; ErrorCode 8 when b is zero. Both evaluation routes
/// divide through here.
inline double checked_divide(double a, double b) {
    if (b == 0.0) throw error_struct(ERR_DIVIDE_BY_ZERO);
    return a / b;
}

/// Largest Bessel order evaluated: the recurrences take about n steps, so a
/// larger order is reported as out of range instead of freezing the program.
inline constexpr double MAX_BESSEL_ORDER = 100000.0;

/// The integer order of "bessj " from its first operand, truncated toward
/// zero; an order that is not a number or too large gives -1, which the
/// Bessel routine reports as a domain error.
inline int bessel_order(double a) {
    const double n = std::trunc(a);
    if (!(std::fabs(n) <= MAX_BESSEL_ORDER)) return -1;
    return static_cast<int>(n);
}

/// Value of one inner or leaf node from its operand values. Throws
/// error_struct: ErrorCode 8 for a division by zero, 7 for a variable the
/// equation lacks, 5 or 6 for a domain or range report of the routine.
double compute_node(const Equation& eq, const EqnNode* node, double a, double b);

}  // namespace zym
