// The equation list commands: Enter, Edit, Select, Delete, Delete All,
// Tidy, Simplify and the clipboard's Cut, Copy and Paste, with the general
// undo and redo of the edit history.
#include <QByteArray>
#include <QStringList>

#include <string>
#include <string_view>
#include <utility>

#include "engine/tree/error.h"
#include "engine/parse/reading_notices.h"
#include "workbench/shown_engine_text.h"
#include "engine/print/printer.h"
#include "engine/symbolic/simplify.h"
#include "engine/symbolic/tidy.h"
#include "workbench/not_read_records.h"
#include "workbench/read_back.h"
#include "workbench/equation_copy.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

EquationList one(std::unique_ptr<Equation> eq) {
    EquationList list;
    list.push_back(std::move(eq));
    return list;
}

/// The engine's remarks on how the typed text is read (a word that looks
/// like a function is a variable): they go with the result or the error.
void add_reading_notices(const QString& typed, const Definitions& definitions, CommandResult& result) {
    const QByteArray bytes = typed.toUtf8();
    const std::string_view text(bytes.constData(), static_cast<size_t>(bytes.size()));
    // A name the user defined, or defines with this text, is meant as written.
    std::vector<std::string> defined = definitions.names();
    if (is_definition_text(text)) {
        try {
            defined.push_back(read_definition_head(text).name);
        } catch (const error_struct&) {
            // The parse that follows says what is wrong with the text.
        }
    }
    for (const std::string& notice : reading_notices(text, defined)) result.add_notice(shown_engine_text(notice));
}

}  // namespace

CommandResult Workbench::enter(const QString& typed) {
    CommandResult result;
    add_reading_notices(typed, definitions_, result);
    std::unique_ptr<Equation> eq = parse_into_list(typed, equation_count() + 1, result);
    if (!eq) return result;
    append(one(std::move(eq)), selection());
    adopt_definitions(&result);
    write_log(result, equation_line(workbench_msg::LOG_ENTER, current_));
    return result;
}

CommandResult Workbench::edit(const QString& typed) {
    if (current_ == 0) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    CommandResult result;
    add_reading_notices(typed, definitions_, result);
    std::unique_ptr<Equation> eq = parse_into_list(typed, current_, result);
    if (!eq) return result;
    // An accepted dialog always replaces the equation, even with the same text.
    replace(current_, std::move(eq));
    adopt_definitions(&result);
    write_log(result, equation_line(workbench_msg::LOG_ALTER, current_));
    return result;
}

CommandResult Workbench::select(const QString& typed) {
    bool is_number = false;
    const int n = typed.toInt(&is_number);
    if (!is_number || equation(n) == nullptr) return CommandResult::failed(text(workbench_msg::NOT_AN_EQUATION_NUMBER));
    set_current(n);
    return {};
}

CommandResult Workbench::delete_current() {
    if (current_ == 0) return CommandResult::failed(text(workbench_msg::NOTHING_TO_DELETE));
    CommandResult result;
    if (!may_remove(current_, result)) return result;
    const ListSelection before = selection();
    const int n = current_;
    std::unique_ptr<Equation> eq = take(n);
    write_log(result, text(workbench_msg::LOG_DELETE) + QString::number(n) + QLatin1Char('\n'));
    // The equation that followed moves into number n; after the last one
    // the one before it becomes current.
    set_current(n <= equation_count() ? n : n - 1);
    history_.record(n - 1, one(std::move(eq)), 0, before, selection());
    adopt_definitions(&result);
    return result;
}

CommandResult Workbench::delete_all() {
    if (equations_.empty()) return {};
    const ListSelection before = selection();
    current_ = 0;
    history_.record(0, std::exchange(equations_, {}), 0, before, selection());
    CommandResult result;
    adopt_definitions(&result);
    write_log(result, text(workbench_msg::LOG_DELETE_ALL));
    return result;
}

namespace {

/// The equation stays as it was, and the user is told why nothing changed.
CommandResult kept_as_it_was(TranslatableText command) {
    CommandResult result;
    result.add_notice(text(workbench_msg::KEPT_AS_IT_WAS).arg(text(command)), command);
    return result;
}

}  // namespace

CommandResult Workbench::tidy() {
    Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    if (eq->not_read) return CommandResult::failed(not_read_refusal(current_, *eq));
    if (uses_definitions(eq->text, definitions_)) return rewrite_with_definitions(false);
    std::unique_ptr<Equation> tidied = copy_equation(*eq);
    try {
        // Tidied twice, as it always was: the listing shows the tree after
        // the first pass, the text is printed after the second.
        zym::tidy(*tidied);
        tidied->dump();
        zym::tidy(*tidied);
        print_text(*tidied);
        tidied->prepare_evaluation();
    } catch (const error_struct& e) {
        // The equation keeps its previous tree and text.
        CommandResult result = CommandResult::failed(e.code != ERR_NONE ? error_text(e.code, e.text) : QString());
        return result;
    }
    if (!reads_back(parser_, *tidied)) return kept_as_it_was(workbench_msg::CALC_TIDY);
    replace(current_, std::move(tidied));
    return {};
}

