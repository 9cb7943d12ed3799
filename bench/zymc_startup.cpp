// zymc's start-up to its first result: one process per iteration, as a
// script runs it (an evaluation, and a plot into a PNG file).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

/// Runs zymc with the arguments, its output to /dev/null; its exit status.
int run_zymc(std::vector<std::string> args) {
    args.insert(args.begin(), ZYMC_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZYMC_BINARY, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void run_each(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state)
        if (run_zymc(args) != 0) state.SkipWithError("zymc failed");
}

void BM_ZymcEvaluate(benchmark::State& state) { run_each(state, {"eval", "x^2 + 1", "x=3"}); }
void BM_ZymcPlotPng(benchmark::State& state) {
    run_each(state, {"plot", "sin x", "--from", "-pi", "--to", "pi", "--out", "/tmp/zymc_bench.png"});
}

}  // namespace

BENCHMARK(BM_ZymcEvaluate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZymcPlotPng)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
