// The results history of the workbench: the commands that add an entry
// (each runs its calculation, then records what came of it), the rows of
// the entries, and Run again.
#include "plot/graph_type.h"
#include "workbench/exact_number.h"
#include "workbench/graph_point_entry.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// The variables an entry's command names, which Run again needs the
/// equation to still have.
std::vector<int> variables_used(const HistoryEntry& e) {
    // A plot's `second` is an equation number, so it is not listed; an ODE's is a variable, so it
    // is. With no default case, a compiler can warn when a new command is not handled here.
    switch (e.command) {
        case HistoryCommand::integrate:
        case HistoryCommand::find_root:
        case HistoryCommand::differentiate:
        case HistoryCommand::power_series:
        case HistoryCommand::plot: return {e.variable};
        case HistoryCommand::ode: return {e.variable, e.second};
        case HistoryCommand::evaluate:
        case HistoryCommand::simplify:
        case HistoryCommand::graph_root:
        case HistoryCommand::graph_minimum:
        case HistoryCommand::graph_maximum:
        case HistoryCommand::graph_intersection: break;
    }
    return {};
}

}  // namespace

// ---------------------------------------------------------------------------
// Entries

HistoryEntry Workbench::begin_entry(HistoryCommand command) {
    // record() reads outcome_ after the calculation, so it is cleared first; otherwise a value
    // left by an earlier command could enter this entry. The text and values below are likewise
    // taken before the calculation can alter the equation.
    outcome_ = {};
    HistoryEntry e;
    e.time = QDateTime::currentDateTimeUtc();
    e.document = document_name_.value_or(QString());
    e.command = command;
    e.equation = current_;
    // The setting stands only when no equation is selected; an equation's own unit replaces it
    // below.
    e.radians = settings_.radians;
    if (const Equation* eq = current_equation()) {
        e.equation_text = QString::fromStdString(eq->text);
        e.radians = eq->radians;
        for (const auto& var : eq->variables) {
            e.variable_names << QString::fromUtf8(var->name);
            e.values.push_back(var->value);
        }
    }
    return e;
}

// Sorts results three ways: done keeps the outcome, an error keeps its text and notices with the
// parameters, and neither of the two adds nothing. The result goes back to the caller unchanged.
CommandResult Workbench::record(HistoryEntry entry, CommandResult result) {
    // A stopped calculation has no result to keep.
    if (!result.done && result.error.isEmpty()) return result;
    entry.notices = result.notices;
    entry.error = result.error;
    if (result.done) {
        entry.value = outcome_.value;
        entry.step_used = outcome_.step_used;
        // The text is copied after the calculation, so the entry still shows the result once that
        // equation is edited.
        if (const Equation* eq = equation(outcome_.equation)) {
            entry.result_equation = outcome_.equation;
            entry.result_text = QString::fromStdString(eq->text);
        }
    }
    results_.add(std::move(entry));
    return result;
}

/// The request's values replace the equation's, as far as they go.
static void take_request_values(HistoryEntry& e, const std::vector<double>& values) {
    // Extra values are ignored and missing ones keep the equation's: {1, 2, 3} with a request of
    // {9} becomes {9, 2, 3}. The length stays equal to that of variable_names.
    for (size_t i = 0; i < e.values.size() && i < values.size(); ++i) e.values[i] = values[i];
}

// ---------------------------------------------------------------------------
// The commands that add an entry

CommandResult Workbench::evaluate() {
    // begin_entry() must be a statement of its own: C++ leaves the order of arguments open, so
    // inside the record() call it might clear outcome_ after the calculation had filled it.
    HistoryEntry e = begin_entry(HistoryCommand::evaluate);
    return record(std::move(e), evaluate_now());
}

CommandResult Workbench::integrate(const IntegrateRequest& request) {
    HistoryEntry e = begin_entry(HistoryCommand::integrate);
    // The request is copied in before the run, so a failed integration is recorded with its
    // parameters too.
    take_request_values(e, request.values);
    e.variable = request.variable;
    e.from = request.from;
    e.to = request.to;
    e.step = request.step;
    return record(std::move(e), integrate_now(request));
}

CommandResult Workbench::find_root(const RootRequest& request) {
    HistoryEntry e = begin_entry(HistoryCommand::find_root);
    take_request_values(e, request.values);
    e.variable = request.variable;
    e.from = request.from;
    e.to = request.to;
    e.accuracy = request.accuracy;
    return record(std::move(e), find_root_now(request));
}

CommandResult Workbench::differentiate(const DerivativeRequest& request) {
    HistoryEntry e = begin_entry(HistoryCommand::differentiate);
    e.variable = request.variable;
    return record(std::move(e), differentiate_now(request));
}

CommandResult Workbench::power_series(const SeriesRequest& request) {
    HistoryEntry e = begin_entry(HistoryCommand::power_series);
    take_request_values(e, request.values);
    e.variable = request.variable;
    e.terms = request.terms;
    return record(std::move(e), power_series_now(request));
}

