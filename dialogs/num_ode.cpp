/*
 * Runs the modal dialog that fills an OdeRequest. The constructor copies the range and the
 * variables' values into request_ and builds the widgets; set_var replaces only the values, and
 * button_ok reads the fields and lists, checks them and writes the rest before accepting. A
 * refused entry leaves button_ok without accept, so the dialog stays open for correction. ask
 * reads request_ only after an accepted exec, so Cancel drops every edit, those made through
 * set_var included.
 */
#include "dialogs/num_ode.h"

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "dialogs/set_var.h"
#include "dialogs/text_fit.h"
#include "dialogs/variable_list.h"
#include "engine/tree/equation.h"
#include "workbench/ode_variables.h"

namespace zym {

namespace {

/// Puts the list (NONE first, then the variables) on the variable of that
/// name, when the equation has one.
void preselect(QListWidget* list, const char* name) {
    const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    // Row 0 is the NONE entry, so a match there is not taken as a variable. Without a match the
    // list stays on row 0, where VariableList put it.
    if (!found.isEmpty() && list->row(found.first()) > 0) list->setCurrentRow(list->row(found.first()));
}

}  // namespace

std::optional<OdeRequest> NumODE::ask(QWidget* parent, const Equation& equation, const CalcRange& range,
                                      EqnParser& parser, std::optional<double> initial_y) {
    NumODE dialog(equation, range, &parser, nullptr, parent);
    if (initial_y) dialog.set_initial_y(*initial_y);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.request();
}

NumODE::NumODE(const Equation& equation, const CalcRange& range, EqnParser* parser, const char* name,
               QWidget* parent)
    : EqnDialog(parser, parent, name, true), equation_(equation) {
    request_.from = range.from;
    request_.to = range.to;
    request_.step = range.step;
    // Values are stored in the equation's variable order, so variable n has its value at index n -
    // 1.
    for (const auto& var : equation_.variables) request_.values.push_back(var->value);
    setFixedSize(490, 320);
    new_label(this, text(dialog_msg::SOLVE_ODE_TITLE), {50, 10, 390, 15})->setAlignment(Qt::AlignCenter);
    name_dialog(this, text(dialog_msg::SOLVE_ODE_TITLE));
    QLabel* x_label = new_label(this, text(dialog_msg::X_VARIABLE_LABEL), {30, 40, 100, 15});
    x_label->setAlignment(Qt::AlignCenter);
    x_list_ = new VariableList(this, equation_, {30, 70, 100, 110}, text(dialog_msg::NO_VARIABLE_ENTRY));
    label_field(x_label, x_list_);
    QLabel* y_label = new_label(this, text(dialog_msg::Y_VARIABLE_LABEL), {160, 40, 100, 15});
    y_label->setAlignment(Qt::AlignCenter);
    y_list_ = new VariableList(this, equation_, {160, 70, 100, 110}, text(dialog_msg::NO_VARIABLE_ENTRY));
    label_field(y_label, y_list_);
    preselect(x_list_, "x");
    preselect(y_list_, "y");

    new_label(this, text(dialog_msg::RANGE_LABEL), {310, 30, 150, 15});
    QLabel* from_label = new_label(this, text(dialog_msg::FROM_LABEL), {310, 50, 150, 15});
    from_ = new_number_field(this, range.from, {310, 70, 150, 30});
    label_field(from_label, from_);
    QLabel* to_label = new_label(this, text(dialog_msg::TO_LABEL), {310, 110, 150, 15});
    to_ = new_number_field(this, range.to, {310, 130, 150, 30});
    label_field(to_label, to_);
    QLabel* step_label = new_label(this, text(dialog_msg::STEP_SIZE_LABEL), {310, 170, 150, 15});
    step_ = new_number_field(this, range.step, {310, 190, 150, 30});
    label_field(step_label, step_);
    QLabel* initial_label = new_label(this, text(dialog_msg::INITIAL_Y_LABEL), {310, 230, 150, 15});
    initial_ = new QLineEdit(dialog_msg::INITIAL_Y_TEXT, this);
    initial_->setGeometry(310, 250, 150, 30);
    label_field(initial_label, initial_);

    QPushButton* set_variables = new_button(this, text(dialog_msg::SET_VARIABLES_BUTTON), {40, 205, 70, 30});
    QPushButton* ok = new_button(this, text(dialog_msg::OK_BUTTON), {40, 260, 70, 30});
    QPushButton* cancel = new_button(this, text(dialog_msg::CANCEL_BUTTON), {170, 260, 70, 30});
    // fit_texts handles the labels and buttons that exist at this moment, so it comes after the
    // last of them. It may enlarge the 490 by 320 set above but does not shrink it.
    fit_texts(this);
    x_list_->setFocus();
    // A number typed in either list starts the range.
    for (VariableList* list : {x_list_, y_list_}) type_values_into(list, from_);

    connect(set_variables, &QPushButton::clicked, this, &NumODE::set_var);
    connect(ok, &QPushButton::clicked, this, &NumODE::button_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* field : {from_, to_, step_, initial_})
        connect(field, &QLineEdit::returnPressed, this, &NumODE::button_ok);
    // A double click or Return on a row of either list is OK.
    for (VariableList* list : {x_list_, y_list_}) list->on_activated([this](int) { button_ok(); });
}

void NumODE::button_ok() {
    // Each read is followed at once by its value_error check, so the message names the field that
    // failed, and the first bad field ends the attempt.
    const double from = get_field_value(from_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_FROM));
    const double to = get_field_value(to_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_TO));
    const double step = get_field_value(step_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_STEP));
    const double initial = get_field_value(initial_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_INITIAL));
    // Written as a negated less-than so that a NaN is refused as well as an empty or reversed
    // range: 1 to 1 and 2 to 1 both stop here.
    if (!(from < to)) return show_field_error(this, text(dialog_msg::FROM_NOT_BELOW_TO));
    if (!(step > 0)) return show_field_error(this, text(dialog_msg::STEP_NOT_POSITIVE));
    const QString refused = ode_variables_refusal(x_list_->currentRow(), y_list_->currentRow());
    if (!refused.isEmpty()) return show_error_box(this, refused);

    // Written only after the last check, so a refused OK leaves these members as they were. NONE
    // takes row 0, so a row is already the 1-based variable number: the first variable sits on row
    // 1 and needs no + 1.
    request_.x_variable = x_list_->currentRow();
    request_.y_variable = y_list_->currentRow();
    request_.from = from;
    request_.to = to;
    request_.step = step;
    request_.initial_y = initial;
    accept();
}

void NumODE::set_initial_y(double y) { show_number(initial_, y); }

void NumODE::set_var() {
    // The values travel in the request; the lines typed here are not logged.
    const SetVariablesRequest set = SetVar::ask(this, equation_, *parser, request_.values);
    // On Cancel the earlier working values stay. Since SetVar starts from request_.values, opening
    // it a second time shows what was confirmed the first time.
    if (set.confirmed) request_.values = set.values;
}

}  // namespace zym
