#pragma once
// The program's one main window. The program's state and its commands are
// the workbench's (workbench/); the window wires the menus, the icon bar,
// the accelerators and the equation view to them, runs the dialogs that
// give the commands their parameters, shows what the commands return, and
// keeps the window's own state: the layout, the enabled items, the graph
// windows and the printer.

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
#include "app/file_name_question.h"
#include "config/settings.h"
#include "workbench/workbench.h"

class GraphWin;
class HelpWindow;
class IconBar;
class WorkMonitor;
class QPrinter;

/// The application-wide font: the toolkit's default family, 12 points, bold.
QFont application_font();
/// Gives standard output a large buffer when it is not a terminal: every
/// parse writes its tree listings there, two for each equation of a
/// document that is opened.
void buffer_standard_output();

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
    /// which shows nothing.
    bool show_error(int code, const char* text);
    /// Copies every default setting into the document settings.
    void reset_settings();

    // What the rest of the program and the tests read.
    Workbench& workbench() { return model; }
    int equation_count() const { return model.equation_count(); }
    int current_number() const { return model.current(); }
    /// The equation with 1-based number n, or null.
    Equation* equation(int n) const { return model.equation(n); }
    const Settings& document_settings() const { return model.settings(); }
    const Settings& default_settings() const { return model.defaults(); }
    const QString& print_program() const { return print_command; }
    QPrinter* printer_object() const { return printer.get(); }
    EventLog& event_log() { return model.log(); }
    bool has_undo() const { return model.history().can_undo(); }
    QMenuBar* menu_bar() const { return menubar; }
    QMenu* context_menu() const { return popup_menu; }
    /// The help window once Contents opened it, else null.
    HelpWindow* help_window() const { return help; }
    const std::optional<QString>& document_file() const { return model.document_name(); }
    int second_equation_number() const { return model.second_equation(); }
    const EquationList& equation_list() const { return model.equations(); }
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
    void redo();
    void delete_all();
    void tidy();
    void simplify();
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
    void simplify_results();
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
    Workbench model;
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
    QAction* simplify_results_item = nullptr;
    QAction* delete_graphs_item = nullptr;
    QList<QAction*> selection_items;  ///< enabled while an equation is current
    QList<QAction*> list_items;       ///< enabled while the list is not empty

    // Start-up (window_startup.cpp).
    void read_config(const std::optional<QString>& name);
    void apply_printer_config(const PrinterConfig& config);
    // Construction (mainwin.cpp).
    void build_layout();
    void place_resizable_widgets();

    // Menus (main_menus.cpp).
    void build_menus();
    QMenu* add_menu(const char* title);
    QAction* add_item(QMenu* menu, const char* text, void (Math_Main::*slot)(),
                      const QKeySequence& key = {});
    void update_selection_items();
    void update_list_items();
    void update_check_marks();

    /// Shows what a command returned: its box, its output and its
    /// clipboard text; then the view and the items follow the workbench.
    /// False when the command reported a failure.
    bool show_result(const CommandResult& result);
    /// The view and every enabled state and check mark from the workbench.
    void show_state();

    // Helpers of the list commands (list_commands.cpp).
    /// The Input dialog's text, or none on Cancel.
    std::optional<QString> ask_text(const char* prompt, const QString& text, int cursor = -1);
    /// Asks for a text until the command accepts it or the user cancels.
    void ask_until_parsed(const char* prompt, QString text, CommandResult (Workbench::*command)(const QString&));
    /// Asks a yes/no question; true for yes.
    bool ask_yes_no(const char* caption, const char* question);

    // Calculation commands (calc_commands.cpp).
    /// True, or false after the box that says why the calculation cannot start.
    bool may_start(Calculation calculation);
    /// Runs the Set Variables dialog on the current equation; the values it
    /// confirms become one step of the history.
    void run_set_variables(QTextStream* log);

    // Documents (document_commands.cpp): New, Open, Save, Save As and the log.
    bool save_file(const QString& name);
    /// Asks "Save changes to the document?" when the document changed since
    /// it was saved or loaded; true when it may be dropped (nothing changed,
    /// Discard, or Save and the file was written).
    bool may_drop_document();
    /// Save, or Save As for an untitled document; true when written.
    bool save_document();
    bool save_document_as();
    /// Opens a regular file, putting it first among the recent documents.
    void open_document(const QString& name);
    void open_recent(const QString& name);
    /// The File menu's "Recent documents", made anew each time it opens.
    void fill_recent_menu();
    QMenu* recent_menu = nullptr;
    QMenu* file_menu = nullptr;
    QAction* redo_item = nullptr;
    /// Names the document in the title and marks unsaved changes.
    void update_title();
    /// Ends the program: the log is closed and the event loop ends.
    void end_program();
    LoadStatus load_file(const QString& name);
    /// Asks for a file name with one name filter, through the file dialog
    /// unless set_file_name_question replaced it; none when cancelled.
    std::optional<QString> ask_file_name(const char* caption, const char* filter, bool for_saving);
    std::optional<QString> ask_file_name_by_dialog(const FileNameQuestion& question);
    AskFileName ask_file_name_instead;

    /// The help window, a child of this window, made when first asked for.
    HelpWindow* help = nullptr;

    /// The "Error!" box over the window; during start-up it waits until the
    /// window is on screen.
    void report_error(const QString& text);

    // Start-up messages (window_startup.cpp): the boxes of the configuration file
    // and of the -f document wait until the window is on screen, so that they
    // open over it.
    bool starting_up = true;
    std::vector<QString> startup_messages;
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
