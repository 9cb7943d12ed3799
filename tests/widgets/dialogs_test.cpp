// The dialog base and the simple dialogs: get_value on constant expressions,
// Input (geometry, OK, Return, Cancel, long typed and pasted texts)
// and Diff (geometry, the variable list, OK, double click, Cancel).
#include <QClipboard>
#include <QListWidget>

#include <memory>

#include "dialogs/diff.h"
#include "dialogs/eqn_dialog.h"
#include "dialogs/input.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/set_var.h"
#include "engine/tree/calc_range.h"
#include "engine/tree/equation.h"
#include "engine/parse/parser.h"
#include "widget_test.h"

using namespace zym;

using widget_test::button;

namespace {

// Finds a label or button by its exact text, at any depth. The rectangle is relative to the
// widget's parent. Without a match it is a null rectangle, which fails the comparison with the
// expected one.
QRect geometry_of(QWidget* dialog, const QString& text) {
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text) return label->geometry();
        if (auto* button = qobject_cast<QPushButton*>(w); button && button->text() == text) return button->geometry();
    }
    return {};
}

/// Why a text of the dialog does not show whole in its widget, or "".
QString cut_texts(QWidget* dialog) {
    // Collects the text of each label or button that fails a check, so one run names all the
    // faults in a dialog.
    QStringList cut;
    const QRect inside = dialog->rect();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        const QRect room = label->contentsRect();
        // With word wrap the needed rectangle grows downwards, without it to the side; either way
        // it leaves the room when the text is too long. The alignment is passed too, so that the
        // rectangle lies where the label draws the text.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        if (!room.contains(needed) || !inside.contains(label->geometry())) cut << label->text();
    }
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        // Leaves 8 pixels for the button's frame: on a button 70 wide a text of 62 passes and one
        // of 63 does not.
        if (b->fontMetrics().horizontalAdvance(b->text()) + 8 > b->width() || b->fontMetrics().height() > b->height())
            cut << b->text();
    }
    // No label may lie over a field, a list or a button.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        // Just direct children of the dialog are compared, since the insides of a list or field
        // have coordinates of their own. Two labels are not compared with each other.
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(w) == nullptr && w->parentWidget() == dialog &&
                label->geometry().intersects(w->geometry()))
                cut << label->text() + " over " + w->metaObject()->className();
        }
    }
    // Empty when everything shows whole, which is what the test compares with.
    return cut.join(", ");
}

}  // namespace

// The tests drive modal dialogs through a DialogScript set up before exec, because exec does not
// return until the dialog closes. Dialogs keep a pointer or reference to what they were given, so
// the tests declare the string or equation ahead of the dialog, and it is destroyed after it.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void texts_show_whole_in_the_program_font_data();
    void texts_show_whole_in_the_program_font();
    void input_opens_with_the_cursor_placed_data();
    void input_opens_with_the_cursor_placed();
    void return_presses_the_focused_button_data();
    void return_presses_the_focused_button();
    void get_value_reads_constants_data();
    void get_value_reads_constants();
    void input_geometry_and_focus();
    void input_ok_and_return_store_the_text_data();
    void input_ok_and_return_store_the_text();
    void input_cancel_keeps_the_callers_text();
    void input_offers_a_long_text_whole();
    void input_takes_long_typed_and_pasted_texts();
    void diff_lists_the_variables();
    void diff_ok_takes_the_current_row();
    void diff_double_click_chooses_at_once();
    void diff_cancel_leaves_the_result();
    void a_value_typed_in_the_list_goes_into_the_field_data();
    void a_value_typed_in_the_list_goes_into_the_field();
    void other_keys_stay_the_lists();

private:
    // Shared by all the tests, both for building equations and for the dialogs that evaluate typed
    // values.
    EqnParser parser;
    QFont default_font;
    std::unique_ptr<Equation> three_variables();
};

void DialogsTest::initTestCase() {
    // The geometry tests below run in the toolkit's default font; the texts
    // are checked in the program's own font as well.
    default_font = QApplication::font();
}

// Runs after a failed test too, so the program's font cannot leak into the geometry tests.
void DialogsTest::cleanup() { QApplication::setFont(default_font); }

