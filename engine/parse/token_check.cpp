// Step two of parsing: the token list is checked left to right, unary signs
// are folded or rewritten as -1 *, and omitted multiplications are inserted.
#include "engine/parse/parse_state.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
bool is_operand_end(int32_t t) {
    return t == NT_NUMBER || t == NT_VARIABLE || t == NT_PI || t == NT_CLOSE || t == NT_FACTORIAL;
}
bool is_value_start(int32_t t) {
    return is_prefix_function(t) || t == NT_OPEN || t == NT_NUMBER || t == NT_VARIABLE || t == NT_PI;
}
/// A token after which C, P and the comma may stand.
bool is_simple_operand_end(int32_t t) {
    return t == NT_NUMBER || t == NT_VARIABLE || t == NT_PI || t == NT_CLOSE;
}
/// A token after which an omitted multiplication is understood: a value that
/// is complete, a factorial included (3!x is 3! * x).
bool implies_multiplication_after(int32_t t) { return is_operand_end(t); }

[[noreturn]] void raise_with_name(int32_t code, int32_t type) { throw error_struct(code, type_name(type)); }
[[noreturn]] void raise_brackets() { throw error_struct(ERR_BRACKETS); }

class TokenChecker {
public:
    explicit TokenChecker(ParseState& p) : p_(p) {}

    void run(int bracket_balance) {
        if (bracket_balance != 0) raise_brackets();
        if (p_.first_token == nullptr) throw error_struct(ERR_NO_EQUATION);
        if (check_single_token()) return;
        if (check_first_token()) return;
        check_middle_tokens();
        if (p_.first_token != p_.last_token) check_last_token();
    }

private:
    ParseState& p_;

    /// A list of one token must be a plain value. Returns true when the list
    /// has one token (which is then accepted).
    bool check_single_token() {
        EqnToken* t = p_.first_token;
        if (t->next != nullptr) return false;
        if (t->type != NT_NUMBER && t->type != NT_VARIABLE && t->type != NT_PI) raise_with_name(ERR_FUNCTION, t->type);
        return true;
    }

    /// Leading signs are removed or rewritten. Returns true when only one
    /// token is left, which check_single_token has then accepted.
    bool check_first_token() {
        for (;;) {
            EqnToken* t = p_.first_token;
            const int32_t next = t->next != nullptr ? t->next->type : NT_NONE;
            switch (t->type) {
                case NT_TIMES: case NT_DIVIDE: case NT_POWER: case NT_STARSTAR:
                    raise_with_name(ERR_OPERATOR, t->type);
                case NT_COMB: case NT_PERM: case NT_FACTORIAL: case NT_COMMA:
                    raise_with_name(ERR_FUNCTION, t->type);
                case NT_CLOSE:
                    raise_brackets();
                case NT_PLUS:
                case NT_MINUS:
                    if (is_infix_other_than_sign(next) || next == NT_BESSJ) raise_with_name(ERR_OPERATOR, t->type);
                    if (t->type == NT_MINUS && next != NT_NUMBER) {
                        become_minus_one_times(t);
                        return false;
                    }
                    if (t->type == NT_MINUS) t->next->value = -t->next->value;
                    remove(t);
                    // What is left is checked again from the start, a lone
                    // token included ("+sin" is as wrong as "sin").
                    if (check_single_token()) return true;
                    continue;
                default:
                    return false;
            }
        }
    }

    void check_middle_tokens() {
        EqnToken* t = p_.first_token->next;
        while (t != nullptr && t->next != nullptr) {
            const int32_t prev = t->prev->type;
            switch (t->type) {
                case NT_TIMES: case NT_DIVIDE: case NT_POWER: case NT_STARSTAR:
                    if (!is_operand_end(prev)) raise_with_name(ERR_OPERATOR, t->type);
                    break;
                case NT_COMB: case NT_PERM: case NT_COMMA:
                    if (!is_simple_operand_end(prev)) raise_with_name(ERR_FUNCTION, t->type);
                    break;
                case NT_FACTORIAL:
                    if (!is_operand_end(prev)) throw error_struct(ERR_FUNCTION, "!");
                    break;
                case NT_CLOSE:
                    if (!is_operand_end(prev)) raise_brackets();
                    break;
                case NT_PLUS:
                case NT_MINUS:
                    if (is_infix_other_than_sign(t->next->type) || t->next->type == NT_COMMA)
                        raise_with_name(ERR_OPERATOR, t->type);
                    if (is_operand_end(prev)) break;
                    t = rewrite_prefix_sign(t);
                    continue;
                default:
                    if (is_value_start(t->type) && implies_multiplication_after(prev)) insert_before(t, NT_TIMES);
                    break;
            }
            t = t->next;
        }
    }

    /// A sign that is not an infix operator: "+" goes, "-" folds into a
    /// following number or becomes -1 *. Returns the token to examine next.
    EqnToken* rewrite_prefix_sign(EqnToken* sign) {
        EqnToken* next = sign->next;
        if (sign->type == NT_PLUS) {
            remove(sign);
            return next;
        }
        if (next->type == NT_NUMBER) {
            next->value = -next->value;
            remove(sign);
            return next;
        }
        return become_minus_one_times(sign);
    }

    void check_last_token() {
        EqnToken* t = p_.last_token;
        const int32_t prev = t->prev->type;
        const int32_t type = t->type;
        if (is_combination_or_power(type) || is_prefix_function(type) || type == NT_COMMA) raise_with_name(ERR_FUNCTION, type);
        if (type == NT_OPEN) raise_brackets();
        if (is_arithmetic(type)) raise_with_name(ERR_OPERATOR, type);
        if (type == NT_CLOSE && !is_operand_end(prev)) raise_brackets();
        if (type == NT_FACTORIAL && !is_operand_end(prev)) throw error_struct(ERR_FUNCTION, "!");
        if ((type == NT_NUMBER || type == NT_VARIABLE || type == NT_PI) && implies_multiplication_after(prev))
            insert_before(t, NT_TIMES);
    }

    /// Turns a "-" token into the number -1 followed by a new " * " token,
    /// which is returned.
    EqnToken* become_minus_one_times(EqnToken* t) {
        t->type = NT_NUMBER;
        t->value = -1.0;
        return insert_after(t, NT_TIMES);
    }

    EqnToken* insert_after(EqnToken* t, int32_t type) {
        EqnToken* n = p_.new_token();
        n->type = type;
        n->prev = t;
        n->next = t->next;
        if (t->next != nullptr)
            t->next->prev = n;
        else
            p_.last_token = n;
        t->next = n;
        return n;
    }

    void insert_before(EqnToken* t, int32_t type) { insert_after(t->prev, type); }

    void remove(EqnToken* t) {
        if (t->prev != nullptr) t->prev->next = t->next; else p_.first_token = t->next;
        if (t->next != nullptr) t->next->prev = t->prev; else p_.last_token = t->prev;
        p_.free_token(t);
    }
};
}  // namespace

void check_tokens(ParseState& state, int bracket_balance) { TokenChecker(state).run(bracket_balance); }

}  // namespace zym
