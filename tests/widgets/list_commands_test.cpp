// The equation list commands driven as a user drives them: menu items,
// accelerators, the icon bar, the context menu and clicks on the rows, with
// the Input dialog and the message boxes answered. The checks are on what
// the user sees: the rows of the view, the selection, the menu states, the
// clipboard, the boxes and the log file.
#include <QClipboard>

#include <memory>

#include "app/equation_frame.h"
#include "app/icon_bar.h"
#include "app/mainwin.h"
#include "engine/print/display_text.h"
#include "tests/typed_numbers.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

// Each test function, and each row of its data, runs between init() and cleanup() on a window of
// its own. The helpers compare texts in their printed form, so a test lists what it types and
// canonical() turns that into what the list should show.
class ListCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void enter_shows_the_canonical_text_data();
    void enter_shows_the_canonical_text();
    void enter_asks_again_after_a_parse_error();
    void enter_cancelled_adds_nothing();
    void edit_replaces_the_equation_in_place_data();
    void edit_replaces_the_equation_in_place();
    void edit_offers_a_long_text_whole();
    void commands_need_a_selection_data();
    void commands_need_a_selection();
    void select_takes_a_valid_number_data();
    void select_takes_a_valid_number();
    void clicks_on_rows_select_data();
    void clicks_on_rows_select();
    void delete_renumbers_and_undo_puts_it_back_data();
    void delete_renumbers_and_undo_puts_it_back();
    void undo_goes_back_step_by_step_and_redo_forward();
    void delete_all_asks_first();
    void delete_all_answers_no_to_return();
    void tidy_keeps_the_list_and_writes_nothing_data();
    void tidy_keeps_the_list_and_writes_nothing();
    void simplify_collects_and_writes_nothing();
    void cut_then_paste_moves_to_the_end();
    void copy_puts_the_text_on_the_clipboard();
    void paste_reports_bad_clipboard_data();
    void paste_reports_bad_clipboard();
    void clear_empties_the_clipboard();
    void retry_and_edit_place_the_cursor_data();
    void retry_and_edit_place_the_cursor();
    void keys_and_double_click_on_the_list();
    void dialogs_open_over_the_window();
    void edit_then_ok_keeps_every_number_data();
    void edit_then_ok_keeps_every_number();

private:
    // Owns the window; view and icons point to children of it and are valid only from init() to
    // cleanup().
    std::unique_ptr<Math_Main> window;
    EquationFrame* view = nullptr;
    IconBar* icons = nullptr;
    // Lives as long as the test object, so the session log has the same path in every test.
    QTemporaryDir dir;
    // Prints typed texts as the program stores them; the short numbers of
    // these tests show the same in the list at the default figures.
    EqnParser printer;

    QString canonical(const QString& typed);
    QStringList canonical(const QStringList& typed);
    // Returns a result because QVERIFY leaves only the function it stands in: a check in here
    // would not stop the calling test. Callers wrap the call in QVERIFY.
    [[nodiscard]] bool enter_all(const QStringList& texts);
    QStringList rows() const;
    // Counts characters of the decoded log, not bytes. init() does not touch it, so a test that
    // wants only its own lines calls forget_log() first.
    int log_start = 0;
    /// What the log received since the last forget_log().
    QString log_text() const;
    void forget_log() { log_start = whole_log().size(); }
    QString whole_log() const;
    QString states() const;
    void activate();
    // Each route reads only its own arguments: menu and text for "menu", key and modifiers for
    // "accelerator", icon for "icon", text or context_text for "context". The rest are ignored, so
    // one call serves all rows of a test.
    void run(const QString& route, const QString& menu, const QString& text, int icon, Qt::Key key,
             Qt::KeyboardModifiers modifiers, const QString& context_text = {});
};

void ListCommandsTest::init() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    view = window->findChild<EquationFrame*>();
    icons = window->findChild<IconBar*>();
    // The printer must use the figures of the window, or canonical() could print numbers
    // differently from the program.
    printer.set_sig_figs(window->workbench().settings().sigfig);
    window->show();
    activate();
    // The tests that compare the log without calling forget_log() count on it starting empty here.
    QVERIFY(window->workbench().log().open(dir.filePath("session.log")));
    // The clipboard belongs to the application and outlives the window, so text from an earlier
    // test would otherwise still be there to paste.
    QApplication::clipboard()->clear();
}

// Destroys the window before the next init() builds one. Left to the assignment there, the old
// window would still exist while the new one is made.
void ListCommandsTest::cleanup() { window.reset(); }

