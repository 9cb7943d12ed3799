// What a screen reader finds walking the accessible tree: the equation list
// as a list of items that read as their equations and follow the selection
// and the list; a new result and a new history row told as they come; a
// graph window named by its curves and described with its ranges, with a
// status line that reads as its text.
#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>

#include <memory>
#include <vector>

#include "app/accessible_events.h"
#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "engine/parse/parser.h"
#include "graph/graph_win.h"
#include "plot/plot_sampler.h"
#include "widget_test.h"

using namespace zym;

namespace {

/// Every interface below `root`, depth first, the root included.
std::vector<QAccessibleInterface*> tree(QAccessibleInterface* root) {
    // The root goes in first and each child's subtree follows whole, so a parent comes before its
    // descendants. Null children are skipped.
    std::vector<QAccessibleInterface*> all{root};
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* c = root->child(i)) {
            const std::vector<QAccessibleInterface*> below = tree(c);
            all.insert(all.end(), below.begin(), below.end());
        }
    return all;
}

// Returns the first match in the order of tree(), and `root` itself can be the match. The name has
// to be equal in full; null means that nothing matched.
QAccessibleInterface* find(QAccessibleInterface* root, QAccessible::Role role, const QString& name) {
    for (QAccessibleInterface* face : tree(root))
        if (face->role() == role && face->text(QAccessible::Name) == name) return face;
    return nullptr;
}

/// The events sent while it lives: the object, its type and the child.
struct SentEvent {
    // Compared by address and never dereferenced, so a record may outlast its object.
    QObject* object;
    QAccessible::Event type;
    int child;
};

// Records from construction to destruction, so a test creates it after the setup steps whose
// events should not count. The handler captures `this`, so a recorder must not be copied or moved.
class EventRecorder {
public:
    EventRecorder() {
        take_accessible_events(
            [this](QAccessibleEvent& e) { events.push_back({e.object(), e.type(), e.child()}); });
    }
    // Hands over an empty handler; the one set in the constructor would otherwise go on writing to
    // a destroyed `events`.
    ~EventRecorder() { take_accessible_events({}); }
    // The default of -1 is what QAccessibleEvent reports when an event concerns the object itself
    // and not one of its children.
    bool has(QObject* object, QAccessible::Event type, int child = -1) const {
        for (const SentEvent& e : events)
            if (e.object == object && e.type == type && e.child == child) return true;
        return false;
    }
    // Public so that a test can clear it between two steps and look at the second step alone.
    std::vector<SentEvent> events;
};

}  // namespace

class AccessibleTreeTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void the_list_reads_its_three_equations();
    void rows_follow_the_selection_and_announce_it();
    void rows_follow_edits_and_deletions();
    void a_row_is_found_where_it_is_drawn_and_pressed_to_select();
    void a_new_result_and_history_row_are_announced();
    void a_graph_window_reads_its_curves_ranges_and_status_line();

private:
    std::unique_ptr<Math_Main> window;
    // Owned by the window, so it is valid from init() until cleanup() and dangles in between.
    EquationFrame* view = nullptr;
    Workbench& bench() { return window->workbench(); }
    QAccessibleInterface* list() { return QAccessible::queryAccessibleInterface(view); }
    // `index` counts from 0 while the text counts from 1: row_name(0) starts with "Equation 1".
    QString row_name(int index) { return list()->child(index)->text(QAccessible::Name); }
};

void AccessibleTreeTest::init() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    // A failure here ends init(), and Qt Test then skips the test function, so the tests can rely
    // on three rows being present.
    for (const char* text : {"y+x", "2*x", "sin(x)"}) QVERIFY(window->show_result(bench().enter(QString::fromUtf8(text))));
    view = window->findChild<EquationFrame*>(QStringLiteral("equation_view"));
    QVERIFY(view != nullptr);
}

void AccessibleTreeTest::cleanup() { window.reset(); }

