#include "cli/line_editor.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <editline/readline.h>

namespace zym {

LineEditor::LineEditor(std::FILE* in, std::FILE* out, LineHistory history) : history_(std::move(history)) {
    rl_readline_name = "zymc";
    rl_instream = in;
    rl_outstream = out;
    using_history();
    LineHistory::Loaded loaded = history_.load();
    message_ = loaded.message;
    for (const QString& line : loaded.lines) add_history(line.toUtf8().constData());
    if (!loaded.lines.isEmpty()) last_line_ = loaded.lines.last();
}

LineEditor::~LineEditor() { clear_history(); }

std::optional<QString> LineEditor::read_line(const char* prompt) {
    const std::unique_ptr<char, decltype(&std::free)> typed(readline(prompt), &std::free);
    if (!typed) return std::nullopt;
    const QString line = QString::fromUtf8(typed.get());
    // Up recalls each line once, however often it was typed in a row.
    if (!line.trimmed().isEmpty() && line != last_line_) {
        add_history(typed.get());
        last_line_ = line;
        if (const QString said = history_.add(line); !said.isEmpty()) message_ = said;
    }
    return line;
}

QString LineEditor::take_message() { return std::exchange(message_, QString()); }

}  // namespace zym