// Shortcuts of a window fire only while it is active, so this comes before key presses sent to the
// window. A wait that fails marks the test as failed but leaves only this function.
void ListCommandsTest::activate() {
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Takes only text that parses, since the result is used without a check. The equation is freed on
// return; only its text is kept.
QString ListCommandsTest::canonical(const QString& typed) {
    std::unique_ptr<Equation> eq(printer.parse(typed.toUtf8().constData()));
    return QString::fromStdString(eq->text);
}

QStringList ListCommandsTest::canonical(const QStringList& typed) {
    QStringList texts;
    for (const QString& t : typed) texts << canonical(t);
    return texts;
}

/// Enters the texts through the Enter dialog; true when all were added.
bool ListCommandsTest::enter_all(const QStringList& texts) {
    // The script ends with this function, so it never overlaps the one a test makes afterwards.
    DialogScript script;
    for (const QString& t : texts) {
        // The step is queued before the command is triggered, because trigger() does not return
        // until the modal dialog has closed.
        script.type(t);
        item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    }
    // No step may be left, one dialog must have opened for each text, and the list must hold just
    // these texts. The last part means the list has to be empty at the start: adding two texts to
    // a list of one gives 3, not 2, and the result is false.
    return script.pending() == 0 && script.seen.size() == texts.size() &&
           window->workbench().equation_count() == int(texts.size());
}

// Rows count from 1, with the number in column 0 and the text in column 1. A row with the wrong
// number adds an extra entry, so a list of three with one bad number gives four strings and
// matches no expected list.
QStringList ListCommandsTest::rows() const {
    QStringList texts;
    for (int r = 1; r <= view->row_count(); ++r) {
        if (view->cell_text(r, 0) != QString::number(r)) texts << "bad number";
        texts << view->cell_text(r, 1);
    }
    return texts;
}

// Reads the file anew on each call while the program still has it open. A file that cannot be read
// gives "no log", so a check for an empty log does not pass by mistake.
QString ListCommandsTest::whole_log() const {
    QFile log(dir.filePath("session.log"));
    if (!log.open(QIODevice::ReadOnly)) return "no log";
    return QString::fromUtf8(log.readAll());
}

QString ListCommandsTest::log_text() const { return whole_log().mid(log_start); }

/// The states of the items that follow the list: selection-dependent "Edit",
/// list-dependent "Select" and "Delete All", and the history's "Undo" and "Redo".
QString ListCommandsTest::states() const {
    // The names come out in the order of the loop, not of the menu, and the tests compare the
    // joined string. With nothing enabled it is empty.
    QStringList on;
    for (const char* text : {"Edit", "Select", "Delete All", "Undo", "Redo"})
        if (item(widget_test::menu_bar(window.get()), "Equations", text)->isEnabled()) on << text;
    return on.join(", ");
}

/// Runs a command by one of the ways a user has to it.
void ListCommandsTest::run(const QString& route, const QString& menu, const QString& text, int icon, Qt::Key key,
                           Qt::KeyboardModifiers modifiers, const QString& context_text) {
    if (route == "menu") {
        item(widget_test::menu_bar(window.get()), menu, text)->trigger();
    } else if (route == "accelerator") {
        // Without this the key press could reach a window that is not active, and its shortcut
        // would not fire.
        activate();
        QTest::keyClick(window.get(), key, modifiers);
    } else if (route == "icon") {
        QTest::mouseClick(icons->button(icon), Qt::LeftButton);
    } else if (route == "context") {
        widget_test::QuietPlatform quiet;
        const int row = window->workbench().current();
        // The click goes to the current row, so the menu acts on the equation the test selected:
        // for row 2 that is one row height plus 15 pixels down. With no current row it goes 5
        // pixels above the lower edge, which lies below the rows while the list is short.
        const QPoint at(100, row > 0 ? (row - 1) * EquationFrame::ROW_HEIGHT + 15 : view->viewport()->height() - 5);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
        // The menu may appear only after some events have run, so its visibility is waited for and
        // not checked once.
        QTRY_VERIFY(widget_test::context_menu(window.get())->isVisible());
        // An entry can be worded differently in the context menu; an empty context_text means it
        // is worded as in the menu bar.
        QAction* action = item(widget_test::context_menu(window.get()), context_text.isEmpty() ? text : context_text);
        // The menu is closed before the command runs, as when a user picks an entry. Otherwise the
        // popup would still be open while the command shows its modal dialog.
        widget_test::context_menu(window.get())->close();
        action->trigger();
    }
}

// ---------------------------------------------------------------------------

void ListCommandsTest::enter_shows_the_canonical_text_data() {
    QTest::addColumn<QString>("route");
    for (const char* route : {"menu", "accelerator", "icon", "context"}) QTest::newRow(route) << route;
}

void ListCommandsTest::enter_shows_the_canonical_text() {
    QFETCH(QString, route);
    // One equation is there first, so the test also shows that a new one goes to the end and takes
    // over the selection.
    QVERIFY(enter_all({"y*2"}));
    DialogScript script;
    script.type("x+1", route == "accelerator");
    run(route, "Equations", "Enter", 1, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].text, QStringLiteral("Enter equation"));
    QCOMPARE(script.seen[0].field, QString());
    QCOMPARE(rows(), canonical(QStringList{"y*2", "x+1"}));
    // Without this check the comparison of the rows would also pass if the list showed the text
    // just as it was typed.
    QVERIFY(canonical("x+1") != "x+1");  // the view shows the printed text, not the typed one
    QCOMPARE(window->workbench().current(), 2);
    QCOMPARE(view->selected_row(), 2);
    QCOMPARE(states(), QStringLiteral("Edit, Select, Delete All, Undo"));
    // forget_log() was not called, so the entry made by enter_all() is part of the expected log
    // too.
    QCOMPARE(log_text(), "Enter equation 1 = " + canonical("y*2") + "\nEnter equation 2 = " + canonical("x+1") + "\n");
}

