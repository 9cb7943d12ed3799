// The main window's menus with their enabled states and check marks, and
// the handlers of the icon bar and the equation view.
#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "app/menu_mnemonics.h"
#include "app/messages.h"

// ---------------------------------------------------------------------------
// Menus

// Each menu title marks its Alt+letter mnemonic with "&". The letters are
// chosen to clash with no item's accelerator: Alt+O (Open) and Alt+H
// (Contents) are taken, so Options opens with Alt+T and Help with Alt+P.
QMenu* Math_Main::add_menu(const char* title) {
    return menubar->addMenu(QString::fromUtf8(title));
}

// Each item calls a parameterless member of the window; the checked flag that triggered carries is
// dropped. The action is returned so that the caller can put it in a list or keep it for later
// state changes.
QAction* Math_Main::add_item(QMenu* menu, const char* text, void (Math_Main::*slot)(),
                             const QKeySequence& key) {
    QAction* item = menu->addAction(QString::fromUtf8(text));
    item->setShortcut(key);
    connect(item, &QAction::triggered, this, slot);
    return item;
}

// Besides making the menus, this sorts items into selection_items and list_items, the two groups
// that are enabled and disabled together. An item left out of both either stays enabled or has its
// state set through a pointer of its own, as undo_item does. The initial states are set at the
// end, once all the items exist.
void Math_Main::build_menus() {
    menubar = new QMenuBar(this);
    // Keeps the bar inside the window on every platform, where place_resizable_widgets gives it
    // its place.
    menubar->setNativeMenuBar(false);
    // With the 12-point bold font the style's own item padding pushes "Help"
    // off a 500-pixel window; narrower padding keeps all seven menus in view.
    menubar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; background: palette(window); }"
                                          "QMenuBar::item { padding: 3px 5px; }"));

    QMenu* file = add_menu("&File");
    file_menu = file;
    add_item(file, "New", &Math_Main::new_, Qt::ALT | Qt::Key_N);
    add_item(file, "Open", &Math_Main::open_, Qt::ALT | Qt::Key_O);
    add_item(file, "Save", &Math_Main::save, Qt::ALT | Qt::Key_S);
    add_item(file, "Save As", &Math_Main::save_as, Qt::ALT | Qt::Key_A);
    recent_menu = file->addMenu(QString::fromUtf8(app_msg::RECENT_MENU));
    connect(recent_menu, &QMenu::aboutToShow, this, &Math_Main::fill_recent_menu);
    // Filled once here and again each time the submenu is about to open, so it is up to date when
    // it shows.
    fill_recent_menu();
    log_item = add_item(file, app_msg::LOG_TO_FILE_ITEM, &Math_Main::log_to_file, Qt::ALT | Qt::Key_L);
    file->addSeparator();
    add_item(file, "Exit", &Math_Main::quit_app, Qt::ALT | Qt::Key_X);

    QMenu* edit = add_menu("&Edit");
    // Items in selection_items need a current equation. Paste works without one and stays out of
    // the group.
    selection_items << add_item(edit, "Cut", &Math_Main::cut, Qt::CTRL | Qt::Key_X);
    add_item(edit, "Paste", &Math_Main::paste, Qt::CTRL | Qt::Key_V);
    selection_items << add_item(edit, "Copy", &Math_Main::copy, Qt::CTRL | Qt::Key_C);
    add_item(edit, "Copy Output", &Math_Main::CopyOutput, Qt::CTRL | Qt::Key_N);
    add_item(edit, "Clear", &Math_Main::clear);

    QMenu* eqns = add_menu("E&quations");
    add_item(eqns, "Enter", &Math_Main::enter, Qt::CTRL | Qt::Key_A);
    selection_items << add_item(eqns, "Edit", &Math_Main::edit_, Qt::CTRL | Qt::Key_E);
    // Items in list_items need only a non-empty list. Select belongs here because it must be
    // available when no equation is current.
    list_items << add_item(eqns, "Select", &Math_Main::select, Qt::CTRL | Qt::Key_S);
    list_items << add_item(eqns, "Delete", &Math_Main::delete_current, Qt::Key_Delete);
    // Ctrl+Z, which once brought back the last deleted equation, undoes any
    // change of the list, many steps deep; Redo makes it again.
    undo_item = add_item(eqns, app_msg::UNDO_ITEM, &Math_Main::undo, Qt::CTRL | Qt::Key_Z);
    redo_item = add_item(eqns, app_msg::REDO_ITEM, &Math_Main::redo, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // setShortcuts replaces the key given to add_item, so Ctrl+Shift+Z has to be named again
    // beside Ctrl+Y.
    redo_item->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    list_items << add_item(eqns, "Delete All", &Math_Main::delete_all, Qt::CTRL | Qt::Key_Delete);
    selection_items << add_item(eqns, "Tidy equation", &Math_Main::tidy);
    selection_items << add_item(eqns, "Simplify", &Math_Main::simplify);
    selection_items << add_item(eqns, "Set Variables", &Math_Main::set_variables, Qt::CTRL | Qt::Key_T);

    QMenu* evaluating = add_menu("E&valuating");
    selection_items << add_item(evaluating, "Evaluate", &Math_Main::evaluate, Qt::CTRL | Qt::Key_Equal)
                    << add_item(evaluating, "Integrate", &Math_Main::integrate, Qt::CTRL | Qt::Key_I)
                    << add_item(evaluating, "Find Root", &Math_Main::find_root, Qt::CTRL | Qt::Key_R)
                    << add_item(evaluating, "Differentiate", &Math_Main::differentiate, Qt::CTRL | Qt::Key_D)
                    << add_item(evaluating, "Power Series", &Math_Main::power_series, Qt::CTRL | Qt::Key_P)
                    << add_item(evaluating, "Ord Diff Eq", &Math_Main::ode, Qt::CTRL | Qt::Key_O);

    QMenu* graph = add_menu("&Graph");
    selection_items << add_item(graph, "Plot Graph", &Math_Main::plot_graph, Qt::CTRL | Qt::Key_G);
    add_item(graph, "Graph Pref", &Math_Main::graph_pref, Qt::CTRL | Qt::Key_F);
    // In neither group: update_graph_items enables it according to whether graph windows are open.
    delete_graphs_item = add_item(graph, "Delete graphs", &Math_Main::delete_graphs);

    QMenu* options = add_menu("Op&tions");
    add_item(options, "Sig Fig", &Math_Main::sig_fig);
    options->addSeparator();
    sci_item = add_item(options, "Sci Notation", &Math_Main::sci_not);
    // A click on a checkable item flips its mark before the handler runs; update_check_marks then
    // sets it from the model, which holds the real state.
    sci_item->setCheckable(true);
    radians_item = add_item(options, "Radians", &Math_Main::angle);
    radians_item->setCheckable(true);
    simplify_results_item = add_item(options, "Simplify results", &Math_Main::simplify_results);
    simplify_results_item->setCheckable(true);

    QMenu* help = add_menu("Hel&p");
    QAction* contents_item = add_item(help, "Contents", &Math_Main::contents, Qt::ALT | Qt::Key_H);
    // F1 is the desktop's help key; Alt+H stays the item's accelerator.
    contents_item->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_H), QKeySequence(QKeySequence::HelpContents)});
    help->addSeparator();
    add_item(help, "About", &Math_Main::about);

    // The popup has actions of its own, made without keys: the same key on two active actions of
    // one window would be ambiguous, and Qt would trigger neither.
    popup_menu = new QMenu(this);
    add_item(popup_menu, "Enter", &Math_Main::enter);
    selection_items << add_item(popup_menu, "Edit", &Math_Main::edit_)
                    << add_item(popup_menu, "Delete", &Math_Main::delete_current)
                    << add_item(popup_menu, "Tidy equation", &Math_Main::tidy);

    // Runs after the menus are filled, so that every item is there to be seen. The popup menu does
    // not hang from the menu bar and needs its own call.
    for (QAction* m : menubar->actions()) give_mnemonics(m->menu());
    give_mnemonics(popup_menu);
    update_selection_items();
    update_list_items();
    // Later changes to these two come from show_state, which asks the model's history.
    undo_item->setEnabled(false);
    redo_item->setEnabled(false);
    delete_graphs_item->setEnabled(false);
    update_check_marks();
}

