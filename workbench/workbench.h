#pragma once
// The program's state and its commands, without a window: the equation
// list with the current and the second equation, the default and the
// document settings (the one owner of the number format), the parser, the
// edit history (undo and redo), the document name and the log.
// Every command takes what its dialog returned and gives back what the
// window must show (CommandResult); the window runs the dialogs and draws.

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/settings.h"
#include "document/document_reader.h"
#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/tree/equation_list.h"
#include "engine/numeric/integral_result.h"
#include "engine/numeric/ode_result.h"
#include "workbench/command_result.h"
#include "workbench/edit_history.h"
#include "workbench/event_log.h"
#include "workbench/history_row.h"
#include "workbench/results_history.h"
#include "plot/plot_sampler.h"
#include "workbench/requests.h"

namespace zym {

class WorkMonitor;

/// Runs one engine calculation: `name` is the command's menu item. The
/// window runs it behind its progress dialog; an error_struct thrown by the
/// job (ErrorCode 0 when the user stopped it) is thrown on to the caller.
using CalculationRunner =
    std::function<void(TranslatableText name, const std::function<void(WorkMonitor&)>& job)>;

/// The points of a curve for the graph window, with the texts of the
/// equations it was drawn from.
struct PlotResult {
    CommandResult result;  ///< failed with the message when nothing was sampled
    PlotTable table;
    QString first_text;
    QString second_text;  ///< empty unless the graph is parametric
};

/// The commands that work on the current equation, for their checks.
enum class Calculation { set_variables, evaluate, integrate, find_root, differentiate, power_series, ode, plot };

class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // State.
    const EquationList& equations() const { return equations_; }
    int equation_count() const { return static_cast<int>(equations_.size()); }
    /// The equation with 1-based number n, or null.
    Equation* equation(int n) const;
    int current() const { return current_; }
    Equation* current_equation() const { return equation(current_); }
    int second_equation() const { return second_; }
    /// The second equation of a parametric graph: the stored one, or the
    /// current equation when none is stored.
    int second_or_current() const { return equation(second_) != nullptr ? second_ : current_; }
    void set_second_equation(int n) { second_ = n; }
    const Settings& settings() const { return settings_; }
    const Settings& defaults() const { return defaults_; }
    /// The graph block as the graph dialogs confirmed it.
    void set_graph_settings(const GraphSettings& graph) { settings_.graph = graph; }
    EqnParser& parser() { return parser_; }
    EventLog& log() { return log_; }
    const EventLog& log() const { return log_; }
    const std::optional<QString>& document_name() const { return document_name_; }
    const EditHistory& history() const { return history_; }
    /// The functions and constants that the list's equations define; every
    /// equation is read with them in place.
    const Definitions& definitions() const { return definitions_; }

    /// Makes equation n current (0, or a number outside the list: none).
    void set_current(int n);
    /// The configured defaults; reset_settings() copies them.
    void set_defaults(const Settings& defaults) { defaults_ = defaults; }
    /// Document settings back to the defaults, no selection, no document name.
    /// An empty list is then an unchanged new document; a list that keeps
    /// its equations (New answered No to Delete All) is a changed one.
    void reset_settings();

    /// True when the list, a variable value or a document setting changed
    /// since the document was last saved or loaded (or made new).
    bool is_modified() const;
    void set_calculation_runner(CalculationRunner runner) { runner_ = std::move(runner); }

    /// A result in the document's number format, as the output pane shows it.
    QString format_result(double value) const;

    // Equation list commands (list_commands.cpp).
    CommandResult enter(const QString& text);
    CommandResult edit(const QString& text);
    CommandResult select(const QString& text);
    CommandResult delete_current();
    CommandResult delete_all();
    CommandResult tidy();
    /// Rewrites the current equation with like terms and equal factors
    /// collected (engine/simplify.h); writes no log line.
    CommandResult simplify();
    CommandResult cut();
    CommandResult copy() const;
    CommandResult paste(const QString& clipboard_text);
    /// General undo and redo over the edit history.
    CommandResult undo();
    CommandResult redo();

