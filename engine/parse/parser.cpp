// The parse pipeline: tokens, checks, a tree built by precedence insertion,
// bracket and comma nodes resolved, then the tidy and the canonical text.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/parse/parse_state.h"
#include "engine/parse/parser.h"
#include "engine/print/number_format.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
/// True when a node of type a already in the tree must end up inside the
/// left operand of an incoming token of type b.
bool precedes(int32_t a, int32_t b) {
    if (b == NT_OPEN) return false;
    if (a == NT_OPEN) return false;
    // A factorial is a complete operand: whatever follows takes it whole
    // (x!^2 is (x!)^2).
    if (a == NT_FACTORIAL) return true;
    if (a == NT_CLOSE) return true;
    if (b == NT_CLOSE) return true;
    if (b == NT_COMMA) return true;
    if (a == NT_COMMA) return false;
    if (a == NT_PLUS || a == NT_MINUS) return b == NT_PLUS || b == NT_MINUS;
    if (a == NT_TIMES || a == NT_DIVIDE) return is_arithmetic(b);
    if (is_power(a) && is_power(b)) return true;
    if (b == NT_FACTORIAL) return true;
    if (is_arithmetic(b)) return true;
    if (a == NT_NUMBER || a == NT_VARIABLE || a == NT_PI) return true;
    return false;
}

/// A prefix function followed at once by a bracketed group: that group alone
/// is its argument, so the call is a complete operand and whatever follows
/// the closing bracket applies to its value (sin(x)^2 is (sin x)^2). Without
/// brackets the argument runs on (sin x^2 is sin(x^2)).
bool is_bracketed_call(const EqnNode* node) {
    return is_prefix_function(node->type) && node->left != nullptr && node->left->type == NT_CLOSE;
}

/// precedes for a node of the tree, which may be a finished bracketed call.
bool precedes(const EqnNode* a, int32_t b) {
    if (is_bracketed_call(a)) return b != NT_OPEN;
    return precedes(a->type, b);
}

/// An edge that continues a left-grouped chain of infix operators costs no
/// nesting: a sum of a million terms is long, not nested.
bool continues_chain(const EqnNode* node) {
    const EqnNode* parent = node->parent;
    if (parent == nullptr) return false;
    // A comma only separates the two arguments of bessj: no level of its own.
    if (parent->type == NT_COMMA) return true;
    return is_infix(node->type) && is_infix(parent->type) && parent->left == node;
}
/// The deepest nesting of round brackets in a text whose brackets balance.
int deepest_brackets(const std::string& text) {
    int depth = 0;
    int deepest = 0;
    for (const char c : text) {
        if (c == '(') deepest = std::max(deepest, ++depth);
        else if (c == ')') --depth;
    }
    return deepest;
}
}  // namespace

void EqnParser::set_sig_figs(int n) { sig_figs_ = std::clamp(n, MIN_SIG_FIGS, MAX_SIG_FIGS); }
void EqnParser::set_sci_notation(bool flag) { sci_notation_ = flag; }
std::string EqnParser::format_number(double value) const { return zym::format_number(value, sig_figs_, sci_notation_); }

void ParseState::release() {
    EqnToken* t = first_token;
    while (t != nullptr) {
        EqnToken* next = t->next;
        free_token(t);
        t = next;
    }
    first_token = last_token = nullptr;
    std::string().swap(text);
}

namespace {
void build_tree(ParseState& s) {
    Equation* eq = s.eq;
    const EqnToken* t = s.first_token;
    EqnTree::set_node(eq->root, t->type, t->value, 0);
    EqnNode* cur = eq->root;
    for (t = t->next; t != nullptr; t = t->next) {
        if (precedes(cur, t->type)) {
            if (t->type != NT_FACTORIAL)
                while (cur->parent != nullptr && precedes(cur->parent, t->type)) cur = cur->parent;
            else if (cur->type == NT_CLOSE && cur->parent != nullptr && is_bracketed_call(cur->parent) &&
                     cur->parent->left == cur)
                // A factorial never climbs, but a call just closed is its operand whole.
                cur = cur->parent;
            if (t->type == NT_CLOSE) {
                if (cur->parent == nullptr) throw error_struct(ERR_BRACKETS);
                cur = cur->parent;
            }
            cur = eq->insert_parent(cur);
        } else if (is_infix(cur->type) || t->type == NT_OPEN || cur->type == NT_COMMA) {
            cur = (t->type == NT_OPEN && cur->left == nullptr) ? eq->insert_left(cur) : eq->insert_right(cur);
        } else {
            while (cur->left != nullptr) cur = cur->right != nullptr ? cur->right : cur->left;
            cur = precedes(cur, t->type) ? eq->insert_parent(cur) : eq->insert_left(cur);
        }
        EqnTree::set_node(cur, t->type, t->value, 0);
    }
}

void remove_brackets(Equation* eq) {
    for_each_postorder(eq->root, [eq](EqnNode* node) {
        if (node->type == NT_OPEN || node->type == NT_CLOSE) eq->delete_node(node, nullptr, nullptr);
    });
}

void resolve_commas(ParseState& s) {
    Equation* eq = s.eq;
    const std::string& comma_owner = s.comma_owner;
    const std::string& decimal_comma = s.decimal_comma;
    std::vector<EqnNode*> commas;
    bool complete = true;
    for_each_postorder(eq->root, [&](EqnNode* node) {
        if (node->type == NT_COMMA) commas.push_back(node);
        // A bessj whose argument is a comma gets both operands from it.
        if (node->type == NT_BESSJ && (node->left == nullptr || node->right == nullptr) &&
            !(node->left != nullptr && node->left->type == NT_COMMA && node->right == nullptr))
            complete = false;
    });
    for (const EqnNode* comma : commas) {
        const bool in_bessj = comma->parent != nullptr && comma->parent->type == NT_BESSJ;
        if (!in_bessj || comma->left == nullptr || comma->right == nullptr) {
            // A comma in the brackets of a name the user typed is reported by
            // that name (besselj, sin): the one function of two arguments is
            // bessj.
            if (!in_bessj && !comma_owner.empty())
                throw error_struct::with_owned_text(ERR_FUNCTION, comma_owner.data(),
                                                    static_cast<int>(comma_owner.size()));
            if (!in_bessj && !decimal_comma.empty())
                throw error_struct::with_owned_text(ERR_FUNCTION, decimal_comma.data(),
                                                    static_cast<int>(decimal_comma.size()));
            throw error_struct(ERR_FUNCTION, FunctionTable[NT_BESSJ].name);
        }
    }
    for (EqnNode* comma : commas) {
        EqnNode* bessj = comma->parent;
        bessj->left = comma->left;
        bessj->right = comma->right;
        bessj->left->parent = bessj;
        bessj->right->parent = bessj;
        eq->nodes().release(comma);
    }
    eq->tree_changed();
    if (!complete) throw error_struct(ERR_FUNCTION, FunctionTable[NT_BESSJ].name);
}

}  // namespace

