#pragma once
// The ways numbers are written: for the user, %G with the significant
// figures in force or %E with one digit fewer in scientific notation; in
// the canonical text, exactly, with the fewest digits that read back as the
// same double.

#include <string>

namespace zym {

/// The range of significant figures a number is written with.
inline constexpr int MIN_SIG_FIGS = 1;
inline constexpr int MAX_SIG_FIGS = 15;

/// True for a count of significant figures within that range.
inline constexpr bool is_valid_sig_figs(long n) { return n >= MIN_SIG_FIGS && n <= MAX_SIG_FIGS; }

/// `value` with `sig_figs` significant figures (clamped to
/// MIN_SIG_FIGS..MAX_SIG_FIGS).
std::string format_number(double value, int sig_figs, bool sci_notation);
/// `value` as a dialog field shows it: six significant digits, %G.
std::string format_field(double value);

/// Decimal exponents from which on format_exact writes an exponent: as %G
/// lays out 17 figures, the most a double needs.
inline constexpr int EXACT_LOWEST_PLAIN_EXPONENT = -4;
inline constexpr int EXACT_FIRST_EXPONENT_FORM = 17;

/// `value` with the fewest significant digits that read back as the same
/// double, laid out as %G lays out 17 figures: plain (0.1, 123456789,
/// 0.0001) for decimal exponents from EXACT_LOWEST_PLAIN_EXPONENT up to
/// below EXACT_FIRST_EXPONENT_FORM, otherwise with an upper-case E, the sign
/// of the exponent and at least two exponent digits (1E-05,
/// 1.2345678901234567E+300). `value` must be finite.
std::string format_exact(double value);

}  // namespace zym
