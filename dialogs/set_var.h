#pragma once
// Sets the values of an equation's variables. The dialog edits a working
// copy, so Cancel discards every change; OK gives every variable its
// working value.

#include <QLineEdit>
#include <QListWidget>
#include <QTextStream>

#include <vector>

#include "dialogs/eqn_dialog.h"

class Equation;

class SetVar : public EqnDialog {
    Q_OBJECT
public:
    /// `log` receives a line for every value taken into the working copy,
    /// or is null. The equation must outlive the dialog.
    SetVar(Equation* equation, QTextStream* log, EqnParser* parser, const char* name = nullptr,
           QWidget* parent = nullptr);

public slots:
    /// Takes the field's value into the working copy of the current row.
    void value_changed();
    /// Takes the field's value, gives every variable its working value, accepts.
    void ok_pressed();
    /// Takes the field's value for the row that was current, then shows `row`.
    void listbox_selected(int row);

private:
    Equation* equation_;
    QTextStream* log_;
    std::vector<double> working_;
    int count_ = 0;
    int current_row_ = -1;  ///< -1 when the equation has no variables
    QListWidget* list_;
    QLineEdit* field_;

    void show_current_value();
};
