// The calculation commands driven as a user drives them: from the menus,
// the accelerators and the icon bar, through their real dialogs answered
// from a timer. The checks are on what the user sees and keeps: the output
// pane, the rows of the list and the selection, the document's calculation
// range and the lines of the log file. Long calculations show the progress
// dialog, whose Cancel leaves everything as it was.
#include <QClipboard>
#include <QListWidget>
#include <QProgressBar>

#include <cmath>
#include <memory>

#include "app/equation_frame.h"
#include "app/icon_bar.h"
#include "app/mainwin.h"
#include "dialogs/calculation_progress.h"
#include "dialogs/diff.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/set_var.h"
#include "engine/parse/parser.h"
#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/print/number_format.h"
#include "engine/numeric/ode.h"
#include "engine/symbolic/power_series.h"
#include "widget_test.h"

using namespace zym;

using widget_test::button;
using widget_test::click;
using widget_test::DialogScript;
using widget_test::field_texts;
using widget_test::fill;
using widget_test::item;

namespace {

/// A step that picks rows of the dialog's lists (in order), fills its
/// fields and presses OK.
DialogScript::Step answer(const QList<int>& rows, const QStringList& texts) {
    // The lists are captured by value because the step runs later, when the dialog is up and the
    // caller's temporaries are gone.
    return [rows, texts](QWidget* w) {
        const QList<QListWidget*> lists = w->findChildren<QListWidget*>();
        // Either side may be shorter. With rows {0} a second list keeps the row the dialog gave
        // it, and with rows {} no list is touched, as when there are only fields to fill.
        for (int i = 0; i < rows.size() && i < lists.size(); ++i) lists[i]->setCurrentRow(rows[i]);
        fill(w, texts);
        click(w, "OK");
    };
}

// For a step that presses a single button and leaves the fields as they are.
DialogScript::Step press(const QString& text) {
    return [text](QWidget* w) { click(w, text); };
}

/// A step that notes what the dialog's fields offer, then answers as
/// `answer` does, or presses Cancel when there is nothing to type.
DialogScript::Step note_then_answer(QStringList& offered, const QList<int>& rows, const QStringList& texts) {
    // `offered` is held by reference, so it must outlive the script; callers declare it in the
    // test function. The other two are copied.
    return [&offered, rows, texts](QWidget* w) {
        // Must come before the answer, which overwrites the fields with the new texts.
        offered = field_texts(w);
        // Empty texts always mean Cancel here, so this step cannot press OK on untouched fields.
        // Use `answer` with {} for that, as the Differentiate tests do.
        if (texts.isEmpty()) click(w, "Cancel");
        else answer(rows, texts)(w);
    };
}

// Compares the doubles exactly. The tests expect a range to be stored or put back unchanged, and a
// tolerance could hide a small difference in an accuracy such as 1E-6.
bool same_range(const CalcRange& a, const CalcRange& b) {
    return a.from == b.from && a.to == b.to && a.step == b.step && a.acc == b.acc;
}

// Used for failure messages, in the order of the members: from, to, step, acc.
QString range_text(const CalcRange& r) {
    return QStringLiteral("{%1, %2, %3, %4}").arg(r.from).arg(r.to).arg(r.step).arg(r.acc);
}

}  // namespace

// QtTest calls the private slots as tests, and a slot ending in _data fills the table for the one
// it is named after. A typical test enters its equations with enter_all(), queues the answers in a
// DialogScript, triggers the command and then checks the pane, the rows, the range and the log.
// The script must be queued first, because the trigger returns only when the command and its
// dialogs are done. The window, the pane and the log position are shared state, set up again by
// init().
class CalcCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void every_route_opens_the_dialog_data();
    void every_route_opens_the_dialog();
    void commands_check_selection_and_variables_data();
    void commands_check_selection_and_variables();
    void set_variables_logs_before_the_dialog();
    void evaluate_data();
    void evaluate();
    void integrate_data();
    void integrate();
    void find_root_swaps_step_and_accuracy_data();
    void find_root_swaps_step_and_accuracy();
    void find_root_says_when_the_root_lies_outside_the_interval_data();
    void find_root_says_when_the_root_lies_outside_the_interval();
    void differentiate_appends_and_selects();
    void simplify_results_simplifies_each_derivative();
    void derived_equations_after_an_error_data();
    void derived_equations_after_an_error();
    void power_series_about_the_typed_point();
    void ode_data();
    void ode();
    void ode_refuses_no_variable_or_one_for_both_data();
    void ode_refuses_no_variable_or_one_for_both();
    void ode_offers_the_last_initial_y_of_the_same_equation();
    void cancelling_a_long_integration_changes_nothing_data();
    void cancelling_a_long_integration_changes_nothing();

