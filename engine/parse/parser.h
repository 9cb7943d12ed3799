#pragma once
// The parser: text in, a new Equation with its tree, variables and canonical
// text out. A parse tokenizes the text (tokenizer.cpp), checks the tokens
// (token_check.cpp), builds the tree (parser.cpp), tidies it (symbolic/tidy.h) and
// prints it (print/printer.h). The parser also keeps the user's number format.

#include <memory>
#include <string>
#include <string_view>

#include "engine/parse/definitions.h"

#include "engine/parse/token_pool.h"
#include "engine/print/printer.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/equation.h"
#include "engine/tree/translatable.h"

namespace zym {

/// Deepest nesting that a text may have, counted in the tree: each function,
/// each bracketed or right-hand operand and each operation that starts a new
/// chain is one level (a chain such as a + b + c is one level whatever its
/// length).
inline constexpr int MAX_NESTING_DEPTH = 10000;

/// The detail texts of ErrorCode 2 for a text nested beyond MAX_NESTING_DEPTH:
/// the brackets themselves, or the functions and operations inside fewer
/// brackets, so the user knows which count to bring down.
inline constexpr const char* BRACKETS_TOO_DEEP_TEXT = ENGINE_TEXT("engine", "brackets nested more than 10000 deep");
inline constexpr const char* OPERATIONS_TOO_DEEP_TEXT =
    ENGINE_TEXT("engine", "functions and operations nested more than 10000 levels deep");

/// What a parse does besides building and tidying the tree.
struct ParseOptions {
    /// The text was stored by this program (a document's): the equation
    /// keeps it as given, and is neither printed nor compiled (the first
    /// evaluation compiles it). A tree that could not be printed is refused
    /// all the same.
    bool stored_text = false;
    /// The tree is tidied, as every text the program reads is; false leaves
    /// it as the text is written, for a caller that tidies it on its own
    /// terms (the tidy's golden cases do).
    bool tidy = true;
    /// The list's definitions: a text holding "=" is a definition, and the
    /// names the table defines are calls and constants. Null: no text may
    /// define anything, and "=" is an unknown symbol.
    const Definitions* definitions = nullptr;
    /// With definitions: the text's tree is collected as Simplify collects
    /// it before it is printed, its calls kept as calls (the Simplify of an
    /// equation that uses definitions).
    bool simplify = false;
};

/// True when reading the text needs the definitions: it holds "=" or a
/// word that the table defines.
bool uses_definitions(std::string_view text, const Definitions& definitions);
/// A parse with the definitions in place (EqnParser::parse calls it for a
/// text that uses them).
std::unique_ptr<Equation> parse_with_definitions(TokenPool& pool, const char* source, const ParseOptions& options);

/// Parses texts, keeping the token memory from one parse to the next.
class EqnParser {
public:
    EqnParser() = default;
    EqnParser(const EqnParser&) = delete;
    EqnParser& operator=(const EqnParser&) = delete;

    /// A new equation for the text, tidied, with its canonical text.
    /// Throws error_struct; an error that has one place in the text carries
    /// its byte offset (error_struct::position).
    std::unique_ptr<Equation> parse(const char* source, const ParseOptions& options = {});

    /// An equation that holds only the variables the text names by the
    /// tokenizer's rule (every distinct word that is not a function name, C,
    /// P or pi, in the order of first appearance) and no tree: a document
    /// stores one value for each of them after the text, so this counts the
    /// values of a record whether or not its text parses. Throws error_struct
    /// where the tokenizer itself fails (an unknown symbol, a number too
    /// large), with its byte offset as parse() gives it.
    std::unique_ptr<Equation> variables_named(const char* source);
    /// How many variables variables_named() gives the text, counted without
    /// a new equation: a document's reader counts the values of each record
    /// before the record is parsed. Throws as variables_named() does.
    int count_variables_named(const char* source);

    void set_sig_figs(int n);
    void set_sci_notation(bool flag);
    int sig_figs() const { return sig_figs_; }
    bool sci_notation() const { return sci_notation_; }

    /// One number in the user's number format (the significant figures and
    /// scientific notation set here). The canonical text does not use it:
    /// it writes every number exactly.
    std::string format_number(double value) const;

private:
    TokenPool tokens_;
    /// The equation whose variables count_variables_named() counts, kept
    /// from one count to the next with its table's memory.
    std::unique_ptr<Equation> counted_;
    int sig_figs_ = 10;
    bool sci_notation_ = false;
};

}  // namespace zym
