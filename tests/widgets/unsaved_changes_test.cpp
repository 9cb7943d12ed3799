// Work is not dropped without a question: New, Open, Exit and closing the
// window ask "Save changes to the document?" when the document changed since
// it was saved or loaded, and each answer does what it says; the title names
// the document and marks unsaved changes; the recent documents come back;
// Open refuses a file that is not a regular one at once.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <sys/stat.h>

#include <memory>

#include "app/mainwin.h"
#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/parse/parser.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

// Drives the main window through its menus, close and drop events, and compares its title,
// modified mark, equation count and message texts with what is expected. Qt Test runs init and
// cleanup around every data row, so each row has a fresh window and a fresh temporary folder.
// Commands that open dialogs block until these are answered, so a DialogScript holding the answers
// in order must exist before the command is triggered. File names are asked through a callback set
// in init and come from the same script. Routes that may end the program run inside a real event
// loop, whose exit status tells whether it ended.
class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leaving_asks_only_after_a_change_data();
    void leaving_asks_only_after_a_change();
    void the_title_names_the_document_and_marks_changes();
    void recent_documents_are_offered_newest_first();
    void a_recent_document_that_is_gone_is_said_and_forgotten();
    void open_refuses_a_named_pipe_at_once();
    void a_dropped_document_opens_as_open_does_data();
    void a_dropped_document_opens_as_open_does();
    void new_and_open_say_how_many_graph_windows_close_data();
    void new_and_open_say_how_many_graph_windows_close();

private:
    std::unique_ptr<Math_Main> window;
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString& name) const { return dir->filePath(name); }
    // Adds an equation through the menu. The script must be alive before trigger(), because the
    // input dialog is answered from the script's timer while the command waits. When the script
    // goes out of scope, a step that never met its dialog fails the test.
    void enter(const QString& text) {
        DialogScript script;
        script.type(text);
        item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    }
    /// Saves the document under the name through Save As.
    void save_as(const QString& name) {
        DialogScript script;
        script.file(name);
        item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    }
    /// Runs the route inside the program's own event loop, as a user meets
    /// it; the status the loop ended with, or 99 when it went on.
    int run_route(const QString& route);
};

void UnsavedChangesTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    // Replaces the file dialog: the window's question goes to the newest live script, which must
    // have a file() step next. An empty optional coming back means the user cancelled.
    window->documents().set_file_name_question([](const FileNameQuestion& q) {
        return DialogScript::answer_file_question({q.caption, q.filter, q.for_saving});
    });
    window->show();
}

// The window goes here, while the folder its documents were saved in still exists; the folder is
// replaced by the next init.
void UnsavedChangesTest::cleanup() { window.reset(); }

int UnsavedChangesTest::run_route(const QString& route) {
    // Timers of this call only: none of them may fire in a later test.
    QTimer start;
    QTimer went_on;
    QTimer guard;
    start.setSingleShot(true);
    went_on.setSingleShot(true);
    // The route starts from a timer because an exit requested before exec() runs would have no
    // effect. Dialogs opened by the route run nested loops inside this callback, so went_on is not
    // started until the command has returned, with all its questions answered.
    start.callOnTimeout([&] {
        if (route == "close") window->close();
        else item(widget_test::menu_bar(window.get()), "File", route)->trigger();
        // A command that did not end the program leaves the loop here.
        went_on.start(0);
    });
    went_on.callOnTimeout([] { QCoreApplication::exit(99); });
    guard.callOnTimeout([] { QCoreApplication::exit(98); });  // a loop left running by mistake
    start.start(0);
    // 20 s is below the 30 s function timeout that widget_test::run sets by default, so a loop
    // that hangs normally comes back as status 98 and fails the caller's comparison.
    guard.start(20000);
    return QApplication::exec();
}

void UnsavedChangesTest::leaving_asks_only_after_a_change_data() {
    QTest::addColumn<QString>("route");   // Exit, close, Open, New
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");      // the button pressed on the question
    QTest::addColumn<bool>("save_fails");
    QTest::addColumn<bool>("goes_on");    // the command goes on past the question
    for (const char* route : {"Exit", "close", "Open", "New"}) {
        const QByteArray r(route);
        // Five rows for each of four routes give 20. With nothing changed no question is expected,
        // so the answer stays 0 and the command goes on.
        QTest::newRow(r + ", nothing changed") << route << false << 0 << false << true;
        QTest::newRow(r + ", Cancel") << route << true << int(QMessageBox::Cancel) << false << false;
        QTest::newRow(r + ", Discard") << route << true << int(QMessageBox::Discard) << false << true;
        QTest::newRow(r + ", Save") << route << true << int(QMessageBox::Save) << false << true;
        QTest::newRow(r + ", Save fails") << route << true << int(QMessageBox::Save) << true << false;
    }
}

