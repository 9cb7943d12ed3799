#pragma once
// The plainest run of zymc, `zymc eval EQUATION [NAME=VALUE]...` with no
// option, worked out with the engine alone, so that it starts without
// loading Qt. It gives the result line only where the whole program would
// give that line and nothing else; any run it is not sure of (an option, a
// notice, an error, a configuration file with messages, a text that is not
// ASCII) is left to the whole program, which then does all of the work.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/settings.h"

namespace zym {

/// An eval command as its arguments give it: the equation and the values
/// NAME=VALUE in order.
struct PlainEval {
    std::string equation;
    std::vector<std::pair<std::string, std::string>> values;
};

/// The eval command of the arguments (argv[1] onward), or none when they
/// are anything else or hold an option.
std::optional<PlainEval> read_plain_eval(int argc, const char* const* argv);

/// The settings a run starts with: the built-in defaults, or the
/// configuration text's values; none when reading the text has something
/// to say, which the whole program says.
std::optional<Settings> plain_settings(std::optional<std::string_view> configuration_text);

/// The line of standard output (without its line feed), or none when the
/// whole program would say more than that line or something else.
std::optional<std::string> plain_eval_result(const PlainEval& request, const Settings& settings);

}  // namespace zym