void ListCommandsTest::enter_asks_again_after_a_parse_error() {
    DialogScript script;
    // Three windows in a row: the dialog gets "(x+1", the box reports the error, and the dialog
    // that opens again gets ")*2" added to the text it still holds, which makes "(x+1)*2".
    script.type("(x+1").answer_box().append(")*2");
    item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[1].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[1].text, QStringLiteral("Incorrect use of brackets"));
    // The dialog opens again with the text that failed.
    QCOMPARE(script.seen[2].field, QStringLiteral("(x+1"));
    QCOMPARE(rows(), QStringList{canonical("(x+1)*2")});
}

void ListCommandsTest::enter_cancelled_adds_nothing() {
    DialogScript script;
    // The cancel answers the second dialog, the one that follows the error box, so the failed text
    // is dropped after a retry was offered.
    script.type("(x+1").answer_box().cancel();
    item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[2].field, QStringLiteral("(x+1"));
    QCOMPARE(window->workbench().equation_count(), 0);
    // Undo is off as well: an entry that failed and was then cancelled leaves no step in the
    // history.
    QCOMPARE(states(), QString());
    QCOMPARE(log_text(), QString());
}

void ListCommandsTest::edit_replaces_the_equation_in_place_data() {
    QTest::addColumn<QString>("route");
    for (const char* route : {"menu", "accelerator", "icon", "context"}) QTest::newRow(route) << route;
}

void ListCommandsTest::edit_replaces_the_equation_in_place() {
    QFETCH(QString, route);
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    window->set_current(2);
    // The value is held by the equation object and not by its text, so it tells the old object
    // from a new one.
    window->workbench().equation(2)->variables[0]->value = 7.0;
    forget_log();
    DialogScript script;
    script.type("t^2", route == "accelerator");
    run(route, "Equations", "Edit", 2, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].text, QStringLiteral("Edit equation"));
    // Edit starts from the printed text of the equation, not from "y*2" as it was typed.
    QCOMPARE(script.seen[0].field, canonical("y*2"));
    QCOMPARE(rows(), canonical(QStringList{"x+1", "t^2", "z-3"}));
    QCOMPARE(window->workbench().current(), 2);
    // A new equation: the value set on the old one is gone.
    QCOMPARE(window->workbench().equation(2)->variables[0]->value, 0.0);
    QCOMPARE(log_text(), "Alter equation 2 = " + canonical("t^2") + "\n");
}

void ListCommandsTest::edit_offers_a_long_text_whole() {
    QString series = QStringLiteral("1");
    // The terms run from +2*x^1 to +41*x^40. Together with the leading 1 that makes 304 typed
    // characters; the printed form is checked below to be longer than 200.
    for (int i = 1; i <= 40; ++i) series += QStringLiteral("+%1*x^%2").arg(i + 1).arg(i);
    // Pasting goes round the input dialog, so the long text gets into the list without passing
    // through the field this test is about.
    QApplication::clipboard()->setText(series);
    item(widget_test::menu_bar(window.get()), "Edit", "Paste")->trigger();
    // value(0) is an empty string if the paste added nothing, and the length check then fails.
    const QString text = rows().value(0);
    QVERIFY(text.size() > 200);

    DialogScript script;
    // Confirms the dialog with the text it offers, so whatever the field had cut off would be
    // missing from the equation afterwards.
    script.accept_offered();
    item(widget_test::menu_bar(window.get()), "Equations", "Edit")->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].field, text);
    // The whole text was parsed again: a cut one would print differently.
    QCOMPARE(rows(), QStringList{canonical(text)});
    QVERIFY(rows().value(0).size() > 200);
}

// The Edit menu item is disabled while nothing is selected, so the message is reached through the
// icon bar; Delete is tried by its key as well.
void ListCommandsTest::commands_need_a_selection_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("message");
    QTest::newRow("Edit by icon") << "edit icon" << "No equation selected";
    QTest::newRow("Tidy by icon") << "tidy icon" << "No equation selected";
    QTest::newRow("Delete key") << "delete key" << "No equation selected to delete";
    QTest::newRow("Delete by icon") << "delete icon" << "No equation selected to delete";
}

void ListCommandsTest::commands_need_a_selection() {
    QFETCH(QString, route);
    QFETCH(QString, message);
    QVERIFY(enter_all({"x+1"}));
    // enter_all() leaves the last equation selected; 0 means no selection.
    window->set_current(0);
    DialogScript script;
    // A route that matches none of the branches opens no box, and the count of seen windows below
    // then fails.
    script.answer_box();
    if (route == "edit icon") QTest::mouseClick(icons->button(2), Qt::LeftButton);
    if (route == "tidy icon") QTest::mouseClick(icons->button(4), Qt::LeftButton);
    if (route == "delete icon") QTest::mouseClick(icons->button(3), Qt::LeftButton);
    if (route == "delete key") {
        activate();
        QTest::keyClick(window.get(), Qt::Key_Delete);
    }
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, message);
    QCOMPARE(rows(), QStringList{canonical("x+1")});
}