private:
    // Owned here and built anew for each test and each data row, so settings, range and equations
    // start fresh.
    std::unique_ptr<Math_Main> window;
    // Belongs to the window and dangles once cleanup() has run; init() looks it up again.
    QLabel* pane = nullptr;
    // One directory serves the whole run, so each init() opens the same session.log again.
    QTemporaryDir dir;
    EqnParser engine;  // computes what the window should show, independently
    // Counted in characters of the decoded text, not in bytes, because log_text() applies it to
    // the QString from whole_log().
    int log_start = 0;

    // Returns a bool instead of checking by itself: QVERIFY leaves the function it stands in with
    // a bare return, so it has to stand in the test. Callers write QVERIFY(enter_all(...)).
    [[nodiscard]] bool enter_all(const QStringList& texts);
    QString whole_log() const;
    // What was logged since the last forget_log(), so a test can compare whole lines without those
    // of its preparation.
    QString log_text() const { return whole_log().mid(log_start); }
    void forget_log() { log_start = static_cast<int>(whole_log().size()); }
    // Returns a copy, so a `before` taken ahead of a command stays as it was while the document's
    // range changes.
    CalcRange range() const { return window->workbench().settings().calc; }
    QString shown(double value) const;
    QStringList rows() const;
    // Runs the command synchronously: the checks that follow see the finished result.
    void trigger(const QString& menu, const QString& text) { item(widget_test::menu_bar(window.get()), menu, text)->trigger(); }
    // Takes ownership of the raw pointer that the parser returns. The UTF-8 buffer is a temporary
    // that lives to the end of the full expression, long enough for the parse call.
    std::unique_ptr<Equation> parse(const QString& text) {
        return std::unique_ptr<Equation>(engine.parse(text.toUtf8().constData()));
    }
};

// QtTest runs this before each test function and before each row of its table. If a check here
// fails, the test body is not run.
void CalcCommandsTest::init() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    pane = window->findChild<QLabel*>("output_pane");
    // Gives the test's own engine the window's number of significant figures, so both work with
    // the same setting when their results are compared.
    engine.set_sig_figs(window->workbench().settings().sigfig);
    window->show();
    window->activateWindow();
    // Key shortcuts are matched in the active window, so the tests wait for activation and do not
    // count on show() alone.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(window->workbench().log().open(dir.filePath("session.log")));
    // Only a starting value: enter_all() moves it past whatever the file holds by then.
    log_start = 0;
}

// Destroys the window before the next init() builds another, so two main windows do not exist side
// by side.
void CalcCommandsTest::cleanup() { window.reset(); }

// Enters the texts one at a time, each through its own Enter dialog. The final count is compared
// with the number of texts, so the list must be empty beforehand: call it once, at the start of a
// test. The tests also rely on the last equation being selected afterwards; evaluate() enters two
// and expects "equation 2" in the log.
bool CalcCommandsTest::enter_all(const QStringList& texts) {
    DialogScript script;
    for (const QString& t : texts) {
        script.type(t);
        trigger("Equations", "Enter");
    }
    // Entering equations is preparation, so anything it logged is left out of the later
    // comparisons.
    forget_log();
    return script.pending() == 0 && window->workbench().equation_count() == int(texts.size());
}

QString CalcCommandsTest::whole_log() const {
    // Opens the file separately from the window's log, so it sees only what has really been
    // written to disk at this moment.
    QFile log(dir.filePath("session.log"));
    if (!log.open(QIODevice::ReadOnly)) return "no log";
    return QString::fromUtf8(log.readAll());
}

// Formats by the window's current settings, so the expected texts follow the number of digits and
// the notation in use and are not fixed strings.
QString CalcCommandsTest::shown(double value) const {
    const Settings& s = window->workbench().settings();
    return QString::fromStdString(format_number(value, s.sigfig, s.scinot));
}

// The view counts its rows from 1 but the returned list from 0: rows().value(1) is equation 2.
QStringList CalcCommandsTest::rows() const {
    auto* view = window->findChild<EquationFrame*>();
    QStringList texts;
    for (int r = 1; r <= view->row_count(); ++r) texts << view->cell_text(r, 1);
    return texts;
}

// ---------------------------------------------------------------------------

void CalcCommandsTest::every_route_opens_the_dialog_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    // Number of the button on the icon bar; 0 means the command has none there.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("dialog");  // class, and the first label's text
    // Each command is crossed with the three routes. Seven commands give 21 combinations, less the
    // icon row of Set Variables, so 20 rows.
    const struct {
        const char* menu;
        const char* text;
        int key;
        int icon;
        const char* dialog;
    } commands[] = {
        {"Equations", "Set Variables", Qt::Key_T, 0, "SetVar Set variable values"},
        {"Evaluating", "Evaluate", Qt::Key_Equal, 5, "SetVar Set variable values"},
        {"Evaluating", "Integrate", Qt::Key_I, 6, "NumInt Integrate numerically"},
        {"Evaluating", "Find Root", Qt::Key_R, 7, "NumInt Find root"},
        {"Evaluating", "Differentiate", Qt::Key_D, 8, "Diff Differentiate variable"},
        {"Evaluating", "Power Series", Qt::Key_P, 9, "PowerVar Power Series"},
        {"Evaluating", "Ord Diff Eq", Qt::Key_O, 10, "NumODE Solve ODE"},
    };
    for (const auto& c : commands) {
        for (const char* route : {"menu", "accelerator", "icon"}) {
            // The conversion to QString makes this a comparison of the text; two const char
            // pointers would be compared by address.
            if (QString(route) == "icon" && c.icon == 0) continue;
            QTest::addRow("%s by %s", c.text, route) << route << c.menu << c.text << c.key << c.icon << c.dialog;
        }
    }
}

