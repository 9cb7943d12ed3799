/*
 * Builds labels, fields, buttons and lists as children of the given parent, which deletes them
 * with itself. A number field also carries its unrounded value in a dynamic property: show_number
 * writes text and property together, and untouched_number trusts the property only while the text
 * still matches it.
 */
#include "dialogs/dialog_widgets.h"

#include "dialogs/button_keys.h"
#include "engine/equation.h"
#include "engine/number_format.h"

QLabel* new_label(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* new_number_field(QWidget* parent, double value, const QRect& geometry) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(geometry);
    show_number(field, value);
    return field;
}

QPushButton* new_button(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    press_on_return(button);
    return button;
}

QListWidget* new_variable_list(QWidget* parent, const Equation& equation, const QRect& geometry,
                               const char* first_entry) {
    auto* list = new QListWidget(parent);
    list->setGeometry(geometry);
    // With a first entry the variables start at row 1, so a row is then one more than the
    // variable's index.
    if (first_entry != nullptr) list->addItem(QString::fromUtf8(first_entry));
    for (const auto& var : equation.variables) list->addItem(QString::fromUtf8(var->name));
    list->setCurrentRow(0);
    return list;
}

namespace {
// The exact value behind a field's six-digit text.
constexpr const char* SHOWN_VALUE = "zym_shown_value";
}  // namespace

void show_number(QLineEdit* field, double value) {
    field->setText(QString::fromStdString(format_field(value)));
    field->setProperty(SHOWN_VALUE, value);
}

std::optional<double> untouched_number(const QLineEdit* field) {
    const QVariant shown = field->property(SHOWN_VALUE);
    if (!shown.isValid()) return std::nullopt;
    const double value = shown.toDouble();
    // One third shows as 0.333333, and that text unchanged gives back the full double. Retyping
    // the same digits counts as untouched too.
    if (field->text() != QString::fromStdString(format_field(value))) return std::nullopt;
    return value;
}
