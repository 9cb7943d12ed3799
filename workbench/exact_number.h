#pragma once
// A real as the shortest text that reads back as the same double, for the
// results history: copied, exported and kept values lose no bit.

#include <QString>
#include <QStringView>

#include <optional>

namespace zym {

/// The shortest decimal text that reads back as exactly `value`
/// ("0.1", "1.4142135623730951", "inf", "-inf", "nan").
QString exact_text(double value);

/// The double an exact text names; none when the text is not one.
std::optional<double> read_exact(QStringView text);

}  // namespace zym
