// Step one of parsing: the text becomes a list of tokens, and the equation's
// variables are created in order of first appearance.
#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/eqn_parser.h"
#include "engine/error.h"

namespace {
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_punctuation(unsigned char c) { return c > ' ' && c < 0x7F && !is_digit(c) && !is_letter(c); }

/// Longest word kept: further letters are dropped.
constexpr size_t MAX_WORD = 10;
/// Longest variable name: a longer word is cut.
constexpr size_t MAX_VARIABLE_NAME = 9;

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
        if (leading_exponent(digits) > 0) throw error_struct(ERR_VALUE_RANGE, "number too large");
        return 0.0;
    }
    return value;
}

/// The prefix function whose table name is the word followed by one blank,
/// or NT_NONE.
int function_named(const std::string& word) {
    const size_t n = word.size();
    for (int t = NT_SQRT; is_prefix_function(t); ++t) {
        const char* name = FunctionTable[t].name;
        if (std::strncmp(name, word.data(), n) == 0 && name[n] == ' ' && name[n + 1] == '\0') return t;
    }
    return NT_NONE;
}

class Tokenizer {
public:
    Tokenizer(EqnParser& parser, Equation& eq) : parser_(parser), eq_(eq) {}

    void run(const std::string& text) {
        const auto* s = reinterpret_cast<const unsigned char*>(text.c_str());
        for (size_t i = 0; s[i] != '\0'; ++i) {
            const unsigned char c = s[i];
            position_ = static_cast<int32_t>(i);
            if (is_digit(c)) {
                end_word();
                digit(c);
            } else if (is_letter(c)) {
                if (number_pending_ && !has_exponent_ && c == 'E' && starts_exponent(s + i + 1)) {
                    segment_.push_back('E');
                    segment_.push_back(static_cast<char>(s[++i]));
                    has_exponent_ = true;
                    continue;
                }
                end_number();
                if (word_.size() < MAX_WORD) word_.push_back(static_cast<char>(c));
            } else if (is_punctuation(c)) {
                if (c != '.') end_number();
                end_word();
                punctuation(c);
            } else if (is_space(c)) {
                end_number();
                end_word();
            } else if (c >= 0x80) {
                const int n = utf8_length(s + i);
                parser_.error_position = position_;
                throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, text.c_str() + i, n);
            }
            // Other control characters are skipped without effect.
        }
        end_number();
        end_word();
    }

private:
    EqnParser& parser_;
    Equation& eq_;
    std::string word_;
    // A number is read as segments: the digits up to a second decimal point
    // are one segment, and each further point starts a fraction of its own.
    std::string segment_;
    double previous_segments_ = 0.0;
    bool number_pending_ = false;
    bool in_fraction_ = false;
    bool has_exponent_ = false;
    int32_t position_ = 0;      ///< byte offset of the character being read
    int32_t number_start_ = 0;  ///< byte offset where the pending number began
    std::unordered_map<std::string, int> variable_numbers_;

    static bool starts_exponent(const unsigned char* s) {
        return (s[0] == '+' || s[0] == '-') && is_digit(s[1]);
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
        parser_.error_position = number_start_;
        const double value = previous_segments_ + convert_number(segment_);
        if (value > 1.7976931348623157e308) throw error_struct(ERR_VALUE_RANGE, "number too large");
        parser_.error_position = -1;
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

    void append_word() {
        if (word_ == "C") return append(NT_COMB, 0.0);
        if (word_ == "P") return append(NT_PERM, 0.0);
        if (word_ == "pi") return append(NT_PI, 0.0);
        if (word_.size() <= MAX_VARIABLE_NAME) {
            const int t = function_named(word_);
            if (t != NT_NONE) return append(t, 0.0);
        }
        append(NT_VARIABLE, variable_number(word_.substr(0, MAX_VARIABLE_NAME)));
    }

    int variable_number(const std::string& name) {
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
            case '(': ++eq_.bracket_depth; append(NT_OPEN, 0.0); return;
            case ')': --eq_.bracket_depth; append(NT_CLOSE, 0.0); return;
            case '*':
                // A star right after a star makes the power "**", blanks or not.
                if (parser_.last_token != nullptr && parser_.last_token->type == NT_TIMES)
                    parser_.last_token->type = NT_STARSTAR;
                else
                    append(NT_TIMES, 0.0);
                return;
            case '+': append(NT_PLUS, 0.0); return;
            case ',': append(NT_COMMA, 0.0); return;
            case '-': append(NT_MINUS, 0.0); return;
            case '/': append(NT_DIVIDE, 0.0); return;
            case '^': append(NT_POWER, 0.0); return;
            default: {
                const char ch = static_cast<char>(c);
                parser_.error_position = position_;
                throw error_struct::with_owned_text(ERR_UNKNOWN_SYMBOL, &ch, 1);
            }
        }
    }

    void append(int32_t type, double value) {
        auto* t = new EqnToken;
        t->type = type;
        t->value = value;
        t->prev = parser_.last_token;
        if (parser_.last_token != nullptr)
            parser_.last_token->next = t;
        else
            parser_.first_token = t;
        parser_.last_token = t;
    }
};
}  // namespace

void EqnParser::tokenize() {
    eq->bracket_depth = 0;
    Tokenizer(*this, *eq).run(text);
}
