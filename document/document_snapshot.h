#pragma once
// A copy of what the writer stores of a document, taken in one pass of
// plain copies: another thread can then encode and write it while the
// window's equations go on changing.

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/settings.h"
#include "document/document.h"

namespace zym {

struct DocumentSnapshot {
    Settings settings;
    int32_t current = 0;
    int32_t second_equation = 0;
    /// The records' texts one after the other, and where each one ends.
    std::string texts;
    std::vector<size_t> text_ends;
    /// The values each record stores, one after the other, and where each
    /// record's values end.
    std::vector<double> values;
    std::vector<size_t> value_ends;

    size_t record_count() const { return text_ends.size(); }
};

/// The snapshot of the document: each equation's text, then one value for
/// each name that the text makes a variable by the tokenizer's rule, in
/// that order, defined names included (the values kept for them). The
/// parser records that order whenever it sets a text without definitions,
/// so it is taken from there; otherwise the text's names are found again,
/// each value taken from the equation's variable or kept value of the same
/// name. A canonical text always tokenizes; should one ever not, the
/// equation's own values are stored, which is all that is known of it (an
/// equation kept as a stored text that was not read stores its own).
DocumentSnapshot snapshot_document(const DocumentContents& document);

/// The bytes of the snapshot in the current version's layout.
QByteArray encode_document(const DocumentSnapshot& snapshot);

}  // namespace zym
