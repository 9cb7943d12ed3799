#pragma once
// What the tokenizer needs and notes while it reads a text with the list's
// definitions in place. Engine-internal: the parser's callers see only
// ParseOptions::definitions.
//
// A call f(a, b) is read as one operand: its arguments are parsed on their
// own at once (so their variables join the text's in the order the text
// names them), and the call stands in the text's tree as a variable of its
// own, a stand-in, until the tree is tidied and printed. Then the stand-in's
// name is replaced by the call's text, and the call is written out: the
// body with the arguments for the parameters.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/parse/definitions.h"
#include "engine/tree/equation.h"

namespace zym {

/// One call met in the text; the same call twice is met once.
struct CallSite {
    const Definition* definition = nullptr;
    /// Each argument written out, with variables of its own.
    std::vector<std::unique_ptr<Equation>> arguments;
    std::string text;         ///< the call's canonical text
    std::string stand_in;     ///< the name of its variable in the text's tree
};

struct DefinedReading {
    DefinedReading(const Definitions& table, const std::vector<std::string>* params, int call_depth)
        : definitions(table), parameters(params), depth(call_depth) {}

    const Definitions& definitions;
    /// The parameters of the function whose body is read (they hide a
    /// definition of the same name), or null.
    const std::vector<std::string>* parameters;
    int depth;  ///< calls around the text being read

    std::vector<CallSite> calls;
    /// The defined names the text uses, in order of first use, each once.
    std::vector<std::string> used;

    bool is_parameter(std::string_view name) const;
    /// The definition the name refers to here: none for a parameter.
    const Definition* lookup(std::string_view name) const;
    void note_use(const std::string& name);
    /// The stand-in's name of the call with this text, made when new: ten
    /// letters, which no word of a text ever gives (a variable has at most
    /// nine).
    static std::string stand_in_name(std::size_t index);
    static bool is_stand_in(std::string_view name);
};

}  // namespace zym
