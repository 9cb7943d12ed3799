// The commands whose dialogs set variable values: Set Variables, Evaluate
// and Plot Graph. Their requests carry the log lines of the values typed,
// which are written first, in the order they were typed, so the log reads
// as if the dialog had written them.
#include "workbench/workbench.h"

namespace zym {

void Workbench::write_typed_lines(CommandResult& result, const QStringList& lines) {
    for (const QString& line : lines) write_log(result, line);
}

void Workbench::take_values(int n, const std::vector<double>& values) {
    Equation* eq = equation(n);
    if (eq == nullptr || values.empty()) return;
    const std::vector<double> before = snapshot(*eq).values;
    apply_values(*eq, values);
    record_values(n, before);
}

CommandResult Workbench::set_variables(const SetVariablesRequest& request) {
    CommandResult result;
    write_typed_lines(result, request.log_lines);
    if (request.confirmed) take_values(current_, request.values);
    return result;
}

CommandResult Workbench::evaluate(const EvaluateRequest& request) {
    CommandResult typed;
    write_typed_lines(typed, request.log_lines);
    take_values(current_, request.values);
    CommandResult result = evaluate();
    result.log = typed.log + result.log;
    return result;
}

PlotResult Workbench::plot(const PlotRequest& request) {
    CommandResult typed;
    write_typed_lines(typed, request.log_lines);
    if (!request.confirmed) {
        // Cancel plots nothing; there is nothing to report.
        PlotResult none;
        none.result = typed;
        none.result.done = false;
        return none;
    }
    set_graph_settings(request.graph);
    set_second_equation(request.second);
    // The values confirmed in the dialog are the equation's from now on, as
    // a plot has always left them, outside the history.
    if (Equation* eq = current_equation()) apply_values(*eq, request.values);
    PlotResult plot = this->plot(request.variable);
    plot.result.log = typed.log + plot.result.log;
    return plot;
}

}  // namespace zym
