// The calculation commands on the current equation: Set Variables,
// Evaluate, Integrate, Find Root, Differentiate, Power Series and Ord Diff
// Eq. Each takes the parameters its dialog returned, runs the engine and
// gives a result for the output pane or adds a new equation; its log line
// is written only after the engine has succeeded.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "engine/symbolic/derivative.h"
#include "engine/tree/error.h"
#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/print/number_format.h"
#include "engine/numeric/ode.h"
#include "engine/symbolic/power_series.h"
#include "workbench/equation_copy.h"
#include "workbench/read_back.h"
#include "engine/tree/work_monitor.h"
#include "workbench/equation_copy.h"
#include "workbench/not_read_records.h"
#include "workbench/ode_variables.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// A real in the log: the text stream's default format, six significant
/// digits as %g.
QString real(double value) { return QString::number(value, 'g', 6); }

// Evaluate, Ord Diff Eq and plot break out to the empty result, because they may run on an
// equation without variables: "2+3" can be evaluated but not integrated. The switch has no
// default, so a new Calculation has to be placed here by hand or it counts as needing no variable.
std::optional<TranslatableText> no_variable_message(Calculation calculation) {
    switch (calculation) {
        case Calculation::set_variables: return workbench_msg::NO_VARIABLES;
        case Calculation::integrate: return workbench_msg::NO_VARIABLE_TO_INTEGRATE;
        case Calculation::find_root: return workbench_msg::NO_VARIABLE_FOR_ROOT;
        case Calculation::differentiate: return workbench_msg::NO_VARIABLE_TO_DIFFERENTIATE;
        case Calculation::power_series: return workbench_msg::NO_VARIABLE_FOR_SERIES;
        case Calculation::evaluate:
        case Calculation::ode:
        case Calculation::plot: break;
    }
    return std::nullopt;
}

/// A method's job that keeps a copy of the error it raised, so the command
/// can say more about it than the engine knew.
std::function<void(WorkMonitor&)> keeping_error(std::optional<error_struct>& kept,
                                                std::function<void(WorkMonitor&)> method) {
    // The returned function holds a reference to kept, so the caller's optional must outlive it.
    // The commands declare theirs as a local before calling run and read it only after run has
    // returned.
    return [&kept, method = std::move(method)](WorkMonitor& m) {
        try {
            method(m);
        } catch (const error_struct& e) {
            // The copy is made before the rethrow, because run catches the same error further out
            // and reports only success or failure to the command.
            kept = e;
            throw;
        }
    };
}

/// True when the step used differs from the step asked by more than the
/// rounding of the step rule's division.
bool step_changed(double used, double asked) {
    // Only sizes are compared, so a step that merely changed sign counts as unchanged. The limit
    // is relative to the step asked: 0.3 asked and 0.25 used differ by 0.05, far above 3e-10, and
    // count as changed. With 0 asked the limit is 0, and any other step used is a change.
    return std::fabs(std::fabs(used) - std::fabs(asked)) > 1e-9 * std::fabs(asked);
}

}  // namespace

// ---------------------------------------------------------------------------
// Shared steps

QString Workbench::refusal(Calculation calculation) const {
    // The order matters: the equation must exist before not_read can be looked at, and an equation
    // that was not read gets its own refusal before its variables are counted. An empty string
    // means the command may go on.
    const Equation* eq = current_equation();
    if (eq == nullptr) return text(workbench_msg::NO_EQUATION_SELECTED);
    if (eq->not_read) return not_read_refusal(current_, *eq);
    const std::optional<TranslatableText> message = no_variable_message(calculation);
    if (message && eq->variable_count() == 0) return text(*message);
    return {};
}

// Values are kept by position, in the order of the equation's variables, so a snapshot only fits
// the equation it was taken from, or a copy of it.
Workbench::Snapshot Workbench::snapshot(const Equation& eq) const {
    Snapshot s{settings_.calc, {}};
    for (const auto& var : eq.variables) s.values.push_back(var->value);
    return s;
}