void AccessibleTreeTest::the_list_reads_its_three_equations() {
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    // Searched from the window down instead of through list(), which also proves that a reader
    // walking the tree can reach the list.
    QAccessibleInterface* found = find(root, QAccessible::List, QStringLiteral("Equations"));
    QVERIFY2(found != nullptr, "no list named Equations in the window's tree");
    QCOMPARE(found->childCount(), 3);
    const QStringList expected = {"Equation 1: y + x", "Equation 2: 2x", "Equation 3: sin x"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* row = found->child(i);
        QCOMPARE(row->role(), QAccessible::ListItem);
        // Checked against the view's own cell text and then against a literal. The first catches a
        // row that differs from what is drawn, the second a change in both: for i = 1 the typed
        // 2*x has to read "Equation 2: 2x".
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Equation %1: %2").arg(i + 1).arg(view->cell_text(i + 1, 1)));
        QCOMPARE(row->text(QAccessible::Name), expected[i]);
        QCOMPARE(row->parent(), found);
        QCOMPARE(found->indexOfChild(row), i);
        // Asked again, the same row: the reader may keep it.
        QCOMPARE(found->child(i), row);
    }
    // One past the last row has to give null, not an interface for a row that doesn't exist.
    QVERIFY(found->child(3) == nullptr);
}

void AccessibleTreeTest::rows_follow_the_selection_and_announce_it() {
    // Equations are numbered from 1 here, and 0 leaves none of them selected. The recorder starts
    // after this call, so its events don't mix with those of the next one.
    window->set_current(0);
    for (int i = 0; i < 3; ++i) QVERIFY(!list()->child(i)->state().selected);
    EventRecorder recorder;
    window->set_current(2);
    QVERIFY(list()->child(1)->state().selected);
    QVERIFY(list()->child(1)->state().selectable && list()->child(1)->state().focusable);
    QVERIFY(!list()->child(0)->state().selected && !list()->child(2)->state().selected);
    // The event carries the child index, one less than the number given to set_current(): equation
    // 2 is child 1.
    QVERIFY2(recorder.has(view, QAccessible::Selection, 1), "no Selection event for row 2");
    // The row of the list that has the focus is the current one.
    view->setFocus();
    // setFocus() takes effect only in an active window, and some platforms don't activate a test's
    // window. The focus checks are skipped there instead of failing.
    if (view->hasFocus()) {
        QCOMPARE(list()->focusChild(), list()->child(1));
        QVERIFY(list()->child(1)->state().focused);
    }
    // Choosing the same row again tells nothing new.
    recorder.events.clear();
    window->set_current(2);
    QVERIFY(!recorder.has(view, QAccessible::Selection, 1));
}

void AccessibleTreeTest::rows_follow_edits_and_deletions() {
    // Kept across the edit on purpose: the same interface has to read the new text, so a row may
    // not store its name. After the deletion the rows are fetched afresh, as there is no third one
    // any more.
    QAccessibleInterface* third = list()->child(2);
    // edit() and delete_current() work on the current equation, so each needs its set_current()
    // first.
    window->set_current(3);
    QVERIFY(window->show_result(bench().edit(QStringLiteral("cos(x)"))));
    QCOMPARE(third->text(QAccessible::Name), QStringLiteral("Equation 3: cos x"));
    window->set_current(1);
    QVERIFY(window->show_result(bench().delete_current()));
    QCOMPARE(list()->childCount(), 2);
    // The rows move up and are renumbered: 2x goes from equation 2 to 1, and cos x from 3 to 2.
    QCOMPARE(row_name(0), QStringLiteral("Equation 1: 2x"));
    QCOMPARE(row_name(1), QStringLiteral("Equation 2: cos x"));
    QVERIFY(window->show_result(bench().delete_all()));
    QCOMPARE(list()->childCount(), 0);
    QVERIFY(list()->child(0) == nullptr);
}

