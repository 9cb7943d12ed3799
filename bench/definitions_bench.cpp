// Evaluation through definitions beside the same equation typed out: calls
// are written out into the tree when a text is read, so the two should run
// at the same speed. Also the cost of reading a text with calls, and of a
// list's definitions being made again.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/eval/prepared_evaluation.h"
#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"

using namespace zym;

namespace {

const double SWEEP[] = {0.1, 0.7, 1.3, -0.4, 2.2, -1.9, 0.05, 1.0};
constexpr int SWEEP_SIZE = sizeof SWEEP / sizeof *SWEEP;

/// The list's definitions, and pairs of the same equation with calls and typed out.
const std::vector<std::string> DEFINITIONS = {
    "g = 9.81",
    "h(t) = 100 - g t^2 / 2",
    "f(x) = x^2 + 1",
    "k(a, b) = a b + f(a) + sin(b)",
    "w(x) = exp(-x^2) cos(3x)",
};

struct Pair {
    const char* name;
    const char* with_calls;
    const char* typed_out;
};

const Pair PAIRS[] = {
    {"constant and function", "h(x)", "100 - 9.81 x^2 / 2"},
    {"nested calls", "f(f(x)) + k(x, 2x)", "((x^2 + 1)^2 + 1) + x * 2x + x^2 + 1 + sin(2x)"},
    {"damped wave", "w(x) + w(x - 1)", "exp(-x^2) cos(3x) + exp(-(x - 1)^2) cos(3(x - 1))"},
};

const Definitions& table() {
    static const Definitions defs = [] {
        set_dump_stream(nullptr);
        EqnParser parser;
        return build_definitions(DEFINITIONS, parser).table;
    }();
    return defs;
}

std::unique_ptr<Equation> read(const char* text, bool with_definitions) {
    set_dump_stream(nullptr);
    EqnParser parser;
    ParseOptions options;
    if (with_definitions) options.definitions = &table();
    return parser.parse(text, options);
}

void evaluate(benchmark::State& state, bool with_definitions) {
    const Pair& p = PAIRS[state.range(0)];
    auto eq = read(with_definitions ? p.with_calls : p.typed_out, with_definitions);
    VarRecord* x = eq->variables[0].get();
    const PreparedEvaluation prepared(*eq);
    int i = 0;
    for (auto _ : state) {
        x->value = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        benchmark::DoNotOptimize(prepared());
    }
    state.SetLabel(p.name);
}

void BM_evaluate_with_definitions(benchmark::State& state) { evaluate(state, true); }
void BM_evaluate_typed_out(benchmark::State& state) { evaluate(state, false); }

void parse(benchmark::State& state, bool with_definitions) {
    const Pair& p = PAIRS[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(read(with_definitions ? p.with_calls : p.typed_out, with_definitions));
    state.SetLabel(p.name);
}

void BM_parse_with_definitions(benchmark::State& state) { parse(state, true); }
void BM_parse_typed_out(benchmark::State& state) { parse(state, false); }

void BM_build_definitions(benchmark::State& state) {
    set_dump_stream(nullptr);
    EqnParser parser;
    for (auto _ : state) benchmark::DoNotOptimize(build_definitions(DEFINITIONS, parser));
}

}  // namespace

BENCHMARK(BM_evaluate_with_definitions)->DenseRange(0, 2);
BENCHMARK(BM_evaluate_typed_out)->DenseRange(0, 2);
BENCHMARK(BM_parse_with_definitions)->DenseRange(0, 2);
BENCHMARK(BM_parse_typed_out)->DenseRange(0, 2);
BENCHMARK(BM_build_definitions);

BENCHMARK_MAIN();
