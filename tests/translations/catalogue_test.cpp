// The German catalogue covers every text the window shows. lupdate is run at
// test time over the program's files into a copy of translations/zym_de.ts:
// a text added to the program without its German entry, or an entry left
// unfinished, fails here with the texts named and the command that adds them.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "catalogue_check.h"

using namespace zym;
using namespace zym::catalogue;

namespace {

const QString FIX = QStringLiteral(
    "\nAdd the German entries: cmake --build --preset default --target update_translations, "
    "then write each translation into translations/zym_de.ts (see translations/README.md).");

// Puts each name on an indented line of its own below the failure's heading.
QString listed(const QStringList& names) { return QStringLiteral("\n  ") + names.join(QStringLiteral("\n  ")); }

}  // namespace

// QTest runs each private slot as a test. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once for each row.
class CatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void every_text_of_the_window_has_a_finished_german_translation();
    void the_catalogue_holds_no_text_the_program_has_dropped();
    void translations_keep_their_placeholders_and_mnemonics();
    void a_new_text_without_its_entry_is_caught_data();
    void a_new_text_without_its_entry_is_caught();
    void a_broken_translation_is_caught_data();
    void a_broken_translation_is_caught();
};

// Checks the updated copy and not the committed file: lupdate adds a text it newly finds as an
// unfinished entry, which is what untranslated looks for.
void CatalogueTest::every_text_of_the_window_has_a_finished_german_translation() {
    const Read updated = updated_copy(QStringLiteral(ZYM_CATALOGUE));
    QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
    // If lupdate found hardly any texts, the check for missing translations could pass with
    // nothing to examine.
    QVERIFY2(updated.entries.size() > 100, "lupdate found almost no texts: are the marks still read?");
    const QStringList missing = untranslated(updated.entries);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts have no German translation:").arg(missing.size()) +
                                           listed(missing) + FIX));
}

// Needs both readings: a name in the committed file that is absent after the lupdate run belongs
// to a text the sources no longer contain.
void CatalogueTest::the_catalogue_holds_no_text_the_program_has_dropped() {
    const Read committed = read_catalogue(QStringLiteral(ZYM_CATALOGUE));
    QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
    const Read updated = updated_copy(QStringLiteral(ZYM_CATALOGUE));
    QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
    const QStringList dropped = stale(committed.entries, updated.entries);
    QVERIFY2(dropped.isEmpty(), qPrintable(QStringLiteral("The catalogue holds texts the program no longer has:") +
                                           listed(dropped) + FIX));
}

// Works on the committed file alone, so it needs no lupdate run.
void CatalogueTest::translations_keep_their_placeholders_and_mnemonics() {
    const Read committed = read_catalogue(QStringLiteral(ZYM_CATALOGUE));
    QVERIFY2(committed.error.isEmpty(), qPrintable(committed.error));
    const QStringList broken = broken_translations(committed.entries);
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("Translations that lose a part of their text:") + listed(broken)));
}

// Each row pairs a snippet using one way of marking a text with the name Entry::name() gives the
// resulting message, context in brackets first.
void CatalogueTest::a_new_text_without_its_entry_is_caught_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::newRow("a texts header's mark")
        << "inline constexpr TranslatableText ADDED = TRANSLATABLE(\"app_msg\", \"A text added today\");"
        << "[app_msg] A text added today";
    QTest::newRow("an engine text")
        << "inline constexpr const char* ADDED = ENGINE_TEXT(\"engine\", \"an engine detail added today\");"
        << "[engine] an engine detail added today";
    QTest::newRow("translate()")
        << "QString f() { return QCoreApplication::translate(\"graph_msg\", \"Zoom added today\"); }"
        << "[graph_msg] Zoom added today";
    // tr() names no context itself; it comes from the enclosing class with its namespace, hence
    // zym:: from the wrapper the test writes round the snippet.
    QTest::newRow("tr() in a window class")
        << "class AddedDialog : public QDialog {\n    Q_OBJECT\n    void f() { setWindowTitle(tr(\"Added today\")); }\n};"
        << "[zym::AddedDialog] Added today";
}

void CatalogueTest::a_new_text_without_its_entry_is_caught() {
    QFETCH(QString, source);
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("added_today.cpp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("namespace zym {\n" + source.toUtf8() + "\n}  // namespace zym\n");
    // Closing flushes the snippet to disk before lupdate, a separate process, reads it.
    file.close();
    // The snippet is only scanned for texts and never compiled, so it can use QDialog or the
    // marking macros without including anything.
    const Read updated = updated_copy(QStringLiteral(ZYM_CATALOGUE), {file.fileName()});
    QVERIFY2(updated.error.isEmpty(), qPrintable(updated.error));
    const QStringList missing = untranslated(updated.entries);
    // Looks for the one name instead of comparing whole lists, so other unfinished entries in the
    // catalogue do not disturb this test.
    QVERIFY2(missing.contains(name), qPrintable(QStringLiteral("not reported:") + listed({name}) +
                                                QStringLiteral("\nreported:") + listed(missing)));
}

void CatalogueTest::a_broken_translation_is_caught_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("broken");
    QTest::newRow("kept") << "Line %1 of the clipboard: %2" << "Zeile %1 der Zwischenablage: %2" << false;
    // Numbered placeholders are compared as sets, so a translation may change their order to suit
    // its grammar.
    QTest::newRow("reordered") << "%1 from %2" << "von %2: %1" << false;
    QTest::newRow("a number lost") << "Line %1 of the clipboard: %2" << "Zeile der Zwischenablage: %2" << true;
    // The source gives the sequence %s, %s and the translation only %s, so the lengths already
    // differ.
    QTest::newRow("a C part lost") << "write %s.%s for a decimal number" << "schreiben Sie %s für eine Dezimalzahl" << true;
    QTest::newRow("C parts kept") << "the best value found is %.15G (%.3G)" << "der beste Wert ist %.15G (%.3G)" << false;
    QTest::newRow("mnemonic kept") << "&File" << "&Datei" << false;
    QTest::newRow("mnemonic lost") << "Hel&p" << "Hilfe" << true;
    // The pair is removed before the search for "&", so the source has no mnemonic the translation
    // could lose.
    QTest::newRow("a doubled & is no mnemonic") << "Tom && Jerry" << "Tom und Jerry" << false;
}

void CatalogueTest::a_broken_translation_is_caught() {
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, broken);
    // One entry a row, so a non-empty result can only concern this pair. The finished flag plays
    // no part in the check.
    const std::vector<Entry> entries{{QStringLiteral("ctx"), source, translation, true}};
    QCOMPARE(!broken_translations(entries).isEmpty(), broken);
}

// Creates a QCoreApplication without a GUI, so the test runs where there is no display.
QTEST_GUILESS_MAIN(CatalogueTest)
#include "catalogue_test.moc"
