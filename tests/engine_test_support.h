#pragma once
// Helpers shared by the engine tests: parsing into an owned equation,
// catching an engine error as plain data, writing a tree as a bracketed
// shape, rebuilding a shape from the tree listing, and checking the
// invariants of a finished tree. The shapes are written as (op left right),
// with "_" for a missing left operand, so a test states a tree in one line.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "engine/functions/function_table.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

namespace engine_test {

/// An engine error as data, so tables can compare code and detail text.
struct Caught {
    int code = -1;
    std::optional<std::string> text;  ///< nullopt when the error carried no text
    bool text_owned = false;
    int position = -1;  ///< the error's place in a parsed text, or -1
};

/// Runs f and returns the error it threw, or nullopt when it threw nothing.
template <typename F>
std::optional<Caught> catch_error(F&& f) {
    try {
        f();
    } catch (const error_struct& e) {
        Caught c;
        c.code = e.code;
        if (e.text != nullptr) c.text = std::string(e.text);
        c.text_owned = e.text_owned;
        c.position = e.position;
        return c;
    }
    return std::nullopt;
}

/// Checks that f throws the error a table row expects: its code, and its
/// detail text (null: the error carries none).
template <typename F>
void expect_error(F&& f, int code, const char* text) {
    const auto caught = catch_error(std::forward<F>(f));
    if (!caught.has_value()) {
        ADD_FAILURE() << "no error";
        return;
    }
    EXPECT_EQ(caught->code, code);
    if (text == nullptr)
        EXPECT_FALSE(caught->text.has_value()) << "text: " << caught->text.value_or("");
    else
        EXPECT_EQ(caught->text.value_or("(none)"), text);
}

inline std::unique_ptr<Equation> parse(EqnParser& parser, const char* text) {
    return std::unique_ptr<Equation>(parser.parse(text));
}

/// Calls check with each equation of the fuzz corpus that parses, under a
/// trace naming its file, and returns how many there were.
template <typename F>
int for_each_corpus_equation(const char* folder, F check) {
    EqnParser parser;
    int equations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::unique_ptr<Equation> eq;
        try {
            eq = parser.parse(text.c_str());
        } catch (const error_struct&) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        ++equations;
        check(*eq);
    }
    return equations;
}

/// The 1-based number of the named variable, or 0 when the equation has none.
inline int variable_number(const Equation& eq, const char* name) {
    for (int i = 0; i < eq.variable_count(); ++i)
        if (std::string(eq.variable_at(i)->name) == name) return i + 1;
    return 0;
}

/// Sets the named variable when the equation has it (a tidy may have
/// removed it); nothing happens otherwise.
inline void set_variable_if_present(Equation& eq, const char* name, double v) {
    if (const int n = variable_number(eq, name); n != 0) eq.variable_at(n - 1)->value = v;
}

/// The value of variable `name` is set to v; the variable must exist.
inline void set_variable(Equation& eq, const char* name, double v) {
    for (auto& record : eq.variables) {
        if (std::string(record->name) == name) {
            record->value = v;
            return;
        }
    }
    ADD_FAILURE() << "the equation has no variable " << name;
}

/// The table name of a type without its blanks, as shapes show it.
inline std::string trimmed(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    const size_t last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

inline std::string node_label(const Equation& eq, const EqnNode* node) {
    if (node->type == NT_NUMBER) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", node->value);
        return buf;
    }
    if (node->type == NT_VARIABLE) return eq.variable_name(node->var_number());
    const std::string name = trimmed(type_name(node->type));
    return name.empty() ? "#" + std::to_string(node->type) : name;
}

/// The subtree below node as (op left right); test trees are small, so
/// recursion is fine here.
inline std::string tree_shape(const Equation& eq, const EqnNode* node) {
    if (node == nullptr) return "_";
    const std::string label = node_label(eq, node);
    if (node->left == nullptr && node->right == nullptr) return label;
    std::string s = "(" + label + " " + tree_shape(eq, node->left);
    if (node->right != nullptr) s += " " + tree_shape(eq, node->right);
    return s + ")";
}

inline std::string tree_shape(const Equation& eq) { return tree_shape(eq, eq.root); }

/// How often a digit is directly followed by e or E and then a digit or a
/// sign in the text: the shape of a number with an exponent, which only a
/// number written that way may have (2e, a number times the variable e,
/// must never take it).
inline int exponent_shapes(const std::string& text) {
    int count = 0;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const char c = text[i + 2];
        if (text[i] >= '0' && text[i] <= '9' && (text[i + 1] == 'e' || text[i + 1] == 'E') &&
            ((c >= '0' && c <= '9') || c == '+' || c == '-'))
            ++count;
    }
    return count;
}

