/*
 * Words the messages about equation records that could not be read, taking each cause from the
 * stored error. not_read_notices reports on a whole load, while not_read_refusal explains why a
 * command cannot work on one such equation.
 */
#include "workbench/not_read_records.h"

#include <algorithm>

#include "workbench/utf8_text.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {

/// The error's text without the blank that ends a function's name ("ln ").
QString cause_of(const error_struct& e) { return error_text(e.code, e.text).trimmed(); }

/// The start of a text, cut at NOT_READ_QUOTED characters: a record may
/// hold megabytes.
QString quoted(const std::string& stored) {
    // Converted before it is measured, so the limit counts QString units and the cut cannot fall
    // inside a UTF-8 sequence.
    const QString whole = text(stored);
    if (whole.size() <= NOT_READ_QUOTED) return whole;
    return whole.left(NOT_READ_QUOTED) + text(workbench_msg::NOT_READ_CUT);
}

}  // namespace

QStringList not_read_notices(const LoadStatus& status, const EquationList& equations) {
    QStringList notices;
    const auto listed = std::min(status.not_read.size(), static_cast<size_t>(NOT_READ_LISTED));
    for (size_t i = 0; i < listed; ++i) {
        const int32_t n = status.not_read[i];
        // Record numbers start at 1, so n is checked before n - 1 becomes an index. A skipped
        // number still uses up its place among those listed.
        if (n < 1 || n > static_cast<int32_t>(equations.size())) continue;
        const Equation& eq = *equations[static_cast<size_t>(n - 1)];
        if (!eq.not_read) continue;
        notices << text(workbench_msg::NOT_READ).arg(QString::number(n), quoted(eq.text), cause_of(*eq.not_read));
    }
    if (status.not_read.size() > listed)
        notices << text(workbench_msg::NOT_READ_MORE).arg(QString::number(status.not_read.size() - listed));
    // Zero means no unreadable tail. Starting at 9 of 9 names one record; starting at 7 of 9 gives
    // both ends of the range.
    if (status.unreadable_from > 0) {
        const QString cause = cause_of(status.unreadable_cause);
        notices << (status.unreadable_from == status.record_count
                        ? text(workbench_msg::UNREADABLE_RECORD).arg(QString::number(status.unreadable_from), cause)
                        : text(workbench_msg::UNREADABLE_RECORDS)
                              .arg(QString::number(status.unreadable_from), QString::number(status.record_count), cause));
    }
    return notices;
}

QString not_read_refusal(int n, const Equation& eq) {
    if (!eq.not_read) return {};
    return text(workbench_msg::NOT_READ_REFUSAL).arg(QString::number(n), cause_of(*eq.not_read));
}

}  // namespace zym