void ListCommandsTest::select_takes_a_valid_number_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("current");
    QTest::newRow("2") << "2" << 2;
    // The number is refused, so the selection stays where enter_all() left it, on equation 3.
    QTest::newRow("letters") << "abc" << 3;
}

void ListCommandsTest::select_takes_a_valid_number() {
    QFETCH(QString, typed);
    QFETCH(int, current);
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    DialogScript script;
    script.type(typed);
    // In this test 3 doubles as the mark of a refused number. A row that selects equation 3 with a
    // valid number would wrongly wait for an error box here.
    if (current == 3) script.answer_box();
    activate();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(script.seen.value(0).text, QStringLiteral("Enter equation number to select"));
    // The dialog offers the number of the current equation, which is the last one entered.
    QCOMPARE(script.seen.value(0).field, QStringLiteral("3"));
    if (current == 3) {
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("Error!"));
        QCOMPARE(script.seen[1].text, QStringLiteral("Not a valid equation number"));
    } else {
        QCOMPARE(script.seen.size(), 1);
    }
    QCOMPARE(window->workbench().current(), current);
    QCOMPARE(view->selected_row(), current);
}

void ListCommandsTest::clicks_on_rows_select_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("current");
    // y is in pixels of the viewport. 89 still belongs to row 3 and 95 is already past it, so the
    // last two rows of the table hold the lower edge of the list in place. A click below it clears
    // the selection.
    QTest::newRow("row 1") << 5 << 1;
    QTest::newRow("row 2") << 45 << 2;
    QTest::newRow("row 3") << 89 << 3;
    QTest::newRow("below the last row") << 95 << 0;
}

void ListCommandsTest::clicks_on_rows_select() {
    QFETCH(int, y);
    QFETCH(int, current);
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(120, y));
    QCOMPARE(window->workbench().current(), current);
    QCOMPARE(view->selected_row(), current);
    // Three menus are sampled, the context menu among them, since each has items that must follow
    // the selection.
    QCOMPARE(item(widget_test::menu_bar(window.get()), "Edit", "Cut")->isEnabled(), current != 0);
    QCOMPARE(item(widget_test::menu_bar(window.get()), "Evaluating", "Evaluate")->isEnabled(), current != 0);
    QCOMPARE(item(widget_test::context_menu(window.get()), "Delete")->isEnabled(), current != 0);
}

void ListCommandsTest::delete_renumbers_and_undo_puts_it_back_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("deleted");
    QTest::addColumn<QStringList>("after_delete");
    // The selection stays at the same number, or moves to the new last row when that number is
    // gone: 2 of 3 gives 2, 3 of 3 gives 2, 1 of 3 gives 1, and deleting the only equation gives
    // 0.
    QTest::addColumn<int>("current_after_delete");
    QTest::addColumn<QString>("states_after_delete");
    const QStringList three{"x+1", "y*2", "z-3"};
    QTest::newRow("2 of 3 by menu") << "menu" << three << 2 << QStringList{"x+1", "z-3"} << 2
                                    << "Edit, Select, Delete All, Undo";
    QTest::newRow("2 of 3 by Delete key") << "accelerator" << three << 2 << QStringList{"x+1", "z-3"} << 2
                                          << "Edit, Select, Delete All, Undo";
    QTest::newRow("3 of 3 by icon") << "icon" << three << 3 << QStringList{"x+1", "y*2"} << 2
                                    << "Edit, Select, Delete All, Undo";
    QTest::newRow("1 of 3 by context menu") << "context" << three << 1 << QStringList{"y*2", "z-3"} << 1
                                            << "Edit, Select, Delete All, Undo";
    // With the list empty only Undo is left on, as the other items tested need an equation.
    QTest::newRow("the only one") << "menu" << QStringList{"x+1"} << 1 << QStringList{} << 0 << "Undo";
}

void ListCommandsTest::delete_renumbers_and_undo_puts_it_back() {
    QFETCH(QString, route);
    QFETCH(QStringList, typed);
    QFETCH(int, deleted);
    QFETCH(QStringList, after_delete);
    QFETCH(int, current_after_delete);
    QFETCH(QString, states_after_delete);
    QVERIFY(enter_all(typed));
    window->set_current(deleted);
    // Marks the equation object. An undo that parsed the text again would bring back a value of 0
    // and not 4.5. Each text in the table therefore needs at least one variable.
    window->workbench().equation(deleted)->variables[0]->value = 4.5;
    forget_log();

    run(route, "Equations", "Delete", 3, Qt::Key_Delete, Qt::NoModifier);
    QCOMPARE(rows(), canonical(after_delete));
    QCOMPARE(window->workbench().current(), current_after_delete);
    QCOMPARE(view->selected_row(), current_after_delete);
    QCOMPARE(states(), states_after_delete);
    QCOMPARE(log_text(), QStringLiteral("Delete equation %1\n").arg(deleted));

    activate();
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The same equation comes back in its place, with its variable values,
    // and selected as it was.
    QCOMPARE(rows(), canonical(typed));
    QCOMPARE(window->workbench().current(), deleted);
    QCOMPARE(states(), QStringLiteral("Edit, Select, Delete All, Undo, Redo"));
    QCOMPARE(window->workbench().equation(deleted)->variables[0]->value, 4.5);
    // The log is the same as before the undo: taking a deletion back writes no line.
    QCOMPARE(log_text(), QStringLiteral("Delete equation %1\n").arg(deleted));
}

