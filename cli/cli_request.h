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

enum class CliCommand { eval, integrate, root, diff, series, ode, list, plot };

/// The options of a whole run, given before the command.
struct CliOptions {
    std::optional<QString> config_file;      ///< -c
    std::optional<QString> document_file;    ///< -f ("-" is standard input)
    std::optional<QString> output_document;  ///< -o
    std::optional<bool> radians;             ///< --radians / --degrees
    std::optional<int> sig_figs;             ///< --sigfig
    bool sci_notation = false;               ///< --sci
    bool json = false;                       ///< --json
    bool help = false;
    bool version = false;
    bool from_stdin = false;  ///< "-" in place of a command
};

/// One command.
struct CliRequest {
    CliCommand command = CliCommand::eval;
    QString name;           ///< as typed: "integrate"
    QStringList equations;  ///< one, several for plot, none for list
    std::vector<std::pair<QString, QString>> values;  ///< NAME=VALUE, in order
    std::map<QString, QString> parameters;            ///< "--from" -> "0"

    std::optional<QString> parameter(const char* option) const;
};

/// The program's arguments: the options, then a command (or "-", or none
/// with --help or --version). `error` is set for a usage error.
struct CliInvocation {
    CliOptions options;
    std::optional<CliRequest> request;
    QString error;
};

CliInvocation read_arguments(const QStringList& arguments);

/// A command on its own (one line of standard input, split into words).
/// `error` is set for a usage error.
struct CliLine {
    std::optional<CliRequest> request;
    QString error;
};

CliLine read_command(const QStringList& words);

/// Splits a line into words at blanks; single and double quotes keep
/// blanks inside a word, as a shell does. None when a quote is not closed.
std::optional<QStringList> split_words(const QString& line);
