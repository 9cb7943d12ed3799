// The Results pane of the main window: its rows follow the results
// history, its keys and context menu run its commands on the selected row
// (before the window's items with the same keys), its filter, Options >
// "Show results" and "Keep results between runs", and Edit > "Export
// results…" and "Clear results".
#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QSplitter>
#include <QStandardPaths>

#include <memory>

#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "app/results_pane.h"
#include "workbench/exact_number.h"
#include "workbench/results_options.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

// Drives a real main window through its list, filter, menus and keys, and compares what they show
// with the workbench's history. Before each test, init wipes the stored data, resets both options
// and opens a window, so the history starts empty; tests that need rows then call
// compute_two_results. Calling open_window again within a test stands for a restart: it replaces
// the window, and only what was stored on disk or in the options carries over. Results are
// computed on the workbench and handed to show_result before the rows are checked.
class ResultsPaneTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before and cleanup after every test function, and for a data-driven test
    // around each data row.
    void init();
    void cleanup();
    void rows_follow_the_history();
    void keys_run_the_pane_commands_data();
    void keys_run_the_pane_commands();
    void the_context_menu_runs_them_too();
    void the_filter_shows_only_matching_rows();
    void tab_reaches_the_pane_and_arrows_move_in_it();
    void show_results_hides_and_shows_the_pane();
    void results_are_kept_between_runs_unless_turned_off();
    void clear_results_asks_first();
    void export_results_writes_csv();
    void new_clears_the_output_pane();

private:
    // Owns the window, and with it the workbench and all widgets the tests look up; replacing it
    // leaves earlier pointers to them dangling.
    std::unique_ptr<Math_Main> window;
    // Not owned: it points into the current window, and open_window must look it up again after
    // each replacement.
    QListView* list = nullptr;

    void open_window();
    // Fetched anew on each call, so after open_window it means the new window's workbench. Copy
    // anything that must outlive the old one.
    Workbench& bench() { return window->workbench(); }
    // The model counts visible rows: the filter removes some and separators add some, so a row
    // number is not always an index into the history.
    QAbstractItemModel* rows() const { return list->model(); }
    QString row_text(int row) const { return rows()->index(row, 0).data().toString(); }
    // Refreshes the menus by hand, because a disabled action ignores trigger() and the enabled
    // state has to match the new selection first.
    void select_row(int row) {
        list->setCurrentIndex(rows()->index(row, 0));
        window->update_menus();
    }
    /// Equation 1 x^2-2, its root on 0 to 2, equation 2 x^3 integrated.
    void compute_two_results();
    void trigger(const QString& menu, const QString& text) {
        item(widget_test::menu_bar(window.get()), menu, text)->trigger();
    }
};

void ResultsPaneTest::init() {
    // Each test starts with no history and the options at their defaults.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    // Both options outlive a window, so a test that turned one off would otherwise affect the
    // next. They are set before open_window because a new window takes them up at its start.
    ResultsOptions::set_shown(true);
    ResultsOptions::set_kept(true);
    open_window();
}

void ResultsPaneTest::open_window() {
    // The new window is constructed before the assignment destroys the old one. On a reopening,
    // whatever the constructor loads must therefore already be stored; it cannot wait for the old
    // window's destructor.
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    window->activateWindow();
    // Widgets only get keyboard focus in an active window, and the key tests depend on that focus.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    list = window->findChild<QListView*>("results_list");
    QVERIFY(list != nullptr);
}

void ResultsPaneTest::cleanup() { window.reset(); }

// Leaves entry 0 as the root of x^2-2, about 1.41421, and entry 1 as the integral of x^3, with
// equation 2 current. Must return void, because QVERIFY and QCOMPARE leave the function with a
// plain return.
void ResultsPaneTest::compute_two_results() {
    QVERIFY(bench().enter(QStringLiteral("x^2-2")).done);
    QVERIFY(window->show_result(bench().find_root({1, 0, 2, 1e-9, {}})));
    QVERIFY(bench().enter(QStringLiteral("x^3")).done);
    QVERIFY(window->show_result(bench().integrate({1, 0, 2, 0.1, {}})));
    QCOMPARE(rows()->rowCount(), 2);
}

