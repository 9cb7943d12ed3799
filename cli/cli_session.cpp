/*
 * Carries out zymc's commands on one workbench and turns each outcome into plain text, a JSON
 * object or a picture, with a status for the caller. start() has to come first, because it loads
 * the settings, document and definitions that commands work on; run() then takes one request at a
 * time, and finish() writes the document and accounts for output that failed earlier. A
 * calculation selects or enters an equation, gathers values and options, calls the workbench and
 * ends in report(). The workbench's current equation links these steps: select_equation() sets it
 * and the helpers after it read it. Helpers that return an empty optional have already written
 * their usage error, so callers just stop.
 */
#include "cli/cli_session.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <tuple>

#include <unistd.h>

#include "cli/cli_texts.h"
#include "document/document_reader.h"
#include "engine/print/display_text.h"
#include "document/document_texts.h"
#include "document/document_writer.h"
#include "cli/plot_drawer.h"
#include "plot/graph_type.h"
#include "plot/plot_sampler.h"
#include "plot/shown_curve.h"
#include "plot/view_navigation.h"
#include "plot/view_range.h"
#include "engine/tree/error.h"
#include "workbench/configuration_file.h"
#include "workbench/equation_copy.h"
#include "workbench/exact_number.h"
#include "workbench/results_csv.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// The engine's error number of a message in the window's words ("Function
/// value out of range : tan" is 6), or -1 for a command's own refusal.
int engine_code_of(const QString& error) {
    // Matches the bare message or the message followed by " : " and a detail. The separator is
    // part of the test, so that a longer message which merely begins with the same words is not
    // taken for this code.
    for (int code = ERR_OPERATOR; code <= ERR_UNKNOWN_SYMBOL; ++code) {
        const QString message = text(error_message(code));
        if (error == message || error.startsWith(message + QStringLiteral(" : "))) return code;
    }
    return -1;
}

}  // namespace

// Takes the errno value as an argument, because any library call made before the message is built
// could change errno itself.
QString output_failure_message(int system_error) {
    return text(document_msg::FAILURE_NAMED)
        .arg(text(document_msg::WRITE_ERROR), text(cli_msg::STANDARD_OUTPUT), open_error_cause(system_error));
}

// Plotting uses drawer_ without a null check, so a session that may be asked to plot needs one;
// the other commands do not touch it.
CliSession::CliSession(const CliOptions& options, std::FILE* out, std::FILE* err, const PlotDrawer* drawer)
    : options_(options), out_(out), err_(err), drawer_(drawer) {}

// Each line is flushed at once, so a full disk or closed pipe is noticed at the line it hits, and
// output and error lines keep their order when both streams go to the same place.
void CliSession::write_line(std::FILE* f, const QString& line) {
    const QByteArray bytes = line.toUtf8();
    // Cleared first, so that a failed write is not explained by an error left over from some
    // earlier call.
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), f) ==
                             static_cast<size_t>(bytes.size()) &&
                         std::fputc('\n', f) != EOF && std::fflush(f) == 0;
    // Failures on the error stream are dropped, since there is nowhere left to report them.
    // Reporting one would also lead back here, as output_failed() writes through this method.
    if (!written && f == out_) output_failed(errno);
}

// Records the failure for finish() and tells of it once, however many lines fail afterwards. The
// flag is set before the message is written, so a failure during that write cannot start a second
// report.
void CliSession::output_failed(int system_error) {
    if (output_failed_) return;
    output_failed_ = true;
    write_error(output_failure_message(system_error));
}

void CliSession::write_error(const QString& message) {
    write_line(err_, text(cli_msg::PROGRAM) + QStringLiteral(": ") + message);
}

