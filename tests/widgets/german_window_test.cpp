// The window in German: started under LANG=de_DE it shows its menus, its
// dialogs and its messages from the German catalogue and Qt's own buttons
// from Qt's translations; numbers keep the decimal point; the configuration
// key `language en` keeps it English.
#include <QAbstractButton>
#include <QLabel>

#include <memory>

#include "app/mainwin.h"
#include "widget_test.h"

using namespace zym;
using widget_test::DialogScript;
using widget_test::item;
using widget_test::menu_bar;

namespace {

/// The texts of a window's labels and push buttons, as they read.
QStringList shown_texts(QWidget* w) {
    QStringList texts;
    for (const QLabel* l : w->findChildren<QLabel*>()) texts << l->text();
    // The ampersand marks a button's keyboard shortcut and is not part of what the user reads, so
    // "&Abbrechen" is listed as "Abbrechen". Label texts go in unchanged.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) texts << QString(b->text()).remove(u'&');
    return texts;
}

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so every
// row starts with a new window and an empty configuration.
class GermanWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void the_menus_are_german_data();
    void the_menus_are_german();
    void a_dialog_is_german_and_keeps_the_decimal_point();
    void the_save_question_has_german_buttons();
    void a_message_is_german();
    void the_help_says_it_is_english_and_how_numbers_are_written();
    void the_configuration_forces_english();
    void the_language_is_chosen_from_the_desktop_list_data();
    void the_language_is_chosen_from_the_desktop_list();

private:
    // Declared before the window, so it is destroyed after it: the folder holding the
    // configuration file outlives the window that was given its path.
    QTemporaryDir dir;
    std::unique_ptr<Math_Main> window;
    /// A window reading the configuration text (none: an empty one).
    void open_window(const QByteArray& config = {});
};

// The file is written and closed before the window is built from its path, so the text has left
// the buffer by then.
void GermanWindowTest::open_window(const QByteArray& config) {
    const QString name = dir.filePath(QStringLiteral("zymrc"));
    QFile file(name);
    // Every window uses the same path. Truncating drops what the previous call wrote, so a
    // `language en` line does not carry over into the next test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(config);
    file.close();
    window = std::make_unique<Math_Main>(nullptr, name, std::nullopt, "Sumquill");
    window->show();
}

void GermanWindowTest::init() { open_window(); }

void GermanWindowTest::cleanup() { window.reset(); }

// The row names are the English titles, which show up in failure output; the columns hold the
// German title and one entry expected under it.
void GermanWindowTest::the_menus_are_german_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::newRow("File") << "Datei" << "Speichern unter";
    QTest::newRow("Edit") << "Bearbeiten" << "Ausgabe kopieren";
    QTest::newRow("Equations") << "Gleichungen" << "Rückgängig";
    QTest::newRow("Evaluating") << "Rechnen" << "Nullstelle suchen";
    QTest::newRow("Graph") << "Graph" << "Graph zeichnen";
    QTest::newRow("Options") << "Extras" << "Bogenmaß";
    QTest::newRow("Help") << "Hilfe" << "Inhalt";
}

void GermanWindowTest::the_menus_are_german() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QVERIFY2(item(menu_bar(window.get()), menu, entry) != nullptr, qPrintable(menu + " > " + entry));
    // The seven titles fit into the window as it opens.
    QAction* last = menu_bar(window.get())->actions().last();
    // The last title reaches furthest right in a left-to-right menu bar, so its edge stands for
    // all seven.
    QVERIFY(menu_bar(window.get())->actionGeometry(last).right() < window->width());
}

void GermanWindowTest::a_dialog_is_german_and_keeps_the_decimal_point() {
    // An equation has to be entered first, since the integration below works on it.
    window->show_result(window->workbench().enter(QStringLiteral("x^2")));
    DialogScript script;
    // The step is queued before the menu entry is triggered, because the lines after the trigger
    // expect the dialog to be answered already.
    script.then([](QWidget* w) {
        const QStringList texts = shown_texts(w);
        for (const char* expected : {"Numerisch integrieren", "Bereich", "Von", "Bis", "Schrittweite", "Abbrechen"})
            QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(expected + QStringLiteral(" in ") + texts.join(" | ")));
        // The fields read a decimal point, as in every language.
        widget_test::fill(w, {"0", "0.5", "0.01"});
        widget_test::click(w, QStringLiteral("OK"));
    }, "fill the Integrate dialog");
    item(menu_bar(window.get()), "Rechnen", "Integrieren")->trigger();
    // Nothing pending means the queued step ran. Without this check, a dialog that never opened
    // would skip every check inside the lambda unnoticed.
    QCOMPARE(script.pending(), 0);
    // The integral of x^2 from 0 to 0.5 is 0.125 / 3 = 0.041666667, so both the limit and the
    // output use a point. A plain trapezoid sum with step 0.01 would give 0.041675 and fail.
    QCOMPARE(window->output_text(), QStringLiteral("0.041666667"));
}

