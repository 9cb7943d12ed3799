// The parse and tidy of a long sum x + 2 + x + 3 + ... beside GiNaC reading
// the same text, at 10^3 to 10^6 terms. Started as
//   tree_store_bench --peak zym|ginac TERMS
// it reads the text once and ends, so that the peak memory of each reader
// can be measured in a process of its own (max RSS).

#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"

using namespace zym;

namespace {

/// x + 2 + x + 3 + ... with `terms` terms, the numbers 2 to 9 in turn.
std::string sum_text(int64_t terms) {
    std::string s;
    s.reserve(static_cast<std::size_t>(terms) * 4);
    for (int64_t i = 0; i < terms; ++i) {
        if (i != 0) s += " + ";
        s += (i % 2 == 0) ? "x" : std::to_string(i / 2 % 8 + 2);
    }
    return s;
}

/// The parse and tidy alone: the text is kept as given, as a document's is.
std::unique_ptr<Equation> zym_read(EqnParser& parser, const std::string& text) {
    ParseOptions options;
    options.stored_text = true;
    return parser.parse(text.c_str(), options);
}

GiNaC::ex ginac_read(const std::string& text) {
    GiNaC::parser reader;
    return reader(text);
}

void per_term(benchmark::State& state) {
    state.counters["ns_per_term"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_sum_parse_tidy_zym(benchmark::State& state) {
    const std::string text = sum_text(state.range(0));
    EqnParser parser;
    set_dump_stream(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(zym_read(parser, text));
    per_term(state);
}

/// The same with the canonical text printed and the evaluation compiled,
/// as a typed equation is read.
void BM_sum_parse_tidy_print_zym(benchmark::State& state) {
    const std::string text = sum_text(state.range(0));
    EqnParser parser;
    set_dump_stream(nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(parser.parse(text.c_str()));
    per_term(state);
}

void BM_sum_parse_ginac(benchmark::State& state) {
    const std::string text = sum_text(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ginac_read(text));
    per_term(state);
}

BENCHMARK(BM_sum_parse_tidy_zym)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sum_parse_tidy_print_zym)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sum_parse_ginac)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

/// Reads the text once with one reader; the process's peak is its cost.
int read_once(const char* reader, const char* terms) {
    const std::string text = sum_text(std::atoll(terms));
    if (std::strcmp(reader, "zym") == 0) {
        EqnParser parser;
        set_dump_stream(nullptr);
        const auto eq = zym_read(parser, text);
        std::printf("zym: %zu characters of text\n", eq->text.size());
        return 0;
    }
    if (std::strcmp(reader, "ginac") == 0) {
        const GiNaC::ex e = ginac_read(text);
        std::printf("ginac: %zu operands\n", e.nops());
        return 0;
    }
    std::fprintf(stderr, "usage: tree_store_bench --peak zym|ginac TERMS\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--peak") == 0) return read_once(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