void UnsavedChangesTest::leaving_asks_only_after_a_change() {
    QFETCH(QString, route);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, save_fails);
    QFETCH(bool, goes_on);
    enter("x^2");
    // The failing rows name a folder that was never created in the temporary directory, so the
    // file cannot be written there.
    const QString saved = save_fails ? path("no/such/folder/doc.zym") : path("doc.zym");
    if (!changed) {
        save_as(path("doc.zym"));
        QVERIFY(!window->isWindowModified());
    }
    DialogScript script;
    if (changed) {
        // A failed check in this lambda returns from the lambda only, leaving the box open. The
        // script then reports the box as stuck after STUCK_MS and closes it, so the test fails
        // without hanging.
        script.then([answer](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY2(box != nullptr, "the question is a message box");
            QCOMPARE(box->text(), QStringLiteral("Save changes to the document?"));
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Save));
            QCOMPARE(box->escapeButton(), static_cast<QAbstractButton*>(box->button(QMessageBox::Cancel)));
            QTest::mouseClick(box->button(QMessageBox::StandardButton(answer)), Qt::LeftButton);
        }, "answer the question");
        // The document is still untitled in the changed rows, so Save has to ask for a name. Steps
        // are used up in the order they are added: the question, the file name, then the error box
        // if saving fails.
        if (answer == QMessageBox::Save) script.file(saved);
        if (save_fails) script.answer_box();  // "Unable to open file"
    }
    // What comes after the question when the command goes on.
    if (goes_on && route == "Open") script.file({});
    if (goes_on && route == "New") script.answer_box(QMessageBox::No);  // Delete All's own question

    const int status = run_route(route);
    QCOMPARE(script.pending(), 0);
    const bool ends = route == "Exit" || route == "close";
    // Only Exit and close can end the loop with 0, and only when the command goes on. Exit with
    // Discard gives 0, Exit with Cancel gives 99, and New with Discard gives 99 because the
    // program keeps running.
    QCOMPARE(status, ends && goes_on ? 0 : 99);
    QCOMPARE(window->workbench().equation_count(), 1);  // nothing lost on any path
    if (answer == QMessageBox::Save && !save_fails) {
        // Reading the file back shows that Save wrote a loadable document, not just that the
        // modified mark was cleared.
        QCOMPARE(load_document(saved).status, int(DOCUMENT_LOADED));
        // New then kept the equations (No to Delete All) in an untitled,
        // changed document.
        QCOMPARE(window->isWindowModified(), route == "New");
    }
    if (save_fails) QVERIFY(window->isWindowModified());
}

void UnsavedChangesTest::the_title_names_the_document_and_marks_changes() {
    // windowTitle() returns the text with Qt's [*] placeholder still in it, whether or not the
    // document changed, so the mark itself is checked through isWindowModified().
    QCOMPARE(window->windowTitle(), QStringLiteral("Untitled[*] \u2014 Sumquill"));
    QVERIFY(!window->isWindowModified());
    enter("x+1");
    QVERIFY(window->isWindowModified());
    // This script lives to the end of the test. Once its file step is used it has none left, so a
    // dialog opened by a later command here would be reported as unexpected and closed.
    DialogScript script;
    script.file(path("three.zym"));
    item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    QCOMPARE(window->windowTitle(), QStringLiteral("three.zym[*] \u2014 Sumquill"));
    QVERIFY(!window->isWindowModified());
    // Switching the setting twice must clear the mark again: modified means different from the
    // saved state, not that something was touched since. Delete followed by Undo checks the same
    // for equations.
    item(widget_test::menu_bar(window.get()), "Options", "Radians")->trigger();  // a document setting
    QVERIFY(window->isWindowModified());
    item(widget_test::menu_bar(window.get()), "Options", "Radians")->trigger();
    QVERIFY(!window->isWindowModified());  // back as saved
    item(widget_test::menu_bar(window.get()), "Equations", "Delete")->trigger();
    QVERIFY(window->isWindowModified());
    item(widget_test::menu_bar(window.get()), "Equations", "Undo")->trigger();
    QVERIFY(!window->isWindowModified());
}