void CalcCommandsTest::every_route_opens_the_dialog() {
    QFETCH(QString, route);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, icon);
    QFETCH(QString, dialog);
    // One equation with one variable is enough to get past the checks for a selection and for a
    // variable, so that the dialog opens.
    QVERIFY(enter_all({"x^2"}));
    QString opened;
    DialogScript script;
    script.then([&](QWidget* w) {
        // Strips the namespace from the class name, so "zym::NumInt" becomes "NumInt". The first
        // label is added because a class can serve two commands: NumInt shows "Integrate
        // numerically" for one and "Find root" for the other.
        opened = QString(w->metaObject()->className()).section(QStringLiteral("::"), -1) + " " + w->findChild<QLabel*>()->text();
        // Dialogs open over the main window.
        QCOMPARE(w->parentWidget(), window.get());
        click(w, "Cancel");
    });
    if (route == "menu") {
        trigger(menu, text);
    } else if (route == "accelerator") {
        // Activated again because the Enter dialog was open in between, and the shortcut needs the
        // main window to be active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), Qt::Key(key), Qt::ControlModifier);
    } else {
        QTest::mouseClick(window->findChild<IconBar*>()->button(icon), Qt::LeftButton);
    }
    // Stays empty if no dialog came up, so the comparison also catches a route that does nothing.
    QCOMPARE(opened, dialog);
    QCOMPARE(script.pending(), 0);
}

void CalcCommandsTest::commands_check_selection_and_variables_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("message");
    const struct {
        const char* menu;
        const char* text;
        // Null where an equation without variables is no error: Evaluate then shows the value at
        // once, and Ord Diff Eq opens its dialog all the same. That makes seven rows without a
        // selection and five without variables.
        const char* no_variables;
    } commands[] = {
        {"Equations", "Set Variables", "No variables in this equation"},
        {"Evaluating", "Evaluate", nullptr},
        {"Evaluating", "Integrate", "No variable to integrate with"},
        {"Evaluating", "Find Root", "No variable to find root with"},
        {"Evaluating", "Differentiate", "No variable to differentiate with"},
        {"Evaluating", "Power Series", "No variables to create power series in"},
        {"Evaluating", "Ord Diff Eq", nullptr},
    };
    for (const auto& c : commands) {
        QTest::addRow("%s, nothing selected", c.text) << c.menu << c.text << false << "No equation selected";
        if (c.no_variables != nullptr)
            QTest::addRow("%s, no variables", c.text) << c.menu << c.text << true << c.no_variables;
    }
}

void CalcCommandsTest::commands_check_selection_and_variables() {
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, message);
    // Has no variables, so the same equation serves both kinds of row; only the selection differs.
    QVERIFY(enter_all({"2+3"}));
    // Equations are numbered from 1, and 0 takes the selection away.
    window->set_current(selected ? 1 : 0);
    const CalcRange before = range();
    DialogScript script;
    script.answer_box();
    // The menu items are disabled without a selection; the slots check all
    // the same, for the icon bar.
    QMetaObject::invokeMethod(window.get(), [&] {
        QAction* a = item(widget_test::menu_bar(window.get()), menu, text);
        // QAction::trigger() does nothing on a disabled action, so without this the slot would not
        // be reached.
        a->setEnabled(true);
        a->trigger();
    });
    // Exactly one box. The check also guards the indexing below, since a failed QCOMPARE leaves
    // the test.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, message);
    QCOMPARE(pane->text(), QString());
    QCOMPARE(log_text(), QString());
    QCOMPARE(window->workbench().equation_count(), 1);
    // A refused command leaves the pane, the log, the list and the range as they were.
    QVERIFY(same_range(range(), before));
}

void CalcCommandsTest::set_variables_logs_before_the_dialog() {
    QVERIFY(enter_all({"x*y"}));
    DialogScript script;
    // One text for two variables: x gets 2, and the expected log has a line for x and none for y.
    script.then(answer({}, {"2"}));
    trigger("Equations", "Set Variables");
    // variable_value() counts from 1, while the `variables` container counts from 0, so
    // variable_value(1) belongs to variables[0].
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 2.0);
    QCOMPARE(log_text(), QStringLiteral("Set variables for equation 1\nx = 2\n"));
    forget_log();
    // Cancelled: only the command's own line, written before the dialog.
    DialogScript cancel_script;
    cancel_script.then([](QWidget* w) {
        fill(w, {"9"});
        click(w, "Cancel");
    });
    trigger("Equations", "Set Variables");
    // Still the 2 of the first round: the 9 was typed but not confirmed.
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 2.0);
    QCOMPARE(log_text(), QStringLiteral("Set variables for equation 1\n"));
    QCOMPARE(pane->text(), QString());
}

