// The window's side of the calculation commands: each runs its dialog on
// the current equation and hands the request to the workbench, which
// calculates, logs and returns the output pane's text or a new equation.
#include "app/calculation_dialogs.h"
#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/set_var.h"

bool Math_Main::may_start(Calculation calculation) {
    const QString refused = model.refusal(calculation);
    if (refused.isEmpty()) return true;
    report_error(refused);
    return false;
}

void Math_Main::run_set_variables(QTextStream* log) {
    Equation* eq = model.current_equation();
    std::vector<double> before;
    for (const auto& var : eq->variables) before.push_back(var->value);
    SetVar dialog(eq, log, &model.parser(), nullptr, this);
    dialog.exec();
    model.record_values(model.current(), before);
}

void Math_Main::set_variables() {
    const CommandResult started = model.begin_set_variables();
    if (!show_result(started)) return;
    run_set_variables(model.log().stream());
}

void Math_Main::evaluate() {
    if (!may_start(Calculation::evaluate)) return;
    // Cancel keeps the old values; the equation is evaluated all the same.
    if (model.current_equation()->variable_count() > 0) run_set_variables(model.log().stream());
    show_result(model.evaluate());
}

void Math_Main::integrate() {
    if (!may_start(Calculation::integrate)) return;
    if (auto request = ask_integration(this, *model.current_equation(), model.settings().calc, model.parser()))
        show_result(model.integrate(*request));
}

void Math_Main::find_root() {
    if (!may_start(Calculation::find_root)) return;
    if (auto request = ask_root(this, *model.current_equation(), model.settings().calc, model.parser()))
        show_result(model.find_root(*request));
}

void Math_Main::differentiate() {
    if (!may_start(Calculation::differentiate)) return;
    if (auto request = ask_derivative(this, *model.current_equation()))
        show_result(model.differentiate(*request));
}

void Math_Main::power_series() {
    if (!may_start(Calculation::power_series)) return;
    if (auto request = ask_series(this, *model.current_equation(), model.parser()))
        show_result(model.power_series(*request));
}

void Math_Main::ode() {
    if (!may_start(Calculation::ode)) return;
    Equation& eq = *model.current_equation();
    if (auto request = ask_ode(this, eq, model.settings().calc, model.parser(), model.last_initial_y(eq)))
        show_result(model.solve_ode(*request));
}
