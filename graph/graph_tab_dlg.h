#pragma once
// "Plot graph": the graph type, the equations, the plot variable and the
// values of the other variables, besides the shared range and draw pages.
// Accepting it starts the plot. The dialog works on copies: its answer
// carries the settings, the choices, the values and the log line of every
// parameter value typed.

#include <QComboBox>
#include <QListWidget>

#include <memory>
#include <vector>

#include "engine/tree/equation_list.h"
#include "graph/graph_base_dlg.h"
#include "plot/graph_type.h"
#include "workbench/requests.h"

namespace zym {

class VariableList;

class GraphTabDlg : public GraphBaseDlg {
    Q_OBJECT
public:
    /// The answer of OK and of Cancel alike; `current` and `second` are
    /// the numbers of the current and the second equation.
    static PlotRequest ask(QWidget* parent, const GraphSettings& settings, const EquationList& equations,
                           int current, int second, EqnParser& parser);

    /// The request's plot variable is 0 for "NONE", n for variable n of the
    /// current equation; its second equation changes only for a
    /// parametric graph.
    GraphTabDlg(const GraphSettings& settings, const EquationList& equations, int current, int second,
                EqnParser* parser, const char* name, QWidget* parent = nullptr);

    /// The answer so far: confirmed once OK was accepted.
    const PlotRequest& request() const { return request_; }

    /// The working value of variable index (0-based) of the current equation.
    double working_value(int index) const { return values_[static_cast<std::size_t>(index)]; }

public slots:
    bool apply() override;
    void select_var(int row);
    void select_param(int row);
    void type_pressed(int id);
    void replot_pressed(int id);
    /// Takes the value field into the chosen parameter's working value.
    void edit_pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const EquationList& equations_;
    const Equation* equation_;
    PlotRequest request_;
    int var_row_ = 0;
    int param_row_ = 0;
    std::vector<double> values_;

    QWidget* equations_page_ = nullptr;
    QWidget* parameters_page_ = nullptr;
    QButtonGroup* type_group_ = nullptr;
    QLabel* first_label_ = nullptr;
    QLabel* second_label_ = nullptr;
    QComboBox* second_box_ = nullptr;
    VariableList* var_list_ = nullptr;
    QButtonGroup* replot_group_ = nullptr;
    VariableList* param_list_ = nullptr;
    QLineEdit* value_field_ = nullptr;

    void build_equations_page(int second);
    void build_parameters_page();
    /// Takes the field when it is enabled; unless `always`, only when its
    /// text was changed from the value it shows. False when it is invalid.
    bool take_value(bool always);
    void show_param();
};

}  // namespace zym
