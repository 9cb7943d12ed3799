#pragma once
// One record of a CSV file (RFC 4180): fields separated by commas, a field
// quoted when it holds a comma, a quote or a line end, its quotes doubled,
// the record in UTF-8 and ended by CRLF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zym {

/// The field as it stands in a record.
QString csv_field(const QString& field);
/// The fields as one record, with its CRLF.
QByteArray csv_record(const QStringList& fields);

}  // namespace zym
