#pragma once
// Asks for the variable, the range and the step of a numerical integration,
// or (with other labels) the interval and the accuracy of root finding.
// The dialog works on copies of the range and of the equation's values,
// which its "Set Variables" button edits; OK gives them in the request.

#include <QLineEdit>
#include <QString>

#include <optional>
#include <vector>

#include "dialogs/eqn_dialog.h"
#include "engine/tree/calc_range.h"
#include "workbench/requests.h"

namespace zym {

class Equation;
class VariableList;

class NumInt : public EqnDialog {
    Q_OBJECT
public:
    /// Integrate: the fields show the range's from, to and step; none on Cancel.
    static std::optional<IntegrateRequest> ask(QWidget* parent, const Equation& equation, const CalcRange& range,
                                               EqnParser& parser);
    /// Find Root: the third field shows and edits the accuracy.
    static std::optional<RootRequest> ask_root(QWidget* parent, const Equation& equation, const CalcRange& range,
                                               EqnParser& parser);

    /// The fields show range.from, range.to and range.step; OK keeps what
    /// they hold and the chosen 1-based variable.
    NumInt(const Equation& equation, const CalcRange& range, const QString& title, const QString& range_label,
           const QString& step_label, EqnParser* parser, const char* name = nullptr, QWidget* parent = nullptr);

    /// What OK confirmed (before OK: what the dialog was given).
    int variable() const { return variable_; }
    const CalcRange& range() const { return range_; }
    const std::vector<double>& values() const { return values_; }

public slots:
    void button_ok();
    /// Sets the working values of the equation's variables in a SetVar dialog.
    void set_var();

private:
    const Equation& equation_;
    int variable_ = 0;
    CalcRange range_;
    std::vector<double> values_;
    QString step_label_;
    VariableList* list_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
};

}  // namespace zym
