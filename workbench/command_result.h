#pragma once
// What a workbench command gives back for the window to show: the text of
// its "Error!" box, the new text of the output pane, the text for the
// clipboard and the lines it wrote into the log. The equation list, the
// current equation and the settings are read from the workbench itself.

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/tree/translatable.h"

namespace zym {

struct CommandResult {
    /// False when the command changed nothing because of an error (shown
    /// in `error`) or a cancelled calculation (ErrorCode 0: no box).
    bool done = true;
    /// The text of the "Error!" box; empty when there is none to show.
    QString error;
    /// Character position of a parse error in the typed text, or -1.
    int error_position = -1;
    /// The output pane's new text; none leaves the pane as it was.
    std::optional<QString> output;
    /// The text that goes on the clipboard; none leaves it as it was.
    std::optional<QString> clipboard;
    /// What the command wrote into the log (empty while logging is off).
    QString log;
    /// Remarks on a result that stands or on an error (the root lies
    /// outside the interval, a step was changed, a value is doubtful), in
    /// the order they were made. The window shows them together in one box
    /// captioned `notice_caption` after the result; zymc writes each on
    /// standard error and in its JSON line.
    QStringList notices;
    /// One of the workbench's texts; none: the general notice caption.
    std::optional<TranslatableText> notice_caption;
    /// The list's definitions changed: the equations that use them were
    /// read again, and graphs drawn from them are sampled again.
    bool definitions_changed = false;

    void add_notice(const QString& notice, std::optional<TranslatableText> caption = std::nullopt) {
        notices.append(notice);
        if (!notice_caption) notice_caption = caption;
    }

    static CommandResult failed(const QString& error) {
        CommandResult r;
        r.done = false;
        r.error = error;
        return r;
    }
};

}  // namespace zym
