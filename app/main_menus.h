#pragma once
// The main window's menu bar and the context menu of the equation list,
// built from one table of items. Each item runs one command; whether it is
// enabled, checked or how it reads follows from the workbench alone.

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace zym {

class Workbench;

/// Every command of the main window's menus and icon bar.
enum class Command {
    new_, open_, save, save_as, log_to_file, quit_app,
    cut, paste, copy, CopyOutput, clear,
    enter, edit_, select, delete_current, undo, redo, delete_all, tidy, simplify, set_variables,
    evaluate, integrate, find_root, differentiate, power_series, ode,
    plot_graph, graph_pref, delete_graphs,
    sig_fig, sci_not, angle, simplify_results,
    contents, about,
    export_results, clear_results, show_results, keep_results,
    copy_value, copy_row, select_equation, run_again, delete_entry,
    desktop_shortcuts, desktop_font,
};

/// When an item is enabled.
enum class Enabled { always, selection, list, undo, redo, graphs, results, result_selected };
/// What an item's check mark shows.
enum class Mark {
    none, sci_notation, radians, simplify_results, results_shown, results_kept, desktop_shortcuts, desktop_font
};

/// What the items follow beside the workbench: the window's own state.
struct WindowState {
    bool has_graphs = false;
    bool result_selected = false;  ///< a row of the Results pane
    bool results_shown = true;
    bool results_kept = true;
    bool desktop_shortcuts = false;  ///< the desktop's set of accelerators
    bool desktop_font = false;
};

class MainMenus {
public:
    using Run = std::function<void(Command)>;

    /// Builds the menu bar and the context menu as children of the window;
    /// every item calls `run` with its command.
    MainMenus(QWidget* window, Run run);
    MainMenus(const MainMenus&) = delete;
    MainMenus& operator=(const MainMenus&) = delete;

    QMenuBar* bar() const { return bar_; }
    QMenu* context_menu() const { return context_; }
    /// The File menu's "Recent documents", which the document actions fill.
    QMenu* recent_menu() const { return recent_; }
    /// The context menu of the Results pane.
    QMenu* results_menu() const { return results_; }
    /// The Results pane's command of a key, as its context menu shows it.
    std::optional<Command> results_command(QKeyCombination key) const;

    /// The text of the command's first item, without its mnemonic mark.
    QString item_text(Command command) const;

    /// Enabled states, check marks and the log item's text from the workbench.
    void update(const Workbench& bench, const WindowState& window);
    /// The accelerators of the menu bar's items from the set
    /// (shortcut_set.h); the defined set at first.
    void use_shortcuts(bool desktop);

private:
    QMenuBar* bar_ = nullptr;
    QMenu* context_ = nullptr;
    QMenu* file_ = nullptr;
    QMenu* recent_ = nullptr;
    QMenu* results_ = nullptr;
    std::vector<std::pair<QKeySequence, Command>> results_keys_;
    QAction* log_item_ = nullptr;
    std::vector<std::pair<Command, QAction*>> items_;
    std::vector<std::pair<QAction*, Enabled>> enabled_;
    std::vector<std::pair<QAction*, Mark>> marks_;
    /// The menu bar's items with their keys in the menu table.
    struct KeyedItem {
        QAction* action;
        Command command;
        QList<QKeySequence> defined;
    };
    std::vector<KeyedItem> keyed_;
};

}  // namespace zym