// The equation under test is entered second, hence "equation 2" in the log, and its variable is
// set to 3 beforehand. With Cancel x^2 therefore gives 9, and 1/(x-3) divides by zero.
void CalcCommandsTest::evaluate_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("typed");  // empty: no dialog; "cancel": Cancel
    QTest::addColumn<QString>("shows");  // the output pane; empty: unchanged
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("log");
    QTest::newRow("no variables, no dialog") << "2+3" << "" << "5" << "" << "Evaluate equation 2 =5\n";
    QTest::newRow("value typed") << "x^2" << "0.5" << "0.25" << "" << "x = 0.5\nEvaluate equation 2 =0.25\n";
    // Cancel keeps the old value (3) and evaluates all the same.
    QTest::newRow("cancel") << "x^2" << "cancel" << "9" << "" << "Evaluate equation 2 =9\n";
    QTest::newRow("divide by zero") << "1/(x-3)" << "cancel" << "" << "Divide by zero error" << "";
}

void CalcCommandsTest::evaluate() {
    QFETCH(QString, equation);
    QFETCH(QString, typed);
    QFETCH(QString, shows);
    QFETCH(QString, box);
    QFETCH(QString, log);
    // The leading "7" makes the equation number matter: a command that took the first equation
    // would show 7.
    QVERIFY(enter_all({"7", equation}));
    // Set directly on the equation, so no "x = 3" line appears in the log. The count is tested
    // first because 2+3 has no variables[0].
    if (window->workbench().equation(2)->variable_count() > 0) window->workbench().equation(2)->variables[0]->value = 3;
    // A marker, so that a pane left alone can be told from one that was cleared.
    pane->setText("earlier");
    DialogScript script;
    // With nothing typed no step is queued, as no dialog is expected.
    if (typed == "cancel") script.then(press("Cancel"));
    else if (!typed.isEmpty()) script.then(answer({}, {typed}));
    if (!box.isEmpty()) script.answer_box();
    trigger("Evaluating", "Evaluate");
    QCOMPARE(script.pending(), 0);
    // The script notes a window it was not prepared for as "unexpected"; its text goes into the
    // failure message.
    for (const auto& s : script.seen) QVERIFY2(s.kind != "unexpected", qPrintable(s.text));
    if (!box.isEmpty()) QCOMPARE(script.seen.last().text, box);
    QCOMPARE(pane->text(), shows.isEmpty() ? QStringLiteral("earlier") : shows);
    QCOMPARE(log_text(), log);
}

// The integral of x^2 from 0 to 3 is 27/3 = 9. In the error row, steps of 0.5 from -1 reach x = 0
// after two steps, where 1/x divides by zero.
void CalcCommandsTest::integrate_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("typed");  // from, to, step; empty: Cancel
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("log");
    QTest::addColumn<bool>("range_kept");  // the typed range stays in the document
    // Simpson is exact for x^2.
    QTest::newRow("x^2 on [0, 3]") << "x^2" << QStringList({"0", "3", "0.5"}) << "" << "9"
                                   << "Integrate equation 1 =9\n" << true;
    QTest::newRow("cancelled") << "x^2" << QStringList() << "" << "" << "" << false;
    // An engine error: the confirmed range stays, the pane and log do not change.
    QTest::newRow("divide by zero") << "1/x" << QStringList({"-1", "1", "0.5"}) << "Divide by zero error" << ""
                                    << "" << true;
}

void CalcCommandsTest::integrate() {
    QFETCH(QString, equation);
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QFETCH(QString, shows);
    QFETCH(QString, log);
    QFETCH(bool, range_kept);
    QVERIFY(enter_all({equation}));
    window->workbench().equation(1)->variables[0]->value = 3;  // y of y*x
    const CalcRange before = range();
    DialogScript script;
    QStringList offered;
    script.then(note_then_answer(offered, {equation == "y*x" ? 1 : 0}, typed));
    if (!box.isEmpty()) script.answer_box();
    trigger("Evaluating", "Integrate");
    QCOMPARE(script.pending(), 0);
    // The range of a fresh document, read from the fields before anything is typed.
    QCOMPARE(offered, QStringList({"-1", "1", "0.1"}));
    if (!box.isEmpty()) QCOMPARE(script.seen.last().text, box);
    QCOMPARE(pane->text(), shows);
    QCOMPARE(log_text(), log);
    // Also true for the row with the error: the range is stored when the dialog is confirmed,
    // whatever the calculation does afterwards. Only Cancel leaves the old one.
    if (range_kept) {
        // The accuracy is taken from `before` because this dialog has no field for it. For the
        // first row the result is {0, 3, 0.5, 0.001}.
        const CalcRange expected{parse(typed[0])->evaluate(), parse(typed[1])->evaluate(), parse(typed[2])->evaluate(),
                                 before.acc};
        QVERIFY2(same_range(range(), expected), qPrintable(range_text(range())));
    } else {
        QVERIFY(same_range(range(), before));
    }
}

// Find Root uses the same dialog class as Integrate, but its third field stands for the accuracy.
// The rows check that the typed value ends up in acc and that the step survives.
void CalcCommandsTest::find_root_swaps_step_and_accuracy_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("typed");  // from, to, accuracy; empty: Cancel
    QTest::addColumn<QString>("box");
    QTest::newRow("x^2-4 on [0, 5]") << "x^2-4" << QStringList({"0", "5", "1E-6"}) << "";
    QTest::newRow("cancelled") << "x^2-4" << QStringList() << "";
    QTest::newRow("no root") << "x^2+1" << QStringList({"0", "1", "1E-6"})
                             << "Are you sure there is a root in the interval";
}

