#include "engine/print/display_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/print/number_format.h"

namespace zym {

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

/// True when %G with `sig_figs` figures writes the number as `written`
/// writes it: a plain decimal in the canonical shape (no exponent, no
/// leading zero but the one before a point, no trailing zero after one) of
/// at most `sig_figs` significant digits whose decimal exponent %G lays out
/// plainly (from -4 to below `sig_figs`). Such a decimal is the double
/// nearest it to far better than half a unit of its last figure, so %G
/// rounds that double back to the same digits.
bool g_writes_as_written(std::string_view written, int sig_figs) {
    const size_t point = written.find('.');
    const std::string_view whole = written.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : written.substr(point + 1);
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) return false;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            if (!is_digit(c)) return false;
    if (whole != "0") {
        // Trailing zeros of a whole number are no significant digits.
        const size_t last = fraction.empty() ? whole.find_last_not_of('0') : whole.size() - 1;
        const auto digits = static_cast<long>(last + 1 + fraction.size());
        const auto exponent = static_cast<long>(whole.size()) - 1;
        return digits <= sig_figs && exponent < sig_figs;
    }
    if (fraction.empty()) return true;  // zero
    const size_t zeros = fraction.find_first_not_of('0');
    const auto exponent = -static_cast<long>(zeros) - 1;
    return static_cast<long>(fraction.size() - zeros) <= sig_figs && exponent >= -4;
}

/// Appends the number text in the user's format, or as written when it is
/// not one plain finite number.
void append_number(std::string& out, std::string_view written, bool one_part, int sig_figs, bool sci_notation) {
    if (!one_part || (!sci_notation && g_writes_as_written(written, std::clamp(sig_figs, MIN_SIG_FIGS, MAX_SIG_FIGS)))) {
        out.append(written);
        return;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), value);
    if (ec != std::errc() || end != written.data() + written.size() || !std::isfinite(value)) out.append(written);
    else out += format_number(value, sig_figs, sci_notation);
}
}  // namespace

void append_display_text(std::string& out, const std::string& canonical, int sig_figs, bool sci_notation) {
    out.reserve(out.size() + canonical.size());
    size_t i = 0;
    while (i < canonical.size()) {
        const size_t plain_end = std::min(canonical.size(), canonical.find_first_of(".0123456789", i));
        out.append(canonical, i, plain_end - i);
        i = plain_end;
        if (i == canonical.size()) break;
        const char c = canonical[i];
        const bool starts_number = is_digit(c) || (i + 1 < canonical.size() && is_digit(canonical[i + 1]));
        if (!starts_number) {
            out += c;
            ++i;
            continue;
        }
        bool one_part = false;
        const size_t end = number_end(canonical, i, one_part);
        append_number(out, std::string_view(canonical).substr(i, end - i), one_part, sig_figs, sci_notation);
        i = end;
    }
}

std::string display_text(const std::string& canonical, int sig_figs, bool sci_notation) {
    std::string out;
    append_display_text(out, canonical, sig_figs, sci_notation);
    return out;
}

}  // namespace zym
