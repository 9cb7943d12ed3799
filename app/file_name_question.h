#pragma once
// The question the window asks for a file name (Open, Save As, Log to file),
// as a value, so that the way it is asked can be replaced: the file dialog in
// the program, a scripted answer in the tests of the document commands.

#include <QString>

#include <functional>
#include <optional>

namespace zym {

struct FileNameQuestion {
    QString caption;  ///< the dialog's caption: "Open", "Save As", "Log to file"
    QString filter;   ///< the one name filter offered
    bool for_saving = false;
    /// The ending a name typed without one receives ("zym"), or empty.
    QString default_suffix;
};

/// Asks the question; none when the user cancelled.
using AskFileName = std::function<std::optional<QString>(const FileNameQuestion&)>;

}  // namespace zym