void UnsavedChangesTest::recent_documents_are_offered_newest_first() {
    enter("x");
    for (const char* name : {"a.zym", "b.zym", "c.zym"}) {
        DialogScript script;
        script.file(path(name));
        item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    }
    QMenu* recent = widget_test::menu(widget_test::menu_bar(window.get()), "File")->findChild<QMenu*>();
    QVERIFY(recent != nullptr);
    // The signal is sent by hand because the menu is never shown here; the entries are read after
    // it, so that they reflect the latest saves.
    QMetaObject::invokeMethod(recent, "aboutToShow");
    QStringList shown;
    for (QAction* a : recent->actions()) shown << a->text();
    // Only the first three entries are compared, so whatever the menu holds after them does not
    // matter.
    QCOMPARE(shown.mid(0, 3), (QStringList{"&1 c.zym", "&2 b.zym", "&3 a.zym"}));
    // Another document is taken, then a.zym comes back from the list.
    enter("y");
    {
        DialogScript script;
        script.answer_box(QMessageBox::Discard);
        // Index 2 is a.zym, as the order just checked is c, b, a. Entering y changed the document,
        // hence the Discard step.
        recent->actions()[2]->trigger();
    }
    QCOMPARE(window->workbench().document_name().value_or("none"), path("a.zym"));
    // The window held x and y before, while a.zym was saved with x alone, so a count of 1 shows
    // that the file replaced the equations.
    QCOMPARE(window->workbench().equation_count(), 1);
    QMetaObject::invokeMethod(recent, "aboutToShow");
    QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 a.zym"));
}

void UnsavedChangesTest::a_recent_document_that_is_gone_is_said_and_forgotten() {
    enter("x");
    {
        DialogScript script;
        script.file(path("gone.zym"));
        item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    }
    QVERIFY(QFile::remove(path("gone.zym")));
    QMenu* recent = widget_test::menu(widget_test::menu_bar(window.get()), "File")->findChild<QMenu*>();
    QMetaObject::invokeMethod(recent, "aboutToShow");
    DialogScript script;
    script.answer_box();
    recent->actions()[0]->trigger();
    // The document was unchanged after its save, so no save question comes first and the message
    // is entry 0. value(0) gives an empty entry if nothing was seen, which fails the comparison
    // instead of reading past the list.
    QCOMPARE(script.seen.value(0).text, "The document no longer exists: " + path("gone.zym"));
    QMetaObject::invokeMethod(recent, "aboutToShow");
    // The entry's data holds the full path, so the check does not depend on the numbered text
    // shown.
    for (QAction* a : recent->actions()) QVERIFY2(a->data().toString() != path("gone.zym"), qPrintable(a->text()));
    QCOMPARE(window->workbench().equation_count(), 1);
}

void UnsavedChangesTest::open_refuses_a_named_pipe_at_once() {
    const QString pipe = path("pipe.zym");
    // Nothing ever opens the pipe for writing, so a plain blocking open for reading would wait
    // without end.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    enter("x");
    DialogScript script;
    script.answer_box(QMessageBox::Discard).file(pipe).answer_box();
    QElapsedTimer clock;
    clock.start();
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();  // would block on the pipe's open
    QVERIFY(clock.elapsed() < 10000);
    QCOMPARE(script.pending(), 0);
    // The script also records file-name questions: entry 0 is the save question, entry 1 the file
    // question and entry 2 the refusal.
    QCOMPARE(script.seen.value(2).text,
             "Only a regular file can be opened: " + pipe + " is a pipe, a device or a folder");
    // Discard was pressed, yet the equation stays, because the refused Open has not replaced the
    // document.
    QCOMPARE(window->workbench().equation_count(), 1);
}

void UnsavedChangesTest::a_dropped_document_opens_as_open_does_data() {
    QTest::addColumn<QStringList>("dropped");  // file names in the folder
    QTest::addColumn<bool>("changed");         // the window's document changed before
    QTest::addColumn<int>("answer");           // the button pressed on the question, 0 for none
    QTest::addColumn<bool>("taken");           // the window takes the drag
    QTest::addColumn<bool>("opens");
    QTest::newRow("a document") << QStringList{"two.zym"} << false << 0 << true << true;
    QTest::newRow("upper-case suffix") << QStringList{"TWO.ZYM"} << false << 0 << true << true;
    QTest::newRow("changed, Discard") << QStringList{"two.zym"} << true << int(QMessageBox::Discard) << true << true;
    QTest::newRow("changed, Cancel") << QStringList{"two.zym"} << true << int(QMessageBox::Cancel) << true << false;
    // The test writes a real document into two.txt as well, so the refusal expected here cannot
    // come from unreadable content.
    QTest::newRow("another kind of file") << QStringList{"two.txt"} << false << 0 << false << false;
    QTest::newRow("two documents") << QStringList{"two.zym", "three.zym"} << false << 0 << false << false;
}

