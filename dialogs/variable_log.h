#pragma once
// The log line of a variable value that a dialog takes: "name = value",
// the value as the text stream writes a double (%g).

class QTextStream;

/// Writes the line into the log and flushes it; nothing when log is null.
void log_variable_value(QTextStream* log, const char* name, double value);