void CalcCommandsTest::find_root_swaps_step_and_accuracy() {
    QFETCH(QString, equation);
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QVERIFY(enter_all({equation}));
    const CalcRange before = range();
    DialogScript script;
    QStringList offered;
    script.then(note_then_answer(offered, {0}, typed));
    if (!box.isEmpty()) script.answer_box();
    trigger("Evaluating", "Find Root");
    QCOMPARE(script.pending(), 0);
    // The third field shows the accuracy, not the step.
    QCOMPARE(offered, QStringList({"-1", "1", "0.001"}));
    if (typed.isEmpty()) {
        QVERIFY2(same_range(range(), before), qPrintable(range_text(range())));
        QCOMPARE(log_text(), QString());
        return;
    }
    // Here the third text goes to the last member and the old step stays. For 0, 5, 1E-6 the
    // result is {0, 5, 0.1, 1E-6}.
    const CalcRange expected{parse(typed[0])->evaluate(), parse(typed[1])->evaluate(), before.step,
                             parse(typed[2])->evaluate()};
    // Checked before the branch on the box, so it holds for a failed search too: the confirmed
    // range is kept.
    QVERIFY2(same_range(range(), expected), qPrintable(range_text(range())));
    if (!box.isEmpty()) {
        QCOMPARE(script.seen.last().text, box);
        QCOMPARE(pane->text(), QString());
        QCOMPARE(log_text(), QString());
        return;
    }
    std::unique_ptr<Equation> eq = parse(equation);
    // The same search on the test's own copy of the equation, with the same limits and accuracy,
    // so the shown digits can be compared exactly. The 1 is the number of the variable, counted
    // from 1.
    const double root = find_root(*eq, 1, expected.from, expected.to, expected.acc);
    // Accepts 2 as well as -2, since both solve x^2-4 = 0.
    QVERIFY(std::fabs(std::fabs(root) - 2) < 1e-6);
    QCOMPARE(pane->text(), shown(root));
    // The log is compared with the limits as typed, so a new row must write them the way the log
    // prints them.
    QCOMPARE(log_text(), "Root of equation 1 in the range " + typed[0] +
                             QString(" < x < ") + typed[1] + " =" + shown(root) + "\n");
    // The search leaves the variable at the root, which is compared without tolerance.
    QCOMPARE(window->workbench().equation(1)->variable_value(1), root);
}

void CalcCommandsTest::find_root_says_when_the_root_lies_outside_the_interval_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("typed");  // from, to, accuracy
    QTest::addColumn<double>("root");
    QTest::addColumn<QString>("box");        // empty: none
    // The root 2 lies between 0 and 5, so no remark is made and no box is expected.
    QTest::newRow("inside") << "x^2 - 4" << QStringList({"0", "5", "1E-9"}) << 2.0 << "";
    // Two remarks on one result come in one box, in the order they were made
    // (the workbench's table has the single remarks).
    QTest::newRow("x - e on [2, 3]") << "x - e" << QStringList({"2", "3", "1E-9"}) << 0.0
                                     << "e is a variable here (its value is 0); Euler's number is exp(1)\n"
                                        "The root found lies outside the interval 2 to 3";
}

// Unlike an error, a remark comes together with a result. Its box carries the command's name as
// title instead of "Error!", and the value is still set, shown and logged.
void CalcCommandsTest::find_root_says_when_the_root_lies_outside_the_interval() {
    QFETCH(QString, equation);
    QFETCH(QStringList, typed);
    QFETCH(double, root);
    QFETCH(QString, box);
    QVERIFY(enter_all({equation}));
    DialogScript script;
    QStringList offered;
    script.then(note_then_answer(offered, {0}, typed));
    if (!box.isEmpty()) script.answer_box();
    trigger("Evaluating", "Find Root");
    QCOMPARE(script.pending(), 0);
    if (box.isEmpty()) {
        QCOMPARE(script.seen.size(), 0);
    } else {
        // value(0) gives a default entry when no box was seen, so the comparison fails cleanly
        // where an index would be out of range.
        QCOMPARE(script.seen.value(0).title, QStringLiteral("Find Root"));
        QCOMPARE(script.seen.value(0).text, box);
    }
    // The value found is set and shown all the same.
    const double found = window->workbench().equation(1)->variable_value(1);
    // Seventeen significant digits are enough to identify a double exactly in the failure message.
    QVERIFY2(std::fabs(found - root) < 1e-6, qPrintable(QString::number(found, 'g', 17)));
    QCOMPARE(pane->text(), shown(found));
    QVERIFY(log_text().startsWith("Root of equation 1 in the range "));
}

