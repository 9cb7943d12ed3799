#pragma once
// A document's records that did not read into equations: what Open tells of
// them, and what a command on one of them answers.

#include <QString>
#include <QStringList>

#include "document/document_reader.h"
#include "engine/tree/equation.h"
#include "engine/tree/equation_list.h"

namespace zym {

/// How many records kept as their text Open names one by one; the rest are
/// counted in one notice.
inline constexpr int NOT_READ_LISTED = 5;
/// How many characters of a record's text a notice quotes.
inline constexpr int NOT_READ_QUOTED = 40;

/// What Open tells of a document read with `status` into `equations`: each
/// record kept as its text (its number, its text and why it did not parse),
/// and the records left out from the one the tokenizer could not read.
QStringList not_read_notices(const LoadStatus& status, const EquationList& equations);

/// The refusal of a command on equation n, an equation kept as its text
/// alone: its number and why it did not parse; empty for any other.
QString not_read_refusal(int n, const Equation& eq);

}  // namespace zym
