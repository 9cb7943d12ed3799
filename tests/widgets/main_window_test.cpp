// The main window as it opens: layout and resizing, the seven menus and the
// context menu with their accelerators and enabled states, the icon bar, the
// output pane, error reporting, Help and Exit.
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBrowser>
#include <QTextCursor>

#include <memory>

#include "app/equation_frame.h"
#include "app/icon_bar.h"
#include "app/help_window.h"
#include "app/mainwin.h"
#include "engine/functions/function_table.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;
using widget_test::item;

namespace {

/// A menu as the user reads it: each item's text, its accelerator in
/// brackets, "!" when disabled, "[x]" or "[ ]" for a check item; "-" for a
/// separator.
QString describe(const QMenu* menu) {
    // Pieces are joined in a fixed order, title, accelerator, check box, "!", so a disabled Cut
    // with Ctrl+X reads "Cut[Ctrl+X]!" and a ticked Radians reads "Radians[x]". Titles may hold
    // spaces themselves, so the result is meant for comparing whole, not for splitting again.
    QStringList parts;
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            parts << QStringLiteral("-");
            continue;
        }
        QString part = widget_test::shown_title(a);
        // PortableText spells keys the same in any language and on any platform, so the expected
        // strings can be plain literals. shortcut() gives only an action's primary key; further
        // keys would not show.
        if (!a->shortcut().isEmpty()) part += '[' + a->shortcut().toString(QKeySequence::PortableText) + ']';
        if (a->isCheckable()) part += a->isChecked() ? "[x]" : "[ ]";
        if (!a->isEnabled()) part += '!';
        parts << part;
    }
    return parts.join(' ');
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row and reads its columns with QFETCH.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row, with cleanup() after it, so no test sees the
    // equations, size or log state another one left.
    void init();
    void cleanup();
    void application_font_is_default_12_bold();
    void layout_follows_the_size_data();
    void layout_follows_the_size();
    void menu_bar_titles_in_order();
    void menu_mnemonics_open_their_menus_data();
    void menu_mnemonics_open_their_menus();
    void menus_at_start_data();
    void menus_at_start();
    void context_menu_at_start();
    void icon_bar_buttons_data();
    void icon_bar_buttons();
    void output_pane_starts_empty_with_its_look();
    void copy_output_puts_the_pane_text_on_the_clipboard();
    void help_opens_one_window_by_menu_alt_h_and_f1_data();
    void help_opens_one_window_by_menu_alt_h_and_f1();
    void help_names_every_function_and_command();
    void help_find_selects_the_next_place_and_says_not_found();
    void about_box();
    void every_menu_item_has_its_own_mnemonic();
    void icons_do_nothing_on_an_empty_list_but_enter();
    void right_click_on_empty_view_opens_context_menu();
    void exit_closes_the_log_and_ends_the_loop();
    void closing_the_frame_is_exit();

private:
    // Built in init() and destroyed in cleanup(); the tests borrow it and the widgets found inside
    // it.
    std::unique_ptr<Math_Main> window;
    QString log_path();
    // Lives as long as the test object, not one test, so both log tests write to the same path in
    // it. The directory is removed with the object.
    QTemporaryDir dir;
};

// The key tests rely on the window being active, since shortcuts go by the active window. A failed
// check here makes Qt Test skip the test itself.
void MainWindowTest::init() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

// Called after a failed test too, so the window goes away before the next init() builds another.
void MainWindowTest::cleanup() { window.reset(); }

QString MainWindowTest::log_path() { return dir.filePath(QStringLiteral("session.log")); }

void MainWindowTest::application_font_is_default_12_bold() {
    const QFont font = application_font();
    QCOMPARE(font.family(), QStringLiteral("default"));
    QCOMPARE(font.pointSize(), 12);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(!font.italic());
}

void MainWindowTest::layout_follows_the_size_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("opening size") << QSize(500, 400);
    QTest::newRow("300 x 250") << QSize(300, 250);
    QTest::newRow("800 x 600") << QSize(800, 600);
}

