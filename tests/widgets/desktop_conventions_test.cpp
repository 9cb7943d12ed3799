// The window as a desktop expects it: icon pictures sharp at twice the
// pixels, the defined accelerators with the desktop's free keys added and a
// desktop set to switch to (kept between runs, its default from the
// configuration file), no key on two items, the save question's Discard on
// a mnemonic, the desktop font on request, the window's size and place
// kept, and recent documents told apart by their folders.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QIcon>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>

#include <map>
#include <memory>

#include "app/desktop_options.h"
#include "app/help_window.h"
#include "app/icon_bar.h"
#include "app/mainwin.h"
#include "app/recent_labels.h"
#include "app/window_memory.h"
#include "widget_test.h"

using namespace zym;
using widget_test::DialogScript;

namespace {

/// The keys of the menu bar's item (mnemonic mark aside) in its menu.
QList<QKeySequence> keys_of(QWidget* window, const QString& menu, const QString& text) {
    // Qt puts an action's primary key first in this list, so value(0) on the result is the main
    // key.
    return widget_test::item(widget_test::menu_bar(window), menu, text)->shortcuts();
}

/// Every key that two items of the window's menu bar share.
QStringList shared_keys(QWidget* window) {
    // Maps a key's text to the title of the item last seen with it. One map spans the whole menu
    // bar, so a key used in File and again in Edit is found.
    std::map<QString, QString> owner;
    QStringList shared;
    for (QAction* menu_action : widget_test::menu_bar(window)->actions()) {
        QMenu* menu = menu_action->menu();
        // A title in the bar without a menu under it has no items to look through.
        if (menu == nullptr) continue;
        for (QAction* a : menu->actions())
            for (const QKeySequence& k : a->shortcuts()) {
                const QString key = k.toString();
                const QString name = widget_test::shown_title(a);
                // Items are told apart by title, so one title met twice with the same key is no
                // clash. A clash reads like "Ctrl+N: New, Copy Output".
                if (owner.count(key) != 0 && owner[key] != name) shared << key + ": " + owner[key] + ", " + name;
                // The later item becomes the owner, so a third item with the key is reported
                // against the second.
                owner[key] = name;
            }
    }
    return shared;
}

// QSettings::remove takes a key with all keys below it, so "window" also clears the
// "window/geometry" that the place test writes.
void clear_user_settings() {
    QSettings settings(QStringLiteral("Sumquill"), QStringLiteral("zym"));
    settings.remove(QStringLiteral("desktop"));
    settings.remove(QStringLiteral("window"));
}

}  // namespace

// Qt Test runs init before and cleanup after each test row, so a row starts from a fresh window
// and cleared settings. A slot ending in _data fills the table that its namesake fetches from.
class DesktopConventionsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void icon_pictures_are_sharp_at_twice_the_pixels_data();
    void icon_pictures_are_sharp_at_twice_the_pixels();
    void keys_of_each_set_data();
    void keys_of_each_set();
    void the_desktop_set_is_kept_and_configurable();
    void the_save_question_discards_on_alt_d();
    void the_desktop_font_replaces_the_defined_one();
    void help_find_goes_on_with_f3_and_back_with_shift_f3();
    void the_window_keeps_its_size_and_place();
    void recent_documents_are_told_apart_data();
    void recent_documents_are_told_apart();

private:
    std::unique_ptr<Math_Main> window;
    // The new window is built before the assignment destroys the old one. A choice must therefore
    // be stored when it is made, not when the old window goes, for the new window to find it.
    void open_window(const std::optional<QString>& config = std::nullopt) {
        window = std::make_unique<Math_Main>(nullptr, config, std::nullopt, "Sumquill");
    }
    // Triggers the item as a click would. The tests call it twice to switch an option on and off
    // again.
    void toggle(const char* item) {
        widget_test::item(widget_test::menu_bar(window.get()), QStringLiteral("Options"), QString::fromUtf8(item))
            ->trigger();
    }
};

// Clearing comes first, so that what a broken-off run left behind cannot decide the state of the
// new window.
void DesktopConventionsTest::init() {
    clear_user_settings();
    open_window();
}

// The window goes before the settings are cleared, so nothing stored during its destruction could
// last into the next row. The font belongs to the whole application and is put back here even when
// a test stopped halfway.
void DesktopConventionsTest::cleanup() {
    window.reset();
    clear_user_settings();
    QApplication::setFont(application_font());
}

void DesktopConventionsTest::icon_pictures_are_sharp_at_twice_the_pixels_data() {
    QTest::addColumn<int>("id");
    // Button ids start at 1, and BUTTON_COUNT is itself an id.
    for (int id = 1; id <= IconBar::BUTTON_COUNT; ++id) QTest::newRow(qPrintable(QString::number(id))) << id;
}