void ResultsPaneTest::rows_follow_the_history() {
    compute_two_results();
    // Rows run from the oldest entry to the newest, so row 0 is the first result computed.
    QCOMPARE(row_text(0), bench().shown_row(0));
    QVERIFY(row_text(0).startsWith(QStringLiteral("1  Find Root  ")));
    QVERIFY(row_text(1).startsWith(QStringLiteral("2  Integrate  ")));
    // An edited equation: its row says so once the window shows the change.
    window->set_current(1);
    // The edit applies to the current equation, hence set_current(1) first. It changes the text of
    // an existing row but adds none, as the count of 42 below confirms.
    QVERIFY(window->show_result(bench().edit(QStringLiteral("x^2-3"))));
    QVERIFY(row_text(0).endsWith(QStringLiteral("[equation 1 has changed since]")));
    // Many rows: the newest is in view.
    for (int i = 0; i < 40; ++i) window->show_result(bench().evaluate());
    // Two rows from the setup and 40 evaluations make 42, so the newest has index 41.
    QCOMPARE(rows()->rowCount(), 42);
    // Retried for a while, since the view may scroll only once events are processed. A partly
    // visible row is enough.
    QTRY_VERIFY(list->viewport()->rect().intersects(list->visualRect(rows()->index(41, 0))));
}

// Key and modifiers travel as plain ints and are cast back for keyClick. The command column is
// never sent to the window; it only picks which checks the test makes.
void ResultsPaneTest::keys_run_the_pane_commands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("command");
    QTest::newRow("Ctrl+C copies the value") << int(Qt::Key_C) << int(Qt::ControlModifier) << "copy value";
    QTest::newRow("Ctrl+Shift+C copies the row") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier)
                                                 << "copy row";
    QTest::newRow("Return selects the equation") << int(Qt::Key_Return) << 0 << "select equation";
    QTest::newRow("Ctrl+Return runs it again") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "run again";
    QTest::newRow("Delete deletes the entry") << int(Qt::Key_Delete) << 0 << "delete entry";
}

void ResultsPaneTest::keys_run_the_pane_commands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, command);
    compute_two_results();
    // A known text, so the end of the test can tell whether a command that should not copy touched
    // the clipboard.
    window->clipboard()->setText(QStringLiteral("before"));
    // Selecting a row whose equation is not the current one makes a switch of equation visible.
    select_row(0);  // the root of equation 1; equation 2 is current
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // A copy, not a reference: Delete removes this entry and Ctrl+Return adds to the history, yet
    // its value is still needed for the checks.
    const HistoryEntry root = bench().results().at(0);
    QTest::keyClick(list, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // The window's own items with these keys (Copy, Delete) did nothing.
    QCOMPARE(bench().equation_count(), 2);
    if (command == "copy value") {
        QCOMPARE(window->clipboard()->text(), exact_text(*root.value));
        // Reading the text back must give the identical value, so the copy may not be rounded to
        // the figures on display.
        QCOMPARE(read_exact(window->clipboard()->text()), root.value);
    } else if (command == "copy row") {
        QCOMPARE(window->clipboard()->text(), bench().copy_row(0));
        QVERIFY(window->clipboard()->text().contains(exact_text(*root.value)));
    } else if (command == "select equation") {
        QCOMPARE(bench().current(), 1);
    } else if (command == "run again") {
        // A new run is appended as entry 2 and the old entry stays. It also makes equation 1
        // current and puts the value in the output pane.
        QCOMPARE(bench().results().size(), 3);
        QCOMPARE(bench().results().at(2).value, root.value);
        QCOMPARE(bench().current(), 1);
        QCOMPARE(window->output_text(), bench().format_result(*root.value));
    } else if (command == "delete entry") {
        QCOMPARE(bench().results().size(), 1);
        // With entry 0 gone, the integral moves from index 1 to index 0.
        QCOMPARE(bench().results().at(0).command, HistoryCommand::integrate);
    }
    if (command != "copy value" && command != "copy row") {
        QCOMPARE(window->clipboard()->text(), QStringLiteral("before"));
    }
}

void ResultsPaneTest::the_context_menu_runs_them_too() {
    compute_two_results();
    // The menu is found by name and its actions are triggered directly, so it never has to pop up.
    QMenu* menu = window->findChild<QMenu*>("results_menu");
    QVERIFY(menu != nullptr);
    QStringList texts;
    for (QAction* a : menu->actions()) texts << widget_test::shown_title(a);
    QCOMPARE(texts, (QStringList{"Copy value", "Copy row", "Select equation", "Run again", "Delete entry"}));
    // Without a selected row there is nothing to act on, so every action must be disabled once the
    // menus are updated.
    list->clearSelection();
    window->update_menus();
    for (QAction* a : menu->actions()) QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    select_row(1);
    for (QAction* a : menu->actions()) QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    widget_test::item(menu, QStringLiteral("Copy value"))->trigger();
    QCOMPARE(window->clipboard()->text(), exact_text(*bench().results().at(1).value));
    widget_test::item(menu, QStringLiteral("Delete entry"))->trigger();
    QCOMPARE(bench().results().size(), 1);
    // The history and the list must shrink together.
    QCOMPARE(rows()->rowCount(), 1);
}