void MainWindowTest::layout_follows_the_size() {
    QFETCH(QSize, size);
    // Holds in each row because init() has just built the window; the row's own size is applied
    // only after this check.
    QCOMPARE(window->size(), QSize(500, 400));
    window->resize(size);
    // The windowing system may apply a resize later, so the size is polled before any geometry is
    // read.
    QTRY_COMPARE(window->size(), size);
    const int w = size.width();
    const int h = size.height();
    // Finds the widget by object name. geometry() is relative to the widget's parent, which
    // matters for the nested equation view below.
    auto geometry = [this](const char* name) { return window->findChild<QWidget*>(name)->geometry(); };
    // Fixed, whatever the window size: eleven buttons of 34 at steps of 36 with a margin of 5 at
    // both ends make 5 + 10 * 36 + 34 + 5 = 404 wide, and 5 + 34 + 5 = 44 high.
    QCOMPARE(geometry("icon_bar"), QRect(30, 35, 404, 44));
    // This width stays 440 as well, which equals w - 60 only at the opening width of 500.
    QCOMPARE(geometry("equations_caption"), QRect(30, 80, 440, 20));
    // The equation list and the Results pane below it share the room.
    QCOMPARE(geometry("equations_and_results"), QRect(30, 105, w - 60, h - 180));
    const QWidget* view = window->findChild<QWidget*>("equation_view");
    // mapTo() gives the position in window coordinates however deep the view is nested, where
    // geometry() would give it within its own parent.
    QCOMPARE(view->mapTo(window.get(), QPoint(0, 0)), QPoint(30, 105));
    QCOMPARE(view->width(), w - 60);
    // At 500 x 400 the caption takes y 330 to 350 and the pane 350 to 380, which leaves 20 pixels
    // below.
    QCOMPARE(geometry("output_caption"), QRect(30, h - 70, w - 60, 20));
    QCOMPARE(geometry("output_pane"), QRect(30, h - 50, w - 60, 30));
    // The pane stays 50 pixels above the bottom edge, the list and results 75.
    QCOMPARE(h - geometry("output_pane").top(), 50);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the + 1: 105 + (h - 180) = h - 75.
    QCOMPARE(h - (geometry("equations_and_results").bottom() + 1), 75);
    QCOMPARE(window->findChild<QLabel*>("equations_caption")->text(), QStringLiteral("Equations"));
    QCOMPARE(window->findChild<QLabel*>("output_caption")->text(), QStringLiteral("Output"));
    QCOMPARE(widget_test::menu_bar(window.get())->geometry().top(), 0);
    QCOMPARE(widget_test::menu_bar(window.get())->width(), w);
    // The icon bar begins at y 35, so the menu bar has to end above that row.
    QVERIFY(widget_test::menu_bar(window.get())->geometry().bottom() < 35);
}

void MainWindowTest::menu_bar_titles_in_order() {
    QStringList titles;
    for (QAction* a : widget_test::menu_bar(window.get())->actions()) titles << widget_test::shown_title(a);
    QCOMPARE(titles, QStringList({"File", "Edit", "Equations", "Evaluating", "Graph", "Options", "Help"}));
    // All seven titles fit into the window at its opening width.
    QAction* help = widget_test::menu_bar(window.get())->actions().last();
    QVERIFY(widget_test::menu_bar(window.get())->actionGeometry(help).right() < window->width());
}

// The letters are not simply the initials: Edit, Equations and Evaluating share an E, and Alt+O
// and Alt+H are accelerators of Open and Contents, so Options answers to T and Help to P. A new
// title or accelerator has to keep clear of these keys.
void MainWindowTest::menu_mnemonics_open_their_menus_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("mnemonic");
    QTest::newRow("File") << "File" << "Alt+F";
    QTest::newRow("Edit") << "Edit" << "Alt+E";
    QTest::newRow("Equations") << "Equations" << "Alt+Q";
    QTest::newRow("Evaluating") << "Evaluating" << "Alt+V";
    QTest::newRow("Graph") << "Graph" << "Alt+G";
    QTest::newRow("Options") << "Options" << "Alt+T";
    QTest::newRow("Help") << "Help" << "Alt+P";
}