// Under --json a mistake still yields one object with the same basic keys as json_line(), so a
// reader of standard output finds an answer there. The text for people goes to the error stream in
// both modes.
CliStatus CliSession::usage_error(const QString& message, const QString& command) {
    if (options_.json) {
        // The command passed in wins over the one now running. With neither, as for a mistake
        // found between two commands, the JSON value is null.
        const QString name = command.isEmpty() ? command_name_ : command;
        QJsonObject line;
        line[QStringLiteral("command")] = name.isEmpty() ? QJsonValue() : QJsonValue(name);
        line[QStringLiteral("equation")] = QJsonValue();
        line[QStringLiteral("result")] = QJsonValue();
        line[QStringLiteral("error")] = message;
        // This is the exit status for usage errors, not an engine error number as in json_line().
        line[QStringLiteral("code")] = CLI_USAGE;
        line[QStringLiteral("notices")] = QJsonArray::fromStringList(entry_notices_);
        write_line(out_, QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
    }
    // Notices gathered while the equation was entered would otherwise be lost, since the command
    // ends here without report(). They are cleared so that a second usage error of the same
    // command does not repeat them.
    for (const QString& notice : entry_notices_) write_line(err_, notice);
    entry_notices_.clear();
    write_error(message);
    write_line(err_, text(cli_msg::TRY_HELP));
    return CLI_USAGE;
}

// The order decides which source wins: the configuration comes first, then the document, then the
// definitions, and last the options of the run, which are compared with whatever settings are in
// force by then.
CliStatus CliSession::start() {
    const ConfigurationFile config = read_configuration_file(options_.config_file);
    if (config.named_file_missing) write_line(err_, text(workbench_msg::CONFIG_MISSING));
    // The reader's lines end with their own line feed.
    const std::string& lines = config.result.messages;
    std::fwrite(lines.data(), 1, lines.size(), err_);
    if (config.result.has_errors) write_line(err_, text(workbench_msg::CONFIG_HAS_ERRORS));
    wb_.set_defaults(config.result.settings);
    wb_.set_run_options(config.result.run);  // "simplify 1": derivatives simplified, as in zym
    wb_.reset_settings();
    printer_ = config.result.printer;

    if (options_.document_file) {
        const QString name = *options_.document_file == QLatin1String("-") ? QStringLiteral("/dev/stdin")
                                                                           : *options_.document_file;
        const CommandResult opened = wb_.open(name);
        // A document that cannot be opened stops the run here, while one that opens with notices
        // is used as far as it was read.
        if (!opened.done) {
            write_error(opened.error);
            return CLI_FAILED;
        }
        // Records of the document that were not read are said, as zym says them.
        for (const QString& notice : opened.notices) write_line(err_, notice);
        // From here on a whole number given as an equation means a place in the list. The count
        // marks the end of the equations that came with the document; note_values_nobody_gave()
        // stays silent up to that mark.
        document_loaded_ = true;
        document_equations_ = wb_.equation_count();
    }
    // The first definition that fails ends the start; those after it are not entered.
    for (const QString& definition : options_.definitions)
        if (const CliStatus s = define(definition); s != CLI_OK) return s;
    // The options of the run go through the workbench's own settings commands.
    if (options_.radians && *options_.radians != wb_.settings().radians) wb_.toggle_angle();
    // The workbench offers a toggle, not a setter, so it is called only when the notation is off;
    // an unconditional call would switch off what the configuration had already turned on. Without
    // --sci the setting stays as it is.
    if (options_.sci_notation && !wb_.settings().scinot) wb_.toggle_sci_notation();
    if (options_.sig_figs) wb_.set_sig_figs(QString::number(*options_.sig_figs));
    return CLI_OK;
}

// The document is written even when an earlier line of output was lost, but the run then still
// counts as failed.
CliStatus CliSession::finish() {
    const CliStatus written = write_document();
    return output_failed_ ? CLI_FAILED : written;
}

CliStatus CliSession::write_document() {
    if (!options_.output_document) return CLI_OK;
    if (*options_.output_document == QLatin1String("-")) {
        // Standard output takes the bytes as they are; a file is replaced
        // whole or not at all, which a pipe cannot be.
        const QByteArray bytes = encode_document({wb_.settings(), wb_.current(), wb_.second_equation(), wb_.equations()});
        // Flushes whatever is still waiting in the buffer, so that errno, cleared next, can only
        // speak of the document's own bytes.
        std::fflush(out_);
        errno = 0;
        // fwrite may do no more than fill the buffer, so a write error can first appear in the
        // flush; both have to succeed.
        if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), out_) == static_cast<size_t>(bytes.size()) &&
            std::fflush(out_) == 0)
            return CLI_OK;
        output_failed(errno);
        return CLI_FAILED;
    }
    const CommandResult saved = wb_.save(*options_.output_document);
    if (saved.done) return CLI_OK;
    write_error(saved.error);
    return CLI_FAILED;
}

// Parses and evaluates the text as an equation of its own, so an option accepts an expression: 1/4
// gives 0.25. The result may still be infinite, which table() checks for itself.
std::optional<double> CliSession::constant(const QString& value) {
    const QByteArray bytes = value.toUtf8();
    try {
        std::unique_ptr<Equation> eq(wb_.parser().parse(bytes.constData()));
        // A value is a constant: a variable has no value to take here.
        if (eq->variable_count() > 0) return std::nullopt;
        // Constants are taken in radians whatever the run's angle unit, so a bound that contains a
        // sine means the same under --degrees.
        eq->radians = true;
        return eq->evaluate();
    } catch (const error_struct&) {
        // Syntax errors and evaluation errors both end here. The engine's message is dropped,
        // because the callers name the option or variable and quote the text.
        return std::nullopt;
    }
}

// Three outcomes: the fallback when the option is absent, its value when it can be read, and none
// after a usage error has been written. Callers must therefore test the result but add no message.
std::optional<double> CliSession::number(const CliRequest& request, const char* option, double fallback) {
    const std::optional<QString> given = request.parameter(option);
    if (!given) return fallback;
    const std::optional<double> value = constant(*given);
    if (!value) usage_error(text(cli_msg::BAD_NUMBER).arg(text(option), *given));
    return value;
}

