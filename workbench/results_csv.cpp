/*
 * Turns history entries into CSV: one header record, then one record per entry in the order given.
 * A row starts as a full set of empty cells, which are then filled by column index: first the
 * cells common to the commands, then the parameters the command took, then its outcome. A cell
 * that does not apply stays empty. The export builds the whole text in memory before it writes the
 * file.
 */
#include "workbench/results_csv.h"

#include <QSaveFile>

#include "workbench/csv_record.h"
#include "workbench/exact_number.h"
#include "workbench/graph_point_entry.h"
#include "workbench/history_row.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {

// The order here is the order of the columns, and each value indexes both COLUMN_NAMES and a row.
// A new column needs its name at the same place there, and COLUMN_COUNT must stay last.
enum Column {
    TIME, DOCUMENT, EQUATION, EQUATION_TEXT, COMMAND, VARIABLE, Y_VARIABLE, SECOND_EQUATION, VALUES, FROM, TO, STEP,
    STEP_USED, ACCURACY, TERMS, INITIAL_Y, ANGLE, VALUE, RESULT_EQUATION, RESULT_TEXT, NOTICES, ERROR, COLUMN_COUNT
};

// The header names; files and machine-read output stay English.
const char* const COLUMN_NAMES[COLUMN_COUNT] = {
    "time", "document", "equation", "equation text", "command", "variable", "y variable", "second equation",
    "values", "from", "to", "step", "step used", "accuracy", "terms", "initial y", "angle", "value",
    "result equation", "result text", "notices", "error"};

// n is 1-based, so 1 gives the first name; 0 or a number past the names gives an empty cell.
QString variable_name(const HistoryEntry& e, int n) {
    return n >= 1 && n <= e.variable_names.size() ? e.variable_names.at(n - 1) : QString();
}

/// "x=1;y=0.5", each value exact.
QString values_field(const HistoryEntry& e) {
    QStringList parts;
    // Stops at the shorter of the two lists: three names with two values give two parts.
    for (int i = 0; i < e.variable_names.size() && i < static_cast<int>(e.values.size()); ++i)
        parts << e.variable_names.at(i) + QLatin1Char('=') + exact_text(e.values[static_cast<size_t>(i)]);
    return parts.join(QLatin1Char(';'));
}

void put_range(QStringList& f, double from, double to) {
    f[FROM] = exact_text(from);
    f[TO] = exact_text(to);
}

void put_parameters(QStringList& f, const HistoryEntry& e) {
    switch (e.command) {
        case HistoryCommand::evaluate: f[VALUES] = values_field(e); break;
        case HistoryCommand::integrate:
            f[VARIABLE] = variable_name(e, e.variable);
            f[VALUES] = values_field(e);
            put_range(f, e.from, e.to);
            f[STEP] = exact_text(e.step);
            break;
        case HistoryCommand::find_root:
            f[VARIABLE] = variable_name(e, e.variable);
            f[VALUES] = values_field(e);
            put_range(f, e.from, e.to);
            f[ACCURACY] = exact_text(e.accuracy);
            break;
        case HistoryCommand::differentiate: f[VARIABLE] = variable_name(e, e.variable); break;
        case HistoryCommand::power_series:
            f[VARIABLE] = variable_name(e, e.variable);
            f[VALUES] = values_field(e);
            f[TERMS] = QString::number(e.terms);
            break;
        case HistoryCommand::ode:
            f[VARIABLE] = variable_name(e, e.variable);
            f[Y_VARIABLE] = variable_name(e, e.second);
            f[VALUES] = values_field(e);
            put_range(f, e.from, e.to);
            f[STEP] = exact_text(e.step);
            f[INITIAL_Y] = exact_text(e.initial_y);
            break;
        case HistoryCommand::simplify: break;
        // Set here because put_outcome fills this cell only for an entry with a result equation;
        // the values then follow by the fall through.
        case HistoryCommand::graph_intersection: f[RESULT_TEXT] = e.result_text; [[fallthrough]];
        case HistoryCommand::graph_root:
        case HistoryCommand::graph_minimum:
        case HistoryCommand::graph_maximum: f[VALUES] = values_field(e); break;
        case HistoryCommand::plot:
            f[VARIABLE] = variable_name(e, e.variable);
            // For a plot, second is an equation's number, while for ode it is the y variable; 0
            // leaves the cell empty.
            if (e.second > 0) f[SECOND_EQUATION] = QString::number(e.second);
            f[VALUES] = values_field(e);
            put_range(f, e.graph.varmin, e.graph.varmax);
            break;
    }
}

void put_outcome(QStringList& f, const HistoryEntry& e) {
    // Tested for presence, not for zero: a value of 0 is written as a number, and an absent one
    // leaves its cell empty.
    if (e.step_used) f[STEP_USED] = exact_text(*e.step_used);
    if (e.value) f[VALUE] = exact_text(*e.value);
    if (e.result_equation > 0) {
        f[RESULT_EQUATION] = QString::number(e.result_equation);
        f[RESULT_TEXT] = e.result_text;
    }
    f[NOTICES] = e.notices.join(QLatin1Char('\n'));
    f[ERROR] = e.error;
}

}  // namespace

QStringList results_csv_columns() {
    QStringList names;
    for (const char* name : COLUMN_NAMES) names << QString::fromUtf8(name);
    return names;
}

QStringList results_csv_fields(const HistoryEntry& e) {
    QStringList f;
    // Every cell must exist before it is assigned by index, and this keeps each record as long as
    // the header.
    for (int i = 0; i < COLUMN_COUNT; ++i) f << QString();
    f[TIME] = e.time.toUTC().toString(Qt::ISODateWithMs);
    f[DOCUMENT] = e.document;
    f[EQUATION] = QString::number(e.equation);
    f[EQUATION_TEXT] = e.equation_text;
    f[COMMAND] = command_name(e.command);
    if (e.command != HistoryCommand::simplify && !is_graph_point(e.command)) f[ANGLE] = QString::fromUtf8((e.radians ? workbench_msg::HISTORY_RADIANS : workbench_msg::HISTORY_DEGREES).english);
    put_parameters(f, e);
    put_outcome(f, e);
    return f;
}

QByteArray results_csv(const std::vector<HistoryEntry>& entries) {
    QByteArray csv = csv_record(results_csv_columns());
    for (const HistoryEntry& e : entries) csv += csv_record(results_csv_fields(e));
    return csv;
}

QString export_results_csv(const QString& file_name, const std::vector<HistoryEntry>& entries) {
    QSaveFile file(file_name);
    const QByteArray csv = results_csv(entries);
    // The tests run in order, so commit is reached only after a full write. On a failure before
    // it, QSaveFile drops its temporary file and a file already under that name keeps its content.
    // An empty return means success.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        return text(workbench_msg::EXPORT_FAILED).arg(file_name);
    return {};
}

}  // namespace zym
