#pragma once
// The one way numbers are written for the user: %G with the significant
// figures in force, or %E with one digit fewer in scientific notation.

#include <string>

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