void MainWindowTest::menu_mnemonics_open_their_menus() {
    QFETCH(QString, title);
    QFETCH(QString, mnemonic);
    QAction* entry = nullptr;
    for (QAction* a : widget_test::menu_bar(window.get())->actions())
        if (widget_test::shown_title(a) == title) entry = a;
    QVERIFY(entry != nullptr);
    // Read from the "&" in the entry's real text, not from the shown title, which has no mark;
    // without one the sequence would be empty and the comparison would fail.
    const QKeySequence key = QKeySequence::mnemonic(entry->text());
    QCOMPARE(key.toString(QKeySequence::PortableText), mnemonic);
    // No accelerator of any item is the same key.
    for (QAction* a : widget_test::menu_bar(window.get())->actions())
        for (QAction* i : a->menu()->actions()) QVERIFY2(i->shortcut() != key, qPrintable(i->text()));
    widget_test::QuietPlatform quiet;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // key[0] is the single key combination of the sequence, split here into the key and the
    // modifiers that keyClick() takes apart.
    QTest::keyClick(window.get(), key[0].key(), key[0].keyboardModifiers());
    QTRY_VERIFY(entry->menu()->isVisible());
    // An open popup takes the keyboard and mouse, so it is closed before the window is torn down.
    entry->menu()->close();
}

// The expected strings are in the notation of describe() and hold for an empty equation list,
// which is why the commands that work on an equation carry "!". Where a row is split over two
// literals, the blank ending the first is the separator between two items and must stay.
void MainWindowTest::menus_at_start_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("items");
    QTest::newRow("File") << "File"
                          << "New[Alt+N] Open[Alt+O] Save[Alt+S] Save As[Alt+A] Recent documents! Log to file[Alt+L] - Exit[Alt+X]";
    QTest::newRow("Edit") << "Edit"
                          << "Cut[Ctrl+X]! Paste[Ctrl+V] Copy[Ctrl+C]! Copy Output[Ctrl+N] Clear - Export results…! "
                             "Clear results!";
    QTest::newRow("Equations") << "Equations"
                               << "Enter[Ctrl+A] Edit[Ctrl+E]! Select[Ctrl+S]! Delete[Del]! Undo[Ctrl+Z]! Redo[Ctrl+Shift+Z]! "
                                  "Delete All[Ctrl+Del]! Tidy equation! Simplify! Set Variables[Ctrl+T]!";
    QTest::newRow("Evaluating") << "Evaluating"
                                << "Evaluate[Ctrl+=]! Integrate[Ctrl+I]! Find Root[Ctrl+R]! Differentiate[Ctrl+D]! "
                                   "Power Series[Ctrl+P]! Ord Diff Eq[Ctrl+O]!";
    QTest::newRow("Graph") << "Graph" << "Plot Graph[Ctrl+G]! Graph Pref[Ctrl+F] Delete graphs!";
    QTest::newRow("Options") << "Options"
                             << "Sig Fig - Sci Notation[ ] Radians[x] Simplify results[ ] - Show results[x] "
                                "Keep results between runs[x] - Desktop shortcuts[ ] Desktop font[ ]";
    QTest::newRow("Help") << "Help" << "Contents[Alt+H] - About";
}

void MainWindowTest::menus_at_start() {
    QFETCH(QString, title);
    QFETCH(QString, items);
    QMenu* menu = widget_test::menu(widget_test::menu_bar(window.get()), title);
    QVERIFY(menu != nullptr);
    QCOMPARE(describe(menu), items);
}

void MainWindowTest::context_menu_at_start() {
    // The same four titles stand in the Equations menu, there with accelerators. Here no brackets
    // appear: two actions with one key in the same window would be ambiguous to Qt, which then
    // triggers neither.
    QCOMPARE(describe(widget_test::context_menu(window.get())), QStringLiteral("Enter Edit! Delete! Tidy equation!"));
}

void MainWindowTest::icon_bar_buttons_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("tip");
    // The order is that of the button ids, which count from 1, so button 1 takes tips[0]. The line
    // breaks belong to the tips. A button added to the bar needs its entry here and a higher bound
    // in the loop below.
    const char* const tips[] = {"Enter equation",
                                "Edit equation",
                                "Delete equation",
                                "Tidy up\nequation",
                                "Evaluate\nequation",
                                "Integrate\nequation",
                                "Find root of\nequation",
                                "Differentiate\nequation",
                                "Calculate power\nseries of equation",
                                "Ordinary differential\nequation",
                                "Graph equation"};
    for (int id = 1; id <= 11; ++id) QTest::addRow("button %d", id) << id << QString::fromUtf8(tips[id - 1]);
}

