/*
 * Turns doubles into text in two ways: rounded to a number of figures by the printf conversions,
 * or exactly, from the shortest digits std::to_chars finds. The exact path first splits a value
 * into sign, digits and decimal exponent; the exponent alone then decides between the plain and
 * the exponent layout.
 */
#include "engine/print/number_format.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zym {

std::string format_number(double value, int sig_figs, bool sci_notation) {
    const int n = std::clamp(sig_figs, MIN_SIG_FIGS, MAX_SIG_FIGS);
    char buf[64];
    // The precision of %E counts only digits after the point, hence n - 1, while %G counts all
    // significant ones: with n = 3, 0.5 gives 5.00E-01 or 0.5.
    if (sci_notation)
        std::snprintf(buf, sizeof buf, "%.*E", n - 1, value);
    else
        std::snprintf(buf, sizeof buf, "%.*G", n, value);
    return buf;
}

std::string format_field(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%G", value);
    return buf;
}

namespace {
/// The shortest round-trip digits of a finite value and the decimal
/// exponent of the first of them: 0.0125 is "125" and -2.
struct ShortestDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

ShortestDigits shortest_digits(double value) {
    // The scientific form of the shortest conversion: "-1.25e-02".
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    assert(result.ec == std::errc() && "a double's shortest form fits in 64 characters");
    // to_chars writes no terminating zero, so the text must end at result.ptr.
    const std::string text(buf, result.ptr);
    ShortestDigits d;
    size_t i = 0;
    if (text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    // i stands on the 'e' here; atoi takes the sign and leading zero, so "-02" gives -2.
    d.exponent = std::atoi(text.c_str() + i + 1);
    return d;
}

std::string exponent_form(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exponent;
}

std::string plain_form(const ShortestDigits& d) {
    std::string out = d.negative ? "-" : "";
    // 0.0125 ("125", -2) gets one zero after the point.
    if (d.exponent < 0) return out + "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    const auto whole = static_cast<size_t>(d.exponent) + 1;
    // 1200 ("12", 3) has whole = 4, so two zeros are appended; 12.5 ("125", 1) is split after two
    // digits below.
    if (d.digits.size() <= whole) return out + d.digits + std::string(whole - d.digits.size(), '0');
    return out + d.digits.substr(0, whole) + '.' + d.digits.substr(whole);
}
}  // namespace

std::string format_exact(double value) {
    assert(std::isfinite(value) && "only a finite number has an exact text");
    const ShortestDigits d = shortest_digits(value);
    // Zero has the digit "0" and exponent 0, so it is written plainly, with a minus sign for -0.0.
    if (d.exponent < EXACT_LOWEST_PLAIN_EXPONENT || d.exponent >= EXACT_FIRST_EXPONENT_FORM) return exponent_form(d);
    return plain_form(d);
}

}  // namespace zym
