#include "cli/cli_request.h"

#include <algorithm>
#include <vector>

#include "cli/cli_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// An option of a command: its name and whether a value follows it.
struct CommandOption {
    const char* name;
    bool takes_value = true;
};

struct CommandSyntax {
    const char* name;
    CliCommand command;
    std::vector<CommandOption> options;
    int min_equations;
    int max_equations;
};

const std::vector<CommandSyntax>& command_syntaxes() {
    static const std::vector<CommandSyntax> syntaxes{
        {"eval", CliCommand::eval, {}, 1, 1},
        {"integrate", CliCommand::integrate, {{"--var"}, {"--from"}, {"--to"}, {"--step"}}, 1, 1},
        {"root", CliCommand::root, {{"--var"}, {"--from"}, {"--to"}, {"--acc"}}, 1, 1},
        {"diff", CliCommand::diff, {{"--var"}}, 1, 1},
        {"series", CliCommand::series, {{"--var"}, {"--terms"}}, 1, 1},
        {"ode", CliCommand::ode, {{"--x"}, {"--y"}, {"--from"}, {"--to"}, {"--step"}, {"--y0"}}, 1, 1},
        {"simplify", CliCommand::simplify, {}, 1, 1},
        {"tidy", CliCommand::tidy, {}, 1, 1},
        {"table", CliCommand::table, {{"--var"}, {"--from"}, {"--to"}, {"--step"}, {"--csv", false}}, 1, 1},
        {"list", CliCommand::list, {}, 0, 0},
        {"plot", CliCommand::plot,
         {{"--out"}, {"--type"}, {"--var"}, {"--from"}, {"--to"}, {"--xrange"}, {"--yrange"}, {"--size"}}, 1, 5},
        {"help", CliCommand::help, {}, 0, 1},
    };
    return syntaxes;
}

const CommandSyntax* find_command(const QString& name) {
    for (const CommandSyntax& syntax : command_syntaxes())
        if (name == QLatin1String(syntax.name)) return &syntax;
    return nullptr;
}

const CommandOption* find_option(const CommandSyntax& syntax, const QString& name) {
    for (const CommandOption& option : syntax.options)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

/// The option of that name of any command, or null: an option that no
/// command takes is unknown wherever it stands.
const CommandOption* any_command_option(const QString& name) {
    for (const CommandSyntax& syntax : command_syntaxes())
        if (const CommandOption* option = find_option(syntax, name)) return option;
    return nullptr;
}

bool is_ascii_letter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The words are checked by hand: a regular expression would be compiled at
// every start of zymc, a tenth of its start-up.

/// NAME=VALUE: the language has no "=", so such a word is never an equation.
bool is_assignment(const QString& word) {
    qsizetype i = 0;
    while (i < word.size() && is_ascii_letter(word[i])) ++i;
    return i > 0 && i < word.size() && word[i] == u'=';
}

/// "--name" or "--name=value": always an option, known or not. Any other
/// word that starts with "-" ("-x^2") is an operand unless it is one of the
/// short options of the run.
bool is_long_option(const QString& word) {
    if (word.size() < 3 || !word.startsWith(QLatin1String("--")) || !is_ascii_letter(word[2])) return false;
    for (qsizetype i = 3; i < word.size(); ++i) {
        const QChar c = word[i];
        if (c == u'=') return true;
        if (!is_ascii_letter(c) && !(c >= u'0' && c <= u'9') && c != u'-') return false;
    }
    return true;
}

/// An option of the whole run: its name, whether a value follows it, and
/// what it sets (a mistake in the value sets `error`). A new option of the
/// run is one more row here.
struct RunOption {
    const char* name;
    bool takes_value;
    void (*apply)(const QString& value, CliOptions& options, QString& error);
};

void set_sig_figs(const QString& value, CliOptions& o, QString& error) {
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1 || n > 15) error = text(cli_msg::BAD_SIG_FIGS).arg(value);
    else o.sig_figs = n;
}

const std::vector<RunOption>& run_options() {
    static const std::vector<RunOption> options{
        {"-c", true, [](const QString& v, CliOptions& o, QString&) { o.config_file = v; }},
        {"-f", true, [](const QString& v, CliOptions& o, QString&) { o.document_file = v; }},
        {"-o", true, [](const QString& v, CliOptions& o, QString&) { o.output_document = v; }},
        {"--sigfig", true, set_sig_figs},
        {"--define", true, [](const QString& v, CliOptions& o, QString&) { o.definitions << v; }},
        {"--degrees", false, [](const QString&, CliOptions& o, QString&) { o.radians = false; }},
        {"--radians", false, [](const QString&, CliOptions& o, QString&) { o.radians = true; }},
        {"--sci", false, [](const QString&, CliOptions& o, QString&) { o.sci_notation = true; }},
        {"--json", false, [](const QString&, CliOptions& o, QString&) { o.json = true; }},
        {"--exact", false, [](const QString&, CliOptions& o, QString&) { o.exact = true; }},
        {"-v", false, [](const QString&, CliOptions& o, QString&) { o.version = true; }},
        {"--version", false, [](const QString&, CliOptions& o, QString&) { o.version = true; }},
    };
    return options;
}

