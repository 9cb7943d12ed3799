#pragma once

#include "document/translated_text.h"

namespace zym {

// The texts that report how reading or writing a document file went. Each
// is written once, here; the main window shows them.
// Texts marked TRANSLATABLE are shown in the window's language (text(),
// document/translated_text.h); a new one needs its German entry in
// translations/zym_de.ts (see translations/README.md).

namespace document_msg {

inline constexpr TranslatableText UNABLE_TO_OPEN = TRANSLATABLE("document_msg", "Unable to open file");
/// After UNABLE_TO_OPEN: the file as the user named it, then why, in brackets.
inline constexpr const char* UNABLE_TO_OPEN_NAMED = "%1: %2 (%3)";
/// After UNABLE_TO_OPEN or WRITE_ERROR when a save fails: the file, then
/// why, in brackets.
inline constexpr const char* FAILURE_NAMED = "%1: %2 (%3)";
/// After UNABLE_TO_OPEN when the file opened but is no document zym can read:
/// the file, then the reader's own message on the next lines.
inline constexpr const char* UNABLE_TO_READ_NAMED = "%1: %2\n%3";
// Why a file could not be opened, from the system's error number.
inline constexpr TranslatableText CAUSE_NO_SUCH_FILE = TRANSLATABLE("document_msg", "no such file");
inline constexpr TranslatableText CAUSE_PERMISSION_DENIED = TRANSLATABLE("document_msg", "permission denied");
inline constexpr TranslatableText CAUSE_IS_A_FOLDER = TRANSLATABLE("document_msg", "is a folder");
inline constexpr TranslatableText CAUSE_NOT_A_FOLDER =
    TRANSLATABLE("document_msg", "a part of the path is not a folder");
inline constexpr TranslatableText CAUSE_NOT_A_REGULAR_FILE = TRANSLATABLE("document_msg", "not a regular file");
inline constexpr TranslatableText CAUSE_NAME_TOO_LONG = TRANSLATABLE("document_msg", "the name is too long");
inline constexpr TranslatableText CAUSE_LINK_LOOP = TRANSLATABLE("document_msg", "too many symbolic links");
inline constexpr TranslatableText CAUSE_TOO_MANY_OPEN = TRANSLATABLE("document_msg", "too many files are open");
inline constexpr TranslatableText CAUSE_DISK_FULL = TRANSLATABLE("document_msg", "the disk is full");
inline constexpr TranslatableText CAUSE_QUOTA = TRANSLATABLE("document_msg", "the disk quota is used up");
inline constexpr TranslatableText CAUSE_READ_ONLY = TRANSLATABLE("document_msg", "the file system is read-only");
inline constexpr TranslatableText CAUSE_FILE_TOO_LARGE =
    TRANSLATABLE("document_msg", "the file is larger than the system allows");
inline constexpr TranslatableText CAUSE_INPUT_OUTPUT = TRANSLATABLE("document_msg", "input/output error");
inline constexpr TranslatableText CAUSE_UNKNOWN = TRANSLATABLE("document_msg", "cause unknown");
inline constexpr TranslatableText CAUSE_OTHER = TRANSLATABLE("document_msg", "system error %1");
/// A file that starts as a document but whose version number or body cannot
/// be read.
inline constexpr TranslatableText READ_ERROR =
    TRANSLATABLE("document_msg", "Error in reading file:\nthe file is damaged");
inline constexpr TranslatableText NOT_A_DOCUMENT = TRANSLATABLE("document_msg", "File is not a zym file");
inline constexpr TranslatableText UNSUPPORTED_VERSION =
    TRANSLATABLE("document_msg", "This version of zym file\nis not supported");
inline constexpr TranslatableText OPEN_ERROR = TRANSLATABLE("document_msg", "Error in opening file");
inline constexpr TranslatableText WRITE_ERROR = TRANSLATABLE("document_msg", "Error in writing file");
// The bounds of a document, each named with its figure (the reader's
// MAX_DOCUMENT_BYTES, MAX_DOCUMENT_EQUATIONS and MAX_EQUATION_TEXT_BYTES).
inline constexpr TranslatableText DOCUMENT_TOO_LARGE =
    TRANSLATABLE("document_msg", "This file is too large to be a zym file:\na document holds at most 67108864 bytes (64 MiB)");
inline constexpr TranslatableText TOO_MANY_EQUATIONS =
    TRANSLATABLE("document_msg", "This file holds too many equations:\na document holds at most 1000000 equations");
inline constexpr TranslatableText SAVE_TOO_LARGE =
    TRANSLATABLE("document_msg", "This document cannot be saved:\na document holds at most 67108864 bytes (64 MiB)");
inline constexpr TranslatableText SAVE_TOO_MANY_EQUATIONS =
    TRANSLATABLE("document_msg", "This document cannot be saved:\na document holds at most 1000000 equations");
inline constexpr TranslatableText SAVE_EQUATION_TOO_LONG =
    TRANSLATABLE("document_msg", "This document cannot be saved:\nan equation holds at most 8388608 bytes (8 MiB) of text");
inline constexpr TranslatableText EQUATION_TOO_LONG =
    TRANSLATABLE("document_msg", "An equation in this file is too long:\nan equation holds at most 8388608 bytes (8 MiB) of text");

}  // namespace document_msg

}  // namespace zym
