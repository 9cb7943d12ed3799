#pragma once
// Typed and folded numbers that no significant figures up to 15 can hold,
// and the number formats a user can pick: the table that the engine, the
// document and the window tests read back bit for bit.

#include <cmath>
#include <vector>

namespace zym {

namespace typed_numbers {

struct TypedCase {
    const char* typed;
    double x;      ///< the value of x, when the equation has one
    double value;  ///< what the typed equation computes there, as C++ computes it
};

/// Integers beyond the figures, fractions, roots, sums that need 17 digits,
/// tiny and huge exponents, negative numbers, in products and powers.
inline const std::vector<TypedCase>& typed_cases() {
    static const std::vector<TypedCase> rows = {
        {"123456789", 0, 123456789.0},
        {"123456789012345678", 0, 123456789012345678.0},
        {"1/3", 0, 1.0 / 3.0},
        {"sqrt(2)", 0, std::sqrt(2.0)},
        {"2/3 + 0.1", 0, 2.0 / 3.0 + 0.1},
        {"0.1 + 0.2", 0, 0.1 + 0.2},
        {"0.1", 0, 0.1},
        {"2.5", 0, 2.5},
        {"1E-20", 0, 1e-20},
        {"1.2345678901234567E+300", 0, 1.2345678901234567e300},
        {"1E-300 / 3", 0, 1e-300 / 3},
        {"-1/3", 0, -1.0 / 3.0},
        {"-123456789.125", 0, -123456789.125},
        {"123456789*x", 3, 123456789.0 * 3},
        {"1/3*x", 3, 1.0 / 3.0 * 3},
        {"x/3", 0.7, 0.7 / 3},
        {"x - 2/3", 0.1, 0.1 - 2.0 / 3.0},
        {"x^(1/3)", 8.5, std::pow(8.5, 1.0 / 3.0)},
        {"(1/3)^x", 2.5, std::pow(1.0 / 3.0, 2.5)},
        {"sqrt(2)*x^2 - 1E-20*x", 1.5, std::sqrt(2.0) * (1.5 * 1.5) - 1e-20 * 1.5},
        {"x * -0.30000000000000004", 2, 2 * -0.30000000000000004},
        {"1.2345678901234567E+300 * x", 0.5, 1.2345678901234567e300 * 0.5},
    };
    return rows;
}

struct NumberFormat {
    int sig_figs;
    bool sci;
};

/// Significant figures 1, 3, 8 and 15, each without and with scientific notation.
inline const std::vector<NumberFormat>& number_formats() {
    static const std::vector<NumberFormat> formats = {{1, false}, {3, false}, {8, false}, {15, false},
                                                      {1, true},  {3, true},  {8, true},  {15, true}};
    return formats;
}

}  // namespace typed_numbers

}  // namespace zym
