#pragma once
// The texts that say how a typed text was read where it may not be what its
// writer meant. Each %s stands for a part of the text as the user typed it;
// fill_text puts the parts in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/tree/translatable.h"

namespace zym {

namespace reading_text {

/// A word before a bracket that is no function name here but looks like
/// one: the word, then the function of this language it looks like.
inline constexpr const char* MISSPELT_FUNCTION = ENGINE_TEXT("engine", "%s is read as a variable: did you mean %s?");

/// log followed at once by digits and a bracket group: the text from log
/// to the group's closing bracket, the digits, the group.
inline constexpr const char* LOG_WITH_DIGITS =
    ENGINE_TEXT("engine", "%s is read as log(%s)\xC2\xB7%s; log x is the decimal logarithm");

/// A minus sign after a function name with no bracket between takes only
/// the number 1 (sin -x is (sin -1)·x): the text from the function to the
/// operand, the function, the operand, the function, the operand.
inline constexpr const char* SIGN_AFTER_FUNCTION = ENGINE_TEXT("engine", "%s is read as (%s -1)\xC2\xB7%s; write %s(-%s)");

/// A minus sign after ^, ** or / takes only the number 1 (2^-x is
/// (2^-1)·x): the text from the left operand to the right one, the left
/// operand with its operator, the right operand, the same two again.
inline constexpr const char* SIGN_AFTER_OPERATOR = ENGINE_TEXT("engine", "%s is read as (%s-1)\xC2\xB7%s; write %s(-%s)");

/// The detail of ErrorCode 4 for a comma between digits outside every
/// name's brackets (0,25): the digits before the comma, the digits after.
inline constexpr const char* DECIMAL_COMMA =
    ENGINE_TEXT("engine", "A comma separates the two arguments of bessj; write %s.%s for a decimal number");

/// True when `detail` is an error detail made from DECIMAL_COMMA.
inline bool is_decimal_comma_detail(std::string_view detail) {
    const std::string_view format(DECIMAL_COMMA);
    return detail.starts_with(format.substr(0, format.find("%s")));
}

/// The format with each %s replaced by the next of the parts, in order.
inline std::string fill_text(std::string_view format, std::initializer_list<std::string_view> parts) {
    std::string out;
    out.reserve(format.size() + 32);
    auto part = parts.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && part != parts.end()) {
            out += *part++;
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace reading_text

}  // namespace zym
