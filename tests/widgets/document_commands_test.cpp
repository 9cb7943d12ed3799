// The File menu's document and log commands driven as a user drives them:
// the file dialogs answered with a chosen file, the questions answered, and
// the checks on what the user sees (the list, the selection, the settings
// and check marks, the boxes) and on the files written.
#include <QDialogButtonBox>
#include <QFileDialog>

#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "document/document_reader.h"
#include "document/document_writer.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

namespace {

/// Notes a question box with its default button, then presses the button.
DialogScript::Step answer_question(DialogScript& script, QMessageBox::StandardButton button) {
    // The step keeps a reference to the script, so the script must outlive it; the button is
    // copied. The same script can be passed because the step runs later, when the box is open.
    return [&script, button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr) {
            // A widget that is not a message box is noted by title and class, then closed so that
            // the command waiting on it can return. The test then fails on what it finds in `seen`
            // instead of hanging.
            script.seen.append({"unexpected", w->windowTitle(), w->metaObject()->className(), {}});
            w->close();
            return;
        }
        // The default button is read before the click, while the box is still open and its buttons
        // exist.
        const bool no_is_default = box->defaultButton() == box->button(QMessageBox::No);
        script.seen.append({"question", box->windowTitle(), box->text(), no_is_default ? "default No" : "default other"});
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    };
}

// A file that cannot be opened reads as "missing", so a check against empty bytes passes only for
// a file that exists and is empty.
QByteArray file_bytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// Returns nothing because QVERIFY and QCOMPARE leave the function with a bare return when they
// fail. The file is closed, and its buffer flushed, when `f` goes out of scope.
void write_file(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

}  // namespace

// Qt Test runs `init` before and `cleanup` after each test function, and again for each row of a
// `_data` function, so no test sees another's window or folder. The tests trigger real menu
// actions; a DialogScript set up beforehand answers the dialogs those actions open and records
// them in `seen`, in order.
class DocumentCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void save_as_new_and_open_give_the_document_back();
    void the_file_dialog_takes_the_name_typed_data();
    void the_file_dialog_takes_the_name_typed();
    void empty_document_is_142_bytes_and_opens_with_nothing_selected();
    void save_uses_the_document_name_without_asking();
    void save_without_a_name_asks_and_cancel_writes_nothing();
    void failed_save_reports_and_keeps_name_and_file_data();
    void failed_save_reports_and_keeps_name_and_file();
    void open_refuses_bad_files_and_keeps_the_window_data();
    void open_refuses_bad_files_and_keeps_the_window();
    void open_cancelled_changes_nothing();
    void open_deletes_the_graph_windows_only_on_success();
    void new_answered_no_keeps_equations_but_resets_the_rest();
    void log_to_file_starts_replaces_and_stops();
    void log_to_file_reports_a_file_it_cannot_open();
    void log_has_the_line_of_every_command();
    void start_up_loads_the_document();
    void start_up_with_a_bad_document_uses_the_defaults();

private:
    // Made by `init`; the two start-up tests replace it with a window that is given a document
    // name.
    std::unique_ptr<Math_Main> window;
    std::unique_ptr<QTemporaryDir> dir;  ///< a fresh folder for each test
    // Builds the full name only; nothing is created, so it also serves for files that must not
    // exist.
    QString path(const QString& name) const { return dir->filePath(name); }

    // Enters the texts one after another through the Equations menu; true if that took exactly one
    // dialog for each text.
    [[nodiscard]] bool enter_all(const QStringList& texts);
    // The texts of the list as the window shows them, read from the view and not from the
    // workbench.
    QStringList rows() const;
    /// Everything a document holds, as the writer would store it, and the name.
    QByteArray snapshot() const;
    // Runs File, Save As with the given name; true if the file question was the sole dialog.
    [[nodiscard]] bool save_as(const QString& name);
    // A log that was never created reads as "missing", so comparing with an empty string also
    // proves that the log file exists.
    QString log_text() const { return QString::fromUtf8(file_bytes(path("session.log"))); }
    // Looks the item up by its present text on each call, so an item whose title changes must be
    // asked for by the title it has now.
    bool enabled(const char* menu, const char* text) const {
        return item(widget_test::menu_bar(window.get()), menu, text)->isEnabled();
    }
    bool checked(const char* text) const { return item(widget_test::menu_bar(window.get()), "Options", text)->isChecked(); }
};