void ListCommandsTest::undo_goes_back_step_by_step_and_redo_forward() {
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    // The first Delete removes x+1 and leaves number 1 selected, now y*2, so the second Delete
    // removes that one. Undo brings them back in reverse order, y*2 first.
    window->set_current(1);
    item(widget_test::menu_bar(window.get()), "Equations", "Delete")->trigger();
    item(widget_test::menu_bar(window.get()), "Equations", "Delete")->trigger();
    QCOMPARE(rows(), QStringList{canonical("z-3")});
    item(widget_test::menu_bar(window.get()), "Equations", "Undo")->trigger();
    QCOMPARE(rows(), canonical(QStringList{"y*2", "z-3"}));
    item(widget_test::menu_bar(window.get()), "Equations", "Undo")->trigger();
    QCOMPARE(rows(), canonical(QStringList{"x+1", "y*2", "z-3"}));
    // Back past the three entries: an empty list, nothing left to undo.
    for (int i = 0; i < 3; ++i) window->run(Command::undo);
    QCOMPARE(window->workbench().equation_count(), 0);
    QVERIFY(!window->workbench().history().can_undo());
    QVERIFY(!item(widget_test::menu_bar(window.get()), "Equations", "Undo")->isEnabled());
    // Calls the command directly, because triggering a disabled menu item does nothing and would
    // not reach it.
    window->run(Command::undo);  // does nothing
    QCOMPARE(window->workbench().equation_count(), 0);
    // Redo on Ctrl+Shift+Z and Ctrl+Y makes the entries again.
    activate();
    // Two of the five steps are made again, the first two entries. Redo stays enabled for the
    // third entry and the two deletions.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(rows(), canonical(QStringList{"x+1", "y*2"}));
    QVERIFY(item(widget_test::menu_bar(window.get()), "Equations", "Redo")->isEnabled());
}

void ListCommandsTest::delete_all_asks_first() {
    QVERIFY(enter_all({"x+1", "y*2"}));
    // Leaves one equation and a deletion in the history, so the undo at the end must restore just
    // x+1 and not the two equations entered at first.
    item(widget_test::menu_bar(window.get()), "Equations", "Delete")->trigger();
    forget_log();

    DialogScript script;
    // Answering No must change neither the list nor the log.
    script.answer_box(QMessageBox::No);
    activate();
    QTest::keyClick(window.get(), Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Delete Equations"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Are you sure you want to\ndelete all equations"));
    QCOMPARE(rows(), QStringList{canonical("x+1")});
    QCOMPARE(log_text(), QString());

    // The same script takes another step after its first was used up. seen keeps growing, so the
    // second box makes it 2.
    script.answer_box(QMessageBox::Yes);
    item(widget_test::menu_bar(window.get()), "Equations", "Delete All")->trigger();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(rows(), QStringList());
    QCOMPARE(window->workbench().current(), 0);
    QCOMPARE(states(), QStringLiteral("Undo"));
    QCOMPARE(log_text(), QStringLiteral("Delete all equations\n"));
    // Undo brings back the list as Delete All found it.
    item(widget_test::menu_bar(window.get()), "Equations", "Undo")->trigger();
    QCOMPARE(rows(), QStringList{canonical("x+1")});
}

void ListCommandsTest::delete_all_answers_no_to_return() {
    QVERIFY(enter_all({"x+1", "y*2"}));
    DialogScript script;
    QString default_button;
    // Looks at the box before answering it, which answer_box() gives no chance to do. The name of
    // the default button is kept so it can be compared once the box has closed.
    script.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // Any other kind of window is closed so that the command can return. The button name then
        // stays empty and the comparison below fails.
        if (box == nullptr) {
            w->close();
            return;
        }
        // The label may carry a mnemonic mark, so "&No" is compared as "No".
        if (box->defaultButton() != nullptr) default_button = box->defaultButton()->text().remove('&');
        // Return presses the default button of the box, so this fails if Yes ever becomes the
        // default.
        QTest::keyClick(box, Qt::Key_Return);  // a stray Return
    });
    item(widget_test::menu_bar(window.get()), "Equations", "Delete All")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(default_button, QStringLiteral("No"));
    QCOMPARE(rows(), canonical(QStringList{"x+1", "y*2"}));
    QCOMPARE(log_text().contains("Delete all"), false);
}

void ListCommandsTest::tidy_keeps_the_list_and_writes_nothing_data() {
    QTest::addColumn<QString>("route");
    // There is no accelerator row for this command, which is why the call to run() passes
    // Key_unknown.
    for (const char* route : {"menu", "icon", "context"}) QTest::newRow(route) << route;
}

