#pragma once
// Asks for the numerical solution of dy/dx = f(x, y): which variable of the
// equation is x and which is y (or none), the range of x, the step and the
// initial value of y.

#include <QLineEdit>
#include <QListWidget>

#include "dialogs/eqn_dialog.h"
#include "engine/calc_range.h"

class Equation;

class NumODE : public EqnDialog {
    Q_OBJECT
public:
    /// The fields show range->from, to and step, and "0" for the initial y
    /// (see set_initial_y); the lists start on the variables named x and y
    /// when the equation has them, else on NONE. On OK the variables receive
    /// the rows chosen (0 = none, n = variable n), the range from, to and
    /// step, and initial_y the initial y value; the range's accuracy is not
    /// touched. Both lists on NONE, or one variable in both, are refused with
    /// a message and the dialog stays open.
    NumODE(int* x_variable, int* y_variable, CalcRange* range, double* initial_y, Equation* equation,
           EqnParser* parser, const char* name = nullptr, QWidget* parent = nullptr);

    /// Shows a remembered initial y value instead of "0".
    void set_initial_y(double y);

public slots:
    void button_ok();
    /// Sets the equation's variable values in a SetVar dialog.
    void set_var();

private:
    int* x_variable_;
    int* y_variable_;
    CalcRange* range_;
    double* initial_y_;
    Equation* equation_;
    QListWidget* x_list_;
    QListWidget* y_list_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
    QLineEdit* initial_;
};
