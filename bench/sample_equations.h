#pragma once
// The equations the document benchmarks save and open: a few common shapes,
// each with its own numbers and values.

#include <cstdint>
#include <cstdio>

#include "engine/parse/parser.h"
#include "engine/tree/equation_list.h"

namespace zym {

inline EquationList sample_equations(int64_t count) {
    static const char* const forms[] = {
        "x^2 + %d*y - sin(z)", "%d*a*b + c/7", "exp(-t^2) * %d + t", "sqrt(u + %d) - v*w", "%d.5*x^3 - 2x + 1",
    };
    std::FILE* const listing = dump_stream();
    set_dump_stream(nullptr);
    EqnParser parser;
    EquationList equations;
    equations.reserve(static_cast<size_t>(count));
    char text[64];
    for (int64_t i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, forms[i % 5], static_cast<int>(i % 1000 + 2));
        equations.emplace_back(parser.parse(text));
        for (auto& v : equations.back()->variables) v->value = static_cast<double>(i % 97) / 8;
    }
    set_dump_stream(listing);
    return equations;
}

}  // namespace zym
