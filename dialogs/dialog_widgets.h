#pragma once
// The widgets the parameter dialogs are built of, at fixed geometry (the
// dialog's fit_texts then grows labels and buttons to their texts): a
// label, a number field showing a value as %G with six digits (so that it
// reads back through get_value), a push button that never becomes the
// dialog's default button and that Return presses when it has the focus.
// The list of an equation's variables is the VariableList (variable_list.h).

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>

#include <optional>

class QAbstractItemView;

namespace zym {

QLabel* new_label(QWidget* parent, const QString& text, const QRect& geometry);
QLineEdit* new_number_field(QWidget* parent, double value, const QRect& geometry);
/// Makes the label the field's buddy and its text the field's accessible
/// name: a screen reader reads the field as its label (item views take no
/// name from a buddy, so the name is set as well).
void label_field(QLabel* label, QWidget* field);
/// The dialog's accessible name: the command it asks for, whatever its caption.
void name_dialog(QWidget* dialog, const QString& command);
QPushButton* new_button(QWidget* parent, const QString& text, const QRect& geometry);
/// From now on a digit, sign or point (0-9 + - .) typed while the list has
/// the focus starts a new value in the field: the field takes the focus with
/// its text selected, as Tab leaves it, and the character replaces that
/// text, so Return then uses the typed value. Other keys stay the list's. A
/// disabled field takes nothing.
void type_values_into(QAbstractItemView* list, QLineEdit* field);
/// Puts the value into the field as %G with six significant digits.
void show_number(QLineEdit* field, double value);
/// The value show_number put into the field, when the field still holds the
/// text it showed (the user has not changed it); else none.
std::optional<double> untouched_number(const QLineEdit* field);

}  // namespace zym
