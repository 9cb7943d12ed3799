/*
 * Each function here runs one modal dialog over local variables and turns what the user accepted
 * into a request, or returns nothing when the dialog is not accepted. Where a dialog can change
 * the equation's variable values, they are copied before it is built; on acceptance the edited
 * values go into the request and the copied ones back into the equation. Asking therefore leaves
 * an accepted change for the command to apply.
 */
#include "app/calculation_dialogs.h"

#include <vector>

#include "app/messages.h"
#include "dialogs/diff.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "engine/equation.h"

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

// The order is that of `eq.variables`, so a position in the result matches the index that
// `variable_at` takes in take_values.
std::vector<double> values_of(const Equation& eq) {
    std::vector<double> values;
    for (const auto& var : eq.variables) values.push_back(var->value);
    return values;
}

/// The values the dialog confirmed, with the equation's own put back: the
/// command gives them to it when it runs.
std::vector<double> take_values(Equation& eq, const std::vector<double>& before) {
    // Copied before the loop overwrites them. With {1, 2} before and {1, 5} after the dialog, {1,
    // 5} is returned and the equation holds {1, 2} again.
    std::vector<double> confirmed = values_of(eq);
    // Bounded by both counts, so neither the equation nor `before` is indexed past its end if
    // their lengths differ.
    for (int i = 0; i < eq.variable_count() && i < static_cast<int>(before.size()); ++i)
        eq.variable_at(i)->value = before[static_cast<size_t>(i)];
    return confirmed;
}

}  // namespace

std::optional<IntegrateRequest> ask_integration(QWidget* parent, Equation& eq, const CalcRange& range,
                                                EqnParser& parser) {
    const std::vector<double> before = values_of(eq);
    // The dialog gets a pointer to this copy, so its edits never reach the caller's range.
    CalcRange working = range;
    int variable = 0;
    NumInt dialog(&variable, &eq, &working, text(app_msg::INTEGRATE_TITLE), text(dialog_msg::RANGE_LABEL),
                  text(dialog_msg::STEP_SIZE_LABEL), &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return IntegrateRequest{variable, working.from, working.to, working.step, take_values(eq, before)};
}

std::optional<RootRequest> ask_root(QWidget* parent, Equation& eq, const CalcRange& range, EqnParser& parser) {
    const std::vector<double> before = values_of(eq);
    CalcRange working = range;
    // The dialog edits `step`, so the accuracy travels in that field and is read back from it for
    // the request.
    working.step = range.acc;
    int variable = 0;
    NumInt dialog(&variable, &eq, &working, text(app_msg::ROOT_TITLE), text(app_msg::ROOT_RANGE), text(app_msg::ROOT_STEP),
                  &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return RootRequest{variable, working.from, working.to, working.step, take_values(eq, before)};
}

std::optional<DerivativeRequest> ask_derivative(QWidget* parent, const Equation& eq) {
    int variable = 0;
    // No values are saved here: the equation is const and the request carries just the variable's
    // index.
    Diff dialog(&variable, &eq, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return DerivativeRequest{variable};
}

std::optional<SeriesRequest> ask_series(QWidget* parent, Equation& eq, EqnParser& parser) {
    const std::vector<double> before = values_of(eq);
    int variable = 1;
    int terms = 0;
    PowerVar dialog(&eq, &variable, &terms, &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return SeriesRequest{variable, terms, take_values(eq, before)};
}

std::optional<OdeRequest> ask_ode(QWidget* parent, Equation& eq, const CalcRange& range, EqnParser& parser,
                                  std::optional<double> initial_y) {
    const std::vector<double> before = values_of(eq);
    CalcRange working = range;
    int x_variable = 0;
    int y_variable = 0;
    double initial = 0;
    NumODE dialog(&x_variable, &y_variable, &working, &initial, &eq, &parser, nullptr, parent);
    // Must precede exec() for the user to see it; without an earlier value the dialog keeps the
    // start it was built with.
    if (initial_y) dialog.set_initial_y(*initial_y);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return OdeRequest{x_variable, y_variable, working.from, working.to, working.step, initial,
                      take_values(eq, before)};
}
