// The tools of a graph window as a user meets them: its title, trace by
// key and by click (a drag still pans), the marker moved along a curve and
// to the others, the root, extremum and intersection found near it on the
// status line, on the clipboard and in the results history, the menu of
// the right button, and the table of values with its step, copy and CSV
// export.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cfloat>
#include <cmath>
#include <memory>

#include "app/mainwin.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "graph/graph_win.h"
#include "graph/value_table_dlg.h"
#include "graph_pixels.h"
#include "widget_test.h"
#include "workbench/exact_number.h"

using namespace zym;

namespace {
using namespace graph_pixels;
using widget_test::DialogScript;

constexpr double PI = 3.141592653589793;

// Delivers the event at once, before returning, so a test can check the result on the next line.
// `held` is the state after the event: it includes the button on a press, lacks it on a release,
// and a move has NoButton as its `button`.
void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Press and release at the same point with no move between, which is what tells a click from a
// drag in these tests.
void click(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    send_mouse(w, QEvent::MouseButtonPress, at, button, button);
    send_mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

/// The width of one pixel of the plot area in data units along x.
double pixel_width(GraphWin& w) {
    const ViewRange& v = w.navigator().view();
    return (v.xmax - v.xmin) / w.layout().area_rect().width();
}

}  // namespace

class GraphToolsTest : public QObject {
    Q_OBJECT
private slots:
    // Set before any window exists, as the layout of a graph window is measured in the height of
    // its text.
    void initTestCase() { QApplication::setFont(application_font()); }
    void title_names_the_window_and_its_curves();
    void t_starts_trace_and_the_arrows_move_the_marker();
    void a_click_on_a_curve_attaches_the_marker_and_a_drag_still_pans();
    void maximum_of_sin_x_at_full_precision_and_on_the_clipboard();
    void finders_say_when_nothing_is_near();
    void intersection_of_two_curves_names_both();
    void right_click_on_a_curve_opens_the_tools_menu();
    void a_point_found_becomes_a_results_entry();
    void table_of_values_over_the_visible_range();
    void table_step_can_change_and_bad_values_are_refused();
    void table_copies_and_exports_exact_values();

private:
    EqnParser parser;
    widget_test::QuietPlatform quiet;
    // Owns every parsed equation until the test object goes, since sampling takes bare pointers.
    // The vector may grow and move its unique_ptrs, but the equations themselves stay where they
    // are.
    std::vector<std::unique_ptr<Equation>> equations;
    QTemporaryDir dir;