void ListCommandsTest::tidy_keeps_the_list_and_writes_nothing() {
    QFETCH(QString, route);
    QVERIFY(enter_all({"x+1", "2*y+3*y"}));
    // Puts a known result in the output pane; the command must leave it standing.
    widget_test::show_value(window.get(), 0.5);
    forget_log();
    const QStringList before = rows();
    DialogScript script;
    run(route, "Equations", "Tidy equation", 4, Qt::Key_unknown, Qt::NoModifier);
    widget_test::run_posted_events();  // a dialog opened later would be met now
    QCOMPARE(script.seen.size(), 0);
    QCOMPARE(window->workbench().equation_count(), 2);
    QCOMPARE(window->workbench().current(), 2);
    QCOMPARE(rows().value(0), before.value(0));
    // How the tidied equation reads is not laid down here, only that the row shows the text the
    // workbench now holds.
    QCOMPARE(rows().value(1), QString::fromStdString(window->workbench().equation(2)->text));
    QCOMPARE(window->findChild<QLabel*>("output_pane")->text(), QStringLiteral("0.5"));
    QCOMPARE(log_text(), QString());
}

void ListCommandsTest::simplify_collects_and_writes_nothing() {
    // The same menu item is kept for the whole test, so its state can be followed from the empty
    // list through the selection to no selection again.
    QAction* simplify = item(widget_test::menu_bar(window.get()), "Equations", "Simplify");
    QVERIFY(!simplify->isEnabled());  // no equation selected
    QVERIFY(enter_all({"x+1", "2*y+3*y+y*y"}));
    QVERIFY(simplify->isEnabled());
    widget_test::show_value(window.get(), 0.5);
    forget_log();
    const QString first = rows().value(0);
    DialogScript script;
    simplify->trigger();
    widget_test::run_posted_events();  // a dialog opened later would be met now
    QCOMPARE(script.seen.size(), 0);
    QCOMPARE(window->workbench().equation_count(), 2);
    QCOMPARE(window->workbench().current(), 2);
    // 2*y and 3*y are added up to 5y and y*y becomes y^2, which is printed first.
    QCOMPARE(rows(), QStringList({first, QStringLiteral("y^2 + 5y")}));
    QCOMPARE(window->findChild<QLabel*>("output_pane")->text(), QStringLiteral("0.5"));
    QCOMPARE(log_text(), QString());
    // A second Simplify changes nothing.
    simplify->trigger();
    QCOMPARE(rows().value(1), QStringLiteral("y^2 + 5y"));
    window->set_current(0);
    QVERIFY(!simplify->isEnabled());
}

void ListCommandsTest::cut_then_paste_moves_to_the_end() {
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    window->set_current(1);
    forget_log();
    activate();
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), canonical("x+1"));
    QCOMPARE(rows(), canonical(QStringList{"y*2", "z-3"}));
    // Unlike Delete, Cut leaves nothing selected, so Edit is missing from the states on the next
    // line.
    QCOMPARE(window->workbench().current(), 0);
    QCOMPARE(states(), QStringLiteral("Select, Delete All, Undo"));
    QVERIFY(window->workbench().history().can_undo());  // Cut is a step of the history

    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
    // Paste adds at the end and not where the equation was cut, and it selects what it added.
    QCOMPARE(rows(), canonical(QStringList{"y*2", "z-3", "x+1"}));
    QCOMPARE(window->workbench().current(), 3);
    // Pasting does not use up the clipboard, so the same text could be pasted again.
    QCOMPARE(QApplication::clipboard()->text(), canonical("x+1"));
    // Neither Cut nor Paste writes a line, although both change the list.
    QCOMPARE(log_text(), QString());
}

void ListCommandsTest::copy_puts_the_text_on_the_clipboard() {
    QVERIFY(enter_all({"x+1", "y*2"}));
    window->set_current(1);
    activate();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), canonical("x+1"));
    QCOMPARE(rows(), canonical(QStringList{"x+1", "y*2"}));

    window->set_current(0);
    DialogScript script;
    script.answer_box();
    // The command is run directly here, so the message is checked without depending on whether a
    // menu item is enabled.
    window->run(Command::copy);
    QCOMPARE(script.seen.value(0).text, QStringLiteral("No equation selected"));
}

void ListCommandsTest::paste_reports_bad_clipboard_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing") << QString() << "No text in clipboard";
    QTest::newRow("unbalanced") << "(x" << "Incorrect use of brackets";
}

void ListCommandsTest::paste_reports_bad_clipboard() {
    QFETCH(QString, clipboard);
    QFETCH(QString, message);
    // The null string of the first row leaves the clipboard as init() cleared it; setting it would
    // put an empty text there instead.
    if (!clipboard.isNull()) QApplication::clipboard()->setText(clipboard);
    DialogScript script;
    script.answer_box();
    item(widget_test::menu_bar(window.get()), "Edit", "Paste")->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, message);
    QCOMPARE(window->workbench().equation_count(), 0);
}

void ListCommandsTest::clear_empties_the_clipboard() {
    QVERIFY(enter_all({"x+1"}));
    // The text differs from the equation in the list, so it is plainly the clipboard that is
    // emptied. The count below shows that the list is not touched.
    QApplication::clipboard()->setText("y*2");
    item(widget_test::menu_bar(window.get()), "Edit", "Clear")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString());
    QCOMPARE(window->workbench().equation_count(), 1);
    DialogScript script;
    script.answer_box();
    // The message shows that Paste finds no text at all after Clear, not a text that fails to
    // parse.
    item(widget_test::menu_bar(window.get()), "Edit", "Paste")->trigger();
    QCOMPARE(script.seen.value(0).text, QStringLiteral("No text in clipboard"));
}

