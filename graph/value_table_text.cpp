/*
 * Turns a table into column names, tab-separated text and CSV. Both formats take the names from
 * the caller and send every row through fields_of(), so they start from the same number texts. The
 * export builds all its bytes in memory before the file is opened.
 */
#include "graph/value_table_text.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <cmath>

#include "picture/graph_texts.h"
#include "workbench/csv_record.h"
#include "workbench/exact_number.h"

namespace zym {

namespace {

QString text_of(const char* s, bool translate) { return translate ? graph_msg::graph_text(s) : QString::fromUtf8(s); }

/// A value as the copied text and the file write it: exact, or empty
/// where the curve is undefined.
QString field_of(double value) { return std::isfinite(value) ? exact_text(value) : QString(); }

QStringList fields_of(const std::vector<double>& row) {
    QStringList fields;
    for (double v : row) fields << field_of(v);
    return fields;
}

}  // namespace

QStringList table_column_names(const ValueTable& table, const QStringList& legends, bool variable_is_x,
                               bool translate) {
    QStringList names;
    for (const TableColumn& c : table.columns) {
        // A curve index outside the legends gives an empty legend instead of a bad access.
        const QString legend = c.curve >= 0 && c.curve < legends.size() ? legends.at(c.curve) : QString();
        const QString of = text_of(graph_msg::TABLE_COORDINATE_COLUMN, translate);
        switch (c.kind) {
            case TableColumn::Kind::Variable:
                names << (variable_is_x ? QStringLiteral("x") : QStringLiteral("t"));
                break;
            case TableColumn::Kind::Value: names << legend; break;
            // The two-argument arg() fills both places in one pass, so a legend that itself
            // contains "%1" is left as it is.
            case TableColumn::Kind::X: names << of.arg(QStringLiteral("x"), legend); break;
            case TableColumn::Kind::Y: names << of.arg(QStringLiteral("y"), legend); break;
        }
    }
    return names;
}

QString table_copy_text(const ValueTable& table, const QStringList& names) {
    QString text = names.join(QLatin1Char('\t')) + QLatin1Char('\n');
    // An undefined value still keeps its place: 0.5, undefined, 2 gives "0.5", two tabs, "2", so
    // later columns do not shift.
    for (const std::vector<double>& row : table.rows) text += fields_of(row).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QByteArray table_csv(const ValueTable& table, const QStringList& names) {
    QByteArray csv = csv_record(names);
    for (const std::vector<double>& row : table.rows) csv += csv_record(fields_of(row));
    return csv;
}

QString export_table_csv(const QString& file_name, const ValueTable& table, const QStringList& names) {
    QSaveFile file(file_name);
    const QByteArray csv = table_csv(table, names);
    // The order matters: a failed open or a short write stops before commit(), and QSaveFile then
    // drops what was written and leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit())
        return graph_msg::graph_text(graph_msg::TABLE_EXPORT_FAILED).arg(file_name);
    return {};
}

}  // namespace zym
