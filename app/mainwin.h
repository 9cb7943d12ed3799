#pragma once
// The program's one main window. It owns all program state for the whole run
// (the equation list, the current equation, both settings records, the
// parser, the undo slot, the printer and the log) and every user command is
// one of its slots.

#include <QAction>
#include <QClipboard>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/equation_frame.h"
#include "app/event_log.h"
#include "app/file_name_question.h"
#include "config/settings.h"
#include "document/document.h"
#include "engine/eqn_parser.h"
#include "engine/equation.h"

class GraphWin;
class HelpWindow;
class IconBar;
class WorkMonitor;
class QPrinter;

/// The application-wide font: the toolkit's default family, 12 points, bold.
QFont application_font();

/// The text of an engine error as its box shows it: the code's message and,
/// when there is one, " : " and the detail text.
QString error_text(int code, const char* text);

class Math_Main : public QFrame {
    Q_OBJECT
public:
    /// Reads the configuration file (the default one when config_name is
    /// none) and loads the document when doc_name is given.
    Math_Main(QWidget* parent, const std::optional<QString>& config_name,
              const std::optional<QString>& doc_name, const char* name);
    ~Math_Main() override;

    // Shared operations of the commands.
    /// Makes equation n current (0, or a number outside the list: none).
    void set_current(int n);
    /// Has the equation view re-read the list and show the current equation.
    void refresh_view();
    /// Shows a result in the output pane and ends the command's log line.
    void output_value(double value);
    /// Reports an engine error in an "Error!" box; true only for code 0,
    /// which shows nothing. The text of an error record lives in the record,
    /// so `owns` asks for nothing to be released.
    bool show_error(int code, const char* text, bool owns);
    /// Copies every default setting into the document settings.
    void reset_settings();

    // What the rest of the program and the tests read.
    int equation_count() const { return static_cast<int>(equations.size()); }
    int current_number() const { return current; }
    /// The equation with 1-based number n, or null.
    Equation* equation(int n) const;
    const Settings& document_settings() const { return doc_settings; }
    const Settings& default_settings() const { return def_settings; }
    const QString& print_program() const { return print_command; }
    QPrinter* printer_object() const { return printer.get(); }
    EventLog& event_log() { return log; }
    bool has_undo() const { return undo_slot != nullptr; }
    QMenuBar* menu_bar() const { return menubar; }
    QMenu* context_menu() const { return popup_menu; }
    /// The help window once Contents opened it, else null.
    HelpWindow* help_window() const { return help; }
    // Documents (document_commands.cpp).
    const std::optional<QString>& document_file() const { return document_name; }
    int second_equation_number() const { return second_equation; }
    const EquationList& equation_list() const { return equations; }
    /// Replaces the file dialog that asks for a file name; an empty function
    /// puts the dialog back.
    void set_file_name_question(AskFileName ask) { ask_file_name_instead = std::move(ask); }

