// Step one of parsing: the text becomes a list of tokens, and the equation's
// variables are created in order of first appearance.
#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/parse/defined_reading.h"
#include "engine/parse/definition_texts.h"
#include "engine/parse/parse_state.h"
#include "engine/parse/reading_texts.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_punctuation(unsigned char c) { return c > ' ' && c < 0x7F && !is_digit(c) && !is_letter(c); }

/// Longest word kept: further letters are dropped.
constexpr size_t MAX_WORD = 10;
/// Longest variable name: a longer word is cut.
constexpr size_t MAX_VARIABLE_NAME = 9;
/// Variables from which on the tokenizer finds them in a table.
constexpr int TABLED_VARIABLES = 16;

/// The length of the multi-byte character that starts with lead byte c,
/// so an error names the whole character and never half of one.
int utf8_length(const unsigned char* s) {
    const unsigned char c = s[0];
    int n = 1;
    if (c >= 0xF0 && c < 0xF8) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    for (int i = 1; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80) return i;
    return n;
}

/// What a character outside ASCII that text pasted from documents and web
/// pages commonly holds stands for: an operator, pi, a blank, or a
/// superscript digit (a power).
struct PastedMeaning {
    enum Kind { unknown, operator_char, pi, blank, superscript } kind = unknown;
    char ascii = 0;  ///< the ASCII operator of operator_char
    int digit = 0;   ///< the digit of superscript
};

struct PastedCharacter {
    const char* bytes;  ///< its UTF-8 form
    PastedMeaning meaning;
};

const PastedCharacter PASTED_CHARACTERS[] = {
    {"\xE2\x88\x92", {PastedMeaning::operator_char, '-', 0}},  // minus sign
    {"\xC3\x97", {PastedMeaning::operator_char, '*', 0}},        // multiplication sign
    {"\xC2\xB7", {PastedMeaning::operator_char, '*', 0}},        // middle dot
    {"\xE2\x8B\x85", {PastedMeaning::operator_char, '*', 0}},  // dot operator
    {"\xC3\xB7", {PastedMeaning::operator_char, '/', 0}},        // division sign
    {"\xCF\x80", {PastedMeaning::pi, 0, 0}},                     // small pi
    {"\xC2\xA0", {PastedMeaning::blank, 0, 0}},                  // no-break space
    {"\xE2\x80\xAF", {PastedMeaning::blank, 0, 0}},            // narrow no-break space
    {"\xE2\x80\x87", {PastedMeaning::blank, 0, 0}},            // figure space
    {"\xEF\xBB\xBF", {PastedMeaning::blank, 0, 0}},            // zero width no-break space
    {"\xE2\x81\xB0", {PastedMeaning::superscript, 0, 0}},
    {"\xC2\xB9", {PastedMeaning::superscript, 0, 1}},
    {"\xC2\xB2", {PastedMeaning::superscript, 0, 2}},
    {"\xC2\xB3", {PastedMeaning::superscript, 0, 3}},
    {"\xE2\x81\xB4", {PastedMeaning::superscript, 0, 4}},
    {"\xE2\x81\xB5", {PastedMeaning::superscript, 0, 5}},
    {"\xE2\x81\xB6", {PastedMeaning::superscript, 0, 6}},
    {"\xE2\x81\xB7", {PastedMeaning::superscript, 0, 7}},
    {"\xE2\x81\xB8", {PastedMeaning::superscript, 0, 8}},
    {"\xE2\x81\xB9", {PastedMeaning::superscript, 0, 9}},
};

/// The meaning of the n-byte character at s.
PastedMeaning pasted_meaning(const unsigned char* s, int n) {
    for (const PastedCharacter& p : PASTED_CHARACTERS)
        if (std::strlen(p.bytes) == static_cast<size_t>(n) && std::memcmp(p.bytes, s, static_cast<size_t>(n)) == 0)
            return p.meaning;
    return {};
}

/// Length of the sign at s: an ASCII sign, or the minus sign of pasted
/// text; 0 when s holds no sign.
int sign_length(const unsigned char* s) {
    if (s[0] == '+' || s[0] == '-') return 1;
    if (s[0] == 0xE2 && s[1] == 0x88 && s[2] == 0x92) return 3;
    return 0;
}