    // Settings commands (settings_commands.cpp).
    CommandResult set_sig_figs(const QString& text);
    CommandResult toggle_sci_notation();
    CommandResult toggle_angle();
    /// Whether the results of Differentiate pass through Simplify. The
    /// configuration gives the start value; it holds for the run and is no
    /// part of the document settings.
    bool simplify_results() const { return run_options_.simplify_results; }
    void set_run_options(const RunOptions& options) { run_options_ = options; }
    /// Turns "Simplify results" on or off; writes no log line.
    CommandResult toggle_simplify_results();

    // Calculation commands (calc_commands.cpp).
    /// Why the calculation cannot start on the current equation (no
    /// equation, no variables), or an empty text when it can.
    QString refusal(Calculation calculation) const;
    /// The log line written before the Set Variables dialog runs.
    CommandResult begin_set_variables();
    /// The lines typed in the Set Variables dialog, then, when it was
    /// confirmed, its values for the current equation as one step of the
    /// history.
    CommandResult set_variables(const SetVariablesRequest& request);
    /// Records the variable values that a dialog set on equation n, whose
    /// values were `before`, as one step of the history.
    /// False when the values did not change (nothing is recorded).
    bool record_values(int n, const std::vector<double>& before);
    CommandResult evaluate();
    /// The lines typed in the dialog, the values (as one step of the
    /// history), then evaluate().
    CommandResult evaluate(const EvaluateRequest& request);
    CommandResult integrate(const IntegrateRequest& request);
    CommandResult find_root(const RootRequest& request);
    CommandResult differentiate(const DerivativeRequest& request);
    CommandResult power_series(const SeriesRequest& request);
    CommandResult solve_ode(const OdeRequest& request);
    /// The initial y of the last Ord Diff Eq run on an equation of this
    /// text, for the next run of the same equation; not kept in documents.
    std::optional<double> last_initial_y(const Equation& eq) const;

    // Graphs (graph_commands.cpp).
    /// Samples the current equation (and for a parametric graph the second
    /// one) against plot variable `variable` with the graph settings.
    PlotResult plot(int variable);
    /// The lines typed in the plot dialog; when it was confirmed, its
    /// settings, second equation and values, then plot(variable).
    PlotResult plot(const PlotRequest& request);

    // The results history (history_commands.cpp). Every calculation, Simplify
    // and Plot adds an entry, whether it succeeded or failed; a stopped
    // calculation and a cancelled dialog add none.
    ResultsHistory& results() { return results_; }
    const ResultsHistory& results() const { return results_; }
    /// Whether the entry's equation number still names the same equation.
    EntryEquation entry_equation(const HistoryEntry& entry) const;
    /// Entry `index`'s row as the Results pane shows it (the document's
    /// significant figures), and as Copy row copies it (exact values).
    QString shown_row(int index) const;
    QString copy_row(int index) const;
    /// Repeats entry `index`'s command with its recorded parameters on the
    /// equation of its number as it is now: the values and the range go into
    /// the equation and the settings and the log as the command writes them.
    /// A Plot entry: see plot_again().
    CommandResult run_again(int index);
    PlotResult plot_again(int index);
    /// The curve of the table sampled again, with the settings it was
    /// plotted with, from copies of its equations read with the list's
    /// definitions as they are now (values kept); none when its equations
    /// use no definition, before or now, or the sampling fails.
    std::optional<PlotTable> sample_again(const PlotTable& table, const GraphSettings& settings);