// The shorter of the two lists decides how far this goes. A request with two values for three
// variables leaves the third as it was, and an empty list changes nothing.
void Workbench::apply_values(Equation& eq, const std::vector<double>& values) {
    for (int i = 0; i < eq.variable_count() && i < static_cast<int>(values.size()); ++i)
        eq.variable_at(i)->value = values[static_cast<size_t>(i)];
}

// Puts what the dialog confirmed in place and returns the state from before it. The caller must
// pass that snapshot to run, which needs it to restore a stopped calculation and to record changed
// values.
Workbench::Snapshot Workbench::begin_calculation(Equation& eq, const std::vector<double>& values,
                                                 const CalcRange& confirmed) {
    // Must come first: taken after the next two statements, it would hold the confirmed values,
    // and there would be nothing to go back to.
    const Snapshot before = snapshot(eq);
    apply_values(eq, values);
    settings_.calc = confirmed;
    return before;
}

// Compares the values as they stand now with those in before and records nothing when they are
// equal, so a command that leaves the variables alone adds no entry to the history. The result
// tells the caller whether an entry was made.
bool Workbench::record_values(int n, const std::vector<double>& before) {
    Equation* eq = equation(n);
    if (eq == nullptr || snapshot(*eq).values == before) return false;
    // The live equation keeps its new values. A copy is given the old ones and goes into the
    // history as the single equation taken from this place.
    std::unique_ptr<Equation> old = copy_equation(*eq);
    apply_values(*old, before);
    EquationList taken;
    taken.push_back(std::move(old));
    // Equation numbers start at 1 and history positions at 0, hence n - 1.
    history_.record(n - 1, std::move(taken), 1, selection(), selection());
    return true;
}

// Warns of a variable called e that still has the value 0, where Euler's number may have been
// meant. Variables listed in swept are passed over, since the method gives them their values:
// integrating "e^x" over x gives the notice, integrating it over e does not. Numbers start at 1,
// so the 0 that stands for no variable in a request matches nothing here.
void Workbench::note_euler_variable(const Equation& eq, std::initializer_list<int> swept, CommandResult& result) {
    for (int n = 1; n <= eq.variable_count(); ++n) {
        if (std::find(swept.begin(), swept.end(), n) != swept.end()) continue;
        if (std::strcmp(eq.variable_name(n), "e") == 0 && eq.variable_value(n) == 0.0)
            result.add_notice(text(workbench_msg::E_IS_A_VARIABLE));
    }
}

// Returns true when the job finished. On false the result is already filled in: done is false, and
// error holds a message unless the calculation was stopped, when it is left unset. Exceptions
// other than error_struct are not caught here.
bool Workbench::run(TranslatableText name, Equation& eq, const Snapshot& before, std::initializer_list<int> swept,
                    const std::function<void(WorkMonitor&)>& job, CommandResult& result) {
    // Cleared first, so that a command which fails cannot leave behind the true of an earlier one
    // for append_derived to read.
    values_recorded_ = false;
    // Called before the job, so the notice is judged by the values the command starts with and not
    // by what the engine leaves in the variables.
    note_euler_variable(eq, swept, result);
    try {
        // The job's error_struct has to come out of runner_ on this call, or neither branch below
        // would see it.
        runner_(name, job);
        // Done after the job, so values that the engine itself left changed are recorded along
        // with the confirmed ones.
        values_recorded_ = record_values(current_, before.values);
        return true;
    } catch (const error_struct& e) {
        result.done = false;
        if (e.code == ERR_NONE) {
            // A stopped calculation leaves the program as it was before the
            // command, and has nothing to remark on.
            result.notices.clear();
            // Range and values go back together, undoing begin_calculation. Nothing is recorded,
            // because the equation ends as it began.
            settings_.calc = before.range;
            apply_values(eq, before.values);
        } else {
            // What the dialog confirmed stays.
            record_values(current_, before.values);
            result.error = error_text(e.code, e.text);
        }
        return false;
    }
}

// The last step of the commands that give a number. The log repeats the text of the pane, figures
// and notation included, while outcome_ keeps the unrounded value.
CommandResult Workbench::output(CommandResult result, double value, const QString& log_start) {
    result.output = format_result(value);
    outcome_.value = value;
    // An infinity or a NaN is still a result: it is shown and logged, and only gains a notice.
    if (!std::isfinite(value)) result.add_notice(text(workbench_msg::NOT_A_FINITE_NUMBER));
    write_log(result, log_start + QStringLiteral(" =") + *result.output + QLatin1Char('\n'));
    return result;
}

