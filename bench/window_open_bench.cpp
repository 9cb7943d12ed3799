// Opening a document of 10^6 equations in the window, as `zym -f FILE` does:
// from the start of a new process to the equation list painted, and the peak
// memory of that process. Each iteration runs this program again in its
// window mode, which does what zym's entry does (the application object, the
// font, the main window reading the document, show) and reports at the first
// paint of the list. Standard output, which receives the parser's tree
// listings, goes to /dev/null or to a file, as when zym is started from a
// menu or with its output redirected. With --write-document FILE COUNT the
// program writes the document of COUNT equations it opens, for a look by hand.
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "bench/sample_equations.h"
#include "document/document_writer.h"

using namespace zym;

extern char** environ;

namespace {

constexpr const char* WINDOW_MODE = "--open-window";
/// Writes the benchmark's document to a file, to open it by hand.
constexpr const char* WRITE_MODE = "--write-document";

/// What the window process reports through its pipe.
struct Report {
    long rows = -1;
    long peak_kib = 0;
};

/// The most memory the process has held resident. ru_maxrss would do for a
/// process of its own, but a process started by posix_spawn inherits there
/// the peak of its parent, which made the document; the peak of its own
/// memory map is VmHWM.
long peak_resident_kib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    long kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr)
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    std::fclose(status);
    return kib;
}

/// Ends the process once the list's viewport has been painted, with the
/// rows it shows and the peak memory written to the report pipe.
class FirstPaint : public QObject {
public:
    FirstPaint(const EquationFrame* view, int report_fd) : view_(view), report_fd_(report_fd) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The paint is done when the event loop comes back to the timer.
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, &FirstPaint::report);
        }
        return false;
    }

private:
    const EquationFrame* view_;
    int report_fd_;
    bool seen_ = false;

    void report() {
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%d %ld\n", view_->row_count(), peak_resident_kib());
        if (write(report_fd_, line, static_cast<size_t>(n)) != n) std::perror("report");
        // Releasing a million equations is the end of a run, not part of
        // opening the window: the process ends here.
        std::fflush(stdout);
        std::_Exit(0);
    }
};

/// The window mode: zym's start with the document, reporting at the paint.
int open_window(char* self, const char* document, int report_fd) {
    buffer_standard_output();
    int argc = 1;
    char* argv[] = {self, nullptr};
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setFont(application_font());
    Math_Main window(nullptr, std::nullopt, QString::fromLocal8Bit(document), "Sumquill");
    auto* view = window.findChild<EquationFrame*>();
    if (view == nullptr) return 1;
    FirstPaint watcher(view, report_fd);
    view->viewport()->installEventFilter(&watcher);
    window.show();
    return QApplication::exec();
}

std::string self_path() {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

/// Runs the window mode on the document with standard output into `out`;
/// the report, or rows -1 when the process failed.
Report run_window(const std::string& document, const char* out) {
    Report report;
    int fds[2];
    if (pipe(fds) != 0) return report;
    std::string self = self_path();
    std::string mode = WINDOW_MODE;
    std::string doc = document;
    std::string fd = std::to_string(fds[1]);
    std::vector<char*> argv = {self.data(), mode.data(), doc.data(), fd.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned == 0) {
        std::string text;
        char buffer[64];
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            std::sscanf(text.c_str(), "%ld %ld", &report.rows, &report.peak_kib);
    }
    close(fds[0]);
    return report;
}

std::string document_path(int64_t count) {
    return (QDir::tempPath() + QString("/zym_window_bench_%1.zym").arg(count)).toStdString();
}

bool write_document(const std::string& path, int64_t count) {
    const EquationList equations = sample_equations(count);
    const Settings settings;
    return save_document(QString::fromStdString(path), {settings, 1, 0, equations}) == SaveResult::saved;
}

/// Argument 0: equations; argument 1: standard output to /dev/null (0) or
/// to a file (1), whose size is shown.
void BM_window_open(benchmark::State& state) {
    const int64_t count = state.range(0);
    const bool to_file = state.range(1) != 0;
    const std::string document = document_path(count);
    const std::string out = to_file ? document + ".out" : std::string("/dev/null");
    if (!write_document(document, count)) {
        state.SkipWithError("cannot write the document");
        return;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    long peak_kib = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Report report = run_window(document, out.c_str());
        const auto end = std::chrono::steady_clock::now();
        if (report.rows != count) {
            state.SkipWithError("the window did not show the whole document");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        peak_kib = std::max(peak_kib, report.peak_kib);
    }
    state.counters["peak_MiB"] = static_cast<double>(peak_kib) / 1024.0;
    if (to_file) {
        state.counters["stdout_MiB"] = static_cast<double>(QFile(QString::fromStdString(out)).size()) / (1024.0 * 1024.0);
        std::remove(out.c_str());
    }
    std::remove(document.c_str());
}

}  // namespace

BENCHMARK(BM_window_open)
    ->ArgNames({"equations", "stdout_to_file"})
    ->Args({1000000, 0})
    ->Args({1000000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], WINDOW_MODE) == 0)
        return open_window(argv[0], argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], WRITE_MODE) == 0)
        return write_document(argv[2], std::atoll(argv[3])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