    // Documents and the log (document_commands.cpp).
    CommandResult save(const QString& name);
    /// Reads the file and takes the document over only when it was read
    /// whole; the status of the reader (DOCUMENT_LOADED when loaded).
    LoadStatus load(const QString& name);
    /// load() for the document the window starts with: a regular file only.
    /// A pipe, a device or a folder is refused at once (DOCUMENT_CANNOT_OPEN,
    /// "not a regular file"), before anything opens it: a named pipe that no
    /// program writes to would hold the window before it appears.
    LoadStatus load_regular_file(const QString& name);
    CommandResult open(const QString& name);
    /// Open as the window's File menu runs it: a regular file only, refused
    /// at once otherwise (a start-up document may still come from a pipe).
    CommandResult open_document(const QString& name);
    /// Takes over a document recovered from a recovery copy, under the name
    /// it had (none when untitled) and marked as changed: its file is
    /// written only when the user saves.
    void recover(LoadedDocument document, const std::optional<QString>& name);
    /// Starts logging into the file; the error text when it cannot be opened.
    CommandResult start_logging(const QString& name);
    void stop_logging() { log_.close(); }

private:
    EquationList equations_;
    int current_ = 0;
    int second_ = 0;
    Settings defaults_;
    Settings settings_;
    EqnParser parser_;
    std::optional<QString> document_name_;
    EventLog log_;
    EditHistory history_;
    ResultsHistory results_;
    /// What the running command produced, for its history entry.
    struct Outcome {
        std::optional<double> value;
        std::optional<double> step_used;
        int equation = 0;  ///< the equation added or rewritten
    };
    Outcome outcome_;
    CalculationRunner runner_;
    /// The list's definitions and the texts they were made from.
    Definitions definitions_;
    std::vector<std::string> definition_texts_;
    /// The list's state and the settings when the document was last saved
    /// or loaded; see is_modified().
    std::uint64_t saved_state_ = 0;
    Settings saved_settings_;
    /// A saved state that no list ever has: the document is changed.
    static constexpr std::uint64_t NEVER_SAVED = UINT64_MAX;
    void mark_saved();
    /// The document's list, settings, selection and name become the
    /// workbench's, with a fresh edit history, as when it was saved.
    void take_document(LoadedDocument& document, const std::optional<QString>& name);

    /// The text of the equation the last Ord Diff Eq solved and its initial y.
    std::pair<std::string, double> last_initial_y_;
    RunOptions run_options_;
    /// Whether the last calculation recorded new values, which the
    /// equation it derives then joins.
    bool values_recorded_ = false;

    /// The one place that gives the parser the document's number format.
    void set_document_settings(const Settings& settings);
    ListSelection selection() const { return {current_, second_}; }
    /// Writes the line into the log (when logging) and into the result.
    void write_log(CommandResult& result, const QString& line);
    /// Parses a text into a new equation in the document's angle unit;
    /// null after a parse error, which goes into the result.
    std::unique_ptr<Equation> parse(const QString& text, CommandResult& result);
    /// Appends equations at the end as one step of the history, or as part
    /// of the step before.
    void append(EquationList added, ListSelection before, bool joins_previous = false);
    /// Takes equation n out of the list and forgets it as second equation.
    std::unique_ptr<Equation> take(int n);
    /// Puts a replacement for equation n in place as one step.
    void replace(int n, std::unique_ptr<Equation> replacement);
    QString equation_line(const char* start, int n) const;

    // The list's definitions (definition_commands.cpp).
    std::vector<std::string> list_texts() const;
    /// The texts of the equations that define a name, with their numbers.
    std::vector<std::pair<int, std::string>> definition_texts() const;
    ParseOptions parse_options(const Definitions& table) const;
    /// Parses a text with the table in place, in the document's angle unit;
    /// null after a parse error, which goes into the result.
    std::unique_ptr<Equation> parse_with(const QString& text, const Definitions& table, CommandResult& result);
    /// Whether the list may hold `texts`: its definitions build, and every
    /// equation that uses them reads with them. The refusal (naming the
    /// equation unless it is `typed`) goes into the result; the table into
    /// `table`.
    bool check_definitions(const std::vector<std::string>& texts, int typed, Definitions& table,
                           CommandResult& result);
    /// The text typed for equation n (a new one when n is past the end),
    /// parsed with the definitions the list will have then.
    std::unique_ptr<Equation> parse_into_list(const QString& typed, int n, CommandResult& result);
    /// Whether equation n may leave the list: no other equation needs what
    /// it defines. The refusal goes into the result.
    bool may_remove(int n, CommandResult& result);
    /// After a change of the list: when its definitions changed, the table
    /// is made again and (with a result) every equation that names a
    /// defined name, before or after, is read again keeping its values,
    /// with notices of what now means something else.
    void adopt_definitions(CommandResult* result);
    void read_again(const Definitions& before, CommandResult& result);
    /// Tidy (or, collecting, Simplify) of an equation that uses the
    /// definitions: its text read again with them, calls kept as calls.
    CommandResult rewrite_with_definitions(bool collect);

