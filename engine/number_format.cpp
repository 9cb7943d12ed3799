/*
 * Formats doubles as text in a local buffer and returns a string copy.
 */
#include "engine/number_format.h"

#include <algorithm>
#include <cstdio>

std::string format_number(double value, int sig_figs, bool sci_notation) {
    const int n = std::clamp(sig_figs, MIN_SIG_FIGS, MAX_SIG_FIGS);
    char buf[64];
    // %E counts only the digits after the point: n = 3 passes 2, and 12345 gives 1.23E+04.
    if (sci_notation)
        std::snprintf(buf, sizeof buf, "%.*E", n - 1, value);
    else
        std::snprintf(buf, sizeof buf, "%.*G", n, value);
    return buf;
}

std::string format_field(double value) {
    char buf[64];
    // 1234567 gives 1.23457E+06, and 2.50 gives 2.5.
    std::snprintf(buf, sizeof buf, "%G", value);
    return buf;
}
