#pragma once
// Shared pieces of the widget tests: a test entry that runs headless with an
// empty home directory, a script that answers the modal dialogs and message
// boxes a command opens, and helpers to reach menu items, buttons and fields
// by their texts.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <functional>
#include <optional>
#include <utility>

#include "engine/tree/equation.h"
#include "workbench/command_result.h"

using namespace zym;

namespace widget_test {

/// The message handler that was in force before quiet_message_handler: the
/// test library's own once the tests run.
inline QtMessageHandler previous_handler = nullptr;

/// What the script met: a message box (its caption and text) or an input
/// dialog (its prompt and the text its field showed when it opened).
struct Seen {
    QString kind;  ///< "box", "input" or "unexpected"
    QString title;
    QString text;
    QString field;
};

/// Drops the lines the offscreen platform prints whenever a dialog or a
/// popup menu opens ("This plugin does not support propagateSizeHints()").
inline void quiet_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (previous_handler != nullptr) previous_handler(type, context, text);
}

/// While it lives, the offscreen platform's lines are dropped. The test
/// library installs its own handler when the tests start, so the filter is
/// put in front of it only then.
class QuietPlatform {
public:
    QuietPlatform() {
        if (depth()++ == 0) previous_handler = qInstallMessageHandler(quiet_message_handler);
    }
    ~QuietPlatform() {
        if (--depth() == 0) qInstallMessageHandler(previous_handler);
    }
    QuietPlatform(const QuietPlatform&) = delete;
    QuietPlatform& operator=(const QuietPlatform&) = delete;

private:
    static int& depth() {
        static int count = 0;
        return count;
    }
};

/// Answers the modal windows that appear while a command runs, in order.
/// Every window met is recorded; a window with no step left is recorded as
/// "unexpected" and closed, so a wrong path fails the test instead of hanging.
/// When scripts are nested, only the newest one answers.
///
/// Each step runs on a zero-delay timer of its own, outside the poll, so a
/// message box that opens while a step still runs (an error box after OK) is
/// met by the next step. Nothing can hang on a window:
/// - a window still open `STUCK_MS` after its step returned fails the test
///   with a message naming the window and the step, and is closed;
/// - a window with no step left fails the test the same way;
/// - steps that never met their window fail the test when the script ends.
/// A failure is reported to the test at once (QTest::qFail), unless the
/// script collects them for a test of the harness itself.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;
    /// How long a window may stay open after the step that met it returned.
    static constexpr int STUCK_MS = 3000;

    /// How the window's questions for a file name are answered in a test:
    /// by a step of the newest script, without a file dialog.
    struct FileQuestion {
        QString caption;
        QString filter;
        bool for_saving = false;
    };

    DialogScript() {
        live_scripts().append(this);
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &DialogScript::poll);
        timer_.start();
    }

    /// The next window is an input dialog: type the text and press OK (or
    /// Return in the field when `by_return`).
    DialogScript& type(const QString& text, bool by_return = false) {
        return add(QStringLiteral("type \"%1\" into an input dialog").arg(text), [this, text, by_return](QWidget* w) {
            QLineEdit* field = record_input(w);
            if (field == nullptr) return;
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
            if (by_return) QTest::keyClick(field, Qt::Key_Return);
            else press_button(w, "OK");
        });
    }
    /// The next window is an input dialog: add the text at the end of what
    /// it offers and press OK.
    DialogScript& append(const QString& text) {
        return add(QStringLiteral("append \"%1\" in an input dialog").arg(text), [this, text](QWidget* w) {
            QLineEdit* field = record_input(w);
            if (field == nullptr) return;
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, text);
            press_button(w, "OK");
        });
    }
    /// The next window is an input dialog: press OK on the text it offers.
    DialogScript& accept_offered() {
        return add(QStringLiteral("accept what an input dialog offers"), [this](QWidget* w) {
            if (record_input(w) != nullptr) press_button(w, "OK");
        });
    }
    /// The next window is an input dialog: press Cancel.
    DialogScript& cancel() {
        return add(QStringLiteral("cancel an input dialog"), [this](QWidget* w) {
            if (record_input(w) != nullptr) press_button(w, "Cancel");
        });
    }
    /// The next window is a message box: note it and press the button.
    DialogScript& answer_box(QMessageBox::StandardButton button = QMessageBox::Ok) {
        return add(QStringLiteral("answer a message box"), [this, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr) return unexpected(w);
            seen.append({QStringLiteral("box"), box->windowTitle(), box->text(), {}});
            if (QAbstractButton* b = box->button(button)) QTest::mouseClick(b, Qt::LeftButton);
            else box->reject();
        });
    }
    /// Runs a free step on the next window (it must close the window).
    DialogScript& then(Step step, const QString& what = QStringLiteral("a free step")) {
        return add(what, std::move(step));
    }
    /// The next question for a file name is answered with `name`, or
    /// cancelled when `name` is empty; it is noted as a Seen of kind "file"
    /// (caption, filters, "save" or "open").
    DialogScript& file(const QString& name) {
        steps_.append({QStringLiteral("answer a file-name question with \"%1\"").arg(name), {}, name, true});
        return *this;
    }

    /// Answers a question for a file name from the newest script's next step
    /// (see file()). With no script, or a window step next, nothing is
    /// chosen and the test fails.
    static std::optional<QString> answer_file_question(const FileQuestion& question) {
        if (live_scripts().isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("the file-name question \"%1\" came with no script to answer it")
                                        .arg(question.caption)),
                         __FILE__, __LINE__);
            return std::nullopt;
        }
        return live_scripts().last()->answer_file(question);
    }

    /// Ends the script: each step left never met its window, which fails
    /// the test. A script that was not ended ends with its destructor.
    void finish() {
        for (int i = 0; i < steps_.size(); ++i)
            fail(QStringLiteral("step %1 (%2) never met its window").arg(done_ + i + 1).arg(steps_[i].what));
        done_ += static_cast<int>(steps_.size());
        steps_.clear();
    }

    ~DialogScript() override {
        live_scripts().removeOne(this);
        finish();
    }

    int pending() const { return static_cast<int>(steps_.size()); }

    /// Failures are kept here instead of failing the test (for the test of
    /// the harness itself).
    void collect_failures() { collect_ = true; }
    /// The failures collected so far, which are then forgotten.
    QStringList take_failures() { return std::exchange(failures_, {}); }

    QList<Seen> seen;

