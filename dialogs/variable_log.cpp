#include "dialogs/variable_log.h"

#include <QTextStream>

namespace zym {

QString variable_log_line(const char* name, double value) {
    // Written through a text stream, as the log file writes it.
    QString line;
    QTextStream stream(&line);
    stream << name << " = " << value << '\n';
    stream.flush();
    return line;
}

}  // namespace zym
