#pragma once
// The results history as CSV (RFC 4180): a header row, then one row per
// entry with one column per field, values exact, UTF-8, CRLF line ends.
// Fields a command does not use are empty.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "workbench/csv_record.h"
#include "workbench/history_entry.h"

namespace zym {

/// The column names of the header row, in order.
QStringList results_csv_columns();
/// The fields of one entry, in the order of the columns.
QStringList results_csv_fields(const HistoryEntry& entry);
/// The whole history as CSV text in UTF-8.
QByteArray results_csv(const std::vector<HistoryEntry>& entries);
/// Writes the history as CSV into the file (whole or not at all); the
/// error text when it could not.
QString export_results_csv(const QString& file_name, const std::vector<HistoryEntry>& entries);

}  // namespace zym