void DocumentCommandsTest::init() {
    dir = std::make_unique<QTemporaryDir>();
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    // The file names come from the scripts' file() steps, not from a file
    // dialog; one test below drives the real dialog.
    window->documents().set_file_name_question([](const FileNameQuestion& q) {
        return DialogScript::answer_file_question({q.caption, q.filter, q.for_saving});
    });
    window->show();
}

// Destroys the window while its folder still exists. Left to the destructor, the order would be
// reversed, since `dir` is declared after `window` and so would go first.
void DocumentCommandsTest::cleanup() { window.reset(); }

// Uses a script of its own, so these dialogs are not added to the `seen` list of a script the
// calling test already holds. The log test counts on this when it indexes its own entries after
// calling here.
bool DocumentCommandsTest::enter_all(const QStringList& texts) {
    DialogScript script;
    for (const QString& t : texts) {
        // The answer is queued before the command is triggered, because the dialog is opened and
        // answered inside `trigger()`.
        script.type(t);
        item(widget_test::menu_bar(window.get()), "Equations", "Enter")->trigger();
    }
    // An unused answer leaves `pending` above 0, and an extra box makes `seen` longer than the
    // texts. For {"2x", "3y"} exactly two dialogs must have been seen.
    return script.pending() == 0 && script.seen.size() == texts.size();
}

QStringList DocumentCommandsTest::rows() const {
    auto* view = window->findChild<EquationFrame*>();
    QStringList texts;
    // Rows count from 1, and column 1 holds the equation's text. With no rows the loop does not
    // run and the list is empty.
    for (int r = 1; r <= view->row_count(); ++r) texts << view->cell_text(r, 1);
    return texts;
}

QByteArray DocumentCommandsTest::snapshot() const {
    // Encoding the state with the document writer lets one byte comparison cover the settings, the
    // current and second equation numbers and the equations. A field added to the document is then
    // compared without a change here.
    const QByteArray doc = encode_document({window->workbench().settings(), window->workbench().current(),
                                            window->workbench().second_equation(), window->workbench().equations()});
    // The name is not part of the encoded document, so it is appended; "no name" stands in for an
    // untitled one.
    return doc + window->workbench().document_name().value_or("no name").toUtf8();
}

bool DocumentCommandsTest::save_as(const QString& name) {
    DialogScript script;
    script.file(name);
    item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    // An error box after the file question would make `seen` two entries long and the result
    // false. The file's contents are not looked at here.
    return script.pending() == 0 && script.seen.size() == 1 && script.seen[0].kind == "file";
}

// ---------------------------------------------------------------------------

namespace {

/// Types the name into the file dialog's name field as a person would and
/// presses its Save or Open button. Keys go to the field itself, so the
/// name arrives whichever widget has the focus when the step runs.
void type_into_file_dialog(DialogScript& script, QWidget* w, const QString& name) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    // "fileNameEdit" and "buttonBox" are the object names inside Qt's own file dialog. A
    // platform's native dialog has no such child widgets and would end in the "unexpected" branch.
    auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* buttons = dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (field == nullptr || buttons == nullptr) {
        script.seen.append({"unexpected", w->windowTitle(), w->metaObject()->className(), {}});
        w->close();
        return;
    }
    const bool saving = dialog->acceptMode() == QFileDialog::AcceptSave;
    // Noted before anything is typed or pressed, so the entry is there even if the press leads to
    // another dialog. A single filter joins to plain "*.zym".
    script.seen.append({"file", dialog->windowTitle(), dialog->nameFilters().join(";"), saving ? "save" : "open"});
    // Clears a name the dialog may have put in the field, so that the typed name replaces it and
    // is not added to it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, name);
    // Records what the field really holds, which the test compares with the full path. It is read
    // before the press, as the press may close the dialog.
    script.seen.append({"typed", {}, field->text(), {}});
    QPushButton* press = buttons->button(saving ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    // Falls back to the first button in the box if the standard one is not there. `value(0)` gives
    // null for an empty list, which keeps `[0]` from being reached.
    if (press == nullptr) press = buttons->buttons().value(0) ? qobject_cast<QPushButton*>(buttons->buttons()[0]) : nullptr;
    // With no button to press the dialog is rejected, so it still closes and the command returns.
    if (press != nullptr) QTest::mouseClick(press, Qt::LeftButton);
    else dialog->reject();
}

}  // namespace

