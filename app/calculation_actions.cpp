#include "app/calculation_actions.h"

#include "app/calculation_dialogs.h"
#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/set_var.h"

void CalculationActions::run_set_variables(QTextStream* log) {
    Workbench& model = main.workbench();
    Equation* eq = model.current_equation();
    std::vector<double> before;
    for (const auto& var : eq->variables) before.push_back(var->value);
    SetVar dialog(eq, log, &model.parser(), nullptr, &main);
    dialog.exec();
    model.record_values(model.current(), before);
}

void CalculationActions::set_variables() {
    Workbench& model = main.workbench();
    const CommandResult started = model.begin_set_variables();
    if (!main.show_result(started)) return;
    run_set_variables(model.log().stream());
}

void CalculationActions::evaluate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::evaluate)) return;
    // Cancel keeps the old values; the equation is evaluated all the same.
    if (model.current_equation()->variable_count() > 0) run_set_variables(model.log().stream());
    main.show_result(model.evaluate());
}

void CalculationActions::integrate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::integrate)) return;
    if (auto request = ask_integration(&main, *model.current_equation(), model.settings().calc, model.parser()))
        main.show_result(model.integrate(*request));
}

void CalculationActions::find_root() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::find_root)) return;
    if (auto request = ask_root(&main, *model.current_equation(), model.settings().calc, model.parser()))
        main.show_result(model.find_root(*request));
}

void CalculationActions::differentiate() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::differentiate)) return;
    if (auto request = ask_derivative(&main, *model.current_equation()))
        main.show_result(model.differentiate(*request));
}

void CalculationActions::power_series() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::power_series)) return;
    if (auto request = ask_series(&main, *model.current_equation(), model.parser()))
        main.show_result(model.power_series(*request));
}

void CalculationActions::ode() {
    Workbench& model = main.workbench();
    if (!main.may_start(Calculation::ode)) return;
    Equation& eq = *model.current_equation();
    if (auto request = ask_ode(&main, eq, model.settings().calc, model.parser(), model.last_initial_y(eq)))
        main.show_result(model.solve_ode(*request));
}
