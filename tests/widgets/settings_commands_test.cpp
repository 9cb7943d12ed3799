// The Options menu: Sig Fig with its dialog and range check, Sci Notation and
// Radians with their check marks, their log lines, and what they change in
// the numbers shown afterwards and in the angle unit of the equations.
#include <QClipboard>
#include <QRegularExpression>

#include <memory>

#include "app/mainwin.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

// Triggers the items of the Options menu on a real main window and checks the effect in the
// workbench's settings, the session log, the output pane and the equations. Each test gets a new
// window from init, with its log opened in a temporary directory that all tests share. Dialog
// answers are placed in a DialogScript before the menu item is triggered, and the script's record
// of dialogs seen is checked afterwards.
class SettingsCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sig_fig_accepts_1_to_15_data();
    void sig_fig_accepts_1_to_15();
    void sig_fig_cancelled_changes_nothing();
    void sci_notation_toggles_data();
    void sci_notation_toggles();
    void radians_switches_every_equation();

private:
    std::unique_ptr<Math_Main> window;
    // Lives as long as the test object, so each test opens the same log path. Some tests compare
    // the whole log, so opening it has to start with an empty file.
    QTemporaryDir dir;
    QString log_text() const;
    QString pane() const { return window->findChild<QLabel*>("output_pane")->text(); }
    // Returns a bool because the QVERIFY macros cannot be used in a function with a return value;
    // callers must check it themselves.
    [[nodiscard]] bool set_sig_figs(const QString& typed);
    [[nodiscard]] bool enter(const QString& text);
};

void SettingsCommandsTest::init() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    // The log belongs to the window's workbench, so it can only be opened once the window exists.
    QVERIFY(window->workbench().log().open(dir.filePath("session.log")));
}

void SettingsCommandsTest::cleanup() { window.reset(); }

QString SettingsCommandsTest::log_text() const {
    QFile log(dir.filePath("session.log"));
    // A distinct text, so that a missing file is not mistaken for an empty log, which some tests
    // expect.
    if (!log.open(QIODevice::ReadOnly)) return "no log";
    return QString::fromUtf8(log.readAll());
}

bool SettingsCommandsTest::set_sig_figs(const QString& typed) {
    DialogScript script;
    script.type(typed);
    item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    // Exactly one dialog means no error box followed. Typing "3" gives one dialog and a setting of
    // 3; a refused number would bring a second box and return false.
    return script.seen.size() == 1 && window->workbench().settings().sigfig == typed.toInt();
}

bool SettingsCommandsTest::enter(const QString& text) {
    const int before = window->workbench().equation_count();
    DialogScript script;
    script.type(text);
    item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    // Success means one dialog and exactly one more equation than before, so a text that was not
    // accepted is reported as false.
    return script.seen.size() == 1 && window->workbench().equation_count() == before + 1;
}

void SettingsCommandsTest::sig_fig_accepts_1_to_15_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sigfig");
    QTest::addColumn<QString>("shown");  // how 1/3 is shown afterwards
    QTest::newRow("12") << "12" << 12 << "0.333333333333";
    // 0 is out of range, so the setting stays at 8 and 1/3 is shown with eight figures.
    QTest::newRow("0") << "0" << 8 << "0.33333333";
}

