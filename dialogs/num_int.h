#pragma once
// Asks for the variable, the range and the step of a numerical integration,
// or (with other labels) the interval and the accuracy of root finding.

#include <QLineEdit>
#include <QListWidget>
#include <QString>

#include "dialogs/eqn_dialog.h"
#include "engine/calc_range.h"

class Equation;

class NumInt : public EqnDialog {
    Q_OBJECT
public:
    /// The fields show range->from, range->to and range->step; on OK they
    /// are written back there and `variable` receives the chosen 1-based
    /// number. Nothing is written on Cancel.
    NumInt(int* variable, Equation* equation, CalcRange* range, const QString& title,
           const QString& range_label, const QString& step_label, EqnParser* parser,
           const char* name = nullptr, QWidget* parent = nullptr);

public slots:
    void button_ok();
    /// Sets the equation's variable values in a SetVar dialog.
    void set_var();

private:
    int* variable_;
    Equation* equation_;
    CalcRange* range_;
    QString step_label_;
    QListWidget* list_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
};
