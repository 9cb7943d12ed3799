#pragma once
// What zymc is asked to do, read from its arguments or from one line of
// standard input: the options that hold for the whole run and one command
// with its equation, variable values and parameters. Reading never runs
// anything; a mistake is a usage error with its message.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zym {

enum class CliCommand { eval, integrate, root, diff, series, ode, simplify, tidy, table, list, plot, help };

/// The options of a whole run, given anywhere on zymc's command line.
struct CliOptions {
    std::optional<QString> config_file;      ///< -c
    std::optional<QString> document_file;    ///< -f ("-" is standard input)
    std::optional<QString> output_document;  ///< -o
    std::optional<bool> radians;             ///< --radians / --degrees
    std::optional<int> sig_figs;             ///< --sigfig
    bool sci_notation = false;               ///< --sci
    bool json = false;                       ///< --json
    bool exact = false;  ///< --exact: equations printed as stored, every figure
    bool version = false;
    bool from_stdin = false;  ///< "-" in place of a command
    QStringList definitions;  ///< --define, in order
};

/// One command. `help` holds the command it tells of, or none for all.
struct CliRequest {
    CliCommand command = CliCommand::eval;
    QString name;           ///< as typed: "integrate"
    QStringList equations;  ///< one, several for plot, none for list; help's topic
    std::vector<std::pair<QString, QString>> values;  ///< NAME=VALUE, in order
    std::map<QString, QString> parameters;            ///< "--from" -> "0"

    /// The value of a command's option, an empty text for a flag given.
    std::optional<QString> parameter(const char* option) const;
    bool flag(const char* option) const;
};

/// The program's arguments: the options of the run anywhere, a command (or
/// "-", or none with --help or --version) and its arguments; "--" ends the
/// options. `error` is set for a usage error. With no command and standard
/// input a terminal, the commands are read from it, as with "-".
struct CliInvocation {
    CliOptions options;
    std::optional<CliRequest> request;
    QString error;
    QString command;  ///< the command named, also when `error` is set
};

CliInvocation read_arguments(const QStringList& arguments, bool stdin_is_terminal = false);

/// A command on its own (one line of standard input, split into words); the
/// options of the run are not taken here. `error` is set for a usage error.
struct CliLine {
    std::optional<CliRequest> request;
    QString error;
    QString command;  ///< the command named, also when `error` is set
};

CliLine read_command(const QStringList& words);

/// The help of a command ("eval"), or the usage of zymc for an empty name.
const char* help_text(const QString& command);

/// Splits a line into words at blanks; single and double quotes keep
/// blanks inside a word, as a shell does. None when a quote is not closed.
std::optional<QStringList> split_words(const QString& line);

}  // namespace zym
