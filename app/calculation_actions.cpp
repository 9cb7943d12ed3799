/*
 * Runs the window's calculation commands in one pattern: check that the command may start, collect
 * a request through a dialog, pass it to the workbench and show the result. The equation and the
 * settings are read from the workbench on each call, so nothing is kept here in between. The check
 * comes before the current equation is dereferenced, and a refused command opens no dialog.
 */
#include "app/calculation_actions.h"

#include "app/mainwin.h"
#include "dialogs/diff.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/set_var.h"

namespace zym {

void CalculationActions::set_variables() {
    Workbench& model = main.workbench();
    const CommandResult started = model.begin_set_variables();
    if (!main.show_result(started)) return;
    // The request is passed on even after Cancel, leaving the workbench to deal with an
    // unconfirmed one; evaluate() checks the flag itself.
    main.show_result(model.set_variables(SetVar::ask(&main, *model.current_equation(), model.parser())));
}

void CalculationActions::evaluate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::evaluate)) return;
    const Equation& eq = *model.current_equation();
    EvaluateRequest request;
    // An equation without variables skips the dialog and is evaluated with an empty request.
    if (eq.variable_count() > 0) {
        SetVariablesRequest values = SetVar::ask(&main, eq, model.parser());
        // Cancel keeps the old values; the equation is evaluated all the same.
        if (values.confirmed) request.values = std::move(values.values);
        // The dialog's log lines are kept whether or not its values were confirmed.
        request.log_lines = std::move(values.log_lines);
    }
    main.show_result(model.evaluate(request));
}

void CalculationActions::integrate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::integrate)) return;
    if (auto request = NumInt::ask(&main, *model.current_equation(), model.settings().calc, model.parser()))
        main.show_result(model.integrate(*request));
}

void CalculationActions::find_root() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::find_root)) return;
    if (auto request = NumInt::ask_root(&main, *model.current_equation(), model.settings().calc, model.parser()))
        main.show_result(model.find_root(*request));
}

void CalculationActions::differentiate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::differentiate)) return;
    if (auto request = Diff::ask(&main, *model.current_equation())) main.show_result(model.differentiate(*request));
}

void CalculationActions::power_series() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::power_series)) return;
    if (auto request = PowerVar::ask(&main, *model.current_equation(), model.parser()))
        main.show_result(model.power_series(*request));
}

void CalculationActions::ode() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::ode)) return;
    const Equation& eq = *model.current_equation();
    // The dialog is also given the start value of the last run on this equation. If it returns no
    // request, nothing is solved.
    if (auto request = NumODE::ask(&main, eq, model.settings().calc, model.parser(), model.last_initial_y(eq)))
        main.show_result(model.solve_ode(*request));
}

}  // namespace zym
