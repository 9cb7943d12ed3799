#include "cli/zymc_run.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/cli_request.h"
#include "cli/command_lines.h"
#include "cli/line_editor.h"
#include "cli/line_history.h"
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

void say(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", cli_msg::PROGRAM, message.toLocal8Bit().constData());
}

/// Runs the commands typed at the prompt, with line editing and the line
/// history; the prompt and the line being edited go to standard error, so
/// that standard output holds results only.
CliStatus run_terminal(CliSession& session) {
    LineEditor editor(stdin, stderr, LineHistory(LineHistory::default_path()));
    if (!editor.can_edit()) {
        say(QString::fromUtf8(cli_msg::NO_LINE_EDITING));
        const LineSource typed = stream_lines(stdin);
        return run_command_lines(session, [&typed]() {
            std::fputs(cli_msg::PROMPT, stderr);
            return typed();
        });
    }
    return run_command_lines(session, [&editor]() -> std::optional<CommandLine> {
        std::optional<QString> typed = editor.read_line(cli_msg::PROMPT);
        if (const QString said = editor.take_message(); !said.isEmpty()) say(said);
        if (!typed) return std::nullopt;
        return CommandLine{*typed};
    });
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
    const bool stdin_is_terminal = isatty(STDIN_FILENO) != 0;
    const CliInvocation invocation = read_arguments(program_arguments(argc, argv), stdin_is_terminal);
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
    // zym's data folder, where the prompt's line history is kept.
    QCoreApplication::setOrganizationName(QStringLiteral("Sumquill"));
    QCoreApplication::setApplicationName(QStringLiteral("zym"));
    std::setlocale(LC_NUMERIC, "C");

    CliStatus status = session.start();
    if (status != CLI_OK) return status;
    if (!invocation.options.from_stdin) status = session.run(*invocation.request);
    else if (stdin_is_terminal) status = run_terminal(session);
    else status = run_command_lines(session, stream_lines(stdin));
    const CliStatus saved = session.finish();
    return status != CLI_OK ? status : saved;
}

}  // namespace zym
