#pragma once
// The working state of one parse, which its stages share: the text, its
// token list, the equation being built and what the tokenizer noted for the
// errors that follow. Engine-internal: the parser's callers see only
// EqnParser::parse.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>
#include <string>

#include "engine/parse/token_pool.h"
#include "engine/tree/equation.h"

namespace zym {

struct DefinedReading;

/// The length from which a text's tokens are made in its node store.
inline constexpr std::size_t TOKENS_IN_STORE_TEXT = 1024;

static_assert(sizeof(EqnToken) <= sizeof(EqnNode) && alignof(EqnToken) <= alignof(EqnNode),
              "a token fits in the slot of a node");

struct ParseState {
    ParseState(TokenPool& pool, Equation& equation, const char* source)
        : pool(pool), eq(&equation), text(source != nullptr ? source : "") {}
    ~ParseState() { release(); }
    ParseState(const ParseState&) = delete;
    ParseState& operator=(const ParseState&) = delete;

    /// Gives every token on the list back to the pool and frees the text:
    /// once the tree is built neither is needed.
    void release();

    EqnToken* new_token() {
        ++token_count;
        if (!tokens_in_store) return pool.take();
        return ::new (static_cast<void*>(eq->nodes().allocate_in_chunk())) EqnToken;
    }
    void free_token(EqnToken* token) {
        --token_count;
        if (!tokens_in_store) {
            pool.give_back(token);
            return;
        }
        token->~EqnToken();
        eq->nodes().release(::new (static_cast<void*>(token)) EqnNode);
    }
    /// Takes the first token off the list and frees it; false when the list is empty.
    bool pop_first_token(int32_t& type, double& value) {
        EqnToken* t = first_token;
        if (t == nullptr) return false;
        type = t->type;
        value = t->value;
        first_token = t->next;
        if (first_token != nullptr)
            first_token->prev = nullptr;
        else
            last_token = nullptr;
        free_token(t);
        return true;
    }

    TokenPool& pool;
    Equation* const eq;
    std::string text;
    EqnToken* first_token = nullptr;
    EqnToken* last_token = nullptr;
    /// Tokens on the list: the tree takes a node for each.
    std::size_t token_count = 0;
    /// The tokens of a long text are made in the slots of the equation's
    /// node store, and each is freed as the tree takes it, so its node takes
    /// the token's slot: the text's tokens and its tree are never in memory
    /// side by side. A short text's come from the parser's pool.
    const bool tokens_in_store = text.size() >= TOKENS_IN_STORE_TEXT;
    /// Byte offset in the text of the error being raised, when that error
    /// has one place (an unknown symbol, a number too large); else -1.
    int32_t error_position = -1;
    /// The name before the bracket of the first comma that stands in the
    /// brackets of a variable or of a function other than bessj (besselj(2,
    /// x), sin(1, x)); else empty. Such a comma is reported by that name.
    std::string comma_owner;
    /// The detail text for the first comma that stands between digits
    /// outside the brackets of every name (0,25: a decimal comma); else
    /// empty. Such a comma, where no name owns it, is reported with it.
    std::string decimal_comma;
    /// The definitions in place while the text is read, or null.
    DefinedReading* defined = nullptr;
};

/// Reads the text into the token list and the equation's variables; the
/// balance of "(" over ")".
int tokenize(ParseState& state);
/// Checks the token list left to right, folds unary signs and inserts the
/// omitted multiplications.
void check_tokens(ParseState& state, int bracket_balance);
/// The tree from the checked tokens, its brackets and commas resolved and
/// its nesting within MAX_NESTING_DEPTH.
void build_checked_tree(ParseState& state);
/// The whole reading of the state's text into its equation's tree: tokens,
/// their checks and the tree. An error carries the place in the text where
/// it was found.
void read_tree(ParseState& state);
/// Refuses a tree nested deeper than MAX_NESTING_DEPTH.
void check_nesting(Equation* eq, const std::string& text);

/// One argument of a call read with the definitions in place: written out,
/// with variables of its own, and its canonical text.
struct ArgumentReading {
    std::unique_ptr<Equation> expanded;
    std::string text;
    std::vector<std::string> used;  ///< the defined names it uses
};
ArgumentReading read_argument(TokenPool& pool, std::string_view text, const DefinedReading& outer);

}  // namespace zym
