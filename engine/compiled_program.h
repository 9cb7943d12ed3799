#pragma once
// The compiled form of an equation's tree that Equation::evaluate() runs,
// and the compiler that builds it. Engine-internal.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/equation.h"
#include "engine/function_table.h"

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
        ADD_VAR, SUB_VAR, MUL_VAR, DIV_VAR, POW_VAR, SQUARE,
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

class CompiledProgram {
public:
    static void compile(Equation& eq);
    static double run(Equation& eq);
};
