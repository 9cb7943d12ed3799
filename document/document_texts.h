#pragma once
// The texts that report how reading or writing a document file went. Each
// is written once, here; the main window shows them.

namespace msg {

inline constexpr const char* UNABLE_TO_OPEN = "Unable to open file";
/// A file that starts as a document but whose version number or body cannot
/// be read.
inline constexpr const char* READ_ERROR = "Error in reading file:\nthe file is damaged";
inline constexpr const char* NOT_A_DOCUMENT = "File is not a zym file";
inline constexpr const char* UNSUPPORTED_VERSION = "This version of zym file\nis not supported";
inline constexpr const char* OPEN_ERROR = "Error in opening file";
inline constexpr const char* WRITE_ERROR = "Error in writing file";

}  // namespace msg
