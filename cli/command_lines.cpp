/*
 * Feeds lines of text to a session one after another and returns the worst status met. Blank lines
 * and lines starting with # are dropped; the others are split into words and become a definition,
 * a command or a usage error. A failing line does not stop the run.
 */
#include "cli/command_lines.h"

#include <QByteArray>
#include <QStringList>

#include <memory>

#include "cli/cli_request.h"
#include "cli/cli_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// Reads up to the next line end; false at the end of the input. A NUL
/// byte is kept as it is, so that nothing of a line is lost unseen.
bool read_line(std::FILE* in, QByteArray& bytes, bool& too_long) {
    bytes.clear();
    too_long = false;
    bool read_any = false;
    for (int c = getc_unlocked(in); c != EOF; c = getc_unlocked(in)) {
        read_any = true;
        if (c == '\n') break;
        // The rest of an overlong line is read and dropped up to its line end; otherwise its tail
        // would run as a separate command.
        if (too_long) continue;
        if (bytes.size() >= MAX_LINE_BYTES) {
            too_long = true;
            bytes = QByteArray();
            continue;
        }
        bytes.append(static_cast<char>(c));
    }
    // True for an empty line and for a last line without a line end; false only when the input
    // ended before any byte.
    return read_any;
}

CliStatus run_line(CliSession& session, const CommandLine& read) {
    if (read.too_long) return session.usage_error(text(cli_msg::LINE_TOO_LONG).arg(MAX_LINE_BYTES));
    const QString line = read.text.trimmed();
    const std::optional<QStringList> words = split_words(line);
    if (!words) return session.usage_error(text(cli_msg::UNCLOSED_QUOTE));
    // "define TEXT" adds a definition, as --define does.
    if (!words->isEmpty() && words->front() == QLatin1String(cli_msg::DEFINE_LINE))
        return session.define(words->mid(1).join(QLatin1Char(' ')));
    const CliLine command = read_command(*words);
    if (!command.request) return session.usage_error(command.error, command.command);
    return session.run(*command.request);
}

bool is_skipped(const CommandLine& read) {
    const QString line = read.text.trimmed();
    // An overlong line arrives with its text emptied, so without the too_long test it would pass
    // as blank and its error would go unreported.
    return !read.too_long && (line.isEmpty() || line.startsWith(QLatin1Char('#')));
}

}  // namespace

LineSource stream_lines(std::FILE* in) {
    return [in]() -> std::optional<CommandLine> {
        QByteArray bytes;
        CommandLine line;
        if (!read_line(in, bytes, line.too_long)) return std::nullopt;
        line.text = QString::fromUtf8(bytes);
        return line;
    };
}

CliStatus run_command_lines(CliSession& session, const LineSource& next_line) {
    CliStatus worst = CLI_OK;
    while (const std::optional<CommandLine> line = next_line()) {
        if (is_skipped(*line)) continue;
        const CliStatus status = run_line(session, *line);
        // Relies on CliStatus rising with severity: statuses 1, 2, 0 give 2.
        if (status > worst) worst = status;
    }
    return worst;
}

}  // namespace zym
