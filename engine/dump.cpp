// The diagnostic listing of an expression tree that every parse and tidy
// writes: one line a node, in order, indented by depth. Its cost is linear in
// the size of the tree and its length is bounded, so a text of a million
// terms lists as quickly as it parses: past DUMP_INDENT_LEVELS the indentation
// stops growing and the line shows its level as a number, and past
// DUMP_MAX_LINES nodes the rest are only counted.
#include <cstdio>

#include "engine/equation.h"

namespace {
std::FILE* g_dump_stream = stdout;

void dump_line(std::FILE* out, const Equation& eq, const EqnNode* node, int depth) {
    const int indent = depth < DUMP_INDENT_LEVELS ? depth : DUMP_INDENT_LEVELS;
    for (int i = 1; i < indent; ++i) std::fputs("  ", out);
    if (depth > DUMP_INDENT_LEVELS) std::fprintf(out, "[%d]", depth);
    if (node->type != NT_PLUS && node->type != NT_MINUS && node->type != NT_TIMES) std::fputc(' ', out);
    if (node->type == NT_NUMBER)
        std::fprintf(out, "%G\n", node->value);
    else if (node->type == NT_VARIABLE)
        std::fprintf(out, "%s\n", eq.variable_name(node->var_number()));
    else
        std::fprintf(out, "%s\n", type_name(node->type));
}
}  // namespace

void set_dump_stream(std::FILE* stream) { g_dump_stream = stream; }
std::FILE* dump_stream() { return g_dump_stream; }

void Equation::dump() {
    std::FILE* out = g_dump_stream;
    if (out == nullptr) return;
    std::fputs("Dumping equation...\n", out);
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
                dump_line(out, *this, cur, depth);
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
    if (left_out > 0) std::fprintf(out, "... %lld more nodes not listed\n", left_out);
    std::fputs("\n\n", out);
}