void DesktopConventionsTest::icon_pictures_are_sharp_at_twice_the_pixels() {
    QFETCH(int, id);
    auto* bar = window->findChild<IconBar*>(QStringLiteral("icon_bar"));
    const QIcon icon = bar->button(id)->icon();
    const QSize size(IconBar::PICTURE_SIZE, IconBar::PICTURE_SIZE);
    // A bitmap picture is never drawn larger than it is: at a ratio of 2
    // it would come back 30 x 30 device pixels, to be blown up by the
    // style. A scalable one is drawn at 60 x 60.
    const QPixmap two = icon.pixmap(size, 2.0);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    // QPixmap::size counts device pixels, so at a ratio of 2 a 30 x 30 picture must report 60 x
    // 60.
    QCOMPARE(two.size(), size * 2);
    // And drawn: not all of it the white ground.
    const QImage image = two.toImage();
    // Counts pixels darker than middle grey; the comparison adds 1 or 0. More than 40 of the 3600
    // must be dark.
    int marks = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) marks += qGray(image.pixel(x, y)) < 128;
    QVERIFY2(marks > 40, qPrintable(QString::number(marks)));
}

// The last two columns hold the item's full key list in order. In the desktop set New, Open and
// Save get a Ctrl key ahead of their Alt key, and the items that had those Ctrl keys move away:
// Copy Output from Ctrl+N to Ctrl+Shift+N, Select from Ctrl+S to Ctrl+L.
void DesktopConventionsTest::keys_of_each_set_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("defined");
    QTest::addColumn<QString>("desktop");
    QTest::newRow("New") << "File" << "New" << "Alt+N" << "Ctrl+N, Alt+N";
    QTest::newRow("Open") << "File" << "Open" << "Alt+O" << "Ctrl+O, Alt+O";
    QTest::newRow("Save") << "File" << "Save" << "Alt+S" << "Ctrl+S, Alt+S";
    QTest::newRow("Save As") << "File" << "Save As" << "Alt+A, Ctrl+Shift+S" << "Alt+A, Ctrl+Shift+S";
    QTest::newRow("Exit") << "File" << "Exit" << "Alt+X, Ctrl+Q" << "Alt+X, Ctrl+Q";
    QTest::newRow("Copy Output") << "Edit" << "Copy Output" << "Ctrl+N" << "Ctrl+Shift+N";
    QTest::newRow("Select") << "Equations" << "Select" << "Ctrl+S" << "Ctrl+L";
    QTest::newRow("Ord Diff Eq") << "Evaluating" << "Ord Diff Eq" << "Ctrl+O" << "Ctrl+Shift+O";
    QTest::newRow("Enter, in both") << "Equations" << "Enter" << "Ctrl+A" << "Ctrl+A";
}

void DesktopConventionsTest::keys_of_each_set() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, defined);
    QFETCH(QString, desktop);
    // Looks the item up anew at each call, so the same lambda serves before and after a toggle.
    const auto shown = [&] {
        QStringList keys;
        for (const QKeySequence& k : keys_of(window.get(), menu, item)) keys << k.toString();
        return keys.join(QStringLiteral(", "));
    };
    QCOMPARE(shown(), defined);
    // This covers the whole menu bar, not just the row's item, and is repeated for the desktop set
    // below.
    QVERIFY2(shared_keys(window.get()).isEmpty(), qPrintable(shared_keys(window.get()).join("; ")));
    toggle("Desktop shortcuts");
    QCOMPARE(shown(), desktop);
    QVERIFY2(shared_keys(window.get()).isEmpty(), qPrintable(shared_keys(window.get()).join("; ")));
    // Going back must also drop the added keys: New returns from "Ctrl+N, Alt+N" to "Alt+N".
    toggle("Desktop shortcuts");
    QCOMPARE(shown(), defined);
}

