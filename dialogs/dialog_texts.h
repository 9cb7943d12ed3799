#pragma once
// The texts the dialogs show: titles, captions and button labels. Each is
// written once, here.

namespace msg {

inline constexpr const char* DIFF_TITLE = "Differentiate variable";
inline constexpr const char* VARIABLE_LABEL = "Variable";
inline constexpr const char* OK_BUTTON = "OK";
inline constexpr const char* CANCEL_BUTTON = "Cancel";

}  // namespace msg
