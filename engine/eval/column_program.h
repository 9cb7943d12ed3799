#pragma once
// An equation's program run over a block of points at once: each
// instruction is done for every point of the block before the next one, on
// columns of values, so the loops over the points are the compiler's to
// vectorise and the cost of going from one instruction to the next is paid
// once a block. Every point's value is computed with the same operations,
// the same library calls and in the same order as the program computes it
// for that point alone, so the values are equal bit for bit. Engine-internal.

#include <cstddef>

#include "engine/eval/equation_program.h"

namespace zym {

/// The most points one column run takes.
inline constexpr std::size_t COLUMN_BLOCK = 256;

/// The most columns (stack depth and slots) a program may need to run in
/// columns: their memory, COLUMN_BLOCK values each, stays at 2 MB a thread.
/// A deeper program (a long nesting, many repeated subtrees) runs point by
/// point.
inline constexpr std::size_t MAX_COLUMNS = 1024;

/// Whether the program can run in columns: a usable program without a
/// node that only the tree walk computes.
bool runs_in_columns(const Equation::Program& p);

/// Writes the program's value at each point into values[i], with the
/// variable whose value is at `x` taking the point (x itself is not
/// changed). False when any point of the block needs the checked
/// evaluation (a library report, a zero divisor, an overflowing square, a
/// power outside the product's range): the values are then meaningless and
/// the block is evaluated point by point. count is at most COLUMN_BLOCK.
bool run_in_columns(const Equation::Program& p, const double* x, const double* points, double* values,
                    std::size_t count);

}  // namespace zym