void DocumentCommandsTest::the_file_dialog_takes_the_name_typed_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");  // the name typed into the dialog
    QTest::addColumn<QString>("file");   // the document's file then
    QTest::newRow("Save As") << "Save As" << "Save As" << "save" << "typed.zym" << "typed.zym";
    // A name typed without an ending gets .zym, so Open's filter shows it.
    QTest::newRow("Save As, no ending") << "Save As" << "Save As" << "save" << "typed" << "typed.zym";
    // An ending already present is kept: "typed.doc" stays "typed.doc", while "typed" above
    // becomes "typed.zym".
    QTest::newRow("Save As, another ending") << "Save As" << "Save As" << "save" << "typed.doc" << "typed.doc";
    QTest::newRow("Open") << "Open" << "Open" << "open" << "typed.zym" << "typed.zym";
}

void DocumentCommandsTest::the_file_dialog_takes_the_name_typed() {
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    window->documents().set_file_name_question({});  // the program's own file dialog
    // This one equation must reach the file in both directions: it is what Save As writes and what
    // Open has to bring back.
    QVERIFY(enter_all({"2x + 1"}));
    const QString name = path(typed);
    if (command == "Open") {
        // Open needs a file to find. It is written directly and not through the menu, so the
        // window gets no document name from it and its list still counts as unsaved.
        QVERIFY(save_document(name, {window->workbench().settings(), 1, 0, window->workbench().equations()}) ==
                SaveResult::saved);
        // Lives through the Delete command so that a question box, if one appeared, would be met
        // by a script. The list must be empty afterwards, or the count of 1 checked at the end
        // would prove nothing about Open.
        DialogScript no_question;
        item(widget_test::menu_bar(window.get()), "Equations", "Delete")->trigger();
        QCOMPARE(window->workbench().equation_count(), 0);
    }
    DialogScript script;
    // The unsaved list is dropped for the document that is opened.
    const int first = command == "Open" ? 1 : 0;
    // The question about unsaved work comes before the file dialog, so its answer has to be queued
    // first.
    if (command == "Open") script.answer_box(QMessageBox::Discard);
    script.then([&script, name](QWidget* w) { type_into_file_dialog(script, w, name); }, "type into the file dialog");
    item(widget_test::menu_bar(window.get()), "File", command)->trigger();
    QCOMPARE(script.pending(), 0);
    // The dialog leaves two entries, "file" and "typed". Save As gives 0 + 2 = 2; Open has the
    // Discard question in front, so 1 + 2 = 3 and the file entry is at index 1.
    QCOMPARE(script.seen.size(), first + 2);
    QCOMPARE(script.seen[first].kind, QStringLiteral("file"));
    QCOMPARE(script.seen[first].title, caption);
    QCOMPARE(script.seen[first].text, QStringLiteral("*.zym"));
    QCOMPARE(script.seen[first].field, mode);
    QCOMPARE(script.seen[first + 1].text, name);  // the whole name arrived in the field
    QCOMPARE(window->workbench().document_name().value_or("none"), path(file));
    QCOMPARE(window->workbench().equation_count(), 1);
    // Reading the file back shows that a whole document was written under the expected name, not
    // merely that the window took the name.
    QCOMPARE(load_document(path(file)).status, int(DOCUMENT_LOADED));
}

