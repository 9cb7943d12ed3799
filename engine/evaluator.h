#pragma once
// The evaluation of expression trees, shared by Equation::evaluate (which runs
// a compiled, flat form of the tree) and Equation::evaluate_node (which walks
// the tree itself). Both compute every node with the same C library calls and
// raise the same errors at the same node.

#include <cerrno>
#include <cmath>
#include <vector>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/math_functions.h"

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

/// A one-argument table routine with the degree conversion of the
/// trigonometric functions and their inverses.
inline double apply_routine(int32_t type, Routine routine, double a, bool radians) {
    if (radians || type < NT_SIN || type > NT_ARCTAN) return routine(a);
    if (type <= NT_COT) return routine(a * DEGREE_FACTOR);
    return routine(a) / DEGREE_FACTOR;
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

/// Value of one inner or leaf node from its operand values; throws as defined.
double compute_node(const Equation& eq, const EqnNode* node, double a, double b);

/// The flat form of a tree that evaluate() runs: post-order instructions on
/// a value stack. A number or variable that is the right operand of an
/// operator is folded into the operator's instruction, and the common
/// library functions are called directly, so a typical equation runs in a
/// handful of instructions; a subtree that occurs again is computed once.
struct Equation::Program {
    enum Op : uint8_t {
        PUSH_CONST, PUSH_VAR, UNDEFINED_VAR, BAD,
        ADD, SUB, MUL, DIV, POW,
        ADD_CONST, SUB_CONST, MUL_CONST, DIV_CONST, POW_CONST,
        ADD_VAR, SUB_VAR, MUL_VAR, DIV_VAR, POW_VAR,
        SQRT, LN, LOG10, EXP, SIN, COS, TAN, ARCSIN, ARCCOS, ARCTAN, SINH, COSH, TANH, ABS,
        TRIG_ROUTINE, ROUTINE, COMB, PERM, BESSJ, LOAD_SLOT, STORE_SLOT, END,
    };
    struct Instr {
        Op op;
        int32_t type;
        union {
            double value;
            const double* var;
            Routine routine;
        };
    };
    std::vector<Instr> code;
    std::vector<double> stack;
    std::vector<double> slots;  ///< values of subtrees that occur more than once
    uint64_t edit_count = 0;  ///< EqnTree::edit_count() when compiled
    const EqnNode* root = nullptr;
    size_t variable_count = 0;
    bool usable = false;  ///< false: a node of unusual shape; the tree walk serves
};

class Evaluator {
public:
    static void compile(Equation& eq);
    static double run(Equation& eq);
};
