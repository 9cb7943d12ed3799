#pragma once
// Remarks on how a typed text is read where that may not be what its writer
// meant. Every word that is not a function name is a variable, so a
// misspelt function before a bracket is a product (sinn(x) is sinn * x), a
// name that other calculators give a function is one too (asin(x)), and
// log10(x) is log(10) * x, and a minus sign after a function name or after
// ^ or / takes only the number 1 (2^-x is (2^-1) * x). The text is read so all the same; these notices
// say so. Nothing here changes how a text is parsed.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zym {

/// Most notices given for one text: the rest would only repeat the point.
inline constexpr std::size_t MAX_READING_NOTICES = 8;

/// The notices for a typed text, in the order of their places, each once:
/// - a word of three or more letters directly before "(" (blanks between
///   allowed) that is not a function name but is one edit away from one (a
///   letter put in, left out or changed, or two neighbouring letters
///   swapped), or is one but for upper and lower case (Sin; also a word of
///   two letters: LN), or is a
///   name other calculators give a function of this language (asin for
///   arcsin, besselj for bessj): "sinn is read as a variable: did you mean
///   sin?";
/// - log followed at once by digits and then "(": "log10(x) is read as
///   log(10)·(x); log x is the decimal logarithm";
/// - a minus sign before a name or a bracket, after a function name with no
///   bracket between (sin -x) or after ^, ** or / (2^-x, 1/-x): the sign
///   takes only the number 1, so these are (sin -1)·x, (2^-1)·x and
///   (1/-1)·x: "sin -x is read as (sin -1)·x; write sin(-x)".
/// A word in `defined_names`, a name the user has given a meaning, is never
/// named. The text is scanned only at its brackets and minus signs, so the cost is small
/// beside a parse.
std::vector<std::string> reading_notices(std::string_view text, std::span<const std::string> defined_names = {});

}  // namespace zym