void AccessibleTreeTest::a_row_is_found_where_it_is_drawn_and_pressed_to_select() {
    QAccessibleInterface* second = list()->child(1);
    const QRect at = second->rect();
    QCOMPARE(at.height(), EquationFrame::ROW_HEIGHT);
    // Accessible rectangles are in screen coordinates, hence mapToGlobal(). With the list
    // unscrolled, row 1 covers y from 0 to ROW_HEIGHT - 1 of the viewport, so row 2 starts at
    // ROW_HEIGHT.
    QCOMPARE(at.topLeft(), view->viewport()->mapToGlobal(QPoint(0, EquationFrame::ROW_HEIGHT)));
    // The way back: the centre of the row's own rectangle has to lead to the same interface.
    QCOMPARE(list()->childAt(at.center().x(), at.center().y()), second);
    QAccessibleActionInterface* actions = second->actionInterface();
    QVERIFY(actions != nullptr);
    // Pressing through the interface has to change the workbench's current equation as well as the
    // row's state, so both are checked.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(bench().current(), 2);
    QVERIFY(second->state().selected);
}

void AccessibleTreeTest::a_new_result_and_history_row_are_announced() {
    auto* pane = window->findChild<QLabel*>(QStringLiteral("output_pane"));
    auto* history = window->findChild<QListView*>(QStringLiteral("results_list"));
    QVERIFY(pane != nullptr && history != nullptr);
    window->set_current(2);
    // The count before the evaluation is also the index of the row appended by it: with no rows
    // yet, the ObjectCreated event has to name child 0.
    const int rows_before = history->model()->rowCount();
    EventRecorder recorder;
    QVERIFY(window->show_result(bench().evaluate()));
    QVERIFY2(recorder.has(pane, QAccessible::NameChanged), "the output pane's new result was not told");
    QCOMPARE(QAccessible::queryAccessibleInterface(pane)->text(QAccessible::Name), window->output_text());
    QVERIFY2(recorder.has(history, QAccessible::ObjectCreated, rows_before), "the new history row was not told");
    // The same value again is told again.
    recorder.events.clear();
    QVERIFY(window->show_result(bench().evaluate()));
    QVERIFY(recorder.has(pane, QAccessible::NameChanged));
}

void AccessibleTreeTest::a_graph_window_reads_its_curves_ranges_and_status_line() {
    EqnParser parser;
    const std::unique_ptr<Equation> first = parser.parse("x");
    const std::unique_ptr<Equation> second = parser.parse("x^2");
    GraphSettings s;
    // The ranges are set by hand so that the description can be compared with exact numbers.
    s.auto_ = false;
    s.xmin = -1, s.xmax = 1, s.ymin = -2, s.ymax = 2;
    // sample_plot() returns a temporary, so its table can be moved straight into the window. The
    // second curve joins through add_plot(), and the window's name has to list both in that order.
    GraphWin w(std::move(sample_plot(s, *first, nullptr, 1).table), s, "x", QString(), nullptr, QString(), "graph");
    QVERIFY(w.add_plot(std::move(sample_plot(s, *second, nullptr, 1).table), s, "x^2", QString()));
    w.show();
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&w);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Graph of y = x; y = x^2"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("y = x; y = x^2; x from -1 to 1, y from -2 to 2"));
    // The description follows the view.
    w.navigator().set_view({0, 4, -1, 3});
    // Read through the `face` fetched before the view changed, so the text has to be worked out on
    // request. The numbers show the order of set_view(): x from, x to, y from, y to.
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("y = x; y = x^2; x from 0 to 4, y from -1 to 3"));
    // The status line is text in the window's tree, read as it shows.
    const QPoint at = w.navigator().pixel_at(1, 1).toPoint();
    QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent() delivers before it returns, so the status line can be read straight away.
    QApplication::sendEvent(&w, &move);
    auto* status = w.findChild<QLabel*>(QStringLiteral("status_line"));
    // Has to come before the search: an empty text could match any unnamed static text in the
    // tree.
    QVERIFY(!status->text().isEmpty());
    QAccessibleInterface* line = find(face, QAccessible::StaticText, status->text());
    QVERIFY2(line != nullptr, qPrintable(status->text()));
    QVERIFY(!line->text(QAccessible::Description).isEmpty());
}

// The moc output follows the class because Q_OBJECT is used in this .cpp; the slots could not be
// found by name without it.
ZYM_WIDGET_TEST_MAIN(AccessibleTreeTest)
#include "accessible_tree_test.moc"