CommandResult Workbench::simplify_now() {
    Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    if (eq->not_read) return CommandResult::failed(not_read_refusal(current_, *eq));
    if (uses_definitions(eq->text, definitions_)) {
        CommandResult result = rewrite_with_definitions(true);
        if (result.done) outcome_.equation = current_;
        return result;
    }
    std::unique_ptr<Equation> simplified = copy_equation(*eq);
    try {
        simplify_and_print(*simplified);
    } catch (const error_struct& e) {
        // The equation keeps its previous tree and text.
        return CommandResult::failed(e.code != ERR_NONE ? error_text(e.code, e.text) : QString());
    }
    if (!reads_back(parser_, *simplified)) return kept_as_it_was(workbench_msg::CALC_SIMPLIFY);
    replace(current_, std::move(simplified));
    outcome_.equation = current_;
    return {};
}

CommandResult Workbench::rewrite_with_definitions(bool collect) {
    Equation* eq = current_equation();
    // Read again with the definitions in place, so the calls stay calls:
    // Tidy as every parse tidies, Simplify collected on top.
    ParseOptions options = parse_options(definitions_);
    options.simplify = collect;
    std::unique_ptr<Equation> rewritten;
    try {
        rewritten = parser_.parse(eq->text.c_str(), options);
    } catch (const error_struct& e) {
        return CommandResult::failed(e.code != ERR_NONE ? error_text(e.code, e.text) : QString());
    }
    rewritten->radians = eq->radians;
    copy_values_by_name(*eq, *rewritten);
    const TranslatableText command = collect ? workbench_msg::CALC_SIMPLIFY : workbench_msg::CALC_TIDY;
    if (!reads_back(parser_, *rewritten, &definitions_)) return kept_as_it_was(command);
    replace(current_, std::move(rewritten));
    CommandResult result;
    adopt_definitions(&result);
    return result;
}

CommandResult Workbench::cut() {
    Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    CommandResult result;
    if (!may_remove(current_, result)) return result;
    result.clipboard = QString::fromStdString(eq->text);
    const ListSelection before = selection();
    const int n = current_;
    std::unique_ptr<Equation> taken = take(n);
    current_ = 0;
    history_.record(n - 1, one(std::move(taken)), 0, before, selection());
    adopt_definitions(&result);
    return result;
}

CommandResult Workbench::copy() const {
    const Equation* eq = current_equation();
    if (eq == nullptr) return CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
    CommandResult result;
    result.clipboard = QString::fromStdString(eq->text);
    return result;
}

CommandResult Workbench::paste(const QString& clipboard_text) {
    // Each line that holds more than white space is one equation; line
    // numbers count every line, so an error names the line as the user
    // sees it.
    const QStringList lines = clipboard_text.split(QLatin1Char('\n'));
    QList<int> numbers;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) numbers << i;
    if (numbers.isEmpty()) return CommandResult::failed(text(workbench_msg::NO_CLIPBOARD_TEXT));

    CommandResult result;
    EquationList added;
    // A definition among the lines is in place for the lines after it.
    Definitions table = definitions_;
    std::vector<std::string> texts;
    for (int i : numbers) {
        CommandResult parsed;
        const QByteArray bytes = lines[i].toUtf8();
        if (is_definition_text(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
            if (texts.empty()) texts = list_texts();
            texts.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
            if (!check_definitions(texts, static_cast<int>(texts.size()), table, parsed)) texts.pop_back();
        }
        std::unique_ptr<Equation> eq = parsed.done ? parse_with(lines[i], table, parsed) : nullptr;
        if (eq && !texts.empty() && !is_definition_text(eq->text)) texts.push_back(eq->text);
        if (!eq) {
            // The lines before stay entered; the lines after are not tried.
            result.done = false;
            if (numbers.size() == 1)
                result.error = parsed.error;
            else if (!parsed.error.isEmpty())
                result.error = text(workbench_msg::PASTE_LINE_ERROR).arg(i + 1).arg(parsed.error);
            break;
        }
        added.push_back(std::move(eq));
    }
    if (!added.empty()) append(std::move(added), selection());
    adopt_definitions(&result);
    return result;
}

CommandResult Workbench::undo() {
    if (!history_.can_undo()) return CommandResult::failed({});
    const ListSelection s = history_.undo(equations_);
    set_current(s.current);
    second_ = s.second;
    // The definitions the list had then are in place again.
    CommandResult result;
    adopt_definitions(&result);
    return result;
}

CommandResult Workbench::redo() {
    if (!history_.can_redo()) return CommandResult::failed({});
    const ListSelection s = history_.redo(equations_);
    set_current(s.current);
    second_ = s.second;
    CommandResult result;
    adopt_definitions(&result);
    return result;
}

}  // namespace zym