void DocumentCommandsTest::save_as_new_and_open_give_the_document_back() {
    // The first text is simplified on entry: it is stored as "y", as checked near the end. Its one
    // variable is therefore y, and the saved value must return to it.
    QVERIFY(enter_all({"x*0 + y", "x*y*z", "sin(t)/3 + 2.5u"}));
    Equation* product = window->workbench().equation(2);
    // x, y and z get 1, 2 and 3. Being different, they would show up values restored in the wrong
    // order.
    for (auto& v : product->variables) v->value = v->name[0] == 'x' ? 1.0 : v->name[0] == 'y' ? 2.0 : 3.0;
    window->workbench().equation(1)->variable_at(1)->value = 42.0;  // y of x*0 + y
    {
        DialogScript script;
        // 5 differs from the default of 8, so the settings comparison after Open cannot pass on
        // defaults alone.
        script.type("5");
        item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    }
    item(widget_test::menu_bar(window.get()), "Options", "Radians")->trigger();  // to degrees
    item(widget_test::menu_bar(window.get()), "Options", "Sci Notation")->trigger();
    window->set_current(2);
    const QStringList shown = rows();

    // One script serves Save As, New and Open, so `seen` holds their dialogs at indexes 0, 1 and
    // 2.
    DialogScript script;
    script.file(path("work.zym"));
    item(widget_test::menu_bar(window.get()), "File", "Save As")->trigger();
    QCOMPARE(window->workbench().document_name(), std::optional<QString>(path("work.zym")));
    // Taken after the save, because the snapshot includes the document name and Open will set that
    // name again.
    const QByteArray before = snapshot();

    script.then(answer_question(script, QMessageBox::Yes));
    item(widget_test::menu_bar(window.get()), "File", "New")->trigger();
    QCOMPARE(window->workbench().equation_count(), 0);
    QVERIFY(!window->workbench().document_name());
    // New must put the settings back first; otherwise the values found after Open could be left
    // over and not read from the file.
    QCOMPARE(window->workbench().settings().sigfig, 8);
    QVERIFY(checked("Radians"));

    // Opened just before Open is triggered, so the log can hold nothing from the earlier commands
    // and the final check can compare its whole text.
    QVERIFY(window->workbench().log().open(path("session.log")));
    // No Discard answer is queued: New has left an empty, untitled document. The count of three
    // dialogs below confirms that Open did not ask.
    script.file(path("work.zym"));
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[0].title, QStringLiteral("Save As"));
    QCOMPARE(script.seen[0].text, QStringLiteral("*.zym"));
    QCOMPARE(script.seen[0].field, QStringLiteral("save"));
    QCOMPARE(script.seen[2].title, QStringLiteral("Open"));
    QCOMPARE(script.seen[2].text, QStringLiteral("*.zym"));
    QCOMPARE(script.seen[2].field, QStringLiteral("open"));

    QCOMPARE(rows(), shown);
    QCOMPARE(snapshot(), before);
    QCOMPARE(window->workbench().current(), 2);
    QCOMPARE(window->findChild<EquationFrame*>()->selected_row(), 2);
    // The values came back to their own variables.
    QCOMPARE(window->workbench().equation(1)->text, std::string("y"));
    QCOMPARE(window->workbench().equation(1)->variable_value(1), 42.0);
    for (const auto& v : window->workbench().equation(2)->variables)
        QCOMPARE(v->value, v->name[0] == 'x' ? 1.0 : v->name[0] == 'y' ? 2.0 : 3.0);
    // The angle mode is checked on the equation itself as well as in the menu: the file was saved
    // in degrees, and New had set the window back to radians.
    QVERIFY(!window->workbench().equation(3)->radians);
    QVERIFY(!checked("Radians"));
    QVERIFY(checked("Sci Notation"));
    for (const char* text : {"Select", "Delete", "Delete All", "Edit"}) QVERIFY2(enabled("Equations", text), text);
    QCOMPARE(log_text(), "Opened file" + path("work.zym") + "\n");
}

void DocumentCommandsTest::empty_document_is_142_bytes_and_opens_with_nothing_selected() {
    QVERIFY(save_as(path("empty.zym")));
    // Pins the size of a document without equations, so a change to the stored layout makes this
    // test fail.
    QCOMPARE(file_bytes(path("empty.zym")).size(), 142);
    QVERIFY(enter_all({"2x", "3y"}));
    DialogScript script;
    // The two equations were entered after the save, so Open first asks about them and then asks
    // for the file.
    script.answer_box(QMessageBox::Discard).file(path("empty.zym"));
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(window->workbench().equation_count(), 0);
    QCOMPARE(window->workbench().current(), 0);
    QCOMPARE(rows(), QStringList());
    // These commands need an equation to work on, so they must go back to disabled when the opened
    // document has none.
    for (const char* text : {"Select", "Delete", "Delete All", "Edit"}) QVERIFY2(!enabled("Equations", text), text);
}

void DocumentCommandsTest::save_uses_the_document_name_without_asking() {
    QVERIFY(enter_all({"2x"}));
    QVERIFY(save_as(path("a.zym")));
    QVERIFY(enter_all({"3y"}));
    DialogScript script;  // any dialog would be met as unexpected
    item(widget_test::menu_bar(window.get()), "File", "Save")->trigger();
    widget_test::run_posted_events();  // a dialog opened later would be met now
    QCOMPARE(script.seen.size(), 0);
    // The file is read back and not just checked for existence, since the earlier Save As already
    // created it. One equation would mean the old contents; two show that Save rewrote it.
    const LoadResult saved = load_document(path("a.zym"));
    QCOMPARE(saved.status, int(DOCUMENT_LOADED));
    QCOMPARE(int(saved.document.equations.size()), 2);
}

