// The table of a list's definitions: the heads of definition texts, the
// names a text holds, and the table built from a list's texts in the order
// the definitions use each other.
#include "engine/parse/definitions.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "engine/parse/definition_texts.h"
#include "engine/parse/parse_state.h"
#include "engine/parse/parser.h"

namespace zym {

namespace {

// Turns the definition texts of a list into a table that finds each definition by name. A build
// first splits the texts into heads and bodies, then links each body to the definitions it names.
// It walks those links depth first, so that a definition is parsed after those it uses and its
// parse finds them in the table already. Refusals are thrown as error_struct; the build catches
// them and returns the error with the number of the equation that caused it. The remaining
// functions answer questions about a text without building anything.
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Bounds the names accepted by checked_name, and so also the prefix that uses_definitions looks
// up; the two must stay equal.
constexpr std::size_t MAX_NAME = 9;

[[noreturn]] void refuse(int32_t code, const std::string& detail) {
    throw error_struct::with_owned_text(code, detail.data(), static_cast<int>(detail.size()));
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

/// True for a word that the language already gives a meaning.
bool is_reserved(std::string_view word) {
    if (word == "pi" || word == "C" || word == "P") return true;
    // A table name counts as the word when it is exactly one character longer and begins with it.
    // The last character of the table name is not compared, and case matters.
    for (int t = NT_SQRT; is_prefix_function(t); ++t) {
        const char* name = FunctionTable[t].name;
        if (std::strlen(name) == word.size() + 1 && std::strncmp(name, word.data(), word.size()) == 0) return true;
    }
    return false;
}

/// A name that may be defined or be a parameter; throws otherwise.
std::string checked_name(std::string_view word) {
    // Blanks around the word are dropped, blanks inside it are refused. The empty word needs its
    // own test, because all_of is true for an empty range; that test is what refuses "= 3", "f() =
    // 3" and "f(x,) = x".
    word = trimmed(word);
    if (word.empty() || !std::all_of(word.begin(), word.end(), is_letter))
        refuse(ERR_FUNCTION, definition_text::NOT_A_DEFINITION);
    const std::string name(word);
    if (name.size() > MAX_NAME)
        refuse(ERR_FUNCTION, definition_text::fill_definition_text(definition_text::NAME_TOO_LONG, {name}));
    if (is_reserved(name))
        refuse(ERR_FUNCTION, definition_text::fill_definition_text(definition_text::RESERVED_NAME, {name}));
    return name;
}

/// The words of a text that its tokenizer makes variables, in order.
std::vector<std::string> tokenized_names(std::string_view text) {
    TokenPool pool;
    Equation scratch;
    // The view need not end in a null character, so the tokenizer gets a terminated copy, which
    // has to outlive the state that reads it.
    const std::string owned(text);
    // No definitions are attached to this state, so a defined name comes back as an ordinary
    // variable name. The linking of definitions in build_definitions relies on that.
    ParseState state(pool, scratch, owned.c_str());
    tokenize(state);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(scratch.variable_count()));
    for (const auto& v : scratch.variables) names.emplace_back(v->name);
    return names;
}

void append_new(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
}

std::size_t node_count(const EqnNode* root) {
    std::size_t count = 0;
    // The walk takes a non-const root; the cast is sound because the callback only counts.
    for_each_postorder(const_cast<EqnNode*>(root), [&count](EqnNode*) { ++count; });
    return count;
}

}  // namespace

// Null when the name is not defined. The table shares ownership of the entry, so the pointer does
// not keep it alive.
const Definition* Definitions::find(std::string_view name) const {
    if (entries_.empty()) return nullptr;
    const auto found = index_.find(std::string(name));
    return found != index_.end() ? entries_[found->second].get() : nullptr;
}

std::vector<std::string> Definitions::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& d : entries_) out.push_back(d->name);
    return out;
}

void Definitions::add(Definition definition) {
    // The slot number is the size before the push, and the name must be read before the definition
    // is moved from. Adding a name twice would redirect the index but leave the older entry in the
    // list; build_definitions refuses duplicates beforehand.
    index_[definition.name] = entries_.size();
    entries_.push_back(std::make_shared<const Definition>(std::move(definition)));
}

// The order of the entries and their equation numbers do not count. Equal sizes and a match for
// each name are enough only because names are unique within a table.
bool Definitions::same_as(const Definitions& other) const {
    if (entries_.size() != other.entries_.size()) return false;
    for (const auto& d : entries_) {
        const Definition* o = other.find(d->name);
        if (o == nullptr || o->text != d->text) return false;
    }
    return true;
}

std::string DefinitionHead::canonical() const {
    if (!is_function) return name;
    std::string out = name + "(";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) out += ", ";
        out += parameters[i];
    }
    return out + ")";
}

bool is_definition_text(std::string_view text) { return text.find('=') != std::string_view::npos; }