// Yields a variable's number in the current equation, counted from 1. The fallback is not checked
// against the equation, so 1 comes back even when there are no variables; table() and plot() look
// at the variable count themselves.
std::optional<int> CliSession::variable(const CliRequest& request, const char* option, int fallback) {
    const std::optional<QString> given = request.parameter(option);
    if (!given) return fallback;
    if (const int n = variable_named(*given); n > 0) return n;
    usage_error(text(cli_msg::NO_SUCH_VARIABLE).arg(QString::fromStdString(wb_.current_equation()->text), *given));
    return std::nullopt;
}

// variable_at() counts from 0 while the numbers used by commands count from 1, hence the i + 1:
// the equation's second variable gives 2. That leaves 0 free to mean that no variable has this
// name.
int CliSession::variable_named(const QString& name) const {
    const Equation* eq = wb_.current_equation();
    for (int i = 0; i < eq->variable_count(); ++i)
        if (name == QString::fromUtf8(eq->variable_at(i)->name)) return i + 1;
    return 0;
}

// Makes the equation current, either by its number in the list or by entering its text. A failure
// has already been reported when this returns, so callers pass the status on.
CliStatus CliSession::select_equation(const CliRequest& request, const QString& equation) {
    bool is_number = false;
    const int n = equation.toInt(&is_number);
    // Only a loaded document turns numbers into references; definitions alone do not. With a
    // document, "2" picks the second equation, while "2.0" is no whole number and is entered as an
    // equation. Without one, "2" is entered too.
    if (document_loaded_ && is_number) {
        if (wb_.equation(n) == nullptr)
            return report(request, CommandResult::failed(text(cli_msg::NO_SUCH_EQUATION).arg(equation)), equation, {});
        wb_.set_current(n);
        return CLI_OK;
    }
    const CommandResult entered = wb_.enter(equation);
    if (entered.done) {
        // Kept rather than written now, so that they appear with the result of the command, and
        // inside its object under --json.
        entry_notices_ += entered.notices;
        return CLI_OK;
    }
    return report(request, entered, equation, {});
}

// Starts from the values stored in the equation and replaces those given, in the order of the
// equation's variables. The equation itself is not changed. A name given twice keeps the last
// value: x=1 x=2 calculates with 2.
std::optional<std::vector<double>> CliSession::values_with(const CliRequest& request) {
    Equation* eq = wb_.current_equation();
    std::vector<double> values;
    for (const auto& var : eq->variables) values.push_back(var->value);
    for (const auto& [name, value_text] : request.values) {
        // An unknown name gives 0 from variable_named() and so -1 here; the test must come before
        // the index is cast to size_t.
        const int index = variable_named(name) - 1;
        if (index < 0) {
            usage_error(text(cli_msg::NO_SUCH_VARIABLE).arg(QString::fromStdString(eq->text), name));
            return std::nullopt;
        }
        const std::optional<double> value = constant(value_text);
        if (!value) {
            usage_error(text(cli_msg::BAD_NUMBER).arg(name, value_text));
            return std::nullopt;
        }
        values[static_cast<size_t>(index)] = *value;
    }
    return values;
}

// Unlike values_with(), this stores the values in the equations themselves, where the workbench's
// plot finds them. A value goes to every listed equation with a variable of that name, and is an
// error only if none has one. numbers must not be empty, as the error message quotes its first
// equation. Values set before a failing one stay set.
bool CliSession::set_plot_values(const CliRequest& request, const std::vector<int>& numbers) {
    for (const auto& [name, value_text] : request.values) {
        const std::optional<double> value = constant(value_text);
        if (!value) {
            usage_error(text(cli_msg::BAD_NUMBER).arg(name, value_text));
            return false;
        }
        bool found = false;
        for (const int n : numbers) {
            Equation* eq = wb_.equation(n);
            // The number i fits variable_name(), which counts from 1; variable_at() counts from 0
            // and needs i - 1.
            for (int i = 1; i <= eq->variable_count(); ++i) {
                if (name != QString::fromUtf8(eq->variable_name(i))) continue;
                eq->variable_at(i - 1)->value = *value;
                found = true;
            }
        }
        if (!found) {
            const QString first = QString::fromStdString(wb_.equation(numbers.front())->text);
            usage_error(text(cli_msg::NO_SUCH_VARIABLE).arg(first, name));
            return false;
        }
    }
    return true;
}

// Adds a notice for each variable that was neither given on the command nor determined by it,
// naming the value that was used instead. For a newly entered a*x with x=2 given, only a is
// mentioned.
void CliSession::note_values_nobody_gave(CommandResult& result, const CliRequest& request, int n,
                                         const std::vector<int>& determined) {
    // A document's equation keeps the values it was saved with.
    if (n <= document_equations_) return;
    const Equation* eq = wb_.equation(n);
    QStringList notices;
    for (int i = 1; i <= eq->variable_count(); ++i) {
        const QString name = QString::fromUtf8(eq->variable_name(i));
        const bool given = std::any_of(request.values.begin(), request.values.end(),
                                       [&](const auto& value) { return value.first == name; });
        // determined holds variable numbers from 1, so a 0 in it matches nothing; plot() relies on
        // this when a curve has no swept variable.
        if (given || std::find(determined.begin(), determined.end(), i) != determined.end()) continue;
        // The notice on a variable named e already says that its value 0 is used.
        if (name == QLatin1String("e") && result.notices.contains(text(workbench_msg::E_IS_A_VARIABLE))) continue;
        notices << text(cli_msg::NO_VALUE_GIVEN).arg(name, wb_.format_result(eq->variable_at(i - 1)->value));
    }
    // They come first: they are about what the command was given.
    result.notices = notices + result.notices;
}