    Equation* equation(const char* text) {
        equations.emplace_back(parser.parse(text));
        return equations.back().get();
    }
    static GraphSettings settings(double from, double to, GraphType type = GraphType::Cartesian) {
        GraphSettings s;
        s.varmin = from, s.varmax = to;
        set_graph_type(s, type);
        return s;
    }
    /// A window with the Cartesian graph of the text over [from, to].
    std::unique_ptr<GraphWin> window_of(const char* text, double from = -PI, double to = PI) {
        const GraphSettings s = settings(from, to);
        SampleResult r = sample_plot(s, *equation(text), nullptr, 1);
        return std::make_unique<GraphWin>(std::move(r.table), s, text, QString(), nullptr, QString(), "graph");
    }
    // QVERIFY returns from this helper and not from the test that called it: after a failure the
    // test is marked as failed but runs on with a curve missing.
    void add(GraphWin& w, const char* text, double from = -PI, double to = PI) {
        const GraphSettings s = settings(from, to);
        SampleResult r = sample_plot(s, *equation(text), nullptr, 1);
        QVERIFY(w.add_plot(std::move(r.table), s, text, QString()));
    }
    void add_parametric(GraphWin& w, const char* x, const char* y) {
        const GraphSettings s = settings(0, 2 * PI, GraphType::Parametric);
        // Either call of equation() may run first and the other may make the vector grow; the
        // pointer already returned stays valid because the vector holds owners, not the equations.
        SampleResult r = sample_plot(s, *equation(x), equation(y), 1);
        QVERIFY(w.add_plot(std::move(r.table), s, x, y));
    }
    // Keyboard shortcuts act in the active window, so tests that send keys wait here first, for up
    // to 5 seconds.
    static void show_active(GraphWin& w) {
        w.show();
        QVERIFY2(QTest::qWaitForWindowActive(&w, 5000), "the graph window did not become active");
    }
};

void GraphToolsTest::title_names_the_window_and_its_curves() {
    auto w = window_of("sin(x)");
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Graph 1: sin(x) \u2014 Sumquill"));
    add(*w, "cos(x)");
    w->set_number(2);
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Graph 2: sin(x), cos(x) \u2014 Sumquill"));
    // A parametric curve is named by its pair of texts with a semicolon between them, so that it
    // can't be read as two more curves in the list separated by commas.
    add_parametric(*w, "cos(t)", "sin(t)");
    QCOMPARE(w->windowTitle(), QString::fromUtf8("Graph 2: sin(x), cos(x), (cos(t); sin(t)) \u2014 Sumquill"));
    // Long texts are cut short with an ellipsis, so the title stays readable.
    auto long_one = window_of("x + x^2 + x^3 + x^4 + x^5 + x^6 + x^7 + x^8 + x^9 + x^10 + x^11 + x^12 + x^13 + x^14");
    QVERIFY(long_one->windowTitle().contains(QChar(0x2026)));
    QVERIFY(long_one->windowTitle().size() < 120);
}

void GraphToolsTest::t_starts_trace_and_the_arrows_move_the_marker() {
    auto w = window_of("sin(x)");
    add(*w, "cos(x)");
    show_active(*w);
    QTest::keyClick(w.get(), Qt::Key_T);
    QVERIFY(w->trace().on());
    QCOMPARE(w->trace().plot(), 0);
    const double start = w->trace().t();
    // Taken once and used for all the steps, which works because moving the marker leaves the view
    // as it is.
    const double px = pixel_width(*w);
    QTest::keyClick(w.get(), Qt::Key_Right);
    QVERIFY(std::fabs(w->trace().t() - (start + px)) < 1e-12);
    QTest::keyClick(w.get(), Qt::Key_Right, Qt::ShiftModifier);
    // Shift makes a step of ten pixels: 1 + 10 = 11 from the start. The plain step back then
    // leaves the marker at 10, the place where the change of curve is checked.
    QVERIFY(std::fabs(w->trace().t() - (start + 11 * px)) < 1e-12);
    QTest::keyClick(w.get(), Qt::Key_Left);
    QVERIFY(std::fabs(w->trace().t() - (start + 10 * px)) < 1e-12);
    QVERIFY2(w->status_text().startsWith(QStringLiteral("Trace y = sin(x):")), qPrintable(w->status_text()));
    // Up goes to the other curve at the same x; the view stays.
    const ViewRange view = w->navigator().view();
    QTest::keyClick(w.get(), Qt::Key_Up);
    QCOMPARE(w->trace().plot(), 1);
    QVERIFY(std::fabs(w->trace().t() - (start + 10 * px)) < 1e-12);
    QVERIFY2(w->status_text().startsWith(QStringLiteral("Trace y = cos(x):")), qPrintable(w->status_text()));
    QTest::keyClick(w.get(), Qt::Key_Down);
    QCOMPARE(w->trace().plot(), 0);
    QCOMPARE(w->navigator().view().xmin, view.xmin);
    // Escape ends trace; the arrows pan again.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    QVERIFY(!w->trace().on());
    // The same key that moved the marker now moves the view to the right, so its left end grows.
    QTest::keyClick(w.get(), Qt::Key_Right);
    QVERIFY(w->navigator().view().xmin > view.xmin);
}

void GraphToolsTest::a_click_on_a_curve_attaches_the_marker_and_a_drag_still_pans() {
    auto w = window_of("sin(x)");
    const QPoint on_curve = w->navigator().pixel_at(1, std::sin(1.0)).toPoint();
    // A click away from every curve attaches nothing.
    click(w.get(), on_curve + QPoint(0, 40));
    QVERIFY(!w->trace().on());
    // Three pixels below the curve still counts as on it, while 40 did not.
    click(w.get(), on_curve + QPoint(0, 3));
    QVERIFY(w->trace().on());
    // The point was rounded to whole pixels and lies below the curve, and the nearest point of a
    // sloping curve may be a little to the side. Hence two pixels of room.
    QVERIFY2(std::fabs(w->trace().t() - 1) < 2 * pixel_width(*w), qPrintable(QString::number(w->trace().t())));
    const ViewRange before = w->navigator().view();
    // The drag begins right on the curve, where a click would attach the marker. Moving 40 pixels
    // before the release makes it a pan, and the data follow the pointer, so the left end of the
    // view falls.
    send_mouse(w.get(), QEvent::MouseButtonPress, on_curve, Qt::LeftButton, Qt::LeftButton);
    send_mouse(w.get(), QEvent::MouseMove, on_curve + QPoint(40, 0), Qt::NoButton, Qt::LeftButton);
    send_mouse(w.get(), QEvent::MouseButtonRelease, on_curve + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(w->navigator().view().xmin < before.xmin);
    QVERIFY(w->trace().on());
}

void GraphToolsTest::maximum_of_sin_x_at_full_precision_and_on_the_clipboard() {
    auto w = window_of("sin(x)");
    show_active(*w);
    click(w.get(), w->navigator().pixel_at(1, std::sin(1.0)).toPoint());
    QVERIFY(w->trace().on());
    // Must exist before the key is sent, as a spy records only what is emitted after it is
    // connected.
    QSignalSpy found(w.get(), &GraphWin::point_found);
    QTest::keyClick(w.get(), Qt::Key_X);
    QCOMPARE(found.count(), 1);
    const GraphPointFound point = found[0][0].value<GraphPointFound>();
    QCOMPARE(point.command, HistoryCommand::graph_maximum);
    // The top of the sine is flat: at a distance d from it the value falls by d * d / 2. For d =
    // 1e-8 that is 5e-17, too little to change a double next to 1. So x can't be pinned down as
    // sharply as y, which comes out as 1.
    QVERIFY(std::fabs(point.x - PI / 2) < 1e-7);
    QCOMPARE(point.y, 1.0);
    // The expected text is built from the x in the signal, so the status line and the signal must
    // agree to the last digit.
    QCOMPARE(w->status_text(),
             QStringLiteral("Maximum of y = sin(x):   x = %1   y = 1").arg(exact_text(point.x)));
    // The marker sits on the maximum.
    QCOMPARE(w->trace().t(), point.x);
    QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
    // For a maximum the value copied is y. For an intersection it is x, as the test of two curves
    // shows.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1"));
    // Moving on leaves the finding behind.
    QTest::keyClick(w.get(), Qt::Key_Right);
    QVERIFY(w->status_text().startsWith(QStringLiteral("Trace ")));
}

void GraphToolsTest::finders_say_when_nothing_is_near() {
    // A curve that is positive and rises everywhere: it has no root and no maximum, and with no
    // second curve in the window there is nothing to meet.
    auto w = window_of("exp(x)");
    QSignalSpy found(w.get(), &GraphWin::point_found);
    // Without trace, a finder starts it first.
    w->find_near_marker(CurveFind::Root);
    QVERIFY(w->trace().on());
    QCOMPARE(w->status_text(), QStringLiteral("No root of y = exp(x) near the marker"));
    w->find_near_marker(CurveFind::Maximum);
    QCOMPARE(w->status_text(), QStringLiteral("No maximum of y = exp(x) near the marker"));
    w->find_near_marker(CurveFind::Intersection);
    QCOMPARE(w->status_text(), QStringLiteral("No other curve meets y = exp(x) near the marker"));
    // A search that finds nothing speaks on the status line alone. A signal here would put an
    // entry for no point into the results.
    QCOMPARE(found.count(), 0);
}

void GraphToolsTest::intersection_of_two_curves_names_both() {
    auto w = window_of("sin(x)");
    add(*w, "cos(x)");
    // Starts trace directly with the view and the plot area, so the window need not be shown or
    // active.
    w->trace().start(w->navigator().view(), w->layout().area_rect());
    w->find_near_marker(CurveFind::Intersection);
    const std::optional<TraceFinding>& f = w->trace().finding();
    QVERIFY(f.has_value());
    QCOMPARE(f->other, 1);
    // Two curves crossing at a clear angle fix x sharply, unlike a flat maximum, so the tolerance
    // is a few units in the last place. The other crossing in this range is at -3 pi / 4, and the
    // one near the marker must win.
    QVERIFY(std::fabs(f->point.x - PI / 4) <= 4 * DBL_EPSILON);
    QVERIFY2(w->status_text().startsWith(QStringLiteral("y = sin(x) meets y = cos(x):")), qPrintable(w->status_text()));
    QCOMPARE(w->value_text(), exact_text(f->point.x));
}

void GraphToolsTest::right_click_on_a_curve_opens_the_tools_menu() {
    auto w = window_of("sin(x)");
    show_active(*w);
    click(w.get(), w->navigator().pixel_at(-1, std::sin(-1.0)).toPoint(), Qt::RightButton);
    QVERIFY(w->trace().on());
    QMenu* menu = w->tools_menu();
    // Waits with the event loop running, as the menu may open some time after the click has been
    // delivered.
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << widget_test::shown_title(a);
    // The order counts as well as the titles. Separators are left out above, so moving one does
    // not break the test.
    QCOMPARE(items, (QStringList{"Find root", "Find minimum", "Find maximum", "Find intersection", "Copy value",
                                 QString::fromUtf8("Table of values\u2026"), "End trace"}));
    // An open popup menu takes mouse and keyboard input, so it is closed before anything else
    // runs.
    menu->close();
    // The view did not zoom: the right button's click is no rubber band.
    QVERIFY(w->trace().on());
}

void GraphToolsTest::a_point_found_becomes_a_results_entry() {
    DialogScript script;
    Math_Main window(nullptr, std::nullopt, std::nullopt, "Sumquill");
    CommandResult entered = window.workbench().enter(QStringLiteral("sin(x)"));
    QVERIFY(entered.done);
    // A copy is changed and handed back through set_graph_settings. The range is symmetric about
    // 0, which is the root expected below.
    GraphSettings s = window.workbench().settings().graph;
    s.varmin = -PI, s.varmax = PI;
    window.workbench().set_graph_settings(s);
    window.graphs().show_plot(window.workbench().plot(1));
    QCOMPARE(window.graphs().count(), 1);
    GraphWin* graph = window.graphs().window(0);
    // Counted after sin(x) was entered, so the difference of one further down is the point found
    // and nothing else.
    const int before = window.workbench().results().size();
    graph->trace().start(graph->navigator().view(), graph->layout().area_rect());
    graph->find_near_marker(CurveFind::Root);
    QCOMPARE(window.workbench().results().size(), before + 1);
    const int last = window.workbench().results().size() - 1;
    const HistoryEntry& e = window.workbench().results().at(last);
    QCOMPARE(e.command, HistoryCommand::graph_root);
    QCOMPARE(e.value, std::optional<double>(0.0));
    // The root must come out as a true zero: a remainder such as 1e-17 would be copied as such and
    // not as "0".
    QCOMPARE(copy_value_text(e), QStringLiteral("0"));
    QVERIFY2(window.workbench().shown_row(last).contains(QStringLiteral("Graph root")),
             qPrintable(window.workbench().shown_row(last)));
    // The results row writes the function in its own form, sin x, where the status line keeps the
    // text as typed, sin(x).
    QVERIFY(window.workbench().shown_row(last).contains(QStringLiteral("y = sin x")));
    // Run again does not repeat it: the graph window finds it again.
    const CommandResult again = window.workbench().run_again(last);
    QVERIFY(!again.done);
    QCOMPARE(again.error, QStringLiteral("A point found on a graph is found again in its graph window"));
}

void GraphToolsTest::table_of_values_over_the_visible_range() {
    auto w = window_of("sin(x)", -1, 1);
    ValueTableDlg* table = w->show_value_table();
    QVERIFY(table != nullptr);
    QCOMPARE(table->windowTitle(), QString::fromUtf8("Table of values \u2014 Graph 1"));
    // Asking again gives the dialog already open instead of a second one.
    QCOMPARE(w->show_value_table(), table);
    const ViewRange& v = w->navigator().view();
    const ValueTable& t = table->table();
    QCOMPARE(table->column_names(), (QStringList{"x", "y = sin(x)"}));
    // The default step gives about twenty rows of round values.
    QVERIFY(t.rows.size() >= 10 && t.rows.size() <= 41);
    // Round values need not fall on the ends of the view, so the rows have to lie within it but
    // may stop short of either end.
    QVERIFY(t.rows.front()[0] >= v.xmin && t.rows.back()[0] <= v.xmax);
    // QCOMPARE allows doubles a relative difference of about 1e-12, which leaves no room at all
    // where the sine is 0.
    for (const std::vector<double>& row : t.rows) QCOMPARE(row[1], std::sin(row[0]));
    // A screen reader finds a name on every control it can move to (the
    // three fields, the table, the buttons at least).
    int controls = 0;
    for (QWidget* control : table->findChildren<QWidget*>()) {
        // Skips what the keyboard can't reach, and children that are windows of their own, such as
        // popups.
        if (control->focusPolicy() == Qt::NoFocus || control->window() != table) continue;
        ++controls;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(face != nullptr && !face->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QString::fromLatin1(control->metaObject()->className()) + " has no accessible name"));
    }
    // Guards the loop itself: without it, a dialog in which no control takes the focus would pass
    // with nothing checked.
    QVERIFY(controls >= 5);
    table->close();
}

void GraphToolsTest::table_step_can_change_and_bad_values_are_refused() {
    auto w = window_of("sqrt(x)", -1, 1);
    ValueTableDlg* table = w->show_value_table();
    table->from_field()->setText(QStringLiteral("-1"));
    table->to_field()->setText(QStringLiteral("1"));
    // The fields take expressions as well as plain numbers. From -1 to 1 by 1/2 gives the rows -1,
    // -0.5, 0, 0.5 and 1.
    table->step_field()->setText(QStringLiteral("1/2"));
    QVERIFY(table->fill());
    QCOMPARE(table->table().rows.size(), std::size_t(5));
    QCOMPARE(table->message(), QStringLiteral("5 rows"));
    // A point where the function has no real value keeps its row, with NaN in the column, so the
    // rows stay evenly spaced.
    QVERIFY(std::isnan(table->table().rows[0][1]));
    QCOMPARE(table->table().rows[4][1], 1.0);
    struct Bad {
        const char* from;
        const char* to;
        const char* step;
        const char* message;
    };
    // Each row has a single fault, so the message expected is not in doubt. The step of 1E-9 would
    // give about two thousand million rows over this range and has to be refused before any are
    // made.
    const Bad rows[] = {
        {"-1", "1", "0", "The step must be a number greater than 0"},
        {"-1", "1", "x", "The step must be a number greater than 0"},
        {"-1", "1", "1E-9", "The step gives more than 10000 rows: choose a larger step"},
        {"1", "-1", "0.5", "The range must run from a smaller to a larger finite value"},
        {"a", "1", "0.5", "Not a valid from value"},
        {"-1", "", "0.5", "Not a valid to value"},
    };
    // All three fields are set every time, so no bad value is left over from the row before.
    for (const Bad& b : rows) {
        table->from_field()->setText(QString::fromUtf8(b.from));
        table->to_field()->setText(QString::fromUtf8(b.to));
        table->step_field()->setText(QString::fromUtf8(b.step));
        QVERIFY(!table->fill());
        QCOMPARE(table->message(), QString::fromUtf8(b.message));
        // The table stays as it was.
        QCOMPARE(table->table().rows.size(), std::size_t(5));
    }
}

void GraphToolsTest::table_copies_and_exports_exact_values() {
    auto w = window_of("x/3", -1, 1);
    add_parametric(*w, "cos(t)", "sin(t)");
    ValueTableDlg* table = w->show_value_table();
    // With a parametric curve the variable is t, over that curve's range.
    QCOMPARE(table->column_names(),
             (QStringList{"t", "y = x/3", "x of x = cos(t), y = sin(t)", "y of x = cos(t), y = sin(t)"}));
    table->from_field()->setText(QStringLiteral("0"));
    table->to_field()->setText(QStringLiteral("1"));
    table->step_field()->setText(QStringLiteral("1"));
    QVERIFY(table->fill());
    // One line of headings and one for each t, columns parted by tabs and each line ended by a
    // newline, the last one too. At t = 0 the values are 0, 1 and 0, written without decimals.
    const QString expected_text =
        QStringLiteral("t\ty = x/3\tx of x = cos(t), y = sin(t)\ty of x = cos(t), y = sin(t)\n0\t0\t1\t0\n1\t%1\t%2\t%3\n")
            .arg(exact_text(1.0 / 3), exact_text(std::cos(1.0)), exact_text(std::sin(1.0)));
    QCOMPARE(table->copy_text(), expected_text);
    table->copy();
    QCOMPARE(QApplication::clipboard()->text(), expected_text);

    const QString file = dir.filePath(QStringLiteral("table.csv"));
    // Takes the place of the file dialog. It holds `file` by reference, so it may be called only
    // while this function runs.
    table->ask_file_instead = [&] { return std::optional<QString>(file); };
    table->ask_and_export();
    QFile written(file);
    // Opened without the Text flag, so the carriage returns reach the comparison unchanged.
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Headings that contain a comma are put in quotes and the others are not. Lines end in CR LF
    // here, while the copied text above uses LF alone.
    const QByteArray expected_csv =
        QStringLiteral("t,y = x/3,\"x of x = cos(t), y = sin(t)\",\"y of x = cos(t), y = sin(t)\"\r\n0,0,1,0\r\n1,%1,%2,%3\r\n")
            .arg(exact_text(1.0 / 3), exact_text(std::cos(1.0)), exact_text(std::sin(1.0)))
            .toUtf8();
    QCOMPARE(written.readAll(), expected_csv);
    // Each value reads back as the same double.
    QCOMPARE(read_exact(exact_text(std::sin(1.0))), std::optional<double>(std::sin(1.0)));

    // A file that cannot be written is said, and nothing is left behind.
    DialogScript script;
    // Prepared before the export, because the message comes up and has to be answered while
    // export_to is still running.
    script.answer_box();
    // The folders on this path do not exist, so the file can't be opened for writing whatever
    // rights the user has.
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/table.csv"));
    QVERIFY(!table->export_to(bad));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].text, QStringLiteral("Unable to write file %1").arg(bad));
    QVERIFY(!QFile::exists(bad));
}

ZYM_WIDGET_TEST_MAIN(GraphToolsTest)
#include "graph_tools_test.moc"
