#pragma once
// A table of values as text: its column names, the tab-separated text
// Copy puts on the clipboard and the CSV file Export writes, both with
// exact values (the fewest digits that read back as the same double) and
// an empty field where a curve is undefined.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "plot/value_table.h"

namespace zym {

/// The names of the table's columns: the variable (x or t), a Cartesian
/// curve's legend, "x of" and "y of" a polar or parametric curve's legend.
/// `translate` false keeps them in English, as files are.
QStringList table_column_names(const ValueTable& table, const QStringList& legends, bool variable_is_x,
                               bool translate);
/// The table with a header line, fields separated by tabs, lines by "\n".
QString table_copy_text(const ValueTable& table, const QStringList& names);
/// The table as CSV (RFC 4180): a header row, UTF-8, CRLF line ends.
QByteArray table_csv(const ValueTable& table, const QStringList& names);
/// Writes the table as CSV into the file, whole or not at all; the error
/// text when it could not.
QString export_table_csv(const QString& file_name, const ValueTable& table, const QStringList& names);

}  // namespace zym