const RunOption* find_run_option(const QString& name) {
    for (const RunOption& option : run_options())
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

bool is_help(const QString& name) { return name == QLatin1String("-h") || name == QLatin1String("--help"); }

bool is_option_name(const QString& word) {
    return is_long_option(word) || is_help(word) || find_run_option(word) != nullptr;
}

/// Reads a command line, as program arguments (`run` set: the options of
/// the run are taken, and "-" reads commands from standard input) or as one
/// line of standard input (`run` null).
///
/// An option of a command given before the command is held until the
/// command is known, so that a mistake gets the same message wherever it
/// stands: an option no command takes is unknown, one of another command is
/// "not one of" this command's.
class WordReader {
public:
    WordReader(const QStringList& words, CliOptions* run, bool stdin_is_terminal = false)
        : words_(words), run_(run), stdin_is_terminal_(stdin_is_terminal) {}

    CliLine read() {
        for (i_ = 0; i_ < words_.size() && error_.isEmpty(); ++i_) read_word(words_[i_]);
        if (error_.isEmpty() && syntax_ == nullptr && !held_.empty()) error_ = text(cli_msg::UNKNOWN_OPTION).arg(held_.front().first);
        CliLine line;
        line.command = request_.name;
        if (!error_.isEmpty()) {
            line.error = error_;
        } else if (help_) {
            line.request = help_request();
        } else if (syntax_ != nullptr) {
            check_request();
            if (error_.isEmpty()) line.request = std::move(request_);
            line.error = error_;
        } else if (run_ != nullptr && stdin_is_terminal_ && !run_->version) {
            // No command on a terminal: the commands are typed at the prompt.
            run_->from_stdin = true;
        } else if (run_ == nullptr || !(run_->version || run_->from_stdin)) {
            line.error = text(cli_msg::NO_COMMAND);
        }
        return line;
    }

private:
    const QStringList& words_;
    CliOptions* run_;
    bool stdin_is_terminal_;
    qsizetype i_ = 0;
    bool options_ended_ = false;
    bool help_ = false;
    const CommandSyntax* syntax_ = nullptr;
    CliRequest request_;
    /// Options of a command met before the command, with their values.
    std::vector<std::pair<QString, QString>> held_;
    QString error_;

    void read_word(const QString& word) {
        if (!options_ended_ && word == QLatin1String("--")) {
            options_ended_ = true;
        } else if (!options_ended_ && is_option_name(word)) {
            read_option(word);
        } else if (syntax_ == nullptr) {
            read_command_name(word);
        } else {
            read_operand(word);
        }
    }

    void read_option(const QString& word) {
        const qsizetype eq = is_long_option(word) ? word.indexOf(QLatin1Char('=')) : -1;
        const QString name = eq < 0 ? word : word.left(eq);
        const std::optional<QString> inline_value = eq < 0 ? std::nullopt : std::optional(word.mid(eq + 1));
        if (is_help(name)) {
            if (inline_value) error_ = text(cli_msg::OPTION_TAKES_NO_VALUE).arg(name);
            help_ = true;
        } else if (const RunOption* option = find_run_option(name)) {
            read_run_option(*option, inline_value);
        } else if (const CommandOption* command_option = any_command_option(name)) {
            read_command_option(name, *command_option, inline_value);
        } else {
            error_ = text(cli_msg::UNKNOWN_OPTION).arg(name);
        }
    }

    void read_run_option(const RunOption& option, const std::optional<QString>& inline_value) {
        const QString name = text(option.name);
        if (run_ == nullptr) {
            error_ = text(cli_msg::RUN_OPTION_IN_LINE).arg(name);
        } else if (const std::optional<QString> value = value_of(name, option.takes_value, inline_value)) {
            option.apply(*value, *run_, error_);
        }
    }

    void read_command_option(const QString& name, const CommandOption& option, const std::optional<QString>& inline_value) {
        const std::optional<QString> value = value_of(name, option.takes_value, inline_value);
        if (!value) return;
        if (syntax_ == nullptr) held_.emplace_back(name, *value);
        else take_command_option(name, *value);
    }

    void take_command_option(const QString& name, const QString& value) {
        if (find_option(*syntax_, name) != nullptr) request_.parameters[name] = value;
        else error_ = text(cli_msg::OPTION_NOT_FOR_COMMAND).arg(name, request_.name);
    }

    /// The option's value: after "=", or the next word; an empty text for a
    /// flag. None (with the error set) when a value is missing, or given to
    /// a flag.
    std::optional<QString> value_of(const QString& name, bool takes_value, const std::optional<QString>& inline_value) {
        if (!takes_value) {
            if (!inline_value) return QString();
            error_ = text(cli_msg::OPTION_TAKES_NO_VALUE).arg(name);
            return std::nullopt;
        }
        if (inline_value) return inline_value;
        if (i_ + 1 >= words_.size()) {
            error_ = text(cli_msg::OPTION_NEEDS_VALUE).arg(name);
            return std::nullopt;
        }
        return words_[++i_];
    }

    void read_command_name(const QString& word) {
        if (run_ != nullptr && !options_ended_ && word == QLatin1String("-") && !run_->from_stdin) {
            run_->from_stdin = true;
        } else if (run_ != nullptr && run_->from_stdin) {
            error_ = text(cli_msg::EXTRA_ARGUMENT).arg(word);
        } else if (!options_ended_ && word.startsWith(QLatin1Char('-'))) {
            // A command never starts with "-": this was meant as an option.
            error_ = text(cli_msg::UNKNOWN_OPTION).arg(word);
        } else if ((syntax_ = find_command(word)) == nullptr) {
            error_ = text(cli_msg::UNKNOWN_COMMAND).arg(word);
        } else {
            request_.command = syntax_->command;
            request_.name = text(syntax_->name);
            for (const auto& [name, value] : held_)
                if (error_.isEmpty()) take_command_option(name, value);
            held_.clear();
        }
    }

    void read_operand(const QString& word) {
        if (is_assignment(word)) {
            const qsizetype eq = word.indexOf(QLatin1Char('='));
            request_.values.emplace_back(word.left(eq), word.mid(eq + 1));
        } else if (request_.equations.size() < syntax_->max_equations) {
            request_.equations << word;
        } else {
            error_ = syntax_->max_equations > 1 ? text(cli_msg::TOO_MANY_PLOTS).arg(syntax_->max_equations)
                                                : text(cli_msg::EXTRA_ARGUMENT).arg(word);
        }
    }

    void check_request() {
        if (request_.equations.size() < syntax_->min_equations) {
            error_ = text(cli_msg::NO_EQUATION).arg(request_.name);
        } else if ((syntax_->command == CliCommand::list || syntax_->command == CliCommand::help) &&
                   !request_.values.empty()) {
            error_ = text(cli_msg::EXTRA_ARGUMENT).arg(request_.values.front().first + QLatin1Char('='));
        } else if (syntax_->command == CliCommand::help && !request_.equations.isEmpty() &&
                   find_command(request_.equations.front()) == nullptr) {
            error_ = text(cli_msg::UNKNOWN_COMMAND).arg(request_.equations.front());
        }
    }

    /// "COMMAND --help" is "help COMMAND", "help COMMAND --help" too; "--help" alone is "help".
    CliRequest help_request() const {
        CliRequest help;
        help.command = CliCommand::help;
        help.name = QStringLiteral("help");
        const bool help_of_a_topic = syntax_ != nullptr && syntax_->command == CliCommand::help &&
                                     !request_.equations.isEmpty() && find_command(request_.equations.front());
        if (help_of_a_topic) help.equations << request_.equations.front();
        else if (syntax_ != nullptr) help.equations << request_.name;
        return help;
    }
};

}  // namespace