void MainWindowTest::icon_bar_buttons() {
    QFETCH(int, id);
    QFETCH(QString, tip);
    auto* bar = window->findChild<IconBar*>();
    QCOMPARE(bar->frameShape(), QFrame::Box);
    QCOMPARE(bar->frameShadow(), QFrame::Plain);
    QPushButton* button = bar->button(id);
    QVERIFY(button != nullptr);
    // Steps of 36 leave 2 pixels between buttons 34 wide: button 3 starts at 5 + 72 = 77, and
    // button 11 at 365, ending 5 short of the bar's 404.
    QCOMPARE(button->geometry(), QRect(5 + 36 * (id - 1), 5, 34, 34));
    QCOMPARE(button->toolTip(), tip);
    QCOMPARE(button->iconSize(), QSize(30, 30));

    // A picture of its own on a white ground, drawn with at most four
    // colours (smoothed edges blend them on the screen).
    const QImage picture = button->icon().pixmap(30, 30).toImage();
    QCOMPARE(picture.size(), QSize(30, 30));
    // qRgb() has full alpha, so a transparent corner would fail here even if it looked white on
    // the screen.
    QCOMPARE(picture.pixel(0, 0), qRgb(255, 255, 255));
    // The colours are counted in the drawing's source text, because the rendered pixels also hold
    // the blends along smoothed edges.
    QFile drawing(IconBar::picture(id));
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    QSet<QString> colours;
    // Only fills and strokes written as six hex digits are matched; they are lowered before they
    // enter the set, so one colour in two spellings counts once. White is among the two to four
    // allowed.
    const QRegularExpression colour(QStringLiteral("(?:fill|stroke)=\"(#[0-9a-fA-F]{6})\""));
    for (const QRegularExpressionMatch& m : colour.globalMatch(QString::fromUtf8(drawing.readAll())))
        colours.insert(m.captured(1).toLower());
    QVERIFY(colours.contains(QStringLiteral("#ffffff")));
    QVERIFY2(colours.size() >= 2 && colours.size() <= 4, qPrintable(QStringList(colours.values()).join(' ')));
    // Comparing with the lower ids is enough: over the eleven rows each pair of buttons meets
    // once.
    for (int other = 1; other < id; ++other)
        QVERIFY(bar->button(other)->icon().pixmap(30, 30).toImage() != picture);
}

void MainWindowTest::output_pane_starts_empty_with_its_look() {
    auto* pane = window->findChild<QLabel*>("output_pane");
    QCOMPARE(pane->text(), QString());
    QCOMPARE(pane->toolTip(), QStringLiteral("Output from calculations"));
    QCOMPARE(pane->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(pane->frameShape(), QFrame::Panel);
    QCOMPARE(pane->frameShadow(), QFrame::Raised);
    // With no text in the pane, the middle pixel shows the bare ground.
    const QImage shot = pane->grab().toImage();
    QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(210, 182, 182));
}

void MainWindowTest::copy_output_puts_the_pane_text_on_the_clipboard() {
    // Seeded so that copying an empty pane can be told from a copy that did nothing: the old text
    // has to be replaced by an empty one.
    QApplication::clipboard()->setText(QStringLiteral("old text"));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString());
    widget_test::show_value(window.get(), 0.25);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0.25"));
}

void MainWindowTest::help_opens_one_window_by_menu_alt_h_and_f1_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("menu") << "menu";
    QTest::newRow("Alt+H") << "Alt+H";
    // F1 does not show in the Help menu's expected string, which has only the primary key Alt+H,
    // so it is tried as a route of its own.
    QTest::newRow("F1") << "F1";
}

void MainWindowTest::help_opens_one_window_by_menu_alt_h_and_f1() {
    QFETCH(QString, route);
    DialogScript script;  // the help is no modal box
    auto open_help = [&] {
        if (route == "menu") item(widget_test::menu_bar(window.get()), "Help", "Contents")->trigger();
        else if (route == "Alt+H") QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
        else QTest::keyClick(window.get(), Qt::Key_F1);
    };
    open_help();
    HelpWindow* help = window->findChild<HelpWindow*>();
    QVERIFY2(help != nullptr, "no help window after the help key");
    QVERIFY(help->isVisible());
    QVERIFY(!help->isModal());
    QCOMPARE(help->windowTitle(), QStringLiteral("zym help"));
    // Hiding keeps the object alive, so the pointer can be compared after the second call.
    help->hide();
    open_help();
    QCOMPARE(window->findChild<HelpWindow*>(), help);  // the same window comes back
    // Rules out a second window as well: had one opened instead, the first would still be hidden.
    QVERIFY(help->isVisible());
    QCOMPARE(script.seen.size(), 0);
}

