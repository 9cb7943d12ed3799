#pragma once
// The engine's error numbers, their fixed messages and the exception record
// that every engine operation throws on failure.

#include <cstdint>
#include <exception>

#include "engine/tree/translatable.h"

namespace zym {

/// Engine error numbers; the message of each is error_message(code).
enum ErrorCode : int32_t {
    ERR_NONE = 0,             ///< silent unwind: the catcher shows nothing
    ERR_OPERATOR = 1,         ///< "Illegal use of operator"
    ERR_BRACKETS = 2,         ///< "Incorrect use of brackets"
    ERR_NO_EQUATION = 3,      ///< "No equation entered"
    ERR_FUNCTION = 4,         ///< "Illegal use of function"
    ERR_ARG_RANGE = 5,        ///< "Function argument out of range"
    ERR_VALUE_RANGE = 6,      ///< "Function value out of range"
    ERR_UNDEFINED_VAR = 7,    ///< "Undefined variable"
    ERR_DIVIDE_BY_ZERO = 8,   ///< "Divide by zero error"
    ERR_PRECISION = 9,        ///< "Loss of precision"
    ERR_DIFFERENTIATE = 10,   ///< "Unable to differentiate function"
    ERR_NO_ROOT = 11,         ///< "Are you sure there is a root in the interval"
    ERR_GRAPH = 12,           ///< "Unable to graph function"
    ERR_UNKNOWN_SYMBOL = 13,  ///< "Unknown symbol in equation"
};

/// Number of error codes; codes outside 0 .. ERROR_CODE_COUNT-1 are never thrown.
inline constexpr int ERROR_CODE_COUNT = 14;

/// The detail of ErrorCode 9 when root finding has closed in on a root but no
/// point meets the accuracy: the best value found and the size of the
/// equation there, so the user has the answer and knows how good it is.
inline constexpr const char* ACCURACY_NOT_REACHED_FORMAT =
    ENGINE_TEXT("engine", "the accuracy cannot be reached; the best value found is %.15G (the equation is %.3G there)");

/// The fixed message of an error code ("" for a code outside the table).
const char* error_message(int code);

/// The exception record thrown by value for every engine failure. It is a
/// std::exception whose what() is the fixed message of its code.
///
/// `text` is the detail shown after the message, or null. When `text_owned`
/// is true the text lives in the record's own small buffer, so copies stay
/// valid and the text is released with the record: a handler never frees it.
struct error_struct : std::exception {
    int32_t code = ERR_NONE;
    const char* text = nullptr;
    bool text_owned = false;
    /// For an error of a parse that has one place in the text (an unknown
    /// symbol, a number too large): its byte offset there; else -1.
    int32_t position = -1;

    error_struct() = default;
    error_struct(int32_t c, const char* constant_text = nullptr)
        : code(c), text(constant_text) {}

    /// An error whose detail is a copy of `bytes` (at most 119 bytes are kept).
    static error_struct with_owned_text(int32_t c, const char* bytes, int length);

    error_struct(const error_struct& other) : std::exception(other) { assign(other); }
    error_struct& operator=(const error_struct& other) {
        if (this != &other) assign(other);
        return *this;
    }

    /// The fixed message of the code, as error_message gives it.
    const char* what() const noexcept override { return error_message(code); }

private:
    void assign(const error_struct& other);
    char owned_[120] = {};
};

}  // namespace zym
