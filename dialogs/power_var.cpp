/*
 * Runs the modal dialog that fills a SeriesRequest. The list and the value field work as a pair:
 * choosing a row makes listbox_selected set request_.variable and show that variable's stored
 * value, and button_ok writes the field back into request_.values for that same variable. The
 * number of terms is checked last, and ask hands the request out only once the dialog was
 * accepted.
 */
#include "dialogs/power_var.h"

#include <climits>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "dialogs/text_fit.h"
#include "dialogs/variable_list.h"
#include "engine/tree/equation.h"
#include "engine/symbolic/power_series.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {
// The terms field starts from DEFAULT_TERMS_TEXT, a separate constant, so a new default has to be
// set in both.
constexpr int DEFAULT_TERMS = 5;
}

std::optional<SeriesRequest> PowerVar::ask(QWidget* parent, const Equation& equation, EqnParser& parser) {
    PowerVar dialog(equation, &parser, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.request();
}

PowerVar::PowerVar(const Equation& equation, EqnParser* parser, const char* name, QWidget* parent)
    : EqnDialog(parser, parent, name, true), equation_(equation) {
    // Set by hand because the list is already on its first row before on_row is connected below,
    // so no signal reports it. Variables count from 1, rows from 0.
    request_.variable = 1;
    request_.terms = DEFAULT_TERMS;
    for (const auto& var : equation_.variables) request_.values.push_back(var->value);
    setFixedSize(350, 230);
    new_label(this, text(dialog_msg::POWER_SERIES_TITLE), {30, 10, 290, 15})->setAlignment(Qt::AlignCenter);
    QLabel* variable_label = new_label(this, text(dialog_msg::VARIABLE_LABEL), {30, 30, 100, 15});
    variable_label->setAlignment(Qt::AlignCenter);
    list_ = new VariableList(this, equation_, {30, 50, 100, 110});
    label_field(variable_label, list_);

    QLabel* value_label = new_label(this, text(dialog_msg::VALUE_LABEL), {180, 30, 100, 20});
    value_label->setAlignment(Qt::AlignCenter);
    value_ = new_number_field(this, equation_.variable_value(1), {180, 50, 150, 30});
    label_field(value_label, value_);
    QLabel* terms_label = new_label(this, text(dialog_msg::TERMS_LABEL), {180, 90, 100, 20});
    terms_label->setAlignment(Qt::AlignCenter);
    terms_field_ = new QLineEdit(dialog_msg::DEFAULT_TERMS_TEXT, this);
    terms_field_->setGeometry(180, 110, 150, 30);
    label_field(terms_label, terms_field_);
    name_dialog(this, text(dialog_msg::POWER_SERIES_TITLE));

    QPushButton* ok = new_button(this, text(dialog_msg::OK_BUTTON), {50, 180, 70, 30});
    QPushButton* cancel = new_button(this, text(dialog_msg::CANCEL_BUTTON), {230, 180, 70, 30});
    fit_texts(this);
    list_->setFocus();
    list_->ok_on_return([this] { button_ok(); });
    type_values_into(list_, value_);

    connect(ok, &QPushButton::clicked, this, &PowerVar::button_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(value_, &QLineEdit::returnPressed, this, &PowerVar::button_ok);
    connect(terms_field_, &QLineEdit::returnPressed, this, &PowerVar::button_ok);
    list_->on_row([this](int row) { listbox_selected(row); });
    // A double click shows the row's stored value again instead of accepting, which replaces a
    // number typed but not confirmed.
    list_->on_activated([this](int row) { listbox_selected(row); });
}

void PowerVar::listbox_selected(int row) {
    // Qt reports row -1 when no row is current; it must not reach the index below.
    if (row < 0 || row >= equation_.variable_count()) return;
    request_.variable = row + 1;
    show_number(value_, request_.values[static_cast<size_t>(row)]);
}

void PowerVar::button_ok() {
    const double point = get_field_value(value_);
    if (value_error) return show_value_error(text(dialog_msg::BAD_VALUE));
    // The point is the variable's working value from now on, even when the
    // number of terms is refused below.
    request_.values[static_cast<size_t>(request_.variable - 1)] = point;

    bool whole = false;
    // toUInt leaves whole false for an empty field, 2.5 or -3; 0 converts, so it needs its own
    // test.
    const uint terms = terms_field_->text().trimmed().toUInt(&whole);
    // The INT_MAX bound keeps the later cast to int exact: 3000000000 fits a 32-bit unsigned int
    // but not an int, and gets this message.
    if (!whole || terms == 0 || terms > static_cast<uint>(INT_MAX)) return show_field_error(this, text(workbench_msg::BAD_TERMS));
    // More terms would need factorials beyond the doubles.
    if (terms > static_cast<uint>(MAX_SERIES_TERMS)) return show_field_error(this, text(workbench_msg::TOO_MANY_TERMS));
    request_.terms = static_cast<int>(terms);
    accept();
}

}  // namespace zym