void DocumentCommandsTest::save_without_a_name_asks_and_cancel_writes_nothing() {
    QVERIFY(enter_all({"2x"}));
    DialogScript script;
    // An empty name stands for a cancelled dialog. The first Save takes that answer and the second
    // Save takes "named".
    script.file({}).file(path("named"));
    item(widget_test::menu_bar(window.get()), "File", "Save")->trigger();
    QVERIFY(!window->workbench().document_name());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
    item(widget_test::menu_bar(window.get()), "File", "Save")->trigger();
    QCOMPARE(script.seen.size(), 2);
    // Save on an untitled document shows the Save As question, caption included.
    QCOMPARE(script.seen[1].title, QStringLiteral("Save As"));
    QCOMPARE(window->workbench().document_name(), std::optional<QString>(path("named")));
    // The name is used as chosen: no extension is added.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"named"});
    // The length of 4 takes in the zero byte that ends the literal, so the file must begin with
    // the three letters followed by a zero.
    QCOMPARE(file_bytes(path("named")).left(4), QByteArray("zym", 4));
}

void DocumentCommandsTest::failed_save_reports_and_keeps_name_and_file_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    // %1: the test's folder.
    QTest::newRow("folder gone, Save") << "folder gone" << "Save" << "Unable to open file: %1/sub/good.zym (no such file)";
    QTest::newRow("write fails, Save As")
        << "size limit" << "Save As" << "Error in writing file: %1/other.zym (the file is larger than the system allows)";
    // A document that could not be opened again is not written.
}

// The earlier file stays whole and the document keeps its name, so the next
// Save writes where the last good one did.
void DocumentCommandsTest::failed_save_reports_and_keeps_name_and_file() {
    QFETCH(QString, fault);
    QFETCH(QString, command);
    QFETCH(QString, message);
    // The good file goes into a subfolder. It can then be removed without touching the test's
    // folder, and the test's folder itself must hold no files at the end.
    QVERIFY(QDir(dir->path()).mkdir("sub"));
    const QString good = path("sub/good.zym");
    QVERIFY(enter_all({"sin(x)"}));
    QVERIFY(save_as(good));
    const QByteArray good_bytes = file_bytes(good);
    QStringList many;
    for (int i = 0; i < 20; ++i) many << "x*y*z + 12345.678";
    // Changes the document after the good save, so the bytes of a wrongly finished save would
    // differ from `good_bytes`.
    QVERIFY(enter_all(many));
    if (fault == "folder gone") QVERIFY(QDir(path("sub")).removeRecursively());
    // As if entered: "x" and blanks past the bound, made directly for speed.
    if (fault == "equation too long")
        window->workbench().equation(1)->text = "x" + std::string(MAX_EQUATION_TEXT_BYTES, ' ');

    DialogScript script;
    // Save writes to the name it already has and asks for none; a file answer queued for it would
    // stay pending and fail the test.
    if (command == "Save As") script.file(path("other.zym"));
    script.answer_box();
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with an error that the program can report.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    if (fault == "size limit") {
        // No file of this process may grow past 100 bytes while it saves.
        rlimit small = saved;
        // Just the soft limit is lowered, so the process may raise it again afterwards. Even an
        // empty document takes 142 bytes, so no document fits in 100 and the write has to fail.
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    item(widget_test::menu_bar(window.get()), "File", command)->trigger();
    // The limit and the signal handler are restored before the checks. A failed check returns at
    // once and would leave the later tests running under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    QCOMPARE(script.pending(), 0);
    // Save As has the file question in front of the error box and Save has not, so the box is
    // taken from the end of the list.
    const widget_test::Seen box = script.seen.last();
    QCOMPARE(box.title, QStringLiteral("Error!"));
    QCOMPARE(box.text, message.arg(dir->path()));
    QCOMPARE(window->workbench().document_name(), std::optional<QString>(good));
    // In the "folder gone" row the earlier file was removed by the test itself, so there is
    // nothing to compare.
    if (fault != "folder gone") QCOMPARE(file_bytes(good), good_bytes);
    QVERIFY(!QFile::exists(path("other.zym")));
    // Also catches a temporary or half-written file left behind under some other name. Folders are
    // not listed, so "sub" does not count.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
}

/// A valid document with one equation, written by the program's writer.
QByteArray one_equation_document() {
    EqnParser parser;
    EquationList eqs;
    eqs.emplace_back(parser.parse("2x + 1"));
    const Settings settings;
    return encode_document({settings, 1, 0, eqs});
}

void DocumentCommandsTest::open_refuses_bad_files_and_keeps_the_window_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    // Two of the refusals; the workbench's table has every kind of file.
    const QByteArray valid = one_equation_document();
    QTest::newRow("text file") << QByteArray("2x + 1\nsin(x)\n") << "File is not a zym file";
    // Cutting three bytes off the end leaves the start intact. The file is thus recognised as a
    // zym file and refused as damaged, a different message from the row above.
    QTest::newRow("truncated") << valid.left(valid.size() - 3) << "Error in reading file:\nthe file is damaged";
}

