// The window's side of the Options menu: the Input dialog of Sig Fig and
// the check marks of Sci Notation, Radians and Simplify results.
#include "app/mainwin.h"
#include "app/messages.h"

void Math_Main::sig_fig() {
    const std::optional<QString> typed =
        ask_text(app_msg::PROMPT_SIG_FIGS, QString::number(model.settings().sigfig));
    if (typed) show_result(model.set_sig_figs(*typed));
}

void Math_Main::sci_not() { show_result(model.toggle_sci_notation()); }

void Math_Main::angle() { show_result(model.toggle_angle()); }

void Math_Main::simplify_results() { show_result(model.toggle_simplify_results()); }
