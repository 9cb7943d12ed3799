// The diagnostic listing of an expression tree that every parse and tidy
// writes: one line a node, in order, indented by depth. Its cost is linear in
// the size of the tree and its length is bounded, so a text of a million
// terms lists as quickly as it parses: past DUMP_INDENT_LEVELS the indentation
// stops growing and the line shows its level as a number, and past
// DUMP_MAX_LINES nodes the rest are only counted.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/tree/equation.h"
#include "engine/tree/listing_capture.h"

namespace zym {

namespace {
std::FILE* g_dump_stream = stdout;

/// Appends a number as %G writes it: six significant figures, the exponent
/// form for exponents below -4 or from 6 on, no trailing zeros, upper case.
void append_g(std::string& out, double value) {
    char buffer[32];
    // Whole numbers of up to six digits, most numbers of most trees, are
    // their digits; only a zero's sign needs a look of its own.
    if (value == std::trunc(value) && std::fabs(value) < 1e6) {
        if (value == 0 && std::signbit(value)) out += '-';
        const auto digits = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int32_t>(value));
        out.append(buffer, digits.ptr);
        return;
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    for (const char* c = buffer; c != result.ptr; ++c) out += *c >= 'a' && *c <= 'z' ? static_cast<char>(*c - 'a' + 'A') : *c;
}

void append_line(std::string& out, const Equation& eq, const EqnNode* node, int depth) {
    const int indent = depth < DUMP_INDENT_LEVELS ? depth : DUMP_INDENT_LEVELS;
    if (indent > 1) out.append(2 * static_cast<size_t>(indent - 1), ' ');
    if (depth > DUMP_INDENT_LEVELS) {
        out += '[';
        out += std::to_string(depth);
        out += ']';
    }
    if (node->type != NT_PLUS && node->type != NT_MINUS && node->type != NT_TIMES) out += ' ';
    if (node->type == NT_NUMBER)
        append_g(out, node->value);
    else if (node->type == NT_VARIABLE)
        out += eq.variable_name(node->var_number());
    else
        out += type_name(node->type);
    out += '\n';
}
}  // namespace

void set_dump_stream(std::FILE* stream) { g_dump_stream = stream; }
std::FILE* dump_stream() { return g_dump_stream; }

void Equation::dump() {
    std::FILE* out = g_dump_stream;
    if (out == nullptr) return;
    // The listing is made in memory and written at once: a document of a
    // million equations writes two listings for each.
    thread_local std::string listing;
    listing = "Dumping equation...\n";
    long long listed = 0;
    long long left_out = 0;
    // In-order walk by parent links: left subtree, the node, right subtree.
    const EqnNode* cur = root;
    const EqnNode* came_from = nullptr;
    int depth = 1;
    while (cur != nullptr) {
        if (came_from == cur->parent) {  // arrived from above
            if (cur->left != nullptr) {
                came_from = cur;
                cur = cur->left;
                ++depth;
                continue;
            }
            came_from = cur->left;  // treat as returning from an empty left
        }
        if (came_from == cur->left) {
            if (listed < DUMP_MAX_LINES) {
                append_line(listing, *this, cur, depth);
                ++listed;
            } else {
                ++left_out;
            }
            if (cur->right != nullptr) {
                came_from = cur;
                cur = cur->right;
                ++depth;
                continue;
            }
        }
        came_from = cur;
        cur = cur->parent;
        --depth;
    }
    if (left_out > 0) listing += "... " + std::to_string(left_out) + " more nodes not listed\n";
    listing += "\n\n";
    if (std::string* captured = ListingCapture::current())
        *captured += listing;
    else
        std::fwrite(listing.data(), 1, listing.size(), out);
}

}  // namespace zym
