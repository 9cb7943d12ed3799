// Speed of the engine beside compiled C++ (the physical limit), ExprTk and muparser:
// evaluation, long chains, the numerical methods and power series. Ratios
// are printed after the Google Benchmark table.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <muParser.h>
#include <string>
#include <vector>

#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "engine/symbolic/power_series.h"
#include "engine/eval/prepared_evaluation.h"
#include "engine/tree/work_monitor.h"
#include "bench/exprtk_peer.h"
#include "bench/expressions.h"

using namespace zym;

namespace {
using namespace bench;

// Arguments the single-evaluation benchmarks take in turn, so that one call's argument differs
// from the last. The index i runs 0 to 7 and wraps to 0.
const double SWEEP[] = {0.1, 0.7, 1.3, -0.4, 2.2, -1.9, 0.05, 1.0};
constexpr int SWEEP_SIZE = sizeof SWEEP / sizeof *SWEEP;

// Switches the listing off and leaves it off after returning, so a benchmark that wants the
// listing must not parse through this function. The caller owns the equation.
std::unique_ptr<Equation> parse_quietly(EqnParser& parser, const std::string& text) {
    set_dump_stream(nullptr);
    return std::unique_ptr<Equation>(parser.parse(text.c_str()));
}

// The prepared evaluator, which Simpson, root finding, the ODE and the plots
// run at every point: the counterpart of a compiled ExprTk expression.
void BM_eval_zym(benchmark::State& state) {
    // The index is the benchmark argument, 0 to 4 as registered below. It also ends the
    // benchmark's name, by which print_ratios() finds the time, while e.name is only the label
    // shown.
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    EqnParser parser;
    auto eq = parse_quietly(parser, e.zym);
    // The first variable is taken to be x. The record is fetched once, and a value stored through
    // it is what the next evaluation reads.
    VarRecord* x = eq->variables[0].get();
    // Built before the loop, so that preparing is not part of the time per evaluation.
    const PreparedEvaluation evaluate(*eq);
    int i = 0;
    for (auto _ : state) {
        // The store and the index step are inside the timed loop. The other evaluators' loops do
        // the same two things, so this cost falls on all of them alike.
        x->value = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        benchmark::DoNotOptimize(evaluate());
    }
    state.SetLabel(e.name);
}

// Equation::evaluate(), which first checks that the compiled form is still
// that of the tree (a single evaluate command, a dialog's number field).
void BM_eval_zym_evaluate(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    EqnParser parser;
    auto eq = parse_quietly(parser, e.zym);
    VarRecord* x = eq->variables[0].get();
    int i = 0;
    for (auto _ : state) {
        x->value = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        // Apart from this call the loop is that of BM_eval_zym, so the difference between the two
        // times is what going through evaluate() adds.
        benchmark::DoNotOptimize(eq->evaluate());
    }
    state.SetLabel(e.name);
}

void BM_eval_native(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    double (*volatile f)(double) = e.native;  // keeps the call from being folded away
    int i = 0;
    for (auto _ : state) {
        const double x = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        benchmark::DoNotOptimize(f(x));
    }
    state.SetLabel(e.name);
}

void BM_eval_muparser(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    mu::Parser p;
    double x = 0;
    // muParser keeps the address of x, so assigning x is enough to change what the next Eval()
    // computes.
    p.DefineVar("x", &x);
    p.SetExpr(e.muparser);
    // muParser parses the text on the first Eval() and runs its bytecode on later ones. This call
    // keeps the parse out of the timed loop.
    p.Eval();
    int i = 0;
    for (auto _ : state) {
        x = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        benchmark::DoNotOptimize(p.Eval());
    }
    state.SetLabel(e.name);
}

void BM_eval_exprtk(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    ExprtkPeer peer(e.exprtk);
    // A reference into the peer: storing to it sets the argument of the next value() call.
    double& x = peer.x();
    peer.value();
    int i = 0;
    for (auto _ : state) {
        x = SWEEP[i];
        i = (i + 1) % SWEEP_SIZE;
        benchmark::DoNotOptimize(peer.value());
    }
    state.SetLabel(e.name);
}

// ---- A million points: the block path (Simpson's blocks, plot sampling) ----

constexpr size_t MANY_POINTS = 1000000;

/// 10^6 points over [-2, 2], where every benchmark equation is defined.
const std::vector<double>& many_points() {
    // Filled on the first call and shared from then on, so the three evaluators get identical
    // arguments. The callers fetch it before their loops, which leaves the filling untimed.
    static const std::vector<double> points = [] {
        std::vector<double> p(MANY_POINTS);
        // The product is taken in double before the division. Index 0 gives -2, index 500000 gives
        // 0 and the last, 999999, gives 1.999996, so 2 itself is not reached.
        for (size_t i = 0; i < MANY_POINTS; ++i) p[i] = -2.0 + 4.0 * static_cast<double>(i) / MANY_POINTS;
        return p;
    }();
    return points;
}

void per_point(benchmark::State& state) {
    // The rate flag multiplies the points by the iterations and divides by the time, and the
    // inversion turns that into seconds per point. A pass of 5 ms over 10^6 points gives 5e-9,
    // which the console shows with the suffix n.
    state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(MANY_POINTS),
                                                        benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}

/// PreparedEvaluation::at_points over all the points at once.
void BM_points_zym(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    EqnParser parser;
    auto eq = parse_quietly(parser, e.zym);
    VarRecord& x = *eq->variables[0];
    const PreparedEvaluation evaluate(*eq);
    const std::vector<double>& points = many_points();
    // Allocated and zeroed once before the loop, so that the passes time the evaluation and not
    // the memory being set up.
    std::vector<double> values(MANY_POINTS);
    for (auto _ : state) {
        evaluate.at_points(x, points.data(), values.data(), MANY_POINTS);
        // Exposing the pointer and then clobbering memory makes the compiler treat the stored
        // values as read. Without the pair it could drop stores whose results are not used.
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    per_point(state);
    state.SetLabel(e.name);
}

/// ExprTk's compiled expression at each point in turn.
void BM_points_exprtk(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    ExprtkPeer peer(e.exprtk);
    double& x = peer.x();
    const std::vector<double>& points = many_points();
    std::vector<double> values(MANY_POINTS);
    for (auto _ : state) {
        // The peer offers one value per call, so the loop over the points is here, and its loads,
        // stores and calls belong to the measured time.
        for (size_t i = 0; i < MANY_POINTS; ++i) {
            x = points[i];
            values[i] = peer.value();
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    per_point(state);
    state.SetLabel(e.name);
}

/// Compiled C++ at each point, through a pointer as the others are.
void BM_points_native(benchmark::State& state) {
    const Expression& e = expressions()[static_cast<size_t>(state.range(0))];
    double (*volatile f)(double) = e.native;
    const std::vector<double>& points = many_points();
    std::vector<double> values(MANY_POINTS);
    for (auto _ : state) {
        // The volatile pointer is read once a pass and the copy is used for the points. The
        // compiler still cannot know the target, but the inner loop does not reload the pointer
        // for each call.
        double (*const g)(double) = f;
        for (size_t i = 0; i < MANY_POINTS; ++i) values[i] = g(points[i]);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    per_point(state);
    state.SetLabel(e.name);
}

// print_ratios() looks these up by full name, such as BM_points_zym/0, and converts from
// milliseconds. A new name, another range or another unit here has to be matched there, since a
// name it does not find just drops the row.
BENCHMARK(BM_points_zym)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_points_exprtk)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_points_native)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// No unit is set, so the times are in nanoseconds, the library's default, and print_ratios()
// prints them as such without converting.
BENCHMARK(BM_eval_zym)->DenseRange(0, 4);
BENCHMARK(BM_eval_zym_evaluate)->DenseRange(0, 4);
BENCHMARK(BM_eval_native)->DenseRange(0, 4);
BENCHMARK(BM_eval_exprtk)->DenseRange(0, 4);
BENCHMARK(BM_eval_muparser)->DenseRange(0, 4);

// ---- Long chains: x + 2 + x + 3 + ... ----

std::string chain_text(int64_t n) {
    // Even places hold x and odd ones i % 9 + 1, which is a single digit from 1 to 9. Six terms
    // give "x + 2 + x + 4 + x + 6".
    std::string s;
    // A term with its " + " takes four characters, so six a term is enough for the string not to
    // grow while it is filled.
    s.reserve(static_cast<size_t>(n) * 6);
    for (int64_t i = 0; i < n; ++i) {
        if (i != 0) s += " + ";
        s += (i % 2 == 0) ? "x" : std::to_string(i % 9 + 1);
    }
    return s;
}

/// Shows the time per term of a chain of state.range(0) terms.
void count_per_term(benchmark::State& state) {
    // The same inverted rate as in per_point(), with the term count in place of the points: 200 ms
    // for 10^6 terms shows as 200n. A figure that stays level from 1000 to 1000000 terms means the
    // time is linear in the length.
    state.counters["ns_per_term"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_chain_parse_tidy_print(benchmark::State& state) {
    const std::string text = chain_text(state.range(0));
    EqnParser parser;
    // The equation is a temporary that dies at the end of the statement, so releasing its tree is
    // timed along with the parse.
    for (auto _ : state) benchmark::DoNotOptimize(parse_quietly(parser, text));
    count_per_term(state);
}

void BM_chain_evaluate(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, chain_text(state.range(0)));
    // The value is set once, so the passes repeat one computation and only the length of the chain
    // changes between the arguments.
    eq->variables[0]->value = 0.5;
    for (auto _ : state) benchmark::DoNotOptimize(eq->evaluate());
    count_per_term(state);
}

// The same parse with its two tree listings written to /dev/null, as the
// program writes them to standard output: the listing must not cost more
// than a small part of the parse, however long and deep the text.
void BM_chain_parse_with_listing(benchmark::State& state) {
    const std::string text = chain_text(state.range(0));
    EqnParser parser;
    std::FILE* sink = std::fopen("/dev/null", "w");
    if (sink == nullptr) {
        state.SkipWithError("cannot open /dev/null");
        return;
    }
    set_dump_stream(sink);
    // Calls the parser directly, because parse_quietly() would switch the listing off again and
    // nothing would reach the sink.
    for (auto _ : state) benchmark::DoNotOptimize(std::unique_ptr<Equation>(parser.parse(text.c_str())));
    // The stream is detached before the file is closed. In the other order the listing would still
    // point at a closed FILE.
    set_dump_stream(nullptr);
    std::fclose(sink);
    count_per_term(state);
}

BENCHMARK(BM_chain_parse_tidy_print)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_chain_parse_with_listing)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_chain_evaluate)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// ---- Tidy of nested chains and of long mixed sums ----

EqnNode* leaf(Equation& eq, int32_t type, double value) {
    EqnNode* n = eq.new_node();
    EqnTree::set_node(n, type, value, 0);
    return n;
}

// Links parent and children in both directions. The left child must not be null; the right one may
// be, which is how sin and cos take their single argument. A node has one parent link, so a
// subtree may be joined only once.
EqnNode* join(Equation& eq, int32_t type, EqnNode* left, EqnNode* right) {
    EqnNode* n = eq.new_node();
    EqnTree::set_node(n, type, 0, 0);
    n->left = left;
    left->parent = n;
    n->right = right;
    if (right != nullptr) right->parent = n;
    return n;
}

/// f_L = x*y*sin(x*2*y + f_(L-1)), f_0 = x, shaped as the parser would
/// build it but node by node, since texts may nest only so deep.
std::unique_ptr<Equation> nested_chain(int levels) {
    auto eq = std::make_unique<Equation>();
    eq->append_variable("x");
    eq->append_variable("y");
    // Makes a new leaf on each call, because one leaf cannot hang in two places of the tree.
    auto x = [&eq] { return leaf(*eq, NT_VARIABLE, 1); };
    auto y = [&eq] { return leaf(*eq, NT_VARIABLE, 2); };
    EqnNode* f = x();
    for (int k = 0; k < levels; ++k) {
        // One level is ((x*2)*y + f), then (x*y)*sin of that. It adds 11 nodes and puts f three
        // links deeper, so 1000 levels make 11001 nodes with the innermost x 3000 links below the
        // root.
        EqnNode* inner = join(*eq, NT_PLUS, join(*eq, NT_TIMES, join(*eq, NT_TIMES, x(), leaf(*eq, NT_NUMBER, 2)), y()), f);
        f = join(*eq, NT_TIMES, join(*eq, NT_TIMES, x(), y()), join(*eq, NT_SIN, inner, nullptr));
    }
    // The root the equation started with is released before its pointer is overwritten, as nothing
    // would refer to it afterwards.
    eq->delete_subtree(eq->root);
    eq->root = f;
    // The root was assigned directly, so the equation is told of the change, and only once the new
    // tree is in place.
    eq->tree_changed();
    return eq;
}

/// Times the tidy alone of the tree build(state.range(0)) makes.
void time_tidy(benchmark::State& state, std::unique_ptr<Equation> (*build)(int)) {
    for (auto _ : state) {
        state.PauseTiming();
        // tidy() works on the tree in place, so a pass needs a fresh one. A second tidy of the
        // same tree would time input that is already tidied.
        auto eq = build(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        tidy(*eq);
        state.PauseTiming();
        // Released by hand while the clock is stopped. Left to the end of the scope, the
        // destructor would run after ResumeTiming() and count as tidy time.
        eq.reset();
        state.ResumeTiming();
    }
}

void BM_tidy_nested_chain(benchmark::State& state) { time_tidy(state, nested_chain); }

// Builds f_k = sin(x)*cos(f_(k-1))*y from f_0 = x. A level adds six nodes and three links of
// depth, so 1000 levels make 6001 nodes.
std::unique_ptr<Equation> early_stop_chain(int levels) {
    auto eq = std::make_unique<Equation>();
    eq->append_variable("x");
    eq->append_variable("y");
    EqnNode* f = leaf(*eq, NT_VARIABLE, 1);
    for (int k = 0; k < levels; ++k)
        f = join(*eq, NT_TIMES, join(*eq, NT_TIMES, join(*eq, NT_SIN, leaf(*eq, NT_VARIABLE, 1), nullptr), join(*eq, NT_COS, f, nullptr)), leaf(*eq, NT_VARIABLE, 2));
    eq->delete_subtree(eq->root);
    eq->root = f;
    eq->tree_changed();
    return eq;
}

void BM_tidy_early_stop(benchmark::State& state) { time_tidy(state, early_stop_chain); }
// The sizes grow by about three at a step, which makes the order of growth readable: linear work
// takes about 3 times as long from 1000 to 3000 levels, quadratic work about 9 times.
BENCHMARK(BM_tidy_early_stop)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_tidy_nested_chain)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

/// `term` joined by `glue` until the text holds `terms` terms.
std::string repeated(const std::string& first, const std::string& glue, const std::string& term, int64_t terms) {
    std::string s;
    s.reserve(static_cast<size_t>(terms) * (glue.size() + term.size()));
    // `first` is written whatever the count, so 0 and 1 terms both give it alone. With 3 terms,
    // "x", "+" and "y" give "x+y+y".
    s += first;
    for (int64_t i = 1; i < terms; ++i) {
        s += glue;
        s += term;
    }
    return s;
}

// The text arrives finished, so building it is not timed. The chars counter lets two runs be
// checked for equal length before their times are compared.
void parse_text_benchmark(benchmark::State& state, const std::string& text) {
    EqnParser parser;
    for (auto _ : state) benchmark::DoNotOptimize(parse_quietly(parser, text));
    state.counters["chars"] = static_cast<double>(text.size());
}

// x-y+x-y+... of n terms beside x+y+x+y+... of the same length.
void BM_parse_alternating_sum(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string s = "x";
    s.reserve(static_cast<size_t>(n) * 2);
    // Four terms give "x-y+x-y". The length is 2n - 1 characters, the same as in
    // BM_parse_plain_sum, so the two differ only in their signs and the subtractions these bring.
    for (int64_t i = 1; i < n; ++i) s += (i % 2 == 1) ? "-y" : "+x";
    parse_text_benchmark(state, s);
}

void BM_parse_plain_sum(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string s = "x";
    s.reserve(static_cast<size_t>(n) * 2);
    for (int64_t i = 1; i < n; ++i) s += (i % 2 == 1) ? "+y" : "+x";
    parse_text_benchmark(state, s);
}

BENCHMARK(BM_parse_alternating_sum)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_parse_plain_sum)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

// x-y*x/y^x joined by + 100,000 times (1.1 MB) beside a plain sum of as
// many characters.
void BM_parse_mixed_terms_1MB(benchmark::State& state) {
    parse_text_benchmark(state, repeated("x-y*x/y^x", "+", "x-y*x/y^x", 100000));
}

void BM_parse_plain_sum_1MB(benchmark::State& state) {
    const size_t length = repeated("x-y*x/y^x", "+", "x-y*x/y^x", 100000).size();
    // The mixed text has 9 + 99999 * 10 = 999999 characters. Half of that plus one is 500000
    // terms, and "x" followed by 499999 times "+y" is again 999999 characters.
    parse_text_benchmark(state, repeated("x", "+", "y", static_cast<int64_t>(length / 2 + 1)));
}

BENCHMARK(BM_parse_mixed_terms_1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_parse_plain_sum_1MB)->Unit(benchmark::kMillisecond);

// ---- Numerical methods against their plain evaluations ----

constexpr int SIMPSON_POINTS = 1000000;

void BM_simpson_e2(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, expressions()[1].zym);
    // From 0 to 3 in steps of 3e-6, which makes 10^6 steps. BM_plain_evaluations_e2 covers the
    // same interval with the same spacing, and the overhead printed at the end depends on the two
    // staying matched.
    CalcRange range{0.0, 3.0, 3.0 / SIMPSON_POINTS, 0.0};
    // Variables are numbered from 1 here, so 1 means the record that variables[0] holds.
    for (auto _ : state) benchmark::DoNotOptimize(integrate(*eq, 1, range).value);
    state.SetLabel("Simpson, E2");
}

