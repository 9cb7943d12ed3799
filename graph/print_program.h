#pragma once
// The print program of the configuration, run on the page that printing
// wrote to a file.

#include <QString>

namespace zym {

/// How the print program is run on the page.
struct PrintProgramResult {
    bool ok = true;
    QString message;  ///< what went wrong, for an "Error!" box
};

/// Runs the program on the file, with the file as its one argument and no
/// shell, waiting at most timeout_ms for it to end.
PrintProgramResult run_print_program(const QString& program, const QString& file, int timeout_ms);

}  // namespace zym
