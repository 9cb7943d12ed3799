#include "workbench/exact_number.h"

#include <QByteArray>

#include <charconv>
#include <system_error>

namespace zym {

QString exact_text(double value) {
    // Without a precision to_chars writes the shortest text that
    // from_chars reads back as the same double.
    char buffer[64];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, static_cast<qsizetype>(written.ptr - buffer));
}

std::optional<double> read_exact(QStringView text) {
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty()) return std::nullopt;
    // from_chars takes no leading plus, and reads "inf" and "nan" itself.
    double value = 0.0;
    const char* end = bytes.constData() + bytes.size();
    const std::from_chars_result read = std::from_chars(bytes.constData(), end, value);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

}  // namespace zym
