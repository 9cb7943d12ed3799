// The graph commands of the main window as a user runs them: Plot Graph with
// its dialog into a new or the last window, the messages that stop a graph,
// Graph Pref, and the deletion of windows by their menu, their frame and
// "Delete graphs", each destroyed once, with "Delete graphs" enabled exactly
// while a window is open.
#include <QComboBox>
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QGroupBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>

#include <cmath>
#include <functional>
#include <memory>

#include "app/mainwin.h"
#include "app/window_placement.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "graph/graph_win.h"
#include "graph_pixels.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

namespace {

/// What to set in the plot dialog before OK.
struct PlotChoice {
    // The text is the caption of a radio button in the group "Set graph type", which choose()
    // compares exactly. A misspelt type clicks nothing and leaves the type the dialog offered.
    QString type = QStringLiteral("Cartesian");
    // Row 0 of the list is NONE, so row 1 is the equation's first variable.
    int variable_row = -1;  ///< -1: as offered
    // Rows count from 0 and equations from 1: row 2 picks equation 3.
    int second_row = -1;    ///< combo row, -1: as offered
    // The texts go into the fields as typed, so an expression such as "2*pi" works. Since empty
    // means untouched, a PlotChoice cannot clear a field.
    QString from, to;       ///< variable range, empty: as offered
    // Unlike the rows and the range, this is always set in the dialog: false clicks "Plot new
    // graph", whatever the dialog offers.
    bool add_to_last = false;
};

// Finds the button by the title of its group and its own caption, and clicks it through click(),
// which does not need the button's page to be in front. Without a match nothing happens, so a
// wrong caption shows up only in the caller's later checks.
void choose(QWidget* dialog, const QString& group, const QString& text) {
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        if (box->title() == group)
            for (QRadioButton* r : box->findChildren<QRadioButton*>())
                if (r->text() == text) r->click();
}

// Builds a step that runs later, once the dialog is up and blocks the caller. The choice is
// captured by value for that reason, while the variable behind seen_plot_dialog must still exist
// when the step runs.
DialogScript::Step fill_plot_dialog(PlotChoice c, bool* seen_plot_dialog = nullptr) {
    return [c, seen_plot_dialog](QWidget* w) {
        auto* d = qobject_cast<GraphTabDlg*>(w);
        if (seen_plot_dialog != nullptr) *seen_plot_dialog = d != nullptr;
        if (d == nullptr) {
            // Another window, such as a message box, is closed so that the blocked command can
            // return. The flag is set before this, so the caller learns that the plot dialog did
            // not come.
            w->close();
            return;
        }
        choose(d, "Set graph type", c.type);
        choose(d, "Graph", c.add_to_last ? "Add to last graph" : "Plot new graph");
        if (c.variable_row >= 0) d->findChild<QListWidget*>("plot_variable")->setCurrentRow(c.variable_row);
        if (c.second_row >= 0) d->findChild<QComboBox*>("second_equation")->setCurrentIndex(c.second_row);
        if (!c.from.isEmpty()) d->findChild<QLineEdit*>("var_from")->setText(c.from);
        if (!c.to.isEmpty()) d->findChild<QLineEdit*>("var_to")->setText(c.to);
        // Pressing OK may bring up a message box before the dialog is done with it. The script
        // then needs a further step to answer the box, as in the polar test.
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    };
}

// Objects released with deleteLater() live until their DeferredDelete event is delivered, which
// ordinary event processing may put off. Sending just these events, for all receivers (nullptr),
// destroys them here and now.
void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Qt Test runs each private slot as a test, with init() before it and cleanup() after it, so that
// each test starts with a new main window that has no equations or graphs from the one before.
class GraphCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void plot_needs_a_current_equation();
    void plot_sin_opens_a_window_and_leaves_x_at_the_end();
    void cancel_makes_no_graph();
    void add_to_last_graph_and_new_window_when_none_is_open();
    void polar_without_variable_only_reports();
    void parametric_circle_uses_the_chosen_second_equation();
    void undefined_points_still_open_a_window();
    void delete_graph_from_its_menu_destroys_it_once();
    void closing_through_the_frame_removes_it();
    void delete_graphs_closes_every_window();
    void graph_pref_changes_the_next_graph();
    void configured_printer_keys_reach_the_graph_window();
    void a_new_window_lies_within_the_screen();
    void the_new_window_comes_up_within_the_screen();

private:
    // Owned here and replaced by init(). The printer test also replaces it halfway, so no pointer
    // into the old window may be kept across that point.
    std::unique_ptr<Math_Main> window;
    void enter(const QString& text);
    // Looks the action up at each call, so the answer belongs to the present main window even
    // after a test has replaced it.
    QAction* delete_graphs_item() const { return item(widget_test::menu_bar(window.get()), "Graph", "Delete graphs"); }
    void plot(const PlotChoice& choice);
};

