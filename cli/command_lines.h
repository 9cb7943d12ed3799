#pragma once
// zymc's commands read one a line, from standard input or typed at its
// prompt: each line is split into words and run as one command; a blank
// line or one starting with # is skipped.

#include <QString>

#include <cstdio>
#include <functional>
#include <optional>

#include "cli/cli_session.h"

namespace zym {

/// One line read, without its line end.
struct CommandLine {
    QString text;
    /// The line was longer than MAX_LINE_BYTES: `text` is empty and the
    /// rest of the line was read and dropped.
    bool too_long = false;
};

/// The longest line read; a longer one is a usage error, so that a stream
/// without line ends cannot fill the memory.
inline constexpr int MAX_LINE_BYTES = 1024 * 1024;

/// The next line, or none at the end of the input.
using LineSource = std::function<std::optional<CommandLine>()>;

/// The lines of a stream as they come, with no prompt.
LineSource stream_lines(std::FILE* in);

/// Runs the command of each line in turn; the status is the worst one met.
/// Every line that is not skipped gives exactly one result or usage error.
CliStatus run_command_lines(CliSession& session, const LineSource& next_line);

}  // namespace zym
