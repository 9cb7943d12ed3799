#pragma once
// The parser: text in, a new Equation with its tree, variables and canonical
// text out; also the re-tidy entries and the user's number format.

#include <cstdint>
#include <string>

#include "engine/equation.h"

/// One token of the text being parsed.
struct EqnToken {
    EqnToken* prev = nullptr;
    EqnToken* next = nullptr;
    int32_t type = NT_NONE;
    double value = 0.0;  ///< a number's value, or a variable's 1-based number
};

/// Whether a tidy turns a trigonometric function or inverse trigonometric
/// function of a number into a number (the simplifier states the rule).
enum class AngleConstants { kept, folded };

/// The detail text of ErrorCode 6 for a tree holding a number that is
/// infinite or not a number, which no canonical text may show.
inline constexpr const char* NOT_FINITE_TEXT = "number not finite";

/// Deepest nesting that a text may have, counted in the tree: each function,
/// each bracketed or right-hand operand and each operation that starts a new
/// chain is one level (a chain such as a + b + c is one level whatever its
/// length).
inline constexpr int MAX_NESTING_DEPTH = 10000;

/// The detail texts of ErrorCode 2 for a text nested beyond MAX_NESTING_DEPTH:
/// the brackets themselves, or the functions and operations inside fewer
/// brackets, so the user knows which count to bring down.
inline constexpr const char* BRACKETS_TOO_DEEP_TEXT = "brackets nested more than 10000 deep";
inline constexpr const char* OPERATIONS_TOO_DEEP_TEXT =
    "functions and operations nested more than 10000 levels deep";

class EqnParser {
public:
    EqnParser() = default;
    ~EqnParser();
    EqnParser(const EqnParser&) = delete;
    EqnParser& operator=(const EqnParser&) = delete;

    /// A token for the working list, cleared; its memory is the parser's.
    EqnToken* new_token();
    /// Gives back a token taken off the working list.
    void free_token(EqnToken* token);

    /// A new equation (owned by the caller) for the text; throws error_struct.
    Equation* parse(const char* source);
    /// A new equation for a text stored by this program (a document's): the
    /// same parse and tidy, but the equation keeps the text as given, and
    /// neither prints it nor compiles it (the first evaluation does).
    Equation* parse_stored(const char* source);
    /// Simplifies eq again, prints it and replaces its text.
    void retidy_and_print(Equation* eq, AngleConstants angles = AngleConstants::kept);
    /// Prints eq's tree as it stands, without tidying it, into its text.
    void print_text(Equation* eq);
    /// Simplifies eq again and writes the tree listing; the text is kept.
    void retidy(Equation* eq, AngleConstants angles = AngleConstants::kept);
    void set_sig_figs(int n);
    void set_sci_notation(bool flag);
    int sig_figs() const { return sig_figs_; }
    bool sci_notation() const { return sci_notation_; }

    /// One number in the user's number format (the significant figures and
    /// scientific notation set here). The canonical text does not use it:
    /// it writes every number exactly.
    std::string format_number(double value) const;

    /// Simplifies the tree of the current equation in place.
    void simplify(AngleConstants angles = AngleConstants::kept);
    /// Prints the current equation's tree into the working text.
    void print();

    // Working state of one call.
    std::string text;
    EqnToken* first_token = nullptr;
    EqnToken* last_token = nullptr;
    Equation* eq = nullptr;
    /// Byte offset in the text of the last parse's error, when the error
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

private:
    /// Tokens given back, linked by `next`, for the next parse: opening a
    /// document parses a million short texts. At most SPARE_TOKENS are kept,
    /// so a parse of a million-term text leaves no memory held.
    EqnToken* spare_tokens_ = nullptr;
    int spare_count_ = 0;
    static constexpr int SPARE_TOKENS = 4096;

    int sig_figs_ = 10;
    bool sci_notation_ = false;

    enum class Finish { print_and_compile, keep_text };
    Equation* parse_into_equation(const char* source, Finish finish);
    /// Records in eq the order in which its new text names its variables.
    void record_text_variables();
    /// Throws what print() would throw for the current tree, printing nothing.
    void check_printable();
    void release_tokens();
    /// Tokenizes the text; the balance of "(" over ")".
    int tokenize();
    void check_tokens(int bracket_balance);
    void build_tree();
    void remove_brackets();
    void resolve_commas();
    void check_nesting();
};