void GraphCommandsTest::init() {
    // The second argument is where the printer test passes the path of its configuration file; the
    // other tests give none.
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
}

void GraphCommandsTest::cleanup() {
    // The window goes first and the pending deletions after it, so that no deferred destruction
    // from this test runs during the next one.
    window.reset();
    flush_deletes();
}

// Enters one equation, which becomes the current one and takes the next number, from 1 up. The
// script must be ready before run(), which returns only after the input dialog has closed. A
// pending count of 0 shows that the dialog did come and took the text.
void GraphCommandsTest::enter(const QString& text) {
    DialogScript script;
    script.type(text);
    window->run(Command::enter);
    QCOMPARE(script.pending(), 0);
}

// Plots the current equation and requires that the plot dialog came up and no message box did. A
// failed check here leaves this helper only: the calling test is marked as failed but runs on.
void GraphCommandsTest::plot(const PlotChoice& choice) {
    DialogScript script;
    bool seen = false;
    script.then(fill_plot_dialog(choice, &seen));
    window->graphs().plot_graph();
    QVERIFY(seen);
    // The list holds the message boxes and not the dialogs handled by then(): the polar test runs
    // one of each and finds a size of 1.
    QCOMPARE(script.seen.size(), 0);
}

void GraphCommandsTest::plot_needs_a_current_equation() {
    DialogScript script;
    script.answer_box();
    // The script has an answer for a message box alone, since the command must stop before it
    // opens the plot dialog.
    window->graphs().plot_graph();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, QStringLiteral("No equation selected"));
    QCOMPARE(window->graphs().count(), 0);
}

void GraphCommandsTest::plot_sin_opens_a_window_and_leaves_x_at_the_end() {
    enter("sin(x)");
    QVERIFY(!delete_graphs_item()->isEnabled());
    plot({});
    QCOMPARE(window->graphs().count(), 1);
    GraphWin* g = window->graphs().window(0);
    QVERIFY(g->isVisible());
    QCOMPARE(g->scene().plot_count(), 1);
    QCOMPARE(g->scene().legend(0), QStringLiteral("y = ") + QString::fromStdString(window->workbench().equation(1)->text));
    QCOMPARE(g->layout().labels[LABEL_XMIN].text, QStringLiteral("-1"));
    // The range offered is -1 to 1, so the highest value is sin(1) = 0.84147, and the label reads
    // "0.841" with its three digits.
    QCOMPARE(g->layout().labels[LABEL_YMAX].text, QString::asprintf("%.3G", std::sin(1.0)));
    QVERIFY(delete_graphs_item()->isEnabled());
    // Sampling moves x itself through the range and leaves it at the upper end, 1.
    // variable_value() counts variables from 1, variable_at() from 0.
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 1.0);
}

void GraphCommandsTest::cancel_makes_no_graph() {
    enter("x");
    DialogScript script;
    script.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    window->graphs().plot_graph();
    QCOMPARE(window->graphs().count(), 0);
    QVERIFY(!delete_graphs_item()->isEnabled());
    // A plot would have left x at 1, so the 0 shows that nothing was sampled.
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 0.0);
}

void GraphCommandsTest::add_to_last_graph_and_new_window_when_none_is_open() {
    enter("sin(x)");
    PlotChoice add;
    add.add_to_last = true;
    plot(add);  // no window open yet: a new one
    QCOMPARE(window->graphs().count(), 1);
    enter("cos(x)");
    // The current equation is now cos(x), number 2, so the same choice adds a second curve to the
    // window that holds sin(x).
    plot(add);
    QCOMPARE(window->graphs().count(), 1);
    QCOMPARE(window->graphs().window(0)->scene().plot_count(), 2);
    QCOMPARE(window->graphs().window(0)->scene().legend(1), QStringLiteral("y = ") + QString::fromStdString(window->workbench().equation(2)->text));
    plot({});  // "Plot new graph"
    QCOMPARE(window->graphs().count(), 2);
    plot(add);  // onto the most recent window
    QCOMPARE(window->graphs().window(1)->scene().plot_count(), 2);
    // The older window still has its two curves: the last plot went to window 1, which had one
    // curve from "Plot new graph" and now has two.
    QCOMPARE(window->graphs().window(0)->scene().plot_count(), 2);
    // The choice made in the last dialog is kept in the settings.
    QVERIFY(window->workbench().settings().graph.replot);
}