void DialogsTest::texts_show_whole_in_the_program_font_data() {
    QTest::addColumn<QString>("dialog");
    // The row's name is also its data: the prompt the Input dialog is opened with.
    for (const char* prompt : {"Enter equation", "Edit equation", "Enter equation number to select",
                               "Enter the number of significant figures"})
        QTest::newRow(prompt) << prompt;
    QTest::newRow("Diff") << "Diff";
}

void DialogsTest::texts_show_whole_in_the_program_font() {
    QFETCH(QString, dialog);
    // Set before the dialog is built, so that its widgets start out with this font.
    QApplication::setFont(QFont(QStringLiteral("default"), 12, QFont::Bold));
    auto eq = three_variables();
    QString text;
    std::unique_ptr<QDialog> shown;
    // "Diff" picks the other dialog; any other row is taken as an Input prompt.
    if (dialog == "Diff") shown = std::make_unique<Diff>(*eq);
    else shown = std::make_unique<Input>(dialog, &text);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    QCOMPARE(cut_texts(shown.get()), QString());
}

// A cursor of -1 means the end of the text. In the typed column \b stands for the Delete key,
// which removes the character after the cursor.
void DialogsTest::input_opens_with_the_cursor_placed_data() {
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Typing ")" to mend "sin(x" must not replace the text.
    QTest::newRow("at the end") << "sin(x" << -1 << ")" << "sin(x)";
    // The cursor stands before the $ at place 2; Delete removes the $ and 2 takes its place,
    // giving x+2+1.
    QTest::newRow("at a place") << "x+$+1" << 2 << "\b2" << "x+2+1";
    // Place 10 lies beyond the three characters, so the cursor goes to the end and the 0 makes
    // x+10.
    QTest::newRow("past the end") << "x+1" << 10 << "0" << "x+10";
    QTest::newRow("empty") << "" << -1 << "y" << "y";
}

