// The list's definitions: the table made from the equations that define
// names, the check of a change before it is made, and the list read again
// after one, each equation keeping its values, with the notices that say
// which equations now mean something else.
#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/parse/definitions.h"
#include "engine/tree/error.h"
#include "workbench/equation_copy.h"
#include "workbench/utf8_text.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {

/// Equation numbers for a notice: "3", "3 and 5", "3, 5 and 7".
QString numbers_text(const std::vector<int>& numbers) {
    QString out;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The last join goes before the final number only: for 3, 5 and 7 the loop puts LIST_JOIN
        // before 5 and LIST_LAST_JOIN before 7.
        if (i > 0) out += text(i + 1 == numbers.size() ? workbench_msg::LIST_LAST_JOIN : workbench_msg::LIST_JOIN);
        out += QString::number(numbers[i]);
    }
    return out;
}

bool has_variable(const Equation& eq, const std::string& name) {
    return std::any_of(eq.variables.begin(), eq.variables.end(),
                       [&name](const auto& v) { return name == v->name; });
}

// The name that the equation itself defines is left out, so a definition is not reported as a user
// of its own name.
std::set<std::string> defined_names_of(const Equation& eq) {
    std::set<std::string> names;
    for (const VarRecord& r : eq.defined_names)
        if (eq.defines != r.name) names.emplace(r.name);
    return names;
}

// Not the opposite of is_constant: for a name the table lacks, both are false, and compare relies
// on that to tell a removed definition from one that changed kind.
bool is_call(const Definitions& table, const std::string& name) {
    const Definition* d = table.find(name);
    return d != nullptr && d->is_function;
}
bool is_constant(const Definitions& table, const std::string& name) {
    const Definition* d = table.find(name);
    return d != nullptr && !d->is_function;
}

/// What the list's new reading changed in meaning, gathered into notices.
class MeaningChanges {
public:
    MeaningChanges(const Definitions& before, const Definitions& after) : before_(before), after_(after) {}

    // Walks the names of both readings together, since a name found in only one of them is just
    // the case to report. For each name it asks what the name was in the old table and what it is
    // in the new one, and notes only a difference.
    void compare(int n, const Equation& old_eq, const Equation& new_eq) {
        const std::set<std::string> was = defined_names_of(old_eq);
        const std::set<std::string> is = defined_names_of(new_eq);
        std::set<std::string> names = was;
        names.insert(is.begin(), is.end());
        for (const std::string& name : names) {
            const bool called_before = was.count(name) != 0 && is_call(before_, name);
            const bool called_now = is.count(name) != 0 && is_call(after_, name);
            if (called_now && !called_before) now_call_[name].push_back(n);
            if (called_before && !called_now) no_longer_call_[name].push_back(n);
            const bool constant_before = was.count(name) != 0 && is_constant(before_, name);
            const bool constant_now = is.count(name) != 0 && is_constant(after_, name);
            // The old reading must have had a variable of this name, or no variable gave way to
            // the constant. For example, x is a variable in equation 2 and the list gains a
            // constant x: constant_now is true, constant_before is false, and equation 2 gets the
            // notice. The find below cannot return null, because constant_now already required an
            // entry.
            if (constant_now && !constant_before && has_variable(old_eq, name))
                single_.append(text(workbench_msg::TAKES_CONSTANT)
                                   .arg(n)
                                   .arg(QString::fromStdString(name), QString::fromStdString(after_.find(name)->text)));
            if (constant_before && !constant_now && has_variable(new_eq, name))
                single_.append(text(workbench_msg::VARIABLE_AGAIN).arg(n).arg(QString::fromStdString(name)));
        }
    }