void Workbench::note_doubtful_value(CommandResult& result, double estimate, const QString& variable,
                                    double largest_at, TranslatableText caption) const {
    // An estimate says its size, not its digits: two significant figures.
    const QString size = QString::fromStdString(format_number(estimate, 2, settings_.scinot));
    // The place of the largest error is a value of the variable, so it follows the document's
    // format, unlike the estimate: 0.01234 is given as 0.012.
    result.add_notice(text(workbench_msg::VALUE_MAY_BE_WRONG).arg(size, variable, format_result(largest_at)), caption);
}

void Workbench::note_integral(CommandResult& result, const IntegralResult& found, const QString& variable,
                              const CalcRange& range) const {
    // The method may use another step than the one confirmed. The notice then gives its size
    // without the sign, so an interval run backwards shows no negative step.
    if (step_changed(found.step_used, range.step))
        result.add_notice(text(workbench_msg::SIMPSON_STEP_USED)
                              .arg(format_result(std::fabs(found.step_used)), QString::number(found.intervals),
                                   format_result(range.from), format_result(range.to)),
                          workbench_msg::CALC_INTEGRATE);
    // Independent of the step notice; one result can carry both, the step first.
    if (found.may_be_wrong())
        note_doubtful_value(result, found.error_estimate, variable, found.largest_at, workbench_msg::CALC_INTEGRATE);
}

void Workbench::note_solution(CommandResult& result, const OdeResult& found, const QString& x_name,
                              const CalcRange& range) const {
    // The same comparison as for an integral, but against the steps of the solution.
    if (step_changed(found.step_used, range.step)) {
        const QString step = format_result(std::fabs(found.step_used));
        const QString from = format_result(range.from);
        const QString to = format_result(range.to);
        // The text for a single step has no place for a count, so it takes three arguments where
        // the other takes four.
        result.add_notice(found.steps == 1
                              ? text(workbench_msg::RUNGE_KUTTA_ONE_STEP_USED).arg(step, from, to)
                              : text(workbench_msg::RUNGE_KUTTA_STEP_USED).arg(step, QString::number(found.steps), from, to),
                          workbench_msg::CALC_ODE);
    }
    if (found.may_be_wrong())
        note_doubtful_value(result, found.error_estimate, x_name, found.largest_at, workbench_msg::CALC_ODE);
}

// Replaces the message run has set with one that names the end of the interval, when the failure
// happened there. It relies on run leaving the variable where the engine stopped; only a stopped
// calculation has its values restored, and that one is turned away by the ERR_NONE test. The test
// of var also turns away an equation solved without an x variable, whose number is 0.
void Workbench::say_where_it_failed(CommandResult& result, const std::optional<error_struct>& error, const Equation& eq,
                                    int var, const CalcRange& range) const {
    if (!error || error->code == ERR_NONE || var < 1 || var > eq.variable_count()) return;
    // The points of the methods reach the ends exactly or, stepping by
    // additions, within rounding of them.
    const double x = eq.variable_value(var);
    // Scales with the interval: from 0 to 10 a point within 1e-8 of an end counts as that end.
    // When both ends are equal the tolerance is 0 and only an exact match counts.
    const double tolerance = 1e-9 * std::fabs(range.to - range.from);
    std::optional<double> end;
    if (std::fabs(x - range.from) <= tolerance) end = range.from;
    else if (std::fabs(x - range.to) <= tolerance) end = range.to;
    // A failure inside the interval keeps the message it already has.
    if (!end) return;
    // Prints the end itself and not the variable, so a point reached as 9.999999999 is still
    // reported as 10.
    QString detail = text(workbench_msg::AT_AN_END_OF_THE_INTERVAL).arg(QString::fromUtf8(eq.variable_name(var)),
                                                                        format_result(*end));
    // The engine's detail (a function's name, with its trailing blank)
    // comes first: "ln, at x = 0, an end of the interval".
    if (error->text != nullptr) detail = QString::fromUtf8(error->text).trimmed() + QStringLiteral(", ") + detail;
    // The byte array is a temporary that lives until the call has returned, so its pointer must
    // not be kept for later.
    result.error = error_text(error->code, detail.toUtf8().constData());
}