void DialogsTest::input_opens_with_the_cursor_placed() {
    QFETCH(QString, offered);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QString text;
    Input dialog(QStringLiteral("Edit equation"), &text);
    dialog.set_text(offered, cursor);
    // Starts as true so that the check below fails if the script never looked at the field.
    bool selected = true;
    widget_test::DialogScript script;
    script.then([&](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>();
        // Read before the first key, since typing would drop a selection and hide the fault.
        selected = field->hasSelectedText();
        for (QChar c : typed) {
            if (c == QLatin1Char('\b')) QTest::keyClick(field, Qt::Key_Delete);
            else QTest::keyClicks(field, QString(c));
        }
        // Return accepts the dialog and lets exec come back.
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(!selected);
    QCOMPARE(text, result);
}

// With the focus on Cancel, Return must reject: the focused button counts, not a default OK.
void DialogsTest::return_presses_the_focused_button_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("outcome");
    QTest::newRow("Input OK") << "Input" << "OK" << int(QDialog::Accepted);
    QTest::newRow("Input Cancel") << "Input" << "Cancel" << int(QDialog::Rejected);
    QTest::newRow("Diff OK") << "Diff" << "OK" << int(QDialog::Accepted);
    QTest::newRow("Diff Cancel") << "Diff" << "Cancel" << int(QDialog::Rejected);
}

void DialogsTest::return_presses_the_focused_button() {
    QFETCH(QString, dialog);
    QFETCH(QString, focused);
    QFETCH(int, outcome);
    auto eq = three_variables();
    QString text = QStringLiteral("old");
    std::unique_ptr<QDialog> shown;
    if (dialog == "Diff") shown = std::make_unique<Diff>(*eq);
    else shown = std::make_unique<Input>(QStringLiteral("Edit equation"), &text);
    widget_test::DialogScript script;
    script.then([&](QWidget* w) {
        QPushButton* b = button(w, focused);
        // The focus is moved as the Tab key would move it, before Return is sent to the button.
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
        // If Return did not close the dialog, this does, so the test fails instead of hanging. The
        // code -1 is neither Accepted (1) nor Rejected (0).
        if (w->isVisible()) qobject_cast<QDialog*>(w)->done(-1);
    });
    QCOMPARE(shown->exec(), outcome);
    // The variable is numbered from 1, so accepting with the first row current gives 1; 0 means
    // none was chosen.
    if (auto* diff = qobject_cast<Diff*>(shown.get())) QCOMPARE(diff->variable(), outcome == QDialog::Accepted ? 1 : 0);
}

// The parser hands over a raw pointer, which the caller owns from here on. The variables come in
// the order a, x, b, and the list rows below rely on that: row 0 is a, row 1 is x, row 2 is b.
std::unique_ptr<Equation> DialogsTest::three_variables() {
    return std::unique_ptr<Equation>(parser.parse("a*x+b"));
}

// Rows with an error expect the value 0 as well, so a failed reading must not give back a partial
// result such as the 2 of "2e".
void DialogsTest::get_value_reads_constants_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("error");
    QTest::addColumn<double>("value");
    QTest::newRow("number") << "2.5" << false << 2.5;
    QTest::newRow("pi/2") << "pi/2" << false << 1.5707963267948966;
    QTest::newRow("2*sqrt(3)") << "2*sqrt(3)" << false << 3.4641016151377544;
    QTest::newRow("sin in radians") << "sin(pi/2)" << false << 1.0;
    QTest::newRow("a variable") << "x+1" << true << 0.0;
    QTest::newRow("divide by zero") << "1/0" << true << 0.0;
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("brackets") << "(1+2" << true << 0.0;
    // E notation: E or e right after a number, an optional sign and digits.
    QTest::newRow("1E1") << "1E1" << false << 10.0;
    QTest::newRow("1E8") << "1E8" << false << 1e8;
    QTest::newRow("1E10") << "1E10" << false << 1e10;
    QTest::newRow("1E300") << "1E300" << false << 1e300;
    QTest::newRow("1e-3") << "1e-3" << false << 1e-3;
    QTest::newRow("2.5E3") << "2.5E3" << false << 2500.0;
    QTest::newRow("1E+08") << "1E+08" << false << 1e8;
    QTest::newRow("1E8 + 1e-3") << "1E8 + 1e-3" << false << 1e8 + 1e-3;
    // Without digits after it the e is no exponent, so this reads as a product with a variable,
    // which has no constant value.
    QTest::newRow("a lone e is a variable") << "2e" << true << 0.0;
    QTest::newRow("e-6 is a variable minus 6") << "e-6" << true << 0.0;
    // Text pasted from documents and web pages.
    QTest::newRow("minus sign") << "\u22121.5" << false << -1.5;
    // The escape takes exactly four hex digits, so this is the sign followed by a 3, and the
    // product is 6. The rows below are written the same way.
    QTest::newRow("multiplication sign") << "2\u00D73" << false << 6.0;
    QTest::newRow("middle dot") << "2\u00B73" << false << 6.0;
    QTest::newRow("division sign") << "6\u00F74" << false << 1.5;
    QTest::newRow("pi") << "\u03C0/2" << false << 1.5707963267948966;
    // The raised 3 is read as a power: 2 to the third is 8.
    QTest::newRow("superscript") << "2\u00B3" << false << 8.0;
    QTest::newRow("no-break spaces") << "1\u00A0+\u00A01" << false << 2.0;
    QTest::newRow("exponent with a minus sign") << "1E\u22123" << false << 1e-3;
    // A less-or-equal sign between 1 and 2 has no arithmetic reading, so it must be an error and
    // not be skipped to give 12.
    QTest::newRow("other symbol") << "1\u22642" << true << 0.0;
}

void DialogsTest::get_value_reads_constants() {
    QFETCH(QString, text);
    QFETCH(bool, error);
    QFETCH(double, value);
    EqnDialog dialog(&parser, nullptr, "field", true);
    // Set to the opposite of what is expected, so get_value has to write the flag in both cases. A
    // good text must clear an error left from before.
    dialog.value_error = !error;
    const double result = dialog.get_value(text);
    QCOMPARE(dialog.value_error, error);
    // The tolerance is relative above 1 and absolute below it: 1e-12 for 1e-3, but 1e-4 for 1e8. A
    // result that is not a number fails, since its comparison is false.
    QVERIFY2(qAbs(result - value) <= 1e-12 * qMax(1.0, qAbs(value)), qPrintable(QString::number(result)));
}

