#pragma once
// The working state of one parse, which its stages share: the text, its
// token list, the equation being built and what the tokenizer noted for the
// errors that follow. Engine-internal: the parser's callers see only
// EqnParser::parse.

#include <cstdint>
#include <string>

#include "engine/parse/token_pool.h"
#include "engine/tree/equation.h"

namespace zym {

struct ParseState {
    ParseState(TokenPool& pool, Equation& equation, const char* source)
        : pool(pool), eq(&equation), text(source != nullptr ? source : "") {}
    ~ParseState() { release(); }
    ParseState(const ParseState&) = delete;
    ParseState& operator=(const ParseState&) = delete;

    /// Gives every token on the list back to the pool and frees the text:
    /// once the tree is built neither is needed.
    void release();

    EqnToken* new_token() { return pool.take(); }
    void free_token(EqnToken* token) { pool.give_back(token); }

    TokenPool& pool;
    Equation* eq;
    std::string text;
    EqnToken* first_token = nullptr;
    EqnToken* last_token = nullptr;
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
};

/// Reads the text into the token list and the equation's variables; the
/// balance of "(" over ")".
int tokenize(ParseState& state);
/// Checks the token list left to right, folds unary signs and inserts the
/// omitted multiplications.
void check_tokens(ParseState& state, int bracket_balance);

}  // namespace zym
