#include "cli/line_editor.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <dlfcn.h>
#include <editline/readline.h>

namespace zym {

/// The part of libedit's readline interface zymc uses, looked up in the
/// library loaded at run time; the types are those of its header.
struct LineEditor::Library {
    decltype(&::readline) readline = nullptr;
    decltype(&::add_history) add_history = nullptr;
    decltype(&::using_history) using_history = nullptr;
    decltype(&::clear_history) clear_history = nullptr;
    decltype(&::rl_readline_name) readline_name = nullptr;
    decltype(&::rl_instream) instream = nullptr;
    decltype(&::rl_outstream) outstream = nullptr;
};

namespace {

/// The library's name as Debian's libedit2 installs it.
const char* const LIBRARY_FILE = "libedit.so.2";

template <typename T>
bool look_up(void* handle, const char* name, T& symbol) {
    symbol = reinterpret_cast<T>(dlsym(handle, name));
    return symbol != nullptr;
}

/// The library, loaded once for the whole run; null when it is missing.
const LineEditor::Library* edit_library() {
    static const std::unique_ptr<LineEditor::Library> loaded = []() -> std::unique_ptr<LineEditor::Library> {
        // Kept loaded to the end of the run: its state lives as long.
        void* handle = dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return nullptr;
        auto library = std::make_unique<LineEditor::Library>();
        const bool found = look_up(handle, "readline", library->readline) &&
                           look_up(handle, "add_history", library->add_history) &&
                           look_up(handle, "using_history", library->using_history) &&
                           look_up(handle, "clear_history", library->clear_history) &&
                           look_up(handle, "rl_readline_name", library->readline_name) &&
                           look_up(handle, "rl_instream", library->instream) &&
                           look_up(handle, "rl_outstream", library->outstream);
        if (!found) return nullptr;
        return library;
    }();
    return loaded.get();
}

}  // namespace

LineEditor::LineEditor(std::FILE* in, std::FILE* out, LineHistory history)
    : library_(edit_library()), history_(std::move(history)) {
    if (library_ == nullptr) return;
    *library_->readline_name = "zymc";
    *library_->instream = in;
    *library_->outstream = out;
    library_->using_history();
    LineHistory::Loaded loaded = history_.load();
    message_ = loaded.message;
    for (const QString& line : loaded.lines) library_->add_history(line.toUtf8().constData());
    if (!loaded.lines.isEmpty()) last_line_ = loaded.lines.last();
}

LineEditor::~LineEditor() {
    if (library_ != nullptr) library_->clear_history();
}

std::optional<QString> LineEditor::read_line(const char* prompt) {
    const std::unique_ptr<char, decltype(&std::free)> typed(library_->readline(prompt), &std::free);
    if (!typed) return std::nullopt;
    const QString line = QString::fromUtf8(typed.get());
    // Up recalls each line once, however often it was typed in a row.
    if (!line.trimmed().isEmpty() && line != last_line_) {
        library_->add_history(typed.get());
        last_line_ = line;
        if (const QString said = history_.add(line); !said.isEmpty()) message_ = said;
    }
    return line;
}

QString LineEditor::take_message() { return std::exchange(message_, QString()); }

}  // namespace zym
