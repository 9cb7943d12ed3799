// The parameter dialogs driven as a user drives them: SetVar, NumInt (for
// Integrate and Find Root), NumODE and PowerVar. Their geometry, what their
// fields show, every validation message in the order the dialogs check, what
// they write (and do not write) to the caller, Set Variables from inside
// NumInt and NumODE, and Return and double click.
#include <QListWidget>
#include <QTextStream>

#include <cmath>
#include <memory>

#include "dialogs/diff.h"
#include "dialogs/input.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/set_var.h"
#include "app/mainwin.h"
#include "engine/parse/parser.h"
#include "engine/symbolic/power_series.h"
#include "workbench/workbench_texts.h"
#include "widget_test.h"

using namespace zym;

using widget_test::button;
using widget_test::click;
using widget_test::DialogScript;
using widget_test::field_texts;
using widget_test::fill;

namespace {

/// A field message's first line: what was refused. The lines below say why
/// and are checked where the causes are.
QString heading(const QString& message) { return message.section(QLatin1Char('\n'), 0, 0); }

// Labels and push buttons are both candidates, and the match is on the whole text, so a two-line
// button is found only with its line break, as in "Set\nVariables". The first match in child order
// wins. Null means no such widget, and callers must test for that before using the result.
QWidget* child_with_text(QWidget* dialog, const QString& text) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text) return label;
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->text() == text) return button;
    }
    return nullptr;
}

/// Presses Return in the widget once the script's step has returned.
void press_return(QWidget* w) {
    // keyClick delivers the key at once, so pressed directly it would run the dialog's handler,
    // and perhaps a message box's own event loop, inside the script step. The zero timer lets the
    // step finish first. The widget is the timer's context object, so nothing is sent if it is
    // destroyed before the timer fires.
    QPointer<QWidget> target = w;
    QTimer::singleShot(0, w, [target] { QTest::keyClick(target, Qt::Key_Return); });
}

// Returns the fields in child order, and the tests index into it: SetVar has its value at 0,
// NumInt has from, to and step at 0 to 2, NumODE adds the initial y at 3, and PowerVar has the
// value at 0 and the terms at 1. Changing the order in which a dialog's fields are found shifts
// these indices.
QList<QLineEdit*> fields(QWidget* dialog) { return dialog->findChildren<QLineEdit*>(); }

QStringList list_rows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
    return rows;
}

/// The tabled top-left corner and size; a widget may have grown to show its
/// text whole in the application font, but never shrinks or moves.
void check_place(QWidget* dialog, const QString& text, const QRect& tabled) {
    // The check macros below return from this helper alone. A failure is recorded and the
    // remaining checks for this widget are skipped, but the calling test goes on with its next
    // line.
    QWidget* w = child_with_text(dialog, text);
    QVERIFY2(w != nullptr, qPrintable(text));
    QCOMPARE(w->pos(), tabled.topLeft());
    QVERIFY2(w->width() >= tabled.width() && w->height() >= tabled.height(), qPrintable(text));
    // A label needs the room of its text on one line, measured in its own font. A button also
    // needs its frame and may hold two lines, so its size hint is the measure instead.
    const QSize needed = qobject_cast<QLabel*>(w) != nullptr
                             ? w->fontMetrics().size(Qt::TextSingleLine, text)
                             : w->sizeHint();
    QVERIFY2(w->width() >= needed.width() && w->height() >= needed.height(), qPrintable(text + " is cut off"));
    // The geometry is relative to the widget's parent, so comparing it with the dialog's rectangle
    // holds for direct children of the dialog.
    QVERIFY2(dialog->rect().contains(w->geometry()), qPrintable(text + " sticks out"));
}

}  // namespace

// Drives the dialogs against one small equation, a*x+b, that is rebuilt for each run. A slot whose
// name ends in _data supplies the rows for the slot named without that ending, and Qt Test runs
// the latter once for each row. Most tests queue steps in a DialogScript and then call exec(),
// which returns when a step has closed the dialog, so the steps must be queued beforehand.
class ParameterDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // The program's own font, in which every text must show whole.
    void initTestCase() { QApplication::setFont(application_font()); }
    // Qt Test calls this before each test function and before each data row, so no row sees values
    // that an earlier one left in the equation.
    void init();
    void set_var_geometry_and_start();
    void set_var_cancel_discards_the_working_copy();
    void set_var_ok_takes_every_value_data();
    void set_var_ok_takes_every_value();
    void num_int_geometry_and_fields();
    void num_int_checks_in_order_data();
    void num_int_checks_in_order();
    void num_int_set_variables_inside();
    void num_int_return_on_a_focused_button_presses_it();
    void num_ode_geometry_and_lists();
    void num_ode_checks_in_order_data();
    void num_ode_checks_in_order();
    void num_ode_double_click_is_ok();
    void num_ode_set_variables_inside();
    void power_var_defaults_and_selection();
    void power_var_checks_data();
    void power_var_checks();
    void untouched_fields_keep_exact_values();
    void dialogs_open_with_the_focus_on_their_list_or_field_data();
    void dialogs_open_with_the_focus_on_their_list_or_field();
    void return_in_the_variable_list_is_ok_data();
    void return_in_the_variable_list_is_ok();
    void field_messages_say_why_data();
    void field_messages_say_why();

private:
    // One parser serves the whole run: init() builds the equation with it and the dialogs get a
    // pointer to it for reading their fields.
    EqnParser parser;
    // Owned here and replaced by init(). The dialogs are locals of the test functions, so they are
    // gone before the equation they were built from is replaced.
    std::unique_ptr<Equation> eq;
};

