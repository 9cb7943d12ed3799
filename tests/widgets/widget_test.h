#pragma once
// Shared pieces of the widget tests: a test entry that runs headless with an
// empty home directory, a script that answers the modal dialogs and message
// boxes a command opens, and helpers to reach menu items, buttons and fields
// by their texts.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <functional>

#include "engine/equation.h"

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
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget*)>;

    DialogScript() {
        live_scripts().append(this);
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &DialogScript::poll);
        timer_.start();
    }

    /// The next window is an input dialog: type the text and press OK (or
    /// Return in the field when `by_return`).
    DialogScript& type(const QString& text, bool by_return = false) {
        steps_.append([this, text, by_return](QWidget* w) {
            QLineEdit* field = record_input(w);
            if (field == nullptr) return;
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
            if (by_return) QTest::keyClick(field, Qt::Key_Return);
            else press_button(w, "OK");
        });
        return *this;
    }
    /// The next window is an input dialog: add the text at the end of what
    /// it offers and press OK.
    DialogScript& append(const QString& text) {
        steps_.append([this, text](QWidget* w) {
            QLineEdit* field = record_input(w);
            if (field == nullptr) return;
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClicks(field, text);
            press_button(w, "OK");
        });
        return *this;
    }
    /// The next window is an input dialog: press OK on the text it offers.
    DialogScript& accept_offered() {
        steps_.append([this](QWidget* w) {
            if (record_input(w) != nullptr) press_button(w, "OK");
        });
        return *this;
    }
    /// The next window is an input dialog: press Cancel.
    DialogScript& cancel() {
        steps_.append([this](QWidget* w) {
            if (record_input(w) != nullptr) press_button(w, "Cancel");
        });
        return *this;
    }
    /// The next window is a message box: note it and press the button.
    DialogScript& answer_box(QMessageBox::StandardButton button = QMessageBox::Ok) {
        steps_.append([this, button](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box == nullptr) return unexpected(w);
            seen.append({QStringLiteral("box"), box->windowTitle(), box->text(), {}});
            if (QAbstractButton* b = box->button(button)) QTest::mouseClick(b, Qt::LeftButton);
            else box->reject();
        });
        return *this;
    }
    /// Runs a free step on the next window (it must close the window).
    DialogScript& then(Step step) {
        steps_.append(std::move(step));
        return *this;
    }

    ~DialogScript() override {
        live_scripts().removeOne(this);
    }

    int pending() const { return static_cast<int>(steps_.size()); }

    QList<Seen> seen;

private:
    static QList<DialogScript*>& live_scripts() {
        static QList<DialogScript*> scripts;
        return scripts;
    }

    QuietPlatform quiet_;
    QTimer timer_;
    QList<Step> steps_;
    QPointer<QWidget> last_;

    void poll() {
        if (live_scripts().last() != this) return;
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || !w->isVisible() || w == last_) return;
        last_ = w;
        if (steps_.isEmpty()) return unexpected(w);
        steps_.takeFirst()(w);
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
        seen.append({QStringLiteral("unexpected"), w->windowTitle(), box ? box->text() : w->metaObject()->className(), {}});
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

/// A menu title as it reads, without the "&" that marks its mnemonic.
inline QString shown_title(const QAction* a) { return QString(a->text()).remove(QLatin1Char('&')); }

/// The menu of the menu bar with the given title, or null.
inline QMenu* menu(QMenuBar* bar, const QString& title) {
    for (QAction* a : bar->actions())
        if (shown_title(a) == title) return a->menu();
    return nullptr;
}

/// The item of a menu with the given text, or null.
inline QAction* item(QMenu* m, const QString& text) {
    if (m == nullptr) return nullptr;
    for (QAction* a : m->actions())
        if (a->text() == text) return a;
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
/// .zymrc of the machine never reaches the tests.
template <typename Test>
int run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", (home.path() + QStringLiteral("/runtime")).toLocal8Bit());
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    set_dump_stream(nullptr);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace widget_test

#define ZYM_WIDGET_TEST_MAIN(TestClass) \
    int main(int argc, char** argv) { return widget_test::run<TestClass>(argc, argv); }