DefinitionHead read_definition_head(std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) refuse(ERR_FUNCTION, definition_text::NOT_A_DEFINITION);
    // The position of the second "=" does not matter: it is refused before the head is looked at.
    if (text.find('=', equals + 1) != std::string_view::npos)
        refuse(ERR_UNKNOWN_SYMBOL, definition_text::ONE_EQUALS);
    DefinitionHead head;
    std::string_view left = trimmed(text.substr(0, equals));
    const std::size_t open = left.find('(');
    if (open == std::string_view::npos) {
        head.name = checked_name(left);
    } else {
        head.name = checked_name(left.substr(0, open));
        // Past this test the last character is a ")" behind the "(", so the length below cannot
        // wrap around. For "f(x, y)" open is 1 and the size 7, which gives the 4 characters "x,
        // y".
        if (left.back() != ')') refuse(ERR_FUNCTION, definition_text::NOT_A_DEFINITION);
        std::string_view list = left.substr(open + 1, left.size() - open - 2);
        head.is_function = true;
        // Each round takes the text up to the next comma, and the piece without a comma is the
        // last. The body runs at least once, so a function has at least one parameter.
        for (;;) {
            const std::size_t comma = list.find(',');
            std::string param = checked_name(list.substr(0, comma));
            if (std::find(head.parameters.begin(), head.parameters.end(), param) != head.parameters.end())
                refuse(ERR_FUNCTION, definition_text::fill_definition_text(definition_text::PARAMETER_TWICE, {param}));
            head.parameters.push_back(std::move(param));
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
    }
    // The body is kept untrimmed, so that an error position in it plus this offset is the position
    // in the whole text. In "f(x) = x" the "=" is at 5 and the offset is 6.
    head.body_offset = equals + 1;
    head.body = std::string(text.substr(equals + 1));
    return head;
}

std::vector<std::string> text_names(std::string_view text) {
    if (!is_definition_text(text)) return tokenized_names(text);
    // Each side of "=" by the tokenizer's rule, the left first: a head
    // f(x, y) names f, x and y. A text that defines nothing is counted the
    // same way, so a document's damaged record still finds its values.
    std::vector<std::string> names;
    size_t start = 0;
    for (;;) {
        const size_t equals = text.find('=', start);
        // After the last "=" equals is npos; the huge count that results is cut by substr to the
        // rest of the text.
        for (std::string& n : tokenized_names(text.substr(start, equals - start))) append_new(names, std::move(n));
        if (equals == std::string_view::npos) break;
        start = equals + 1;
    }
    return names;
}

bool uses_definitions(std::string_view text, const Definitions& definitions) {
    if (is_definition_text(text)) return true;
    if (definitions.empty()) return false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!is_letter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && is_letter(text[i])) ++i;
        // A run of more than nine letters is looked up by its first nine, since no defined name is
        // longer. A hit only means that the text has to be read with the definitions; nothing is
        // parsed here.
        if (definitions.find(text.substr(start, std::min(i - start, MAX_NAME))) != nullptr) return true;
    }
    return false;
}

