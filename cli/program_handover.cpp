/*
 * Finds a sibling program from this executable's own location and replaces the running process
 * with it. beside_this_program() resolves the path through clean_path(), and hand_over() executes
 * it. An empty path from a failed lookup needs no check between them, since execv then fails and
 * is reported like any other failed start.
 */
#include "cli/program_handover.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/cli_texts.h"

namespace zym {

namespace {

/// The message with %1 and %2 replaced, each once.
std::string with_arguments(std::string message, const std::string& first, const std::string& second) {
    if (const std::size_t at = message.find("%1"); at != std::string::npos) message.replace(at, 2, first);
    if (const std::size_t at = message.find("%2"); at != std::string::npos) message.replace(at, 2, second);
    return message;
}

}  // namespace

std::string clean_path(const std::string& path) {
    const bool absolute = !path.empty() && path.front() == '/';
    std::vector<std::string> words;
    std::size_t start = 0;
    // The bound includes path.size() so that the last word is handled; start then becomes size + 1
    // and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string word = path.substr(start, end - start);
        if (word == "..") {
            // In "/usr/bin/../lib/x" the ".." removes "bin", giving "/usr/lib/x"; a relative
            // "../x" keeps its "..", having nothing to remove.
            if (!words.empty() && words.back() != "..") words.pop_back();
            else if (!absolute) words.push_back(word);
        } else if (!word.empty() && word != ".") {
            words.push_back(word);
        }
        start = end + 1;
    }
    std::string cleaned = absolute ? "/" : "";
    for (std::size_t i = 0; i < words.size(); ++i) cleaned += (i > 0 ? "/" : "") + words[i];
    return cleaned.empty() ? "." : cleaned;
}

std::string beside_this_program(const std::string& relative) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    // readlink adds no terminating NUL, so the length bounds the text.
    const std::string file(path, static_cast<std::size_t>(length));
    return clean_path(file.substr(0, file.rfind('/') + 1) + relative);
}

int hand_over(const std::string& program, char** argv, const char* message) {
    // On success execv never returns, so the lines below run only after a failure.
    execv(program.c_str(), argv);
    const std::string line = std::string(cli_msg::PROGRAM) + ": " + with_arguments(message, program, std::strerror(errno)) + "\n";
    std::fputs(line.c_str(), stderr);
    return 1;
}

}  // namespace zym
