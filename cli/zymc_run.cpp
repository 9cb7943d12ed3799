#include "cli/zymc_run.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <memory>

#include "cli/cli_request.h"
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/drawing_handover.h"
#include "cli/plot_drawer.h"
#include "engine/tree/equation.h"

namespace zym {

namespace {

QStringList program_arguments(int argc, char** argv) {
    QStringList words;
    for (int i = 1; i < argc; ++i) words << QString::fromLocal8Bit(argv[i]);
    return words;
}

/// Reads commands from standard input, one a line, and runs each; a blank
/// line or one starting with # is skipped. The status is the worst one met.
CliStatus run_standard_input(CliSession& session) {
    const bool interactive = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    CliStatus worst = CLI_OK;
    char* buffer = nullptr;
    size_t size = 0;
    for (;;) {
        if (interactive) std::fputs(cli_msg::PROMPT, stderr);
        const ssize_t read = getline(&buffer, &size, stdin);
        if (read < 0) break;
        const QString line = QString::fromUtf8(buffer, static_cast<qsizetype>(read)).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        CliStatus status = CLI_OK;
        if (const std::optional<QStringList> words = split_words(line); !words) {
            status = session.usage_error(QString::fromUtf8(cli_msg::UNCLOSED_QUOTE));
        } else if (const CliLine command = read_command(*words); !command.request) {
            status = session.usage_error(command.error, command.command);
        } else {
            status = session.run(*command.request);
        }
        if (status > worst) worst = status;
    }
    std::free(buffer);
    return worst;
}

/// Standard error carries the program's own messages only: Qt's warnings
/// and notes (a missing XDG_RUNTIME_DIR, the offscreen platform) are
/// dropped; its critical and fatal messages still show.
void quiet_qt_messages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

/// The help and the version line go to standard output before any session
/// runs; a failure to write them is an error like any other output's.
int write_standard_output(const char* text) {
    errno = 0;
    if (std::fputs(text, stdout) != EOF && std::fflush(stdout) == 0) return CLI_OK;
    const QByteArray message = (QString::fromUtf8(cli_msg::PROGRAM) + QStringLiteral(": ") +
                                output_failure_message(errno) + QLatin1Char('\n'))
                                   .toUtf8();
    std::fputs(message.constData(), stderr);
    return CLI_FAILED;
}

}  // namespace

int run_zymc(int argc, char** argv, const PlotDrawer* drawer) {
    const CliInvocation invocation = read_arguments(program_arguments(argc, argv));
    set_dump_stream(nullptr);  // standard output holds results only
    qInstallMessageHandler(quiet_qt_messages);
    CliSession session(invocation.options, stdout, stderr, drawer);
    if (!invocation.error.isEmpty()) return session.usage_error(invocation.error, invocation.command);
    if (invocation.options.version) {
        return write_standard_output(cli_msg::VERSION_LINE);
    }
    // Help needs no configuration nor document: it is written before either is read.
    if (invocation.request && invocation.request->command == CliCommand::help && !invocation.options.json) {
        return write_standard_output(help_text(invocation.request->equations.value(0)));
    }

    // A run that may plot needs Qt's painting: the program without it hands
    // the whole run over to the one with it, before reading anything.
    const bool may_plot = invocation.options.from_stdin || invocation.request->command == CliCommand::plot;
    if (may_plot && !drawer) return hand_over_to_drawing(argv);
    const std::unique_ptr<QCoreApplication> app =
        may_plot ? drawer->application(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");

    CliStatus status = session.start();
    if (status != CLI_OK) return status;
    status = invocation.options.from_stdin ? run_standard_input(session) : session.run(*invocation.request);
    const CliStatus saved = session.finish();
    return status != CLI_OK ? status : saved;
}

}  // namespace zym