// A file that cannot be read leaves the window's equations, settings,
// selection and document name exactly as they were.
void DocumentCommandsTest::open_refuses_bad_files_and_keeps_the_window() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QVERIFY(enter_all({"x*y*z", "3t^2"}));
    item(widget_test::menu_bar(window.get()), "Options", "Sci Notation")->trigger();
    // Saving first means that Open has no unsaved work to ask about, so the file question is at
    // index 0 and the error box at index 1.
    QVERIFY(save_as(path("mine.zym")));
    // Entering leaves the last equation current, so choosing the first gives a selection that a
    // partial reset would disturb.
    window->set_current(1);
    QVERIFY(window->workbench().log().open(path("session.log")));
    const QByteArray before = snapshot();
    const QStringList shown = rows();
    write_file(path("bad.zym"), file);

    DialogScript script;
    script.file(path("bad.zym")).answer_box();
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen[1].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[1].text, message);
    QCOMPARE(snapshot(), before);
    QCOMPARE(rows(), shown);
    QVERIFY(checked("Sci Notation"));
    // A refused file writes no "Opened file" line. An empty result also shows that the log exists,
    // since a missing one would read as "missing".
    QCOMPARE(log_text(), QString());
}

void DocumentCommandsTest::open_cancelled_changes_nothing() {
    QVERIFY(enter_all({"2x"}));
    const QByteArray before = snapshot();
    DialogScript script;
    // Discard is given before the file is chosen, yet it must not drop anything by itself: the
    // list goes only once a document has been read.
    script.answer_box(QMessageBox::Discard).file({});
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[1].title, QStringLiteral("Open"));
    QCOMPARE(snapshot(), before);
}

void DocumentCommandsTest::open_deletes_the_graph_windows_only_on_success() {
    // Saved while the list is still empty, to have a valid document for the second Open.
    QVERIFY(save_as(path("empty.zym")));
    write_file(path("bad.zym"), "not a document");
    QVERIFY(enter_all({"sin(x)"}));
    {
        DialogScript script;
        script.then([](QWidget* w) {  // the plot dialog, as offered
            // Presses the button labelled OK and leaves at once. If there is none, the dialog is
            // closed so that the command can return, and the count of graph windows below fails.
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == "OK") return b->click();
            w->close();
        });
        item(widget_test::menu_bar(window.get()), "Graph", "Plot Graph")->trigger();
        QCOMPARE(script.pending(), 0);
    }
    QCOMPARE(window->graphs().count(), 1);

    DialogScript script;
    // Three dialogs follow one another: the question about unsaved work, the file name, and the
    // error box for the unreadable file.
    script.answer_box(QMessageBox::Discard).file(path("bad.zym")).answer_box();
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(window->graphs().count(), 1);
    QVERIFY(enabled("Graph", "Delete graphs"));

    // The refused file left the unsaved equation in place, so the second Open has to ask about it
    // again.
    script.answer_box(QMessageBox::Discard).file(path("empty.zym"));
    item(widget_test::menu_bar(window.get()), "File", "Open")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(window->graphs().count(), 0);
    QVERIFY(!enabled("Graph", "Delete graphs"));
    // Carries out deletions put off with `deleteLater` now, while the window still exists, so a
    // fault in them shows within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void DocumentCommandsTest::new_answered_no_keeps_equations_but_resets_the_rest() {
    QVERIFY(enter_all({"2x", "y^2"}));
    {
        DialogScript script;
        script.type("3");
        item(widget_test::menu_bar(window.get()), "Options", "Sig Fig")->trigger();
    }
    item(widget_test::menu_bar(window.get()), "Options", "Radians")->trigger();
    // Gives the document a name for New to forget, and leaves nothing unsaved, so the question
    // about deleting equations is the only one New asks.
    QVERIFY(save_as(path("kept.zym")));
    window->set_current(1);

    DialogScript script;
    script.then(answer_question(script, QMessageBox::No));
    item(widget_test::menu_bar(window.get()), "File", "New")->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Delete Equations"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Are you sure you want to\ndelete all equations"));
    QCOMPARE(script.seen[0].field, QStringLiteral("default No"));
    QCOMPARE(window->workbench().equation_count(), 2);
    // Row 1 was selected before New. Both equations stay, but the selection is dropped along with
    // the settings and the name.
    QCOMPARE(window->workbench().current(), 0);
    QCOMPARE(window->workbench().settings().sigfig, 8);
    QVERIFY(window->workbench().settings().radians);
    QVERIFY(checked("Radians"));
    QVERIFY(!window->workbench().document_name());
    // With the name forgotten, the next Save asks for one.
    script.file({});
    // The answer queued is a cancel, so nothing is written; what matters is that a file question
    // appears where a named document would be saved silently.
    item(widget_test::menu_bar(window.get()), "File", "Save")->trigger();
    QCOMPARE(script.seen.size(), 2);
    QCOMPARE(script.seen[1].kind, QStringLiteral("file"));
}

