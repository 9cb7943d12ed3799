/*
 * One dialog serves two commands, numerical integration and root finding, which differ in their
 * captions and in what the third field means. The static functions open it on the caller's range
 * and turn an accepted dialog into a request. OK checks the fields from top to bottom and stores
 * the variable and range only when all pass, so a refused entry leaves the dialog open with its
 * earlier state. Variable values are edited in the dialog's own list and leave with the request;
 * the equation itself is not written to.
 */
#include "dialogs/num_int.h"

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "dialogs/set_var.h"
#include "dialogs/text_fit.h"
#include "dialogs/variable_list.h"
#include "engine/tree/equation.h"
#include "workbench/utf8_text.h"

namespace zym {

std::optional<IntegrateRequest> NumInt::ask(QWidget* parent, const Equation& equation, const CalcRange& range,
                                            EqnParser& parser) {
    NumInt dialog(equation, range, text(dialog_msg::INTEGRATE_TITLE), text(dialog_msg::RANGE_LABEL),
                  text(dialog_msg::STEP_SIZE_LABEL), &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const CalcRange& r = dialog.range();
    return IntegrateRequest{dialog.variable(), r.from, r.to, r.step, dialog.values()};
}

std::optional<RootRequest> NumInt::ask_root(QWidget* parent, const Equation& equation, const CalcRange& range,
                                            EqnParser& parser) {
    CalcRange shown = range;
    // The accuracy travels in the step member of a local copy: with step 0.1 and acc 0.001 the
    // third field shows 0.001, and r.step below is the accuracy the user accepted. The caller's
    // range keeps both numbers.
    shown.step = range.acc;
    NumInt dialog(equation, shown, text(dialog_msg::ROOT_TITLE), text(dialog_msg::ROOT_RANGE),
                  text(dialog_msg::ROOT_STEP), &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const CalcRange& r = dialog.range();
    return RootRequest{dialog.variable(), r.from, r.to, r.step, dialog.values()};
}

NumInt::NumInt(const Equation& equation, const CalcRange& range, const QString& title, const QString& range_label,
               const QString& step_label, EqnParser* parser, const char* name, QWidget* parent)
    : EqnDialog(parser, parent, name, true), equation_(equation), range_(range), step_label_(step_label) {
    // One value per variable, in the equation's order, so that Set Variables and the request can
    // match them by position.
    for (const auto& var : equation_.variables) values_.push_back(var->value);
    setFixedSize(360, 280);
    new_label(this, title, {30, 10, 300, 15})->setAlignment(Qt::AlignCenter);
    name_dialog(this, title);
    QLabel* variable_label = new_label(this, text(dialog_msg::VARIABLE_LABEL), {30, 30, 100, 15});
    variable_label->setAlignment(Qt::AlignCenter);

    list_ = new VariableList(this, equation_, {30, 50, 100, 130});
    label_field(variable_label, list_);

    new_label(this, range_label, {180, 30, 150, 20});
    QLabel* from_label = new_label(this, text(dialog_msg::FROM_LABEL), {180, 50, 150, 20});
    from_ = new_number_field(this, range_.from, {180, 70, 150, 30});
    label_field(from_label, from_);
    QLabel* to_label = new_label(this, text(dialog_msg::TO_LABEL), {180, 110, 150, 20});
    to_ = new_number_field(this, range_.to, {180, 130, 150, 30});
    label_field(to_label, to_);
    QLabel* step_text = new_label(this, step_label, {180, 170, 150, 20});
    step_ = new_number_field(this, range_.step, {180, 190, 150, 30});
    label_field(step_text, step_);

    QPushButton* ok = new_button(this, text(dialog_msg::OK_BUTTON), {40, 240, 70, 30});
    QPushButton* set_variables = new_button(this, text(dialog_msg::SET_VARIABLES_BUTTON), {145, 240, 70, 30});
    QPushButton* cancel = new_button(this, text(dialog_msg::CANCEL_BUTTON), {250, 240, 70, 30});
    // Runs after the last label and button has been made, since it can fit only the children that
    // exist by then.
    fit_texts(this);
    list_->setFocus();
    list_->ok_on_return([this] { button_ok(); });
    type_values_into(list_, from_);

    connect(ok, &QPushButton::clicked, this, &NumInt::button_ok);
    connect(set_variables, &QPushButton::clicked, this, &NumInt::set_var);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // No button here is a default button, so Return in a field needs its own connection to reach
    // the same checks as OK.
    for (QLineEdit* field : {from_, to_, step_}) connect(field, &QLineEdit::returnPressed, this, &NumInt::button_ok);
}

void NumInt::button_ok() {
    // Each read sets value_error afresh, so it must be tested before the next field is read, or a
    // good later field would hide a bad earlier one. An untouched field returns its exact value:
    // 1/3 shown as 0.333333 comes back as 1/3.
    const double from = get_field_value(from_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_FROM));
    const double to = get_field_value(to_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_TO));
    // The third field is named as its label names it: the step size of an
    // integration, the accuracy of a root.
    const QString step_name = step_label_ == text(dialog_msg::ROOT_STEP)         ? text(dialog_msg::ROOT_STEP_NAME)
                              : step_label_ == text(dialog_msg::STEP_SIZE_LABEL) ? text(dialog_msg::STEP_SIZE_NAME)
                                                                                 : step_label_.toLower();
    const QString bad_step = text(dialog_msg::BAD_NAMED_VALUE).arg(step_name);
    const double step = get_field_value(step_);
    if (value_error) return show_value_error(bad_step);
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with 0 and negative numbers. The text did parse, so there is no value_error_cause to show
    // and the second line gives the reason instead.
    if (!(step > 0))
        return show_error_box(this, bad_step + QLatin1Char('\n') + text(dialog_msg::NAMED_NOT_POSITIVE).arg(step_name));
    // Equal bounds are refused too: from 1 to 1 fails, as does a NaN on either side.
    if (!(from < to)) return show_field_error(this, text(dialog_msg::FROM_NOT_BELOW_TO));

    variable_ = list_->currentRow() + 1;
    range_.from = from;
    range_.to = to;
    range_.step = step;
    accept();
}

void NumInt::set_var() {
    // The values travel in the request; the lines typed here are no
    // command's and are not logged.
    const SetVariablesRequest set = SetVar::ask(this, equation_, *parser, values_);
    // Leaving Set Variables without confirming keeps the earlier values, and opening it again
    // passes in those confirmed last.
    if (set.confirmed) values_ = set.values;
}

}  // namespace zym
