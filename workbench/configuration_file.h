#pragma once
// Reading the configuration file, as zym and zymc both do at start-up: the
// named file (-c) or ~/.zymrc, at most the reader's limit of bytes. What to
// report is the caller's: zym shows boxes, zymc writes standard error.

#include <QString>

#include <optional>

#include "config/settings.h"

struct ConfigurationFile {
    ConfigResult result;  ///< built-in defaults when no file was read
    /// The file named with -c does not exist ("Configuration file does not
    /// exist"); the defaults hold.
    bool named_file_missing = false;
};

/// Reads the named file, or ~/.zymrc when none is named. A missing or
/// unreadable default file leaves the built-in defaults without a message.
ConfigurationFile read_configuration_file(const std::optional<QString>& name);
