// The main window's menus, the icon bar and list view handlers, and the
// command slots.
#include <QApplication>
#include <QMessageBox>

#include "app/equation_frame.h"
#include "app/help_window.h"
#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/input.h"
#include "engine/error.h"
#include "engine/number_format.h"

// ---------------------------------------------------------------------------
// Menus

// Each menu title marks its Alt+letter mnemonic with "&". The letters are
// chosen to clash with no item's accelerator: Alt+O (Open) and Alt+H
// (Contents) are taken, so Options opens with Alt+T and Help with Alt+P.
QMenu* Math_Main::add_menu(const char* title) {
    // The bar owns the menu it creates here; callers use the returned pointer only to fill it.
    return menubar->addMenu(QString::fromUtf8(title));
}

// Makes one menu entry and wires it to a command slot. Without a key the default empty sequence
// leaves the item with no accelerator. The triggered signal carries a checked flag that the slots
// do not take, so Qt drops it. The returned action lets build_menus put it in selection_items or
// list_items, or keep it for later changes.
QAction* Math_Main::add_item(QMenu* menu, const char* text, void (Math_Main::*slot)(),
                             const QKeySequence& key) {
    QAction* item = menu->addAction(QString::fromUtf8(text));
    item->setShortcut(key);
    connect(item, &QAction::triggered, this, slot);
    return item;
}

// Builds the bar, the menus and the popup, and sorts the actions by when they may be used:
// selection_items need a current equation, list_items need a list that is not empty. An item
// placed in neither list, such as Enter or Paste, is not touched by the two update methods.
void Math_Main::build_menus() {
    menubar = new QMenuBar(this);
    // Keeps the bar inside the window on desktops that would otherwise move it to a global menu
    // bar.
    menubar->setNativeMenuBar(false);
    // With the 12-point bold font the style's own item padding pushes "Help"
    // off a 500-pixel window; narrower padding keeps all seven menus in view.
    menubar->setStyleSheet(QStringLiteral("QMenuBar { spacing: 0px; background: palette(window); }"
                                          "QMenuBar::item { padding: 3px 5px; }"));

    QMenu* file = add_menu("&File");
    add_item(file, "New", &Math_Main::new_, Qt::ALT | Qt::Key_N);
    add_item(file, "Open", &Math_Main::open_, Qt::ALT | Qt::Key_O);
    add_item(file, "Save", &Math_Main::save, Qt::ALT | Qt::Key_S);
    add_item(file, "Save As", &Math_Main::save_as, Qt::ALT | Qt::Key_A);
    log_item = add_item(file, msg::LOG_TO_FILE_ITEM, &Math_Main::log_to_file, Qt::ALT | Qt::Key_L);
    file->addSeparator();
    add_item(file, "Exit", &Math_Main::quit_app, Qt::ALT | Qt::Key_X);

    QMenu* edit = add_menu("&Edit");
    selection_items << add_item(edit, "Cut", &Math_Main::cut, Qt::CTRL | Qt::Key_X);
    add_item(edit, "Paste", &Math_Main::paste, Qt::CTRL | Qt::Key_V);
    selection_items << add_item(edit, "Copy", &Math_Main::copy, Qt::CTRL | Qt::Key_C);
    add_item(edit, "Copy Output", &Math_Main::CopyOutput, Qt::CTRL | Qt::Key_N);
    add_item(edit, "Clear", &Math_Main::clear);

    QMenu* eqns = add_menu("E&quations");
    add_item(eqns, "Enter", &Math_Main::enter, Qt::CTRL | Qt::Key_A);
    selection_items << add_item(eqns, "Edit", &Math_Main::edit_, Qt::CTRL | Qt::Key_E);
    // Select and Delete depend on the list, not on the selection, so they stay enabled when
    // equations exist but none is current. That is why delete_current has its own message for that
    // case.
    list_items << add_item(eqns, "Select", &Math_Main::select, Qt::CTRL | Qt::Key_S);
    list_items << add_item(eqns, "Delete", &Math_Main::delete_current, Qt::Key_Delete);
    undo_item = add_item(eqns, "Undo delete", &Math_Main::undo, Qt::CTRL | Qt::Key_Z);
    list_items << add_item(eqns, "Delete All", &Math_Main::delete_all, Qt::CTRL | Qt::Key_Delete);
    selection_items << add_item(eqns, "Tidy equation", &Math_Main::tidy);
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
    delete_graphs_item = add_item(graph, "Delete graphs", &Math_Main::delete_graphs);

    QMenu* options = add_menu("Op&tions");
    add_item(options, "Sig Fig", &Math_Main::sig_fig);
    options->addSeparator();
    sci_item = add_item(options, "Sci Notation", &Math_Main::sci_not);
    sci_item->setCheckable(true);
    radians_item = add_item(options, "Radians", &Math_Main::angle);
    radians_item->setCheckable(true);

    QMenu* help = add_menu("Hel&p");
    // setShortcuts replaces the key that add_item has just set, so Alt+H has to appear again in
    // the list next to the help key.
    QAction* contents_item = add_item(help, "Contents", &Math_Main::contents, Qt::ALT | Qt::Key_H);
    // F1 is the desktop's help key; Alt+H stays the item's accelerator.
    contents_item->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_H), QKeySequence(QKeySequence::HelpContents)});
    help->addSeparator();
    add_item(help, "About", &Math_Main::about);

    // The popup has actions of its own, so they join selection_items too and follow the selection
    // together with their counterparts in the bar. They are given no accelerators; those stay with
    // the bar's items.
    popup_menu = new QMenu(this);
    add_item(popup_menu, "Enter", &Math_Main::enter);
    selection_items << add_item(popup_menu, "Edit", &Math_Main::edit_)
                    << add_item(popup_menu, "Delete", &Math_Main::delete_current)
                    << add_item(popup_menu, "Tidy equation", &Math_Main::tidy);

    // Runs after the last item is added, because the update methods reach only the actions already
    // in their lists. Undo and Delete graphs start disabled and are in neither list, so they are
    // switched separately.
    update_selection_items();
    update_list_items();
    undo_item->setEnabled(false);
    delete_graphs_item->setEnabled(false);
    update_check_marks();
}