// Builds the keys common to the results of all commands; report() adds those of a particular one.
QJsonObject CliSession::json_line(const CliRequest& request, const CommandResult& result,
                                  const QString& equation_text, const QString& shown) const {
    QJsonObject line;
    line[QStringLiteral("command")] = request.name;
    // Help and list have no equation.
    line[QStringLiteral("equation")] = equation_text.isNull() ? QJsonValue() : QJsonValue(equation_text);
    // A null string and an empty one differ here: the null one says there is no text and becomes
    // JSON null, while an empty result stays an empty string. A failed command has null whatever
    // shown holds.
    line[QStringLiteral("result")] = result.done && !shown.isNull() ? QJsonValue(shown) : QJsonValue();
    line[QStringLiteral("error")] = result.done ? QJsonValue() : QJsonValue(result.error);
    // 0 stands for success. A failure carries the engine's error number, or -1 when the message is
    // not one of the engine's.
    line[QStringLiteral("code")] = result.done ? 0 : engine_code_of(result.error);
    line[QStringLiteral("notices")] = QJsonArray::fromStringList(result.notices);
    return line;
}

// The common end of the commands: it writes the result and the notices, and turns the outcome into
// the status. Under --json failures get an object too, and their message still goes to the error
// stream.
CliStatus CliSession::report(const CliRequest& request, const CommandResult& result, const QString& equation_text,
                             const QString& shown, const QJsonObject& more) {
    if (options_.json) {
        QJsonObject line = json_line(request, result, equation_text, shown);
        // Entries of more are added to the common keys, and would replace a common key of the same
        // name.
        for (auto it = more.begin(); it != more.end(); ++it) line[it.key()] = it.value();
        write_line(out_, QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)));
    } else if (result.done && !shown.isNull()) {
        write_line(out_, shown);
    }
    // Remarks on the result go beside it, on standard error, one a line.
    for (const QString& notice : result.notices) write_line(err_, notice);
    if (result.done) return CLI_OK;
    // A stopped calculation has no text; every other failure says why.
    if (!result.error.isEmpty()) write_error(result.error);
    return CLI_FAILED;
}

// Failures give plain messages and no JSON object, as no command is running yet. The mark
// document_equations_ moves only when the entry lengthened the list by one: with three equations
// loaded, a fourth raises it from 3 to 4, while a definition that adds nothing to the list leaves
// it alone.
CliStatus CliSession::define(const QString& definition) {
    const CommandResult entered = wb_.enter(definition);
    // Written right away, because entry_notices_ is emptied when the first command runs.
    for (const QString& notice : entered.notices) write_line(err_, notice);
    if (!entered.done) {
        write_error(entered.error);
        return CLI_FAILED;
    }
    // A definition belongs to the list the run lists and writes, with the
    // document's equations.
    if (document_equations_ == wb_.equation_count() - 1) document_equations_ = wb_.equation_count();
    return CLI_OK;
}

// Lists what the workbench holds, so it needs a document, even an empty one, or at least one
// definition.
CliStatus CliSession::list(const CliRequest& request) {
    if (!document_loaded_ && wb_.definitions().empty())
        return usage_error(text(cli_msg::NEEDS_DOCUMENT).arg(QStringLiteral("list")));
    QStringList lines;
    QJsonArray equations;
    // Numbered from 1, the same numbers that select_equation() accepts when a document is loaded.
    for (int n = 1; n <= wb_.equation_count(); ++n) {
        const QString eq_text = text(wb_.equation(n)->text);
        lines << QString::number(n) + QStringLiteral(": ") + eq_text;
        equations.append(QJsonObject{{QStringLiteral("number"), n}, {QStringLiteral("equation"), eq_text}});
    }
    // Under --json the whole list is one object, as every command's result is.
    // An empty document lists no line at all.
    const QString shown = lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n'));
    return report(request, CommandResult{}, {}, options_.json ? QString() : shown,
                  {{QStringLiteral("equations"), equations}});
}

CliStatus CliSession::help(const CliRequest& request) {
    // value(0) yields an empty string when no topic was given, which asks help_text() for the
    // general usage.
    QString shown = text(help_text(request.equations.value(0)));
    // The object's result is the text; a line of its own is the text as it is.
    if (!options_.json) shown.chop(1);
    CommandResult result;
    result.done = true;
    return report(request, result, {}, shown);
}

CliStatus CliSession::run(const CliRequest& request) {
    // Notices belong to one command; any left by the one before must not turn up in this one's
    // result.
    entry_notices_.clear();
    // Lets usage_error() name the command in its JSON object without every helper having to pass
    // it along.
    command_name_ = request.name;
    const CliStatus status = run_command(request);
    // A usage error found before the next command is read belongs to none.
    command_name_.clear();
    return status;
}

