#pragma once
// The compiler that builds an equation's program (equation_program.h) and
// the run loops that serve it. Engine-internal.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/eval/equation_program.h"
#include "engine/functions/function_table.h"
#include "engine/tree/equation.h"

namespace zym {

class CompiledProgram {
public:
    static void compile(Equation& eq);
    /// Sets x to each point in turn and writes the program's value there
    /// into values[i], in one run of the loop, until a point needs the tree
    /// walk (a report, a zero divisor, an overflowing square, or a program
    /// that is always walked). Returns how many points were done; x is then
    /// at the point that needs the walk, whose value is not written.
    /// Blocks of points run in columns (column_program.h) where the program
    /// allows, with the same values; a block where a point needs the walk
    /// is run one by one.
    static size_t run_points(Equation& eq, VarRecord& x, const double* points, double* values, size_t count);

private:
    /// The run loops. Each first checks that the equation's program is
    /// current (Program::is_current) and builds it again when not. Called
    /// with the equation that asks for it (code_of_ops), each gives the
    /// addresses of its operations' code, and the program's instructions are
    /// pointed at them.
    /// A program that calls library routines runs in run(), one that calls
    /// none in run_arithmetic(), which calls nothing but the tree walk, as
    /// its last step, so it needs no saved registers: the short arithmetic
    /// equations that are evaluated most pay only for their own instructions.
    static double run(Equation* eq);
    static double run_arithmetic(Equation* eq);
    /// Computes the power chains of a program, then runs it; the tree walk
    /// serves when a chain lies outside the safe range.
    static double run_chains_first(Equation* eq);
    /// The tree walk, for programs that cannot serve.
    static double walk(Equation* eq);
    /// run_points without columns: one run of the loop for the points.
    static size_t run_one_by_one(Equation& eq, VarRecord& x, const double* points, double* values, size_t count);
    static const void* code_of_ops(Equation::Program::Runner runner);
    static void finish(Equation::Program& p);
    friend class Equation;
};

}  // namespace zym