/// Decimal exponent of the leading digit of a number text like "0.00123E+5",
/// used to tell an overflowing number from an underflowing one.
long leading_exponent(const std::string& digits) {
    long integer_digits = 0, leading_zeros = 0;
    bool seen_point = false, seen_nonzero = false;
    size_t i = 0;
    for (; i < digits.size() && digits[i] != 'E'; ++i) {
        const char c = digits[i];
        if (c == '.') { seen_point = true; continue; }
        if (c != '0') seen_nonzero = true;
        if (!seen_point) {
            if (seen_nonzero) ++integer_digits;
        } else if (!seen_nonzero) {
            ++leading_zeros;
        }
    }
    long exponent = 0;
    if (i < digits.size()) {
        const bool negative = digits[i + 1] == '-';
        for (size_t j = i + 2; j < digits.size() && exponent < 100000; ++j) exponent = exponent * 10 + (digits[j] - '0');
        if (negative) exponent = -exponent;
    }
    return (integer_digits > 0 ? integer_digits : -leading_zeros) + exponent;
}

/// The correctly rounded value of a number text (digits, an optional point,
/// an optional exponent); a value too large for a double is refused.
double convert_number(const std::string& digits) {
    double value = 0.0;
    const char* first = digits.data();
    const auto [end, ec] = std::from_chars(first, first + digits.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (leading_exponent(digits) > 0) throw error_struct(ERR_VALUE_RANGE, ENGINE_TEXT("engine", "number too large"));
        return 0.0;
    }
    return value;
}

/// The detail text for a comma at `comma` in the text that stands between
/// digits, as a decimal comma does (0,25), or "" when the comma does not
/// look like one: a blank beside it, or digits that end a longer word or
/// number (x2,5 or 1E5,2).
std::string decimal_comma_text(const std::string& text, size_t comma) {
    size_t start = comma;
    while (start > 0 && is_digit(static_cast<unsigned char>(text[start - 1]))) --start;
    size_t end = comma + 1;
    while (end < text.size() && is_digit(static_cast<unsigned char>(text[end]))) ++end;
    if (start == comma || end == comma + 1) return {};
    if (start > 0 && (text[start - 1] == '.' || is_letter(static_cast<unsigned char>(text[start - 1])))) return {};
    const std::string_view whole(text);
    std::string detail = reading_text::fill_text(
        reading_text::DECIMAL_COMMA, {whole.substr(start, comma - start), whole.substr(comma + 1, end - comma - 1)});
    // The error keeps at most 119 bytes of text: a longer one would be cut.
    if (detail.size() > 119) return {};
    return detail;
}

/// The prefix function whose table name is the word followed by one blank,
/// or NT_NONE.
int function_named(const std::string& word) {
    const size_t n = word.size();
    if (n == 0) return NT_NONE;
    for (int t = NT_SQRT; is_prefix_function(t); ++t) {
        const char* name = FunctionTable[t].name;
        // Most words are variables: the first letter rules out nearly every name.
        if (name[0] != word[0]) continue;
        if (std::strncmp(name, word.data(), n) == 0 && name[n] == ' ' && name[n + 1] == '\0') return t;
    }
    return NT_NONE;
}

class Tokenizer {
public:
    Tokenizer(ParseState& state, Equation& eq) : state_(state), eq_(eq) {}

    /// Reads the text into tokens; the balance of "(" over ")" it saw.
    int run(const std::string& text) {
        text_ = &text;
        const auto* s = reinterpret_cast<const unsigned char*>(text.c_str());
        for (size_t i = 0; s[i] != '\0'; ++i) {
            const unsigned char c = s[i];
            position_ = static_cast<int32_t>(i);
            if (!is_letter(c) && pending_call() != nullptr) {
                i = read_call(text, i);
                continue;
            }
            if (c >= 0x80) {
                i += static_cast<size_t>(pasted_character(text, i)) - 1;
                continue;
            }
            end_superscript();
            if (is_digit(c)) {
                end_word();
                digit(c);
            } else if (is_letter(c)) {
                if (number_pending_ && !has_exponent_ && (c == 'E' || c == 'e')) {
                    if (const int skip = exponent_start(s + i + 1); skip >= 0) {
                        i += static_cast<size_t>(skip);
                        continue;
                    }
                }
                end_number();
                if (word_.size() < MAX_WORD) word_.push_back(static_cast<char>(c));
            } else if (is_punctuation(c)) {
                if (c != '.') end_number();
                end_word();
                punctuation(c);
            } else if (is_space(c)) {
                blank();
            }
            // Other control characters are skipped without effect.
        }
        end_superscript();
        end_number();
        end_word();
        return bracket_balance_;
    }

private:
    ParseState& state_;
    Equation& eq_;
    std::string word_;
    // A number is read as segments: the digits up to a second decimal point
    // are one segment, and each further point starts a fraction of its own.
    std::string segment_;
    double previous_segments_ = 0.0;
    bool number_pending_ = false;
    bool in_fraction_ = false;
    bool has_exponent_ = false;
    std::string superscript_;   ///< superscript digits read, the pending power
    std::vector<std::string> bracket_owners_;  ///< name_before_bracket of each open "("
    /// For each open "(": whether it follows a name (a function's, bessj's
    /// included, or a variable's); and how many open ones do.
    std::vector<bool> bracket_after_name_;
    int open_after_name_ = 0;
    const std::string* text_ = nullptr;
    int bracket_balance_ = 0;   ///< "(" read minus ")" read
    int32_t position_ = 0;      ///< byte offset of the character being read
    int32_t number_start_ = 0;  ///< byte offset where the pending number began
    int32_t superscript_start_ = 0;  ///< byte offset of the pending power's first digit
    std::unordered_map<std::string, int> variable_numbers_;