// The places are fixed pixels. In the width of 300 the label and the field leave 30 on either
// side, and the two buttons leave 60.
void DialogsTest::input_geometry_and_focus() {
    QString text = QStringLiteral("x+1");
    Input dialog(QStringLiteral("Enter equation"), &text);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.size(), QSize(300, 150));
    QCOMPARE(geometry_of(&dialog, "Enter equation"), QRect(30, 30, 240, 30));
    QCOMPARE(dialog.findChild<QLabel*>()->alignment(), Qt::AlignCenter);
    auto* field = dialog.findChild<QLineEdit*>();
    // The field begins at y = 60, right where the label ends (30 + 30).
    QCOMPARE(field->geometry(), QRect(30, 60, 240, 20));
    QCOMPARE(field->text(), QStringLiteral("x+1"));
    QCOMPARE(dialog.focusWidget(), field);
    QCOMPARE(geometry_of(&dialog, "OK"), QRect(60, 100, 70, 30));
    QCOMPARE(geometry_of(&dialog, "Cancel"), QRect(170, 100, 70, 30));
}

void DialogsTest::input_ok_and_return_store_the_text_data() {
    QTest::addColumn<bool>("by_return");
    QTest::newRow("OK button") << false;
    QTest::newRow("Return key") << true;
}

void DialogsTest::input_ok_and_return_store_the_text() {
    QFETCH(bool, by_return);
    QString text = QStringLiteral("old");
    Input dialog(QStringLiteral("Edit equation"), &text);
    widget_test::DialogScript script;
    // The flag picks Return or the OK button for closing; both must store the text.
    script.type(QStringLiteral("sin(x)"), by_return);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(text, QStringLiteral("sin(x)"));
    // What the script found in the field before typing: the caller's string is the offered text as
    // well as the place for the result.
    QCOMPARE(script.seen[0].field, QStringLiteral("old"));
}