void DesktopConventionsTest::the_desktop_set_is_kept_and_configurable() {
    // Reads the window member when called, so it follows each reopening.
    const auto save_keys = [this] { return keys_of(window.get(), QStringLiteral("File"), QStringLiteral("Save")); };
    toggle("Desktop shortcuts");
    // No configuration file is given here, so Ctrl+S can come only from the stored choice.
    open_window();
    QCOMPARE(save_keys().value(0), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The configuration file gives the default until the user chooses.
    clear_user_settings();
    QTemporaryDir folder;
    const QString config = folder.filePath(QStringLiteral("zymrc"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("shortcuts desktop\n");
    // Closing writes out the buffered line before the window reads the file.
    file.close();
    open_window(config);
    QCOMPARE(save_keys().value(0), QKeySequence(Qt::CTRL | Qt::Key_S));
    // The file has switched the desktop set on, so this toggle switches it off. That choice must
    // be stored as a choice, distinct from having none, or the file would win again at the next
    // opening and give Ctrl+S.
    toggle("Desktop shortcuts");
    open_window(config);
    QCOMPARE(save_keys().value(0), QKeySequence(Qt::ALT | Qt::Key_S));
}

void DesktopConventionsTest::the_save_question_discards_on_alt_d() {
    // A new result leaves the document with something to save, which brings up the question.
    QVERIFY(window->show_result(window->workbench().enter(QStringLiteral("x"))));
    QString discard_text;
    // The script is set up before the call below, which does not return until the question is
    // answered.
    DialogScript script;
    script.then(
        [&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box != nullptr);
            discard_text = box->button(QMessageBox::Discard)->text();
            // Cancel means the document may not be dropped, hence the false expected below.
            box->button(QMessageBox::Cancel)->click();
        },
        QStringLiteral("read the question's Discard button"));
    QVERIFY(!window->documents().may_drop_document());
    // The ampersand marks D as the mnemonic, which gives Alt+D.
    QCOMPARE(discard_text, QStringLiteral("&Discard"));
}

void DesktopConventionsTest::the_desktop_font_replaces_the_defined_one() {
    QCOMPARE(QApplication::font(), application_font());
    toggle("Desktop font");
    QCOMPARE(QApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    toggle("Desktop font");
    QCOMPARE(QApplication::font(), application_font());
}

void DesktopConventionsTest::help_find_goes_on_with_f3_and_back_with_shift_f3() {
    HelpWindow help(nullptr);
    help.find_field()->setText(QStringLiteral("Integrate"));
    // A hit is left selected, so the start of the selection is where the found word begins.
    const auto position = [&] { return help.browser()->textCursor().selectionStart(); };
    QVERIFY(help.find_next(QStringLiteral("Integrate")));
    const int first = position();
    QAction* next = nullptr;
    QAction* previous = nullptr;
    // The two actions are found by their keys, so the test also proves that the keys are set.
    for (QAction* a : help.actions()) {
        if (a->shortcut() == QKeySequence(Qt::Key_F3)) next = a;
        if (a->shortcut() == QKeySequence(Qt::SHIFT | Qt::Key_F3)) previous = a;
    }
    QVERIFY(next != nullptr && previous != nullptr);
    next->trigger();
    const int second = position();
    QVERIFY2(second > first, qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
    previous->trigger();
    // Going back must pass over the hit now selected and land on the one before it.
    QCOMPARE(position(), first);
}

void DesktopConventionsTest::the_window_keeps_its_size_and_place() {
    // The first start: the defined size.
    restore_window_place(*window);
    QCOMPARE(window->size(), QSize(500, 400));
    window->resize(640, 480);
    window->move(40, 30);
    // Stored by hand before the window is replaced, so the next one has something to restore.
    keep_window_place(*window);
    open_window();
    restore_window_place(*window);
    QCOMPARE(window->size(), QSize(640, 480));
    QCOMPARE(window->pos(), QPoint(40, 30));
    // A damaged value is no place: the defined size again.
    QSettings(QStringLiteral("Sumquill"), QStringLiteral("zym")).setValue(QStringLiteral("window/geometry"), QByteArray("junk"));
    open_window();
    restore_window_place(*window);
    QCOMPARE(window->size(), QSize(500, 400));
}

// A folder is added just to names that occur more than once: two.zym stays bare beside two
// one.zym. A folder under the home /h is shortened to ~, one elsewhere is written in full.
void DesktopConventionsTest::recent_documents_are_told_apart_data() {
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("names apart") << QStringList{"/h/a/one.zym", "/h/b/two.zym"} << QStringList{"one.zym", "two.zym"};
    QTest::newRow("alike names") << QStringList{"/h/a/one.zym", "/h/b/one.zym", "/h/two.zym"}
                                 << QStringList{"one.zym \u2014 ~/a", "one.zym \u2014 ~/b", "two.zym"};
    QTest::newRow("outside home") << QStringList{"/srv/one.zym", "/h/one.zym"}
                                  << QStringList{"one.zym \u2014 /srv", "one.zym \u2014 ~"};
}

void DesktopConventionsTest::recent_documents_are_told_apart() {
    QFETCH(QStringList, paths);
    QFETCH(QStringList, labels);
    // The home folder is passed in, so the labels do not depend on who runs the test.
    QCOMPARE(recent_labels(paths, QStringLiteral("/h")), labels);
}

ZYM_WIDGET_TEST_MAIN(DesktopConventionsTest)
#include "desktop_conventions_test.moc"