/// Sends the tree listings into a temporary file for as long as it lives;
/// afterwards listings are silenced again, as the test main has them.
class ListingCapture {
public:
    ListingCapture() : file_(std::tmpfile()) { set_dump_stream(file_); }
    ~ListingCapture() {
        set_dump_stream(nullptr);
        if (file_ != nullptr) std::fclose(file_);
    }
    ListingCapture(const ListingCapture&) = delete;
    ListingCapture& operator=(const ListingCapture&) = delete;

    std::string text() const {
        std::string out;
        if (file_ == nullptr) return out;
        std::fflush(file_);
        std::rewind(file_);
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0) out.append(buf, n);
        return out;
    }

private:
    std::FILE* file_;
};

namespace detail {
struct ListingLine {
    int depth;
    std::string label;
};

inline std::string rebuild(const std::vector<ListingLine>& lines, size_t lo, size_t hi) {
    if (lo >= hi) return "_";
    size_t top = lo;
    for (size_t i = lo; i < hi; ++i)
        if (lines[i].depth < lines[top].depth) top = i;
    const std::string left = rebuild(lines, lo, top);
    if (top == lo && top + 1 == hi) return lines[top].label;
    std::string s = "(" + lines[top].label + " " + left;
    if (top + 1 < hi) s += " " + rebuild(lines, top + 1, hi);
    return s + ")";
}
}  // namespace detail

/// The shape of the tree in the index-th listing of `listings` (the text the
/// listings wrote), or "" when there is no such listing. Every line of a
/// listing starts with 2 * (depth - 1) + 1 blanks, and a node's left subtree
/// is listed before it and its right subtree after it.
inline std::string listing_shape(const std::string& listings, int index) {
    const std::string header = "Dumping equation...\n";
    size_t pos = 0;
    for (int i = 0; i <= index; ++i) {
        pos = listings.find(header, pos);
        if (pos == std::string::npos) return "";
        pos += header.size();
    }
    const size_t end = listings.find("\n\n", pos);
    if (end == std::string::npos) return "";
    std::vector<detail::ListingLine> lines;
    size_t start = pos;
    while (start < end + 1) {
        const size_t eol = listings.find('\n', start);
        const std::string line = listings.substr(start, eol - start);
        const size_t blanks = line.find_first_not_of(' ');
        lines.push_back({static_cast<int>((blanks + 1) / 2), trimmed(line)});
        start = eol + 1;
    }
    return detail::rebuild(lines, 0, lines.size());
}

/// Describes the first broken invariant of a finished tree, or "" when the
/// tree is sound: parent links agree, operand counts fit the type, no
/// parse-only node is left, variables exist.
inline std::string tree_fault(const Equation& eq) {
    if (eq.root == nullptr) return "no root";
    if (eq.root->parent != nullptr) return "the root has a parent";
    std::vector<const EqnNode*> pending = {eq.root};
    while (!pending.empty()) {
        const EqnNode* n = pending.back();
        pending.pop_back();
        const std::string where = node_label(eq, n) + ": ";
        const int32_t t = n->type;
        if (t <= NT_NONE || t == NT_OPEN || t == NT_CLOSE || t == NT_COMMA || t >= FUNCTION_TABLE_SIZE)
            return where + "type " + std::to_string(t) + " in a finished tree";
        const bool two = is_infix(t) || t == NT_BESSJ;
        const bool one = (is_prefix_function(t) && t != NT_BESSJ) || t == NT_FACTORIAL;
        if (two && (n->left == nullptr || n->right == nullptr)) return where + "needs two operands";
        if (one && (n->left == nullptr || n->right != nullptr)) return where + "needs exactly a left operand";
        if (is_leaf_type(t) && (n->left != nullptr || n->right != nullptr)) return where + "a leaf with operands";
        if (t == NT_VARIABLE && (n->var_number() < 1 || n->var_number() > eq.variable_count()))
            return where + "variable number out of range";
        for (const EqnNode* child : {n->left, n->right}) {
            if (child == nullptr) continue;
            if (child->parent != n) return where + "an operand's parent link is wrong";
            pending.push_back(child);
        }
    }
    return "";
}

}  // namespace engine_test

}  // namespace zym