void DocumentCommandsTest::log_to_file_starts_replaces_and_stops() {
    write_file(path("session.log"), "an older log\n");
    // The action is kept by pointer because its title changes to "Stop logging" once a log is
    // open, and a lookup by the old text would then miss it.
    QAction* log_item = item(widget_test::menu_bar(window.get()), "File", "Log to file");
    DialogScript script;
    script.file(path("session.log"));
    log_item->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Log to file"));
    QCOMPARE(script.seen[0].text, QStringLiteral("*.log"));
    QCOMPARE(script.seen[0].field, QStringLiteral("save"));
    QCOMPARE(widget_test::shown_title(log_item), QStringLiteral("Stop logging"));
    QCOMPARE(log_text(), QString());  // replaced, and nothing written yet

    QVERIFY(enter_all({"2x"}));
    script.then(answer_question(script, QMessageBox::No));
    log_item->trigger();
    QCOMPARE(script.seen[1].title, QStringLiteral("Log to file"));
    QCOMPARE(script.seen[1].text, QStringLiteral("Are you sure you wish to\nstop logging to file?"));
    QCOMPARE(script.seen[1].field, QStringLiteral("default No"));
    QCOMPARE(widget_test::shown_title(log_item), QStringLiteral("Stop logging"));
    // Entered after answering No; its line in the final log proves that logging went on.
    QVERIFY(enter_all({"3y"}));

    script.then(answer_question(script, QMessageBox::Yes));
    log_item->trigger();
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(widget_test::shown_title(log_item), QStringLiteral("Log to file"));
    QVERIFY(!window->workbench().log().is_on());
    // Entered after logging stopped. It becomes equation 3 but must not appear in the log, which
    // is compared as a whole below.
    QVERIFY(enter_all({"4z"}));
    QCOMPARE(log_text(), QStringLiteral("Enter equation 1 = 2x\nEnter equation 2 = 3y\n"));
}

void DocumentCommandsTest::log_to_file_reports_a_file_it_cannot_open() {
    DialogScript script;
    script.file(path("no/such/folder/session.log")).answer_box();
    item(widget_test::menu_bar(window.get()), "File", "Log to file")->trigger();
    QCOMPARE(script.pending(), 0);
    QCOMPARE(script.seen[1].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[1].text, QStringLiteral("Unable to open file"));
    QVERIFY(!window->workbench().log().is_on());
    // Finding the item under its first title shows that the failed start did not turn it into
    // "Stop logging".
    QVERIFY(item(widget_test::menu_bar(window.get()), "File", "Log to file") != nullptr);
}