// The same with a progress monitor attached, as the window runs it: the
// monitor is looked at about every millisecond of work.
void BM_simpson_e2_monitored(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, expressions()[1].zym);
    CalcRange range{0.0, 3.0, 3.0 / SIMPSON_POINTS, 0.0};
    WorkMonitor monitor;
    for (auto _ : state) benchmark::DoNotOptimize(integrate(*eq, 1, range, &monitor).value);
    state.SetLabel("Simpson, E2, monitored");
}

void BM_plain_evaluations_e2(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, expressions()[1].zym);
    VarRecord* x = eq->variables[0].get();
    // Half the step count, so 2n is 10^6 and the loop, which includes both ends, makes 1000001
    // evaluations. The last x is exactly 3.
    const int64_t n = SIMPSON_POINTS / 2;
    for (auto _ : state) {
        double sum = 0;
        for (int64_t i = 0; i <= 2 * n; ++i) {
            x->value = 3.0 * static_cast<double>(i) / static_cast<double>(2 * n);
            // This goes through evaluate() with its check, not through a PreparedEvaluation, so
            // the method compared with it can come out faster than this loop.
            sum += eq->evaluate();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel("2n + 1 evaluations, E2");
}

void BM_rk4_e2(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, "sin(x)*cos(y) + exp(-x^2)");
    // 250000 steps of 1.2e-5. The baseline's count of 4 * 250000 evaluations follows from this
    // number, so both have to change together.
    const CalcRange range{0.0, 3.0, 3.0 / 250000, 0.0};
    for (auto _ : state) benchmark::DoNotOptimize(solve_ode(*eq, 1, 2, range, 1.0).value);
    state.SetLabel("RK4, 250000 steps");
}

