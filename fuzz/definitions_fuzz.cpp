// Fuzz target: a list of equations, one a line, whose last line is read with
// the definitions of the lines before it. Every error_struct is an allowed
// outcome; a crash, a sanitizer report, a hang, memory without bound, or a
// canonical text that does not read back with the same definitions is a
// finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"
#include "engine/symbolic/derivative.h"
#include "engine/tree/error.h"

using namespace zym;

namespace {

/// Most lines a unit holds: each definition may be written out up to the
/// expansion bound, and a unit must stay well within the time limit.
constexpr size_t MAX_LINES = 12;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size() && lines.size() < MAX_LINES) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void evaluate_quietly(Equation& eq) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = 0.7 + 0.3 * i;
    try {
        eq.evaluate();
    } catch (const error_struct&) {
    }
}

[[noreturn]] void finding(const char* what, const std::string& text, const error_struct* e = nullptr) {
    std::fprintf(stderr, "%s: [%s]%s%s\n", what, text.c_str(), e != nullptr ? " : " : "",
                 e != nullptr && e->text != nullptr ? e->text : "");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    const std::vector<std::string> lines = lines_of(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& line : lines)
        if (line.find('\0') != std::string::npos) return 0;
    set_dump_stream(nullptr);
    EqnParser parser;
    const std::vector<std::string> list(lines.begin(), lines.end() - 1);
    const DefinitionsBuild build = build_definitions(list, parser);
    for (const auto& d : build.table.all()) {
        Equation body;
        body.copy_subtree(d->body->root, body.root);
        for (const auto& v : d->body->variables) body.append_variable(v->name);
        evaluate_quietly(body);
    }
    ParseOptions options;
    options.definitions = &build.table;
    std::unique_ptr<Equation> eq;
    try {
        eq = parser.parse(lines.back().c_str(), options);
    } catch (const error_struct&) {
        return 0;
    }
    evaluate_quietly(*eq);
    // Documents count a record's values by the text's names: they must be
    // found for every text that reads.
    try {
        text_names(eq->text);
    } catch (const error_struct& e) {
        finding("the names of a canonical text cannot be found", eq->text, &e);
    }
    try {
        std::unique_ptr<Equation> again = parser.parse(eq->text.c_str(), options);
        evaluate_quietly(*again);
    } catch (const error_struct& e) {
        // A number the printer writes may be too large to read back as a
        // number, as without definitions; any other failure is a finding.
        if (e.code != ERR_VALUE_RANGE) finding("a canonical text does not read back", eq->text, &e);
    }
    if (eq->variable_count() > 0 && eq->defines.empty()) {
        try {
            std::unique_ptr<Equation> d = differentiate(*eq, 1);
            evaluate_quietly(*d);
        } catch (const error_struct&) {
        }
    }
    return 0;
}