    // The history entries (history_commands.cpp).
    /// An entry for a command on the current equation as it is now, with
    /// its values; clears the outcome of the command before.
    HistoryEntry begin_entry(HistoryCommand command);
    /// Adds the entry with the result's outcome (not for a stop); gives
    /// back the result.
    CommandResult record(HistoryEntry entry, CommandResult result);
    /// Makes the entry's equation current; an error when it has gone or
    /// lacks a variable the entry used.
    QString select_for_run_again(const HistoryEntry& entry);
    CommandResult evaluate_now();
    CommandResult integrate_now(const IntegrateRequest& request);
    CommandResult find_root_now(const RootRequest& request);
    CommandResult differentiate_now(const DerivativeRequest& request);
    CommandResult power_series_now(const SeriesRequest& request);
    CommandResult solve_ode_now(const OdeRequest& request);
    CommandResult simplify_now();
    PlotResult sample(int variable);

    // Calculations (calc_commands.cpp).
    struct Snapshot {
        CalcRange range;
        std::vector<double> values;
    };
    Snapshot snapshot(const Equation& eq) const;
    void apply_values(Equation& eq, const std::vector<double>& values);
    /// Gives equation n the values as one step of the history (none: nothing).
    void take_values(int n, const std::vector<double>& values);
    /// Writes the log lines a dialog's request carries, in order.
    void write_typed_lines(CommandResult& result, const QStringList& lines);
    /// The first step of a calculation on a range: the state to put back on
    /// a stop, then the confirmed values and range taken into the equation
    /// and the settings.
    Snapshot begin_calculation(Equation& eq, const std::vector<double>& values, const CalcRange& confirmed);
    /// Runs the job through the runner; false after an engine error (in the
    /// result) or a stop, which puts the range and values of `before` back.
    /// Variables in `swept` take the values the method gives them.
    bool run(TranslatableText name, Equation& eq, const Snapshot& before, std::initializer_list<int> swept,
             const std::function<void(WorkMonitor&)>& job, CommandResult& result);
    /// A variable named e whose value is 0 is most likely meant as Euler's
    /// number: the result says how it was read, unless the command sweeps it.
    void note_euler_variable(const Equation& eq, std::initializer_list<int> swept, CommandResult& result);
    /// The value into the result's output pane text and the log; a value
    /// that is not a finite number is remarked on.
    CommandResult output(CommandResult result, double value, const QString& log_start);
    /// The remark that a method's estimated error is a large part of its
    /// scale, naming the point where the values were largest in size.
    void note_doubtful_value(CommandResult& result, double estimate, const QString& variable, double largest_at,
                             TranslatableText caption) const;
    /// The remarks on an integral: the step used when the rule changed it,
    /// and a doubtful value.
    void note_integral(CommandResult& result, const IntegralResult& found, const QString& variable,
                       const CalcRange& range) const;
    /// The same remarks on the solution of an ODE.
    void note_solution(CommandResult& result, const OdeResult& found, const QString& x_name,
                       const CalcRange& range) const;
    /// When the method failed with variable `var` at an end of the range,
    /// the error's text says so.
    void say_where_it_failed(CommandResult& result, const std::optional<error_struct>& error, const Equation& eq,
                             int var, const CalcRange& range) const;
    CommandResult append_derived(CommandResult result, std::unique_ptr<Equation> eq, const QString& first_log_line);
};

/// The text of an engine error as its box shows it, in the window's
/// language: the code's message and, when there is one, " : " and the
/// detail text.
QString error_text(int code, const char* detail);

}  // namespace zym
