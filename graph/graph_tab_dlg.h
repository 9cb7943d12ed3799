#pragma once
// "Plot graph": the graph type, the equations, the plot variable and the
// values of the other variables, besides the shared range and draw pages.
// Accepting it starts the plot.

#include <QComboBox>
#include <QListWidget>
#include <QTextStream>

#include <memory>
#include <vector>

#include "engine/equation_list.h"
#include "graph/graph_base_dlg.h"
#include "plot/graph_type.h"

class GraphTabDlg : public GraphBaseDlg {
    Q_OBJECT
public:
    /// variable receives the plot variable (0 "NONE", n variable n of the
    /// current equation); second is in and out: the second equation's
    /// number. log, when not null, receives a line per changed parameter.
    GraphTabDlg(GraphSettings* settings, const EquationList& equations, int* variable, int current, int* second,
                EqnParser* parser, QTextStream* log, const char* name, QWidget* parent = nullptr);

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
    Equation* equation_;
    int* variable_;
    int* second_;
    QTextStream* log_;
    int var_row_ = 0;
    int param_row_ = 0;
    std::vector<double> values_;

    QWidget* equations_page_ = nullptr;
    QWidget* parameters_page_ = nullptr;
    QButtonGroup* type_group_ = nullptr;
    QLabel* first_label_ = nullptr;
    QLabel* second_label_ = nullptr;
    QComboBox* second_box_ = nullptr;
    QListWidget* var_list_ = nullptr;
    QButtonGroup* replot_group_ = nullptr;
    QListWidget* param_list_ = nullptr;
    QLineEdit* value_field_ = nullptr;

    void build_equations_page(int second);
    void build_parameters_page();
    /// Takes the field when it is enabled; unless `always`, only when its
    /// text was changed from the value it shows. False when it is invalid.
    bool take_value(bool always);
    void show_param();
};