void ListCommandsTest::retry_and_edit_place_the_cursor_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("first");   // typed into the first dialog ("" for Edit's offered text)
    // Counted in characters from 0; -1 stands for the end of the offered text, whose length is
    // known only when the test runs.
    QTest::addColumn<int>("cursor");      // where the cursor is when the (second) dialog opens
    QTest::addColumn<QString>("typed");   // then typed there, with nothing selected
    QTest::addColumn<QString>("result");
    // "sin(x" has 5 characters, so the cursor is at the end, where the missing bracket goes.
    QTest::newRow("retry after unbalanced brackets") << "Enter" << "sin(x" << 5 << ")" << "sin(x)";
    // The cursor is at 2, just before the $. The character 0x7f stands for the Delete key, which
    // removes the $, and the 2 then gives x+2+1. The literal is split because "\x7f2" would be
    // read as one longer hex escape.
    QTest::newRow("retry at an unknown symbol") << "Enter" << "x+$+1" << 2 << "\x7f" "2" << "x+2+1";
    // "2*x+" is 4 characters long, so the cursor is at the start of the number that is too large.
    // Nothing is typed, which makes the step cancel the dialog, and the empty result leaves the
    // rows unchecked.
    QTest::newRow("retry after a number too large") << "Enter" << "2*x+1E+999" << 4 << "" << "";
    // The result is left empty because it depends on the printed text; the test works it out from
    // the offered text plus "+1".
    QTest::newRow("Edit opens at the end") << "Edit" << "" << -1 << "+1" << "";
}

void ListCommandsTest::retry_and_edit_place_the_cursor() {
    QFETCH(QString, command);
    QFETCH(QString, first);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    if (command == "Edit") QVERIFY(enter_all({"y*2"}));
    // Edit offers the stored text, which for y*2 reads the same as its row in the list.
    const QString offered = command == "Edit" ? rows().value(0) : first;
    if (cursor < 0) cursor = int(offered.size());
    // Neither start value can pass the checks below, so a step that never ran does not look like a
    // success.
    int opened_at = -2;
    bool selected = true;
    DialogScript script;
    // Enter reaches the dialog under test only after a failed first try and its error box; Edit
    // opens it straight away.
    if (command == "Enter") script.type(first).answer_box();
    script.then([&](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>();
        opened_at = field->cursorPosition();
        selected = field->hasSelectedText();
        for (QChar c : typed) {
            // Delete is sent as a key because it edits the field and is not a character to type;
            // everything else goes in as text.
            if (c == QChar(0x7f)) QTest::keyClick(field, Qt::Key_Delete);
            else QTest::keyClicks(field, QString(c));
        }
        // Closes the dialog without adding anything. Without a way out here the command would go
        // on waiting for an answer.
        if (typed.isEmpty()) return qobject_cast<QDialog*>(w)->reject();
        QTest::keyClick(field, Qt::Key_Return);
    });
    item(widget_test::menu_bar(window.get()), "Equations", command)->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(opened_at, cursor);
    // A selection would be replaced by the first key typed, and the text the user is to correct
    // would be lost.
    QVERIFY(!selected);
    if (command == "Edit") QCOMPARE(rows(), QStringList{canonical(offered + typed)});
    else if (!result.isEmpty()) QCOMPARE(rows(), QStringList{canonical(result)});
}

void ListCommandsTest::keys_and_double_click_on_the_list() {
    QVERIFY(enter_all({"x+1", "y*2", "z-3"}));
    activate();
    // The list must have the focus by itself once the window is active, or a user's arrow keys
    // would go elsewhere.
    QCOMPARE(window->focusWidget(), view);
    // The selection starts on equation 3, the last one entered, so Up leads to 2.
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(window->workbench().current(), 2);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(window->workbench().current(), 1);
    QCOMPARE(view->selected_row(), 1);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(window->workbench().current(), 3);

    // A double click on a row edits that row; Return edits the current one.
    DialogScript script;
    // Both answers are queued before the first edit: the double click uses the first and Return
    // the second.
    script.type("t^2").type("u+4");
    // The point lies in row 2 while row 3 is current, so the double click has to select the row
    // before it edits.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(120, 45));
    QCOMPARE(script.seen.value(0).text, QStringLiteral("Edit equation"));
    QCOMPARE(script.seen.value(0).field, canonical("y*2"));
    QCOMPARE(rows(), canonical(QStringList{"x+1", "t^2", "z-3"}));
    QCOMPARE(window->workbench().current(), 2);
    // Return names no row. It must edit the one the double click left selected, whose text is now
    // t^2.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(script.seen.value(1).field, canonical("t^2"));
    QCOMPARE(rows(), canonical(QStringList{"x+1", "u+4", "z-3"}));
}

