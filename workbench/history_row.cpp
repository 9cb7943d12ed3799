/*
 * Turns one history entry into display and clipboard text, reading the entry and changing nothing.
 * row_text assembles the line from the command's name, its parameters and its outcome, and
 * parameters_text adds the angle unit to what the per-command switch returns. The caller's
 * ValueText is handed down through these functions, so one assembly serves both rounded and exact
 * numbers. copy_value_text stands apart: it takes no formatter and uses exact_text.
 */
#include "workbench/history_row.h"

#include <QStringList>

#include "workbench/exact_number.h"
#include "workbench/graph_point_entry.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// The name of the entry's variable n (1-based), or "none".
QString variable_name(const HistoryEntry& entry, int n) {
    if (n < 1 || n > entry.variable_names.size()) return text(workbench_msg::HISTORY_NO_VARIABLE);
    return entry.variable_names.at(n - 1);
}

// Pairs names and values by position and stops at the shorter list: three names with two values
// give two parts, and no values give an empty text. The formatter must hold a callable, since
// calling an empty std::function throws.
QString values_text(const HistoryEntry& entry, const ValueText& shown) {
    QStringList parts;
    for (int i = 0; i < entry.variable_names.size() && i < static_cast<int>(entry.values.size()); ++i)
        parts << text(workbench_msg::HISTORY_VALUE).arg(entry.variable_names.at(i), shown(entry.values[static_cast<size_t>(i)]));
    return parts.join(text(workbench_msg::HISTORY_LIST_SEPARATOR));
}

// Says something only when a step was recorded and differs from the requested one. The comparison
// is exact: a requested 0.1 with a recorded 0.05 is reported, while 0.1 with 0.1 adds nothing.
QString step_used_text(const HistoryEntry& entry, const ValueText& shown) {
    if (!entry.step_used || *entry.step_used == entry.step) return {};
    return text(workbench_msg::HISTORY_STEP_USED).arg(shown(*entry.step_used));
}

QString command_parameters(const HistoryEntry& e, const ValueText& shown) {
    switch (e.command) {
        case HistoryCommand::evaluate: return values_text(e, shown);
        case HistoryCommand::integrate:
            return text(workbench_msg::HISTORY_RANGE)
                       .arg(variable_name(e, e.variable), shown(e.from), shown(e.to), shown(e.step)) +
                   step_used_text(e, shown);
        case HistoryCommand::find_root:
            return text(workbench_msg::HISTORY_ROOT_RANGE)
                .arg(variable_name(e, e.variable), shown(e.from), shown(e.to), shown(e.accuracy));
        case HistoryCommand::differentiate:
            return text(workbench_msg::HISTORY_WITH_RESPECT_TO).arg(variable_name(e, e.variable));
        // The value shown last is that of the chosen variable, found at index variable - 1:
        // variable 2 reads values[1]. A number outside the stored values shows 0 instead of
        // reading past the vector.
        case HistoryCommand::power_series: {
            const double about =
                e.variable >= 1 && e.variable <= static_cast<int>(e.values.size()) ? e.values[static_cast<size_t>(e.variable - 1)] : 0.0;
            return text(workbench_msg::HISTORY_SERIES)
                .arg(QString::number(e.terms), variable_name(e, e.variable), shown(about));
        }
        // The variable numbered by second is named first, then the one numbered by variable;
        // swapping these arguments would exchange their places in the sentence.
        case HistoryCommand::ode:
            return text(workbench_msg::HISTORY_ODE)
                       .arg(variable_name(e, e.second), variable_name(e, e.variable), shown(e.from), shown(e.to),
                            shown(e.step), shown(e.initial_y)) +
                   step_used_text(e, shown);
        case HistoryCommand::simplify: return {};
        case HistoryCommand::plot:
            return text(workbench_msg::HISTORY_PLOT_RANGE).arg(variable_name(e, e.variable), shown(e.graph.varmin), shown(e.graph.varmax));
        case HistoryCommand::graph_root:
        case HistoryCommand::graph_minimum:
        case HistoryCommand::graph_maximum: return values_text(e, shown);
        case HistoryCommand::graph_intersection:
            return text(workbench_msg::HISTORY_GRAPH_MEETS).arg(e.result_text) +
                   text(workbench_msg::HISTORY_LIST_SEPARATOR) + values_text(e, shown);
    }
    // Reached only by a command value that matches no case. Without a default label, compilers can
    // warn when a new enumerator is not handled here.
    return {};
}