void UnsavedChangesTest::a_dropped_document_opens_as_open_does() {
    QFETCH(QStringList, dropped);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, taken);
    QFETCH(bool, opens);
    // Each dropped file is a document of two equations.
    EqnParser parser;
    // Two equations per file against one in the window let the final count tell which document is
    // open.
    EquationList equations;
    for (const char* text : {"a+b", "c*d"}) equations.emplace_back(parser.parse(text));
    QList<QUrl> urls;
    for (const QString& name : dropped) {
        QCOMPARE(save_document(path(name), {window->workbench().settings(), 1, 0, equations}), SaveResult::saved);
        urls << QUrl::fromLocalFile(path(name));
    }
    enter("x^2");
    if (!changed) {
        save_as(path("doc.zym"));
        QVERIFY(!window->isWindowModified());
    }
    QMimeData data;
    data.setUrls(urls);
    const QPoint middle = window->rect().center();
    QDragEnterEvent enter_event(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter_event);
    // sendEvent delivers the event before it returns, so the window's decision can be read from
    // the event at once.
    QCOMPARE(enter_event.isAccepted(), taken);

    DialogScript script;
    // With answer 0 the script has no steps, so any question that appears fails the test as
    // unexpected.
    if (answer != 0) {
        script.then([answer](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY2(box != nullptr, "the question is a message box");
            QCOMPARE(box->text(), QStringLiteral("Save changes to the document?"));
            QTest::mouseClick(box->button(QMessageBox::StandardButton(answer)), Qt::LeftButton);
        }, "answer the question");
    }
    // The drop is sent even where the drag was refused: it must open nothing.
    QDropEvent drop_event(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop_event);
    // Reports a question that never came as a failure of its own, before the document is compared.
    script.finish();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(window->workbench().equation_count(), opens ? 2 : 1);
    // The title must begin with the dropped name exactly when the drop opens. After a cancelled or
    // refused drop it still begins with doc.zym or Untitled.
    QCOMPARE(window->windowTitle().startsWith(QFileInfo(dropped.front()).fileName()), opens);
}

void UnsavedChangesTest::new_and_open_say_how_many_graph_windows_close_data() {
    QTest::addColumn<QString>("route");  // Open, New
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("graphs");
    for (const char* route : {"Open", "New"})
        for (bool changed : {false, true})
            for (int graphs : {1, 2}) {
                // Builds row names such as "Open, changed, 2 graphs"; two routes, two states and
                // two counts give eight rows.
                const QByteArray name = QByteArray(route) + (changed ? ", changed, " : ", unchanged, ") +
                                        QByteArray::number(graphs) + " graphs";
                QTest::newRow(name.constData()) << route << changed << graphs;
            }
}

void UnsavedChangesTest::new_and_open_say_how_many_graph_windows_close() {
    QFETCH(QString, route);
    QFETCH(bool, changed);
    QFETCH(int, graphs);
    enter("x^2");
    if (!changed) {
        save_as(path("doc.zym"));
        QVERIFY(!window->isWindowModified());
    }
    // Plots the same equation each time; every call must add a window of its own, as the count
    // below confirms.
    for (int i = 0; i < graphs; ++i) window->graphs().show_plot(window->workbench().plot(1));
    QCOMPARE(window->graphs().count(), graphs);
    // Showing graphs must not mark the document as changed, or the unchanged rows would meet the
    // save question instead.
    QCOMPARE(window->isWindowModified(), changed);
    const QString closing = graphs == 1 ? QStringLiteral("The graph window will close.")
                                        : QStringLiteral("%1 graph windows will close.").arg(graphs);
    DialogScript script;
    script.then([changed, closing](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY2(box != nullptr, "the question is a message box");
        // A changed document gets one box for both matters: the save question is its text and the
        // closing graphs are its informative text. Otherwise the closing graphs are the text
        // itself.
        if (changed) {
            QCOMPARE(box->text(), QStringLiteral("Save changes to the document?"));
            QCOMPARE(box->informativeText(), closing);
        } else {
            QCOMPARE(box->text(), closing);
        }
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    }, "cancel the question");
    // Cancel must stop the route at this box. No file step is planned, so an Open that went on to
    // ask for a name would fail the test.
    QCOMPARE(run_route(route), 99);
    QCOMPARE(script.pending(), 0);
    // Cancel keeps every window and the document as they were.
    QCOMPARE(window->graphs().count(), graphs);
    QCOMPARE(window->workbench().equation_count(), 1);
}

// Supplies main(). The default locale it passes on keeps the window in English, which the menu
// titles and messages compared above depend on.
ZYM_WIDGET_TEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