// Help, list and plot leave first, as they do not work on exactly one equation. The rest need at
// least one in the request, since front() is called without a check.
CliStatus CliSession::run_command(const CliRequest& request) {
    if (request.command == CliCommand::help) return help(request);
    if (request.command == CliCommand::list) return list(request);
    if (request.command == CliCommand::plot) return plot(request);

    if (const CliStatus s = select_equation(request, request.equations.front()); s != CLI_OK) return s;
    // The number and the text are taken before the calculation: a derivation makes a new equation
    // current, while the notices and the report are about the one that was given.
    const int n = wb_.current();
    const QString eq_text = QString::fromStdString(wb_.current_equation()->text);
    const std::optional<std::vector<double>> values = values_with(request);
    if (!values) return CLI_USAGE;
    if (request.command == CliCommand::table) return table(request, *values);
    // The workbench's calculation settings stand in for bounds, step and accuracy that the command
    // leaves out.
    const CalcRange range = wb_.settings().calc;

    CommandResult result;
    bool derives = false;  // the result is a new equation
    // The variables whose values the command takes from nobody: it sweeps
    // or solves for them. Differentiation uses no value at all.
    std::optional<std::vector<int>> determined = std::vector<int>{};
    switch (request.command) {
        case CliCommand::eval:
            result = wb_.evaluate(EvaluateRequest{*values, {}});
            break;
        case CliCommand::integrate: {
            const auto var = variable(request, "--var", 1);
            const auto from = number(request, "--from", range.from);
            const auto to = number(request, "--to", range.to);
            const auto step = number(request, "--step", range.step);
            // Every option is read before this test, so several bad ones are each reported in a
            // single run.
            if (!var || !from || !to || !step) return CLI_USAGE;
            result = wb_.integrate({*var, *from, *to, *step, *values});
            determined = {*var};
            break;
        }
        case CliCommand::root: {
            const auto var = variable(request, "--var", 1);
            const auto from = number(request, "--from", range.from);
            const auto to = number(request, "--to", range.to);
            const auto acc = number(request, "--acc", range.acc);
            if (!var || !from || !to || !acc) return CLI_USAGE;
            result = wb_.find_root({*var, *from, *to, *acc, *values});
            determined = {*var};
            break;
        }
        case CliCommand::diff: {
            const auto var = variable(request, "--var", 1);
            if (!var) return CLI_USAGE;
            result = wb_.differentiate({*var});
            derives = true;
            // Unset, not empty: an empty list still asks for a notice on every variable without a
            // given value, while an unset one asks for none.
            determined.reset();
            break;
        }
        case CliCommand::series: {
            const auto var = variable(request, "--var", 1);
            const std::optional<QString> terms_text = request.parameter("--terms");
            bool whole = false;
            // Unlike the bounds, the number of terms is a plain whole number and not an
            // expression, so "2+2" and "4.0" are refused. It has no default either: leaving it out
            // is a usage error.
            const int terms = terms_text ? terms_text->toInt(&whole) : 0;
            if (!terms_text || !whole) return usage_error(text(cli_msg::BAD_NUMBER).arg("--terms", terms_text.value_or("")));
            if (!var) return CLI_USAGE;
            // determined stays empty, so the variable of the expansion is also named in a notice
            // when nobody gave its value.
            result = wb_.power_series({*var, terms, *values});
            derives = true;
            break;
        }
        case CliCommand::ode: {
            // As the dialog preselects them: the variables named x and y.
            const auto x = variable(request, "--x", variable_named(QStringLiteral("x")));
            // If the equation has no variable of this name the fallback is 0. That passes the test
            // below, which only catches options that could not be read, and goes on to
            // solve_ode().
            const auto y = variable(request, "--y", variable_named(QStringLiteral("y")));
            const auto from = number(request, "--from", range.from);
            const auto to = number(request, "--to", range.to);
            const auto step = number(request, "--step", range.step);
            const auto y0 = number(request, "--y0", 0.0);
            if (!x || !y || !from || !to || !step || !y0) return CLI_USAGE;
            result = wb_.solve_ode({*x, *y, *from, *to, *step, *y0, *values});
            determined = {*x, *y};
            break;
        }
        case CliCommand::simplify:
            result = wb_.simplify();
            derives = true;
            determined.reset();
            break;
        case CliCommand::tidy:
            result = wb_.tidy();
            derives = true;
            determined.reset();
            break;
        // These have all returned before the switch. Naming them instead of using a default lets a
        // compiler warn when a new command is not handled here.
        case CliCommand::table:
        case CliCommand::list:
        case CliCommand::plot:
        case CliCommand::help: break;
    }
    if (determined) note_values_nobody_gave(result, request, n, *determined);
    QString shown = result.output.value_or(QString());
    // A successful derivation leaves its equation current, so the text is read from there. After a
    // failure the current equation is not a result and must not be shown as one.
    if (derives && result.done) {
        // The stored text holds every figure, so that it reads back as the
        // same equation; a person reads it as the list shows it.
        const std::string& stored = wb_.current_equation()->text;
        const Settings& s = wb_.settings();
        shown = QString::fromStdString(options_.exact || options_.json ? stored
                                                                       : display_text(stored, s.sigfig, s.scinot));
    }
    // Remarks on entering the equation go ahead of those on its values and its result.
    result.notices = entry_notices_ + result.notices;
    return report(request, result, eq_text, shown);
}

