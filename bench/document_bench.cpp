// Saving and opening documents of 10^4 and 10^6 equations: the writer stores
// each text with its values without parsing it again, and the reader parses
// and tidies each text but neither prints nor compiles it. The memory an
// opened document takes is shown as a counter.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "bench/sample_equations.h"

using namespace zym;

namespace {

EquationList make_equations(int64_t count) {
    set_dump_stream(nullptr);
    return sample_equations(count);
}

QString document_path(int64_t count) {
    return QDir::tempPath() + QString("/zym_bench_%1.zym").arg(count);
}

double peak_heap_in_use_mib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

/// The bytes the program holds from the heap now.
double heap_in_use_mib() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void BM_document_save(benchmark::State& state) {
    const EquationList equations = make_equations(state.range(0));
    const Settings settings;
    const QString path = document_path(state.range(0));
    for (auto _ : state) {
        if (save_document(path, {settings, 1, 0, equations}) != SaveResult::saved) {
            state.SkipWithError("cannot write the document");
            break;
        }
    }
    state.counters["peak_MiB"] = peak_heap_in_use_mib();
}

void BM_document_load(benchmark::State& state) {
    const QString path = document_path(state.range(0));
    {
        const EquationList equations = make_equations(state.range(0));
        const Settings settings;
        if (save_document(path, {settings, 1, 0, equations}) != SaveResult::saved) {
            state.SkipWithError("cannot write the document");
            return;
        }
    }
    set_dump_stream(nullptr);  // the listings of the parses go nowhere
    size_t loaded = 0;
    double document_mib = 0;
    for (auto _ : state) {
        const double before = heap_in_use_mib();
        LoadResult result = load_document(path);
        loaded = result.document.equations.size();
        document_mib = std::max(document_mib, heap_in_use_mib() - before);
        benchmark::DoNotOptimize(result);
    }
    if (loaded != static_cast<size_t>(state.range(0))) state.SkipWithError("the document did not load whole");
    // What the opened document holds in memory (the equations as read).
    state.counters["document_MiB"] = document_mib;
    QFile::remove(path);
}

}  // namespace

BENCHMARK(BM_document_save)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_document_load)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