    // Graphs (graph_commands.cpp)
    int graph_count() const { return static_cast<int>(graph_windows.size()); }
    /// Open graph window i (0-based, oldest first), or null.
    GraphWin* graph_window(int i) const;

public slots:
    // File menu; the document and log commands.
    void new_();
    void open_();
    void save();
    void save_as();
    void log_to_file();
    void quit_app();
    // Edit menu.
    void cut();
    void paste();
    void copy();
    void CopyOutput();
    void clear();
    // Equations menu.
    void enter();
    void edit_();
    void select();
    void delete_current();
    void undo();
    void delete_all();
    void tidy();
    void set_variables();
    // Evaluating menu.
    void evaluate();
    void integrate();
    void find_root();
    void differentiate();
    void power_series();
    void ode();
    // Graph menu.
    void plot_graph();
    void graph_pref();
    void delete_graphs();
    // Options menu.
    void sig_fig();
    void sci_not();
    void angle();
    // Help menu.
    void contents();
    void about();
    // The icon bar and the equation view.
    void icon_pressed(int id);
    void mouse(QPoint pos, int button, int row);
    // Graphs (graph_commands.cpp): a window asks to be deleted.
    void delete_graph(bool close, GraphWin* window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Closing the window through its frame is the Exit command.
    void closeEvent(QCloseEvent* event) override;

private:
    EquationList equations;
    int current = 0;
    int second_equation = 0;
    Settings def_settings;
    Settings doc_settings;
    EqnParser parser;
    std::optional<QString> document_name;
    EventLog log;
    std::unique_ptr<Equation> undo_slot;
    std::unique_ptr<QPrinter> printer;
    QString print_command;  ///< the configured print program, used by graph printing
    QClipboard* clipboard = nullptr;

    QMenuBar* menubar = nullptr;
    QMenu* popup_menu = nullptr;
    IconBar* icon_bar = nullptr;
    QLabel* equations_caption = nullptr;
    QLabel* output_caption = nullptr;
    QLabel* output_pane = nullptr;
    EquationFrame* view = nullptr;

    // Menu items whose state or text the window changes.
    QAction* log_item = nullptr;
    QAction* undo_item = nullptr;
    QAction* sci_item = nullptr;
    QAction* radians_item = nullptr;
    QAction* delete_graphs_item = nullptr;
    QList<QAction*> selection_items;  ///< enabled while an equation is current
    QList<QAction*> list_items;       ///< enabled while the list is not empty

    // Construction (mainwin.cpp).
    void read_config(const std::optional<QString>& name);
    void apply_printer_config(const PrinterConfig& config);
    void build_layout();
    void place_resizable_widgets();

    // Menus (mainwin2.cpp).
    void build_menus();
    QMenu* add_menu(const char* title);
    QAction* add_item(QMenu* menu, const char* text, void (Math_Main::*slot)(),
                      const QKeySequence& key = {});
    void update_selection_items();
    void update_list_items();
    void update_check_marks();

    // Helpers of the list commands (mainwin2.cpp).
    bool need_current();
    /// Asks for a text until it parses or the user cancels; null on Cancel.
    std::unique_ptr<Equation> ask_and_parse(const char* prompt, QString text);
    /// Parses a text, reporting a parse error; null on failure. error_at,
    /// when given, receives the character position of the error or -1.
    std::unique_ptr<Equation> parse_text(const QString& text, int* error_at = nullptr);
    void append_equation(std::unique_ptr<Equation> eq);
    /// Takes equation n out of the list and forgets it as second equation.
    std::unique_ptr<Equation> take_equation(int n);

    // Calculation commands (calc_commands.cpp): Set Variables, Evaluate,
    // Integrate, Find Root, Differentiate, Power Series, Ord Diff Eq.
    /// The current equation, or null after "No equation selected".
    Equation* current_equation();
    /// False, after the message, when the equation has no variables.
    bool need_variables(const Equation& eq, const char* message);
    /// Runs an engine calculation on the current equation behind the
    /// progress dialog; false after an engine error (reported) or a cancel,
    /// which puts the equation's values and the calculation range back as
    /// they were in `before`.
    struct CalcSnapshot {
        CalcRange range;
        std::vector<double> values;
    };
    CalcSnapshot snapshot(const Equation& eq) const;
    bool run_calculation(const char* name, Equation& eq, const CalcSnapshot& before,
                         const std::function<void(WorkMonitor&)>& job);
    void append_derived(std::unique_ptr<Equation> eq, const QString& first_log_line);

    // Documents (document_commands.cpp): New, Open, Save, Save As and the log.
    /// Writes the document into the file, reporting a failure in a box; the
    /// document name becomes name only when the whole file was written.
    bool save_file(const QString& name);
    /// Reads the whole file into a new document and takes it over only when
    /// every record was read (status 0); otherwise nothing changes.
    int load_file(const QString& name);
    void take_document(LoadedDocument document, const QString& name);
    /// Asks for a file name with one name filter, through the file dialog
    /// unless set_file_name_question replaced it; none when cancelled.
    std::optional<QString> ask_file_name(const char* caption, const char* filter, bool for_saving);
    std::optional<QString> ask_file_name_by_dialog(const FileNameQuestion& question);
    AskFileName ask_file_name_instead;

    /// The help window, a child of this window, made when first asked for.
    HelpWindow* help = nullptr;

    void show_message(const char* caption, const QString& text);

    // Start-up messages (mainwin.cpp): the boxes of the configuration file
    // and of the -f document wait until the window is on screen, so that they
    // open over it.
    bool starting_up = true;
    std::vector<std::pair<const char*, QString>> startup_messages;
    void show_startup_messages();

    // Graphs (graph_commands.cpp)
    struct GraphWinDeleter {
        void operator()(GraphWin* window) const;
    };
    /// Open graph windows, oldest first; the list owns them.
    std::vector<std::unique_ptr<GraphWin, GraphWinDeleter>> graph_windows;
    /// Samples the current equation against plot variable `variable` and
    /// hands the points to a new or the last graph window.
    void make_plot(int variable);
    void update_graph_items();
};