void GermanWindowTest::the_save_question_has_german_buttons() {
    // The entered equation is the unsaved change that makes New ask its question.
    window->show_result(window->workbench().enter(QStringLiteral("x + 1")));
    DialogScript script;
    script.then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box != nullptr, "the question is a message box");
        QCOMPARE(box->text(), QStringLiteral("Änderungen am Dokument speichern?"));
        const auto shown = [box](QMessageBox::StandardButton b) { return QString(box->button(b)->text()).remove(u'&'); };
        QCOMPARE(shown(QMessageBox::Save), QStringLiteral("Speichern"));
        QCOMPARE(shown(QMessageBox::Discard), QStringLiteral("Verwerfen"));
        QCOMPARE(shown(QMessageBox::Cancel), QStringLiteral("Abbrechen"));
        // The button is found by its role, not its text, so the click works in any language.
        // Cancelling keeps the document, hence the one equation counted at the end.
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    }, "read the question's buttons");
    item(menu_bar(window.get()), "Datei", "Neu")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(window->workbench().equation_count(), 1);
}

void GermanWindowTest::a_message_is_german() {
    // A workbench message and an engine error with its detail.
    QCOMPARE(window->workbench().evaluate().error, QStringLiteral("Keine Gleichung ausgewählt"));
    // The expected text joins two translated parts with " : ", the general error and its detail,
    // so a missing translation of either one fails here.
    QCOMPARE(window->workbench().enter(QStringLiteral("0,25 + x")).error,
             QStringLiteral("Unzulässige Verwendung einer Funktion : Ein Komma trennt die beiden Argumente von bessj; "
                            "schreiben Sie 0.25 für eine Dezimalzahl"));
}

void GermanWindowTest::the_help_says_it_is_english_and_how_numbers_are_written() {
    widget_test::QuietPlatform quiet;
    window->contents();
    // Found by object name; the_configuration_forces_english checks that the same name is absent,
    // so a renamed label has to be changed in both tests.
    auto* note = window->findChild<QLabel*>(QStringLiteral("help_language_note"));
    QVERIFY2(note != nullptr, "the help window has its note");
    QVERIFY2(note->text().contains(QStringLiteral("0.5, nicht 0,5")), qPrintable(note->text()));
}

void GermanWindowTest::the_configuration_forces_english() {
    // init() has already opened a German window in this process. It is closed before the file is
    // rewritten, so the test also covers going from German to English.
    window.reset();
    open_window("language en\n");
    QVERIFY(item(menu_bar(window.get()), "File", "Save As") != nullptr);
    window->show_result(window->workbench().enter(QStringLiteral("x + 1")));
    DialogScript script;
    script.then([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box != nullptr, "the question is a message box");
        // This label comes from Qt's own translations, so it shows that they stay English along
        // with the program's texts.
        QCOMPARE(QString(box->button(QMessageBox::Discard)->text()).remove(u'&'), QStringLiteral("Discard"));
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    }, "read the question's buttons");
    item(menu_bar(window.get()), "File", "New")->trigger();
    QCOMPARE(script.pending(), 0);
    widget_test::QuietPlatform quiet;
    window->contents();
    QVERIFY(window->findChild<QLabel*>(QStringLiteral("help_language_note")) == nullptr);
}

// The desktop list is taken in order: French is passed over for lack of a catalogue, but English
// ends the search, so a later German entry is not chosen. A configured language overrides the
// list, and "fr" does not fall back to the desktop's German.
void GermanWindowTest::the_language_is_chosen_from_the_desktop_list_data() {
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "" << "de";
    QTest::newRow("Austrian German, by its language") << QStringList{"de-AT"} << "" << "de";
    QTest::newRow("English before German") << QStringList{"en-GB", "de-DE"} << "" << "";
    QTest::newRow("French, then German") << QStringList{"fr-FR", "de-DE"} << "" << "de";
    QTest::newRow("no catalogue") << QStringList{"fr-FR"} << "" << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "" << "";
    QTest::newRow("none") << QStringList{} << "" << "";
    QTest::newRow("configured English") << QStringList{"de-DE"} << "en" << "";
    QTest::newRow("configured German") << QStringList{"en-US"} << "de" << "de";
    QTest::newRow("configured, no catalogue") << QStringList{"de-DE"} << "fr" << "";
}

void GermanWindowTest::the_language_is_chosen_from_the_desktop_list() {
    QFETCH(QStringList, desktop);
    QFETCH(QString, configured);
    QFETCH(QString, chosen);
    // Passed in so that the table does not depend on the catalogues built in. It accepts exactly
    // "de", so "de-AT" is chosen only if the region is cut off first.
    const auto only_german = [](const QString& language) { return language == QLatin1String("de"); };
    QCOMPARE(chosen_language(desktop, configured.toStdString(), only_german), chosen);
    // The program's own catalogues: German is built in.
    QVERIFY(has_catalogue(QStringLiteral("de")));
    QVERIFY(!has_catalogue(QStringLiteral("fr")));
}

// The German tests rely on this locale, since init() writes no language into the configuration.
ZYM_WIDGET_TEST_MAIN_IN(GermanWindowTest, "de_DE.UTF-8")
#include "german_window_test.moc"