    // Calls are gathered by name, so one notice covers several equations, and the maps put the
    // names in sorted order. Notices about constants follow, one for each equation and name, in
    // the order compare met them.
    void add_to(CommandResult& result) const {
        for (const auto& [name, numbers] : now_call_)
            result.add_notice(text(numbers.size() == 1 ? workbench_msg::NOW_CALLS : workbench_msg::NOW_CALL)
                                  .arg(numbers_text(numbers), QString::fromStdString(name)));
        for (const auto& [name, numbers] : no_longer_call_)
            result.add_notice(
                text(numbers.size() == 1 ? workbench_msg::NO_LONGER_CALLS : workbench_msg::NO_LONGER_CALL)
                    .arg(numbers_text(numbers), QString::fromStdString(name)));
        for (const QString& notice : single_) result.add_notice(notice);
    }

private:
    // Held by reference, so both tables must outlive this object and stay unchanged while
    // equations are compared.
    const Definitions& before_;
    const Definitions& after_;
    std::map<std::string, std::vector<int>> now_call_;
    std::map<std::string, std::vector<int>> no_longer_call_;
    QStringList single_;
};

}  // namespace

std::vector<std::pair<int, std::string>> Workbench::definition_texts() const {
    std::vector<std::pair<int, std::string>> texts;
    for (int n = 1; n <= equation_count(); ++n)
        if (const Equation* eq = equation(n); !eq->defines.empty()) texts.emplace_back(n, eq->text);
    return texts;
}

ParseOptions Workbench::parse_options(const Definitions& table) const {
    ParseOptions options;
    // Only the address is kept: the table must live until the parse that uses these options has
    // ended.
    options.definitions = &table;
    return options;
}

// Tries a complete list of texts without changing the workbench's list or its definitions. It
// builds a table, then parses the equations that use it and throws the parsed results away. The
// number `typed` is the 1-based place of the text being entered, or 0 when none is, as in
// may_remove. The caller's table is filled only on success.
bool Workbench::check_definitions(const std::vector<std::string>& texts, int typed, Definitions& table,
                                  CommandResult& result) {
    QuietListing quiet;
    DefinitionsBuild build = build_definitions(texts, parser_, typed);
    if (build.error.has_value()) {
        const DefinitionsError& failed = *build.error;
        result.done = false;
        const QString message = error_text(failed.error.code, failed.error.text);
        // An error in the typed text is shown bare; one in another equation is prefixed with its
        // number, since the user is not looking at that one.
        result.error = failed.equation == typed ? message : text(workbench_msg::IN_EQUATION).arg(failed.equation).arg(message);
        // The position counts bytes, while error_position counts characters: after "é+" it is byte
        // 3 but character 2. An error in another equation sets no position, as it would point into
        // the wrong text.
        if (failed.equation == typed && failed.error.position >= 0)
            result.error_position = static_cast<int>(
                QString::fromUtf8(texts[static_cast<size_t>(typed - 1)].data(), failed.error.position).size());
        return false;
    }
    // Every equation that uses the definitions must still read with them.
    for (size_t i = 0; i < texts.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The typed text is left to parse_into_list, which parses it after this check, and
        // definitions were already read by the build above.
        if (n == typed || is_definition_text(texts[i]) || !uses_definitions(texts[i], build.table)) continue;
        try {
            parser_.parse(texts[i].c_str(), parse_options(build.table));
        } catch (const error_struct& e) {
            result.done = false;
            result.error = text(workbench_msg::IN_EQUATION).arg(n).arg(error_text(e.code, e.text));
            return false;
        }
    }
    table = std::move(build.table);
    return true;
}

// Text i belongs to equation i + 1, so no entry may be skipped: check_definitions derives the
// numbers in its messages from the index.
std::vector<std::string> Workbench::list_texts() const {
    std::vector<std::string> texts;
    texts.reserve(equations_.size());
    // A record that was not read defines nothing until it is edited: its
    // place is kept by a text that defines and uses nothing.
    for (const auto& eq : equations_) texts.push_back(eq->not_read ? std::string("0") : eq->text);
    return texts;
}

// Brings the table into line with a list that has already changed. With a null result, as when a
// document is loaded, the table is rebuilt but no equation is read again.
void Workbench::adopt_definitions(CommandResult* result) {
    std::vector<std::pair<int, std::string>> texts = definition_texts();
    std::vector<std::string> plain;
    plain.reserve(texts.size());
    for (const auto& t : texts) plain.push_back(t.second);
    // Only the texts and their order are compared, not the equation numbers, so inserting a plain
    // equation above a definition costs no rebuild.
    if (plain == definition_texts_) return;
    // The old table is kept because read_again needs it to find the equations that used a
    // definition which is now gone.
    Definitions before = std::move(definitions_);
    {
        QuietListing quiet;
        // A list that was accepted step by step always builds; should one
        // not, the definitions that could be read stand.
        definitions_ = build_definitions(texts, parser_).table;
    }
    definition_texts_ = std::move(plain);
    if (result != nullptr) read_again(before, *result);
}