// Takes ownership of the new equation and adds it to the list. The caller builds first_log_line
// before this call, while current_ is still the number of the source equation; after append the
// number read here is that of the new one.
CommandResult Workbench::append_derived(CommandResult result, std::unique_ptr<Equation> eq,
                                        const QString& first_log_line) {
    // A derived equation takes the document's angle unit, as every new one.
    eq->radians = settings_.radians;
    EquationList added;
    added.push_back(std::move(eq));
    // Passes on whether run already recorded changed values for this same command.
    append(std::move(added), selection(), values_recorded_);
    outcome_.equation = current_;
    write_log(result, first_log_line + text(workbench_msg::LOG_NEW_EQUATION) + QString::number(current_) + text(workbench_msg::LOG_IS) +
                          QString::fromStdString(current_equation()->text) + QLatin1Char('\n'));
    return result;
}

// ---------------------------------------------------------------------------
// Commands

CommandResult Workbench::begin_set_variables() {
    // Only checks and logs. No value is changed here, and a refusal writes no log line.
    const QString refused = refusal(Calculation::set_variables);
    if (!refused.isEmpty()) return CommandResult::failed(refused);
    CommandResult result;
    // Written before the dialog runs, whether or not it is then confirmed.
    write_log(result, text(workbench_msg::LOG_SET_VARIABLES) + QString::number(current_) + QLatin1Char('\n'));
    return result;
}

// Works on the values the variables already have and calls the engine directly. It confirms no
// range, so it needs no snapshot, and it makes no entry in the history.
CommandResult Workbench::evaluate_now() {
    Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    if (eq->not_read) return CommandResult::failed(not_read_refusal(current_, *eq));
    CommandResult result;
    // Nothing is swept, so any variable e at 0 gives the notice.
    note_euler_variable(*eq, {}, result);
    try {
        const double value = eq->evaluate();
        return output(std::move(result), value, text(workbench_msg::LOG_EVALUATE) + QString::number(current_));
    } catch (const error_struct& e) {
        result.done = false;
        // Leaves a stopped evaluation with neither a notice nor an error, as run does.
        if (e.code == ERR_NONE) result.notices.clear();
        else result.error = error_text(e.code, e.text);
        return result;
    }
}

// The request carries no accuracy, so the one in the settings is kept as the fourth member of the
// range.
CommandResult Workbench::integrate_now(const IntegrateRequest& request) {
    const QString refused = refusal(Calculation::integrate);
    if (!refused.isEmpty()) return CommandResult::failed(refused);
    Equation* eq = current_equation();
    const Snapshot before =
        begin_calculation(*eq, request.values, {request.from, request.to, request.step, settings_.calc.acc});
    const CalcRange range = settings_.calc;
    IntegralResult found;
    CommandResult result;
    std::optional<error_struct> failure;
    if (!run(workbench_msg::CALC_INTEGRATE, *eq, before, {request.variable},
             keeping_error(failure, [&](WorkMonitor& m) { found = zym::integrate(*eq, request.variable, range, &m); }),
             result)) {
        // Runs after run has set the plain message, which it may replace.
        say_where_it_failed(result, failure, *eq, request.variable, range);
        return result;
    }
    outcome_.step_used = found.step_used;
    // Added before output, so these notices come ahead of the one for a value that is not finite.
    note_integral(result, found, QString::fromUtf8(eq->variable_name(request.variable)), range);
    return output(std::move(result), found.value, text(workbench_msg::LOG_INTEGRATE) + QString::number(current_));
}

