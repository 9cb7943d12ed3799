#pragma once
// The text of a power series in ascending powers of (x - a). The tidy that
// folds the series into one tree gathers its sum in an order of its own
// (powers 5, 159, 79, ...), so the text is printed from the terms as they
// were made, each tidied alone, and the series keeps it as its text, the way
// a loaded equation keeps the text it was stored with.

#include <vector>

#include "engine/tree/owned_node.h"

namespace zym {

class Equation;

class SeriesText {
public:
    /// Keeps a copy of the next term, c_k * ((x - a) ^ k), in order.
    void add(const EqnNode* term);
    /// Tidies each kept term on its own (in dest's variables and unit), drops
    /// those that are 0, and sets dest's text to their sum in order, printed
    /// as it stands. dest's tree is left as it is.
    void print_into(Equation& dest);

private:
    // Declared first so that the terms are released before their store.
    NodeStore kept_;
    std::vector<OwnedNode> terms_;
};

}  // namespace zym
