#pragma once
// The tidy: the fixed rewriting that every parse runs on its tree, and that
// a derived equation (a derivative, a series) gets before it is printed. It
// turns nested subtractions, divisions and powers into sums and products,
// gathers the numbers of each chain into one leading number, folds
// operations on numbers and removes the neutral elements 0 and 1. The
// Simplify command (simplify.h) is another thing: it collects like terms.

#include "engine/tree/equation.h"

namespace zym {

/// Whether a tidy turns a trigonometric function or inverse trigonometric
/// function of a number into a number: a text the user typed keeps sin(1)
/// as it is, a series folds its coefficients in its own angle unit.
enum class AngleConstants { kept, folded };

/// Tidies eq's tree in place; its text is not touched. Throws error_struct
/// when an operation on numbers fails (ErrorCode 8, 5 or 6).
void tidy(Equation& eq, AngleConstants angles = AngleConstants::kept);

}  // namespace zym