void ListCommandsTest::dialogs_open_over_the_window() {
    // Edit and Select need an equation; on an empty list their menu items are disabled and no
    // dialog would open.
    QVERIFY(enter_all({"x+1"}));
    window->move(300, 200);
    // The move may take effect only after some events, and the dialogs are compared with the place
    // of the window, so the test waits until it has arrived.
    QTRY_COMPARE(window->pos(), QPoint(300, 200));
    const std::pair<const char*, const char*> commands[] = {
        {"Equations", "Enter"}, {"Equations", "Edit"}, {"Equations", "Select"}, {"Options", "Sig Fig"}};
    for (const auto& [menu, text] : commands) {
        QPoint centre;
        QWidget* parent = nullptr;
        // A new script for each command, so a dialog that does not open is reported against its
        // own command.
        DialogScript script;
        script.then([&](QWidget* w) {
            // Place and parent are read while the dialog is open, since it may be gone once the
            // command has returned.
            centre = w->geometry().center();
            parent = w->parentWidget();
            qobject_cast<QDialog*>(w)->reject();
        });
        item(widget_test::menu_bar(window.get()), menu, text)->trigger();
        QCOMPARE(parent, window.get());
        // Horizontal and vertical distance are added up: 25 and 14 pixels pass, 20 and 20 do not.
        // The menu text is the message, so a failure names its command.
        QVERIFY2((centre - window->geometry().center()).manhattanLength() < 40, text);
    }
}


void ListCommandsTest::edit_then_ok_keeps_every_number_data() {
    // Kept as text because it is typed into the Sig Fig dialog; the test turns it into a number
    // where it needs one.
    QTest::addColumn<QString>("figures");
    QTest::addColumn<bool>("sci");
    QTest::addColumn<QString>("third_shown");  // how 1/3 is shown in the list
    QTest::newRow("1") << "1" << false << "0.3";
    QTest::newRow("3") << "3" << false << "0.333";
    QTest::newRow("8") << "8" << false << "0.33333333";
    QTest::newRow("15") << "15" << false << "0.333333333333333";
    QTest::newRow("1 scientific") << "1" << true << "3E-01";
    QTest::newRow("3 scientific") << "3" << true << "3.33E-01";
    QTest::newRow("8 scientific") << "8" << true << "3.3333333E-01";
    QTest::newRow("15 scientific") << "15" << true << "3.33333333333333E-01";
}

// A fault that was: Edit offered the text with the numbers rounded to the
// figures in force, so OK turned 1/3 into 0.333 at 3 figures. Now the list
// shows the numbers in the chosen format while Edit offers the exact text
// (the workbench's tables check that editing to it keeps every number).
void ListCommandsTest::edit_then_ok_keeps_every_number() {
    QFETCH(QString, figures);
    QFETCH(bool, sci);
    QFETCH(QString, third_shown);
    const auto& cases = typed_numbers::typed_cases();
    QStringList typed;
    for (const auto& row : cases) typed << QString::fromUtf8(row.typed);
    QVERIFY(enter_all(typed));
    // The stored texts are taken before the format changes and serve as the measure for everything
    // below: what Edit offers and what is stored after OK.
    const QStringList stored = [this] {
        QStringList texts;
        for (int n = 1; n <= window->workbench().equation_count(); ++n)
            texts << QString::fromStdString(window->workbench().equation(n)->text);
        return texts;
    }();

    // The format is chosen after the equations were entered: the list
    // follows it at once.
    DialogScript figures_script;
    figures_script.type(figures);
    item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    QCOMPARE(window->workbench().settings().sigfig, figures.toInt());
    // The item switches the notation over and it starts off, so it is triggered only for the
    // scientific rows. The check that follows covers both cases.
    if (sci) item(widget_test::menu_bar(window.get()), "Options", "Sci Notation")->trigger();
    QCOMPARE(window->workbench().settings().scinot, sci);
    // This one number is compared with a text written out in the table, so the check does not rest
    // on display_text() alone. If 1/3 were not among the typed cases, the lookup would give an
    // empty string and fail.
    QCOMPARE(rows().value(typed.indexOf("1/3")), third_shown);

    // n is the number of the equation and counts from 1; cases and stored count from 0, hence the
    // n - 1.
    for (int n = 1; n <= int(cases.size()); ++n) {
        const QString text = stored.value(n - 1);
        // All typed numbers share one data row, so the message has to say which of them failed.
        const QByteArray where = QByteArray(cases[size_t(n - 1)].typed) + " stored as " + text.toUtf8();
        // The list shows the stored text put through the chosen format, so at 3 figures the row
        // for 1/3 reads 0.333 while the stored text keeps the exact number.
        QCOMPARE(rows().value(n - 1), QString::fromStdString(display_text(text.toStdString(), figures.toInt(), sci)));
        window->set_current(n);
        DialogScript script;
        // Each equation gets its own script, so seen holds one dialog each time and a box opened
        // by a failed parse would be noticed.
        script.accept_offered();
        item(widget_test::menu_bar(window.get()), "Equations", "Edit")->trigger();
        QCOMPARE(script.seen.size(), 1);
        QVERIFY2(script.seen[0].field == text, where.constData());
        // Confirming the unchanged text parses it again, and the outcome must be the same
        // character for character; a lost digit would show here.
        QVERIFY2(QString::fromStdString(window->workbench().equation(n)->text) == text, where.constData());
    }
}

ZYM_WIDGET_TEST_MAIN(ListCommandsTest)
#include "list_commands_test.moc"