// Tabulates the current equation over one variable. Everything that can refuse the request is
// checked before a point is calculated.
CliStatus CliSession::table(const CliRequest& request, const std::vector<double>& values) {
    const CalcRange range = wb_.settings().calc;
    Equation* eq = wb_.current_equation();
    const QString eq_text = text(eq->text);
    if (eq->variable_count() == 0)
        return report(request, CommandResult::failed(text(workbench_msg::NO_VARIABLES)), eq_text, {});
    const auto var = variable(request, "--var", 1);
    const auto from = number(request, "--from", range.from);
    const auto to = number(request, "--to", range.to);
    const auto step = number(request, "--step", range.step);
    if (!var || !from || !to || !step) return CLI_USAGE;
    const TableRange table_range{*from, *to, *step};
    // A constant expression may evaluate to infinity or to no number, from which no points can be
    // counted. The message quotes what was typed, or the setting's value when the option was left
    // out.
    for (const auto& [option, value] : {std::pair{"--from", *from}, std::pair{"--to", *to}, std::pair{"--step", *step}})
        if (!std::isfinite(value))
            return usage_error(text(cli_msg::BAD_NUMBER).arg(text(option), request.parameter(option).value_or(exact_text(value))));
    const std::optional<double> count = table_point_count(table_range);
    if (!count) return usage_error(text(cli_msg::BAD_TABLE_STEP).arg(request.parameter("--step").value_or(QStringLiteral("0"))));
    // The count stays a double until it has passed this limit, because the cast to int below would
    // overflow for large ones: from 0 to 1 in steps of 1e-12 is about 1e12 points.
    if (*count > MAX_TABLE_POINTS)
        return usage_error(text(cli_msg::TOO_MANY_POINTS)
                               .arg(QString::number(MAX_TABLE_POINTS), wb_.format_result(*from), wb_.format_result(*to),
                                    wb_.format_result(*step), QString::number(*count, 'g', 15)));

    // The other variables take the values given, on a copy: a table changes
    // nothing in the document.
    const std::unique_ptr<Equation> at_values = copy_equation(*eq);
    // The copy has the same variables in the same order, so values_with()'s list fits it index by
    // index.
    for (int i = 0; i < at_values->variable_count(); ++i) at_values->variable_at(i)->value = values[static_cast<size_t>(i)];
    const std::vector<TablePoint> points = value_table(*at_values, *var, table_range, static_cast<int>(*count));

    // The table as a whole does not fail because of a point that cannot be evaluated; such a point
    // carries its error in its own row.
    CommandResult result;
    note_values_nobody_gave(result, request, wb_.current(), {*var});
    result.notices = entry_notices_ + result.notices;
    QJsonArray json_points;
    for (const TablePoint& p : points)
        json_points.append(QJsonObject{{QStringLiteral("at"), p.at},
                                       {QStringLiteral("value"), p.value ? QJsonValue(*p.value) : QJsonValue()},
                                       {QStringLiteral("error"), p.value ? QJsonValue() : QJsonValue(p.error)}});
    // The points go out as numbers, not formatted text, so the figures shown to a person do not
    // limit them.
    const QJsonObject more{{QStringLiteral("variable"), text(eq->variable_name(*var))},
                           {QStringLiteral("points"), json_points}};
    return report(request, result, eq_text, options_.json ? QString() : table_text(request, points, *var), more);
}

// Applies --exact to table cells: every figure when it is set, otherwise the display settings.
QString CliSession::table_number(double value) const {
    return options_.exact ? exact_text(value) : wb_.format_result(value);
}

// Takes the column heads from the current equation, so that must still be the one the points were
// calculated from. --csv matters only here; under --json this method is not called.
QString CliSession::table_text(const CliRequest& request, const std::vector<TablePoint>& points, int variable) const {
    QStringList lines;
    if (request.flag("--csv")) {
        const Equation* eq = wb_.current_equation();
        lines << QStringList{csv_field(text(eq->variable_name(variable))), csv_field(text(eq->text)),
                             text(cli_msg::TABLE_ERROR_COLUMN)}
                     .join(QLatin1Char(','));
        // A failed point leaves its value field empty but keeps both commas, so the error stays in
        // the third column.
        for (const TablePoint& p : points)
            lines << table_number(p.at) + QLatin1Char(',') + (p.value ? table_number(*p.value) : QString()) +
                         QLatin1Char(',') + csv_field(p.error);
        return lines.join(QLatin1Char('\n'));
    }
    // Two columns, the values lined up after the widest point.
    QStringList at_texts;
    // The width can be known only after all points are formatted, hence two passes. For 0, 0.5 and
    // 10 it is 3, so "0" is padded to three characters before the two blanks.
    qsizetype width = 0;
    for (const TablePoint& p : points) {
        at_texts << table_number(p.at);
        width = std::max(width, at_texts.back().size());
    }
    for (size_t i = 0; i < points.size(); ++i)
        lines << at_texts[static_cast<qsizetype>(i)].leftJustified(width) + QStringLiteral("  ") +
                     (points[i].value ? table_number(*points[i].value) : points[i].error);
    return lines.join(QLatin1Char('\n'));
}

