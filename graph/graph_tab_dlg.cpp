/*
 * Collects the choices for a plot and answers with a PlotRequest. The type and replot buttons
 * write straight into the working settings `work`; parameter values go into values_, a copy, so
 * the equation keeps its own. A typed value is taken on Return, when another parameter is
 * selected, or on OK, and each one taken adds a log line to the request at once. The other choices
 * enter the request only when apply() succeeds, which also marks it confirmed.
 */
#include "graph/graph_tab_dlg.h"

#include <QFontMetrics>
#include <QKeyEvent>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/variable_list.h"
#include "dialogs/variable_log.h"
#include "engine/tree/equation.h"
#include "picture/graph_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {


// The labels over the two equation fields for one graph type; `second` is LABEL_NONE where the
// type uses a single equation.
struct TypeLabels {
    TranslatableText first;
    TranslatableText second;
};

// The switch has no default, so a compiler can warn when a new GraphType lacks its labels. The
// return after it covers a value outside the enumerators and labels it like a Cartesian graph.
TypeLabels labels_for(GraphType type) {
    switch (type) {
        case GraphType::Cartesian: return {graph_msg::LABEL_Y, graph_msg::LABEL_NONE};
        case GraphType::Polar: return {graph_msg::LABEL_R, graph_msg::LABEL_NONE};
        case GraphType::Parametric: return {graph_msg::LABEL_X, graph_msg::LABEL_Y};
        case GraphType::ParametricPolar: return {graph_msg::LABEL_R, graph_msg::LABEL_THETA};
    }
    return {graph_msg::LABEL_Y, graph_msg::LABEL_NONE};
}

}  // namespace

PlotRequest GraphTabDlg::ask(QWidget* parent, const GraphSettings& settings, const EquationList& equations,
                             int current, int second, EqnParser& parser) {
    GraphTabDlg dialog(settings, equations, current, second, &parser, "plot_graph", parent);
    // The result of exec() is not needed: the request's `confirmed`, set in apply(), tells the
    // caller whether to plot.
    dialog.exec();
    return dialog.request();
}

// `current` counts from 1, so 1 picks element 0; a number outside the list makes at() throw. The
// list is held by reference and the equation by pointer, so both must outlive the dialog.
GraphTabDlg::GraphTabDlg(const GraphSettings& settings, const EquationList& equations, int current, int second,
                         EqnParser* parser_, const char* name, QWidget* parent)
    : GraphBaseDlg(settings, parser_, name, parent), equations_(equations),
      equation_(equations.at(static_cast<std::size_t>(current - 1)).get()) {
    setWindowTitle(text(graph_msg::PLOT_TITLE));
    name_dialog(this, text(graph_msg::PLOT_TITLE));
    tabs()->setAccessibleName(text(graph_msg::PLOT_TITLE));
    // Filled before the pages are built, because build_parameters_page() already shows the first
    // value.
    for (const auto& v : equation_->variables) values_.push_back(v->value);
    request_.graph = settings;
    request_.second = second;
    request_.values = values_;
    // This page must come first: it sets var_row_, which show_param() compares with the
    // parameter's row while the parameters page is built.
    build_equations_page(second);
    build_parameters_page();
    tabs()->addTab(equations_page_, text(graph_msg::EQUATIONS_PAGE));
    add_shared_pages();
    tabs()->addTab(parameters_page_, text(graph_msg::PARAMETERS_PAGE));
    var_list_->setFocus();
}