void CalcCommandsTest::differentiate_appends_and_selects() {
    QVERIFY(enter_all({"a+1", "b+2", "x^3*y", "c", "d"}));
    // Selects from the middle of five, so a result at 6 shows that the derivative goes to the end
    // of the list and not behind its source.
    window->set_current(3);
    pane->setText("earlier");
    DialogScript script;
    script.then(answer({1}, {}));  // y
    trigger("Evaluating", "Differentiate");
    QCOMPARE(window->workbench().equation_count(), 6);
    QCOMPARE(window->workbench().current(), 6);
    // The workbench and the list view each have a selection; both must have moved to the new
    // equation.
    QCOMPARE(window->findChild<EquationFrame*>()->selected_row(), 6);
    const QString text = QString::fromStdString(window->workbench().equation(6)->text);
    QCOMPARE(rows().last(), text);
    // x^3 by meaning: at x = 2 the derivative is 8.
    Equation* d = window->workbench().equation(6);
    // The derivative with respect to y is x^3, yet it still has both variables; y does not
    // disappear with its last use.
    QCOMPARE(d->variable_count(), 2);
    d->variables[0]->value = 2;
    // 2 cubed is exactly 8 in a double, so no tolerance is needed.
    QCOMPARE(d->evaluate(), 8.0);
    // The new equation must follow the document's angle setting.
    QCOMPARE(d->radians, window->workbench().settings().radians);
    QCOMPARE(log_text(), "Differentiate equation 3 with respect to y\nEquation 6 = " + text + "\n");
    QCOMPARE(pane->text(), QStringLiteral("earlier"));
}

// Differentiates the same equation three times, with the option off, on and off again. The results
// become equations 2, 3 and 4, that is entries 1, 2 and 3 of rows().
void CalcCommandsTest::simplify_results_simplifies_each_derivative() {
    QVERIFY(enter_all({"x*exp(x)*sin(x)"}));
    QAction* option = item(widget_test::menu_bar(window.get()), "Options", "Simplify results");
    QVERIFY(!option->isChecked());
    DialogScript script;
    script.then(answer({0}, {}));
    window->set_current(1);
    trigger("Evaluating", "Differentiate");
    const QString tidied = rows().value(1);

    forget_log();
    trigger("Options", "Simplify results");
    QVERIFY(option->isChecked());
    QCOMPARE(log_text(), QString());  // the option writes no log line
    script.then(answer({0}, {}));
    // Each differentiation selects its result, so the source has to be selected again before the
    // next one.
    window->set_current(1);
    trigger("Evaluating", "Differentiate");
    const QString simplified = rows().value(2);
    // The three terms of the product rule, from the derivatives of sin x, exp x and x in some
    // order of the factors.
    QCOMPARE(simplified, QStringLiteral("x * exp x * sin x + x * exp x * cos x + exp x * sin x"));
    // Makes sure the option has a visible effect on this equation; with equal texts the rest of
    // the test would show nothing.
    QVERIFY(simplified != tidied);
    QCOMPARE(log_text(), "Differentiate equation 1 with respect to x\nEquation 3 = " + simplified + "\n");

    trigger("Options", "Simplify results");
    QVERIFY(!option->isChecked());
    script.then(answer({0}, {}));
    window->set_current(1);
    trigger("Evaluating", "Differentiate");
    // Off again gives the first text once more, so the option leaves no trace in the source
    // equation.
    QCOMPARE(rows().value(3), tidied);
    QCOMPARE(script.pending(), 0);
}

void CalcCommandsTest::derived_equations_after_an_error_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("box");
    QTest::newRow("derivative of abs") << "Differentiate" << "abs(x)+1" << QStringList()
                                       << "Unable to differentiate function : abs ";
    // The point 0 put into the derivative of ln x divides by zero.
}

void CalcCommandsTest::derived_equations_after_an_error() {
    QFETCH(QString, command);
    QFETCH(QString, equation);
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    // The "q" in front gives the failing equation the number 2, so a selection that jumped to 1
    // would be noticed.
    QVERIFY(enter_all({"q", equation}));
    window->set_current(2);
    const QStringList before = rows();
    DialogScript script;
    // The order matters: the dialog is confirmed first, and the error box follows from the
    // calculation.
    script.then(answer({0}, typed)).answer_box();
    trigger("Evaluating", command);
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, box);
    // A derivation that fails adds no row and leaves the selection where it was.
    QCOMPARE(rows(), before);
    QCOMPARE(window->workbench().current(), 2);
    QCOMPARE(log_text(), QString());
    QCOMPARE(pane->text(), QString());
}

