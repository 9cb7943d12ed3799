/*
 * Turns the words of a command line into a checked request or an error text. read_arguments takes
 * the options of the whole run up to the command or a lone minus, then passes the rest to
 * read_request, which checks it against a table of commands. read_command goes straight to
 * read_request for words that carry no such options, and split_words cuts a line of text into
 * words, minding quotes. Callers look at the error first; option values and assigned values of a
 * request are still unchecked text.
 */
#include "cli/cli_request.h"

#include <QRegularExpression>

#include <array>

#include "cli/cli_texts.h"

namespace {

QString text(const char* s) { return QString::fromUtf8(s); }

struct CommandSyntax {
    const char* name;
    CliCommand command;
    /// Options the command takes, each followed by a value.
    std::vector<const char*> options;
    int min_equations;
    int max_equations;
};

const std::array<CommandSyntax, 8>& command_syntaxes() {
    // Built on the first call and kept to the end of the run, so the pointer from find_command
    // stays good.
    static const std::array<CommandSyntax, 8> syntaxes{{
        {"eval", CliCommand::eval, {}, 1, 1},
        {"integrate", CliCommand::integrate, {"--var", "--from", "--to", "--step"}, 1, 1},
        {"root", CliCommand::root, {"--var", "--from", "--to", "--acc"}, 1, 1},
        {"diff", CliCommand::diff, {"--var"}, 1, 1},
        {"series", CliCommand::series, {"--var", "--terms"}, 1, 1},
        {"ode", CliCommand::ode, {"--x", "--y", "--from", "--to", "--step", "--y0"}, 1, 1},
        {"list", CliCommand::list, {}, 0, 0},
        {"plot", CliCommand::plot,
         {"--out", "--type", "--var", "--from", "--to", "--xrange", "--yrange", "--size"}, 1, 5},
    }};
    return syntaxes;
}

const CommandSyntax* find_command(const QString& name) {
    for (const CommandSyntax& syntax : command_syntaxes())
        if (name == QLatin1String(syntax.name)) return &syntax;
    return nullptr;
}

/// NAME=VALUE: the language has no "=", so such a word is never an equation.
bool is_assignment(const QString& word) {
    // Only letters may stand before the sign: x=3 matches, x1=3 does not and is then treated as an
    // equation.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]+="));
    return pattern.match(word).hasMatch();
}

CliLine read_request(const QStringList& words, int first) {
    CliLine line;
    const CommandSyntax* syntax = find_command(words.value(first));
    if (syntax == nullptr) {
        line.error = text(cli_msg::UNKNOWN_COMMAND).arg(words.value(first));
        return line;
    }
    CliRequest request;
    request.command = syntax->command;
    request.name = text(syntax->name);
    for (int i = first + 1; i < words.size(); ++i) {
        const QString& word = words[i];
        // Two minus signs are asked for, so -x^2 is read as an equation and not as an option.
        if (word.startsWith(QLatin1String("--"))) {
            bool known = false;
            for (const char* o : syntax->options) known = known || word == QLatin1String(o);
            if (!known) {
                line.error = syntax->options.empty()
                                 ? text(cli_msg::UNKNOWN_OPTION).arg(word)
                                 : text(cli_msg::OPTION_NOT_FOR_COMMAND).arg(word, request.name);
                return line;
            }
            if (i + 1 >= words.size()) {
                line.error = text(cli_msg::OPTION_NEEDS_VALUE).arg(word);
                return line;
            }
            // The next word is taken whatever it looks like, so --from -3 works. A repeated option
            // overwrites the earlier value.
            request.parameters[word] = words[++i];
        } else if (is_assignment(word)) {
            // Cut at the first sign: x=3 gives x and 3, and x= gives an empty value. Order and
            // repeated names are kept.
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            request.values.emplace_back(word.left(eq), word.mid(eq + 1));
        } else if (request.equations.size() < syntax->max_equations) {
            request.equations << word;
        } else {
            // For plot a sixth equation brings up the limit; for the other commands the surplus
            // word is named.
            line.error = syntax->max_equations > 1 ? text(cli_msg::TOO_MANY_PLOTS).arg(syntax->max_equations)
                                                 : text(cli_msg::EXTRA_ARGUMENT).arg(word);
            return line;
        }
    }
    if (request.equations.size() < syntax->min_equations) {
        line.error = text(cli_msg::NO_EQUATION).arg(request.name);
        return line;
    }
    if (syntax->command == CliCommand::list && !request.values.empty()) {
        line.error = text(cli_msg::EXTRA_ARGUMENT).arg(request.values.front().first + QLatin1Char('='));
        return line;
    }
    // Set last, so a returned line has either a request or an error.
    line.request = std::move(request);
    return line;
}

/// Reads the value of an option that takes one; false (with the error set)
/// when it is missing.
bool take_value(const QStringList& words, int& i, QString& value, QString& error) {
    // i moves on to the value only on success, and the caller's loop then steps past it.
    if (i + 1 >= words.size()) {
        error = text(cli_msg::OPTION_NEEDS_VALUE).arg(words[i]);
        return false;
    }
    value = words[++i];
    return true;
}

/// One option of the whole run at words[i]; false when words[i] is none.
bool read_option(const QStringList& words, int& i, CliOptions& o, QString& error) {
    const QString& word = words[i];
    QString value;
    if (word == QLatin1String("-c") || word == QLatin1String("-f") || word == QLatin1String("-o")) {
        // True in spite of the missing value: the word was an option, and false would make
        // read_arguments replace this error with the unknown-option one.
        if (!take_value(words, i, value, error)) return true;
        (word == QLatin1String("-c") ? o.config_file : word == QLatin1String("-f") ? o.document_file
                                                                                     : o.output_document) = value;
    } else if (word == QLatin1String("--sigfig")) {
        if (!take_value(words, i, value, error)) return true;
        bool ok = false;
        const int n = value.toInt(&ok);
        // 1 to 15 are accepted; 0, 16 and abc set the error and leave sig_figs as it was.
        if (!ok || n < 1 || n > 15) error = text(cli_msg::BAD_SIG_FIGS).arg(value);
        else o.sig_figs = n;
    } else if (word == QLatin1String("--degrees")) {
        o.radians = false;
    } else if (word == QLatin1String("--radians")) {
        o.radians = true;
    } else if (word == QLatin1String("--sci")) {
        o.sci_notation = true;
    } else if (word == QLatin1String("--json")) {
        o.json = true;
    } else if (word == QLatin1String("-h") || word == QLatin1String("--help")) {
        o.help = true;
    } else if (word == QLatin1String("-v") || word == QLatin1String("--version")) {
        o.version = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// An empty result means the option was not given, which differs from one given with an empty
// value.
std::optional<QString> CliRequest::parameter(const char* option) const {
    const auto it = parameters.find(QString::fromUtf8(option));
    if (it == parameters.end()) return std::nullopt;
    return it->second;
}

CliInvocation read_arguments(const QStringList& arguments) {
    CliInvocation invocation;
    int i = 0;
    for (; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-")) {
            invocation.options.from_stdin = true;
            ++i;
            break;
        }
        if (!arguments[i].startsWith(QLatin1Char('-'))) break;
        // i has not moved when read_option returns false, so it still points to the unknown word.
        if (!read_option(arguments, i, invocation.options, invocation.error)) {
            invocation.error = text(cli_msg::UNKNOWN_OPTION).arg(arguments[i]);
        }
        if (!invocation.error.isEmpty()) return invocation;
    }
    const CliOptions& o = invocation.options;
    // Returned with neither request nor error, so help works without a command.
    if (o.help || o.version) return invocation;
    // Standard input can serve one purpose, so reading commands from it rules out -f - as well as
    // further words.
    if (o.from_stdin) {
        if (i < arguments.size()) invocation.error = text(cli_msg::EXTRA_ARGUMENT).arg(arguments[i]);
        else if (o.document_file == QLatin1String("-")) invocation.error = text(cli_msg::STDIN_TWICE);
        return invocation;
    }
    if (i >= arguments.size()) {
        invocation.error = text(cli_msg::NO_COMMAND);
        return invocation;
    }
    CliLine line = read_request(arguments, i);
    invocation.request = std::move(line.request);
    invocation.error = line.error;
    return invocation;
}

CliLine read_command(const QStringList& words) {
    if (words.isEmpty()) return {std::nullopt, text(cli_msg::NO_COMMAND)};
    return read_request(words, 0);
}

std::optional<QStringList> split_words(const QString& line) {
    QStringList words;
    QString word;
    bool in_word = false;
    QChar quote;
    // quote holds the open quote character and is null outside quotes. Inside, spaces and the
    // other kind of quote are plain text: eval 'x^2 + 1' x=3 gives three words.
    for (const QChar c : line) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else word += c;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
            // Makes '' count as an empty word; otherwise a pair of quotes with nothing between
            // them would vanish.
            in_word = true;
        } else if (c.isSpace()) {
            if (in_word) words << word;
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    // An unclosed quote gives no list, whereas a blank line gives an empty one.
    if (!quote.isNull()) return std::nullopt;
    if (in_word) words << word;
    return words;
}
