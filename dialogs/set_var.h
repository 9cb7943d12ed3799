#pragma once
// Sets the values of an equation's variables. The dialog edits a working
// copy of the values, so Cancel discards every change; OK confirms the
// working values. It changes neither the equation nor the log: its answer
// carries the values and the log line of every value taken.

#include <QLineEdit>
#include <QStringList>

#include <vector>

#include "dialogs/eqn_dialog.h"
#include "workbench/requests.h"

namespace zym {

class Equation;
class VariableList;

class SetVar : public EqnDialog {
    Q_OBJECT
public:
    /// Runs the dialog on `values`, or on the equation's own values when
    /// there are none; the answer of OK and of Cancel alike.
    static SetVariablesRequest ask(QWidget* parent, const Equation& equation, EqnParser& parser,
                                   std::vector<double> values = {});

    /// The equation must outlive the dialog.
    SetVar(const Equation& equation, std::vector<double> values, EqnParser* parser, const char* name = nullptr,
           QWidget* parent = nullptr);

    /// The answer so far: confirmed once OK was pressed.
    const SetVariablesRequest& request() const { return answer_; }

public slots:
    /// Takes the field's value into the working copy of the current row.
    void value_changed();
    /// Takes the field's value, confirms the working values, accepts.
    void ok_pressed();
    /// Takes the field's value for the row that was current, then shows `row`.
    void listbox_selected(int row);

private:
    const Equation& equation_;
    SetVariablesRequest answer_;
    int count_ = 0;
    int current_row_ = -1;  ///< -1 when the equation has no variables
    VariableList* list_;
    QLineEdit* field_;

    void show_current_value();
};

}  // namespace zym
