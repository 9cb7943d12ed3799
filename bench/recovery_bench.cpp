// The recovery copy of a 10^5-equation document: the time the window's
// thread spends on a write that the timers start (a snapshot, then the
// encoding and the file written in the background), beside the whole write
// done on the window's thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <optional>
#include <utility>

#include "bench/sample_equations.h"
#include "workbench/recovery_copies.h"
#include "workbench/workbench.h"

using namespace zym;

namespace {

/// A changed document of `count` equations, as after typing them.
void fill(Workbench& wb, int64_t count) {
    LoadedDocument document;
    document.equations = sample_equations(count);
    wb.recover(std::move(document), std::nullopt);
}

void BM_recovery_write_in_background(benchmark::State& state) {
    Workbench wb;
    fill(wb, state.range(0));
    QTemporaryDir dir;
    RecoveryKeeper keeper(wb, dir.path());
    double background_ms = 0;
    for (auto _ : state) {
        QElapsedTimer whole;
        whole.start();
        keeper.write_in_background();
        state.PauseTiming();
        while (keeper.writing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        background_ms += static_cast<double>(whole.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    // From the start of the write until the copy is in place.
    state.counters["until_written_ms"] = background_ms / static_cast<double>(state.iterations());
}

void BM_recovery_write_on_the_window_thread(benchmark::State& state) {
    Workbench wb;
    fill(wb, state.range(0));
    QTemporaryDir dir;
    RecoveryKeeper keeper(wb, dir.path());
    for (auto _ : state)
        if (!keeper.write_now()) state.SkipWithError("the copy could not be written");
}

}  // namespace

BENCHMARK(BM_recovery_write_in_background)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_recovery_write_on_the_window_thread)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
