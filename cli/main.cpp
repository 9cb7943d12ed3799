// zymc: zym's engine, documents and graphs from a terminal or a script.
// This program is the engine alone, without Qt, so that the plainest
// evaluation starts as quickly as a program can; every other run is handed
// to the program with Qt Core, which runs every command.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "cli/cli_texts.h"
#include "cli/plain_eval.h"
#include "cli/program_handover.h"
#include "engine/tree/equation.h"

using namespace zym;

namespace {

enum class ConfigurationText { none, read, unsure };

/// Reads ~/.zymrc as the whole program reads it: none when it cannot be
/// opened (the defaults hold), at most one byte past the reader's limit;
/// unsure for anything but a file that reads whole, and without a home.
ConfigurationText read_configuration(std::string& text) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return ConfigurationText::unsure;
    const int fd = open((std::string(home) + "/.zymrc").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ConfigurationText::none;
    struct stat file {};
    ConfigurationText got = ConfigurationText::unsure;
    if (fstat(fd, &file) == 0 && S_ISREG(file.st_mode)) {
        text.resize(CONFIG_READ_LIMIT + 1);
        std::size_t length = 0;
        ssize_t part = 0;
        while (length < text.size() && (part = read(fd, text.data() + length, text.size() - length)) > 0)
            length += static_cast<std::size_t>(part);
        text.resize(length);
        if (part >= 0) got = ConfigurationText::read;
    }
    close(fd);
    return got;
}

/// The result line of a plain evaluation, or none for the whole program.
std::optional<std::string> plain_result(int argc, char** argv) {
    const std::optional<PlainEval> request = read_plain_eval(argc, argv);
    if (!request) return std::nullopt;
    std::string text;
    const ConfigurationText config = read_configuration(text);
    if (config == ConfigurationText::unsure) return std::nullopt;
    const std::optional<Settings> settings =
        plain_settings(config == ConfigurationText::read ? std::optional<std::string_view>(text) : std::nullopt);
    if (!settings) return std::nullopt;
    // The locale the whole program runs in: the user's, numbers in C's form.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    set_dump_stream(nullptr);  // standard output holds results only
    std::optional<std::string> line = plain_eval_result(*request, *settings);
    std::setlocale(LC_ALL, "C");
    return line;
}

/// What became of the line on standard output.
enum class Written { whole, nothing, part };

/// Writes the line whole: a line this short goes into a pipe at once, and a
/// short write goes on with the rest.
Written write_line(std::string line) {
    line += '\n';
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t written = write(STDOUT_FILENO, line.data() + done, line.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return done == 0 ? Written::nothing : Written::part;
        done += static_cast<std::size_t>(written);
    }
    return Written::whole;
}

/// A line cut off part-way cannot be handed to the whole program, which
/// would write it again after its start: the failure is said here.
int cut_off_line() {
    const std::string cause = std::strerror(errno);
    std::string what = cli_msg::CANNOT_WRITE;
    what.replace(what.find("%1"), 2, cli_msg::STANDARD_OUTPUT);
    std::fputs((std::string(cli_msg::PROGRAM) + ": " + what + ": " + cause + "\n").c_str(), stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<std::string> line = plain_result(argc, argv)) {
        const Written written = write_line(*line);
        if (written == Written::whole) return 0;
        if (written == Written::part) return cut_off_line();
    }
    return hand_over(beside_this_program(ZYMC_FULL_PROGRAM), argv, cli_msg::NO_FULL_PROGRAM);
}
