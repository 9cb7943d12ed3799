/*
 * Runs the modal dialog that edits a working copy of an equation's values, held in answer_. The
 * single field belongs to current_row_: value_changed stores its number for that row,
 * listbox_selected does this before moving to another row, and ok_pressed does it once more before
 * confirming. Row, vector index and variable position are the same number, counted from 0.
 */
#include "dialogs/set_var.h"

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/text_fit.h"
#include "dialogs/variable_list.h"
#include "dialogs/variable_log.h"
#include "engine/tree/equation.h"

namespace zym {

namespace {

std::vector<double> values_of(const Equation& equation) {
    std::vector<double> values;
    for (const auto& var : equation.variables) values.push_back(var->value);
    return values;
}

}  // namespace

SetVariablesRequest SetVar::ask(QWidget* parent, const Equation& equation, EqnParser& parser,
                                std::vector<double> values) {
    SetVar dialog(equation, std::move(values), &parser, nullptr, parent);
    // The result of exec is not looked at: the answer carries confirmed, which callers must test
    // before using the values, since after Cancel the vector still holds the edits.
    dialog.exec();
    return dialog.request();
}

SetVar::SetVar(const Equation& equation, std::vector<double> values, EqnParser* parser, const char* name,
               QWidget* parent)
    : EqnDialog(parser, parent, name, true), equation_(equation) {
    setFixedSize(350, 230);
    new_label(this, text(dialog_msg::SET_VAR_TITLE), {30, 10, 290, 15})->setAlignment(Qt::AlignCenter);
    QLabel* variable_label = new_label(this, text(dialog_msg::VARIABLE_LABEL), {30, 30, 100, 15});
    variable_label->setAlignment(Qt::AlignCenter);
    QLabel* value_label = new_label(this, text(dialog_msg::VALUE_LABEL), {180, 30, 100, 20});
    value_label->setAlignment(Qt::AlignCenter);

    list_ = new VariableList(this, equation_, {30, 50, 100, 110});
    field_ = new QLineEdit(this);
    field_->setGeometry(180, 50, 150, 30);
    label_field(variable_label, list_);
    label_field(value_label, field_);
    name_dialog(this, text(dialog_msg::SET_VAR_TITLE));

    QPushButton* ok = new_button(this, text(dialog_msg::OK_BUTTON), {50, 180, 70, 30});
    QPushButton* cancel = new_button(this, text(dialog_msg::CANCEL_BUTTON), {230, 180, 70, 30});
    fit_texts(this);

    count_ = equation_.variable_count();
    answer_.values = values.empty() ? values_of(equation_) : std::move(values);
    // Gives every row a value to index: with three variables, {1, 2} becomes {1, 2, 0}, and a
    // longer vector is cut.
    answer_.values.resize(static_cast<size_t>(count_));
    if (count_ > 0) {
        current_row_ = 0;
        show_current_value();
    }
    list_->setFocus();
    list_->ok_on_return([this] { ok_pressed(); });
    type_values_into(list_, field_);

    connect(ok, &QPushButton::clicked, this, &SetVar::ok_pressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(field_, &QLineEdit::returnPressed, this, &SetVar::ok_pressed);
    // Connected after the first row was made current, so building the list
    // takes nothing from the empty field.
    list_->on_row([this](int row) { listbox_selected(row); });
    list_->on_activated([this](int row) { listbox_selected(row); });
}

void SetVar::show_current_value() {
    show_number(field_, answer_.values[static_cast<size_t>(current_row_)]);
}

void SetVar::value_changed() {
    if (current_row_ < 0) return;
    const double value = get_field_value(field_);
    // The row keeps its former value and gets no log line, but the callers go on: the selection
    // still moves, and OK still accepts.
    if (value_error) {
        show_value_error(text(dialog_msg::BAD_VALUE));
        return;
    }
    answer_.values[static_cast<size_t>(current_row_)] = value;
    // Logged for each value taken, changed or not: moving from row 0 to row 1 and pressing OK adds
    // two lines.
    answer_.log_lines << variable_log_line(equation_.variable_at(current_row_)->name, value);
}

void SetVar::listbox_selected(int row) {
    if (row < 0 || row >= count_) return;
    // Must run while current_row_ is still the old row; after the assignment the old variable's
    // number would land in the newly chosen one.
    value_changed();
    current_row_ = row;
    show_current_value();
}

void SetVar::ok_pressed() {
    value_changed();
    answer_.confirmed = true;
    accept();
}

}  // namespace zym