void CalcCommandsTest::power_series_about_the_typed_point() {
    QVERIFY(enter_all({"exp(x)*y"}));
    // y is not the variable of the series, so its value goes into the coefficients: the factor 2
    // in the check by value below.
    window->workbench().equation(1)->variables[1]->value = 2;
    DialogScript script;
    // The fields take the point and the number of terms; 4 terms end with x^3/6.
    script.then(answer({0}, {"0", "4"}));
    trigger("Evaluating", "Power Series");
    QCOMPARE(window->workbench().equation_count(), 2);
    QCOMPARE(window->workbench().current(), 2);
    std::unique_ptr<Equation> source = parse("exp(x)*y");
    source->variables[1]->value = 2;
    // Computed by the engine directly, for variable number 1 (x) and four terms, to compare the
    // text with the window's.
    const std::unique_ptr<Equation> expected = power_series(*source, 1, 4);
    const QString text = QString::fromStdString(window->workbench().equation(2)->text);
    QCOMPARE(text, QString::fromStdString(expected->text));
    // By meaning: 2 * (1 + x + x^2/2 + x^3/6) at x = 0.5.
    Equation* series = window->workbench().equation(2);
    series->variables[0]->value = 0.5;
    // The sum is 2 * 1.6458333 = 3.2916667. This checks the series itself, while the comparison of
    // texts only shows that window and engine agree.
    QVERIFY(std::fabs(series->evaluate() - 2 * (1 + 0.5 + 0.125 + 0.125 / 6)) < 1e-9);
    QCOMPARE(log_text(), "Power series of equation 1 about x = 0\nEquation 2 = " + text + "\n");
    QCOMPARE(pane->text(), QString());
}

void CalcCommandsTest::ode_data() {
    QTest::addColumn<QString>("equation");
    // Row 0 of each list means no variable, and the variables follow from row 1. {0, 1} for the
    // equation y leaves x out, which the log prints as NULL; {1, 0} for 1/x leaves y out.
    QTest::addColumn<QList<int>>("rows");    // x list, y list
    QTest::addColumn<QStringList>("typed");  // from, to, step, initial y; empty: Cancel
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("first_line");
    QTest::newRow("dy/dx = y") << "y" << QList<int>({0, 1}) << QStringList({"0", "1", "0.1", "1"}) << ""
                               << "Numerical solution of dy/dx = equation 1 ('y' = y, 'x' =  NULL)";
    QTest::newRow("cancelled") << "y" << QList<int>() << QStringList() << "" << "";
    QTest::newRow("divide by zero") << "1/x" << QList<int>({1, 0}) << QStringList({"0", "1", "0.1", "0"})
                                    << "Divide by zero error : at x = 0, an end of the interval" << "";
}

void CalcCommandsTest::ode() {
    QFETCH(QString, equation);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    QFETCH(QString, first_line);
    QVERIFY(enter_all({equation}));
    const CalcRange before = range();
    DialogScript script;
    QStringList offered;
    script.then(note_then_answer(offered, rows, typed));
    if (!box.isEmpty()) script.answer_box();
    trigger("Evaluating", "Ord Diff Eq");
    QCOMPARE(script.pending(), 0);
    // The fourth field offers the initial y, 0 at first, and not the document's accuracy of 0.001.
    QCOMPARE(offered, QStringList({"-1", "1", "0.1", "0"}));
    if (!box.isEmpty()) QCOMPARE(script.seen.last().text, box);
    // The initial y value is never kept: acc is back in every case.
    QCOMPARE(range().acc, before.acc);
    if (typed.isEmpty() || !box.isEmpty()) {
        if (typed.isEmpty()) QVERIFY(same_range(range(), before));
        QCOMPARE(log_text(), QString());
        QCOMPARE(pane->text(), QString());
        return;
    }
    const CalcRange used{typed[0].toDouble(), typed[1].toDouble(), typed[2].toDouble(), before.acc};
    const double initial_y = typed[3].toDouble();
    QCOMPARE(range().from, used.from);
    QCOMPARE(range().to, used.to);
    QCOMPARE(range().step, used.step);
    std::unique_ptr<Equation> eq = parse(equation);
    // The list rows serve directly as variable numbers, since row 0 is "none" and row 1 the first
    // variable.
    const double y = solve_ode(*eq, rows[0], rows[1], used, initial_y).value;
    QCOMPARE(pane->text(), shown(y));
    QCOMPARE(log_text(), first_line + "\n from " + typed[0] + " to " + typed[1] + " =" + shown(y) + "\n");
}

void CalcCommandsTest::ode_refuses_no_variable_or_one_for_both_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QList<int>>("rows");  // x list, y list
    QTest::addColumn<QString>("box");
    QTest::newRow("none in both") << "2" << QList<int>({0, 0})
                                  << "Choose the y variable (or the x variable) of dy/dx = f(x, y)";
    QTest::newRow("x in both") << "x+y" << QList<int>({1, 1}) << "Choose different variables for x and y";
}

// Takes three steps: OK on the bad choice, the box, and Cancel on the dialog that is still open.
// Without the last step the command would not return.
void CalcCommandsTest::ode_refuses_no_variable_or_one_for_both() {
    QFETCH(QString, equation);
    QFETCH(QList<int>, rows);
    QFETCH(QString, box);
    QVERIFY(enter_all({equation}));
    const CalcRange before = range();
    DialogScript script;
    QStringList offered;
    // The box says which variable to choose; the dialog stays open for it.
    script.then(note_then_answer(offered, rows, {"0", "1", "0.5", "0"})).answer_box().then([](QWidget* w) {
        click(w, "Cancel");
    }, "cancel the dialog that stayed open");
    trigger("Evaluating", "Ord Diff Eq");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen.value(0).text, box);
    QCOMPARE(pane->text(), QString());
    QCOMPARE(log_text(), QString());
    // The typed 0, 1 and 0.5 all differ from the range offered at the start, so a refused entry
    // that was stored anyway would be noticed.
    QVERIFY(same_range(range(), before));
}