void SettingsCommandsTest::sig_fig_accepts_1_to_15() {
    QFETCH(QString, typed);
    QFETCH(int, sigfig);
    QFETCH(QString, shown);
    // An expected 8, the starting value, marks a row whose input is refused. A valid row must
    // therefore use another number.
    const bool valid = sigfig != 8;
    DialogScript script;
    script.type(typed);
    // Only a refused number brings up a second box, so an answer is prepared for it only then.
    if (!valid) script.answer_box();
    item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    QCOMPARE(script.seen.value(0).text, QStringLiteral("Enter the number of significant figures"));
    // The dialog opens with the current setting already in its field.
    QCOMPARE(script.seen.value(0).field, QStringLiteral("8"));
    if (valid) {
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(log_text(), typed + " significant figures\n");
    } else {
        QCOMPARE(script.seen.size(), 2);
        QCOMPARE(script.seen[1].title, QStringLiteral("Error!"));
        QCOMPARE(script.seen[1].text, QStringLiteral("Number of significant figures must be between 1 and 15"));
        // A refused number leaves no line in the log.
        QCOMPARE(log_text(), QString());
    }
    QCOMPARE(window->workbench().settings().sigfig, sigfig);
    widget_test::show_value(window.get(), 1.0 / 3.0);
    QCOMPARE(pane(), shown);
    // The equation texts printed from now on use the same figures.
    QVERIFY(enter("x+1/3"));
    // mid(1) drops the leading zero, so "0.333333333333" is searched for as ".333333333333" and
    // the text may be printed with or without that zero.
    QVERIFY(QString::fromStdString(window->workbench().equation(1)->text).contains(shown.mid(1)));
}

void SettingsCommandsTest::sig_fig_cancelled_changes_nothing() {
    DialogScript script;
    script.cancel();
    item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    // Cancelling closes the one dialog without an error box after it.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(window->workbench().settings().sigfig, 8);
    QCOMPARE(log_text(), QString());
}

void SettingsCommandsTest::sci_notation_toggles_data() {
    QTest::addColumn<QString>("figures");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // Three figures mean one before the point and two after it: 0.5 is 5.00 times 10 to the power
    // -1.
    QTest::newRow("3 figures, 0.5") << "3" << 0.5 << "5.00E-01";
}

void SettingsCommandsTest::sci_notation_toggles() {
    QFETCH(QString, figures);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // This also writes the first of the three log lines expected at the end.
    QVERIFY(set_sig_figs(figures));
    QAction* sci = item(widget_test::menu_bar(window.get()), "Options", "Sci Notation");
    QVERIFY(!sci->isChecked());
    sci->trigger();
    QVERIFY(sci->isChecked());
    QVERIFY(window->workbench().settings().scinot);
    widget_test::show_value(window.get(), value);
    QCOMPARE(pane(), shown);
    // The same item switches back, so the check mark and the setting have to change together both
    // times.
    sci->trigger();
    QVERIFY(!sci->isChecked());
    QVERIFY(!window->workbench().settings().scinot);
    // The default settings never change.
    QVERIFY(!window->workbench().defaults().scinot);
    // The current setting is 3 at this point, so an 8 here shows that the defaults are held
    // separately.
    QCOMPARE(window->workbench().defaults().sigfig, 8);
    QCOMPARE(log_text(), figures + " significant figures\nScientific notation on\nScientific notation off\n");
}

void SettingsCommandsTest::radians_switches_every_equation() {
    // Entered before the switch, to show that existing equations change as well as later ones.
    QVERIFY(enter("sin(x)"));
    QAction* radians = item(widget_test::menu_bar(window.get()), "Options", "Radians");
    QVERIFY(radians->isChecked());
    radians->trigger();
    QVERIFY(!radians->isChecked());
    QVERIFY(!window->workbench().settings().radians);

    // Every equation follows the unit (the workbench's table evaluates them).
    QVERIFY(enter("cos(x)"));
    // Equations are numbered from 1: the first was entered in radians, the second after the switch
    // to degrees, and both must now use degrees.
    for (int n = 1; n <= 2; ++n) QVERIFY(!window->workbench().equation(n)->radians);

    radians->trigger();
    QVERIFY(radians->isChecked());
    for (int n = 1; n <= 2; ++n) QVERIFY(window->workbench().equation(n)->radians);
    // Keeps only lines consisting entirely of one of the two words, so other log lines do not
    // matter, but the order of the switches does.
    QCOMPARE(log_text().split('\n').filter(QRegularExpression("^(Radians|Degrees)$")),
             QStringList({"Degrees", "Radians"}));
}

ZYM_WIDGET_TEST_MAIN(SettingsCommandsTest)
#include "settings_commands_test.moc"
