// The printer: a finished tree becomes its canonical text, with brackets only
// where the tree needs them and the multiplication sign left out after a
// leading number (2x, 2sin x, 2(x + 1)) wherever the text still reads back
// as the same equation. Numbers are written exactly (format_exact), whatever
// the user's number format: the text is what documents store and Edit
// offers, and a number that read back as another number would change the
// equation.
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/print/number_format.h"
#include "engine/print/printer.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
bool is_plain_leaf(int32_t t) { return t == NT_NUMBER || t == NT_VARIABLE || t == NT_PI; }

/// True when the child's subtree can be written without brackets under parent.
bool fits_under(int32_t child, int32_t parent, bool on_right) {
    if (child == NT_PLUS || child == NT_MINUS) return parent == NT_PLUS || (parent == NT_MINUS && !on_right);
    if (child == NT_TIMES || child == NT_DIVIDE)
        return parent == NT_PLUS || parent == NT_MINUS || parent == NT_TIMES || (parent == NT_DIVIDE && !on_right);
    // Under a factorial only a plain value or another factorial reads back
    // as the operand: (x^2)! must keep its brackets.
    if (parent == NT_FACTORIAL) return is_plain_leaf(child) || child == NT_FACTORIAL;
    if (is_arithmetic(parent)) return true;
    return is_plain_leaf(child);
}

bool fits_under(const EqnNode* child) {
    return fits_under(child->type, child->parent->type, child->is_right_child());
}

/// The node whose text comes first in the printed text of node (an operand
/// of its parent), or null when that text opens with a bracket.
const EqnNode* leading_node(const EqnNode* node) {
    for (;;) {
        if (node->parent != nullptr && !fits_under(node)) return nullptr;
        if ((is_infix(node->type) || node->type == NT_FACTORIAL) && node->left != nullptr) {
            node = node->left;
            continue;
        }
        return node;
    }
}

enum class FirstChar { Bracket, Letter, Numeral };

/// How the printed text of node begins: a bracket, a letter, or a digit or
/// minus sign (a number, or "-" for -1 times).
FirstChar first_char(const EqnNode* node) {
    const EqnNode* first = leading_node(node);
    if (first == nullptr) return FirstChar::Bracket;
    return first->type == NT_NUMBER ? FirstChar::Numeral : FirstChar::Letter;
}

/// A product whose sign is left out: a leading number times something that
/// is not a number and whose text does not begin with a digit or a minus
/// (2 * 3^x must not become 23^x). For -1, which prints as a bare "-", the
/// sign stays before bessj too: a text may not open with "-bessj".
bool omits_times_sign(const EqnNode* node) {
    if (node->type != NT_TIMES || node->left == nullptr || node->right == nullptr ||
        node->left->type != NT_NUMBER || node->right->type == NT_NUMBER)
        return false;
    const EqnNode* first = leading_node(node->right);
    if (first == nullptr) return true;
    if (first->type == NT_NUMBER) return false;
    return !(first->type == NT_BESSJ && node->left->value == -1.0);
}

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

class Printer {
public:
    explicit Printer(const Equation& eq) : eq_(eq) {}

    /// The text of the subtree below start. One iterative walk writes it all,
    /// the arguments of "bessj " included, so no nesting can exhaust the stack.
    std::string print_node(EqnNode* start) {
        std::string out;
        out.reserve(1024);
        EqnNode* cur = start;
        for (;;) {
            descend(out, cur);
            if (!is_prefix_function(cur->type)) emit(out, cur);
            if (cur->right != nullptr && !is_prefix_function(cur->type)) {
                if (!fits_under(cur->right)) out += '(';
                cur = cur->right;
                continue;
            }
            if (!climb(out, cur, start)) return out;
        }
    }

private:
    const Equation& eq_;

    /// Goes down along unwritten left operands; a prefix function's name
    /// comes before its argument, and "bessj " opens its argument list.
    void descend(std::string& out, EqnNode*& cur) {
        for (;;) {
            if (cur->type == NT_BESSJ && cur->mark == 0) {
                if (cur->left == nullptr || cur->right == nullptr) throw error_struct(ERR_FUNCTION, "bessj ");
                emit(out, cur);
                out += "( ";
                if (ends_with_factorial(cur->left)) out += '(';
                cur = cur->left;
                continue;
            }
            if (cur->left == nullptr || cur->left->mark != 0) return;
            if (is_prefix_function(cur->type)) emit(out, cur);
            if (!fits_under(cur->left)) out += '(';
            cur = cur->left;
        }
    }

