#pragma once
// The fixed part of the document file: its magic, its versions and the sizes
// of the header. Every integer and real is big-endian (the binary data
// stream's default byte order and double precision): integers are 32-bit,
// reals 8-byte IEEE doubles, flags one byte.

#include <cstdint>

namespace zym {

namespace document_layout {

/// The first four bytes of every document: "zym" and a zero byte.
inline constexpr char MAGIC[4] = {'z', 'y', 'm', '\0'};
/// The version this program writes.
inline constexpr int32_t CURRENT_VERSION = 2;
/// The oldest version this program reads; it lacks xmin, xmax and the tics
/// and grids.
inline constexpr int32_t FIRST_VERSION = 1;
/// The highest version number a document may carry: a later program may
/// write versions up to it, which this one refuses as unsupported; a number
/// outside 0 to it is no version at all, and the file is damaged.
inline constexpr int32_t HIGHEST_VERSION_NUMBER = 99;

/// Bytes before the first equation record in a version-2 file.
inline constexpr int HEADER_SIZE_V2 = 142;
/// Bytes before the first equation record in a version-1 file.
inline constexpr int HEADER_SIZE_V1 = 94;

/// The fewest bytes one equation record can take: its length and the text's
/// zero byte.
inline constexpr int MIN_RECORD_SIZE = 5;

}  // namespace document_layout

/// The bounds of what a document may hold. The reader checks them before
/// the bytes are read or anything is allocated for them, so that no file
/// makes it spend more memory and time than these allow, and the writer
/// refuses to store a document that the reader would refuse. A
/// million-term equation such as Paste takes (about 4 MB as typed, 2 MB as
/// printed) is well within one equation's text, and a million equations of
/// a few terms each within a document; an equation of 8 MiB takes about
/// 2 s and 1 GB to read.
inline constexpr int64_t MAX_DOCUMENT_BYTES = int64_t(64) << 20;
inline constexpr int32_t MAX_DOCUMENT_EQUATIONS = 1'000'000;
inline constexpr int32_t MAX_EQUATION_TEXT_BYTES = int32_t(8) << 20;

}  // namespace zym
