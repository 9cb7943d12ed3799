#include "dialogs/dialog_widgets.h"

#include "dialogs/button_keys.h"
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

void show_number(QLineEdit* field, double value) {
    field->setText(QString::fromStdString(format_field(value)));
}
