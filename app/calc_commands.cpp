// The calculation commands on the current equation: Set Variables,
// Evaluate, Integrate, Find Root, Differentiate, Power Series and Ord Diff
// Eq. Each asks for its parameters in a dialog, runs the engine and shows a
// number in the output pane or adds a new equation; its log line is written
// only after the engine has succeeded.
#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/calculation_progress.h"
#include "dialogs/diff.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/set_var.h"
#include "engine/error.h"
#include "engine/work_monitor.h"

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

/// A real in the log: the text stream's default format, six significant
/// digits as %g.
QString real(double value) { return QString::number(value, 'g', 6); }

}  // namespace

// ---------------------------------------------------------------------------
// Shared steps

Equation* Math_Main::current_equation() {
    if (!need_current()) return nullptr;
    return equation(current);
}

bool Math_Main::need_variables(const Equation& eq, const char* message) {
    if (eq.variable_count() > 0) return true;
    show_message(msg::ERROR_CAPTION, text(message));
    return false;
}

Math_Main::CalcSnapshot Math_Main::snapshot(const Equation& eq) const {
    CalcSnapshot s{doc_settings.calc, {}};
    for (const auto& var : eq.variables) s.values.push_back(var->value);
    return s;
}

bool Math_Main::run_calculation(const char* name, Equation& eq, const CalcSnapshot& before,
                                const std::function<void(WorkMonitor&)>& job) {
    try {
        run_with_progress(this, text(name), job);
        return true;
    } catch (const error_struct& e) {
        // A cancelled calculation (ErrorCode 0, shown as nothing) leaves the
        // program as it was before the command.
        if (e.code == ERR_NONE) {
            doc_settings.calc = before.range;
            for (int i = 0; i < eq.variable_count() && i < static_cast<int>(before.values.size()); ++i)
                eq.variable_at(i)->value = before.values[static_cast<size_t>(i)];
        }
        show_error(e.code, e.text, e.text_owned);
        return false;
    }
}

void Math_Main::append_derived(std::unique_ptr<Equation> eq, const QString& first_log_line) {
    append_equation(std::move(eq));
    const int m = equation_count();
    log.write(first_log_line + text(msg::LOG_NEW_EQUATION) + QString::number(m) + text(msg::LOG_IS) +
              QString::fromStdString(equation(m)->text) + QLatin1Char('\n'));
    set_current(m);
}

// ---------------------------------------------------------------------------
// Commands

void Math_Main::set_variables() {
    Equation* eq = current_equation();
    if (eq == nullptr || !need_variables(*eq, msg::NO_VARIABLES)) return;
    SetVar dialog(eq, log.stream(), &parser, nullptr, this);
    // Written before the dialog runs, whether or not it is then confirmed.
    log.write(text(msg::LOG_SET_VARIABLES) + QString::number(current) + QLatin1Char('\n'));
    dialog.exec();
}

void Math_Main::evaluate() {
    Equation* eq = current_equation();
    if (eq == nullptr) return;
    if (eq->variable_count() > 0) {
        // Cancel keeps the old values; the equation is evaluated all the same.
        SetVar dialog(eq, log.stream(), &parser, nullptr, this);
        dialog.exec();
    }
    try {
        const double value = eq->evaluate();
        log.write(text(msg::LOG_EVALUATE) + QString::number(current));
        output_value(value);
    } catch (const error_struct& e) {
        show_error(e.code, e.text, e.text_owned);
    }
}