// Has to run after current changes; 0 means that no equation is current.
void Math_Main::update_selection_items() {
    for (QAction* item : selection_items) item->setEnabled(current != 0);
}

// Has to run after the list grows or shrinks. append_equation, take_equation and delete_all each
// call it for that reason.
void Math_Main::update_list_items() {
    for (QAction* item : list_items) item->setEnabled(!equations.empty());
}

// Sets the marks from the settings. Qt flips a checkable item's mark by itself on a click, and
// this brings it back in line with the setting. setChecked does not emit triggered, so the command
// is not started again. The null tests permit a call before the items exist.
void Math_Main::update_check_marks() {
    if (sci_item != nullptr) sci_item->setChecked(doc_settings.scinot);
    if (radians_item != nullptr) radians_item->setChecked(doc_settings.radians);
}

// ---------------------------------------------------------------------------
// Icon bar and equation view

void Math_Main::icon_pressed(int id) {
    // On an empty list every icon but Enter is ignored silently. With equations present but none
    // current, the call goes through and a command such as edit_ or tidy shows its own box.
    if (equations.empty() && id != 1) return;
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

// Makes the clicked row current on a left or right click; a row that is 0 or outside the list
// leaves none current. For the right button this comes before the popup opens, so Edit, Delete and
// Tidy act on the equation under the pointer. The position must be in screen coordinates, as
// QMenu::popup expects.
void Math_Main::mouse(QPoint pos, int button, int row) {
    if (button == Qt::LeftButton) {
        set_current(row);
    } else if (button == Qt::RightButton) {
        set_current(row);
        popup_menu->popup(pos);
    }
}

// ---------------------------------------------------------------------------
// Helpers of the list commands

bool Math_Main::need_current() {
    // Guard for commands that use the current equation. Disabled menu items are not enough, since
    // the icon bar calls the slots directly. After false the box has already been shown, so the
    // caller just returns.
    if (current != 0) return true;
    show_message(msg::ERROR_CAPTION, msg::NO_EQUATION_SELECTED);
    return false;
}

std::unique_ptr<Equation> Math_Main::parse_text(const QString& text, int* error_at) {
    // The byte array must outlive the parse, because the parser gets a pointer into it, and its
    // bytes are needed again below to convert the error position. For "é+)" with an error at byte
    // 3, the first three bytes decode to "é+", so the cursor goes to 2. A negative position means
    // unknown and is passed on as -1.
    const QByteArray bytes = text.toUtf8();
    try {
        return std::unique_ptr<Equation>(parser.parse(bytes.constData()));
    } catch (const error_struct& e) {
        // The parser counts bytes of UTF-8; the entry counts characters.
        if (error_at != nullptr)
            *error_at = parser.error_position < 0
                            ? -1
                            : static_cast<int>(QString::fromUtf8(bytes.left(parser.error_position)).size());
        show_error(e.code, e.text, e.text_owned);
        return nullptr;
    }
}

std::unique_ptr<Equation> Math_Main::ask_and_parse(const char* prompt, QString text) {
    // The dialog works on the address of text, which is this function's own copy, so the caller's
    // string stays as it was whatever the user types.
    Input dialog(QString::fromUtf8(prompt), &text, nullptr, this);
    int cursor = -1;
    for (;;) {
        // After a parse error the dialog opens again with the text that
        // failed, the cursor where the error is when the parser knows it.
        dialog.set_text(text, cursor);
        if (dialog.exec() != QDialog::Accepted) return nullptr;
        // A failed parse has already shown its box and stored a new cursor, so the loop simply
        // asks again. The way out without an equation is Cancel, which returns null.
        if (auto eq = parse_text(text, &cursor)) return eq;
    }
}

// Takes ownership and adds at the end, so existing numbers stay valid. The current number is left
// alone; callers set it afterwards.
void Math_Main::append_equation(std::unique_ptr<Equation> eq) {
    equations.push_back(std::move(eq));
    update_list_items();
}

// Removes equation n and hands its ownership to the caller. n must be from 1 to the list's size,
// as nothing here checks it. Later equations move down by one, and current is not adjusted, so the
// caller must call set_current afterwards.
std::unique_ptr<Equation> Math_Main::take_equation(int n) {
    auto it = equations.begin() + (n - 1);
    std::unique_ptr<Equation> eq = std::move(*it);
    equations.erase(it);
    if (second_equation == n) second_equation = 0;
    update_list_items();
    return eq;
}

// The log quotes an equation by its exact canonical text, not the list's
// display form: a logged line entered or pasted again is the same equation.
static QString equation_line(const char* start, int number, const Equation& eq) {
    // For number 3 and text "x+1" the line is the start text followed by "3 = x+1" and a line end.
    return QString::fromUtf8(start) + QString::number(number) + QStringLiteral(" = ") +
           QString::fromStdString(eq.text) + QLatin1Char('\n');
}

// ---------------------------------------------------------------------------
// Equation list commands

void Math_Main::enter() {
    std::unique_ptr<Equation> eq = ask_and_parse(msg::PROMPT_ENTER, QString());
    if (!eq) return;
    // Each equation carries its own angle flag, so a new one must take the document's setting
    // here; angle() later changes the flag on those in the list.
    eq->radians = doc_settings.radians;
    append_equation(std::move(eq));
    set_current(equation_count());
    // Logged after set_current, because the line uses current as the new equation's number.
    log.write(equation_line(msg::LOG_ENTER, current, *equation(current)));
}

void Math_Main::edit_() {
    if (!need_current()) return;
    const int n = current;
    // The old equation stays in the list until a new text has parsed, so Cancel leaves it
    // unchanged.
    std::unique_ptr<Equation> eq = ask_and_parse(msg::PROMPT_EDIT, QString::fromStdString(equation(n)->text));
    if (!eq) return;
    eq->radians = doc_settings.radians;
    equations[static_cast<size_t>(n - 1)] = std::move(eq);
    log.write(equation_line(msg::LOG_ALTER, n, *equation(n)));
    // The current number is the same but the object behind it is new, so the view has to read the
    // list again.
    refresh_view();
}

void Math_Main::select() {
    QString text = current != 0 ? QString::number(current) : QString();
    Input dialog(QString::fromUtf8(msg::PROMPT_SELECT), &text, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    bool is_number = false;
    // Text that is not a number clears is_number and is refused with the same message as a number
    // outside 1 to the count.
    const int n = text.toInt(&is_number);
    if (!is_number || n < 1 || n > equation_count()) {
        show_message(msg::ERROR_CAPTION, msg::NOT_AN_EQUATION_NUMBER);
        return;
    }
    set_current(n);
}

void Math_Main::delete_current() {
    if (current == 0) {
        show_message(msg::ERROR_CAPTION, msg::NOTHING_TO_DELETE);
        return;
    }
    const int n = current;
    // Undo is one level deep: the assignment destroys an equation still held from an earlier
    // deletion.
    undo_slot = take_equation(n);
    log.write(QString::fromUtf8(msg::LOG_DELETE) + QString::number(n) + QLatin1Char('\n'));
    // The equation that followed moves into number n; after the last one
    // the one before it becomes current.
    set_current(n <= equation_count() ? n : n - 1);
    undo_item->setEnabled(true);
}

// Puts the deleted equation at the end of the list, not back at its old number, and makes it
// current. The move leaves undo_slot null, so a second call returns at once.
void Math_Main::undo() {
    if (!undo_slot) return;
    append_equation(std::move(undo_slot));
    set_current(equation_count());
    undo_item->setEnabled(false);
}

void Math_Main::delete_all() {
    if (equations.empty()) return;
    // No is the default button, so pressing Return keeps the list.
    const auto answer = QMessageBox::question(this, QString::fromUtf8(msg::DELETE_ALL_CAPTION),
                                              QString::fromUtf8(msg::DELETE_ALL_QUESTION),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    // The selection is dropped before the list is emptied, so current does not name an equation
    // that is gone. undo_slot is left as it was: Undo can still bring back an earlier single
    // deletion, but not the equations cleared here.
    set_current(0);
    equations.clear();
    log.write(QString::fromUtf8(msg::LOG_DELETE_ALL));
    update_list_items();
    refresh_view();
}

void Math_Main::tidy() {
    if (!need_current()) return;
    Equation* eq = equation(current);
    try {
        // Both calls work in place on the equation the list owns. If the first throws, the second
        // is skipped; the view is refreshed in either case.
        parser.retidy(eq);
        parser.retidy_and_print(eq);
    } catch (const error_struct& e) {
        show_error(e.code, e.text, e.text_owned);
    }
    refresh_view();
}

void Math_Main::cut() {
    if (!need_current()) return;
    // The text must be copied before take_equation, whose result is discarded and so destroyed.
    // undo_slot is not filled, so a cut equation comes back through Paste rather than Undo. Unlike
    // after Delete, no neighbour becomes current.
    clipboard->setText(QString::fromStdString(equation(current)->text));
    take_equation(current);
    set_current(0);
}

void Math_Main::copy() {
    if (!need_current()) return;
    clipboard->setText(QString::fromStdString(equation(current)->text));
}

void Math_Main::paste() {
    // Each line of the clipboard that holds more than white space is one
    // equation; line numbers count every line, so an error names the line
    // as the user sees it.
    const QStringList lines = clipboard->text().split(QLatin1Char('\n'));
    QList<int> numbers;
    for (int i = 0; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty()) numbers << i;
    if (numbers.isEmpty()) {
        show_message(msg::ERROR_CAPTION, msg::NO_CLIPBOARD_TEXT);
        return;
    }
    const int before = equation_count();
    for (int i : numbers) {
        const QByteArray bytes = lines[i].toUtf8();
        std::unique_ptr<Equation> eq;
        try {
            // Parsed directly rather than through parse_text, which would show its box without the
            // line number.
            eq.reset(parser.parse(bytes.constData()));
        } catch (const error_struct& e) {
            // The lines before stay entered; the lines after are not tried.
            if (numbers.size() == 1)
                show_error(e.code, e.text, e.text_owned);
            else if (e.code != ERR_NONE)
                show_message(msg::ERROR_CAPTION,
                             QString::fromUtf8(msg::PASTE_LINE_ERROR).arg(i + 1).arg(error_text(e.code, e.text)));
            break;
        }
        eq->radians = doc_settings.radians;
        append_equation(std::move(eq));
    }
    // Selects the last equation added, also when a later line failed: with 4 in the list and two
    // good lines before a bad one, 6 becomes current. If the first line fails, the selection
    // stays.
    if (equation_count() > before) set_current(equation_count());
}

// Empties the clipboard; the equation list is not touched.
void Math_Main::clear() { clipboard->clear(); }

// Copies the text as the pane shows it, with the digits on display, and computes nothing anew.
void Math_Main::CopyOutput() { clipboard->setText(output_pane->text()); }

// ---------------------------------------------------------------------------
// Settings commands

void Math_Main::sig_fig() {
    QString text = QString::number(doc_settings.sigfig);
    Input dialog(QString::fromUtf8(msg::PROMPT_SIG_FIGS), &text, nullptr, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const int n = text.toInt();  // text that is not a number reads as 0
    if (!is_valid_sig_figs(n)) {
        show_message(msg::ERROR_CAPTION, msg::SIG_FIG_RANGE);
        return;
    }
    doc_settings.sigfig = n;
    // The parser is told separately from the document settings, so both must change together, and
    // before the view is refreshed. Cancel or a refused number returns earlier and changes
    // neither.
    parser.set_sig_figs(n);
    refresh_view();
    log.write(QString::number(n) + QString::fromUtf8(msg::LOG_SIG_FIGS));
}

void Math_Main::sci_not() {
    // Flips the setting first; the parser, the check mark, the view and the log line then all take
    // the new value.
    doc_settings.scinot = !doc_settings.scinot;
    parser.set_sci_notation(doc_settings.scinot);
    update_check_marks();
    refresh_view();
    log.write(QString::fromUtf8(doc_settings.scinot ? msg::LOG_SCI_ON : msg::LOG_SCI_OFF));
}

void Math_Main::angle() {
    doc_settings.radians = !doc_settings.radians;
    update_check_marks();
    log.write(QString::fromUtf8(doc_settings.radians ? msg::LOG_RADIANS : msg::LOG_DEGREES));
    // The flag is stored per equation, so changing the document setting alone would leave those
    // already in the list on the old unit.
    for (auto& eq : equations) eq->radians = doc_settings.radians;
}

// ---------------------------------------------------------------------------
// Help and Exit

void Math_Main::contents() {
    // One help window for the whole run; Contents brings it to the front.
    if (help == nullptr) help = new HelpWindow(this);
    // show opens a hidden window, while raise and activateWindow serve one that is already open
    // behind others.
    help->show();
    help->raise();
    help->activateWindow();
}

void Math_Main::about() { show_message(msg::ABOUT_CAPTION, msg::ABOUT_TEXT); }

void Math_Main::quit_app() {
    // The log is closed before the event loop is told to end. exit only makes the loop return, so
    // control comes back here first.
    log.close();
    QCoreApplication::exit(0);
}


