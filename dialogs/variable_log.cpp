/*
 * Writes one value and flushes, so no line waits in the stream's buffer.
 */
#include "dialogs/variable_log.h"

#include <QTextStream>

void log_variable_value(QTextStream* log, const char* name, double value) {
    if (log == nullptr) return;
    *log << name << " = " << value << '\n';
    log->flush();
}
