#pragma once
// Simplify: an equation rewritten into an equal one with like terms and
// equal factors collected, in one stable order, so that repeated
// derivatives stay small and readable. It is separate from the tidy, which
// every parse runs; Simplify runs only when asked for.
//
// What it does, and the domain rules it keeps:
// - The numbers of a sum are added into one constant and the coefficients of
//   equal terms are added: 2x + 3x is 5x. A term whose coefficients add up
//   to 0 goes only when it is defined for every real value of its variables
//   (built from + - *, whole powers that are not negative, and functions
//   defined everywhere such as exp, sin, cos, arctan, abs); otherwise it
//   stays as t - t, so sqrt x - sqrt x and 1/x - 1/x keep their domain.
// - Equal factors of a product become one power: x * x is x^2, and the whole
//   exponents of one base are added so that a divisor stays where there was
//   one: x^2 * x^3 is x^5 and x^2 / x^5 is 1 / x^3, but x^2 / x stays
//   x^2 / x, x^5 / x^2 is x^4 / x and x / x stays x / x (they are undefined
//   at x = 0). Exponents that are not
//   whole numbers, or not numbers, are added only for a base that is
//   positive wherever it is defined (a positive number, pi, exp u, cosh u),
//   where b^a * b^c = b^(a+c) holds for every a and c.
// - A division keeps the domain of its divisor: 1 / f^k becomes f^-k only
//   for a positive f, a number f other than 0 or a positive number k (1 / x^-1
//   stays, undefined at x = 0 where x is not), and a quotient in a divisor is
//   collected on its own (a / (b / c) is undefined where c is 0, a c / b is
//   not). A negative power is collected as the division it prints as:
//   (2 / x)^-1 stays 1 / (2 / x), while (x y)^-2 is 1 / (x^2 y^2). The
//   other factors of a divisor join a quotient kept whole in it, as its
//   text reads back: 2 / (y * (1 / x)) is 2 / (y / x).
// - A product with exactly one sum among its factors, whose other factors
//   have no negative exponents, is multiplied out: 2x(x + 1) is 2x^2 + 2x.
//   Negative whole powers may be among the other factors where a term of
//   the sum divides by the same base, whose divisors then merge:
//   (1 / x + 1) / x is 1 / x + 1 / x^2, while (x + 1) / x stays as it is.
//   Powers of sums are not expanded.
// - Terms are ordered by descending degree in the variables (a polynomial in
//   one variable reads in descending powers), factors with variables first,
//   then functions, then sums. The order depends only on the terms
//   themselves, so Simplify of a simplified equation changes nothing.
// - Numbers are combined in double arithmetic; functions of numbers are not
//   folded (the tidy does that), so the angle unit plays no part.
// - A tree that holds a number that is not finite, a division by the number
//   0, or whose collected form would overflow a number or grow beyond
//   MAX_SIMPLIFY_NODES (or SIMPLIFY_GROWTH times the tree), is left as it is.
//   Its text, read back, is tidied again, and the tidy may move the operands
//   of a chain round (7x * pi reads back as 7pi * x, and that as 7x * pi):
//   Simplify then gives the least text of that round, with its tree, so
//   that a second Simplify of any text of the round gives the same text.
//
// The work is about linear in the size of the tree (a sort of each sum and
// product, so n log n at worst); no step recurses along the tree.

#include <cstddef>

#include "engine/tree/equation.h"

namespace zym {

/// Most nodes a simplified tree may have, unless SIMPLIFY_GROWTH times the
/// source allows more.
inline constexpr std::size_t MAX_SIMPLIFY_NODES = 1'000'000;
/// Nodes a simplified tree may have per node of its source.
inline constexpr std::size_t SIMPLIFY_GROWTH = 4;

/// Rewrites eq's tree in place as described above; the text is not touched.
/// Returns false when the tree was left as it is.
bool collect_like_terms(Equation& eq);

/// Simplify: collects eq's tree and prints its new canonical text. Throws
/// error_struct only when the collected tree cannot be printed; eq then
/// keeps its tree and text.
void simplify_and_print(Equation& eq);

/// The same for an equation that nothing else holds yet (a result being
/// made): no copy is kept, so a failure to print leaves the tree collected
/// and the text as it was.
void simplify_unshared(Equation& eq);

}  // namespace zym