void ParameterDialogsTest::init() {
    // The variables come out in the order a, x, b. The vector counts from 0 while variable_value()
    // and the dialogs' variable numbers count from 1, so x is variables[1] here and variable 2
    // elsewhere. The three values exercise the %G display differently: 1.5 shows exactly, 1e-7
    // shows in exponent form, and pi loses digits.
    eq = parser.parse("a*x+b");
    eq->variables[0]->value = 1.5;
    eq->variables[1]->value = 1e-7;
    eq->variables[2]->value = PI_VALUE;
}

// ---------------------------------------------------------------------------
// SetVar

void ParameterDialogsTest::set_var_geometry_and_start() {
    SetVar dialog(*eq, {}, &parser);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.width() >= 350 && dialog.height() >= 230);
    check_place(&dialog, "Set variable values", {30, 10, 290, 15});
    check_place(&dialog, "Variable", {30, 30, 100, 15});
    check_place(&dialog, "Value", {180, 30, 100, 20});
    check_place(&dialog, "OK", {50, 180, 70, 30});
    check_place(&dialog, "Cancel", {230, 180, 70, 30});
    auto* list = dialog.findChild<QListWidget*>();
    // The list and the field are compared exactly, unlike the labels and buttons that
    // check_place() allows to grow.
    QCOMPARE(list->geometry(), QRect(30, 50, 100, 110));
    QCOMPARE(list_rows(list), QStringList({"a", "x", "b"}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(fields(&dialog)[0]->geometry(), QRect(180, 50, 150, 30));
    QCOMPARE(field_texts(&dialog), QStringList({"1.5"}));
    // Each row shows its value as %G with six digits.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(field_texts(&dialog), QStringList({"1E-07"}));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(field_texts(&dialog), QStringList({"3.14159"}));
}

// A typed value enters the working copy when the selection leaves its row. So 3 is taken for a on
// the Down key, while 4 is still merely text in the field for x when Cancel is clicked and leaves
// no log line. Cancel keeps the line already written and marks the request as not confirmed.
void ParameterDialogsTest::set_var_cancel_discards_the_working_copy() {
    SetVar dialog(*eq, {}, &parser);
    DialogScript script;
    script.then([](QWidget* w) {
        fill(w, {"3"});
        QTest::keyClick(w->findChild<QListWidget*>(), Qt::Key_Down);  // takes a = 3 into the copy
        fill(w, {"4"});
        click(w, "Cancel");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!dialog.request().confirmed);
    QCOMPARE(eq->variable_value(1), 1.5);
    QCOMPARE(eq->variable_value(2), 1e-7);
    // The line for the value taken stays in the answer, to be logged.
    QCOMPARE(dialog.request().log_lines, QStringList{"a = 3\n"});
}

void ParameterDialogsTest::set_var_ok_takes_every_value_data() {
    QTest::addColumn<QString>("second");  // what is typed for x before OK
    QTest::addColumn<bool>("by_return");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("log");
    // The log rounds as the field does: pi/2 is 1.570796..., which is 1.57080 to six significant
    // digits, and %G drops the trailing zero, giving 1.5708. The stored value is still the full
    // pi/2.
    QTest::newRow("OK") << "pi/2" << false << QStringList() << M_PI / 2 << "a = 2\nx = 1.5708\n";
    QTest::newRow("Return in the field") << "-1" << true << QStringList() << -1.0 << "a = 2\nx = -1\n";
    // The bad value is reported and dropped; the other change is applied.
    QTest::newRow("invalid value") << "x+1" << false << QStringList({"Not a valid value"}) << 1e-7 << "a = 2\n";
}

// Row a is left with 2 typed, so the Down key takes it; the value for x is still in the field and
// is taken by OK itself. The rows vary that second value and the way OK is given, by button or by
// Return in the field.
void ParameterDialogsTest::set_var_ok_takes_every_value() {
    QFETCH(QString, second);
    QFETCH(bool, by_return);
    QFETCH(QStringList, boxes);
    QFETCH(double, x);
    QFETCH(QString, log);
    SetVar dialog(*eq, {}, &parser);
    DialogScript script;
    script.then([&](QWidget* w) {
        fill(w, {"2"});
        QTest::keyClick(w->findChild<QListWidget*>(), Qt::Key_Down);
        fill(w, {second});
        if (by_return) press_return(fields(w)[0]);
        else click(w, "OK");
    });
    // One answer is queued for each message expected. The "invalid value" row needs one, because
    // its box must be closed before exec() can return.
    for (int i = 0; i < boxes.size(); ++i) script.answer_box();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QStringList seen;
    for (const auto& s : script.seen) seen << heading(s.text);
    QCOMPARE(seen, boxes);
    const SetVariablesRequest& answer = dialog.request();
    QVERIFY(answer.confirmed);
    // Vectors are compared element by element with ==, so x must match to the last bit, not within
    // the tolerance QCOMPARE allows for single doubles. The last element, b, was never visited and
    // keeps its full value.
    QCOMPARE(answer.values, (std::vector<double>{2.0, x, PI_VALUE}));
    QCOMPARE(answer.log_lines.join(QString()), log);
    // The dialog changed nothing of the equation.
    QCOMPARE(eq->variable_value(1), 1.5);
}

// ---------------------------------------------------------------------------
// NumInt

void ParameterDialogsTest::num_int_geometry_and_fields() {
    // The members are from, to, step and acc, in that order. The first three fill the fields, so
    // the field labelled "Accuracy" shows the step member, 3.14159 here, and the acc value 0.5
    // appears in no field.
    const CalcRange range{-1, 1e-7, PI_VALUE, 0.5};
    NumInt dialog(*eq, range, "Find root", "Interval", "Accuracy", &parser);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.width() >= 360 && dialog.height() >= 280);
    check_place(&dialog, "Find root", {30, 10, 300, 15});
    check_place(&dialog, "Variable", {30, 30, 100, 15});
    check_place(&dialog, "Interval", {180, 30, 150, 20});
    check_place(&dialog, "From", {180, 50, 150, 20});
    check_place(&dialog, "To", {180, 110, 150, 20});
    check_place(&dialog, "Accuracy", {180, 170, 150, 20});
    check_place(&dialog, "OK", {40, 240, 70, 30});
    check_place(&dialog, "Set\nVariables", {145, 240, 70, 30});
    check_place(&dialog, "Cancel", {250, 240, 70, 30});
    auto* list = dialog.findChild<QListWidget*>();
    QCOMPARE(list->geometry(), QRect(30, 50, 100, 130));
    QCOMPARE(list_rows(list), QStringList({"a", "x", "b"}));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.focusWidget(), list);
    const QList<QLineEdit*> f = fields(&dialog);
    QCOMPARE(f.size(), 3);
    QCOMPARE(f[0]->geometry(), QRect(180, 70, 150, 30));
    QCOMPARE(f[1]->geometry(), QRect(180, 130, 150, 30));
    QCOMPARE(f[2]->geometry(), QRect(180, 190, 150, 30));
    QCOMPARE(field_texts(&dialog), QStringList({"-1", "1E-07", "3.14159"}));
}

