#pragma once
// The texts that report how reading or writing a document file went. Each
// is written once, here; the main window shows them.

namespace document_msg {

inline constexpr const char* UNABLE_TO_OPEN = "Unable to open file";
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