void ResultsPaneTest::the_filter_shows_only_matching_rows() {
    compute_two_results();
    QLineEdit* filter = window->findChild<QLineEdit*>("results_filter");
    QVERIFY(filter != nullptr);
    // Typed in lower case, yet it has to find the row with "Integrate", so the match ignores case.
    QTest::keyClicks(filter, QStringLiteral("integ"));
    QCOMPARE(rows()->rowCount(), 1);
    QVERIFY(row_text(0).contains(QStringLiteral("Integrate")));
    // The commands act on the row shown, whatever its place in the history.
    select_row(0);
    // Emptied so that text left by an earlier copy cannot satisfy the check below.
    window->clipboard()->clear();
    widget_test::item(window->findChild<QMenu*>("results_menu"), QStringLiteral("Copy value"))->trigger();
    // Visible row 0 stands for history entry 1 here; using the row number as an index would copy
    // the root instead.
    QCOMPARE(window->clipboard()->text(), exact_text(*bench().results().at(1).value));
    filter->clear();
    QCOMPARE(rows()->rowCount(), 2);
    QTest::keyClicks(filter, QStringLiteral("no such row"));
    // A filter without matches leaves the list empty rather than falling back to all rows.
    QCOMPARE(rows()->rowCount(), 0);
}

void ResultsPaneTest::tab_reaches_the_pane_and_arrows_move_in_it() {
    compute_two_results();
    auto* view = window->findChild<EquationFrame*>("equation_view");
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    // hasFocus() is also true when a focus proxy holds the focus, so the key goes to the widget
    // that really has it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
    select_row(1);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    // Tab leaves the list for the filter instead of stepping through the rows.
    QTest::keyClick(list, Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window->findChild<QLineEdit*>("results_filter")));
}

void ResultsPaneTest::show_results_hides_and_shows_the_pane() {
    auto* pane = window->findChild<ResultsPane*>("results_pane");
    auto* view = window->findChild<QWidget*>("equation_view");
    auto* split = window->findChild<QSplitter*>("equations_and_results");
    QAction* shown = item(widget_test::menu_bar(window.get()), "Options", "Show results");
    QVERIFY(shown->isChecked());
    QVERIFY(pane->isVisible());
    // About a third of the room at the first start.
    QVERIFY(pane->height() > split->height() / 5 && pane->height() < split->height() / 2);
    shown->trigger();
    QVERIFY(!pane->isVisible());
    QVERIFY(!shown->isChecked());
    // The view must take over all the room of the hidden pane, which may need a pass of the event
    // loop for the layout.
    QTRY_COMPARE(view->height(), split->height());
    // Kept for the next start.
    open_window();
    // Looked up afresh, because pane, view, split and shown all belonged to the window just
    // replaced.
    QVERIFY(!window->findChild<ResultsPane*>("results_pane")->isVisible());
    item(widget_test::menu_bar(window.get()), "Options", "Show results")->trigger();
    QVERIFY(window->findChild<ResultsPane*>("results_pane")->isVisible());
    QVERIFY(item(widget_test::menu_bar(window.get()), "Options", "Show results")->isChecked());
}