private:
    struct Planned {
        QString what;
        Step run;
        QString file_answer;   ///< for a file-name question: the name, empty to cancel
        bool is_file = false;  ///< answers a file-name question, not a window
    };

    static QList<DialogScript*>& live_scripts() {
        static QList<DialogScript*> scripts;
        return scripts;
    }

    QuietPlatform quiet_;
    QTimer timer_;
    QList<Planned> steps_;
    int done_ = 0;                ///< steps taken so far
    QPointer<QWidget> met_;       ///< the window the last step was given
    QString met_step_;            ///< that step, as the failure message names it
    QElapsedTimer since_return_;  ///< runs once that step has returned
    bool step_running_ = false;
    bool step_queued_ = false;
    bool collect_ = false;
    QStringList failures_;

    DialogScript& add(const QString& what, Step step) {
        steps_.append({what, std::move(step), {}, false});
        return *this;
    }

    void fail(const QString& message) {
        if (collect_) failures_.append(message);
        else QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }

    static QString describe(const QWidget* w) {
        return QStringLiteral("window \"%1\" (%2)").arg(w->windowTitle(), QLatin1String(w->metaObject()->className()));
    }

    void poll() {
        if (live_scripts().last() != this || step_queued_) return;
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible()) return;
        if (w == met_) {
            if (!step_running_ && since_return_.isValid() && since_return_.elapsed() > STUCK_MS) stuck(w);
            return;
        }
        met_ = w;
        since_return_.invalidate();
        // A window closed and shown again (a dialog run twice) is met anew.
        w->installEventFilter(this);
        step_queued_ = true;
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(w)] {
            step_queued_ = false;
            if (window) run_next_step(window);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == met_) {
            watched->removeEventFilter(this);
            met_ = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

    void run_next_step(QWidget* w) {
        if (steps_.isEmpty() || steps_.first().is_file) {
            met_step_ = QStringLiteral("no step");
            return unexpected(w);
        }
        Planned step = steps_.takeFirst();
        met_step_ = QStringLiteral("step %1 (%2)").arg(++done_).arg(step.what);
        step_running_ = true;
        step.run(w);
        step_running_ = false;
        since_return_.start();
    }

    /// The window outlived its step: the step did not close it.
    void stuck(QWidget* w) {
        fail(QStringLiteral("%1 was still open %2 ms after %3").arg(describe(w)).arg(STUCK_MS).arg(met_step_));
        seen.append({QStringLiteral("stuck"), w->windowTitle(), met_step_, {}});
        since_return_.invalidate();
        close_window(w);
    }

    std::optional<QString> answer_file(const FileQuestion& question) {
        if (steps_.isEmpty() || !steps_.first().is_file) {
            fail(QStringLiteral("the file-name question \"%1\" came where %2 was next")
                     .arg(question.caption, steps_.isEmpty() ? QStringLiteral("no step") : steps_.first().what));
            seen.append({QStringLiteral("unexpected"), question.caption, QStringLiteral("file-name question"), {}});
            return std::nullopt;
        }
        const Planned step = steps_.takeFirst();
        ++done_;
        seen.append({QStringLiteral("file"), question.caption, question.filter,
                     question.for_saving ? QStringLiteral("save") : QStringLiteral("open")});
        if (step.file_answer.isEmpty()) return std::nullopt;
        return step.file_answer;
    }

    QLineEdit* record_input(QWidget* w) {
        auto* field = w->findChild<QLineEdit*>();
        auto* prompt = w->findChild<QLabel*>();
        if (qobject_cast<QMessageBox*>(w) != nullptr || field == nullptr || prompt == nullptr) {
            unexpected(w);
            return nullptr;
        }
        seen.append({QStringLiteral("input"), w->windowTitle(), prompt->text(), field->text()});
        return field;
    }

    void unexpected(QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        const QString text = box ? box->text() : QLatin1String(w->metaObject()->className());
        seen.append({QStringLiteral("unexpected"), w->windowTitle(), text, {}});
        fail(QStringLiteral("%1 (\"%2\") opened where %3 was given").arg(describe(w), text, met_step_));
        close_window(w);
    }

    static void close_window(QWidget* w) {
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        else w->close();
    }

    static void press_button(QWidget* w, const char* text) {
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String(text)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
    }
};

