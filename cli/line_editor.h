#pragma once
// Command lines typed at a terminal, with line editing: libedit's Emacs
// keys (Left and Right, Home and End, Ctrl-A, Ctrl-E, Ctrl-W...) and Up and
// Down through the lines typed before, in this session and in earlier ones
// (a LineHistory). libedit reads ~/.editrc, so the keys can be changed
// there, under the name zymc.
//
// libedit is loaded when an editor is made, not when zymc starts: a script
// that never sees a prompt does not pay for loading it.

#include <QString>

#include <cstdio>
#include <optional>

#include "cli/line_history.h"

namespace zym {

class LineEditor {
public:
    /// Edits lines read from the terminal `in`; the prompt and the line as
    /// it is edited go to `out`, so that results on standard output stay
    /// apart. There is one editor at a time (libedit keeps one state).
    LineEditor(std::FILE* in, std::FILE* out, LineHistory history);
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    /// False when libedit could not be loaded: read_line() must not be called.
    bool can_edit() const { return library_ != nullptr; }
    /// The next line typed, without its line end; none at the end of input
    /// (Ctrl-D on an empty line).
    std::optional<QString> read_line(const char* prompt);
    /// The message about the history file not yet said (set aside, not
    /// kept), or an empty text; said once.
    QString take_message();

    struct Library;

private:
    const Library* library_;
    LineHistory history_;
    QString message_;
    QString last_line_;
};

}  // namespace zym
