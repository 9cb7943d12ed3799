#pragma once
// Reading the configuration file, as zym and zymc both do at start-up: the
// named file (-c) or ~/.zymrc, at most the reader's limit of bytes. What to
// report is the caller's: zym shows boxes, zymc writes standard error.

#include <QString>

#include <optional>

#include "config/settings.h"

namespace zym {

struct ConfigurationFile {
    ConfigResult result;  ///< built-in defaults when no file was read
    /// The file named with -c does not exist ("Configuration file does not
    /// exist"); the defaults hold.
    bool named_file_missing = false;
};

/// The checks of prefer_lower_case_names on this machine's files: a folder
/// is a directory, a program an executable file (by path, or on PATH).
NameChecks file_system_name_checks();

/// Reads the named file, or ~/.zymrc when none is named. A missing or
/// unreadable default file leaves the built-in defaults without a message.
/// A print file or program found only in lower case is taken in lower case
/// (prefer_lower_case_names with file_system_name_checks).
ConfigurationFile read_configuration_file(const std::optional<QString>& name);

}  // namespace zym
