#pragma once
// The compiled form of an equation's tree that Equation::evaluate() runs:
// the equation's private program, which the compiler (compiled_program.h)
// builds and the prepared evaluation runs. Engine-internal.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/functions/function_table.h"
#include "engine/tree/equation.h"

/// The operations of a program. The one-argument functions that are called
/// directly also come in a form that takes a variable's value as argument.
#define ZYM_LIBRARY_FUNCTIONS(F) \
    F(SQRT) F(LN) F(LOG10) F(EXP) F(SIN) F(COS) F(TAN) F(ARCSIN) F(ARCCOS) F(ARCTAN) F(SINH) F(COSH) F(TANH)
#define ZYM_DIRECT_FUNCTIONS(F) ZYM_LIBRARY_FUNCTIONS(F) F(ABS)
#define ZYM_PROGRAM_OPS(X)                                                                                       \
    X(PUSH_CONST) X(PUSH_VAR) X(PUSH_SLOT) X(PUSH_VAR_SQUARE) X(SLOW_PATH)                                       \
    X(ADD) X(SUB) X(MUL) X(DIV) X(POW)                                                                            \
    X(ADD_CONST) X(SUB_CONST) X(MUL_CONST) X(DIV_CONST) X(POW_CONST)                                             \
    X(ADD_VAR) X(SUB_VAR) X(MUL_VAR) X(DIV_VAR) X(POW_VAR)                                                        \
    X(SQUARE) X(INT_POWER)                                                                                        \
    X(ADD_SCALED) X(SUB_SCALED) X(ADD_VAR_SCALED) X(SUB_VAR_SCALED) X(ADD_SLOT_SCALED) X(SUB_SLOT_SCALED)        \
    X(SUM_OF_SCALED_SLOTS)                                                                                        \
    X(ROUTINE) X(COMB) X(PERM) X(BESSJ) X(STORE_SLOT) X(END)

namespace zym {

/// The flat form of a tree that evaluate() runs: post-order instructions on
/// a value stack whose top is kept apart. A number or variable that is the
/// right operand of an operator is folded into the operator's instruction,
/// a multiplication by a number that is then added or subtracted is one
/// instruction, and the common library functions are called directly, so a
/// typical equation runs in a handful of instructions; a subtree that occurs
/// again is computed once, and the constant integer powers of a variable
/// come from one product chain.
///
/// Each instruction holds the address of its own code in the run loop that
/// serves the program, so going on to the next one is one indirect jump, and
/// every operand is an address or a number, so the loop keeps nothing in
/// registers but the instruction, the stack and the top value. The angle
/// unit is fixed when the program is built: in degree mode the angle
/// functions are called through their degree routines.
///
/// The program checks nothing it can leave for later: a library report, a
/// division by zero or an overflowing square sends the evaluation to the
/// tree walk, which computes the same values and raises the first error at
/// its node.
struct Equation::Program {
    enum Op : uint8_t {
#define ZYM_ENUM_OP(name) name,
        ZYM_PROGRAM_OPS(ZYM_ENUM_OP)
#undef ZYM_ENUM_OP
#define ZYM_ENUM_FUNCTION(name) name, name##_OF_VAR,
        ZYM_DIRECT_FUNCTIONS(ZYM_ENUM_FUNCTION)
#undef ZYM_ENUM_FUNCTION
        OP_COUNT
    };
    struct Instr {
        const void* code;  ///< where the run loop does this operation
        Op op;
        int32_t type;  ///< the node's type, a slot number, or a run's length
        union {
            double value;
            const double* var;  ///< a variable's value, or a slot read
            double* slot;       ///< the slot STORE_SLOT writes
            Routine routine;
        };
        union {
            const double* operand_var;  ///< the value of the *_SCALED forms
            int32_t operand_slot;       ///< their slot, until the program is finished
        };
    };
    /// The wanted constant integer powers of one variable, computed before
    /// the instructions run into consecutive slots from first_slot on.
    struct PowerChain {
        const double* base;
        uint64_t exponents;  ///< bit k for the power k
        int32_t first_slot;
    };
    /// The run loop that serves the program (chosen by what it calls).
    using Runner = double (*)(Equation*);
    /// Points evaluated in one run of the loop (see run_points).
    struct PointBlock {
        double* x;
        const double* points;
        double* values;
        size_t count;
        size_t done;
    };
    std::vector<Instr> code;
    /// The words a run loop reads first, then the value stack (stack_base()):
    /// one load from the equation reaches both.
    enum HeaderWord { EDIT_COUNT, FIRST_INSTRUCTION, HEADER_WORDS };
    std::vector<double> stack;
    std::vector<double> slots;  ///< values of repeated subtrees and of powers
    std::vector<PowerChain> chains;
    Runner runner = nullptr;
    /// Where the loop goes on to the next point of a block (null: the
    /// program is run point by point, as the tree walk or its power chains
    /// need), and the block being run.
    const void* block_end = nullptr;
    PointBlock* block = nullptr;
    bool calls_library = false;  ///< a routine that reports through errno is called
    bool usable = false;  ///< false: a node of unusual shape; the tree walk serves
    bool columns = false;  ///< blocks of points may run in columns (column_program.h)
    /// Points still to be run one by one before a block is tried in columns
    /// again: set when a block had a point that needed the checked
    /// evaluation, so such points do not cost a wasted column run each.
    size_t column_pause = 0;
    size_t column_points = 0;  ///< how many points were run in columns
    /// The instruction before END when it finishes the run itself (0:
    /// none), and its code that goes on to END instead, for block runs.
    size_t fused_last = 0;
    const void* fused_last_next = nullptr;

    double* stack_base() { return stack.data() + HEADER_WORDS; }
    /// Values the stack holds at most.
    size_t stack_size() const { return stack.size() - HEADER_WORDS; }
    /// Writes the header: the program is that of the trees as they are now.
    void write_header() {
        const uint64_t count = EqnTree::count_for_new_program();
        const Instr* first = code.data();
        std::memcpy(&stack[EDIT_COUNT], &count, sizeof count);
        std::memcpy(&stack[FIRST_INSTRUCTION], &first, sizeof first);
    }
    /// True when no tree, variable table or angle unit has changed since the
    /// program whose stack base this is was built.
    static bool is_current(const double* base) {
        uint64_t count;
        std::memcpy(&count, base - HEADER_WORDS + EDIT_COUNT, sizeof count);
        return count == EqnTree::edit_count();
    }
    static const Instr* first_instruction(const double* base) {
        const Instr* first;
        std::memcpy(&first, base - HEADER_WORDS + FIRST_INSTRUCTION, sizeof first);
        return first;
    }
};

}  // namespace zym
