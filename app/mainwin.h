#pragma once
// The program's one main window. The program's state and its commands are
// the workbench's (workbench/); the window lays out the menus, the icon bar,
// the equation view and the output pane, shows what the commands return and
// keeps the menus and the view in step with the workbench. The commands'
// dialogs are run by the action classes it owns: the equation list and the
// Options menu (EquationActions), the calculations (CalculationActions), the
// documents and the log (DocumentActions) and the graphs (GraphWindows).

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "app/calculation_actions.h"
#include "app/document_actions.h"
#include "app/equation_actions.h"
#include "app/graph_windows.h"
#include "app/main_menus.h"
#include "app/results_actions.h"
#include "app/window_language.h"
#include "config/settings.h"
#include "workbench/open_document_mark.h"
#include "workbench/recovery_copies.h"
#include "workbench/workbench.h"
class QClipboard;
class QSplitter;

namespace zym {

class EquationFrame;
class HelpWindow;
class IconBar;
class ResultsPane;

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

    Workbench& workbench() { return model; }

    // Shared operations of the commands.
    /// Makes equation n current (0, or a number outside the list: none).
    void set_current(int n);
    /// Has the equation view re-read the list and show the current equation.
    void refresh_view();
    /// Shows what a command returned: its box, its output and its
    /// clipboard text; then the view and the menus follow the workbench.
    /// False when the command reported a failure.
    bool show_result(const CommandResult& result);
    /// The view, the title and every menu state from the workbench.
    void show_state();
    /// The menus' enabled states, check marks and texts from the workbench.
    void update_menus();
    /// The "Error!" box over the window; during start-up it waits until the
    /// window is on screen.
    void report_error(const QString& text);
    /// True, or false after the box that says why the calculation cannot start.
    bool may_start(Calculation calculation);
    /// Copies every default setting into the document settings and closes
    /// the graph windows.
    void reset_settings();
    /// The output pane's text.
    QString output_text() const { return output_pane->text(); }
    QClipboard* clipboard() const { return clipboard_; }
    /// Runs one command, as its menu item, accelerator or icon does.
    void run(Command command);

    /// Offers the recovery copies of programs that did not end (Recover,
    /// Discard or Later for each), then keeps this window's own copies in
    /// the folder until the program ends.
    void start_recovery(const QString& folder);
    /// True unless another running window has the file open and the user,
    /// told so, does not insist.
    bool may_open_here(const QString& name);

    // For the tests: the graph windows and the file name question.
    GraphWindows& graphs() { return graph_windows; }
    DocumentActions& documents() { return document_actions; }
    ResultsActions& results() { return results_actions; }
    /// The Results pane, between the equation list and the output pane.
    ResultsPane* results_pane() const { return results_pane_; }
    /// Shows or hides the Results pane; the equation list takes its room.
    void show_results_pane(bool shown);
    /// Options > "Desktop shortcuts" and "Desktop font": each switches and
    /// is kept for the next start.
    void toggle_desktop_shortcuts();
    void toggle_desktop_font();

public slots:
    // Help menu and Exit.
    void contents();
    void about();
    void quit_app();
    // The icon bar and the equation view.
    void icon_pressed(int id);
    void name_icon_buttons();
    void mouse(QPoint pos, int button, int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// Closing the window through its frame is the Exit command.
    void closeEvent(QCloseEvent* event) override;
    /// A document file dragged over the window is taken; dropped, it opens.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// The window's translations: chosen first, as the configuration is read.
    WindowLanguage language_;
    Workbench model;
    GraphWindows graph_windows;
    DocumentActions document_actions;
    EquationActions equation_actions;
    CalculationActions calculation_actions;
    ResultsActions results_actions;
    std::unique_ptr<MainMenus> menus;
    QClipboard* clipboard_ = nullptr;

    IconBar* icon_bar = nullptr;
    QLabel* equations_caption = nullptr;
    QLabel* output_caption = nullptr;
    QLabel* output_pane = nullptr;
    EquationFrame* view = nullptr;
    /// The equation list above the Results pane; the user drags the border.
    QSplitter* equations_and_results = nullptr;
    ResultsPane* results_pane_ = nullptr;
    /// The help window, a child of this window, made when first asked for.
    HelpWindow* help = nullptr;
    /// This window's recovery copies; none until start_recovery().
    std::unique_ptr<RecoveryKeeper> recovery;
    /// Asks about one copy; true when it was recovered.
    bool offer_copy(OrphanCopy& copy);
    /// The mark of the document this window has open; none until start_recovery().
    std::unique_ptr<OpenDocumentMark> open_mark;

    /// The desktop choices in force (desktop_options.h).
    bool desktop_shortcuts_ = false;
    bool desktop_font_ = false;
    /// The configuration file's defaults of the two.
    bool configured_desktop_shortcuts = false;
    bool configured_desktop_font = false;
    void apply_desktop_choices();
    /// The font of every window of the program.
    void use_font(const QFont& font);

    // Start-up (window_startup.cpp).
    void read_config(const std::optional<QString>& name);
    void apply_printer_config(const PrinterConfig& config);
    // Construction (mainwin.cpp).
    void build_layout();
    void place_resizable_widgets();
    void build_results_pane();
    /// The output pane's ground from the window's palette.
    void tint_output_pane();

    /// Names the document in the title and marks unsaved changes.
    void update_title();
    /// Ends the program: the log is closed and the event loop ends.
    void end_program();

    // Start-up messages (window_startup.cpp): the boxes of the configuration file
    // and of the -f document wait until the window is on screen, so that they
    // open over it.
    bool starting_up = true;
    std::vector<QString> startup_messages;
    void show_startup_messages();
};

}  // namespace zym
