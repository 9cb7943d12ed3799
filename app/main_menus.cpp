/*
 * Turns one table of rows into the menu bar, the context menu and the results menu, then keeps
 * their items in step with the workbench and the window. The constructor walks the table once and
 * files each action by what it needs later: keys that may be swapped, a condition for being
 * enabled, a check mark. Later calls go through those lists and never read the table again. Every
 * triggered action ends in the one run function, which gets the row's command.
 */
#include "app/main_menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "app/menu_mnemonics.h"
#include "app/messages.h"
#include "app/shortcut_set.h"
#include "workbench/workbench.h"

namespace zym {

namespace {

// Each menu title marks its Alt+letter mnemonic with "&". The letters are
// chosen to clash with no item's accelerator: Alt+O (Open) and Alt+H
// (Contents) are taken, so Options opens with Alt+T and Help with Alt+P.
constexpr TranslatableText TITLES[] = {
    TRANSLATABLE("menu", "&File"),      TRANSLATABLE("menu", "&Edit"),  TRANSLATABLE("menu", "E&quations"),
    TRANSLATABLE("menu", "E&valuating"), TRANSLATABLE("menu", "&Graph"), TRANSLATABLE("menu", "Op&tions"),
    TRANSLATABLE("menu", "Hel&p"),
};
// The values index the constructor's list of menus. FILE_MENU to HELP (0 to 6) must follow the
// order of TITLES, and CONTEXT (7) and RESULTS (8) the order in which those two menus are
// appended. The bar's menus must stay before CONTEXT, since a comparison with it tells them from
// the others.
enum Menu { FILE_MENU, EDIT, EQUATIONS, EVALUATING, GRAPH, OPTIONS, HELP, CONTEXT, RESULTS };

enum class Kind { item, separator, recent };

// One line of the table. Only rows of kind item become actions; for the other kinds the command,
// keys, condition and mark are not read.
struct Row {
    Menu menu;
    Kind kind;
    TranslatableText text;
    Command command;
    QList<QKeySequence> keys;
    Enabled enabled = Enabled::always;
    Mark mark = Mark::none;
};

// The mark comes last, so a row that has one must also write out its keys and its condition, even
// when they are empty and always.
Row item(Menu menu, TranslatableText text, Command command, QList<QKeySequence> keys = {},
         Enabled enabled = Enabled::always, Mark mark = Mark::none) {
    return {menu, Kind::item, text, command, std::move(keys), enabled, mark};
}

// The command is a filler: the constructor goes on to the next row before it would make an action
// of it.
Row separator(Menu menu) { return {menu, Kind::separator, {}, Command::about, {}}; }

// A bare key converts to QKeyCombination too, so Delete and Ctrl+Shift+Z can be written the same
// way.
QKeySequence key(QKeyCombination combination) { return QKeySequence(combination); }

/// Every item of the menus, in order.
std::vector<Row> menu_table() {
    using C = Command;
    using E = Enabled;
    const auto ctrl = [](Qt::Key k) { return key(Qt::CTRL | k); };
    const auto alt = [](Qt::Key k) { return key(Qt::ALT | k); };
    return {
        item(FILE_MENU, TRANSLATABLE("menu", "New"), C::new_, {alt(Qt::Key_N)}),
        item(FILE_MENU, TRANSLATABLE("menu", "Open"), C::open_, {alt(Qt::Key_O)}),
        item(FILE_MENU, TRANSLATABLE("menu", "Save"), C::save, {alt(Qt::Key_S)}),
        // The desktop's free keys beside the defined ones (shortcut_set.h
        // has the desktop's set, which also takes Ctrl+N, Ctrl+O and Ctrl+S).
        item(FILE_MENU, TRANSLATABLE("menu", "Save As"), C::save_as, {alt(Qt::Key_A), key(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
        {FILE_MENU, Kind::recent, app_msg::RECENT_MENU, C::open_, {}},
        item(FILE_MENU, app_msg::LOG_TO_FILE_ITEM, C::log_to_file, {alt(Qt::Key_L)}),
        separator(FILE_MENU),
        item(FILE_MENU, TRANSLATABLE("menu", "Exit"), C::quit_app, {alt(Qt::Key_X), ctrl(Qt::Key_Q)}),

        item(EDIT, TRANSLATABLE("menu", "Cut"), C::cut, {ctrl(Qt::Key_X)}, E::selection),
        item(EDIT, TRANSLATABLE("menu", "Paste"), C::paste, {ctrl(Qt::Key_V)}),
        item(EDIT, TRANSLATABLE("menu", "Copy"), C::copy, {ctrl(Qt::Key_C)}, E::selection),
        item(EDIT, TRANSLATABLE("menu", "Copy Output"), C::CopyOutput, {ctrl(Qt::Key_N)}),
        item(EDIT, TRANSLATABLE("menu", "Clear"), C::clear),
        separator(EDIT),
        item(EDIT, app_msg::EXPORT_RESULTS_ITEM, C::export_results, {}, E::results),
        item(EDIT, app_msg::CLEAR_RESULTS_ITEM, C::clear_results, {}, E::results),

        item(EQUATIONS, TRANSLATABLE("menu", "Enter"), C::enter, {ctrl(Qt::Key_A)}),
        item(EQUATIONS, TRANSLATABLE("menu", "Edit"), C::edit_, {ctrl(Qt::Key_E)}, E::selection),
        item(EQUATIONS, TRANSLATABLE("menu", "Select"), C::select, {ctrl(Qt::Key_S)}, E::list),
        item(EQUATIONS, TRANSLATABLE("menu", "Delete"), C::delete_current, {key(Qt::Key_Delete)}, E::list),
        // Ctrl+Z, which once brought back the last deleted equation, undoes
        // any change of the list, many steps deep; Redo makes it again.
        item(EQUATIONS, app_msg::UNDO_ITEM, C::undo, {ctrl(Qt::Key_Z)}, E::undo),
        item(EQUATIONS, app_msg::REDO_ITEM, C::redo, {key(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Y)}, E::redo),
        item(EQUATIONS, TRANSLATABLE("menu", "Delete All"), C::delete_all, {ctrl(Qt::Key_Delete)}, E::list),
        item(EQUATIONS, TRANSLATABLE("menu", "Tidy equation"), C::tidy, {}, E::selection),
        item(EQUATIONS, TRANSLATABLE("menu", "Simplify"), C::simplify, {}, E::selection),
        item(EQUATIONS, TRANSLATABLE("menu", "Set Variables"), C::set_variables, {ctrl(Qt::Key_T)}, E::selection),

        item(EVALUATING, TRANSLATABLE("menu", "Evaluate"), C::evaluate, {ctrl(Qt::Key_Equal)}, E::selection),
        item(EVALUATING, TRANSLATABLE("menu", "Integrate"), C::integrate, {ctrl(Qt::Key_I)}, E::selection),
        item(EVALUATING, TRANSLATABLE("menu", "Find Root"), C::find_root, {ctrl(Qt::Key_R)}, E::selection),
        item(EVALUATING, TRANSLATABLE("menu", "Differentiate"), C::differentiate, {ctrl(Qt::Key_D)}, E::selection),
        item(EVALUATING, TRANSLATABLE("menu", "Power Series"), C::power_series, {ctrl(Qt::Key_P)}, E::selection),
        item(EVALUATING, TRANSLATABLE("menu", "Ord Diff Eq"), C::ode, {ctrl(Qt::Key_O)}, E::selection),

        item(GRAPH, TRANSLATABLE("menu", "Plot Graph"), C::plot_graph, {ctrl(Qt::Key_G)}, E::selection),
        item(GRAPH, TRANSLATABLE("menu", "Graph Pref"), C::graph_pref, {ctrl(Qt::Key_F)}),
        item(GRAPH, TRANSLATABLE("menu", "Delete graphs"), C::delete_graphs, {}, E::graphs),

        item(OPTIONS, TRANSLATABLE("menu", "Sig Fig"), C::sig_fig),
        separator(OPTIONS),
        item(OPTIONS, TRANSLATABLE("menu", "Sci Notation"), C::sci_not, {}, E::always, Mark::sci_notation),
        item(OPTIONS, TRANSLATABLE("menu", "Radians"), C::angle, {}, E::always, Mark::radians),
        item(OPTIONS, TRANSLATABLE("menu", "Simplify results"), C::simplify_results, {}, E::always, Mark::simplify_results),
        separator(OPTIONS),
        item(OPTIONS, app_msg::SHOW_RESULTS_ITEM, C::show_results, {}, E::always, Mark::results_shown),
        item(OPTIONS, app_msg::KEEP_RESULTS_ITEM, C::keep_results, {}, E::always, Mark::results_kept),
        separator(OPTIONS),
        item(OPTIONS, app_msg::DESKTOP_SHORTCUTS_ITEM, C::desktop_shortcuts, {}, E::always, Mark::desktop_shortcuts),
        item(OPTIONS, app_msg::DESKTOP_FONT_ITEM, C::desktop_font, {}, E::always, Mark::desktop_font),

        // F1 is the desktop's help key; Alt+H stays the item's accelerator.
        item(HELP, TRANSLATABLE("menu", "Contents"), C::contents, {alt(Qt::Key_H), QKeySequence(QKeySequence::HelpContents)}),
        separator(HELP),
        item(HELP, TRANSLATABLE("menu", "About"), C::about),

        item(CONTEXT, TRANSLATABLE("menu", "Enter"), C::enter),
        item(CONTEXT, TRANSLATABLE("menu", "Edit"), C::edit_, {}, E::selection),
        item(CONTEXT, TRANSLATABLE("menu", "Delete"), C::delete_current, {}, E::selection),
        item(CONTEXT, TRANSLATABLE("menu", "Tidy equation"), C::tidy, {}, E::selection),

        // The Results pane's items; its list takes their keys while it has
        // the focus, before the window's Copy and Delete.
        item(RESULTS, app_msg::COPY_VALUE_ITEM, C::copy_value, {ctrl(Qt::Key_C)}, E::result_selected),
        item(RESULTS, app_msg::COPY_ROW_ITEM, C::copy_row, {key(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, E::result_selected),
        item(RESULTS, app_msg::SELECT_EQUATION_ITEM, C::select_equation, {key(Qt::Key_Return), key(Qt::Key_Enter)},
             E::result_selected),
        item(RESULTS, app_msg::RUN_AGAIN_ITEM, C::run_again, {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)},
             E::result_selected),
        item(RESULTS, app_msg::DELETE_ENTRY_ITEM, C::delete_entry, {key(Qt::Key_Delete)}, E::result_selected),
    };
}

// The workbench answers for the equations, their history and the results, the window state for
// open graphs and the selected result. A current() of 0 counts as no selection: with three
// equations in the list and current() at 0, Delete All is enabled but Edit is not.
bool is_enabled(Enabled when, const Workbench& bench, const WindowState& window) {
    switch (when) {
        case Enabled::always: return true;
        case Enabled::selection: return bench.current() != 0;
        case Enabled::list: return bench.equation_count() > 0;
        case Enabled::undo: return bench.history().can_undo();
        case Enabled::redo: return bench.history().can_redo();
        case Enabled::graphs: return window.has_graphs;
        case Enabled::results: return !bench.results().empty();
        case Enabled::result_selected: return window.result_selected;
    }
    // A value that no case names leaves the item enabled. The switch has no default label, so the
    // compiler can warn when an enumerator is forgotten.
    return true;
}

bool is_checked(Mark mark, const Workbench& bench, const WindowState& window) {
    switch (mark) {
        case Mark::none: return false;
        case Mark::sci_notation: return bench.settings().scinot;
        case Mark::radians: return bench.settings().radians;
        case Mark::simplify_results: return bench.simplify_results();
        case Mark::results_shown: return window.results_shown;
        case Mark::results_kept: return window.results_kept;
        case Mark::desktop_shortcuts: return window.desktop_shortcuts;
        case Mark::desktop_font: return window.desktop_font;
    }
    return false;
}

}  // namespace

// The actions and menus belong to the window or the bar through their Qt parents, so the lists
// filled here only point to them and must not be used after the window is gone.
MainMenus::MainMenus(QWidget* window, Run run) {
    bar_ = new QMenuBar(window);
    bar_->setObjectName(QStringLiteral("menu_bar"));
    // Keeps the bar inside the window on desktops that would otherwise show it in a bar of their
    // own, where the style sheet below would have no effect.
    bar_->setNativeMenuBar(false);
    // With the 12-point bold font the style's own item padding pushes "Help"
    // off a 500-pixel window; narrower padding keeps all seven menus in view.
    bar_->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; background: palette(window); }"
                                       "QMenuBar::item { padding: 3px 5px; }"));
    QList<QMenu*> menus;
    for (const TranslatableText title : TITLES) menus << bar_->addMenu(text(title));
    context_ = new QMenu(window);
    context_->setObjectName(QStringLiteral("context_menu"));
    menus << context_;
    results_ = new QMenu(window);
    results_->setObjectName(QStringLiteral("results_menu"));
    menus << results_;
    file_ = menus[FILE_MENU];

    for (const Row& row : menu_table()) {
        QMenu* menu = menus[row.menu];
        if (row.kind == Kind::separator) {
            menu->addSeparator();
            continue;
        }
        if (row.kind == Kind::recent) {
            // Only the submenu is made here, at its place in the order and without entries. It is
            // not added to items_, so item_text() for open_ finds the Open item.
            recent_ = menu->addMenu(text(row.text));
            continue;
        }
        QAction* action = menu->addAction(text(row.text));
        action->setShortcuts(row.keys);
        // Only the bar's items change keys with the shortcut set. The context menu repeats
        // commands of the bar without keys, because Qt triggers neither of two actions that share
        // a key in the same window. The defined keys are kept beside the action, since
        // setShortcuts() replaces those it holds.
        if (row.menu < CONTEXT) keyed_.push_back({action, row.command, row.keys});
        if (row.menu == RESULTS) {
            // Shown in the menu; the pane's list takes the keys itself.
            action->setShortcutContext(Qt::WidgetShortcut);
            // One entry for each key, so a command with two, such as Return and Enter, is found by
            // either.
            for (const QKeySequence& k : row.keys) results_keys_.emplace_back(k, row.command);
        }
        // Both captures are copies: the table is a temporary that ends with the loop, and run is a
        // parameter, while the action lives on.
        QObject::connect(action, &QAction::triggered, window, [run, command = row.command] { run(command); });
        if (row.enabled != Enabled::always) enabled_.emplace_back(action, row.enabled);
        if (row.mark != Mark::none) {
            action->setCheckable(true);
            marks_.emplace_back(action, row.mark);
        }
        if (row.command == Command::log_to_file) log_item_ = action;
        // Recorded in table order, so for a command that is in the bar and in the context menu the
        // bar's item comes first.
        items_.emplace_back(row.command, action);
    }
    // Done after the loop, when each menu holds all its items.
    for (QMenu* menu : menus) give_mnemonics(menu);
}

// Gives the text as it is seen in the menu, without the mnemonic mark. The first item with the
// command decides; the result is empty when there is none.
QString MainMenus::item_text(Command command) const {
    for (const auto& [item_command, action] : items_) {
        if (item_command != command) continue;
        // A lone '&' marks the mnemonic; a doubled one stands for itself.
        QString text = action->text();
        // The control character holds the place of a doubled mark while the single ones are
        // removed: "&Cut && Paste" becomes "&Cut \x01 Paste", then "Cut \x01 Paste", then "Cut &
        // Paste". Without this step the removal would take the doubled marks as well.
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        return text;
    }
    return {};
}

// Looks up one key press among the keys of the results items. Modifiers count, so Return gives
// select_equation and Ctrl+Return gives run_again; a key that no results row names gives none.
std::optional<Command> MainMenus::results_command(QKeyCombination key) const {
    for (const auto& [sequence, command] : results_keys_) {
        // One key press cannot complete a sequence of several, so only sequences of length 1 are
        // compared.
        if (sequence.count() == 1 && sequence[0] == key) return command;
    }
    return std::nullopt;
}

// Each call starts from the keys defined in the table, not from those now on the action, so
// switching back and forth does not build on the set used before.
void MainMenus::use_shortcuts(bool desktop) {
    const ShortcutSet set = desktop ? ShortcutSet::desktop : ShortcutSet::defined;
    for (const KeyedItem& k : keyed_) k.action->setShortcuts(keys_in(set, k.command, k.defined));
}

// Nothing here listens to the workbench or the window, so this must be called after a change that
// an item's state or mark depends on.
void MainMenus::update(const Workbench& bench, const WindowState& window) {
    for (const auto& [action, when] : enabled_) action->setEnabled(is_enabled(when, bench, window));
    // Qt flips a checkable item by itself when it is triggered. Setting the mark from the real
    // state puts it right when the command changed nothing, and setChecked() does not emit
    // triggered, so no command runs again.
    for (const auto& [action, mark] : marks_) action->setChecked(is_checked(mark, bench, window));
    const QString log_text = text(bench.log().is_on() ? app_msg::STOP_LOGGING_ITEM : app_msg::LOG_TO_FILE_ITEM);
    // The item's text may carry a mnemonic mark, so it is compared without it; otherwise the two
    // could differ at every update and the text would be set each time. The pointer is set by the
    // table's log_to_file row, which must therefore stay.
    if (QString(log_item_->text()).remove(QLatin1Char('&')) != log_text) {
        log_item_->setText(log_text);
        // The new text replaced the old one together with its mark, so the File menu is given its
        // letters again.
        give_mnemonics(file_);
    }
}

}  // namespace zym