void ResultsPaneTest::results_are_kept_between_runs_unless_turned_off() {
    compute_two_results();
    // Copied before open_window destroys the workbench that holds the entries.
    const std::vector<HistoryEntry> before = bench().results().entries();
    open_window();
    // The earlier run's rows under a dated separator, then this run's.
    QCOMPARE(bench().results().size(), 2);
    QCOMPARE(bench().results().at(1).value, before[1].value);
    // Two entries and two separators: row 0 heads the earlier runs, rows 1 and 2 are entries 0 and
    // 1, and row 3 heads this run, still empty.
    QCOMPARE(rows()->rowCount(), 4);
    QVERIFY(row_text(0).startsWith(QStringLiteral("Earlier runs, from ")));
    QCOMPARE(row_text(1), bench().shown_row(0));
    QVERIFY(row_text(3).startsWith(QStringLiteral("This run, from ")));
    QVERIFY(!(rows()->flags(rows()->index(0, 0)) & Qt::ItemIsSelectable));
    // The keys pass over the separators: End reaches the newest entry.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    // The last row, 3, is a separator, so End has to stop at row 2, which is entry 1.
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(window->clipboard()->text(), exact_text(*bench().results().at(1).value));
    QTest::keyClick(list, Qt::Key_Home);
    // selected_entry() gives an index into the history, not a row: Home lands on row 1, which is
    // entry 0.
    QCOMPARE(window->findChild<ResultsPane*>("results_pane")->selected_entry(), 0);
    // Only a separator lies above, so the selection stays where it is.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(window->findChild<ResultsPane*>("results_pane")->selected_entry(), 0);
    QTest::keyClick(list, Qt::Key_Down);
    // The first Down reaches entry 1; the second finds only the separator of this run and must not
    // move on.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window->findChild<ResultsPane*>("results_pane")->selected_entry(), 1);
    QVERIFY(bench().enter(QStringLiteral("2+2")).done);
    QVERIFY(window->show_result(bench().evaluate()));
    QCOMPARE(rows()->rowCount(), 5);
    // The new result goes below this run's separator: row 4 is entry 2.
    QCOMPARE(row_text(4), bench().shown_row(2));

    QAction* keep = item(widget_test::menu_bar(window.get()), "Options", "Keep results between runs");
    QVERIFY(keep->isChecked());
    keep->trigger();
    QVERIFY(!keep->isChecked());
    // Computed with the option off, so it must be missing from the three entries that come back
    // below: two from the first window and one from the second.
    QVERIFY(window->show_result(bench().evaluate()));  // not written
    open_window();
    // With the option off a new window starts empty, but the stored entries are left in place.
    QCOMPARE(bench().results().size(), 0);
    item(widget_test::menu_bar(window.get()), "Options", "Keep results between runs")->trigger();
    // Turned on again: the file's three entries come back.
    QCOMPARE(bench().results().size(), 3);
}

void ResultsPaneTest::clear_results_asks_first() {
    compute_two_results();
    {
        // The answer is set up before the command is triggered, as the box appears during the
        // trigger. The braces end this script before the next one begins.
        DialogScript script;
        script.answer_box(QMessageBox::No);
        trigger("Edit", "Clear results");
        script.finish();
        // value(0) gives an empty record if no box appeared, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(script.seen.value(0).title, QStringLiteral("Clear Results"));
    }
    QCOMPARE(bench().results().size(), 2);
    {
        DialogScript script;
        script.answer_box(QMessageBox::Yes);
        trigger("Edit", "Clear results");
        script.finish();
    }
    QCOMPARE(bench().results().size(), 0);
    QCOMPARE(rows()->rowCount(), 0);
    // With an empty history there is nothing left to clear, so the item is disabled.
    QVERIFY(!item(widget_test::menu_bar(window.get()), "Edit", "Clear results")->isEnabled());
    open_window();
    // Clearing must reach the stored results too, or the reopened window would bring them back.
    QCOMPARE(bench().results().size(), 0);
}

void ResultsPaneTest::export_results_writes_csv() {
    compute_two_results();
    QTemporaryDir dir;
    // Replaces the window's way of asking for a file name, so the script supplies the path in the
    // temporary directory.
    window->documents().set_file_name_question(
        [](const FileNameQuestion& q) { return DialogScript::answer_file_question({q.caption, q.filter, q.for_saving}); });
    {
        DialogScript script;
        script.file(dir.filePath("results.csv"));
        trigger("Edit", "Export results…");
        script.finish();
        QCOMPARE(script.seen.value(0).title, QStringLiteral("Export results"));
    }
    QFile file(dir.filePath("results.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The text ends with a line break, so split() yields an empty fourth piece.
    QCOMPARE(lines.size(), 4);  // the header, two rows and the end
    QVERIFY(lines[0].startsWith("time,document,equation,equation text,command"));
    // The first data line is the oldest entry, with its value as exact text rather than as
    // displayed.
    QVERIFY(lines[1].contains(exact_text(*bench().results().at(0).value).toUtf8()));
}

void ResultsPaneTest::new_clears_the_output_pane() {
    QVERIFY(bench().enter(QStringLiteral("2+3")).done);
    QVERIFY(window->show_result(bench().evaluate()));
    // Makes sure the pane holds something first, or the final check would prove nothing.
    QCOMPARE(window->output_text(), QStringLiteral("5"));
    DialogScript script;
    // Two boxes are expected in this order, the first answered with Discard and the second with
    // Yes.
    script.answer_box(QMessageBox::Discard).answer_box(QMessageBox::Yes);
    trigger("File", "New");
    script.finish();
    QCOMPARE(window->output_text(), QString());
}

ZYM_WIDGET_TEST_MAIN(ResultsPaneTest)
#include "results_pane_test.moc"
