#include "engine/tree/error.h"

#include <cstring>

namespace zym {

namespace {
const char* const MESSAGES[ERROR_CODE_COUNT] = {
    "No error",
    "Illegal use of operator",
    "Incorrect use of brackets",
    "No equation entered",
    "Illegal use of function",
    "Function argument out of range",
    "Function value out of range",
    "Undefined variable",
    "Divide by zero error",
    "Loss of precision",
    "Unable to differentiate function",
    "Are you sure there is a root in the interval",
    "Unable to graph function",
    "Unknown symbol in equation",
};
}  // namespace

const char* error_message(int code) {
    if (code < 0 || code >= ERROR_CODE_COUNT) return "";
    return MESSAGES[code];
}

error_struct error_struct::with_owned_text(int32_t c, const char* bytes, int length) {
    error_struct e(c);
    if (length < 0) length = 0;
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
    text = text_owned ? owned_ : other.text;
}

}  // namespace zym