// The mirror of integration: the accuracy comes from the request and the step is kept from the
// settings.
CommandResult Workbench::find_root_now(const RootRequest& request) {
    const QString refused = refusal(Calculation::find_root);
    if (!refused.isEmpty()) return CommandResult::failed(refused);
    Equation* eq = current_equation();
    const Snapshot before =
        begin_calculation(*eq, request.values, {request.from, request.to, settings_.calc.step, request.accuracy});
    const CalcRange range = settings_.calc;
    double value = 0;
    CommandResult result;
    std::optional<error_struct> failure;
    if (!run(workbench_msg::CALC_FIND_ROOT, *eq, before, {request.variable},
             keeping_error(failure, [&](WorkMonitor& m) { value = zym::find_root(*eq, request.variable, range.from, range.to, range.acc, &m); }),
             result)) {
        say_where_it_failed(result, failure, *eq, request.variable, range);
        return result;
    }
    result = output(std::move(result), value, text(workbench_msg::LOG_ROOT) + QString::number(current_) + text(workbench_msg::LOG_ROOT_RANGE) +
                               real(range.from) + text(workbench_msg::LOG_LESS_THAN) +
                               QString::fromUtf8(eq->variable_name(request.variable)) + text(workbench_msg::LOG_LESS_THAN) +
                               real(range.to));
    // The ends may be given in either order, hence min and max: with 2 and 1 a root of 1.5 is
    // inside and 3 is outside. A root outside is still the result and only gains the notice. A NaN
    // fails both comparisons and gets none here.
    if (value < std::min(range.from, range.to) || value > std::max(range.from, range.to)) {
        result.add_notice(text(workbench_msg::ROOT_OUTSIDE_INTERVAL).arg(real(range.from), real(range.to)),
                          workbench_msg::CALC_FIND_ROOT);
    }
    return result;
}

// The request brings no values or range, so the snapshot is of the present state and the settings
// are left as they are.
CommandResult Workbench::differentiate_now(const DerivativeRequest& request) {
    const QString refused = refusal(Calculation::differentiate);
    if (!refused.isEmpty()) return CommandResult::failed(refused);
    Equation* eq = current_equation();
    std::unique_ptr<Equation> derivative;
    CommandResult result;
    if (!run(workbench_msg::CALC_DIFFERENTIATE, *eq, snapshot(*eq), {request.variable},
             [&](WorkMonitor& m) {
                 if (run_options_.simplify_results) {
                     derivative = zym::differentiate_simplified(*eq, request.variable, &m);
                     // Returning here keeps the simplified form; otherwise the assignment below
                     // replaces it.
                     if (reads_back(parser_, *derivative)) return;
                 }
                 // A simplified text that would not open again as the same
                 // equation ("ln 0") gives way to the derivative as it came.
                 derivative = zym::differentiate(*eq, request.variable, &m);
             },
             result))
        return result;
    // Guards the unsimplified form too, which the job does not check. The test comes before
    // append_derived, so a text that can't be read back never enters the list.
    if (!reads_back(parser_, *derivative))
        return CommandResult::failed(text(workbench_msg::RESULT_WOULD_NOT_READ_BACK).arg(text(workbench_msg::CALC_DIFFERENTIATE)));
    return append_derived(std::move(result), std::move(derivative), text(workbench_msg::LOG_DIFFERENTIATE) + QString::number(current_) +
                                                     text(workbench_msg::LOG_WITH_RESPECT_TO) +
                                                     QString::fromUtf8(eq->variable_name(request.variable)) +
                                                     QLatin1Char('\n'));
}