void Math_Main::integrate() {
    Equation* eq = current_equation();
    if (eq == nullptr || !need_variables(*eq, msg::NO_VARIABLE_TO_INTEGRATE)) return;
    const CalcSnapshot before = snapshot(*eq);
    int var = 0;
    NumInt dialog(&var, eq, &doc_settings.calc, text(msg::INTEGRATE_TITLE), text(msg::RANGE_LABEL),
                  text(msg::STEP_SIZE_LABEL), &parser, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;

    const CalcRange range = doc_settings.calc;
    double result = 0;
    if (!run_calculation(msg::CALC_INTEGRATE, *eq, before,
                         [&](WorkMonitor& m) { result = eq->integrate(range, var, &m); }))
        return;
    log.write(text(msg::LOG_INTEGRATE) + QString::number(current));
    output_value(result);
}

void Math_Main::find_root() {
    Equation* eq = current_equation();
    if (eq == nullptr || !need_variables(*eq, msg::NO_VARIABLE_FOR_ROOT)) return;
    const CalcSnapshot before = snapshot(*eq);
    CalcRange& calc = doc_settings.calc;
    // The dialog's third field shows and edits the accuracy.
    const double step = calc.step;
    calc.step = calc.acc;
    int var = 0;
    NumInt dialog(&var, eq, &calc, text(msg::ROOT_TITLE), text(msg::ROOT_RANGE), text(msg::ROOT_STEP), &parser,
                  nullptr, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    calc.acc = calc.step;
    calc.step = step;
    if (!accepted) return;

    const CalcRange range = calc;
    double result = 0;
    if (!run_calculation(msg::CALC_FIND_ROOT, *eq, before,
                         [&](WorkMonitor& m) { result = eq->find_root(range, var, &m); }))
        return;
    log.write(text(msg::LOG_ROOT) + QString::number(current) + text(msg::LOG_ROOT_RANGE) + real(range.from) +
              text(msg::LOG_LESS_THAN) + QString::fromUtf8(eq->variable_name(var)) + text(msg::LOG_LESS_THAN) +
              real(range.to));
    output_value(result);
}

void Math_Main::differentiate() {
    Equation* eq = current_equation();
    if (eq == nullptr || !need_variables(*eq, msg::NO_VARIABLE_TO_DIFFERENTIATE)) return;
    int var = 0;
    Diff dialog(&var, eq, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;

    auto derivative = std::make_unique<Equation>();
    if (!run_calculation(msg::CALC_DIFFERENTIATE, *eq, snapshot(*eq),
                         [&](WorkMonitor& m) { eq->differentiate(derivative.get(), var, parser, &m); }))
        return;
    derivative->radians = doc_settings.radians;
    append_derived(std::move(derivative), text(msg::LOG_DIFFERENTIATE) + QString::number(current) +
                                              text(msg::LOG_WITH_RESPECT_TO) +
                                              QString::fromUtf8(eq->variable_name(var)) + QLatin1Char('\n'));
}

void Math_Main::power_series() {
    Equation* eq = current_equation();
    if (eq == nullptr || !need_variables(*eq, msg::NO_VARIABLE_FOR_SERIES)) return;
    const CalcSnapshot before = snapshot(*eq);
    int var = 1;
    int terms = 0;
    PowerVar dialog(eq, &var, &terms, &parser, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;

    auto series = std::make_unique<Equation>();
    if (!run_calculation(msg::CALC_POWER_SERIES, *eq, before,
                         [&](WorkMonitor& m) { eq->power_series(series.get(), var, terms, parser, &m); }))
        return;
    append_derived(std::move(series), text(msg::LOG_SERIES) + QString::number(current) +
                                          text(msg::LOG_SERIES_ABOUT) + QString::fromUtf8(eq->variable_name(var)) +
                                          text(msg::LOG_IS) + real(eq->variable_value(var)) + QLatin1Char('\n'));
}

void Math_Main::ode() {
    Equation* eq = current_equation();
    if (eq == nullptr) return;
    const CalcSnapshot before = snapshot(*eq);
    // The initial y value travels to the solver in acc and is not kept.
    const double acc = doc_settings.calc.acc;
    int xvar = 0;
    int yvar = 0;
    NumODE dialog(&xvar, &yvar, &doc_settings.calc, eq, &parser, nullptr, this);
    if (dialog.exec() == QDialog::Accepted) {
        const CalcRange range = doc_settings.calc;
        double result = 0;
        if (run_calculation(msg::CALC_ODE, *eq, before,
                            [&](WorkMonitor& m) { result = eq->solve_ode(range, xvar, yvar, &m); })) {
            auto name = [&](int n) {
                return n == 0 ? text(msg::LOG_NO_VARIABLE) : QString::fromUtf8(eq->variable_name(n));
            };
            log.write(text(msg::LOG_ODE) + QString::number(current) + text(msg::LOG_ODE_Y) + name(yvar) +
                      text(msg::LOG_ODE_X) + name(xvar) + text(msg::LOG_ODE_FROM) + real(range.from) +
                      text(msg::LOG_ODE_TO) + real(range.to));
            output_value(result);
        }
    }
    doc_settings.calc.acc = acc;
}
