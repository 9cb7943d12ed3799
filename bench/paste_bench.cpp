// Speed of the shell on texts of a million terms: Paste (parse, tree
// listing, the list view's measure) and what the window does afterwards on
// every click and repaint. The engine's own parse of the same text is
// BM_chain_parse_with_listing in zym_bench.
#include <QApplication>
#include <QClipboard>

#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "engine/tree/equation.h"

using namespace zym;

namespace {

/// x + 2 + x + 3 + ... with `terms` terms, as the engine benchmarks use.
QString chain_text(int64_t terms) {
    std::string s;
    s.reserve(static_cast<size_t>(terms) * 4);
    for (int64_t i = 0; i < terms; ++i) {
        if (i != 0) s += " + ";
        s += (i % 2 == 0) ? "x" : std::to_string(i % 9 + 1);
    }
    return QString::fromStdString(s);
}

/// A shown main window whose tree listings go to /dev/null, as standard
/// output does when nobody reads it.
struct Window {
    std::FILE* sink = std::fopen("/dev/null", "w");
    std::unique_ptr<Math_Main> main =
        std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    Window() {
        set_dump_stream(sink);
        main->show();
    }
    ~Window() {
        main.reset();
        set_dump_stream(nullptr);
        if (sink != nullptr) std::fclose(sink);
    }
};

void BM_paste(benchmark::State& state) {
    Window w;
    QApplication::clipboard()->setText(chain_text(state.range(0)));
    for (auto _ : state) {
        w.main->run(Command::paste);
        state.PauseTiming();
        w.main->run(Command::delete_current);
        state.ResumeTiming();
    }
    state.counters["ns_per_term"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

/// A click on a row and the repaint of the view, with the long equation in
/// the list.
void BM_select_and_repaint(benchmark::State& state) {
    Window w;
    QApplication::clipboard()->setText(chain_text(state.range(0)));
    w.main->run(Command::paste);
    QApplication::clipboard()->setText(QStringLiteral("y+1"));
    w.main->run(Command::paste);
    auto* view = w.main->findChild<EquationFrame*>();
    int row = 1;
    for (auto _ : state) {
        w.main->set_current(row);
        row = 3 - row;
        benchmark::DoNotOptimize(view->viewport()->grab());
    }
}

BENCHMARK(BM_paste)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_select_and_repaint)->RangeMultiplier(100)->Range(100, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setFont(application_font());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
