/*
 * Starts a program on one file, waits for it to end and turns each failure into a message; exit
 * code 0 gives the default result, which is ok with no message.
 */
#include "graph/print_program.h"

#include <QProcess>

#include "picture/graph_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

PrintProgramResult run_print_program(const QString& program, const QString& file, int timeout_ms) {
    QProcess process;
    process.setProgram(program);
    process.setArguments({file});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return {false, text(graph_msg::PRINT_PROGRAM_NOT_STARTED).arg(program)};
    if (!process.waitForFinished(timeout_ms)) {
        // The second wait lets the killed process end before the QProcess goes out of scope.
        process.kill();
        process.waitForFinished();
        return {false, text(graph_msg::PRINT_PROGRAM_TIMEOUT).arg(program)};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, text(graph_msg::PRINT_PROGRAM_CRASHED).arg(program)};
    if (process.exitCode() != 0)
        return {false, text(graph_msg::PRINT_PROGRAM_FAILED).arg(program).arg(process.exitCode())};
    return {};
}

}  // namespace zym
