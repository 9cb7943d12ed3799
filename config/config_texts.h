#pragma once

namespace zym {

// The messages of the configuration reader, one line each on standard output.

namespace config_msg {

inline constexpr const char* CONFIG_UNKNOWN_KEY = "Unknown option in line : ";
inline constexpr const char* CONFIG_NO_VALUE = "No value in line : ";
inline constexpr const char* CONFIG_BAD_VALUE = "Error parsing value in line : ";
inline constexpr const char* CONFIG_FROM_TO = "from value greater than to value\n";
inline constexpr const char* CONFIG_XMIN_XMAX = "xmin value greater than xmax to value\n";
inline constexpr const char* CONFIG_YMIN_YMAX = "ymin value greater than ymax to value\n";
inline constexpr const char* CONFIG_TOO_LONG = "Configuration file too long, the rest is ignored\n";

}  // namespace config_msg

}  // namespace zym