// An empty result means the option was not given, which differs from one given with an empty
// value.
std::optional<QString> CliRequest::parameter(const char* option) const {
    const auto it = parameters.find(QString::fromUtf8(option));
    if (it == parameters.end()) return std::nullopt;
    return it->second;
}

bool CliRequest::flag(const char* option) const { return parameter(option).has_value(); }

CliInvocation read_arguments(const QStringList& arguments, bool stdin_is_terminal) {
    CliInvocation invocation;
    CliLine line = WordReader(arguments, &invocation.options, stdin_is_terminal).read();
    invocation.request = std::move(line.request);
    invocation.error = line.error;
    invocation.command = line.command;
    const CliOptions& o = invocation.options;
    if (invocation.error.isEmpty() && o.from_stdin && !invocation.request && o.document_file == QLatin1String("-"))
        invocation.error = text(cli_msg::STDIN_TWICE);
    if (!invocation.error.isEmpty()) {
        // The error is said as JSON when --json was asked for, wherever the
        // reading stopped.
        const qsizetype end = arguments.indexOf(QStringLiteral("--"));
        invocation.options.json = arguments.mid(0, end < 0 ? arguments.size() : end).contains(QStringLiteral("--json"));
        invocation.request.reset();
    }
    return invocation;
}

CliLine read_command(const QStringList& words) { return WordReader(words, nullptr).read(); }

const char* help_text(const QString& command) {
    for (const cli_msg::CommandHelp& help : cli_msg::COMMAND_HELP)
        if (command == QLatin1String(help.name)) return help.text;
    return cli_msg::USAGE;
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

}  // namespace zym
