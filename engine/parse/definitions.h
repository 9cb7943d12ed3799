#pragma once
// The functions and constants that the equations of a list define: an
// equation "name(p1, ..., pk) = body" defines a function of k parameters,
// "name = body" a constant. The table is made from the texts of the list
// (build_definitions) and given to the parser (ParseOptions::definitions),
// which reads a defined function's name before a bracket as a call and a
// defined constant's name as its value. A name the table does not hold
// keeps the meaning it has without definitions.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/tree/equation.h"
#include "engine/tree/error.h"

namespace zym {

class EqnParser;

/// Most nodes that an equation may hold once its calls and constants are
/// written out. Each definition that calls another twice doubles its size
/// (f1(x) = f0(x) + f0(x), f2(x) = f1(x) + f1(x), ...): the bound stops such a
/// chain at about its seventeenth step, before it costs much time or memory.
inline constexpr int MAX_EXPANDED_NODES = 200000;
/// Deepest nesting of calls written inside the arguments of calls.
inline constexpr int MAX_CALL_DEPTH = 100;

/// One defined function or constant.
struct Definition {
    std::string name;
    std::vector<std::string> parameters;  ///< none for a constant
    bool is_function = false;
    /// The body with every call and constant written out and tidied; its
    /// variables are the parameters, in their order.
    std::shared_ptr<const Equation> body;
    std::size_t body_nodes = 0;
    /// How often each parameter stands in the body.
    std::vector<std::size_t> parameter_uses;
    std::string text;  ///< the definition's canonical text
    int equation = 0;  ///< its 1-based number in the list; 0 when it has none
};

/// The definitions of a list, found by name.
class Definitions {
public:
    const Definition* find(std::string_view name) const;
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    const std::vector<std::shared_ptr<const Definition>>& all() const { return entries_; }
    /// The defined names, in the order they were added.
    std::vector<std::string> names() const;
    void add(Definition definition);
    /// True when the two tables define the same names by the same texts.
    bool same_as(const Definitions& other) const;

private:
    std::vector<std::shared_ptr<const Definition>> entries_;
    std::unordered_map<std::string, std::size_t> index_;
};

/// What stands left of the "=" of a definition, and the body's text.
struct DefinitionHead {
    std::string name;
    std::vector<std::string> parameters;
    bool is_function = false;
    std::string body;
    std::size_t body_offset = 0;  ///< byte offset of the body in the text
    /// "f(x, y)" or "g": the left side as the canonical text writes it.
    std::string canonical() const;
};

/// True when the text holds "=", the mark of a definition.
bool is_definition_text(std::string_view text);
/// The head of a definition text; throws error_struct when the left side
/// names nothing that can be defined or the text holds a second "=".
DefinitionHead read_definition_head(std::string_view text);

/// The names that the text makes variables by the tokenizer's rule, in the
/// order of their first appearance, defined names included: for a
/// definition the defined name, its parameters, then the body's names (each
/// side of "=" is read by that rule, whether or not it defines anything).
/// Documents store one value for each. Throws error_struct on a character
/// the tokenizer refuses.
std::vector<std::string> text_names(std::string_view text);

/// Why a list's definitions could not be made, and in which equation.
struct DefinitionsError {
    error_struct error;
    int equation = 0;  ///< 1-based
};

/// The table of the definitions among the texts (texts[i] is equation
/// i + 1), each body read with the definitions it uses in place, whatever
/// their order in the list. Refuses a name defined twice (at the second), a
/// circle of definitions (at equation `first` when it is in the circle:
/// the one just typed), and every error of a body.
struct DefinitionsBuild {
    Definitions table;
    std::optional<DefinitionsError> error;
};
DefinitionsBuild build_definitions(const std::vector<std::string>& texts, EqnParser& parser, int first = 0);
/// The same for the definitions' texts alone, each with its equation's
/// number, in the list's order.
DefinitionsBuild build_definitions(const std::vector<std::pair<int, std::string>>& texts, EqnParser& parser,
                                   int first = 0);

}  // namespace zym