void MainWindowTest::help_names_every_function_and_command() {
    widget_test::QuietPlatform quiet;
    item(widget_test::menu_bar(window.get()), "Help", "Contents")->trigger();
    const QString text = window->findChild<HelpWindow*>()->browser()->toPlainText();
    QVERIFY2(text.contains("The input language"), "the help page did not load from the program's resources");
    // Walks the node types as consecutive numbers, so a function type added between NT_SQRT and
    // NT_FRAC must be named in the help before this passes.
    for (int type = NT_SQRT; type <= NT_FRAC; ++type) {
        const QString name = QString::fromUtf8(type_name(type)).trimmed();
        // The word boundaries keep a short name from being found inside a longer one, as "sin"
        // would be in "sinh"; escape() makes the name match literally.
        QVERIFY2(text.contains(QRegularExpression("\\b" + QRegularExpression::escape(name) + "\\b")),
                 qPrintable(name));
    }
    // Every item of the menus that run commands, and every configuration key.
    for (const char* menu_title : {"File", "Equations", "Evaluating", "Graph", "Options"})
        for (QAction* a : widget_test::menu(widget_test::menu_bar(window.get()), menu_title)->actions())
            if (!a->isSeparator())
                QVERIFY2(text.contains(widget_test::shown_title(a)), qPrintable(widget_test::shown_title(a)));
    for (const char* key : {"radians", "scinot", "sigfig", "from", "to", "step", "acc", "varmin", "varmax", "xmin",
                            "xmax", "ymin", "ymax", "cartesian", "parametric", "replot", "auto", "xtic", "ytic",
                            "xgrid", "ygrid", "printer", "printcmd", "paper", "orientation", "printfile"})
        QVERIFY2(text.contains(key), key);
}

void MainWindowTest::help_find_selects_the_next_place_and_says_not_found() {
    widget_test::QuietPlatform quiet;
    item(widget_test::menu_bar(window.get()), "Help", "Contents")->trigger();
    HelpWindow* help = window->findChild<HelpWindow*>();
    QLineEdit* field = help->find_field();
    QTest::keyClicks(field, "bessj");
    QTest::keyClick(field, Qt::Key_Return);
    QTextCursor first = help->browser()->textCursor();
    QCOMPARE(first.selectedText(), QStringLiteral("bessj"));
    // The next places, then the first one again after the last.
    int places = 1;
    // places ends as the number of matches. With three, the first Return finds the second (places
    // 1), the next the third (2), and the one after is back at the first and breaks with places at
    // 3. The limit of 50 stops the loop if the search never comes round.
    for (; places < 50; ++places) {
        QTest::keyClick(field, Qt::Key_Return);
        if (help->browser()->textCursor().selectionStart() == first.selectionStart()) break;
        QCOMPARE(help->browser()->textCursor().selectedText(), QStringLiteral("bessj"));
        // Each place shows whole, away from the edges of the page.
        const QRect place = help->browser()->cursorRect();
        // cursorRect() is in viewport coordinates, so it is measured against the viewport's
        // height: on a page of 400 the match must lie between 100 and 300. Near either end of the
        // text the page cannot scroll further, so the scroll bar standing at its limit excuses
        // that side.
        const int page = help->browser()->viewport()->height();
        QVERIFY2(place.top() > page / 4 || help->browser()->verticalScrollBar()->value() == 0,
                 qPrintable(QString::number(place.top())));
        QVERIFY2(place.bottom() < 3 * page / 4 ||
                     help->browser()->verticalScrollBar()->value() == help->browser()->verticalScrollBar()->maximum(),
                 qPrintable(QString::number(place.bottom())));
    }
    QVERIFY2(places > 1 && places < 50, qPrintable(QString::number(places)));
    QCOMPARE(help->find_status(), QString());
    // keyClicks() adds to what is in the field, so "bessj" has to go first.
    field->clear();
    QTest::keyClicks(field, "no such word here");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(help->find_status(), QStringLiteral("Not found"));
    QVERIFY(help->isVisible());  // Return in the field pressed no button
}