// Nesting depth is kept in the marks while the tree is walked from the root
// down (a parent is always met before its operands in this order).
void check_nesting(Equation* eq, const std::string& text) {
    EqnNode* cur = eq->root;
    cur->mark = 1;
    const EqnNode* came_from = nullptr;
    bool too_deep = false;
    while (cur != nullptr && !too_deep) {
        EqnNode* next = nullptr;
        if (came_from == cur->parent) {
            next = cur->left != nullptr ? cur->left : cur->right;
        } else if (came_from == cur->left && cur->right != nullptr) {
            next = cur->right;
        }
        if (next != nullptr) {
            next->mark = cur->mark + (continues_chain(next) ? 0 : 1);
            too_deep = next->mark > MAX_NESTING_DEPTH;
            came_from = cur;
            cur = next;
        } else {
            came_from = cur;
            cur = cur->parent;
        }
    }
    if (too_deep)
        throw error_struct(ERR_BRACKETS, deepest_brackets(text) > MAX_NESTING_DEPTH ? BRACKETS_TOO_DEEP_TEXT
                                                                                    : OPERATIONS_TOO_DEEP_TEXT);
}

void build_checked_tree(ParseState& state) {
    build_tree(state);
    remove_brackets(state.eq);
    check_nesting(state.eq, state.text);
    resolve_commas(state);
}

void read_tree(ParseState& state) {
    try {
        if (state.text.empty()) throw error_struct(ERR_NO_EQUATION);
        check_tokens(state, tokenize(state));
        build_checked_tree(state);
    } catch (error_struct& e) {
        e.position = state.error_position;
        throw;
    }
}

std::unique_ptr<Equation> EqnParser::parse(const char* source, const ParseOptions& options) {
    if (options.definitions != nullptr && source != nullptr && uses_definitions(source, *options.definitions))
        return parse_with_definitions(tokens_, source, options);
    auto eq = std::make_unique<Equation>();
    ParseState state(tokens_, *eq, source);
    read_tree(state);
    eq->tree_changed();
    std::string stored = options.stored_text ? std::move(state.text) : std::string();
    state.release();
    eq->dump();
    if (options.tidy) tidy(*eq);
    eq->dump();
    if (options.stored_text) {
        // The text is kept as given: it names every variable, in the
        // order the tokens created them. What would stop the print of
        // the tree stops this parse too.
        check_printable(*eq);
        eq->text_variables.clear();
        eq->text_variables_form = Equation::TextVariables::all;
        eq->text = std::move(stored);
    } else {
        print_text(*eq);
        eq->prepare_evaluation();
    }
    return eq;
}

std::unique_ptr<Equation> EqnParser::variables_named(const char* source) {
    if (source != nullptr && is_definition_text(source)) {
        // A definition names its name, its parameters and its body's names.
        auto named = std::make_unique<Equation>();
        for (const std::string& name : text_names(source)) named->append_variable(name.c_str());
        return named;
    }
    auto eq = std::make_unique<Equation>();
    ParseState state(tokens_, *eq, source);
    try {
        tokenize(state);
    } catch (error_struct& e) {
        e.position = state.error_position;
        throw;
    }
    return eq;
}

int EqnParser::count_variables_named(const char* source) {
    if (source != nullptr && is_definition_text(source)) return static_cast<int>(text_names(source).size());
    if (!counted_) counted_ = std::make_unique<Equation>();
    counted_->variables.clear();
    ParseState state(tokens_, *counted_, source);
    try {
        tokenize(state);
    } catch (error_struct& e) {
        e.position = state.error_position;
        throw;
    }
    return counted_->variable_count();
}

}  // namespace zym