void GraphCommandsTest::polar_without_variable_only_reports() {
    enter("2*x");
    // A value that is neither the initial 0 nor an end of the range, so that any sampling before
    // the message would show in the check below.
    window->workbench().equation(1)->variable_at(0)->value = 0.5;
    DialogScript script;
    PlotChoice c;
    c.type = "Polar";
    c.variable_row = 0;  // NONE
    // Two steps, since OK in the dialog leads to the message. The helper plot() does not fit here
    // because it fails on any message box.
    script.then(fill_plot_dialog(c)).answer_box();
    window->graphs().plot_graph();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Variable not found for parametric equation"));
    QCOMPARE(window->graphs().count(), 0);
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 0.5);
    QVERIFY(!delete_graphs_item()->isEnabled());
}

void GraphCommandsTest::parametric_circle_uses_the_chosen_second_equation() {
    enter("cos(t)");
    enter("5");
    enter("sin(s)");
    // Entering sin(s) made equation 3 the current one, while the plot needs cos(t) as its first
    // equation.
    window->set_current(1);
    PlotChoice c;
    c.type = "Parametric";
    c.second_row = 2;
    c.from = "0";
    c.to = "2*pi";
    plot(c);
    // Combo row 2 is equation 3. The constant 5 stands between the two curves' equations, so a
    // plot that took simply the next equation would be noticed.
    QCOMPARE(window->workbench().second_equation(), 3);
    QCOMPARE(window->graphs().count(), 1);
    GraphWin* g = window->graphs().window(0);
    QCOMPARE(g->scene().legend(0), QStringLiteral("x = cos t, y = sin s"));
    // Opened with equal scales, so the circle is round: the window is wider
    // than high, and x gets the room.
    QVERIFY(g->navigator().equal_scales());
    QCOMPARE(g->layout().labels[LABEL_YMAX].text, QStringLiteral("1"));
    const ViewRange v = g->navigator().view();
    const QRectF area = g->layout_area();
    QVERIFY(v.xmin < -1.2);
    // Both quotients are graph units per pixel, across and down. They must agree but for rounding.
    QVERIFY(std::abs((v.xmax - v.xmin) / area.width() - (v.ymax - v.ymin) / area.height()) < 1e-9);
    // s follows the sampling in g, so both end at 2 pi.
    QCOMPARE(window->workbench().equation(3)->variable_value(1), 2 * 3.141592653589793);
    // The dialog proposes the same second equation next time.
    DialogScript script;
    // Stays -1 if the dialog never opens, which the comparison with row 2 then reports.
    int offered = -1;
    script.then([&offered](QWidget* w) {
        offered = w->findChild<QComboBox*>("second_equation")->currentIndex();
        qobject_cast<QDialog*>(w)->reject();
    });
    window->graphs().plot_graph();
    QCOMPARE(offered, 2);
}

void GraphCommandsTest::undefined_points_still_open_a_window() {
    enter("1/x");
    plot({});
    QCOMPARE(window->graphs().count(), 1);
    // The range -1 to 1 contains 0, where 1/x has no value. The table records this in its flag,
    // and the window opens without a message.
    QVERIFY(window->graphs().window(0)->scene().tables().front()->undefined);
}

void GraphCommandsTest::delete_graph_from_its_menu_destroys_it_once() {
    enter("x");
    plot({});
    plot({});
    // The QPointer turns null when the window is destroyed, so it can be asked after the deletion,
    // where a plain pointer would dangle.
    QPointer<GraphWin> first = window->graphs().window(0);
    QSignalSpy destroyed(first.data(), &QObject::destroyed);
    widget_test::DialogScript script;
    // The menu item asks for confirmation, and trigger() does not return until the box is
    // answered.
    script.answer_box(QMessageBox::Yes);
    item(widget_test::menu(graph_pixels::menu_bar(*first), "Graph"), "Delete graph")->trigger();
    QCOMPARE(window->graphs().count(), 1);
    // The window is already out of the list and hidden, but its destruction is deferred, so it can
    // still be asked here. Only flush_deletes() makes the pointer null.
    QVERIFY(!first->isVisible());
    flush_deletes();
    QVERIFY(first.isNull());
    QCOMPARE(destroyed.count(), 1);
    QVERIFY(delete_graphs_item()->isEnabled());
    // The second window has moved up to index 0. Its removal leaves none open, which is when the
    // menu item must turn grey.
    window->graphs().window(0)->delete_pressed();
    QCOMPARE(window->graphs().count(), 0);
    QVERIFY(!delete_graphs_item()->isEnabled());
}