void BM_rk4_e2_monitored(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, "sin(x)*cos(y) + exp(-x^2)");
    const CalcRange range{0.0, 3.0, 3.0 / 250000, 0.0};
    WorkMonitor monitor;
    for (auto _ : state) benchmark::DoNotOptimize(solve_ode(*eq, 1, 2, range, 1.0, &monitor).value);
    state.SetLabel("RK4, 250000 steps, monitored");
}

void BM_plain_evaluations_rk4(benchmark::State& state) {
    EqnParser parser;
    auto eq = parse_quietly(parser, "sin(x)*cos(y) + exp(-x^2)");
    VarRecord* x = eq->variables[0].get();
    VarRecord* y = eq->variables[1].get();
    for (auto _ : state) {
        double sum = 0;
        // RK4 takes four slopes a step, hence 10^6 evaluations. Here x moves evenly from 0 to just
        // under 3.
        for (int i = 0; i < 4 * 250000; ++i) {
            x->value = 3.0 * i / 1000000.0;
            // Makes an evaluation wait for the result of the one before, as the steps of an ODE
            // do. The equation stays within 2 in size, so the sum stays within 2e6 and y within
            // 0.002 of 1.
            y->value = 1.0 + sum * 1e-9;
            sum += eq->evaluate();
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel("4 evaluations a step");
}

BENCHMARK(BM_simpson_e2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_simpson_e2_monitored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain_evaluations_e2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rk4_e2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_rk4_e2_monitored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_plain_evaluations_rk4)->Unit(benchmark::kMillisecond);

// ---- Power series ----

int count_nodes(const Equation& eq) {
    int n = 0;
    for_each_postorder(eq.root, [&n](EqnNode*) { ++n; });
    return n;
}

void BM_power_series(benchmark::State& state, const char* text, double point) {
    const int terms = static_cast<int>(state.range(0));
    EqnParser parser;
    auto eq = parse_quietly(parser, text);
    // power_series() is given no point of its own: the value of x is the point the series is taken
    // about.
    eq->variables[0]->value = point;
    int nodes = 0;
    bool too_large = false;
    for (auto _ : state) {
        try {
            // The series is a temporary released within the pass, so the timed work includes
            // counting its nodes and freeing it. The count from the last pass is the one reported.
            nodes = count_nodes(*power_series(*eq, 1, terms));
        } catch (const error_struct& e) {
            too_large = e.code == ERR_DIFFERENTIATE;
            // An exception that left the function would end the whole program and lose the
            // remaining benchmarks. The run is marked as failed instead, and the loop must be left
            // after that. When the first pass fails, the nodes counter stays 0.
            state.SkipWithError(too_large ? "expression too large" : error_message(e.code));
            break;
        }
    }
    state.counters["nodes"] = nodes;
}

/// The k-th derivative, each one tidied before the next is taken as the
/// series does: its size per order shows how fast the series grows.
void BM_derivative_order(benchmark::State& state, const char* text) {
    const int order = static_cast<int>(state.range(0));
    EqnParser parser;
    auto source = parse_quietly(parser, text);
    int nodes = 0;
    for (auto _ : state) {
        std::unique_ptr<Equation> current;
        try {
            for (int k = 1; k <= order; ++k) {
                // Order 1 starts from the source, later orders from the derivative before. The old
                // tree is released only when the new one is assigned, so it is still there while
                // being differentiated. A pass starts again from the source, so the time for order
                // k covers orders 1 to k.
                current = differentiate(current ? *current : *source, 1);
            }
        } catch (const error_struct& e) {
            state.SkipWithError(e.code == ERR_DIFFERENTIATE ? "expression too large" : error_message(e.code));
            break;
        }
        // Needs an order of at least 1, as with 0 `current` would still be null. The ranges below
        // start at 1.
        nodes = count_nodes(*current);
    }
    state.counters["nodes"] = nodes;
}

BENCHMARK_CAPTURE(BM_derivative_order, exp_sin_x, "exp(sin x)")->DenseRange(1, 12, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_derivative_order, x_exp_x_sin_x, "x exp(x) sin x")->DenseRange(1, 16, 1)->Unit(benchmark::kMillisecond);

// One-variable equations: coefficients by Taylor arithmetic.
BENCHMARK_CAPTURE(BM_power_series, exp_sin_x_about_0, "exp(sin x)", 0.0)
    ->Arg(10)->Arg(20)->Arg(50)->Arg(60)->Arg(170)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_power_series, x_exp_x_sin_x_about_1, "x exp(x) sin x", 1.0)
    ->Arg(20)->Unit(benchmark::kMicrosecond);

/// Parse, coefficients, tidy and print together, as a user's request runs.
void BM_parse_and_power_series(benchmark::State& state, const char* text) {
    const int terms = static_cast<int>(state.range(0));
    EqnParser parser;
    for (auto _ : state) {
        // Parsed anew inside the loop, unlike in BM_power_series, and the value of x is left as
        // the parser sets it.
        auto eq = parse_quietly(parser, text);
        const std::unique_ptr<Equation> series = power_series(*eq, 1, terms);
        benchmark::DoNotOptimize(series->text.data());
    }
}
BENCHMARK_CAPTURE(BM_parse_and_power_series, exp_sin_x, "exp(sin x)")->Arg(20)->Unit(benchmark::kMicrosecond);

// With another variable the coefficients stay symbolic and grow with the order.
BENCHMARK_CAPTURE(BM_power_series, exp_sin_x_times_y, "exp(sin x) * y", 0.0)
    ->DenseRange(2, 10, 4)->Unit(benchmark::kMillisecond);

// ---- Ratios ----

/// Prints the table as usual and keeps the evaluation times for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Keyed by the full name with its arguments; a later run of the same name replaces the
        // earlier time. A failed run is not stored, so looking it up gives -1. The time is per
        // iteration, in the unit the benchmark was registered with.
        for (const Run& r : runs)
            if (!r.error_occurred) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }

    void print_ratios() const {
        std::printf("\nEvaluation, ns per evaluation (zym: prepared; evaluate(): with its check) and ratios\n");
        std::printf("%-4s %9s %11s %9s %9s %9s %11s %11s %13s\n", "", "zym", "evaluate()", "exprtk", "muparser",
                    "native", "zym/exprtk", "zym/native", "zym/muparser");
        // Sums of logarithms for the geometric means, which treat a ratio and its inverse evenly:
        // 2 and 0.5 average to 1, where a plain mean would give 1.25.
        double log_exprtk = 0, log_muparser = 0, log_evaluate = 0;
        int count = 0;
        for (int i = 0; i < 5; ++i) {
            std::string arg = "/";
            arg += std::to_string(i);
            const double z = time("BM_eval_zym" + arg), ze = time("BM_eval_zym_evaluate" + arg),
                         t = time("BM_eval_exprtk" + arg), n = time("BM_eval_native" + arg),
                         m = time("BM_eval_muparser" + arg);
            // A row needs all five times. When a filter or a failure leaves one out, the equation
            // is missing from the table and from the sums alike, so the means cover the same
            // equations.
            if (z <= 0 || ze <= 0 || t <= 0 || n <= 0 || m <= 0) continue;
            std::printf("E%-3d %9.1f %11.1f %9.1f %9.1f %9.1f %11.2f %11.2f %13.2f\n", i + 1, z, ze, t, m, n, z / t,
                        z / n, z / m);
            log_exprtk += std::log(z / t);
            log_evaluate += std::log(ze / t);
            log_muparser += std::log(z / m);
            ++count;
        }
        // Without a complete row there is no mean, and the division by count would be by zero.
        if (count > 0) {
            std::printf("geometric mean zym/exprtk: %.2f (evaluate(): %.2f)\n", std::exp(log_exprtk / count),
                        std::exp(log_evaluate / count));
            std::printf("geometric mean zym/muparser: %.2f\n", std::exp(log_muparser / count));
        }
        std::printf("\nAt 10^6 points, ns per point, and zym/exprtk\n");
        for (int i = 0; i < 5; ++i) {
            std::string arg = "/";
            arg += std::to_string(i);
            const double z = time("BM_points_zym" + arg), t = time("BM_points_exprtk" + arg),
                         n = time("BM_points_native" + arg);
            if (z <= 0 || t <= 0 || n <= 0) continue;
            // A millisecond is 10^6 ns and a pass has 10^6 points, so the factor is 1 and 5 ms a
            // pass reads as 5 ns a point. It changes only if MANY_POINTS does.
            const double per = 1e6 / static_cast<double>(MANY_POINTS);  // ms a run to ns a point
            std::printf("E%-3d zym %7.2f  exprtk %7.2f  native %7.2f  zym/exprtk %5.2f\n", i + 1, z * per, t * per,
                        n * per, z / t);
        }
        const double simpson = time("BM_simpson_e2"), plain = time("BM_plain_evaluations_e2");
        // The sign is printed because the method can beat the baseline: 6 ms against 8 ms gives
        // -25.0%. Both benchmarks have to be registered in the same unit for the quotient to hold.
        if (simpson > 0 && plain > 0) std::printf("Simpson overhead over plain evaluations: %+.1f%%\n", 100 * (simpson / plain - 1));
        const double rk4 = time("BM_rk4_e2"), plain4 = time("BM_plain_evaluations_rk4");
        if (rk4 > 0 && plain4 > 0) std::printf("RK4 overhead over plain evaluations: %+.1f%%\n", 100 * (rk4 / plain4 - 1));
    }

private:
    std::map<std::string, double> times_;
    double time(const std::string& name) const {
        const auto it = times_.find(name);
        // A missing name gives -1, which the callers' tests for a positive time reject. Using
        // find() also keeps the lookup from adding an entry to the map.
        return it == times_.end() ? -1 : it->second;
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Holds the times gathered during the run, so it has to outlive the run and be asked for the
    // ratios after it.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratios();
    benchmark::Shutdown();
    return 0;
}