/// Simplify rewrites the equation without evaluating it: the angle unit
/// plays no part.
bool angle_matters(const HistoryEntry& e) { return e.command != HistoryCommand::simplify && !is_graph_point(e.command); }

}  // namespace

QString command_name(HistoryCommand command) {
    switch (command) {
        case HistoryCommand::evaluate: return text(workbench_msg::HISTORY_EVALUATE);
        case HistoryCommand::integrate: return text(workbench_msg::CALC_INTEGRATE);
        case HistoryCommand::find_root: return text(workbench_msg::CALC_FIND_ROOT);
        case HistoryCommand::differentiate: return text(workbench_msg::CALC_DIFFERENTIATE);
        case HistoryCommand::power_series: return text(workbench_msg::CALC_POWER_SERIES);
        case HistoryCommand::ode: return text(workbench_msg::CALC_ODE);
        case HistoryCommand::simplify: return text(workbench_msg::HISTORY_SIMPLIFY);
        case HistoryCommand::plot: return text(workbench_msg::HISTORY_PLOT);
        case HistoryCommand::graph_root: return text(workbench_msg::HISTORY_GRAPH_ROOT);
        case HistoryCommand::graph_minimum: return text(workbench_msg::HISTORY_GRAPH_MINIMUM);
        case HistoryCommand::graph_maximum: return text(workbench_msg::HISTORY_GRAPH_MAXIMUM);
        case HistoryCommand::graph_intersection: return text(workbench_msg::HISTORY_GRAPH_INTERSECTION);
    }
    return {};
}

QString parameters_text(const HistoryEntry& entry, const ValueText& shown) {
    QString parameters = command_parameters(entry, shown);
    // Only degrees are mentioned, so a row without the remark is in radians or belongs to a
    // command whose angle unit is left out, which includes graph points. The separator is skipped
    // when there are no parameters, so the text never starts with one.
    if (!entry.radians && angle_matters(entry)) {
        if (!parameters.isEmpty()) parameters += text(workbench_msg::HISTORY_LIST_SEPARATOR);
        parameters += text(workbench_msg::HISTORY_DEGREES);
    }
    return parameters;
}

// The order decides what is shown: an error hides any value, and a value hides an added equation.
// The plot text is used only when none of these is present.
QString outcome_text(const HistoryEntry& entry, const ValueText& shown) {
    if (entry.failed()) return entry.error;
    if (entry.value) return shown(*entry.value);
    if (entry.result_equation > 0)
        return text(workbench_msg::HISTORY_ADDED).arg(QString::number(entry.result_equation), entry.result_text);
    if (entry.command == HistoryCommand::plot) return text(workbench_msg::HISTORY_PLOTTED);
    return {};
}

QString row_text(const HistoryEntry& entry, const ValueText& shown, EntryEquation equation) {
    const QString gap = text(workbench_msg::HISTORY_FIELD_SEPARATOR);
    QString row = QString::number(entry.equation) + gap + command_name(entry.command) + gap + entry.equation_text;
    const QString parameters = parameters_text(entry, shown);
    if (!parameters.isEmpty()) row += gap + parameters;
    row += text(workbench_msg::HISTORY_ARROW) + outcome_text(entry, shown);
    if (!entry.notices.isEmpty())
        row += text(workbench_msg::HISTORY_NOTICES).arg(entry.notices.join(text(workbench_msg::HISTORY_NOTICE_SEPARATOR)));
    // An unchanged equation adds no remark. The other two states repeat the equation's number, as
    // the row keeps the text stored with the entry.
    if (equation == EntryEquation::changed)
        row += text(workbench_msg::HISTORY_EQUATION_CHANGED).arg(entry.equation);
    else if (equation == EntryEquation::gone)
        row += text(workbench_msg::HISTORY_EQUATION_GONE).arg(entry.equation);
    return row;
}

// A failed entry copies nothing, even if it holds a value. When both a value and a result text
// exist, the value wins.
QString copy_value_text(const HistoryEntry& entry) {
    if (entry.failed()) return {};
    if (entry.value) return exact_text(*entry.value);
    return entry.result_text;
}

}  // namespace zym