void GraphCommandsTest::closing_through_the_frame_removes_it() {
    enter("x");
    plot({});
    QPointer<GraphWin> g = window->graphs().window(0);
    // close() sends the same close event as the button in the frame, and returns true when the
    // window accepts it.
    QVERIFY(g->close());
    QCOMPARE(window->graphs().count(), 0);
    QVERIFY(!delete_graphs_item()->isEnabled());
    flush_deletes();
    QVERIFY(g.isNull());
}

void GraphCommandsTest::delete_graphs_closes_every_window() {
    enter("x");
    plot({});
    plot({});
    plot({});
    QList<QPointer<GraphWin>> windows;
    // The pointers are collected before the command, because the list is empty after it.
    for (int i = 0; i < window->graphs().count(); ++i) windows << window->graphs().window(i);
    item(widget_test::menu_bar(window.get()), "Graph", "Delete graphs")->trigger();
    QCOMPARE(window->graphs().count(), 0);
    QVERIFY(!delete_graphs_item()->isEnabled());
    flush_deletes();
    for (const auto& w : windows) QVERIFY(w.isNull());
    // New settings (as after New) also delete the windows.
    plot({});
    QPointer<GraphWin> g = window->graphs().window(0);
    window->reset_settings();
    QCOMPARE(window->graphs().count(), 0);
    // Checked without flush_deletes(): reset_settings() must have destroyed the window by the time
    // it returns, not merely scheduled it.
    QVERIFY(g.isNull());
    QVERIFY(!delete_graphs_item()->isEnabled());
}

void GraphCommandsTest::graph_pref_changes_the_next_graph() {
    DialogScript script;
    // If a different window comes up it is closed with nothing set, and the checks on the settings
    // below then fail.
    script.then([](QWidget* w) {
        auto* d = qobject_cast<GraphPrefDlg*>(w);
        if (d == nullptr) {
            w->close();
            return;
        }
        choose(d, "Set range", "Manual");
        d->findChild<QLineEdit*>("y_from")->setText("-3");
        d->findChild<QLineEdit*>("y_to")->setText("3");
        for (QPushButton* b : d->findChildren<QPushButton*>())
            if (b->text() == "OK") b->click();
    });
    window->graphs().graph_pref();
    QCOMPARE(script.seen.size(), 0);
    QVERIFY(!window->workbench().settings().graph.auto_);
    QCOMPARE(window->workbench().settings().graph.ymin, -3.0);
    enter("x");
    window->set_current(1);
    plot({});
    // The curve of x over -1 to 1 would put the lower label at -1. The -3 shows that the manual
    // range from the preferences was used.
    QCOMPARE(window->graphs().window(0)->layout().labels[LABEL_YMIN].text, QStringLiteral("-3"));
}

void GraphCommandsTest::configured_printer_keys_reach_the_graph_window() {
    // The configuration reader lower-cases its values, so the folder's name
    // is in lower case.
    const QString folder = QDir::tempPath() + QStringLiteral("/zym-print-") + QString::number(QCoreApplication::applicationPid());
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString record = folder + QStringLiteral("/record.txt");
    const QString program = folder + QStringLiteral("/record");
    QFile s(program);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" > '%1'\n").arg(record).toUtf8());
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString config = folder + QStringLiteral("/zymrc");
    QFile c(config);
    QVERIFY(c.open(QIODevice::WriteOnly));
    c.write(QStringLiteral("paper a4\norientation landscape\nprintfile %1/out.ps\n").arg(folder).toUtf8());
    c.close();

    // An output file named .ps receives a PDF.
    window = std::make_unique<Math_Main>(nullptr, config, std::nullopt, "Sumquill");
    enter("x");
    plot({});
    QPrinter* printer = window->graphs().printer();
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(window->graphs().window(0)->output().print_page(*printer));
    QFile ps(folder + QStringLiteral("/out.ps"));
    QVERIFY(ps.open(QIODevice::ReadOnly));
    QVERIFY(ps.read(5) == "%PDF-");

    // With a print program the page goes to it instead.
    QVERIFY(c.open(QIODevice::Append));
    c.write(QStringLiteral("printcmd %1\n").arg(program).toUtf8());
    c.close();
    window = std::make_unique<Math_Main>(nullptr, config, std::nullopt, "Sumquill");
    enter("x");
    plot({});
    QVERIFY(window->graphs().window(0)->output().print_page(*window->graphs().printer()));
    QFile r(record);
    QVERIFY(r.open(QIODevice::ReadOnly));
    // The record is read right after print_page(), so the program must have run by the time that
    // returns. trimmed() drops the newline that printf adds.
    QVERIFY(QString::fromUtf8(r.readAll()).trimmed().endsWith(QStringLiteral(".pdf")));
    QDir(folder).removeRecursively();
}