namespace {

/// The definitions of a list before their bodies are read.
struct PendingDefinition {
    DefinitionHead head;
    int equation = 0;
    // Indexes into the pending list, not equation numbers. A body that names its own definition
    // puts its own index here, which is how reading_order finds a definition through itself.
    std::vector<std::size_t> uses;  ///< the other pending definitions its body names
    std::string text;
};

/// The order in which the bodies can be read, each after those it uses;
/// throws naming a circle.
std::vector<std::size_t> reading_order(const std::vector<PendingDefinition>& pending, int first,
                                       int& failing_equation) {
    // A definition is "reading" exactly while it is on the stack, so meeting one in that state
    // again closes a circle.
    enum class State : char { unread, reading, read };
    std::vector<State> state(pending.size(), State::unread);
    std::vector<std::size_t> order;
    // The walk starts at equation `first`, so a circle through it is found
    // there.
    std::vector<std::size_t> starts;
    for (std::size_t k = 0; k < pending.size(); ++k)
        if (pending[k].equation == first) starts.push_back(k);
    // Those of equation `first` are now listed twice; the state test in the loop skips the second
    // visit.
    for (std::size_t k = 0; k < pending.size(); ++k) starts.push_back(k);
    // Depth first without recursion: a chain of a thousand definitions is
    // as deep as it is long.
    for (const std::size_t start : starts) {
        if (state[start] != State::unread) continue;
        // Each entry holds a definition and the position of the next use to follow.
        std::vector<std::pair<std::size_t, std::size_t>> stack{{start, 0}};
        state[start] = State::reading;
        while (!stack.empty()) {
            // These references point into the stack and dangle after the pop or the emplace_back
            // below, so neither may be used after those calls.
            auto& [at, next] = stack.back();
            if (next == pending[at].uses.size()) {
                state[at] = State::read;
                // Appended only when all its uses have been: if f uses g and g uses h, the order
                // is h, g, f.
                order.push_back(at);
                stack.pop_back();
                continue;
            }
            const std::size_t used = pending[at].uses[next++];
            if (state[used] == State::read) continue;
            if (state[used] == State::reading) {
                // The circle is the stack from the repeated definition up to the top. If h uses f,
                // f uses g and g uses f, the stack is h, f, g and the names are f and g; h only
                // leads there.
                std::vector<std::string> circle;
                std::size_t k = 0;
                while (stack[k].first != used) ++k;
                for (; k < stack.size(); ++k) circle.push_back(pending[stack[k].first].head.name);
                // Set before the throw, since the caller's handler reads it to say which equation
                // failed.
                failing_equation = pending[used].equation;
                if (circle.size() == 1)
                    refuse(ERR_FUNCTION,
                           definition_text::fill_definition_text(definition_text::DEFINED_THROUGH_ITSELF, circle));
                refuse(ERR_FUNCTION, definition_text::fill_definition_text(
                                         definition_text::DEFINED_THROUGH_EACH_OTHER,
                                         {definition_text::joined_names(circle)}));
            }
            state[used] = State::reading;
            stack.emplace_back(used, 0);
        }
    }
    return order;
}

Definition definition_from(const PendingDefinition& p, std::unique_ptr<Equation> body) {
    Definition d;
    d.name = p.head.name;
    d.parameters = p.head.parameters;
    d.is_function = p.head.is_function;
    d.text = body->text;
    d.equation = p.equation;
    // Counted while `body` still owns the tree; it is moved into the definition at the end.
    d.body_nodes = node_count(body->root);
    d.parameter_uses.assign(d.parameters.size(), 0);
    for_each_postorder(body->root, [&d](EqnNode* n) {
        // Variable numbers start at 1 and follow the order of the parameters. call_size uses these
        // counts to bound an expansion: a body of 5 nodes with x twice and y once, called with
        // arguments of 3 and 1 nodes, gives 5 + 2*2 + 1*0 = 9.
        if (n->type == NT_VARIABLE) ++d.parameter_uses[static_cast<std::size_t>(n->var_number() - 1)];
    });
    d.body = std::shared_ptr<const Equation>(std::move(body));
    return d;
}

}  // namespace

DefinitionsBuild build_definitions(const std::vector<std::string>& texts, EqnParser& parser, int first) {
    std::vector<std::pair<int, std::string>> numbered;
    // Numbers are places in the full list, counted from 1, so plain equations leave gaps.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (is_definition_text(texts[i])) numbered.emplace_back(static_cast<int>(i) + 1, texts[i]);
    return build_definitions(numbered, parser, first);
}

DefinitionsBuild build_definitions(const std::vector<std::pair<int, std::string>>& texts, EqnParser& parser,
                                   int first) {
    DefinitionsBuild build;
    // Kept at the equation being worked on, ahead of each step that can throw, for the handler at
    // the end.
    int failing = 0;
    try {
        std::vector<PendingDefinition> pending;
        std::unordered_map<std::string, std::size_t> by_name;
        for (const auto& [number, text] : texts) {
            if (!is_definition_text(text)) continue;
            failing = number;
            PendingDefinition p{read_definition_head(text), failing, {}, text};
            if (const auto known = by_name.find(p.head.name); known != by_name.end())
                refuse(ERR_FUNCTION, definition_text::fill_definition_text(
                                         definition_text::ALREADY_DEFINED,
                                         {p.head.name, std::to_string(pending[known->second].equation)}));
            by_name.emplace(p.head.name, pending.size());
            pending.push_back(std::move(p));
        }
        // A second pass, because a body may name a definition that comes later in the list. Names
        // that belong to no definition are passed over here; judging them is left to the parse.
        for (PendingDefinition& p : pending) {
            failing = p.equation;
            for (const std::string& name : tokenized_names(p.head.body)) {
                // A parameter hides a definition of its name.
                if (std::find(p.head.parameters.begin(), p.head.parameters.end(), name) != p.head.parameters.end())
                    continue;
                if (const auto used = by_name.find(name); used != by_name.end()) p.uses.push_back(used->second);
            }
        }
        const std::vector<std::size_t> order = reading_order(pending, first, failing);
        const QuietListing quiet;  // the table's parses are no parse of the user's
        for (const std::size_t k : order) {
            const PendingDefinition& p = pending[k];
            failing = p.equation;
            ParseOptions options;
            // The parse reads the table while it is still growing; the reading order guarantees
            // that the definitions this body uses have been added.
            options.definitions = &build.table;
            std::unique_ptr<Equation> body = parser.parse(p.text.c_str(), options);
            build.table.add(definition_from(p, std::move(body)));
        }
    } catch (const error_struct& e) {
        // The table keeps what was added before the failure; an error in a head or a circle leaves
        // it empty. Exceptions of other types pass through to the caller.
        build.error = DefinitionsError{e, failing};
    }
    return build;
}

}  // namespace zym
