#pragma once
// Asks for the variable and the point of a power series and its number of
// terms. The point is written into the equation's variable when OK is
// pressed, before the number of terms is checked: it is where the series
// is expanded.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/eqn_dialog.h"

class Equation;

class PowerVar : public EqnDialog {
    Q_OBJECT
public:
    /// Sets *variable to 1 and *terms to 5 at once; *variable follows the
    /// list's current row, *terms receives the number typed on OK.
    PowerVar(Equation* equation, int* variable, int* terms, EqnParser* parser, const char* name = nullptr,
             QWidget* parent = nullptr);

public slots:
    void button_ok();
    /// Makes the row's variable current and shows its value.
    void listbox_selected(int row);

private:
    Equation* equation_;
    int* variable_;
    int* terms_;
    int current_ = 1;  ///< 1-based number of the current variable
    QListWidget* list_;
    QLineEdit* value_;
    QLineEdit* terms_field_;
};