void CalcCommandsTest::ode_offers_the_last_initial_y_of_the_same_equation() {
    QVERIFY(enter_all({"x+y", "y"}));
    window->set_current(1);
    QStringList offered;
    {
        DialogScript script;
        // Rows 1 and 2 choose x and y of x+y. The 2.5 is the value that must be offered again
        // later.
        script.then(note_then_answer(offered, {1, 2}, {"0", "1", "0.1", "2.5"}));
        trigger("Evaluating", "Ord Diff Eq");
    }
    QCOMPARE(offered.value(3), QStringLiteral("0"));
    {
        DialogScript script;
        // Without texts the step only reads the fields and cancels, so this look does not change
        // what is remembered.
        script.then(note_then_answer(offered, {}, {}));
        trigger("Evaluating", "Ord Diff Eq");
    }
    QCOMPARE(offered.value(3), QStringLiteral("2.5"));  // the same equation again
    window->set_current(2);
    {
        DialogScript script;
        script.then(note_then_answer(offered, {}, {}));
        trigger("Evaluating", "Ord Diff Eq");
    }
    QCOMPARE(offered.value(3), QStringLiteral("0"));  // another equation
}

// A Simpson integration of a long equation that would run for seconds: the
// progress dialog appears with the command's name and a moving bar, and its
// Cancel stops the engine and leaves the list, the range, the variables, the
// output pane and the log as they were.
void CalcCommandsTest::cancelling_a_long_integration_changes_nothing_data() {
    // Each way of answering the progress dialog must end in the same untouched state.
    QTest::addColumn<int>("key");  // 0: a click on Cancel
    QTest::newRow("Cancel clicked") << 0;
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void CalcCommandsTest::cancelling_a_long_integration_changes_nothing() {
    QFETCH(int, key);
    QString terms;
    // Builds sin(x/1)+sin(x/2)+...+sin(x/1000), with no plus sign before the first term.
    for (int k = 1; k <= 1000; ++k) terms += QStringLiteral("%1sin(x/%2)").arg(k > 1 ? "+" : "").arg(k);
    // Too long to type into the Enter dialog: it comes from the clipboard.
    QVERIFY(enter_all({"y"}));
    QApplication::clipboard()->setText(terms);
    trigger("Edit", "Paste");
    QCOMPARE(window->workbench().equation_count(), 2);
    // Confirms that the whole text arrived; a shortened equation might finish before Cancel is
    // pressed.
    QVERIFY(window->workbench().equation(2)->evaluation_size() > 1000);
    forget_log();
    // The integration varies x while it runs, so a value that is neither 0 nor a limit shows
    // whether it is put back.
    window->workbench().equation(2)->variables[0]->value = 0.25;
    pane->setText("earlier");
    const CalcRange before = range();
    const QStringList listed = rows();
    QString title;
    // Remains -1 if the progress dialog did not appear; this is checked again after the command.
    int bar_value = -1;
    DialogScript script;
    // From 0 to 10 in steps of 1E-05 makes a million steps, each with a thousand sines: about a
    // billion in all, enough time to press Cancel.
    script.then(answer({0}, {"0", "10", "1E-05"}))
        .then([&](QWidget* w) {
            auto* progress = qobject_cast<CalculationProgress*>(w);
            QVERIFY(progress != nullptr);
            title = progress->findChild<QLabel*>()->text();
            auto* bar = progress->findChild<QProgressBar*>();
            // Keeps the event loop running while it waits, so the calculation can go on and move
            // the bar.
            QTRY_VERIFY(bar->value() > 0);
            bar_value = bar->value();
            // Below the maximum, so the cancel really comes in the middle of the calculation.
            QVERIFY(bar_value < bar->maximum());
            QCOMPARE(progress->parentWidget(), window.get());
            if (key == 0) {
                click(w, "Cancel");
            } else {
                QPointer<QWidget> target = w;
                // Sent from the next turn of the event loop, after this step has returned. With
                // the dialog as context the call is dropped if the dialog is destroyed first.
                QTimer::singleShot(0, w, [target, key] { QTest::keyClick(target, Qt::Key(key)); });
            }
        });
    trigger("Evaluating", "Integrate");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen.size(), 0);  // no box: a cancel shows nothing
    QCOMPARE(title, QStringLiteral("Integrate"));
    // Repeated out here because a QVERIFY that fails inside the lambda leaves only the lambda.
    QVERIFY(bar_value > 0);
    QCOMPARE(rows(), listed);
    QCOMPARE(window->workbench().current(), 2);
    // Differs from an engine error, after which the confirmed range stays: Cancel also takes back
    // the 0, 10 and 1E-05 accepted in the first dialog.
    QVERIFY2(same_range(range(), before), qPrintable(range_text(range())));
    QCOMPARE(window->workbench().equation(2)->variable_value(1), 0.25);
    QCOMPARE(pane->text(), QStringLiteral("earlier"));
    QCOMPARE(log_text(), QString());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
ZYM_WIDGET_TEST_MAIN(CalcCommandsTest)
#include "calc_commands_test.moc"