    /// After a number, E or e followed at once by digits, or by a sign and
    /// digits, starts the number's exponent (1E8, 2.5e-3); the exponent is
    /// kept in the segment as E, a sign and the digits that follow. Returns
    /// the count of sign bytes read after the letter, or -1 when s does not
    /// start an exponent and the letter begins a word (2e, e-6).
    int exponent_start(const unsigned char* s) {
        const int sign = sign_length(s);
        if (!is_digit(s[sign])) return -1;
        segment_.push_back('E');
        segment_.push_back(sign == 1 && s[0] == '+' ? '+' : sign == 0 ? '+' : '-');
        has_exponent_ = true;
        return sign;
    }

    /// A character outside ASCII at text[i]; returns its length in bytes.
    /// Those that pasted text commonly holds read as their ASCII forms;
    /// any other is an unknown symbol, named whole.
    int pasted_character(const std::string& text, size_t i) {
        const auto* s = reinterpret_cast<const unsigned char*>(text.c_str()) + i;
        const int n = utf8_length(s);
        const PastedMeaning meaning = pasted_meaning(s, n);
        if (meaning.kind == PastedMeaning::superscript) {
            superscript_digit(meaning.digit);
            return n;
        }
        end_superscript();
        switch (meaning.kind) {
            case PastedMeaning::operator_char:
                end_number();
                end_word();
                punctuation(static_cast<unsigned char>(meaning.ascii));
                return n;
            case PastedMeaning::pi:
                end_number();
                end_word();
                append(NT_PI, 0.0);
                return n;
            case PastedMeaning::blank:
                blank();
                return n;
            default:
                state_.error_position = position_;
                throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, text.c_str() + i, n);
        }
    }

    void blank() {
        end_number();
        end_word();
    }

    /// Superscript digits are a power of what stands before them: x² is
    /// x^2, 10¹² is 10^12.
    void superscript_digit(int d) {
        if (superscript_.empty()) {
            end_number();
            end_word();
            superscript_start_ = position_;
        }
        superscript_.push_back(static_cast<char>('0' + d));
    }

    void end_superscript() {
        if (superscript_.empty()) return;
        append(NT_POWER, 0.0);
        state_.error_position = superscript_start_;
        append(NT_NUMBER, convert_number(superscript_));
        state_.error_position = -1;
        superscript_.clear();
    }

    void digit(unsigned char c) {
        if (!number_pending_) number_start_ = position_;
        segment_.push_back(static_cast<char>(c));
        number_pending_ = true;
    }

    void decimal_point() {
        if (!number_pending_) {
            number_start_ = position_;
            number_pending_ = true;
        } else if (in_fraction_ || has_exponent_) {
            previous_segments_ = finished_value();
            segment_.clear();
            has_exponent_ = false;
        }
        if (segment_.empty()) segment_.push_back('0');
        segment_.push_back('.');
        in_fraction_ = true;
    }

    double finished_value() {
        // Both refusals below are of this number.
        state_.error_position = number_start_;
        const double value = previous_segments_ + convert_number(segment_);
        if (value > 1.7976931348623157e308) throw error_struct(ERR_VALUE_RANGE, ENGINE_TEXT("engine", "number too large"));
        state_.error_position = -1;
        return value;
    }

    void end_number() {
        if (!number_pending_) return;
        append(NT_NUMBER, finished_value());
        segment_.clear();
        previous_segments_ = 0.0;
        number_pending_ = in_fraction_ = has_exponent_ = false;
    }

    void end_word() {
        if (word_.empty()) return;
        append_word();
        word_.clear();
    }

    /// The defined function that the pending word names when a bracket
    /// follows it (blanks between), or null: a defined function's name
    /// without one is no call, and keeps the meaning it has without
    /// definitions, a variable (f * (x + 1) stays a product).
    const Definition* pending_call() const {
        if (state_.defined == nullptr || word_.empty()) return nullptr;
        const Definition* d = state_.defined->lookup(std::string_view(word_).substr(0, MAX_VARIABLE_NAME));
        if (d == nullptr || !d->is_function) return nullptr;
        const std::string& text = state_.text;
        size_t i = static_cast<size_t>(position_);
        // At the end of the text position_ is that of the last character.
        if (i < text.size() && is_letter(static_cast<unsigned char>(text[i]))) return nullptr;
        while (i < text.size() && is_space(static_cast<unsigned char>(text[i]))) ++i;
        return i < text.size() && text[i] == '(' ? d : nullptr;
    }

    static error_struct wrong_argument_count(const Definition& d) {
        const std::string detail =
            d.parameters.size() == 1
                ? definition_text::fill_definition_text(definition_text::TAKES_ONE_ARGUMENT, {d.name})
                : definition_text::fill_definition_text(definition_text::TAKES_ARGUMENTS,
                                                        {d.name, std::to_string(d.parameters.size())});
        return error_struct::with_owned_text(ERR_FUNCTION, detail.data(), static_cast<int>(detail.size()));
    }

    /// The call whose name is the pending word and whose bracket opens at
    /// or after text[i] (blanks between): its arguments are read on their
    /// own, and the call becomes one variable token, its stand-in. Returns
    /// the offset of the closing bracket.
    size_t read_call(const std::string& text, size_t i) {
        const Definition& d = *pending_call();
        DefinedReading& reading = *state_.defined;
        while (i < text.size() && is_space(static_cast<unsigned char>(text[i]))) ++i;
        if (reading.depth >= MAX_CALL_DEPTH) {
            const std::string detail = definition_text::fill_definition_text(
                definition_text::CALLS_TOO_DEEP, {std::to_string(MAX_CALL_DEPTH)});
            throw error_struct::with_owned_text(ERR_BRACKETS, detail.data(), static_cast<int>(detail.size()));
        }
        // The arguments: the parts between commas that stand in no bracket
        // but the call's own.
        std::vector<std::pair<size_t, size_t>> parts;
        size_t start = i + 1;
        int depth = 0;
        size_t close = text.size();
        for (size_t j = i; j < text.size(); ++j) {
            const char c = text[j];
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth == 0) {
                    close = j;
                    break;
                }
            } else if (c == ',' && depth == 1) {
                parts.emplace_back(start, j);
                start = j + 1;
            }
        }
        if (close == text.size()) throw error_struct(ERR_BRACKETS);
        parts.emplace_back(start, close);
        if (parts.size() != d.parameters.size()) throw wrong_argument_count(d);

        CallSite call;
        call.definition = &d;
        call.text = d.name + "(";
        for (size_t k = 0; k < parts.size(); ++k) {
            const std::string_view part = std::string_view(text).substr(parts[k].first, parts[k].second - parts[k].first);
            ArgumentReading argument;
            try {
                argument = read_argument(state_.pool, part, reading);
            } catch (error_struct& e) {
                if (e.position >= 0) e.position += static_cast<int32_t>(parts[k].first);
                state_.error_position = e.position;
                throw;
            }
            // The argument's variables join the text's where the text names them.
            for (int v = 0; v < argument.expanded->variable_count(); ++v)
                variable_number(argument.expanded->variable_at(v)->name);
            for (const std::string& name : argument.used) reading.note_use(name);
            if (k > 0) call.text += ", ";
            call.text += argument.text;
            call.arguments.push_back(std::move(argument.expanded));
        }
        call.text += ")";
        reading.note_use(d.name);
        word_.clear();
        append(NT_VARIABLE, variable_number(stand_in_for(std::move(call))));
        return close;
    }

    /// The stand-in's name of the call: the same call twice has one.
    std::string stand_in_for(CallSite call) {
        std::vector<CallSite>& calls = state_.defined->calls;
        for (const CallSite& known : calls)
            if (known.text == call.text) return known.stand_in;
        call.stand_in = DefinedReading::stand_in_name(calls.size());
        calls.push_back(std::move(call));
        return calls.back().stand_in;
    }

    void append_word() {
        if (word_ == "C") return append(NT_COMB, 0.0);
        if (word_ == "P") return append(NT_PERM, 0.0);
        if (word_ == "pi") return append(NT_PI, 0.0);
        if (word_.size() <= MAX_VARIABLE_NAME) {
            const int t = function_named(word_);
            if (t != NT_NONE) return append(t, 0.0);
        }
        const std::string name = word_.substr(0, MAX_VARIABLE_NAME);
        if (state_.defined != nullptr) {
            const Definition* d = state_.defined->lookup(name);
            if (d != nullptr && !d->is_function) state_.defined->note_use(name);
        }
        append(NT_VARIABLE, variable_number(name));
    }

    int variable_number(const std::string& name) {
        // Most texts name a few variables: they are looked up in order, and
        // a table is made only for a text of many.
        if (variable_numbers_.empty() && eq_.variable_count() < TABLED_VARIABLES) {
            for (int i = 0; i < eq_.variable_count(); ++i)
                if (name == eq_.variable_at(i)->name) return i + 1;
            eq_.append_variable(name.c_str());
            return eq_.variable_count();
        }
        if (variable_numbers_.empty())
            for (int i = 0; i < eq_.variable_count(); ++i) variable_numbers_.emplace(eq_.variable_at(i)->name, i + 1);
        const auto found = variable_numbers_.find(name);
        if (found != variable_numbers_.end()) return found->second;
        eq_.append_variable(name.c_str());
        variable_numbers_.emplace(name, eq_.variable_count());
        return eq_.variable_count();
    }

    void punctuation(unsigned char c) {
        switch (c) {
            case '.': decimal_point(); return;
            case '!': append(NT_FACTORIAL, 0.0); return;
            case '(':
                ++bracket_balance_;
                bracket_owners_.push_back(name_before_bracket());
                bracket_after_name_.push_back(follows_name());
                open_after_name_ += bracket_after_name_.back() ? 1 : 0;
                append(NT_OPEN, 0.0);
                return;
            case ')':
                --bracket_balance_;
                if (!bracket_owners_.empty()) bracket_owners_.pop_back();
                if (!bracket_after_name_.empty()) {
                    open_after_name_ -= bracket_after_name_.back() ? 1 : 0;
                    bracket_after_name_.pop_back();
                }
                append(NT_CLOSE, 0.0);
                return;
            case '*':
                // A star right after a star makes the power "**", blanks or not.
                if (state_.last_token != nullptr && state_.last_token->type == NT_TIMES)
                    state_.last_token->type = NT_STARSTAR;
                else
                    append(NT_TIMES, 0.0);
                return;
            case '+': append(NT_PLUS, 0.0); return;
            case ',':
                if (!bracket_owners_.empty() && state_.comma_owner.empty()) state_.comma_owner = bracket_owners_.back();
                if (open_after_name_ == 0 && state_.decimal_comma.empty())
                    state_.decimal_comma = decimal_comma_text(*text_, static_cast<size_t>(position_));
                append(NT_COMMA, 0.0);
                return;
            case '-': append(NT_MINUS, 0.0); return;
            case '/': append(NT_DIVIDE, 0.0); return;
            case '^': append(NT_POWER, 0.0); return;
            default: {
                const char ch = static_cast<char>(c);
                state_.error_position = position_;
                throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, &ch, 1);
            }
        }
    }

    /// The name a "(" follows: a variable's (a function name the language
    /// does not have, as besselj) or a function's other than bessj; else "".
    std::string name_before_bracket() const {
        const EqnToken* last = state_.last_token;
        if (last == nullptr) return {};
        if (last->type == NT_VARIABLE) return eq_.variable_name(static_cast<int>(last->value));
        if (is_prefix_function(last->type) && last->type != NT_BESSJ) return type_name(last->type);
        return {};
    }

    bool follows_name() const {
        const EqnToken* last = state_.last_token;
        return last != nullptr && (last->type == NT_VARIABLE || is_prefix_function(last->type));
    }

    void append(int32_t type, double value) {
        EqnToken* t = state_.new_token();
        t->type = type;
        t->value = value;
        t->prev = state_.last_token;
        if (state_.last_token != nullptr)
            state_.last_token->next = t;
        else
            state_.first_token = t;
        state_.last_token = t;
    }
};
}  // namespace

int tokenize(ParseState& state) { return Tokenizer(state, *state.eq).run(state.text); }

}  // namespace zym
