#pragma once
// Whether an equation's text reads back as the equation: a rewrite of the
// tree (Simplify, Tidy, a derivative) may print a text that Open cannot
// parse ("ln 0") or that parses to another value, and a saved document
// must open again whole.

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"

namespace zym {

/// True when the text of `eq`, read as Open reads a document's text, gives
/// an equation that has, at each of a few points (the variables' own values
/// and some fixed ones), the same value as `eq` or fails with the same
/// error. The values of `eq` are as they were afterwards; the tree listing
/// is not written.
/// With a table, the text is read with those definitions in place.
bool reads_back(EqnParser& parser, Equation& eq, const Definitions* definitions = nullptr);

}  // namespace zym
