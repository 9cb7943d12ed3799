#pragma once
// Keeps the tree listings one thread makes in memory, for a caller that
// parses on several threads and writes the listings in the order a single
// thread would have written them.

#include <string>

namespace zym {

/// While it lives, every listing Equation::dump() makes on this thread is
/// appended to `into` instead of being written to the dump stream. Nothing
/// is kept when the dump stream is null, as nothing would be written.
/// Captures nest: the innermost one on a thread receives the listings.
class ListingCapture {
public:
    explicit ListingCapture(std::string& into);
    ~ListingCapture();
    ListingCapture(const ListingCapture&) = delete;
    ListingCapture& operator=(const ListingCapture&) = delete;

    /// Where this thread's listings go now: a capture's text, or null for
    /// the dump stream.
    static std::string* current();

private:
    std::string* previous_;
};

}  // namespace zym
