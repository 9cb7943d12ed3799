#pragma once
// The display form of an equation: its canonical text with every number
// written in the user's number format. The canonical text holds each number
// exactly, so that it reads back as the same equation; the display form
// shows those numbers with the significant figures the user chose.

#include <string>

namespace zym {

/// `canonical` with each number written by format_number with `sig_figs`
/// and `sci_notation`; every other character stays as it is. A number the
/// text writes in a way the canonical text never does (1.2.3, a value too
/// large for a double) is shown as written.
std::string display_text(const std::string& canonical, int sig_figs, bool sci_notation);
/// The same display form appended to `out`, which a caller that shows many
/// texts keeps for them all.
void append_display_text(std::string& out, const std::string& canonical, int sig_figs, bool sci_notation);

}  // namespace zym