    /// Goes up past every node whose text is complete. Returns false when the
    /// walk is finished, true with cur at the next operand to write.
    bool climb(std::string& out, EqnNode*& cur, const EqnNode* start) {
        for (;;) {
            if (cur == start) return false;
            EqnNode* parent = cur->parent;
            if (parent->type == NT_BESSJ) {
                // The operands of "bessj " stand in its argument list, never
                // in brackets of their own.
                if (parent->left == cur) {
                    if (ends_with_factorial(cur)) out += ')';
                    out += " , ";
                    cur = parent->right;
                    return true;
                }
                out += " ) ";
                cur = parent;
                continue;
            }
            if (!fits_under(cur) && cur->left != nullptr) out += ')';
            cur = parent;
            if (cur->mark == 0) return true;
        }
    }

    /// True when the text of node ends in "!": a comma may not follow a
    /// factorial, so such a first argument of "bessj " is bracketed.
    static bool ends_with_factorial(const EqnNode* node) {
        for (;;) {
            if (node->type == NT_FACTORIAL) return true;
            if (!is_infix(node->type) || node->right == nullptr || !fits_under(node->right)) return false;
            node = node->right;
        }
    }

    void emit(std::string& out, EqnNode* node) {
        node->mark = 1;
        const int32_t t = node->type;
        if (!is_table_type(t)) throw error_struct(ERR_FUNCTION, ENGINE_TEXT("engine", "Unknown function type"));
        switch (t) {
            case NT_TIMES:
                if (!omits_times_sign(node)) out += FunctionTable[t].name;
                return;
            case NT_COMB:
            case NT_PERM:
                emit_letter_operator(out, node);
                return;
            case NT_NUMBER:
                // print() has refused every tree with such a number.
                assert(std::isfinite(node->value) && "INF or NAN in a canonical text");
                if (node->value == -1.0 && node->parent != nullptr && node->parent->left == node &&
                    omits_times_sign(node->parent))
                    out += '-';
                else
                    out += format_exact(node->value);
                return;
            case NT_VARIABLE:
                out += eq_.variable_name(node->var_number());
                return;
            default:
                out += FunctionTable[t].name;
                return;
        }
    }

    /// "C" and "P" are letters: a blank keeps them apart from a neighbouring
    /// name, so x C y never reads back as the variable xC.
    void emit_letter_operator(std::string& out, const EqnNode* node) {
        if (!out.empty() && is_letter(out.back())) out += ' ';
        out += FunctionTable[node->type].name;
        if (node->right != nullptr && first_char(node->right) == FirstChar::Letter) out += ' ';
    }
};
}  // namespace

namespace {
/// The C conversions write an infinite or undefined number as INF or NAN,
/// which reads back as a variable: a different equation. Such a number
/// never gets into a canonical text.
void refuse_non_finite_numbers(const EqnNode* root) {
    for_each_postorder(const_cast<EqnNode*>(root), [](const EqnNode* node) {
        if (node->type == NT_NUMBER && !std::isfinite(node->value))
            throw error_struct(ERR_VALUE_RANGE, NOT_FINITE_TEXT);
    });
}

/// Records in eq the order in which its new text names its variables.
void record_text_variables(Equation& eq) {
    // The printer writes every operand after its left sibling, so the
    // variables come in the text's order when the leaves are met from the
    // left.
    std::vector<int32_t> order;
    std::vector<char> seen(eq.variables.size(), 0);
    for_each_postorder(eq.root, [&](EqnNode* n) {
        if (n->type != NT_VARIABLE || n->left != nullptr) return;
        const int32_t index = n->var_number() - 1;
        if (index < 0 || static_cast<size_t>(index) >= seen.size() || seen[static_cast<size_t>(index)]) return;
        seen[static_cast<size_t>(index)] = 1;
        order.push_back(index);
    });
    bool all = order.size() == eq.variables.size();
    for (size_t i = 0; all && i < order.size(); ++i) all = order[i] == static_cast<int32_t>(i);
    if (all) order.clear();
    order.shrink_to_fit();
    eq.text_variables = std::move(order);
    eq.text_variables_form = all ? Equation::TextVariables::all : Equation::TextVariables::listed;
}
}  // namespace

void check_printable(const Equation& eq) { refuse_non_finite_numbers(eq.root); }

std::string print(Equation& eq) {
    refuse_non_finite_numbers(eq.root);
    eq.mark_subtree(0);
    return Printer(eq).print_node(eq.root);
}

void print_text(Equation& eq) {
    std::string text = print(eq);
    record_text_variables(eq);
    eq.text = std::move(text);
}

}  // namespace zym