void GraphTabDlg::build_equations_page(int second) {
    equations_page_ = new QWidget;
    equations_page_->setObjectName(QStringLiteral("equations_page"));
    // The type group, the labels and the "Graph" group are wider than the
    // page layout gives them, so that their texts show whole in the
    // 12-point bold font.
    type_group_ = make_group(equations_page_, graph_msg::SET_GRAPH_TYPE, QRect(50, 20, 320, 80),
                             {{graph_msg::CARTESIAN, QRect(10, 24, 125, 25)},
                              {graph_msg::POLAR, QRect(10, 50, 125, 25)},
                              {graph_msg::PARAMETRIC, QRect(140, 24, 178, 25)},
                              {graph_msg::PARAMETRIC_POLAR, QRect(140, 50, 178, 25)}});
    first_label_ = make_label(equations_page_, {"", ""}, QRect(30, 110, 350, 20));
    first_label_->setObjectName(QStringLiteral("first_label"));
    auto* first_text = new QLineEdit(QString::fromStdString(equation_->text), equations_page_);
    first_text->setGeometry(30, 130, 350, 30);
    first_text->setEnabled(false);
    first_text->setObjectName(QStringLiteral("first_equation"));
    // The labels' texts follow the graph type, so the fields take them as
    // buddies, which are read when asked.
    first_label_->setBuddy(first_text);
    second_label_ = make_label(equations_page_, {"", ""}, QRect(30, 170, 350, 20));
    second_label_->setObjectName(QStringLiteral("second_label"));
    second_box_ = new QComboBox(equations_page_);
    second_box_->setObjectName(QStringLiteral("second_equation"));
    second_box_->setGeometry(30, 190, 350, 30);
    second_label_->setBuddy(second_box_);
    // Each entry is numbered as in the equation list and loses the middle of
    // a long text, so the list stays as wide as the dialog; the whole text is
    // the entry's tool tip.
    const QFontMetrics metrics(second_box_->font());
    // Reads the width set by setGeometry() above, so the order matters: 350 gives 700 pixels of
    // room.
    const int room = 2 * second_box_->width();
    for (std::size_t i = 0; i < equations_.size(); ++i) {
        const QString equation_text = QString::fromStdString(equations_[i]->text);
        const QString entry = QString::fromUtf8(graph_msg::SECOND_EQUATION_ENTRY).arg(i + 1).arg(equation_text);
        second_box_->addItem(metrics.elidedText(entry, Qt::ElideMiddle, room));
        second_box_->setItemData(static_cast<int>(i), equation_text, Qt::ToolTipRole);
    }
    // An unusable number falls back to the first entry. With three equations, 3 selects index 2,
    // while 0 and 4 select index 0.
    const bool valid = second >= 1 && second <= static_cast<int>(equations_.size());
    second_box_->setCurrentIndex(valid ? second - 1 : 0);

    QLabel* against_label = make_label(equations_page_, graph_msg::PLOT_AGAINST, QRect(5, 238, 130, 40), true);
    var_list_ = new VariableList(equations_page_, *equation_, QRect(20, 280, 100, 100), text(dialog_msg::NO_VARIABLE_ENTRY));
    label_field(against_label, var_list_);
    var_list_->setObjectName(QStringLiteral("plot_variable"));
    // Row 0 is the "no variable" entry, so variable n stands in row n and the first variable is
    // the default.
    var_row_ = equation_->variable_count() > 0 ? 1 : 0;
    // The row is set before the handler is attached: select_var() calls show_param(), which needs
    // value_field_, and that field does not exist until the parameters page is built.
    var_list_->setCurrentRow(var_row_);
    var_list_->on_row([this](int row) { select_var(row); });

    replot_group_ = make_group(equations_page_, graph_msg::GRAPH_GROUP, QRect(150, 280, 220, 80),
                               {{graph_msg::PLOT_NEW, QRect(10, 24, 200, 25)},
                                {graph_msg::ADD_TO_LAST, QRect(10, 50, 200, 25)}});
    // Id 1 stands for a true work.replot here and in replot_pressed(); the two must stay in step.
    replot_group_->button(work.replot ? 1 : 0)->setChecked(true);
    on_choice(replot_group_, this, &GraphTabDlg::replot_pressed);

    // A button's id is the number of its GraphType, and type_pressed() casts it back, so ids and
    // enumerators must keep matching.
    const int type_id = static_cast<int>(graph_type(work));
    type_group_->button(type_id)->setChecked(true);
    // Called directly, since the handler is attached only afterwards; it fills the labels, still
    // empty, and enables or disables the second equation's box.
    type_pressed(type_id);
    on_choice(type_group_, this, &GraphTabDlg::type_pressed);
}

