#include "engine/display_text.h"

#include <charconv>
#include <cmath>

#include "engine/number_format.h"

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// The length of the exponent mark that continues a number at i (E or e,
/// then an optional sign, before a digit, as the tokenizer reads them), or 0.
size_t exponent_mark_at(const std::string& text, size_t i) {
    if (i + 1 >= text.size() || (text[i] != 'E' && text[i] != 'e')) return 0;
    const size_t sign = text[i + 1] == '+' || text[i + 1] == '-' ? 1 : 0;
    return i + 1 + sign < text.size() && is_digit(text[i + 1 + sign]) ? 1 + sign : 0;
}

/// The end of the number that starts at `start` (a digit or a point), read
/// as the tokenizer reads one: digits and points, and after them at most one
/// exponent per part between points. Sets `one_part` when it has at most one
/// point and nothing after its exponent.
size_t number_end(const std::string& text, size_t start, bool& one_part) {
    size_t i = start;
    int points = 0;
    bool exponent_seen = false;
    bool after_exponent = false;
    while (i < text.size()) {
        const char c = text[i];
        if (is_digit(c)) {
            ++i;
        } else if (c == '.') {
            ++points;
            if (exponent_seen) after_exponent = true;
            exponent_seen = false;
            ++i;
        } else if (const size_t mark = exponent_seen ? 0 : exponent_mark_at(text, i); mark > 0) {
            exponent_seen = true;
            i += mark;
        } else {
            break;
        }
    }
    one_part = points <= 1 && !after_exponent;
    return i;
}

/// The number text in the user's format, or as written when it is not one
/// plain finite number.
std::string shown_number(const std::string& written, bool one_part, int sig_figs, bool sci_notation) {
    if (!one_part) return written;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (ec != std::errc() || end != written.data() + written.size() || !std::isfinite(value)) return written;
    return format_number(value, sig_figs, sci_notation);
}
}  // namespace

std::string display_text(const std::string& canonical, int sig_figs, bool sci_notation) {
    std::string out;
    out.reserve(canonical.size());
    size_t i = 0;
    while (i < canonical.size()) {
        const char c = canonical[i];
        const bool starts_number = is_digit(c) || (c == '.' && i + 1 < canonical.size() && is_digit(canonical[i + 1]));
        if (!starts_number) {
            out += c;
            ++i;
            continue;
        }
        bool one_part = false;
        const size_t end = number_end(canonical, i, one_part);
        out += shown_number(canonical.substr(i, end - i), one_part, sig_figs, sci_notation);
        i = end;
    }
    return out;
}