CommandResult Workbench::solve_ode(const OdeRequest& request) {
    HistoryEntry e = begin_entry(HistoryCommand::ode);
    take_request_values(e, request.values);
    e.variable = request.x_variable;
    e.second = request.y_variable;
    e.from = request.from;
    e.to = request.to;
    e.step = request.step;
    e.initial_y = request.initial_y;
    return record(std::move(e), solve_ode_now(request));
}

CommandResult Workbench::simplify() {
    HistoryEntry e = begin_entry(HistoryCommand::simplify);
    return record(std::move(e), simplify_now());
}

PlotResult Workbench::plot(int variable) {
    HistoryEntry e = begin_entry(HistoryCommand::plot);
    e.variable = variable;
    e.graph = settings_.graph;
    // The same test and the same second_or_current() as in sample(), so the entry names the
    // equation that was drawn as the second; for other graphs it stays 0.
    if (is_parametric(graph_type(settings_.graph))) e.second = second_or_current();
    PlotResult plot = sample(variable);
    plot.result = record(std::move(e), std::move(plot.result));
    return plot;
}

// ---------------------------------------------------------------------------
// Rows

EntryEquation Workbench::entry_equation(const HistoryEntry& entry) const {
    if (entry.equation == 0) return EntryEquation::unchanged;
    const Equation* eq = equation(entry.equation);
    if (eq == nullptr) return EntryEquation::gone;
    // Compared by number and text only, so a different equation now at this number counts as
    // changed unless its text is identical.
    return QString::fromStdString(eq->text) == entry.equation_text ? EntryEquation::unchanged : EntryEquation::changed;
}

QString Workbench::shown_row(int index) const {
    const HistoryEntry& e = results_.at(index);
    return row_text(e, [this](double v) { return format_result(v); }, entry_equation(e));
}

QString Workbench::copy_row(int index) const {
    const HistoryEntry& e = results_.at(index);
    // Same row as shown_row(), but exact_text() gives every digit needed to read the value back,
    // where the shown row uses the result format.
    return row_text(e, exact_text, entry_equation(e));
}

// ---------------------------------------------------------------------------
// Run again

QString Workbench::select_for_run_again(const HistoryEntry& entry) {
    const Equation* eq = equation(entry.equation);
    if (eq == nullptr) return text(workbench_msg::RUN_AGAIN_NO_EQUATION).arg(entry.equation);
    for (int n : variables_used(entry)) {
        // A number of 0 passes, as no variable was named. An ODE with variables 1 and 3 is refused
        // when the equation now has two.
        if (n > eq->variable_count())
            return text(workbench_msg::RUN_AGAIN_NO_VARIABLE).arg(QString::number(entry.equation), QString::number(n));
    }
    // Selected only after all checks pass, so a refusal leaves the current equation as it was.
    set_current(entry.equation);
    return {};
}

CommandResult Workbench::run_again(int index) {
    if (index < 0 || index >= results_.size()) return CommandResult::failed({});
    // A copy: the command adds an entry, and the oldest may then go.
    const HistoryEntry e = results_.at(index);
    if (e.command == HistoryCommand::plot) return plot_again(index).result;
    // Such a point was found on a drawn curve, and graph_point_entry() sets no equation number to
    // calculate from.
    if (is_graph_point(e.command)) return CommandResult::failed(text(workbench_msg::RUN_AGAIN_GRAPH_POINT));
    if (const QString refused = select_for_run_again(e); !refused.isEmpty()) return CommandResult::failed(refused);
    switch (e.command) {
        // The kept values are passed, in the order of the variables, so the run starts from the
        // inputs of the entry and not from the equation's present ones.
        case HistoryCommand::evaluate: return evaluate(EvaluateRequest{e.values, {}});
        case HistoryCommand::integrate: return integrate({e.variable, e.from, e.to, e.step, e.values});
        case HistoryCommand::find_root: return find_root({e.variable, e.from, e.to, e.accuracy, e.values});
        case HistoryCommand::differentiate: return differentiate({e.variable});
        case HistoryCommand::power_series: return power_series({e.variable, e.terms, e.values});
        case HistoryCommand::ode: return solve_ode({e.variable, e.second, e.from, e.to, e.step, e.initial_y, e.values});
        case HistoryCommand::simplify: return simplify();
        case HistoryCommand::plot:
        case HistoryCommand::graph_root:
        case HistoryCommand::graph_minimum:
        case HistoryCommand::graph_maximum:
        case HistoryCommand::graph_intersection: break;
    }
    return CommandResult::failed({});
}

PlotResult Workbench::plot_again(int index) {
    PlotResult none;
    // Failed with an empty error: a bad index gives no message, and a refusal below fills the text
    // in.
    none.result = CommandResult::failed({});
    if (index < 0 || index >= results_.size()) return none;
    const HistoryEntry e = results_.at(index);
    if (const QString refused = select_for_run_again(e); !refused.isEmpty()) {
        none.result.error = refused;
        return none;
    }
    PlotRequest request;
    request.confirmed = true;
    // The graph settings kept with the entry go into the request, so the range and type asked for
    // are those of the recorded plot.
    request.graph = e.graph;
    request.variable = e.variable;
    request.second = e.second;
    request.values = e.values;
    return plot(request);
}

}  // namespace zym
