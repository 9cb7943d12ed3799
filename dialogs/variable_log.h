#pragma once
// The log line of a variable value that a dialog takes: "name = value\n",
// the value as the text stream writes a double (%g).

#include <QString>

namespace zym {

QString variable_log_line(const char* name, double value);

}  // namespace zym
