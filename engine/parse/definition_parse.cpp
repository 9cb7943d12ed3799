// A parse with the list's definitions in place. The text is read with each
// call as a stand-in variable and each constant as a variable of its name;
// that tree is tidied and printed, so the canonical text keeps the calls as
// calls. Then every stand-in is replaced by its definition's body with the
// arguments for the parameters, every constant by its body, and the
// equation's tree is that written-out tree, tidied: it evaluates, plots
// and differentiates as the same equation typed out would.
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/parse/defined_reading.h"
#include "engine/parse/definition_texts.h"
#include "engine/parse/parse_state.h"
#include "engine/parse/parser.h"
#include "engine/print/printer.h"
#include "engine/symbolic/simplify.h"
#include "engine/symbolic/tidy.h"
#include "engine/tree/error.h"

namespace zym {

namespace {
/// The first letters of every stand-in's name; the last four count.
constexpr const char* STAND_IN_START = "Zqzqzq";
constexpr std::size_t STAND_IN_LENGTH = 10;
}  // namespace

bool DefinedReading::is_parameter(std::string_view name) const {
    return parameters != nullptr && std::find(parameters->begin(), parameters->end(), name) != parameters->end();
}

const Definition* DefinedReading::lookup(std::string_view name) const {
    if (is_parameter(name)) return nullptr;
    return definitions.find(name);
}

void DefinedReading::note_use(const std::string& name) {
    if (std::find(used.begin(), used.end(), name) == used.end()) used.push_back(name);
}

std::string DefinedReading::stand_in_name(std::size_t index) {
    std::string name(STAND_IN_START);
    for (int k = 0; k < 4; ++k) {
        name.push_back(static_cast<char>('a' + index % 26));
        index /= 26;
    }
    return name;
}

bool DefinedReading::is_stand_in(std::string_view name) {
    return name.size() == STAND_IN_LENGTH && name.substr(0, 6) == STAND_IN_START;
}

namespace {

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void refuse(int32_t code, const std::string& detail) {
    throw error_struct::with_owned_text(code, detail.data(), static_cast<int>(detail.size()));
}

/// A text read with its calls as stand-ins.
struct SurfaceReading {
    std::unique_ptr<Equation> surface;
    std::vector<CallSite> calls;
    std::vector<std::string> used;
    std::string text;  ///< canonical, the calls written as calls
};

/// The printed text with each stand-in's name replaced by its call's text.
/// A stand-in is a run of exactly ten letters: no other word of a printed
/// text is that long, and the printer keeps words apart.
std::string with_calls_written(const std::string& printed, const std::vector<CallSite>& calls) {
    if (calls.empty()) return printed;
    std::string out;
    out.reserve(printed.size());
    std::size_t i = 0;
    while (i < printed.size()) {
        if (!is_letter(printed[i])) {
            out += printed[i++];
            continue;
        }
        const std::size_t start = i;
        while (i < printed.size() && is_letter(printed[i])) ++i;
        const std::string_view word(printed.data() + start, i - start);
        const CallSite* call = nullptr;
        if (DefinedReading::is_stand_in(word))
            for (const CallSite& c : calls)
                if (c.stand_in == word) call = &c;
        if (call != nullptr)
            out += call->text;
        else
            out += word;
    }
    return out;
}

SurfaceReading read_surface(TokenPool& pool, std::string_view text, const Definitions& definitions,
                            const std::vector<std::string>* parameters, int depth, bool tidy_it,
                            bool collect = false) {
    SurfaceReading r;
    r.surface = std::make_unique<Equation>();
    const std::string owned(text);
    ParseState state(pool, *r.surface, owned.c_str());
    DefinedReading reading(definitions, parameters, depth);
    state.defined = &reading;
    read_tree(state);
    r.surface->tree_changed();
    state.release();
    if (tidy_it) tidy(*r.surface);
    if (collect) collect_like_terms(*r.surface);
    r.text = with_calls_written(print(*r.surface), reading.calls);
    r.calls = std::move(reading.calls);
    r.used = std::move(reading.used);
    return r;
}

/// The defined constant of the name; a function's name without a bracket
/// is a variable.
const Definition* constant_named(const DefinedReading& lookup, const std::string& name) {
    const Definition* d = lookup.lookup(name);
    return d != nullptr && !d->is_function ? d : nullptr;
}

/// What a variable of the surface stands for.
struct Meaning {
    const CallSite* call = nullptr;
    const Definition* constant = nullptr;
    int variable = 0;  ///< the 1-based number in the written-out equation
};

std::size_t node_count(const EqnNode* root) {
    std::size_t count = 0;
    for_each_postorder(const_cast<EqnNode*>(root), [&count](EqnNode*) { ++count; });
    return count;
}

/// Sizes add up without overflow: a sum past the bound is the bound + 1.
std::size_t bounded_sum(std::size_t a, std::size_t b) {
    constexpr std::size_t over = std::size_t(MAX_EXPANDED_NODES) + 1;
    return a >= over || b >= over || a + b >= over ? over : a + b;
}
std::size_t bounded_product(std::size_t a, std::size_t b) {
    constexpr std::size_t over = std::size_t(MAX_EXPANDED_NODES) + 1;
    if (a == 0 || b == 0) return 0;
    return a >= over || b >= over || a > over / b ? over : a * b;
}

/// Nodes a call's written-out form holds.
std::size_t call_size(const CallSite& call) {
    const Definition& d = *call.definition;
    std::size_t size = d.body_nodes;
    for (std::size_t j = 0; j < call.arguments.size(); ++j)
        size = bounded_sum(size, bounded_product(d.parameter_uses[j], node_count(call.arguments[j]->root) - 1));
    return size;
}

[[noreturn]] void refuse_size() {
    refuse(ERR_FUNCTION, definition_text::fill_definition_text(definition_text::EXPANDS_TOO_FAR,
                                                               {std::to_string(MAX_EXPANDED_NODES)}));
}

/// Writes the call out at `node`, a leaf of `eq`: the body's copy with a
/// copy of each argument for its parameter, the argument's variables
/// numbered as `numbers` gives their names.
void write_call(Equation& eq, EqnNode* node, const CallSite& call,
                const std::unordered_map<std::string, int>& numbers) {
    eq.copy_subtree(call.definition->body->root, node);
    std::vector<EqnNode*> parameters;
    for_each_postorder(node, [&parameters](EqnNode* n) {
        if (n->type == NT_VARIABLE) parameters.push_back(n);
    });
    for (EqnNode* p : parameters) {
        const Equation& argument = *call.arguments[static_cast<std::size_t>(p->var_number() - 1)];
        eq.copy_subtree(argument.root, p);
        for_each_postorder(p, [&](EqnNode* n) {
            if (n->type == NT_VARIABLE) n->value = numbers.at(argument.variable_name(n->var_number()));
        });
    }
}

/// The written-out equation of a surface: its variables are `names`, each
/// surface variable that is neither a call nor a constant among them.
std::unique_ptr<Equation> write_out(const SurfaceReading& r, const Definitions& definitions,
                                    const std::vector<std::string>* parameters, const std::vector<std::string>& names) {
    const Equation& surface = *r.surface;
    auto eq = std::make_unique<Equation>();
    std::unordered_map<std::string, int> numbers;
    for (const std::string& n : names) {
        eq->append_variable(n.c_str());
        numbers.emplace(n, eq->variable_count());
    }
    DefinedReading lookup(definitions, parameters, 0);
    std::vector<Meaning> meanings(surface.variables.size());
    for (std::size_t v = 0; v < surface.variables.size(); ++v) {
        const std::string name = surface.variables[v]->name;
        for (const CallSite& c : r.calls)
            if (c.stand_in == name) meanings[v].call = &c;
        if (meanings[v].call == nullptr) meanings[v].constant = constant_named(lookup, name);
        if (meanings[v].call == nullptr && meanings[v].constant == nullptr) meanings[v].variable = numbers.at(name);
    }
    // The size first, so that nothing is made past the bound.
    std::size_t size = 0;
    std::vector<EqnNode*> leaves;
    for_each_postorder(surface.root, [&](EqnNode* n) {
        size = bounded_sum(size, 1);
        if (n->type != NT_VARIABLE) return;
        const Meaning& m = meanings[static_cast<std::size_t>(n->var_number() - 1)];
        if (m.call != nullptr) size = bounded_sum(size, call_size(*m.call) - 1);
        if (m.constant != nullptr) size = bounded_sum(size, m.constant->body_nodes - 1);
    });
    if (size > std::size_t(MAX_EXPANDED_NODES)) refuse_size();

    eq->nodes().reserve(size);
    eq->copy_subtree(surface.root, eq->root);
    for_each_postorder(eq->root, [&leaves](EqnNode* n) {
        if (n->type == NT_VARIABLE) leaves.push_back(n);
    });
    for (EqnNode* leaf : leaves) {
        const Meaning& m = meanings[static_cast<std::size_t>(leaf->var_number() - 1)];
        if (m.call != nullptr)
            write_call(*eq, leaf, *m.call, numbers);
        else if (m.constant != nullptr)
            eq->copy_subtree(m.constant->body->root, leaf);
        else
            leaf->value = m.variable;
    }
    eq->tree_changed();
    check_nesting(eq.get(), std::string());
    return eq;
}

/// The surface's own variables: neither a call nor a defined constant.
std::vector<std::string> plain_variables(const SurfaceReading& r, const Definitions& definitions,
                                         const std::vector<std::string>* parameters) {
    DefinedReading lookup(definitions, parameters, 0);
    std::vector<std::string> names;
    for (const auto& v : r.surface->variables)
        if (!DefinedReading::is_stand_in(v->name) && constant_named(lookup, v->name) == nullptr)
            names.emplace_back(v->name);
    return names;
}

void offset_position(error_struct& e, std::size_t offset) {
    if (e.position >= 0) e.position += static_cast<int32_t>(offset);
}

std::vector<VarRecord> kept_records(const std::vector<std::string>& names) {
    std::vector<VarRecord> records;
    records.reserve(names.size());
    for (const std::string& n : names) records.emplace_back(n.c_str());
    return records;
}

/// The refusal of a body that names what is neither a parameter nor
/// defined: for a constant, the hint that it defines nothing.
[[noreturn]] void refuse_free_names(const DefinitionHead& head, const std::vector<std::string>& free,
                                    const std::string& body) {
    if (head.is_function)
        refuse(ERR_UNDEFINED_VAR,
               definition_text::fill_definition_text(definition_text::NOT_A_PARAMETER, {free.front(), head.name}));
    std::string list;
    for (std::size_t i = 0; i < free.size(); ++i) list += (i > 0 ? ", " : "") + free[i];
    // The detail keeps at most 119 bytes: a long body is left out of the hint.
    std::string detail = definition_text::fill_definition_text(
        definition_text::DEFINES_NOTHING,
        {head.name + " = " + body, head.name, list, body, definition_text::joined_names(free), body});
    if (detail.size() > 119) {
        const std::string dots = "\xE2\x80\xA6";
        detail = definition_text::fill_definition_text(
            definition_text::DEFINES_NOTHING,
            {head.name + " = " + dots, head.name, list, dots, definition_text::joined_names(free), dots});
    }
    refuse(ERR_UNDEFINED_VAR, detail);
}

std::unique_ptr<Equation> parse_definition(TokenPool& pool, std::string_view text, const ParseOptions& options) {
    const Definitions& definitions = *options.definitions;
    const DefinitionHead head = read_definition_head(text);
    SurfaceReading r;
    try {
        r = read_surface(pool, head.body, definitions, &head.parameters, 0, options.tidy, options.simplify);
    } catch (error_struct& e) {
        offset_position(e, head.body_offset);
        throw;
    }
    std::vector<std::string> free;
    for (const std::string& name : plain_variables(r, definitions, &head.parameters))
        if (std::find(head.parameters.begin(), head.parameters.end(), name) == head.parameters.end())
            free.push_back(name);
    // The hint repeats the body as it was typed.
    if (!free.empty()) refuse_free_names(head, free, std::string(trimmed(head.body)));

    std::unique_ptr<Equation> eq = write_out(r, definitions, &head.parameters, head.parameters);
    eq->dump();
    if (options.tidy) tidy(*eq);
    eq->dump();
    std::vector<std::string> kept{head.name};
    for (const std::string& n : r.used)
        if (n != head.name) kept.push_back(n);
    eq->defined_names = kept_records(kept);
    eq->defines = head.name;
    eq->text = options.stored_text ? std::string(text) : head.canonical() + " = " + r.text;
    return eq;
}

}  // namespace

ArgumentReading read_argument(TokenPool& pool, std::string_view text, const DefinedReading& outer) {
    SurfaceReading r = read_surface(pool, text, outer.definitions, outer.parameters, outer.depth + 1, true);
    ArgumentReading argument;
    argument.expanded = write_out(r, outer.definitions, outer.parameters, plain_variables(r, outer.definitions, outer.parameters));
    argument.text = std::move(r.text);
    argument.used = std::move(r.used);
    return argument;
}

std::unique_ptr<Equation> parse_with_definitions(TokenPool& pool, const char* source, const ParseOptions& options) {
    const std::string_view text(source);
    std::unique_ptr<Equation> eq;
    if (is_definition_text(text)) {
        eq = parse_definition(pool, text, options);
    } else {
        const Definitions& definitions = *options.definitions;
        SurfaceReading r = read_surface(pool, text, definitions, nullptr, 0, options.tidy, options.simplify);
        eq = write_out(r, definitions, nullptr, plain_variables(r, definitions, nullptr));
        eq->dump();
        if (options.tidy) tidy(*eq);
        eq->dump();
        eq->defined_names = kept_records(r.used);
        eq->text = options.stored_text ? std::string(text) : std::move(r.text);
    }
    // The text names defined names beside the variables: which of its names
    // are variables is found from the text again when it is needed.
    eq->text_variables.clear();
    eq->text_variables_form = Equation::TextVariables::unknown;
    if (options.stored_text)
        check_printable(*eq);
    else
        eq->prepare_evaluation();
    return eq;
}

}  // namespace zym