// Rows with several faults fix the order of the checks: from, to, step, and last whether from is
// below to.
void ParameterDialogsTest::num_int_checks_in_order_data() {
    QTest::addColumn<QStringList>("typed");  // from, to, step
    QTest::addColumn<QString>("message");    // empty: accepted
    QTest::newRow("bad from") << QStringList({"x", "1", "0.1"}) << "Not a valid from value";
    // All three fields are bad here: from is empty, y is a variable and the step is 0. The from
    // message alone is expected, since the dialog stops at the first fault.
    QTest::newRow("bad from before bad to") << QStringList({"", "y", "0"}) << "Not a valid from value";
    QTest::newRow("bad to") << QStringList({"0", "1/0", "0.1"}) << "Not a valid to value";
    QTest::newRow("step 0") << QStringList({"0", "1", "0"}) << "Not a valid step size value";
    QTest::newRow("step -0.1") << QStringList({"0", "1", "-0.1"}) << "Not a valid step size value";
    QTest::newRow("step not a number") << QStringList({"0", "1", "abc"}) << "Not a valid step size value";
    // The range 2 to 1 is also reversed, yet the step is reported, because NumInt checks the sign
    // of the step before the order of the range. NumODE does the opposite.
    QTest::newRow("step before the order") << QStringList({"2", "1", "0"}) << "Not a valid step size value";
    QTest::newRow("from = to") << QStringList({"2", "2", "0.1"}) << "from value must be less than to value";
    QTest::newRow("from > to") << QStringList({"3", "-3", "0.1"}) << "from value must be less than to value";
    // The one accepted row: from is about -3.14, to is about 3.46 and the step is about 0.0314, so
    // the range is in order and the step is positive.
    QTest::newRow("expressions") << QStringList({"-pi", "2*sqrt(3)", "pi/100"}) << "";
}

