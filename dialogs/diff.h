#pragma once
// Asks for the variable of the selected equation with respect to which it is
// differentiated.

#include <QDialog>

#include <optional>

#include "workbench/requests.h"

namespace zym {

class Equation;
class VariableList;

class Diff : public QDialog {
    Q_OBJECT
public:
    /// None on Cancel.
    static std::optional<DerivativeRequest> ask(QWidget* parent, const Equation& equation);

    /// The equation must have at least one variable. With a parent the
    /// dialog opens centred over it.
    explicit Diff(const Equation& equation, const char* name = nullptr, QWidget* parent = nullptr);

    /// The chosen 1-based variable number, once OK or a row chose it.
    int variable() const { return variable_; }

public slots:
    void button_ok();
    void listbox_selected(int row);

private:
    int variable_ = 0;
    VariableList* list_;
};

}  // namespace zym
