#include "cli/plain_eval.h"

#include <cmath>
#include <memory>

#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"
#include "engine/parse/reading_notices.h"
#include "engine/print/number_format.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Bytes the whole program reads as they are: its arguments pass through
/// Qt's text, which keeps ASCII unchanged.
bool is_ascii(std::string_view word) {
    for (const char c : word)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

/// NAME=VALUE with a name of ASCII letters, as the argument reader takes it.
std::optional<std::pair<std::string, std::string>> assignment(std::string_view word) {
    std::size_t i = 0;
    while (i < word.size() && is_ascii_letter(word[i])) ++i;
    if (i == 0 || i == word.size() || word[i] != '=') return std::nullopt;
    return std::make_pair(std::string(word.substr(0, i)), std::string(word.substr(i + 1)));
}

/// A value is a constant expression, read as the whole program reads it:
/// by the same parser, in radians; none where that program says it is not.
std::optional<double> constant(EqnParser& parser, const std::string& text) {
    try {
        std::unique_ptr<Equation> eq = parser.parse(text.c_str());
        if (eq->variable_count() > 0) return std::nullopt;
        eq->radians = true;
        return eq->evaluate();
    } catch (const error_struct&) {
        return std::nullopt;
    }
}

int variable_named(const Equation& eq, const std::string& name) {
    for (int i = 0; i < eq.variable_count(); ++i)
        if (name == eq.variable_at(i)->name) return i;
    return -1;
}

}  // namespace

std::optional<PlainEval> read_plain_eval(int argc, const char* const* argv) {
    if (argc < 3 || std::string_view(argv[1]) != "eval") return std::nullopt;
    PlainEval request;
    // Every word starting with "-" may be an option or "--": the whole
    // program reads those.
    for (int i = 2; i < argc; ++i)
        if (argv[i][0] == '-' || !is_ascii(argv[i])) return std::nullopt;
    if (assignment(argv[2])) return std::nullopt;
    request.equation = argv[2];
    for (int i = 3; i < argc; ++i) {
        std::optional<std::pair<std::string, std::string>> value = assignment(argv[i]);
        // A second equation is a usage error.
        if (!value) return std::nullopt;
        request.values.push_back(std::move(*value));
    }
    return request;
}

std::optional<Settings> plain_settings(std::optional<std::string_view> configuration_text) {
    if (!configuration_text) return Settings{};
    const ConfigResult config = read_config_text(*configuration_text);
    if (!config.messages.empty() || config.has_errors) return std::nullopt;
    return config.settings;
}

std::optional<std::string> plain_eval_result(const PlainEval& request, const Settings& settings) {
    // A definition, a remark on how the text is read: the whole program
    // says them.
    if (is_definition_text(request.equation) || !reading_notices(request.equation).empty()) return std::nullopt;
    EqnParser parser;
    parser.set_sig_figs(settings.sigfig);
    parser.set_sci_notation(settings.scinot);
    const Definitions no_definitions;
    ParseOptions options;
    options.definitions = &no_definitions;
    try {
        std::unique_ptr<Equation> eq = parser.parse(request.equation.c_str(), options);
        eq->radians = settings.radians;
        std::vector<bool> given(static_cast<std::size_t>(eq->variable_count()), false);
        for (const auto& [name, value_text] : request.values) {
            const int index = variable_named(*eq, name);
            if (index < 0) return std::nullopt;
            const std::optional<double> value = constant(parser, value_text);
            if (!value) return std::nullopt;
            eq->variable_at(index)->value = *value;
            given[static_cast<std::size_t>(index)] = true;
        }
        for (int i = 0; i < eq->variable_count(); ++i) {
            // A value nobody gave, and a variable named e, have notices.
            if (!given[static_cast<std::size_t>(i)] || std::string_view(eq->variable_at(i)->name) == "e")
                return std::nullopt;
        }
        const double value = eq->evaluate();
        // A value that is not a finite number has a notice.
        if (!std::isfinite(value)) return std::nullopt;
        return format_number(value, settings.sigfig, settings.scinot);
    } catch (const error_struct&) {
        return std::nullopt;
    }
}

}  // namespace zym