namespace {

/// "A:B" as two constant expressions; none when the text is not of that form.
std::optional<std::pair<QString, QString>> range_texts(const QString& value) {
    // The colon is not in the language, so the first one splits the range.
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    // Both sides must have text: "5", ":5" and "5:" are refused here. "1:2:3" splits into "1" and
    // "2:3", and the second part then fails in constant().
    if (colon <= 0 || colon == value.size() - 1) return std::nullopt;
    return std::make_pair(value.left(colon), value.mid(colon + 1));
}

// The names must match exactly, including case; plot_settings() reports one that does not.
std::optional<GraphType> graph_type_named(const QString& name) {
    if (name == QLatin1String("cartesian")) return GraphType::Cartesian;
    if (name == QLatin1String("polar")) return GraphType::Polar;
    if (name == QLatin1String("parametric")) return GraphType::Parametric;
    if (name == QLatin1String("parametric-polar")) return GraphType::ParametricPolar;
    return std::nullopt;
}

/// "WIDTHxHEIGHT", each from 16 to 4000 pixels: a 4000x4000 picture takes
/// 64 MB while it is drawn.
std::optional<QSize> size_named(const QString& value) {
    // Only a small x separates the numbers, and there must be exactly two parts: "800x500" passes,
    // "800x500x2" does not.
    const QStringList parts = value.split(QLatin1Char('x'));
    if (parts.size() != 2) return std::nullopt;
    bool w_ok = false;
    bool h_ok = false;
    const int w = parts[0].toInt(&w_ok);
    const int h = parts[1].toInt(&h_ok);
    if (!w_ok || !h_ok || w < 16 || h < 16 || w > 4000 || h > 4000) return std::nullopt;
    return QSize(w, h);
}

}  // namespace

// Works on a copy of the graph settings, so a bad option leaves the workbench as it was; plot()
// stores the copy once the equations have been selected.
std::optional<GraphSettings> CliSession::plot_settings(const CliRequest& request) {
    GraphSettings gs = wb_.settings().graph;
    if (const auto type_name = request.parameter("--type")) {
        const std::optional<GraphType> type = graph_type_named(*type_name);
        if (!type) {
            usage_error(text(cli_msg::BAD_GRAPH_TYPE).arg(*type_name));
            return std::nullopt;
        }
        // Done before the bounds are read, so their fallbacks come from the settings as the new
        // type leaves them.
        set_graph_type(gs, *type);
    }
    const auto varmin = number(request, "--from", gs.varmin);
    const auto varmax = number(request, "--to", gs.varmax);
    if (!varmin || !varmax) return std::nullopt;
    gs.varmin = *varmin;
    gs.varmax = *varmax;
    // Pairs each option with the two fields it fills, so both axes share one check. Giving either
    // one switches the automatic range off for the whole view; the other axis keeps the ends from
    // the settings.
    for (const auto& [option, low, high] : {std::tuple{"--xrange", &gs.xmin, &gs.xmax},
                                            std::tuple{"--yrange", &gs.ymin, &gs.ymax}}) {
        const std::optional<QString> given = request.parameter(option);
        if (!given) continue;
        const auto ends = range_texts(*given);
        const std::optional<double> a = ends ? constant(ends->first) : std::nullopt;
        const std::optional<double> b = ends ? constant(ends->second) : std::nullopt;
        // Written as a negated "less than" so that an end that is not a number fails too. "3:3"
        // and "5:1" are refused as well.
        if (!a || !b || !(*a < *b)) {
            usage_error(text(cli_msg::BAD_RANGE_TEXT).arg(text(option), *given));
            return std::nullopt;
        }
        *low = *a;
        *high = *b;
        // A range given here is the view: the automatic range is off.
        gs.auto_ = false;
    }
    return gs;
}

