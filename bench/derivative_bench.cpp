// Repeated derivatives with Simplify after every step, beside GiNaC (a
// benchmark-only comparison, never linked into zym): the time of step k
// (the derivative of the (k-1)-th derivative) and the size of its result.
#include <benchmark/benchmark.h>
#include <ginac/ginac.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/simplify.h"

using namespace zym;

namespace {

// Each chain holds STEPS + 1 entries, entry 0 being the function itself, so step 20 is the last
// one the benchmarks can ask for.
constexpr int STEPS = 20;

struct Function {
    const char* name;
    const char* zym;
    // The symbol is passed in because GiNaC tells symbols apart by identity, not by name:
    // differentiating by another symbol also called x would give 0.
    GiNaC::ex (*ginac)(const GiNaC::symbol& x);
};

// The index of a row is the first argument of both benchmarks, so its text and its lambda must
// give the same function.
const Function FUNCTIONS[] = {
    {"exp(sin x)", "exp(sin(x))", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::exp(GiNaC::sin(x))); }},
    {"x e^x sin x", "x*exp(x)*sin(x)",
     [](const GiNaC::symbol& x) { return GiNaC::ex(x * GiNaC::exp(x) * GiNaC::sin(x)); }},
    {"tan x", "tan(x)", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::tan(x)); }},
    {"x^x", "x^x", [](const GiNaC::symbol& x) { return GiNaC::ex(GiNaC::pow(x, x)); }},
};
constexpr int FUNCTION_COUNT = static_cast<int>(std::size(FUNCTIONS));

/// The derivatives 0 to STEPS of one function, each simplified.
class ZymChain {
public:
    explicit ZymChain(const Function& f) {
        set_dump_stream(nullptr);
        steps_.emplace_back(parser_.parse(f.zym));
        for (int k = 1; k <= STEPS; ++k) steps_.push_back(next(*steps_.back()));
    }
    // The constructor and the timed loop both go through here, so what is timed is the operation
    // that built the chain.
    std::unique_ptr<Equation> next(Equation& eq) {
        return differentiate_simplified(eq, 1);
    }
    Equation& step(int k) { return *steps_[static_cast<size_t>(k)]; }

private:
    EqnParser parser_;
    std::vector<std::unique_ptr<Equation>> steps_;
};

// The same chain in GiNaC, with no separate simplify pass: each later entry is what diff()
// returns.
class GinacChain {
public:
    explicit GinacChain(const Function& f) : x_("x") {
        steps_.push_back(f.ginac(x_));
        for (int k = 1; k <= STEPS; ++k) steps_.push_back(steps_.back().diff(x_));
    }
    GiNaC::ex next(const GiNaC::ex& e) const { return e.diff(x_); }
    const GiNaC::ex& step(int k) const { return steps_[static_cast<size_t>(k)]; }

private:
    GiNaC::symbol x_;
    std::vector<GiNaC::ex> steps_;
};

/// Nodes of a GiNaC expression: every subexpression its pre-order visits.
std::size_t ginac_nodes(const GiNaC::ex& e) {
    // A subexpression counts at every place it occurs: sin(x) + x gives 4, for the sum, sin(x) and
    // x twice.
    std::size_t n = 0;
    for (auto i = e.preorder_begin(); i != e.preorder_end(); ++i) ++n;
    return n;
}

// Builds the chain on first use and keeps it to the end of the program. The library may call a
// benchmark function several times while it settles the iteration count, and several steps share
// one function, so the 20 derivatives are taken once, outside the timed loop.
ZymChain& zym_chain(int f) {
    static std::map<int, std::unique_ptr<ZymChain>> chains;
    auto& c = chains[f];
    if (!c) c = std::make_unique<ZymChain>(FUNCTIONS[f]);
    return *c;
}

GinacChain& ginac_chain(int f) {
    static std::map<int, std::unique_ptr<GinacChain>> chains;
    auto& c = chains[f];
    if (!c) c = std::make_unique<GinacChain>(FUNCTIONS[f]);
    return *c;
}

void BM_derivative_step_zym(benchmark::State& state) {
    const int f = static_cast<int>(state.range(0));
    const int k = static_cast<int>(state.range(1));
    ZymChain& chain = zym_chain(f);
    // Only the derivative of entry k - 1 is timed: for k = 5 the loop differentiates entry 4, and
    // the counters below describe the stored entry 5.
    for (auto _ : state) benchmark::DoNotOptimize(chain.next(chain.step(k - 1)));
    state.counters["nodes"] = static_cast<double>(count_nodes(chain.step(k).root, SIZE_MAX));
    state.counters["chars"] = static_cast<double>(chain.step(k).text.size());
    state.SetLabel(std::string(FUNCTIONS[f].name) + ", step " + std::to_string(k));
}

void BM_derivative_step_ginac(benchmark::State& state) {
    const int f = static_cast<int>(state.range(0));
    const int k = static_cast<int>(state.range(1));
    GinacChain& chain = ginac_chain(f);
    for (auto _ : state) benchmark::DoNotOptimize(chain.next(chain.step(k - 1)));
    state.counters["nodes"] = static_cast<double>(ginac_nodes(chain.step(k)));
    state.SetLabel(std::string(FUNCTIONS[f].name) + ", step " + std::to_string(k));
}

}  // namespace

// zym and GiNaC take turns, step by step, so that a change in the load of
// the machine falls on both alike.
int main(int argc, char** argv) {
    for (int f = 0; f < FUNCTION_COUNT; ++f) {
        // Each k must lie in 1 to STEPS, since the benchmarks read entries k - 1 and k.
        for (int k : {1, 2, 5, 10, 15, 20}) {
            benchmark::RegisterBenchmark("BM_derivative_step_zym", BM_derivative_step_zym)
                ->Args({f, k})
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark("BM_derivative_step_ginac", BM_derivative_step_ginac)
                ->Args({f, k})
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