void Workbench::read_again(const Definitions& before, CommandResult& result) {
    QuietListing quiet;
    MeaningChanges changes(before, definitions_);
    for (int n = 1; n <= equation_count(); ++n) {
        std::unique_ptr<Equation>& slot = equations_[static_cast<size_t>(n - 1)];
        // Both tables are asked: the old one finds equations that lose a definition, the new one
        // those that gain one. An equation that uses neither keeps its object untouched.
        if (!uses_definitions(slot->text, before) && !uses_definitions(slot->text, definitions_)) continue;
        std::unique_ptr<Equation> fresh;
        try {
            ParseOptions options = parse_options(definitions_);
            options.stored_text = true;
            fresh = parser_.parse(slot->text.c_str(), options);
        } catch (const error_struct&) {
            // Checked before the change: an equation that cannot be read
            // keeps the meaning it had.
            continue;
        }
        // The new object must take over the angle mode and the values before it replaces the old
        // one. The comparison also needs both, so it comes before the move, which destroys the old
        // equation; pointers to it obtained earlier are then invalid.
        fresh->radians = slot->radians;
        copy_values_by_name(*slot, *fresh);
        changes.compare(n, *slot, *fresh);
        slot = std::move(fresh);
    }
    changes.add_to(result);
    // Set even when no equation was read again, because the table itself has changed.
    result.definitions_changed = true;
}

std::unique_ptr<Equation> Workbench::parse_with(const QString& text, const Definitions& table, CommandResult& result) {
    const QByteArray bytes = text.toUtf8();
    try {
        std::unique_ptr<Equation> eq = parser_.parse(bytes.constData(), parse_options(table));
        // A newly typed equation takes the angle mode of the settings, whereas read_again keeps
        // the one the equation already had.
        eq->radians = settings_.radians;
        return eq;
    } catch (const error_struct& e) {
        result.done = false;
        // For ERR_NONE the error text stays empty, so there is no box to show, but done is still
        // false and the caller gets null.
        if (e.code != ERR_NONE) result.error = error_text(e.code, e.text);
        // The parser counts bytes of UTF-8; the entry counts characters.
        result.error_position =
            e.position < 0 ? -1 : static_cast<int>(QString::fromUtf8(bytes.left(e.position)).size());
        return nullptr;
    }
}

// Reads the typed text as equation n without putting it into the list. A number past the end
// stands for the next free place, since the text is then appended to the trial list.
std::unique_ptr<Equation> Workbench::parse_into_list(const QString& typed, int n, CommandResult& result) {
    const QByteArray bytes = typed.toUtf8();
    const bool defines = is_definition_text(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Typing a plain expression over a definition takes a name away from the other equations, so
    // this case needs the full check as well.
    const bool replaces_definition = equation(n) != nullptr && !equation(n)->defines.empty();
    if (!defines && !replaces_definition) return parse_with(typed, definitions_, result);
    std::vector<std::string> texts = list_texts();
    if (n > equation_count())
        texts.emplace_back(bytes.constData(), static_cast<size_t>(bytes.size()));
    else
        texts[static_cast<size_t>(n - 1)].assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    Definitions table;
    if (!check_definitions(texts, n, table, result)) return nullptr;
    // Parsed with the trial table, not definitions_, which does not yet reflect this change.
    return parse_with(typed, table, result);
}

// An equation that defines nothing, or a number with no equation, passes at once. Otherwise the
// list is tried without the definition; on refusal, result holds the reason.
bool Workbench::may_remove(int n, CommandResult& result) {
    const Equation* eq = equation(n);
    if (eq == nullptr || eq->defines.empty()) return true;
    // The equation's place is kept, by a text that defines and uses
    // nothing, so a refusal names the others by the numbers they have now.
    std::vector<std::string> texts = list_texts();
    texts[static_cast<size_t>(n - 1)] = "0";
    Definitions table;
    return check_definitions(texts, 0, table, result);
}

}  // namespace zym
