#include "engine/parse/reading_notices.h"

#include <algorithm>

#include "engine/functions/function_table.h"
#include "engine/parse/reading_texts.h"

namespace zym {

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Shortest word that may be taken for a misspelt function: shorter words
/// (a, xy, in) are too often variables of their own. A shorter word is
/// named only when it is a function name but for case (LN).
constexpr std::size_t MIN_WORD = 3;
/// Longest word worth comparing: the longest alias (heaviside); every
/// function name is shorter by two letters at least.
constexpr std::size_t MAX_WORD = 9;
/// Longest bracket group quoted in a notice; a longer one is cut.
constexpr std::size_t MAX_QUOTED_GROUP = 60;

/// A name other calculators and languages give a function of this one, where
/// the one-edit rule would miss it or name the wrong function (asin is one
/// edit from sin, arcsinh one from arcsin).
struct Alias {
    const char* name;  ///< in lower case
    int32_t type;
};

const Alias ALIASES[] = {
    {"asin", NT_ARCSIN},     {"acos", NT_ARCCOS},     {"atan", NT_ARCTAN},     {"asinh", NT_ARSINH},
    {"acosh", NT_ARCOSH},    {"atanh", NT_ARTANH},    {"arcsinh", NT_ARSINH},  {"arccosh", NT_ARCOSH},
    {"arctanh", NT_ARTANH},  {"besselj", NT_BESSJ},   {"bessel", NT_BESSJ},    {"csc", NT_COSEC},
    {"cotan", NT_COT},       {"heaviside", NT_HEAVISIDE}, {"trunc", NT_INT},   {"loge", NT_LN},
};

/// The function's name as typed: its table name without the closing blank.
std::string_view function_word(int32_t type) {
    std::string_view name = FunctionTable[type].name;
    if (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

bool is_function_word(std::string_view word) {
    for (int32_t t = NT_SQRT; is_prefix_function(t); ++t)
        if (function_word(t) == word) return true;
    return false;
}

/// True when b is a with at most one letter put in, left out or changed, or
/// two neighbouring letters swapped.
bool within_one_edit(std::string_view a, std::string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (i == a.size()) return true;
    if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

/// The function of this language that `word` (not itself a function name)
/// looks like, or NT_NONE.
int32_t function_meant(std::string_view word) {
    std::string lowered(word);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
    for (const Alias& alias : ALIASES)
        if (lowered == alias.name) return alias.type;
    for (int32_t t = NT_SQRT; is_prefix_function(t); ++t) {
        std::string name(function_word(t));
        std::transform(name.begin(), name.end(), name.begin(), lower);
        if (within_one_edit(lowered, name)) return t;
    }
    return NT_NONE;
}

/// The function whose name is `word` but for upper and lower case (LN), or
/// NT_NONE. A name of one letter (H) is not taken: h is a common variable.
int32_t same_but_for_case(std::string_view word) {
    if (word.size() < 2) return NT_NONE;
    for (int32_t t = NT_SQRT; is_prefix_function(t); ++t) {
        const std::string_view name = function_word(t);
        if (name.size() == word.size() &&
            std::equal(name.begin(), name.end(), word.begin(), [](char a, char b) { return lower(a) == lower(b); }))
            return t;
    }
    return NT_NONE;
}

/// One past the bracket that closes the group opening at `open`, or the end
/// of the text when none does. A group is never quoted whole beyond
/// MAX_QUOTED_GROUP, so the search stops just past that length: a text of
/// many nested groups then costs a bounded look at each.
std::size_t group_end(std::string_view text, std::size_t open) {
    int depth = 0;
    const std::size_t stop = std::min(text.size(), open + MAX_QUOTED_GROUP + 1);
    for (std::size_t i = open; i < stop; ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i + 1;
    }
    return stop;
}

/// The group as typed, or its start and "...)" when it is long; never cut
/// inside a character of several bytes.
std::string quoted_group(std::string_view group) {
    if (group.size() <= MAX_QUOTED_GROUP) return std::string(group);
    std::size_t cut = MAX_QUOTED_GROUP - 4;
    while (cut > 0 && (static_cast<unsigned char>(group[cut]) & 0xC0) == 0x80) --cut;
    return std::string(group.substr(0, cut)) + "...)";
}

class NoticeList {
public:
    explicit NoticeList(std::span<const std::string> defined) : defined_(defined) {}

    bool full() const { return notices_.size() >= MAX_READING_NOTICES; }

    void add(std::string notice) {
        if (std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) notices_.push_back(std::move(notice));
    }

    bool is_defined(std::string_view word) const {
        return std::find(defined_.begin(), defined_.end(), word) != defined_.end();
    }

    std::vector<std::string> take() { return std::move(notices_); }

private:
    std::span<const std::string> defined_;
    std::vector<std::string> notices_;
};

/// The word that ends at `end` (letters only), read backwards.
std::size_t word_start(std::string_view text, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && is_letter(text[start - 1])) --start;
    return start;
}

/// log followed at once by the digits [digits, end) and, after blanks, the
/// bracket at `open`.
void log_with_digits(std::string_view text, std::size_t digits, std::size_t end_of_digits, std::size_t open,
                     NoticeList& notices) {
    const std::size_t start = word_start(text, digits);
    if (text.substr(start, digits - start) != "log") return;
    const std::size_t end = group_end(text, open);
    const std::string group = quoted_group(text.substr(open, end - open));
    const std::string typed = std::string(text.substr(start, open - start)) + group;
    notices.add(reading_text::fill_text(reading_text::LOG_WITH_DIGITS,
                                        {typed, text.substr(digits, end_of_digits - digits), group}));
}

void word_before_bracket(std::string_view word, NoticeList& notices) {
    if (word.size() > MAX_WORD || is_function_word(word) || notices.is_defined(word)) return;
    const int32_t meant = word.size() >= MIN_WORD ? function_meant(word) : same_but_for_case(word);
    if (meant == NT_NONE) return;
    notices.add(reading_text::fill_text(reading_text::MISSPELT_FUNCTION, {word, function_word(meant)}));
}

/// The start of the operand that ends at `end` (blanks before `end` passed
/// over): a bracket group, or a run of letters, digits and points.
std::size_t operand_start(std::string_view text, std::size_t end) {
    while (end > 0 && is_blank(text[end - 1])) --end;
    if (end > 0 && text[end - 1] == ')') {
        // A group too long to quote is not named (the search stays short).
        int depth = 0;
        const std::size_t stop = end > MAX_QUOTED_GROUP ? end - MAX_QUOTED_GROUP : 0;
        for (std::size_t i = end; i > stop; --i) {
            if (text[i - 1] == ')') ++depth;
            if (text[i - 1] == '(' && --depth == 0) return i - 1;
        }
        return end;
    }
    std::size_t start = end;
    while (start > 0 && end - start <= MAX_QUOTED_GROUP &&
           (is_letter(text[start - 1]) || is_digit(text[start - 1]) || text[start - 1] == '.'))
        --start;
    return end - start > MAX_QUOTED_GROUP ? end : start;
}

/// One past the operand that starts at `start`: a bracket group or a word
/// of letters and digits. `start` itself when no operand starts there.
std::size_t operand_end(std::string_view text, std::size_t start) {
    if (start >= text.size()) return start;
    if (text[start] == '(') return group_end(text, start);
    if (!is_letter(text[start])) return start;
    std::size_t end = start;
    while (end < text.size() && end - start <= MAX_QUOTED_GROUP && (is_letter(text[end]) || is_digit(text[end]))) ++end;
    if (!is_function_word(text.substr(start, end - start))) return end;
    // A function takes its argument with it: 2^-sin x is (2^-1)·sin x.
    std::size_t argument = end;
    while (argument < text.size() && is_blank(text[argument])) ++argument;
    const std::size_t argument_end = operand_end(text, argument);
    return argument_end > argument ? argument_end : end;
}

std::string_view trimmed(std::string_view part) {
    while (!part.empty() && is_blank(part.front())) part.remove_prefix(1);
    while (!part.empty() && is_blank(part.back())) part.remove_suffix(1);
    return part;
}

/// The minus sign at `minus`, when the prefix-sign rule gives it only the
/// number 1 where the writer most likely meant the operand after it: after
/// a function name with no bracket (sin -x), or after ^, ** or / (2^-x,
/// 1/-x). A sign before a number is not remarked on: it negates the number.
void sign_taking_only_one(std::string_view text, std::size_t minus, NoticeList& notices) {
    std::size_t after = minus + 1;
    while (after < text.size() && is_blank(text[after])) ++after;
    const std::size_t after_end = operand_end(text, after);
    if (after_end == after) return;
    std::size_t before = minus;
    while (before > 0 && is_blank(text[before - 1])) --before;
    if (before == 0) return;
    const std::string operand = quoted_group(text.substr(after, after_end - after));
    const char op = text[before - 1];
    if (op == '^' || op == '/' || op == '*') {
        const bool power = op == '^' || (op == '*' && before >= 2 && text[before - 2] == '*');
        if (op == '*' && !power) return;  // x * -y is -(x*y), as meant
        const std::size_t op_start = op == '*' ? before - 2 : before - 1;
        const std::size_t left = operand_start(text, op_start);
        if (left == op_start) return;
        const std::string left_part(trimmed(text.substr(left, before - left)));
        const std::string typed = std::string(text.substr(left, after - left)) + operand;
        notices.add(reading_text::fill_text(reading_text::SIGN_AFTER_OPERATOR,
                                            {typed, left_part, operand, left_part, operand}));
        return;
    }
    const std::size_t start = word_start(text, before);
    const std::string_view word = text.substr(start, before - start);
    if (word.empty() || !is_function_word(word)) return;
    if (start > 0 && is_letter(text[start - 1])) return;
    const std::string typed = std::string(text.substr(start, after - start)) + operand;
    notices.add(reading_text::fill_text(reading_text::SIGN_AFTER_FUNCTION, {typed, word, operand, word, operand}));
}

}  // namespace

std::vector<std::string> reading_notices(std::string_view text, std::span<const std::string> defined_names) {
    NoticeList notices(defined_names);
    for (std::size_t open = text.find('('); open != std::string_view::npos && !notices.full();
         open = text.find('(', open + 1)) {
        std::size_t end = open;
        while (end > 0 && is_blank(text[end - 1])) --end;
        std::size_t digits = end;
        while (digits > 0 && is_digit(text[digits - 1])) --digits;
        if (digits < end) {
            // Digits before the bracket: only log with digits is remarked on.
            // The digits must follow the letters at once (log10, not log 10).
            log_with_digits(text, digits, end, open, notices);
            continue;
        }
        const std::size_t start = word_start(text, end);
        word_before_bracket(text.substr(start, end - start), notices);
    }
    for (std::size_t minus = text.find('-'); minus != std::string_view::npos && !notices.full();
         minus = text.find('-', minus + 1))
        sign_taking_only_one(text, minus, notices);
    return notices.take();
}

}  // namespace zym
