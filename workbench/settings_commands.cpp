// The Options menu's commands: Sig Fig, Sci Notation and Radians change the
// document settings only, and the new number format applies to what is
// printed afterwards; Simplify results is an option of the run.
#include "engine/print/number_format.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

CommandResult Workbench::set_sig_figs(const QString& typed) {
    const int n = typed.toInt();  // text that is not a number reads as 0
    if (!is_valid_sig_figs(n)) return CommandResult::failed(text(workbench_msg::SIG_FIG_RANGE));
    Settings changed = settings_;
    changed.sigfig = n;
    set_document_settings(changed);
    CommandResult result;
    write_log(result, QString::number(n) + text(workbench_msg::LOG_SIG_FIGS));
    return result;
}

CommandResult Workbench::toggle_sci_notation() {
    Settings changed = settings_;
    changed.scinot = !changed.scinot;
    set_document_settings(changed);
    CommandResult result;
    write_log(result, QString::fromUtf8(settings_.scinot ? workbench_msg::LOG_SCI_ON : workbench_msg::LOG_SCI_OFF));
    return result;
}

CommandResult Workbench::toggle_angle() {
    settings_.radians = !settings_.radians;
    CommandResult result;
    write_log(result, QString::fromUtf8(settings_.radians ? workbench_msg::LOG_RADIANS : workbench_msg::LOG_DEGREES));
    for (auto& eq : equations_) eq->radians = settings_.radians;
    return result;
}

CommandResult Workbench::toggle_simplify_results() {
    run_options_.simplify_results = !run_options_.simplify_results;
    return {};
}

}  // namespace zym