// The output, size and settings are checked before an equation is entered, so a mistake in them
// adds nothing to the workbench.
CliStatus CliSession::plot(const CliRequest& request) {
    const std::optional<QString> out = request.parameter("--out");
    if (!out) return usage_error(text(cli_msg::NO_OUTPUT_FILE));
    const bool to_stdout = *out == QLatin1String("-");
    if (to_stdout && isatty(fileno(out_))) return usage_error(text(cli_msg::PICTURE_TO_TERMINAL));
    // Under --json standard output holds one object a line, and nothing else.
    if (to_stdout && options_.json) return usage_error(text(cli_msg::PICTURE_AMONG_JSON));
    if (!to_stdout && !drawer_->knows_file_type(*out))
        return usage_error(text(cli_msg::BAD_OUTPUT_TYPE).arg(*out));
    QSize canvas(800, 500);
    if (const auto size_text = request.parameter("--size")) {
        const std::optional<QSize> size = size_named(*size_text);
        if (!size) return usage_error(text(cli_msg::BAD_SIZE).arg(*size_text));
        canvas = *size;
    }
    const std::optional<GraphSettings> settings = plot_settings(request);
    if (!settings) return CLI_USAGE;
    const GraphType type = graph_type(*settings);
    // A parametric curve takes two equations, x then y.
    const int per_curve = is_parametric(type) ? 2 : 1;
    // For a parametric type four equations make two curves, while three leave one without a
    // partner and are refused.
    if (request.equations.size() % per_curve != 0) return usage_error(text(cli_msg::PARAMETRIC_NEEDS_TWO));

    // Numbers are remembered because each selection moves the current equation on, and the curves
    // are plotted only after all of them are in.
    std::vector<int> numbers;  // the equations, in the workbench's list
    for (const QString& e : request.equations) {
        if (const CliStatus s = select_equation(request, e); s != CLI_OK) return s;
        numbers.push_back(wb_.current());
    }
    // The plot's settings are the document's for this command, as the Plot
    // dialog leaves them.
    wb_.set_graph_settings(*settings);
    // Waits until all equations are selected, since a value may belong to any of them.
    if (!set_plot_values(request, numbers)) return CLI_USAGE;
    std::vector<PlotTable> tables;
    std::vector<QString> legends;
    QStringList notices = entry_notices_;  // of every curve, for the one result line
    for (size_t i = 0; i < numbers.size(); i += static_cast<size_t>(per_curve)) {
        // variable() and the workbench's plot both work on the current equation, so each curve's
        // own must be made current first.
        wb_.set_current(numbers[i]);
        if (per_curve == 2) wb_.set_second_equation(numbers[i + 1]);
        const Equation* f = wb_.current_equation();
        // An equation without variables gets 0, meaning nothing to sweep, instead of the usual
        // first variable.
        const auto var = variable(request, "--var", f->variable_count() > 0 ? 1 : 0);
        if (!var) return CLI_USAGE;
        PlotResult plotted = wb_.plot(*var);
        if (per_curve == 2) {
            // The second equation is swept by its variable of the same name.
            const Equation* g = wb_.equation(numbers[i + 1]);
            int g_var = 0;
            // The test on *var keeps variable_name() from being asked for variable 0. If the
            // second equation lacks the name, g_var stays 0 and all its ungiven variables are
            // noticed.
            for (int k = 1; k <= g->variable_count() && *var > 0; ++k)
                if (std::strcmp(g->variable_name(k), f->variable_name(*var)) == 0) g_var = k;
            note_values_nobody_gave(plotted.result, request, numbers[i + 1], {g_var});
        }
        // Each call puts its notices in front, so handling the second equation first makes the
        // first equation's notices come out ahead.
        note_values_nobody_gave(plotted.result, request, numbers[i], {*var});
        plotted.result.notices = notices + plotted.result.notices;
        // One curve that fails ends the command without a picture, but the notices of the curves
        // before it are still reported.
        if (!plotted.result.done) return report(request, plotted.result, plotted.first_text, {});
        notices = plotted.result.notices;
        legends.push_back(QString::fromStdString(legend_text(type, plotted.first_text.toStdString(),
                                                             plotted.second_text.toStdString())));
        tables.push_back(std::move(plotted.table));
    }

    PlotDrawing drawing;
    drawing.settings = *settings;
    drawing.width = canvas.width();
    drawing.height = canvas.height();
    drawing.printer = printer_;
    // The addresses are taken only now that tables is complete; a later push_back could move its
    // elements and leave them dangling.
    std::vector<const PlotTable*> sampled;
    for (const PlotTable& t : tables) sampled.push_back(&t);
    // Every curve in view, as "Fit all curves" shows them, unless a range
    // was given; each curve sampled again for that view, as the window
    // draws it.
    drawing.view = settings->auto_ ? fit_tables(sampled) : view_range(*settings, tables.front().points);
    // The curves are resampled for nine tenths of the canvas in each direction: 720 by 450 for the
    // default 800 by 500.
    const PixelGrid grid{drawing.view, 0.9 * canvas.width(), 0.9 * canvas.height()};
    for (const PlotTable& t : tables) drawing.curves.push_back(shown_curve(t, drawing.view, grid));
    drawing.legends = std::move(legends);

    const bool written = drawer_->write(drawing, *out);
    CommandResult result;
    if (!written) result = CommandResult::failed(text(cli_msg::CANNOT_WRITE).arg(*out));
    result.notices = notices;
    // The picture went to standard output: no result line may follow it.
    if (to_stdout && written) {
        // No object or result line is written, but the notices can still go to the error stream
        // without mixing with the picture.
        for (const QString& notice : notices) write_line(err_, notice);
        return CLI_OK;
    }
    // The result is the name of the output, and the whole picture is reported under the text of
    // its first equation.
    return report(request, result, QString::fromStdString(wb_.equation(numbers.front())->text),
                  to_stdout ? QStringLiteral("-") : *out);
}

}  // namespace zym
