#pragma once
// Asks for the numerical solution of dy/dx = f(x, y): which variable of the
// equation is x and which is y (or none), the range of x, the step and the
// initial value of y. The dialog works on copies of the range and of the
// equation's values, which its "Set Variables" button edits.

#include <QLineEdit>

#include <optional>
#include <vector>

#include "dialogs/eqn_dialog.h"
#include "engine/tree/calc_range.h"
#include "workbench/requests.h"

namespace zym {

class Equation;
class VariableList;

class NumODE : public EqnDialog {
    Q_OBJECT
public:
    /// `initial_y`: the value the last run on this equation started from,
    /// shown instead of "0"; none on Cancel.
    static std::optional<OdeRequest> ask(QWidget* parent, const Equation& equation, const CalcRange& range,
                                         EqnParser& parser, std::optional<double> initial_y);

    /// The fields show range.from, to and step, and "0" for the initial y
    /// (see set_initial_y); the lists start on the variables named x and y
    /// when the equation has them, else on NONE. OK keeps the rows chosen
    /// (0 = none, n = variable n), the range's from, to and step and the
    /// initial y. Both lists on NONE, or one variable in both, are refused
    /// with a message and the dialog stays open.
    NumODE(const Equation& equation, const CalcRange& range, EqnParser* parser, const char* name = nullptr,
           QWidget* parent = nullptr);

    /// Shows a remembered initial y value instead of "0".
    void set_initial_y(double y);
    /// What OK confirmed.
    const OdeRequest& request() const { return request_; }

public slots:
    void button_ok();
    /// Sets the working values of the equation's variables in a SetVar dialog.
    void set_var();

private:
    const Equation& equation_;
    OdeRequest request_;
    VariableList* x_list_;
    VariableList* y_list_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
    QLineEdit* initial_;
};

}  // namespace zym
