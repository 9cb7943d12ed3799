#pragma once

namespace zym {

// The texts that report how reading or writing a document file went. Each
// is written once, here; the main window shows them.

namespace document_msg {

inline constexpr const char* UNABLE_TO_OPEN = "Unable to open file";
/// After UNABLE_TO_OPEN: the file as the user named it, then why, in brackets.
inline constexpr const char* UNABLE_TO_OPEN_NAMED = "%1: %2 (%3)";
/// After UNABLE_TO_OPEN or WRITE_ERROR when a save fails: the file, then
/// why, in brackets.
inline constexpr const char* FAILURE_NAMED = "%1: %2 (%3)";
/// After UNABLE_TO_OPEN when the file opened but is no document zym can read:
/// the file, then the reader's own message on the next lines.
inline constexpr const char* UNABLE_TO_READ_NAMED = "%1: %2\n%3";
// Why a file could not be opened, from the system's error number.
inline constexpr const char* CAUSE_NO_SUCH_FILE = "no such file";
inline constexpr const char* CAUSE_PERMISSION_DENIED = "permission denied";
inline constexpr const char* CAUSE_IS_A_FOLDER = "is a folder";
inline constexpr const char* CAUSE_NOT_A_FOLDER = "a part of the path is not a folder";
inline constexpr const char* CAUSE_NOT_A_REGULAR_FILE = "not a regular file";
inline constexpr const char* CAUSE_NAME_TOO_LONG = "the name is too long";
inline constexpr const char* CAUSE_LINK_LOOP = "too many symbolic links";
inline constexpr const char* CAUSE_TOO_MANY_OPEN = "too many files are open";
inline constexpr const char* CAUSE_DISK_FULL = "the disk is full";
inline constexpr const char* CAUSE_QUOTA = "the disk quota is used up";
inline constexpr const char* CAUSE_READ_ONLY = "the file system is read-only";
inline constexpr const char* CAUSE_FILE_TOO_LARGE = "the file is larger than the system allows";
inline constexpr const char* CAUSE_INPUT_OUTPUT = "input/output error";
inline constexpr const char* CAUSE_UNKNOWN = "cause unknown";
inline constexpr const char* CAUSE_OTHER = "system error %1";
/// A file that starts as a document but whose version number or body cannot
/// be read.
inline constexpr const char* READ_ERROR = "Error in reading file:\nthe file is damaged";
inline constexpr const char* NOT_A_DOCUMENT = "File is not a zym file";
inline constexpr const char* UNSUPPORTED_VERSION = "This version of zym file\nis not supported";
inline constexpr const char* OPEN_ERROR = "Error in opening file";
inline constexpr const char* WRITE_ERROR = "Error in writing file";
// The bounds of a document, each named with its figure (the reader's
// MAX_DOCUMENT_BYTES, MAX_DOCUMENT_EQUATIONS and MAX_EQUATION_TEXT_BYTES).
inline constexpr const char* DOCUMENT_TOO_LARGE =
    "This file is too large to be a zym file:\na document holds at most 67108864 bytes (64 MiB)";
inline constexpr const char* TOO_MANY_EQUATIONS =
    "This file holds too many equations:\na document holds at most 1000000 equations";
inline constexpr const char* SAVE_TOO_LARGE =
    "This document cannot be saved:\na document holds at most 67108864 bytes (64 MiB)";
inline constexpr const char* SAVE_TOO_MANY_EQUATIONS =
    "This document cannot be saved:\na document holds at most 1000000 equations";
inline constexpr const char* SAVE_EQUATION_TOO_LONG =
    "This document cannot be saved:\nan equation holds at most 8388608 bytes (8 MiB) of text";
inline constexpr const char* EQUATION_TOO_LONG =
    "An equation in this file is too long:\nan equation holds at most 8388608 bytes (8 MiB) of text";

}  // namespace document_msg

}  // namespace zym