void MainWindowTest::every_menu_item_has_its_own_mnemonic() {
    QList<QMenu*> menus{widget_test::context_menu(window.get())};
    for (QAction* a : widget_test::menu_bar(window.get())->actions()) menus << a->menu();
    for (QMenu* m : menus) {
        // A new set per menu: letters may repeat between menus, since an open menu answers only to
        // its own. Within one menu a repeated letter would move the highlight between the items
        // instead of triggering one.
        QSet<QString> letters;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            QVERIFY2(!key.isEmpty(), qPrintable(a->text()));
            const QString letter = key.toString(QKeySequence::PortableText);
            QVERIFY2(!letters.contains(letter), qPrintable(m->title() + ": " + a->text() + " repeats " + letter));
            letters.insert(letter);
        }
    }
}

void MainWindowTest::about_box() {
    DialogScript script;
    // The answer is set up before the trigger, because a modal box would hold trigger() until it
    // is closed.
    script.answer_box();
    item(widget_test::menu_bar(window.get()), "Help", "About")->trigger();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("About"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Sumquill\n\nVersion 1.3.1b1"));
}

void MainWindowTest::icons_do_nothing_on_an_empty_list_but_enter() {
    auto* bar = window->findChild<IconBar*>();
    DialogScript script;
    // Starts at 2, because button 1 enters an equation and needs none in the list; it is tried
    // separately below.
    for (int id = 2; id <= 11; ++id) QTest::mouseClick(bar->button(id), Qt::LeftButton);
    widget_test::run_posted_events();  // a dialog opened later would be met now
    QCOMPARE(script.seen.size(), 0);

    // Set up before the click for the dialog that button 1 opens. Since nothing was recorded up to
    // here, that dialog is entry 0 of seen.
    script.cancel();
    QTest::mouseClick(bar->button(1), Qt::LeftButton);
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].kind, QStringLiteral("input"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Enter equation"));
    // Cancelling must leave the list as empty as it was.
    QCOMPARE(window->workbench().equation_count(), 0);
}

void MainWindowTest::right_click_on_empty_view_opens_context_menu() {
    auto* view = window->findChild<EquationFrame*>();
    DialogScript script;  // nothing modal opens
    // The click goes to the viewport, the child widget that receives a scroll area's mouse events,
    // and the point is in its coordinates.
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(60, 40));
    QMenu* menu = widget_test::context_menu(window.get());
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(describe(menu), QStringLiteral("Enter Edit! Delete! Tidy equation!"));
    // The click fell on no row, so no equation has become the current one.
    QCOMPARE(window->workbench().current(), 0);
    menu->close();
    QCOMPARE(script.seen.size(), 0);
}

void MainWindowTest::exit_closes_the_log_and_ends_the_loop() {
    // The program's own event loop, as main() runs it: Exit must end it.
    QVERIFY(window->workbench().log().open(log_path()));
    // Fires once exec() below is running. Triggered directly, Exit would ask a loop to end that
    // has not started, and exec() would then run on.
    QTimer::singleShot(0, this, [this] { item(widget_test::menu_bar(window.get()), "File", "Exit")->trigger(); });
    QTimer guard;
    // If Exit fails to end the loop, this does so after 5 seconds with code 99, so the comparison
    // with 0 fails instead of the test hanging.
    guard.callOnTimeout([] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->workbench().log().is_on());
}

void MainWindowTest::closing_the_frame_is_exit() {
    QVERIFY(window->workbench().log().open(log_path()));
    // Queued for the same reason as in the Exit test: the close has to happen inside the running
    // loop for exec() to return because of it.
    QTimer::singleShot(0, this, [this] { window->close(); });
    QTimer guard;
    guard.callOnTimeout([] { QCoreApplication::exit(99); });
    guard.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->workbench().log().is_on());
    // The window is only hidden by closing; the object still belongs to the window pointer and is
    // deleted in cleanup(), so it must not delete itself on close.
    QVERIFY(!window->isVisible());
}

// The moc output is included after this line because the class with Q_OBJECT is declared in a
// source file, not in a header.
ZYM_WIDGET_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