void ParameterDialogsTest::num_int_checks_in_order() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    const CalcRange start{-1, 1, 0.1, 0.001};
    NumInt dialog(*eq, start, "Integrate numerically", "Range", "Step size", &parser);
    // Bound before exec() and read after it, so the test sees what the dialog writes into its
    // answer while it runs.
    const CalcRange& range = dialog.range();
    DialogScript script;
    script.then([&](QWidget* w) {
        // Moves from row 0, a, to row 1, x. An accepted answer must therefore name variable 2, and
        // a refused one must still name 0 although the selection has moved.
        QTest::keyClick(w->findChild<QListWidget*>(), Qt::Key_Down);
        fill(w, typed);
        press_return(fields(w)[2]);  // Return in a field is OK
    });
    if (!message.isEmpty()) {
        // After the message the dialog is still open with the fields as typed.
        script.answer_box().then([&](QWidget* w) {
            QCOMPARE(field_texts(w), typed);
            click(w, "Cancel");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
        QCOMPARE(heading(script.seen[0].text), message);
        // Zero means that no variable was chosen. The dialog writes its answer after every check
        // has passed, so neither the variable nor a bound that was itself valid, such as from = 0
        // in the "bad to" row, gets through.
        QCOMPARE(dialog.variable(), 0);
        QCOMPARE(range.from, start.from);
        QCOMPARE(range.to, start.to);
        QCOMPARE(range.step, start.step);
    } else {
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(script.seen.isEmpty());
        QCOMPARE(dialog.variable(), 2);
        QCOMPARE(range.from, -M_PI);
        QCOMPARE(range.to, 2 * std::sqrt(3.0));
        QCOMPARE(range.step, M_PI / 100);
    }
    // Holds in both branches: acc has no field in this dialog and passes through unchanged.
    QCOMPARE(range.acc, start.acc);
}

// Set Variables is opened twice from the same NumInt, once confirmed with 7 for a and once
// cancelled with 8. The steps follow the dialogs in turn: NumInt, SetVar, NumInt, SetVar, NumInt.
// The working values must end at 7, even though NumInt itself is cancelled at the end.
void ParameterDialogsTest::num_int_set_variables_inside() {
    const CalcRange range{0, 1, 0.1, 0.001};
    NumInt dialog(*eq, range, "Integrate numerically", "Range", "Step size", &parser);
    DialogScript script;
    script.then([](QWidget* w) { click(w, "Set\nVariables"); })
        .then([](QWidget* w) {
            QVERIFY(qobject_cast<SetVar*>(w) != nullptr);
            // Opened over NumInt, so it is centred on it.
            QVERIFY(qobject_cast<NumInt*>(w->parentWidget()) != nullptr);
            fill(w, {"7"});
            click(w, "OK");
        })
        .then([](QWidget* w) {
            // Back in NumInt, which is still open.
            QVERIFY(qobject_cast<NumInt*>(w) != nullptr);
            click(w, "Set\nVariables");
        })
        .then([](QWidget* w) {
            fill(w, {"8"});
            click(w, "Cancel");
        })
        .then([](QWidget* w) { click(w, "Cancel"); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // A step that was never reached would leave its checks unrun without failing anything, so the
    // script must be empty by now.
    QCOMPARE(script.pending(), 0);
    // The confirmed value is the working one; the cancelled one is not. The
    // equation keeps its own: the values travel in the request.
    QCOMPARE(dialog.values(), (std::vector<double>{7.0, 1e-7, PI_VALUE}));
    QCOMPARE(eq->variable_value(1), 1.5);
    QCOMPARE(dialog.variable(), 0);
}

// The focused button has to win over the dialog's habit of treating Return as OK. Focus on OK
// cannot tell the two apart, so the second half repeats the key on Cancel, where the result must
// be Rejected.
void ParameterDialogsTest::num_int_return_on_a_focused_button_presses_it() {
    const CalcRange range{0, 1, 0.1, 0.001};
    NumInt dialog(*eq, range, "Integrate numerically", "Range", "Step size", &parser);
    DialogScript script;
    script.then([](QWidget* w) {
        button(w, "OK")->setFocus();
        press_return(w->focusWidget());
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // The selection was not moved, so OK takes the first row, a, which is variable 1.
    QCOMPARE(dialog.variable(), 1);
    NumInt again(*eq, range, "Integrate numerically", "Range", "Step size", &parser);
    // The first step has been used up by the first dialog, so the same script can be given another
    // step for the second one.
    script.then([](QWidget* w) {
        button(w, "Cancel")->setFocus();
        press_return(w->focusWidget());
    });
    QCOMPARE(again.exec(), int(QDialog::Rejected));
}

// ---------------------------------------------------------------------------
// NumODE

void ParameterDialogsTest::num_ode_geometry_and_lists() {
    const CalcRange range{0, 2.5, 0.01, 0.001};
    NumODE dialog(*eq, range, &parser);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.width() >= 490 && dialog.height() >= 320);
    check_place(&dialog, "Solve ODE", {50, 10, 390, 15});
    check_place(&dialog, "x variable", {30, 40, 100, 15});
    check_place(&dialog, "y variable", {160, 40, 100, 15});
    check_place(&dialog, "Range", {310, 30, 150, 15});
    check_place(&dialog, "From", {310, 50, 150, 15});
    check_place(&dialog, "To", {310, 110, 150, 15});
    check_place(&dialog, "Step size", {310, 170, 150, 15});
    check_place(&dialog, "Initial y value", {310, 230, 150, 15});
    check_place(&dialog, "Set\nVariables", {40, 205, 70, 30});
    check_place(&dialog, "OK", {40, 260, 70, 30});
    check_place(&dialog, "Cancel", {170, 260, 70, 30});
    const QList<QListWidget*> lists = dialog.findChildren<QListWidget*>();
    QCOMPARE(lists.size(), 2);
    QCOMPARE(lists[0]->geometry(), QRect(30, 70, 100, 110));
    QCOMPARE(lists[1]->geometry(), QRect(160, 70, 100, 110));
    // Both lists begin with NONE at row 0, so here a row number equals the variable number counted
    // from 1: row 2 is x and row 3 is b. NumInt's list has no such row, and there row 1 is
    // variable 2.
    for (QListWidget* list : lists) QCOMPARE(list_rows(list), QStringList({"NONE", "a", "x", "b"}));
    // The x list starts on the variable named x; there is no y, so the y
    // list starts on NONE.
    QCOMPARE(lists[0]->currentRow(), 2);
    QCOMPARE(lists[1]->currentRow(), 0);
    QCOMPARE(dialog.focusWidget(), lists[0]);
    // From, to and step come from the range; the final 0 is the initial y, which the range does
    // not carry. The range's 0.001 for acc is not shown.
    QCOMPARE(field_texts(&dialog), QStringList({"0", "2.5", "0.01", "0"}));
    QCOMPARE(fields(&dialog)[3]->geometry(), QRect(310, 250, 150, 30));
}

// The rows fix this order: from, to, step and initial y must each be readable as a constant, then
// from must be below to, and last the step must be positive. A step of 0 is thus readable and
// fails at the end with its own message, where NumInt refuses it as not valid.
void ParameterDialogsTest::num_ode_checks_in_order_data() {
    QTest::addColumn<QStringList>("typed");  // from, to, step, initial y
    QTest::addColumn<QString>("message");
    QTest::newRow("bad from") << QStringList({"x", "1", "0.1", "0"}) << "Not a valid from value";
    QTest::newRow("bad to") << QStringList({"0", "(", "0.1", "0"}) << "Not a valid to value";
    QTest::newRow("bad step") << QStringList({"0", "1", "abc", "0"}) << "Not a valid step size";
    QTest::newRow("empty initial y") << QStringList({"0", "1", "0.1", ""}) << "Not a valid initial value";
    // The range 1 to 0 is reversed as well, but the empty initial y is reported, because the
    // fields are all read before they are compared with each other.
    QTest::newRow("initial y before the order") << QStringList({"1", "0", "0.1", ""})
                                                << "Not a valid initial value";
    QTest::newRow("from = to") << QStringList({"1", "1", "0.1", "0"}) << "from value must be less than to value";
    // A negative step is reported only when the range is in order.
    QTest::newRow("order before the step") << QStringList({"1", "0", "-1", "0"})
                                           << "from value must be less than to value";
    QTest::newRow("step -1") << QStringList({"0", "1", "-1", "0"}) << "step size must be positive";
    QTest::newRow("step 0") << QStringList({"0", "1", "0", "0"}) << "step size must be positive";
    QTest::newRow("accepted") << QStringList({"0", "pi", "0.25", "-2"}) << "";
}

void ParameterDialogsTest::num_ode_checks_in_order() {
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    const CalcRange start{-1, 1, 0.1, 0.001};
    NumODE dialog(*eq, start, &parser);
    // A reference to the live answer, read after exec() like the range in the NumInt test.
    const OdeRequest& answer = dialog.request();
    DialogScript script;
    script.then([&](QWidget* w) {
        const QList<QListWidget*> lists = w->findChildren<QListWidget*>();
        lists[0]->setCurrentRow(2);  // x
        lists[1]->setCurrentRow(3);  // b
        fill(w, typed);
        click(w, "OK");
    });
    if (!message.isEmpty()) {
        script.answer_box().then([&](QWidget* w) {
            QCOMPARE(field_texts(w), typed);
            click(w, "Cancel");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(heading(script.seen[0].text), message);
        // The rows x and b were selected before OK, yet both numbers stay 0. A refused answer is
        // left whole as it began, including the parts that were valid.
        QCOMPARE(answer.x_variable, 0);
        QCOMPARE(answer.y_variable, 0);
        QCOMPARE(answer.from, start.from);
        QCOMPARE(answer.to, start.to);
        QCOMPARE(answer.step, start.step);
        // QCOMPARE's tolerance is relative, so against 0.0 it accepts nothing but an exact zero.
        QCOMPARE(answer.initial_y, 0.0);
    } else {
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(answer.x_variable, 2);
        QCOMPARE(answer.y_variable, 3);
        QCOMPARE(answer.from, 0.0);
        QCOMPARE(answer.to, M_PI);
        QCOMPARE(answer.step, 0.25);
        QCOMPARE(answer.initial_y, -2.0);
    }
}

// The second list holds the y variable, and its row 1 is a. The first click selects that row and
// the double click on it then acts as OK, so the row chosen must be the one in the answer.
void ParameterDialogsTest::num_ode_double_click_is_ok() {
    const CalcRange range{0, 1, 0.1, 0.001};
    NumODE dialog(*eq, range, &parser);
    DialogScript script;
    script.then([](QWidget* w) {
        QListWidget* list = w->findChildren<QListWidget*>()[1];
        // The rectangle of a row is in viewport coordinates, and the viewport is the child that
        // receives the mouse, so the events go there and not to the list itself.
        const QPoint row = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        QPointer<QWidget> viewport = list->viewport();
        // The double click closes the dialog, so it is put off until the step has returned, for
        // the same reason as in press_return().
        QTimer::singleShot(0, list, [viewport, row] { QTest::mouseDClick(viewport, Qt::LeftButton, {}, row); });
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    // x stays on the variable named x; the double click chose a for y.
    QCOMPARE(dialog.request().x_variable, 2);
    QCOMPARE(dialog.request().y_variable, 1);
    QCOMPARE(dialog.request().initial_y, 0.0);
}

void ParameterDialogsTest::num_ode_set_variables_inside() {
    const CalcRange range{0, 1, 0.1, 0.001};
    NumODE dialog(*eq, range, &parser);
    DialogScript script;
    script.then([](QWidget* w) { click(w, "Set\nVariables"); })
        .then([](QWidget* w) {
            // End jumps to the last row, b, so -5 is meant for the third variable and Return in
            // the field confirms it.
            QTest::keyClick(w->findChild<QListWidget*>(), Qt::Key_End);
            fill(w, {"-5"});
            press_return(fields(w)[0]);
        })
        .then([](QWidget* w) { click(w, "Cancel"); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The value set inside is the working one; the equation keeps its own.
    QCOMPARE(dialog.request().values[2], -5.0);
    // Variable 3, counted from 1, is the same b as values[2] on the line above, counted from 0.
    QCOMPARE(eq->variable_value(3), PI_VALUE);
    // NumODE was cancelled, so no variable is written to its request, although the value confirmed
    // in the inner dialog stays there.
    QCOMPARE(dialog.request().x_variable, 0);
}

// ---------------------------------------------------------------------------
// PowerVar

void ParameterDialogsTest::power_var_defaults_and_selection() {
    PowerVar dialog(*eq, &parser);
    const SeriesRequest& answer = dialog.request();
    // Read before the dialog is shown: the request already holds usable defaults, the first
    // variable and five terms, where NumInt and NumODE start with variable 0.
    QCOMPARE(answer.variable, 1);
    QCOMPARE(answer.terms, 5);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.width() >= 350 && dialog.height() >= 230);
    check_place(&dialog, "Power Series", {30, 10, 290, 15});
    check_place(&dialog, "Variable", {30, 30, 100, 15});
    check_place(&dialog, "Value", {180, 30, 100, 20});
    check_place(&dialog, "Number of terms", {180, 90, 100, 20});
    check_place(&dialog, "OK", {50, 180, 70, 30});
    check_place(&dialog, "Cancel", {230, 180, 70, 30});
    auto* list = dialog.findChild<QListWidget*>();
    QCOMPARE(list->geometry(), QRect(30, 50, 100, 110));
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(fields(&dialog)[0]->geometry(), QRect(180, 50, 150, 30));
    QCOMPARE(fields(&dialog)[1]->geometry(), QRect(180, 110, 150, 30));
    QCOMPARE(field_texts(&dialog), QStringList({"1.5", "5"}));
    // The arrow keys move the request's variable number at once.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // There has been no OK yet. PowerVar writes the variable number as the selection moves, so the
    // request follows the list both down to b and back up to x, and the value field shows the
    // current row's value.
    QCOMPARE(answer.variable, 3);
    QCOMPARE(field_texts(&dialog), QStringList({"3.14159", "5"}));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(answer.variable, 2);
    QCOMPARE(field_texts(&dialog), QStringList({"1E-07", "5"}));
}

// Two checks run in order, the value and then the number of terms. The third column tells how far
// the dialog got: 1e-7, the starting value of x, when the value was refused, and the typed value
// when it was taken.
void ParameterDialogsTest::power_var_checks_data() {
    QTest::addColumn<QStringList>("typed");  // value, terms
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("point");       // x afterwards
    QTest::newRow("accepted") << QStringList({"pi/4", "7"}) << "" << M_PI / 4;
    QTest::newRow("bad value") << QStringList({"x", "7"}) << "Not a valid value" << 1e-7;
    QTest::newRow("bad value before terms") << QStringList({"", "0"}) << "Not a valid value" << 1e-7;
    // The point is taken before the terms are checked, and stays.
    QTest::newRow("0 terms") << QStringList({"2", "0"}) << "Must specify a positive number of terms" << 2.0;
    QTest::newRow("abc terms") << QStringList({"2", "abc"}) << "Must specify a positive number of terms" << 2.0;
    QTest::newRow("-3 terms") << QStringList({"2", "-3"}) << "Must specify a positive number of terms" << 2.0;
    QTest::newRow("2.5 terms") << QStringList({"2", "2.5"}) << "Must specify a positive number of terms" << 2.0;
    // 99999999999 is above 2147483647, the largest 32-bit int, so it is refused as no usable
    // number and not by the limit of 171. The row with 100000 fits in an int and gets the limit
    // message.
    QTest::newRow("huge terms") << QStringList({"2", "99999999999"}) << "Must specify a positive number of terms"
                                << 2.0;
    // The engine gives at most 171 terms; more are refused with the limit.
    QTest::newRow("171 terms") << QStringList({"2", "171"}) << "" << 2.0;
    QTest::newRow("172 terms") << QStringList({"2", "172"}) << "A power series has at most 171 terms" << 2.0;
    QTest::newRow("100000 terms") << QStringList({"2", "100000"}) << "A power series has at most 171 terms" << 2.0;
}

void ParameterDialogsTest::power_var_checks() {
    // The message states the engine's own limit.
    QVERIFY(text(workbench_msg::TOO_MANY_TERMS).contains(QString::number(MAX_SERIES_TERMS)));
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(double, point);
    PowerVar dialog(*eq, &parser);
    const SeriesRequest& answer = dialog.request();
    DialogScript script;
    script.then([&](QWidget* w) {
        QTest::keyClick(w->findChild<QListWidget*>(), Qt::Key_Down);
        fill(w, typed);
        press_return(fields(w)[1]);
    });
    if (!message.isEmpty()) {
        script.answer_box().then([](QWidget* w) { click(w, "Cancel"); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(heading(script.seen[0].text), message);
        // The number of terms is written after it passes its check, so a refusal leaves the
        // default 5.
        QCOMPARE(answer.terms, 5);
    } else {
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(answer.terms, typed[1].toInt());
    }
    // Holds for refused rows as well, since the Down key alone has already set the variable to x.
    // Likewise the point may differ from its starting value after Cancel; a, which was not
    // selected when OK was pressed, keeps 1.5.
    QCOMPARE(answer.variable, 2);
    QCOMPARE(answer.values[1], point);
    QCOMPARE(answer.values[0], 1.5);
    QCOMPARE(eq->variable_value(2), 1e-7);  // the equation keeps its own
}

// A field shows its value with six digits; pressing OK without touching it
// used to store those six digits, so pi became 3.14159 and sin of it 2.7E-06.
void ParameterDialogsTest::untouched_fields_keep_exact_values() {
    // One third shows as 0.333333. Reading that text back would be off by about 3.3e-7, far
    // outside QCOMPARE's relative tolerance for doubles, so a value rebuilt from the text cannot
    // pass.
    const double third = 1.0 / 3.0;
    {  // SetVar: walk through every row, then OK
        SetVar dialog(*eq, {}, &parser);
        DialogScript script;
        script.then([&](QWidget* w) {
            auto* list = w->findChild<QListWidget*>();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            click(w, "OK");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        // Leaving a row normally takes the field's value into the copy. The walk leaves a and x
        // and ends on b, so it covers both ways a value is taken, by moving on and by OK, and b
        // must not come back as 3.14159.
        QCOMPARE(dialog.request().values, (std::vector<double>{1.5, 1e-7, PI_VALUE}));
    }
    {  // NumInt: OK on the offered range
        NumInt dialog(*eq, {third, PI_VALUE, PI_VALUE / 100, 0.001}, "Integrate numerically", "Range", "Step size",
                      &parser);
        DialogScript script;
        script.then([&](QWidget* w) { click(w, "OK"); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.range().from, third);
        QCOMPARE(dialog.range().to, PI_VALUE);
        QCOMPARE(dialog.range().step, PI_VALUE / 100);
    }
    {  // NumODE: a typed field is read, the untouched ones keep their values
        NumODE dialog(*eq, {third, PI_VALUE, PI_VALUE / 100, 0.001}, &parser);
        DialogScript script;
        script.then([&](QWidget* w) {
            QLineEdit* initial = fields(w)[3];
            // The field opens with 0 in it. Selecting it first makes the typed 2 replace that
            // digit instead of joining it.
            initial->selectAll();
            QTest::keyClicks(initial, "2");
            click(w, "OK");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.request().from, third);
        QCOMPARE(dialog.request().to, PI_VALUE);
        QCOMPARE(dialog.request().step, PI_VALUE / 100);
        QCOMPARE(dialog.request().initial_y, 2.0);
    }
    {  // PowerVar: the point offered for b
        PowerVar dialog(*eq, &parser);
        DialogScript script;
        script.then([&](QWidget* w) {
            auto* list = w->findChild<QListWidget*>();
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            click(w, "OK");
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(dialog.request().variable, 3);
        // b is variable 3 and therefore values[2]. The point must be the full pi, although the
        // field showed 3.14159 when OK was pressed.
        QCOMPARE(dialog.request().values[2], PI_VALUE);
    }
}

// ---------------------------------------------------------------------------
// Every dialog of the calculation commands

namespace {

/// A dialog a command opens, by the command's name.
struct Opened {
    const CalcRange range{-1, 1, 0.1, 0.001};
    // Input is given the address of this string, so the string must outlive the dialog. Members
    // are destroyed in reverse order, so keeping it declared before the dialog ensures that. An
    // Opened must also stay where it was built, since moving it would leave the dialog pointing at
    // the old string.
    QString text = QStringLiteral("x+1");
    // Stays null when the constructor does not know the command name.
    std::unique_ptr<QDialog> dialog;

    /// The variable the dialog's answer chose: the first list's row.
    int first() const {
        // Each cast yields null unless the dialog is of that class, so the first match decides.
        // Integrate and Find Root share the NumInt branch. Input and SetVar choose no variable and
        // fall through to -1.
        if (auto* d = qobject_cast<Diff*>(dialog.get())) return d->variable();
        if (auto* d = qobject_cast<NumInt*>(dialog.get())) return d->variable();
        if (auto* d = qobject_cast<NumODE*>(dialog.get())) return d->request().x_variable;
        if (auto* d = qobject_cast<PowerVar*>(dialog.get())) return d->request().variable;
        return -1;
    }

    // Builds the dialog without showing it, leaving the test to call show() or exec(). The names
    // compared here must be spelled as in COMMANDS and in the data rows.
    Opened(const QString& command, const Equation& eq, EqnParser* parser) {
        if (command == "Enter") {
            auto input = std::make_unique<Input>(QStringLiteral("Enter equation"), &text);
            // The text is set while the pointer still has the type Input, because the member it
            // moves into is a plain QDialog pointer.
            input->set_text(text);
            dialog = std::move(input);
        } else if (command == "Differentiate") {
            dialog = std::make_unique<Diff>(eq);
        } else if (command == "Set Variables") {
            dialog = std::make_unique<SetVar>(eq, std::vector<double>{}, parser);
        } else if (command == "Integrate") {
            dialog = std::make_unique<NumInt>(eq, range, "Integrate numerically", "Range", "Step size", parser);
        } else if (command == "Find Root") {
            // The same class as for Integrate, with other captions. They matter to the messages:
            // the third field is called "accuracy" here and "step size" there.
            dialog = std::make_unique<NumInt>(eq, range, "Find root", "Interval", "Accuracy", parser);
        } else if (command == "Ord Diff Eq") {
            dialog = std::make_unique<NumODE>(eq, range, parser);
        } else if (command == "Power Series") {
            dialog = std::make_unique<PowerVar>(eq, parser);
        }
    }
};

// Feeds the focus and key tests below, so a command added here gets rows in both. It then also
// needs a branch in the constructor and, if its dialog chooses a variable, one in first().
const char* const COMMANDS[] = {"Enter",       "Differentiate", "Set Variables", "Integrate",
                                "Find Root",   "Ord Diff Eq",   "Power Series"};

// The last line of the messages about a field that cannot be read as a constant. A value that is
// readable but not positive gets a message without it.
const QString FIELD_FORM =
    "A field takes a number or a constant expression, such as 0.5, 1E-3 (E for the exponent) or pi/4.";

}  // namespace

void ParameterDialogsTest::dialogs_open_with_the_focus_on_their_list_or_field_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : COMMANDS) QTest::newRow(command) << command;
}

// The focus is asked of the dialog, not of the window system: a dialog that
// opens gives its variable list (the first, when it has two) the focus, or
// its one field when it has no list.
void ParameterDialogsTest::dialogs_open_with_the_focus_on_their_list_or_field() {
    QFETCH(QString, command);
    Opened opened(command, *eq, &parser);
    QDialog* dialog = opened.dialog.get();
    QVERIFY(dialog != nullptr);
    dialog->show();
    const QList<QListWidget*> lists = dialog->findChildren<QListWidget*>();
    if (lists.isEmpty()) {
        // value(0) gives null for an empty list instead of reading past its end, so a dialog with
        // neither a list nor a field does not crash the test here.
        QCOMPARE(dialog->focusWidget(), dialog->findChildren<QLineEdit*>().value(0));
        return;
    }
    QCOMPARE(dialog->focusWidget(), lists[0]);
    // The focused row shows: it is current and selected.
    QVERIFY(lists[0]->currentItem() != nullptr);
    // Being current and being selected are separate states in a Qt list, so both are checked.
    QVERIFY(lists[0]->currentItem()->isSelected());
}

void ParameterDialogsTest::return_in_the_variable_list_is_ok_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("outcome");
    for (const char* command : COMMANDS) {
        // The remaining six commands get three rows each, for Return, the keypad's Enter and
        // Escape.
        if (QString(command) == "Enter") continue;  // no list
        QTest::addRow("%s Return", command) << command << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::addRow("%s Enter", command) << command << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::addRow("%s Escape", command) << command << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
}

void ParameterDialogsTest::return_in_the_variable_list_is_ok() {
    QFETCH(QString, command);
    QFETCH(int, key);
    QFETCH(int, outcome);
    Opened opened(command, *eq, &parser);
    DialogScript script;
    script.then([&](QWidget* w) {
        auto* list = w->findChild<QListWidget*>();
        QTest::keyClick(list, Qt::Key_Down);
        // The key is sent directly, not through press_return(), because the next line has to see
        // whether the dialog has closed. Qt reports the Enter key of the keypad with the keypad
        // modifier, so the test sends it the same way.
        QTest::keyClick(list, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // A dialog still open after the key fails the comparison below.
        if (w->isVisible()) qobject_cast<QDialog*>(w)->done(-1);
    });
    QCOMPARE(opened.dialog->exec(), outcome);
    // A message box would mean that the values offered on opening fail the dialog's own checks.
    QCOMPARE(script.seen.size(), 0);
    // OK by Return takes the row the user moved to: one down from the first
    // variable, or for Ord Diff Eq from x, which its x list starts on.
    if (outcome == QDialog::Accepted && command != "Set Variables")
        QCOMPARE(opened.first(), command == "Ord Diff Eq" ? 3 : 2);
}

void ParameterDialogsTest::field_messages_say_why_data() {
    QTest::addColumn<QString>("command");
    // An index into fields(): for Integrate, 0 is from, 1 is to and 2 is the step.
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The messages here are compared whole: the heading, then the cause, then the general advice
    // where it applies.
    QTest::newRow("decimal comma") << "Integrate" << 1 << "0,5"
                                   << "Not a valid to value\nA comma is not a decimal point: use a point for "
                                      "decimals, as in 0.5.\n" + FIELD_FORM;
    QTest::newRow("a variable") << "Integrate" << 0 << "2x"
                                << "Not a valid from value\nx is a variable, and a field takes a constant.\n" +
                                       FIELD_FORM;
    // An e with no digits after it is not taken as an exponent, so it reads as a variable named e,
    // and the cause explains that instead of calling it just a variable.
    QTest::newRow("exponent without digits") << "Integrate" << 1 << "1e"
                                             << "Not a valid to value\ne is read as a variable: the exponent's "
                                                "digits follow E at once, as in 1E-3.\n" + FIELD_FORM;
    // Field 3 of this dialog is the initial y.
    QTest::newRow("empty") << "Ord Diff Eq" << 3 << ""
                           << "Not a valid initial value\nThe field is empty.\n" + FIELD_FORM;
    QTest::newRow("engine error") << "Integrate" << 0 << "1/0"
                                  << "Not a valid from value\nDivide by zero error\n" + FIELD_FORM;
    QTest::newRow("unknown symbol") << "Power Series" << 0 << "2\u2264"
                                    << "Not a valid value\nUnknown symbol in equation : \u2264\n" + FIELD_FORM;
    QTest::newRow("set variables") << "Set Variables" << 0 << "1,5"
                                   << "Not a valid value\nA comma is not a decimal point: use a point for "
                                      "decimals, as in 0.5.\n" + FIELD_FORM;
    // The third field is named as the dialog names it.
    QTest::newRow("step size not positive") << "Integrate" << 2 << "0"
                                            << "Not a valid step size value\nThe step size must be greater than 0.";
    // -1E-6 is a readable constant, so it passes the reading and fails on its sign; the next row's
    // abc already fails the reading. The heading is the same and the cause tells them apart.
    QTest::newRow("accuracy not positive") << "Find Root" << 2 << "-1E-6"
                                           << "Not a valid accuracy value\nThe accuracy must be greater than 0.";
    QTest::newRow("accuracy not a constant") << "Find Root" << 2 << "abc"
                                             << "Not a valid accuracy value\nabc is a variable, and a field takes "
                                                "a constant.\n" + FIELD_FORM;
}

void ParameterDialogsTest::field_messages_say_why() {
    QFETCH(QString, command);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    Opened opened(command, *eq, &parser);
    DialogScript script;
    script.then([&](QWidget* w) {
        // Set, not typed: the test library cannot type characters outside ASCII.
        fields(w)[field]->setText(typed);
        click(w, "OK");
    });
    // Queued after the step that clicks OK, so it closes the message box which that click brings
    // up.
    script.answer_box();
    // Set Variables accepts after its message; the others stay open.
    if (command != "Set Variables") script.then([](QWidget* w) { click(w, "Cancel"); });
    // The result is not compared, because it depends on the command: Set Variables accepts, while
    // the others end with the queued Cancel.
    opened.dialog->exec();
    // value(0) returns an empty entry when no box appeared, so a missing message fails the
    // comparison instead of crashing.
    QCOMPARE(script.seen.value(0).title, QStringLiteral("Error!"));
    QCOMPARE(script.seen.value(0).text, message);
}

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after the class, which the next line does.
ZYM_WIDGET_TEST_MAIN(ParameterDialogsTest)
#include "parameter_dialogs_test.moc"
