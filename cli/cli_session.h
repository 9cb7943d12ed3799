#pragma once
// One run of zymc: a workbench with the configured defaults, the options of
// the run applied through its own commands, an optional document, and the
// commands run on it one after another. Results go to standard output (one
// a line, or one JSON object a line), messages to standard error.

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "cli/cli_request.h"
#include "cli/value_table.h"
#include "config/settings.h"
#include "workbench/workbench.h"

namespace zym {

class PlotDrawer;

/// Exit statuses of zymc.
enum CliStatus : int { CLI_OK = 0, CLI_FAILED = 1, CLI_USAGE = 2 };

/// "Error in writing file: standard output (cause)", from the system's error number.
QString output_failure_message(int system_error);

class CliSession {
public:
    /// `drawer` draws the plots; null in the program that cannot draw.
    CliSession(const CliOptions& options, std::FILE* out, std::FILE* err, const PlotDrawer* drawer);

    /// Reads the configuration, applies the options and loads the document.
    CliStatus start();
    /// Runs one command.
    CliStatus run(const CliRequest& request);
    /// Writes the document named with -o, when one is; CLI_FAILED also when
    /// anything written to standard output was lost.
    CliStatus finish();

    /// A usage error: its message and a hint on standard error, and under
    /// --json one object with code 2 on standard output.
    /// `command` names the command when the error was found in reading it.
    CliStatus usage_error(const QString& message, const QString& command = {});

    const Workbench& workbench() const { return wb_; }
    /// Adds a definition (--define, or a "define" line of standard input) to
    /// the list, as the window's Enter adds it; its notices on standard error.
    CliStatus define(const QString& text);

private:
    CliOptions options_;
    std::FILE* out_;
    std::FILE* err_;
    Workbench wb_;
    bool document_loaded_ = false;
    /// The remarks made on the texts of the request's equations as they were
    /// entered (a misspelt function); they go with the command's result.
    QStringList entry_notices_;
    /// The name of the command being run, for the JSON object of a usage error.
    QString command_name_;
    /// The equations 1 to this number are the document's, with its values.
    int document_equations_ = 0;
    const PlotDrawer* drawer_;
    /// The page of PDF plots: the configured paper and orientation.
    PrinterConfig printer_;

    /// Set at the first write to standard output that failed, which is
    /// reported then; later ones are not reported again.
    bool output_failed_ = false;

    void write_line(std::FILE* f, const QString& line);
    /// Says that standard output could not be written, once.
    void output_failed(int system_error);
    /// A failure of a command or a file, on standard error after "zymc: ".
    void write_error(const QString& message);
    /// Writes the document named with -o, when one is.
    CliStatus write_document();
    /// Makes the request's equation current: a document's equation N, or a
    /// new one entered from the text. False after the error was reported.
    CliStatus select_equation(const CliRequest& request, const QString& equation);
    /// Sets NAME=VALUE on the current equation; the values of all its
    /// variables in order, or none after a usage error.
    std::optional<std::vector<double>> values_with(const CliRequest& request);
    /// Gives every plotted equation that has a variable of the name its
    /// NAME=VALUE; false after a usage error for a name none of them has.
    bool set_plot_values(const CliRequest& request, const std::vector<int>& numbers);
    /// Says which variables of equation `n` the command used at a value nobody
    /// gave: not NAME=VALUE, not stored in the document, and not one of the
    /// variables (1-based) in `determined`, which the command sweeps or solves.
    void note_values_nobody_gave(CommandResult& result, const CliRequest& request, int n,
                                 const std::vector<int>& determined);
    /// A number parameter (a constant expression), or `fallback` when absent.
    std::optional<double> number(const CliRequest& request, const char* option, double fallback);
    /// The 1-based number of the variable the option names, or `fallback`.
    std::optional<int> variable(const CliRequest& request, const char* option, int fallback);
    /// The 1-based number of the current equation's variable of that name, or 0.
    int variable_named(const QString& name) const;
    std::optional<double> constant(const QString& text);

    /// The JSON object of a command's result: command, equation, result,
    /// error, code and notices.
    QJsonObject json_line(const CliRequest& request, const CommandResult& result, const QString& equation_text,
                          const QString& shown) const;
    /// Writes the result: `shown` (none: no line) on standard output, or
    /// under --json one object with the fields of `more` added; the notices
    /// and the error on standard error.
    CliStatus report(const CliRequest& request, const CommandResult& result, const QString& equation_text,
                     const QString& shown, const QJsonObject& more = {});
    CliStatus list(const CliRequest& request);
    /// The table of values of the current equation, whose values are given.
    CliStatus table(const CliRequest& request, const std::vector<double>& values);
    /// The table's points as lines of text, or as CSV under --csv.
    QString table_text(const CliRequest& request, const std::vector<TablePoint>& points, int variable) const;
    /// A number of a table: every figure under --exact, else as results are.
    QString table_number(double value) const;
    CliStatus help(const CliRequest& request);
    CliStatus run_command(const CliRequest& request);
    CliStatus plot(const CliRequest& request);
    /// The document's graph settings with the plot's options applied.
    std::optional<GraphSettings> plot_settings(const CliRequest& request);
};

}  // namespace zym
