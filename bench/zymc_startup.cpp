// zymc's start-up to its first result: one process per iteration, as a
// script runs it (an evaluation, a derivative, and a plot into a PNG file),
// beside bc evaluating the same number in the same run. The same runs of
// zymc-core, the program with Qt Core that zymc hands every run it does not
// answer alone, show what the plain evaluation saves and what the hand-over
// costs.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

/// Runs the program with the arguments, its output to /dev/null and its
/// input from `input` (a file name); its exit status.
int run_process(const std::string& program, std::vector<std::string> args, const char* input = "/dev/null") {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void run_each(benchmark::State& state, const std::string& program, const std::vector<std::string>& args,
              const char* input = "/dev/null") {
    for (auto _ : state)
        if (run_process(program, args, input) != 0) state.SkipWithError("the program failed");
}

void BM_ZymcEvaluateOne(benchmark::State& state) { run_each(state, ZYMC_BINARY, {"eval", "1"}); }
void BM_ZymcCoreEvaluateOne(benchmark::State& state) { run_each(state, ZYMC_CORE_BINARY, {"eval", "1"}); }
void BM_ZymcEvaluate(benchmark::State& state) { run_each(state, ZYMC_BINARY, {"eval", "x^2 + 1", "x=3"}); }
void BM_ZymcDifferentiate(benchmark::State& state) { run_each(state, ZYMC_BINARY, {"diff", "x^2 + 1"}); }
void BM_ZymcCoreDifferentiate(benchmark::State& state) { run_each(state, ZYMC_CORE_BINARY, {"diff", "x^2 + 1"}); }
void BM_ZymcPlotPng(benchmark::State& state) {
    run_each(state, ZYMC_BINARY, {"plot", "sin x", "--from", "-pi", "--to", "pi", "--out", "/tmp/zymc_bench.png"});
}
/// The text bc reads, in a file removed at the end of the run.
class InputFile {
public:
    explicit InputFile(const char* text) {
        const int fd = mkstemp(name_);
        if (fd < 0) return;
        const ssize_t length = static_cast<ssize_t>(std::strlen(text));
        if (write(fd, text, static_cast<size_t>(length)) != length) name_[0] = '\0';
        close(fd);
    }
    ~InputFile() { unlink(name_); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    const char* name() const { return name_; }

private:
    char name_[32] = "/tmp/zymc_bench_bc_XXXXXX";
};

/// The peer: bc reading "1" and writing it.
void BM_BcEvaluateOne(benchmark::State& state) {
    static const InputFile input("1\n");
    run_each(state, "bc", {"-q"}, input.name());
}

}  // namespace

// The time is the child processes' wall time: the bench's own processor
// time, a small part of it, would decide the number of iterations.
BENCHMARK(BM_BcEvaluateOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcEvaluateOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcCoreEvaluateOne)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcEvaluate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcDifferentiate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcCoreDifferentiate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZymcPlotPng)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
