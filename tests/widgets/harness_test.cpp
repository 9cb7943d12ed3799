// The dialog script of the widget tests answers what it is told to and
// cannot hang: a window its step leaves open, a window no step expects and a
// step whose window never comes each end in a failure that names the window
// and the step, within seconds, and the test goes on.
#include <QElapsedTimer>
#include <QInputDialog>

#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;

namespace {

/// A plain modal dialog with a caption and nothing to press.
int run_dialog(const QString& caption) {
    QDialog dialog;
    dialog.setWindowTitle(caption);
    return dialog.exec();
}

/// A modal question box with OK.
void run_box(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

class HarnessTest : public QObject {
    Q_OBJECT
private slots:
    void a_window_left_open_fails_within_seconds();
    void a_window_no_step_expects_fails_and_is_closed();
    void a_step_whose_window_never_comes_fails_when_the_script_ends();
    void a_box_opened_inside_a_step_is_met_by_the_next_step();
    void a_dialog_run_twice_is_met_twice();
    void file_questions_are_answered_in_order_with_the_windows();
};

// Nothing in this test presses or closes the dialog, so exec() can return only because the harness
// ends it. The same holds for the box in the next test.
void HarnessTest::a_window_left_open_fails_within_seconds() {
    DialogScript script;
    // From here on failures are kept for take_failures() and do not fail this test, so their
    // wording can be compared.
    script.collect_failures();
    script.then([](QWidget*) {}, "leave the dialog open");
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(run_dialog("Left open"), int(QDialog::Rejected));  // closed by the harness
    // The clock starts before the dialog opens, so opening and closing it count too; 2000 ms is
    // the slack allowed for that.
    QVERIFY2(clock.elapsed() < DialogScript::STUCK_MS + 2000, qPrintable(QString::number(clock.elapsed())));
    const QStringList failures = script.take_failures();
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures[0], QStringLiteral("window \"Left open\" (QDialog) was still open 3000 ms after "
                                         "step 1 (leave the dialog open)"));
    // value(0) gives a default entry when nothing was recorded, so an empty list fails the
    // comparison and does not index out of range.
    QCOMPARE(script.seen.value(0).kind, QStringLiteral("stuck"));
}

void HarnessTest::a_window_no_step_expects_fails_and_is_closed() {
    DialogScript script;
    script.collect_failures();
    run_box("Surprise", "Nobody asked for this");
    const QStringList failures = script.take_failures();
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures[0], QStringLiteral("window \"Surprise\" (QMessageBox) (\"Nobody asked for this\") opened "
                                         "where no step was given"));
    QCOMPARE(script.seen.value(0).kind, QStringLiteral("unexpected"));
}

void HarnessTest::a_step_whose_window_never_comes_fails_when_the_script_ends() {
    DialogScript script;
    script.collect_failures();
    script.answer_box().type("x");
    run_box("Only one", "one box");
    // The box used up the first step. The second waits for an input dialog, and waiting alone is
    // no failure until finish() is called.
    QCOMPARE(script.pending(), 1);
    QCOMPARE(script.take_failures(), QStringList());
    script.finish();
    // Steps are numbered from 1 and answered ones count, so the one left over is step 2. Reporting
    // it also drops it, which takes pending() from 1 to 0.
    QCOMPARE(script.take_failures(),
             QStringList{QStringLiteral("step 2 (type \"x\" into an input dialog) never met its window")});
    QCOMPARE(script.pending(), 0);
}

void HarnessTest::a_box_opened_inside_a_step_is_met_by_the_next_step() {
    DialogScript script;
    // run_box() runs its own event loop inside the first step, so the script must already have
    // moved on to answer_box() before the first step returns. Otherwise the inner box would find
    // no step and the outer dialog would never be accepted.
    script
        .then([](QWidget* w) {
            // Still inside this step, a box opens; the next step answers it.
            run_box("Inner", "opened by the step");
            static_cast<QDialog*>(w)->accept();
        }, "open a box, then accept")
        .answer_box();
    QCOMPARE(run_dialog("Outer"), int(QDialog::Accepted));
    QCOMPARE(script.pending(), 0);
    // A then() step leaves no entry in seen, so the only entry is the inner box, although the
    // outer dialog opened first.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Inner"));
}

void HarnessTest::a_dialog_run_twice_is_met_twice() {
    // One dialog object is run twice, so a script that knew windows by their address alone would
    // take the second run for the first.
    QDialog dialog;
    dialog.setWindowTitle("Twice");
    DialogScript script;
    int met = 0;
    auto accept = [&met](QWidget* w) {
        ++met;
        static_cast<QDialog*>(w)->accept();
    };
    script.then(accept, "accept").then(accept, "accept again");
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(met, 2);
    QCOMPARE(script.pending(), 0);
}

void HarnessTest::file_questions_are_answered_in_order_with_the_windows() {
    DialogScript script;
    // File questions and windows draw on one queue of steps. The empty answer comes out below as
    // no value.
    script.file("/tmp/a.zym").answer_box().file({});
    // This call is static and opens no window; it finds the running script by itself. The last
    // member of the question, true or false, is recorded in seen as "save" or "open".
    const auto first = DialogScript::answer_file_question({"Save As", "*.zym", true});
    run_box("Error!", "Unable to open file");
    const auto second = DialogScript::answer_file_question({"Open", "*.zym", false});
    QCOMPARE(first.value_or("none"), QStringLiteral("/tmp/a.zym"));
    QVERIFY(!second.has_value());
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[0].kind + " " + script.seen[0].title + " " + script.seen[0].field,
             QStringLiteral("file Save As save"));
    QCOMPARE(script.seen[1].kind, QStringLiteral("box"));
    QCOMPARE(script.seen[2].kind + " " + script.seen[2].title + " " + script.seen[2].field,
             QStringLiteral("file Open open"));
}

ZYM_WIDGET_TEST_MAIN(HarnessTest)
#include "harness_test.moc"
