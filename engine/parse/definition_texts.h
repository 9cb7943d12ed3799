#pragma once
// The detail texts of the errors that definitions raise. Each %s stands for
// a name or a text, each %d for a number; fill_definition_text puts them in.

#include <string>
#include <string_view>
#include <vector>

#include "engine/tree/translatable.h"

namespace zym {

namespace definition_text {

/// A body that names what is neither a parameter nor a defined constant:
/// the name, then the function being defined.
inline constexpr const char* NOT_A_PARAMETER = ENGINE_TEXT("engine", "%s is neither a parameter of %s nor a defined constant");
/// A constant defined by a body with names of its own: the whole text, then
/// the constant's name, the names (the function they would be parameters
/// of), the body, the names again and the body again.
inline constexpr const char* DEFINES_NOTHING =
    ENGINE_TEXT("engine", "%s defines nothing: write %s(%s) = %s for a function of %s, or %s to plot it");
/// A call with the wrong number of arguments: the name and the count.
inline constexpr const char* TAKES_ONE_ARGUMENT = ENGINE_TEXT("engine", "%s takes 1 argument");
inline constexpr const char* TAKES_ARGUMENTS = ENGINE_TEXT("engine", "%s takes %d arguments");
/// A name defined a second time: the name and where it was first.
inline constexpr const char* ALREADY_DEFINED = ENGINE_TEXT("engine", "%s is already defined in equation %d");
/// Definitions that use each other: the names, "f and g" or "f, g and h".
inline constexpr const char* DEFINED_THROUGH_EACH_OTHER = ENGINE_TEXT("engine", "%s are defined through each other");
inline constexpr const char* DEFINED_THROUGH_ITSELF = ENGINE_TEXT("engine", "%s is defined through itself");
/// The left side of "=" is not a name or a name with parameters.
inline constexpr const char* NOT_A_DEFINITION = ENGINE_TEXT("engine", "the left of = names what is defined, as f(x) = ... or g = ...");
/// More than one "=".
inline constexpr const char* ONE_EQUALS = ENGINE_TEXT("engine", "a definition holds one =");
/// A name that cannot be defined or be a parameter: the name.
inline constexpr const char* RESERVED_NAME = ENGINE_TEXT("engine", "%s is a name of the language: it cannot be defined");
/// A name of more than 9 letters: the name.
inline constexpr const char* NAME_TOO_LONG = ENGINE_TEXT("engine", "%s is longer than 9 letters");
/// A parameter named twice: the name.
inline constexpr const char* PARAMETER_TWICE = ENGINE_TEXT("engine", "%s is a parameter twice");
/// The bound on what definitions expand to: the node count.
inline constexpr const char* EXPANDS_TOO_FAR = ENGINE_TEXT("engine", "definitions expand to more than %d nodes");
/// The bound on calls written inside calls: the depth.
inline constexpr const char* CALLS_TOO_DEEP = ENGINE_TEXT("engine", "calls nested more than %d deep");

/// The text with each %s and %d replaced by the next part, in order.
inline std::string fill_definition_text(std::string_view format, const std::vector<std::string>& parts) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 's' || format[i + 1] == 'd')) {
            if (next < parts.size()) out += parts[next++];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

/// Names joined for a text: "f", "f and g", "f, g and h".
inline std::string joined_names(const std::vector<std::string>& names) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

}  // namespace definition_text

}  // namespace zym