CommandResult Workbench::power_series_now(const SeriesRequest& request) {
    const QString refused = refusal(Calculation::power_series);
    if (!refused.isEmpty()) return CommandResult::failed(refused);
    // The dialog refuses these too; a request from elsewhere (zymc) gets the
    // same words instead of the engine's factorial overflow.
    if (request.terms < 1) return CommandResult::failed(text(workbench_msg::BAD_TERMS));
    // Both limits are tested before begin_calculation, so a refused request leaves the variables
    // untouched.
    if (request.terms > MAX_SERIES_TERMS) return CommandResult::failed(text(workbench_msg::TOO_MANY_TERMS));
    Equation* eq = current_equation();
    // The range is passed back unchanged; only the values matter, since the variable's value is
    // the point the series is taken about.
    const Snapshot before = begin_calculation(*eq, request.values, settings_.calc);
    std::unique_ptr<Equation> series;
    CommandResult result;
    // No variable counts as swept: the chosen one stays at its point, so an e at 0 is worth the
    // notice even when the series is in e.
    if (!run(workbench_msg::CALC_POWER_SERIES, *eq, before, {},
             [&](WorkMonitor& m) { series = zym::power_series(*eq, request.variable, request.terms, &m); },
             result))
        return result;
    if (!reads_back(parser_, *series))
        return CommandResult::failed(text(workbench_msg::RESULT_WOULD_NOT_READ_BACK).arg(text(workbench_msg::CALC_POWER_SERIES)));
    return append_derived(std::move(result), std::move(series), text(workbench_msg::LOG_SERIES) + QString::number(current_) +
                                                 text(workbench_msg::LOG_SERIES_ABOUT) +
                                                 QString::fromUtf8(eq->variable_name(request.variable)) +
                                                 text(workbench_msg::LOG_IS) + real(eq->variable_value(request.variable)) +
                                                 QLatin1Char('\n'));
}

// 0 stands for no variable. The first test has to come first, because two zeros are also equal and
// would get the wrong message. One zero beside a real variable, such as x 0 and y 1, is accepted.
QString ode_variables_refusal(int x_variable, int y_variable) {
    if (x_variable == 0 && y_variable == 0) return text(workbench_msg::ODE_NO_VARIABLES);
    if (x_variable == y_variable) return text(workbench_msg::ODE_SAME_VARIABLES);
    return {};
}

// The equation's text is the key, so an edit that changes the text loses the remembered y, and two
// equations with the same text share it. An empty key means nothing has been remembered.
std::optional<double> Workbench::last_initial_y(const Equation& eq) const {
    if (last_initial_y_.first.empty() || last_initial_y_.first != eq.text) return std::nullopt;
    return last_initial_y_.second;
}

CommandResult Workbench::solve_ode_now(const OdeRequest& request) {
    Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    if (eq->not_read) return CommandResult::failed(not_read_refusal(current_, *eq));
    // Without a y variable and an x variable that differ, the solution
    // would be a number that means nothing.
    if (const QString refused = ode_variables_refusal(request.x_variable, request.y_variable); !refused.isEmpty())
        return CommandResult::failed(refused);
    // Stored once the request is accepted but before the run, so it is kept even when the
    // calculation fails or is stopped.
    last_initial_y_ = {eq->text, request.initial_y};
    const Snapshot before =
        begin_calculation(*eq, request.values, {request.from, request.to, request.step, settings_.calc.acc});
    const CalcRange range = settings_.calc;
    OdeResult found;
    CommandResult result;
    std::optional<error_struct> failure;
    // Both variables are swept, because the method sets each of them as it steps.
    if (!run(workbench_msg::CALC_ODE, *eq, before, {request.x_variable, request.y_variable},
             keeping_error(failure,
                           [&](WorkMonitor& m) {
                               found = zym::solve_ode(*eq, request.x_variable, request.y_variable, range, request.initial_y, &m);
                           }),
             result)) {
        say_where_it_failed(result, failure, *eq, request.x_variable, range);
        return result;
    }
    outcome_.step_used = found.step_used;
    // An equation without an x variable still needs a name for x in the notices, so a fixed text
    // takes its place.
    note_solution(result, found,
                  request.x_variable == 0 ? text(workbench_msg::ODE_X_NAME)
                                          : QString::fromUtf8(eq->variable_name(request.x_variable)),
                  range);
    // Gives the log a text for number 0, which must not reach variable_name.
    auto name = [&](int n) { return n == 0 ? text(workbench_msg::LOG_NO_VARIABLE) : QString::fromUtf8(eq->variable_name(n)); };
    return output(std::move(result), found.value, text(workbench_msg::LOG_ODE) + QString::number(current_) + text(workbench_msg::LOG_ODE_Y) +
                             name(request.y_variable) + text(workbench_msg::LOG_ODE_X) + name(request.x_variable) +
                             text(workbench_msg::LOG_ODE_FROM) + real(range.from) + text(workbench_msg::LOG_ODE_TO) + real(range.to));
}

}  // namespace zym
