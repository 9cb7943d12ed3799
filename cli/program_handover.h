#pragma once
// Handing a whole run of zymc over to another of its programs, found at the
// same place relative to this program's file in the build folder as where
// they are installed. Plain C++: the program without Qt uses it.

#include <string>

namespace zym {

/// The folder of this program's file with the relative path appended,
/// "." and ".." taken out; empty when the system does not tell the file.
std::string beside_this_program(const std::string& relative);

/// The path with "." and ".." taken out word by word, as a folder name is
/// read; a ".." above the root stays at the root.
std::string clean_path(const std::string& path);

/// Runs the program in place of this one with the same arguments; when it
/// cannot be started, says so on standard error with `message` (its %1 the
/// program, %2 the system's cause) and gives zymc's failure status.
int hand_over(const std::string& program, char** argv, const char* message);

}  // namespace zym