// Logging started from the menu: every command that has a log line writes it
// through the one log, and the others write nothing.
void DocumentCommandsTest::log_has_the_line_of_every_command() {
    // Entered and saved before logging starts, so neither command appears in the log and the first
    // logged equation is number 2.
    QVERIFY(enter_all({"x*0 + y"}));
    QVERIFY(save_as(path("doc.zym")));
    DialogScript script;
    script.file(path("session.log"));
    item(widget_test::menu_bar(window.get()), "File", "Log to file")->trigger();

    auto menu = [this](const char* title, const char* text) { item(widget_test::menu_bar(window.get()), title, text)->trigger(); };
    // The log shows the equation as the program writes it, not as typed: "sin(t)" is logged as
    // "sin t", and "6*7" below as 42.
    QVERIFY(enter_all({"2x", "sin(t)"}));                            // Enter equation 2, 3
    script.type("6*7");
    menu("Equations", "Edit");                                       // Alter equation 3
    menu("Evaluating", "Evaluate");                                  // Evaluate equation 3 =42
    script.type("6");
    menu("Options", "Sig Fig");                                      // 6 significant figures
    menu("Options", "Sci Notation");                                 // on
    menu("Options", "Sci Notation");                                 // off
    menu("Options", "Radians");                                      // Degrees
    menu("Options", "Radians");                                      // Radians
    window->set_current(2);
    menu("Equations", "Delete");                                     // Delete equation 2
    // Commands without a log line.
    menu("Equations", "Undo");
    menu("Edit", "Copy");
    menu("Edit", "Paste");
    menu("Edit", "Cut");
    menu("Edit", "Clear");
    menu("Equations", "Tidy equation");
    // Writes to doc.zym without asking, which leaves New with no unsaved work to ask about.
    menu("File", "Save");
    script.type("1");
    menu("Equations", "Select");
    script.then(answer_question(script, QMessageBox::No));  // saved just before: no question
    menu("File", "New");
    script.then(answer_question(script, QMessageBox::Yes));
    menu("Equations", "Delete All");                                 // Delete all equations
    // New kept the equations in an untitled document: Open asks first.
    script.answer_box(QMessageBox::Discard).file(path("doc.zym"));
    menu("File", "Open");                                            // Opened file
    // Checked before the log so that a stray dialog is reported by its own text and not as a
    // puzzling difference in the log lines.
    for (const auto& seen : script.seen) QVERIFY2(seen.kind != "unexpected", qPrintable(seen.text));
    QCOMPARE(script.pending(), 0);

    // The whole text is compared, so a line from one of the silent commands fails the test just as
    // a missing one does.
    QCOMPARE(log_text(), QStringLiteral("Enter equation 2 = 2x\n"
                                        "Enter equation 3 = sin t\n"
                                        "Alter equation 3 = 42\n"
                                        "Evaluate equation 3 =42\n"
                                        "6 significant figures\n"
                                        "Scientific notation on\n"
                                        "Scientific notation off\n"
                                        "Degrees\n"
                                        "Radians\n"
                                        "Delete equation 2\n"
                                        "Delete all equations\n"
                                        "Opened file") +
                             path("doc.zym") + "\n");
}

void DocumentCommandsTest::start_up_loads_the_document() {
    EqnParser parser;
    EquationList eqs;
    for (const char* t : {"2x", "y^2", "sin(t)"}) eqs.emplace_back(parser.parse(t));
    Settings settings;
    // This setting and the four significant figures differ from the defaults, so finding them in
    // the window shows that they came from the file.
    settings.scinot = true;
    settings.sigfig = 4;
    write_file(path("start.zym"), encode_document({settings, 2, 3, eqs}));

    // The third argument is the document to load at start-up. The new window is built before the
    // one from `init` is destroyed, so both exist for a moment.
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, path("start.zym"), "Sumquill");
    QCOMPARE(window->workbench().equation_count(), 3);
    QCOMPARE(window->workbench().current(), 2);
    QCOMPARE(window->workbench().second_equation(), 3);
    QCOMPARE(window->workbench().settings().sigfig, 4);
    QVERIFY(checked("Sci Notation"));
    QCOMPARE(window->workbench().document_name(), std::optional<QString>(path("start.zym")));
    for (const char* text : {"Select", "Delete", "Delete All", "Edit"}) QVERIFY2(enabled("Equations", text), text);
}

void DocumentCommandsTest::start_up_with_a_bad_document_uses_the_defaults() {
    // The length is given because the literal contains zero bytes: 3 letters, 4 zeros and one more
    // byte make 8. Without it the array would stop after "zym".
    write_file(path("bad.zym"), QByteArray("zym\0\0\0\0\2", 8));  // cut short after the version
    // The box names the file as it was given, and why it was not read.
    const std::pair<QString, QString> rows[] = {
        {path("bad.zym"),
         "Unable to open file: " + path("bad.zym") + "\nError in reading file:\nthe file is damaged"},
        {path("missing.zym"), "Unable to open file: " + path("missing.zym") + " (no such file)"},
        {QStringLiteral("-h"), QStringLiteral("Unable to open file: -h (no such file)")},
        {dir->path(), "Unable to open file: " + dir->path() + " (is a folder)"},
    };
    for (const auto& [name, message] : rows) {
        DialogScript script;
        // Queued before the window is built, because the error box is opened while the constructor
        // runs.
        script.answer_box();
        window = std::make_unique<Math_Main>(nullptr, std::nullopt, name, "Sumquill");
        // One box for each bad name: the reason for the failure is part of the same message and
        // does not come in a second box.
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
        QCOMPARE(script.seen[0].text, message);
        QCOMPARE(window->workbench().equation_count(), 0);
        QVERIFY(!window->workbench().document_name());
        // Compared with the workbench's own defaults and not with a fixed number, so the check
        // holds whatever the defaults are.
        QCOMPARE(window->workbench().settings().sigfig, window->workbench().defaults().sigfig);
    }
}

ZYM_WIDGET_TEST_MAIN(DocumentCommandsTest)
#include "document_commands_test.moc"