// Equations are numbered from 1; a current number of 0 means that none is selected.
void Math_Main::update_selection_items() {
    for (QAction* item : selection_items) item->setEnabled(model.current() != 0);
}

void Math_Main::update_list_items() {
    for (QAction* item : list_items) item->setEnabled(model.equation_count() > 0);
}

// The null checks are needed because the constructor calls reset_settings, and through it this
// method, before build_menus has made the items. setChecked does not emit triggered, so setting a
// mark here does not run the item's handler.
void Math_Main::update_check_marks() {
    if (sci_item != nullptr) sci_item->setChecked(model.settings().scinot);
    if (radians_item != nullptr) radians_item->setChecked(model.settings().radians);
    if (simplify_results_item != nullptr) simplify_results_item->setChecked(model.simplify_results());
}

// ---------------------------------------------------------------------------
// Icon bar and equation view

void Math_Main::icon_pressed(int id) {
    // The buttons are not disabled when the list is empty, so the press is filtered here: with no
    // equations, id 1 still opens Enter while id 3 does nothing.
    if (model.equation_count() == 0 && id != 1) return;
    // The ids follow the order of the BUTTONS table in icon_bar.cpp. Moving an entry there without
    // moving its case here puts a picture on the wrong command.
    switch (id) {
        case 1: enter(); break;
        case 2: edit_(); break;
        case 3: delete_current(); break;
        case 4: tidy(); break;
        case 5: evaluate(); break;
        case 6: integrate(); break;
        case 7: find_root(); break;
        case 8: differentiate(); break;
        case 9: power_series(); break;
        case 10: ode(); break;
        case 11: plot_graph(); break;
        default: break;
    }
}

// Both buttons select the row first. For the right button this order matters: the popup's commands
// work on the current equation, and set_current also brings their enabled states up to date before
// the menu opens. popup() takes pos in screen coordinates.
void Math_Main::mouse(QPoint pos, int button, int row) {
    if (button == Qt::LeftButton) {
        set_current(row);
    } else if (button == Qt::RightButton) {
        set_current(row);
        popup_menu->popup(pos);
    }
}
