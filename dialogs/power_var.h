#pragma once
// Asks for the variable and the point of a power series and its number of
// terms. The point is the working value of the chosen variable: OK takes it
// before the number of terms is checked, since it is where the series is
// expanded. The equation itself is not changed.

#include <QLineEdit>

#include <optional>

#include "dialogs/eqn_dialog.h"
#include "workbench/requests.h"

namespace zym {

class Equation;
class VariableList;

class PowerVar : public EqnDialog {
    Q_OBJECT
public:
    /// None on Cancel.
    static std::optional<SeriesRequest> ask(QWidget* parent, const Equation& equation, EqnParser& parser);

    /// The request starts on variable 1 with 5 terms and the equation's
    /// values; its variable follows the list's current row, its terms and
    /// the point come from OK.
    PowerVar(const Equation& equation, EqnParser* parser, const char* name = nullptr, QWidget* parent = nullptr);

    const SeriesRequest& request() const { return request_; }

public slots:
    void button_ok();
    /// Makes the row's variable current and shows its working value.
    void listbox_selected(int row);

private:
    const Equation& equation_;
    SeriesRequest request_;
    VariableList* list_;
    QLineEdit* value_;
    QLineEdit* terms_field_;
};

}  // namespace zym
