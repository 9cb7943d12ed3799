/*
 * Maps engine error numbers to fixed messages and fills the exception record. A record's detail is
 * either a borrowed pointer or bytes in its own buffer, and copying has to keep the two apart.
 */
#include "engine/tree/error.h"

#include <cstring>

#include "engine/tree/translatable.h"

namespace zym {

namespace {
// Indexed by the code itself, so the order must match ErrorCode.
const char* const MESSAGES[ERROR_CODE_COUNT] = {
    "No error",
    ENGINE_TEXT("engine", "Illegal use of operator"),
    ENGINE_TEXT("engine", "Incorrect use of brackets"),
    ENGINE_TEXT("engine", "No equation entered"),
    ENGINE_TEXT("engine", "Illegal use of function"),
    ENGINE_TEXT("engine", "Function argument out of range"),
    ENGINE_TEXT("engine", "Function value out of range"),
    ENGINE_TEXT("engine", "Undefined variable"),
    ENGINE_TEXT("engine", "Divide by zero error"),
    ENGINE_TEXT("engine", "Loss of precision"),
    ENGINE_TEXT("engine", "Unable to differentiate function"),
    ENGINE_TEXT("engine", "Are you sure there is a root in the interval"),
    ENGINE_TEXT("engine", "Unable to graph function"),
    ENGINE_TEXT("engine", "Unknown symbol in equation"),
};
}  // namespace

const char* error_message(int code) {
    if (code < 0 || code >= ERROR_CODE_COUNT) return "";
    return MESSAGES[code];
}

error_struct error_struct::with_owned_text(int32_t c, const char* bytes, int length) {
    error_struct e(c);
    if (length < 0) length = 0;
    // One byte stays for the terminating zero: of 200 bytes, 119 are copied and the zero goes to
    // index 119.
    if (length > static_cast<int>(sizeof e.owned_) - 1) length = sizeof e.owned_ - 1;
    std::memcpy(e.owned_, bytes, static_cast<size_t>(length));
    e.owned_[length] = '\0';
    e.text = e.owned_;
    e.text_owned = true;
    return e;
}

void error_struct::assign(const error_struct& other) {
    code = other.code;
    position = other.position;
    text_owned = other.text_owned;
    std::memcpy(owned_, other.owned_, sizeof owned_);
    // An owned text must point into this record's buffer; the other's pointer would dangle once
    // that record is gone.
    text = text_owned ? owned_ : other.text;
}

}  // namespace zym