void GraphTabDlg::build_parameters_page() {
    parameters_page_ = new QWidget;
    parameters_page_->setObjectName(QStringLiteral("parameters_page"));
    make_label(parameters_page_, graph_msg::SET_PARAMETERS, QRect(30, 5, 290, 22), true);
    QLabel* parameter_label = make_label(parameters_page_, graph_msg::PARAMETER, QRect(20, 28, 120, 20), true);
    // This list is made without a "no variable" entry, so its rows index values_ from 0, one less
    // than the rows of var_list_.
    param_list_ = new VariableList(parameters_page_, *equation_, QRect(30, 50, 100, 110));
    label_field(parameter_label, param_list_);
    param_list_->setObjectName(QStringLiteral("parameters"));
    QLabel* value_label = make_label(parameters_page_, dialog_msg::VALUE_LABEL, QRect(180, 28, 100, 20), true);
    value_field_ = new QLineEdit(parameters_page_);
    label_field(value_label, value_field_);
    value_field_->setObjectName(QStringLiteral("value"));
    value_field_->setGeometry(180, 50, 150, 30);
    value_field_->installEventFilter(this);
    param_row_ = 0;
    show_param();
    param_list_->on_row([this](int row) { select_param(row); });
    type_values_into(param_list_, value_field_);
}

// ---------------------------------------------------------------------------
// Equations page

void GraphTabDlg::type_pressed(int id) {
    const auto type = static_cast<GraphType>(id);
    set_graph_type(work, type);
    const TypeLabels labels = labels_for(type);
    first_label_->setText(text(labels.first));
    second_label_->setText(text(labels.second));
    second_box_->setEnabled(is_parametric(type));
}

void GraphTabDlg::replot_pressed(int id) { work.replot = id == 1; }

void GraphTabDlg::select_var(int row) {
    // Qt reports row -1 when a list has no current item; the last variable then stays chosen.
    if (row < 0) return;
    var_row_ = row;
    // The parameter on show may have become the plot variable or stopped being it, so its field
    // must be locked or opened again.
    show_param();
}

// ---------------------------------------------------------------------------
// Parameters page

void GraphTabDlg::show_param() {
    if (values_.empty()) {
        value_field_->clear();
        value_field_->setEnabled(false);
        return;
    }
    show_number(value_field_, values_[static_cast<std::size_t>(param_row_)]);
    // The plot variable has no fixed value to type. With var_row_ 2, parameter row 1 is locked;
    // with 0, the comparison is with -1 and no row is locked.
    value_field_->setEnabled(param_row_ != var_row_ - 1);
}

void GraphTabDlg::select_param(int row) {
    if (row < 0 || row >= static_cast<int>(values_.size())) return;
    // Must run before param_row_ changes, since take_value() stores into the row still selected.
    // After an invalid text the error shows, the old value stays and the selection moves on all
    // the same.
    take_value(false);
    param_row_ = row;
    show_param();
}

void GraphTabDlg::edit_pressed() { take_value(true); }

bool GraphTabDlg::take_value(bool always) {
    if (values_.empty() || !value_field_->isEnabled()) return true;
    double& slot = values_[static_cast<std::size_t>(param_row_)];
    // Reading an unchanged text back could replace the stored value with its displayed form, and
    // would log a value nobody typed.
    if (!always && untouched_number(value_field_)) return true;
    const double v = get_value(value_field_->text());
    // Tells how the get_value() call just above went, so it is tested before the slot is written;
    // an invalid text changes neither the value nor the log.
    if (value_error) {
        show_value_error(text(dialog_msg::BAD_VALUE));
        return false;
    }
    slot = v;
    request_.log_lines << variable_log_line(equation_->variable_at(param_row_)->name, v);
    return true;
}

bool GraphTabDlg::eventFilter(QObject* watched, QEvent* event) {
    // Return in the value field takes the value; it must not also reach
    // the dialog, where it would press OK.
    if (watched == value_field_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edit_pressed();
            return true;
        }
    }
    return GraphBaseDlg::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// OK

bool GraphTabDlg::apply() {
    // A value typed without Return is taken too, rather than lost.
    if (!take_value(false)) return false;
    // Any failure returns before the request is confirmed. The settings are fetched only after
    // apply_base() has succeeded.
    if (!read_variable_range() || !apply_base()) return false;
    request_.confirmed = true;
    request_.graph = confirmed_settings();
    request_.variable = var_row_;
    // Box index 0 is equation 1. For the other graph types the request keeps the second equation
    // given to the constructor.
    if (is_parametric(graph_type(work))) request_.second = second_box_->currentIndex() + 1;
    request_.values = values_;
    return true;
}

}  // namespace zym
