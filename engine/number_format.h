#pragma once
// The one way numbers are written for the user: %G with the significant
// figures in force, or %E with one digit fewer in scientific notation.

#include <string>

/// `value` with `sig_figs` significant figures (clamped to 1..15).
std::string format_number(double value, int sig_figs, bool sci_notation);
/// `value` as a dialog field shows it: six significant digits, %G.
std::string format_field(double value);