/// Runs what is queued in the event loop (timers due now, posted events),
/// without waiting for time to pass.
inline void run_posted_events() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

/// The main window's menu bar.
inline QMenuBar* menu_bar(QWidget* window) { return window->findChild<QMenuBar*>(QStringLiteral("menu_bar")); }

/// The context menu of the main window's equation list.
inline QMenu* context_menu(QWidget* window) { return window->findChild<QMenu*>(QStringLiteral("context_menu")); }

/// Shows a value in the window's output pane as a calculation's result
/// does, in the document's number format (without a log line).
template <typename MainWindow>
void show_value(MainWindow* window, double value) {
    CommandResult shown;
    shown.output = window->workbench().format_result(value);
    window->show_result(shown);
}

/// A menu title as it reads, without the "&" that marks its mnemonic.
inline QString shown_title(const QAction* a) { return QString(a->text()).remove(QLatin1Char('&')); }

/// The menu of the menu bar with the given title, or null.
inline QMenu* menu(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions())
        if (shown_title(a) == title) return a->menu();
    return nullptr;
}

/// The item of a menu with the given text (as it reads, without the "&" of
/// its mnemonic), or null.
inline QAction* item(QMenu* m, const QString& text) {
    if (m == nullptr) return nullptr;
    for (QAction* a : m->actions())
        if (shown_title(a) == text) return a;
    return nullptr;
}

inline QAction* item(QMenuBar* bar, const QString& title, const QString& text) {
    return item(menu(bar, title), text);
}

/// The dialog's push button with the given text, or null.
inline QPushButton* button(QWidget* dialog, const QString& text) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

/// Clicks the button once the script's step has returned: a step cannot
/// answer a message box or dialog that opens while it still runs.
inline void click(QWidget* dialog, const QString& text) {
    QPointer<QPushButton> b = button(dialog, text);
    QVERIFY2(b != nullptr, qPrintable(text));
    QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
}

/// The texts of the dialog's fields, in order.
inline QStringList field_texts(QWidget* dialog) {
    QStringList texts;
    for (QLineEdit* f : dialog->findChildren<QLineEdit*>()) texts << f->text();
    return texts;
}

/// Types the texts into the dialog's fields, in order, as a user would.
inline void fill(QWidget* dialog, const QStringList& texts) {
    const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
    for (int i = 0; i < texts.size() && i < fields.size(); ++i) {
        fields[i]->selectAll();
        QTest::keyClick(fields[i], Qt::Key_Backspace);
        QTest::keyClicks(fields[i], texts[i]);
    }
}

/// Runs one test object headless, with its own empty home directory, so a
/// .zymrc of the machine never reaches the tests. The window's language is
/// the locale `lang` (LANG), whatever the machine's: English by default.
template <typename Test>
int run(int argc, char** argv, const char* lang = "C.UTF-8") {
    qputenv("LANG", lang);
    for (const char* other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(other);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A test function that still runs after 30 s is stopped by the test
    // library, which names it (its own default waits five minutes).
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) qputenv("QTEST_FUNCTION_TIMEOUT", "30000");
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toLocal8Bit());
    QApplication app(argc, argv);
    // The results history and the settings go into the test's own folders.
    QStandardPaths::setTestModeEnabled(true);
    std::setlocale(LC_NUMERIC, "C");
    set_dump_stream(nullptr);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace widget_test

#define ZYM_WIDGET_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return widget_test::run<TestClass>(argc, argv); }

/// The same, with the window in the language of the locale `lang`.
#define ZYM_WIDGET_TEST_MAIN_IN(TestClass, lang) \
    int main(int argc, char** argv) { return widget_test::run<TestClass>(argc, argv, lang); }