#include "graph_commands_test.moc"

// A graph window is centred on the main window where the screen has room,
// else moved, frame and all, to lie within the available area: on a
// 768-pixel screen its status line is not lost past the bottom edge.
void GraphCommandsTest::a_new_window_lies_within_the_screen() {
    // Left, top, right, bottom: a window of 800 x 524 takes 816 x 564 with its frame. Centred on
    // 960,540 the frame starts at 960 - 408 = 552 and 540 - 282 = 258.
    const QMargins frame(8, 32, 8, 8);
    const struct {
        const char* name;
        QRect available;
        QPoint centre;
        // The size expected without the frame, while frame_at is the top left corner with it. In
        // the second case the frame would end at 318 + 564 = 882, so it moves up to 768 - 564 =
        // 204.
        QSize size;
        QPoint frame_at;
    } cases[] = {
        {"room around it: centred", QRect(0, 0, 1920, 1080), QPoint(960, 540), QSize(800, 524), QPoint(552, 258)},
        {"low on a short screen: moved up", QRect(0, 0, 1366, 768), QPoint(683, 600), QSize(800, 524), QPoint(275, 204)},
        {"near the left: moved right", QRect(0, 0, 1366, 768), QPoint(100, 300), QSize(800, 524), QPoint(0, 18)},
        {"a panel at the top", QRect(0, 40, 1366, 728), QPoint(683, 60), QSize(800, 524), QPoint(275, 40)},
        {"a second screen", QRect(1920, 0, 1280, 1024), QPoint(3100, 1000), QSize(800, 524), QPoint(2384, 460)},
        {"a screen smaller than the window", QRect(0, 0, 640, 480), QPoint(320, 240), QSize(640, 480), QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        const WindowPlace place = place_within(c.available, QSize(800, 524), frame, c.centre);
        QVERIFY2(place.size == c.size, c.name);
        QVERIFY2(place.frame_at == c.frame_at,
                 qPrintable(QString("%1: %2,%3").arg(c.name).arg(place.frame_at.x()).arg(place.frame_at.y())));
        // The last case is left out: there the window itself is cut to the 640 x 480 of the
        // screen, so with its frame it cannot fit.
        if (c.size == QSize(800, 524))
            QVERIFY2(c.available.contains(QRect(place.frame_at, place.size.grownBy(frame))), c.name);
    }
}

// A graph window comes up over the main window, and with the main window
// low at the right of the screen it still comes up with its foot (the
// status line) and its left side on the screen. (The test screen is as wide
// as the window itself, so its side borders cannot both fit.)
void GraphCommandsTest::the_new_window_comes_up_within_the_screen() {
    const QRect available = window->screen()->availableGeometry();
    enter("sin(x)");
    for (const QPoint main_centre : {available.center(), available.bottomRight() - QPoint(50, 50)}) {
        // move() places the top left corner of the frame, so the distance from that corner to the
        // centre is taken off. A frame of 800 x 600 has its centre 399,299 from its corner; for a
        // centre at 683,384 it moves to 284,85.
        window->move(main_centre - window->frameGeometry().center() + window->frameGeometry().topLeft());
        plot({});
        // The window just opened is the last in the list, as the one from the first round is still
        // open.
        const QRect frame = window->graphs().window(window->graphs().count() - 1)->frameGeometry();
        const QString where = QString("graph window at %1,%2, %3 x %4, on %5 x %6, main window centred at %7,%8")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(available.width()).arg(available.height())
                                  .arg(main_centre.x()).arg(main_centre.y());
        QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(), qPrintable(where));
        QVERIFY2(frame.left() >= available.left(), qPrintable(where));
        // Near the corner the window has to move away from the main window's centre, so closeness
        // is asked for the middle position alone, and with some room for the frame.
        if (main_centre == available.center()) QVERIFY2(std::abs(frame.center().y() - main_centre.y()) < 30, qPrintable(where));
    }
}

ZYM_WIDGET_TEST_MAIN(GraphCommandsTest)