void DialogsTest::input_cancel_keeps_the_callers_text() {
    QString text = QStringLiteral("kept");
    Input dialog(QStringLiteral("Edit equation"), &text);
    widget_test::DialogScript script;
    script.then([](QWidget* w) {
        // The field is changed before Cancel, so a dialog that wrote to the caller's string while
        // typing would be caught.
        QTest::keyClicks(w->findChild<QLineEdit*>(), QStringLiteral("typed"));
        QTest::mouseClick(button(w, "Cancel"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(text, QStringLiteral("kept"));
}

void DialogsTest::input_offers_a_long_text_whole() {
    // A power series or a derivative can be far longer than what one types.
    QString series;
    // Both %1 marks take the same number, giving +1*x^1+2*x^2 and so on, 784 characters in all.
    for (int i = 1; i <= 100; ++i) series += QStringLiteral("+%1*x^%1").arg(i);
    // Guards the test itself: a shorter series would not show that long texts pass.
    QVERIFY(series.size() > 500);
    QString text;
    Input dialog(QStringLiteral("Edit equation"), &text);
    dialog.set_text(series);
    widget_test::DialogScript script;
    // Accepts the dialog without typing, so the text must come through unchanged in both
    // directions.
    script.accept_offered();
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(script.seen[0].field, series);
    QCOMPARE(text, series);
}

void DialogsTest::input_takes_long_typed_and_pasted_texts() {
    QString text;
    Input typed_dialog(QStringLiteral("Enter equation"), &text);
    widget_test::DialogScript typing;
    // Too long for a small fixed buffer, and typed key by key instead of being set.
    typing.type(QString(250, QLatin1Char('x')));
    QCOMPARE(typed_dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(text, QString(250, QLatin1Char('x')));

    // As long as the list takes from the clipboard: a sum of a million terms.
    QString sum = QStringLiteral("x");
    // One x and a million times "+x" make 2000001 characters. A QLineEdit takes 32767 by default,
    // so the dialog has to raise that limit for this to pass.
    for (int i = 0; i < 1000000; ++i) sum += QStringLiteral("+x");
    QApplication::clipboard()->setText(sum);
    Input pasted_dialog(QStringLiteral("Enter equation"), &text);
    // The string still holds the 250 characters of the first dialog. The field is emptied so that
    // the paste is the whole text and is not added to them.
    pasted_dialog.set_text(QString());
    widget_test::DialogScript pasting;
    pasting.then([](QWidget* w) {
        auto* field = w->findChild<QLineEdit*>();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(pasted_dialog.exec(), int(QDialog::Accepted));
    // The lengths come first, so a cut text fails with two numbers before the huge strings are
    // compared.
    QCOMPARE(text.size(), sum.size());
    QCOMPARE(text, sum);
}

void DialogsTest::diff_lists_the_variables() {
    auto eq = three_variables();
    Diff dialog(*eq);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.size(), QSize(260, 200));
    QCOMPARE(geometry_of(&dialog, "Differentiate variable"), QRect(30, 10, 200, 15));
    QCOMPARE(geometry_of(&dialog, "Variable"), QRect(30, 30, 100, 15));
    QCOMPARE(geometry_of(&dialog, "OK"), QRect(160, 50, 70, 30));
    QCOMPARE(geometry_of(&dialog, "Cancel"), QRect(160, 120, 70, 30));
    auto* list = dialog.findChild<QListWidget*>();
    QCOMPARE(list->geometry(), QRect(30, 50, 100, 130));
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    // The order of first appearance in a*x+b, not the alphabet.
    QCOMPARE(names, QStringList({"a", "x", "b"}));
    // The first row is current from the start, so OK works without a choice being made.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(dialog.focusWidget(), list);
    // A current row is not yet an answer: the result stays 0 until the dialog is accepted.
    QCOMPARE(dialog.variable(), 0);
}

void DialogsTest::diff_ok_takes_the_current_row() {
    auto eq = three_variables();
    Diff dialog(*eq);
    widget_test::DialogScript script;
    script.then([](QWidget* w) {
        auto* list = w->findChild<QListWidget*>();
        // Moves from row 0 to row 1, which is x; counted from 1 the result is 2.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::mouseClick(button(w, "OK"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.variable(), 2);
}

void DialogsTest::diff_double_click_chooses_at_once() {
    auto eq = three_variables();
    Diff dialog(*eq);
    widget_test::DialogScript script;
    script.then([](QWidget* w) {
        auto* list = w->findChild<QListWidget*>();
        // The rectangle is in the coordinates of the viewport, so the clicks below go to the
        // viewport and not to the list widget.
        const QPoint third = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        // The double click must accept the dialog by itself; no OK follows. Row 2 gives variable
        // 3.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(dialog.variable(), 3);
}

void DialogsTest::diff_cancel_leaves_the_result() {
    auto eq = three_variables();
    Diff dialog(*eq);
    widget_test::DialogScript script;
    script.then([](QWidget* w) { QTest::mouseClick(button(w, "Cancel"), Qt::LeftButton); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // Row 0 was current when Cancel was pressed, and still the result is 0 and not 1.
    QCOMPARE(dialog.variable(), 0);
}

// Every dialog with a variable list and a value field opens with the focus
// on the list. A digit, sign or point typed there goes into the value field
// (which takes the focus) in place of its old text, so Return gives the
// typed value instead of the old one. The first key is sent to the list
// itself, the rest to the field, as a keyboard sends them once the focus
// has moved; Return goes to the list (the dialog's OK there) or the field.
void DialogsTest::a_value_typed_in_the_list_goes_into_the_field_data() {
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("return_in_list");
    QTest::addColumn<double>("taken");  // the value the dialog gave back
    QTest::newRow("Set Variables: 3, Return in the list") << "SetVar" << "3" << true << 3.0;
    QTest::newRow("Set Variables: 3, Return in the field") << "SetVar" << "3" << false << 3.0;
    QTest::newRow("Set Variables: -2.5") << "SetVar" << "-2.5" << true << -2.5;
    // A number may begin with the point, so the first key sent to the list is "." and the value is
    // 0.5.
    QTest::newRow("Set Variables: .5") << "SetVar" << ".5" << false << 0.5;
    QTest::newRow("Set Variables: +7") << "SetVar" << "+7" << true << 7.0;
    // Here the typed value is the start of the range, the field that the list's keys lead to in
    // this dialog.
    QTest::newRow("Integrate: from 0.5") << "NumInt" << "0.5" << true << 0.5;
    QTest::newRow("ODE: from -3") << "NumODE" << "-3" << false << -3.0;
    QTest::newRow("Power series: about 2") << "PowerVar" << "2" << true << 2.0;
}

void DialogsTest::a_value_typed_in_the_list_goes_into_the_field() {
    QFETCH(QString, dialog);
    QFETCH(QString, typed);
    QFETCH(bool, return_in_list);
    QFETCH(double, taken);
    auto eq = three_variables();
    eq->variables[0]->value = 1.5;  // the old value of a, shown first
    // None of these numbers equals a value typed in the rows, so a dialog that gave back its old
    // start would be noticed.
    const CalcRange range{-9.0, 9.0, 0.1, 0.001};
    std::unique_ptr<EqnDialog> shown;
    // One of the four conditions holds for a row; a misspelt name would leave the pointer null and
    // stop at the check below them.
    if (dialog == "SetVar") shown = std::make_unique<SetVar>(*eq, std::vector<double>{}, &parser);
    if (dialog == "NumInt") shown = std::make_unique<NumInt>(*eq, range, "Integrate", "Range", "Step", &parser);
    if (dialog == "NumODE") shown = std::make_unique<NumODE>(*eq, range, &parser);
    if (dialog == "PowerVar") shown = std::make_unique<PowerVar>(*eq, &parser);
    QVERIFY(shown);
    auto* list = shown->findChild<QListWidget*>();
    // The case tested depends on this: the first key has to meet the list.
    QCOMPARE(shown->focusWidget(), list);
    QLineEdit* field = nullptr;
    QString field_text;  // before Return
    widget_test::DialogScript script;
    script.then([&](QWidget* w) {
        QTest::keyClicks(list, typed.left(1));
        // Asks the dialog which widget has the focus after the first key, instead of assuming
        // which field took it.
        field = qobject_cast<QLineEdit*>(w->focusWidget());
        // The focus stayed on the list. The dialog is closed with -1 so that exec returns and the
        // check after it can report this.
        if (field == nullptr) return qobject_cast<QDialog*>(w)->done(-1);
        QTest::keyClicks(field, typed.mid(1));
        // Must equal the typed text alone: for "3" the old 1.5 is gone, neither kept before it nor
        // after it.
        field_text = field->text();
        QTest::keyClick(return_in_list ? static_cast<QWidget*>(list) : field, Qt::Key_Return);
        // Ends exec when Return was not taken as OK; the answer -1 then fails against Accepted.
        if (w->isVisible()) qobject_cast<QDialog*>(w)->done(-1);
    });
    const int answer = shown->exec();
    // Checked before the text and the answer, since without a field those two would fail with a
    // less telling message.
    QVERIFY2(field != nullptr, "the focus stayed on the list");
    QCOMPARE(field_text, typed);
    QCOMPARE(answer, int(QDialog::Accepted));
    // The cast is null for the other kinds of dialog, so one of these four lines applies to a row.
    // Index 0 is a, the variable of the current row.
    if (auto* d = qobject_cast<SetVar*>(shown.get())) QCOMPARE(d->request().values[0], taken);
    if (auto* d = qobject_cast<PowerVar*>(shown.get())) QCOMPARE(d->request().values[0], taken);
    if (auto* d = qobject_cast<NumInt*>(shown.get())) QCOMPARE(d->range().from, taken);
    if (auto* d = qobject_cast<NumODE*>(shown.get())) QCOMPARE(d->request().from, taken);
    QCOMPARE(eq->variables[0]->value, 1.5);  // the dialog changed nothing of the equation
    // The list still names the variable it had.
    if (dialog == "SetVar" || dialog == "NumInt") QCOMPARE(list->currentRow(), 0);
}

// Letters still find a row of the list, arrows still move in it, and a
// digit with Ctrl is no value.
void DialogsTest::other_keys_stay_the_lists() {
    auto eq = three_variables();
    eq->variables[0]->value = 1.5;
    SetVar dialog(*eq, {}, &parser);
    auto* list = dialog.findChild<QListWidget*>();
    auto* field = dialog.findChild<QLineEdit*>();
    // The list's own search by letter finds the row of b, the third one.
    QTest::keyClicks(list, QStringLiteral("b"));
    QCOMPARE(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentRow(), 1);
    // With Ctrl held the digit is a command and not text, so the focus must stay where it is.
    QTest::keyClick(list, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(dialog.focusWidget(), list);
    QCOMPARE(field->text(), QStringLiteral("0"));  // x's value, untouched
    QTest::keyClick(list, Qt::Key_4);
    QCOMPARE(dialog.focusWidget(), field);
    // The 4 replaces the old 0; typed after or before it the field would show 04 or 40.
    QCOMPARE(field->text(), QStringLiteral("4"));
}

ZYM_WIDGET_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
