/*
 * Quotes the fields one at a time, joins them and converts the finished record to UTF-8 once.
 */
#include "workbench/csv_record.h"

namespace zym {

QString csv_field(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')) &&
        !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    // Doubling comes before the outer quotes are added, so those stay single: a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray csv_record(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields) quoted << csv_field(field);
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

}  // namespace zym
