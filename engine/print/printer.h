#pragma once
// The printer: a tree becomes its canonical text, the text that documents
// store and Edit offers. Numbers are written exactly (format_exact), so the
// text reads back as the same equation; the user's number format is applied
// to a canonical text afterwards (display_text.h).

#include <string>

#include "engine/tree/equation.h"
#include "engine/tree/translatable.h"

namespace zym {

/// The detail text of ErrorCode 6 for a tree holding a number that is
/// infinite or not a number, which no canonical text may show.
inline constexpr const char* NOT_FINITE_TEXT = ENGINE_TEXT("engine", "number not finite");

/// The canonical text of eq's tree. The walk uses the nodes' marks, which
/// it clears first. Throws error_struct with ErrorCode 6 and
/// NOT_FINITE_TEXT for a tree holding a number that is not finite.
std::string print(Equation& eq);

/// Replaces eq's text by the canonical text of its tree and records which
/// variables that text names, in order (Equation::text_variables). Throws
/// as print does; eq then keeps its text.
void print_text(Equation& eq);

/// Throws what print would throw for eq's tree, printing nothing.
void check_printable(const Equation& eq);

}  // namespace zym
