// What a screen reader reads: every widget that takes the focus, in the main
// window and in each dialog, has an accessible name; each dialog is named
// by its command; the icon-bar buttons read as their menu items; a field
// reads as its label.
#include <QAccessible>
#include <QLineEdit>
#include <QListWidget>

#include <functional>
#include <memory>

#include "app/icon_bar.h"
#include "app/mainwin.h"
#include "dialogs/calculation_progress.h"
#include "dialogs/diff.h"
#include "dialogs/input.h"
#include "dialogs/num_int.h"
#include "dialogs/num_ode.h"
#include "dialogs/power_var.h"
#include "dialogs/set_var.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation_list.h"
#include "engine/tree/work_monitor.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;

namespace {

// A widget for which Qt has no accessible interface yields an empty string, so the callers below
// count it as unnamed instead of dereferencing null.
QString accessible_name(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face == nullptr ? QString() : face->text(QAccessible::Name);
}

/// The widgets of the window (and of its tab pages) that take the focus
/// but have no accessible name, by class and object name.
QStringList unnamed_focusable(QWidget* window) {
    // findChildren() searches all depths but leaves out `window` itself, so the caller has to
    // compare the window's own name separately.
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isEnabled()) continue;
        // A combo box's popup list is a window of its own, read by its items.
        if (w->window() != window) continue;
        // Trimming makes a name of nothing but blanks count as missing.
        if (accessible_name(w).trimmed().isEmpty())
            unnamed << QStringLiteral("%1 '%2'").arg(QLatin1String(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}

/// The interfaces of the accessible tree below `face` that a reader can
/// move to (focusable, enabled) but finds no name on, by role and class.
/// A combo box's popup list is a window of its own, read by its items.
QStringList unnamed_in_tree(QAccessibleInterface* face, QWidget* window) {
    // `face` itself isn't checked, only what lies below it. The walk also reaches items that are
    // no widgets, such as the rows of a view, which a search through QWidget children can't see.
    QStringList unnamed;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child == nullptr) continue;
        // For an item without a QWidget behind it the cast gives null; the window test is then
        // skipped and the item is still checked.
        auto* widget = qobject_cast<QWidget*>(child->object());
        // The `continue` comes before the recursion, so everything below a foreign window is left
        // out along with it.
        if (widget != nullptr && widget->window() != window) continue;
        const QAccessible::State state = child->state();
        if (state.focusable && !state.disabled && child->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << QStringLiteral("role %1 '%2'").arg(int(child->role())).arg(
                           child->object() != nullptr ? QLatin1String(child->object()->metaObject()->className()) : QString());
        // The recursion runs whether or not the child itself passed, because a container that
        // can't take the focus may still hold items that can.
        unnamed << unnamed_in_tree(child, window);
    }
    return unnamed;
}

/// A field's accessible name where its label is the one with the text.
QWidget* field_named(QWidget* window, const QString& name) {
    // The comparison is exact: a name that kept its label's '&' or a trailing colon would not be
    // found. Unlike unnamed_focusable(), this accepts a disabled field too.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus && accessible_name(w) == name) return w;
    return nullptr;
}

}  // namespace

// Qt Test calls the private slots by name: init() and cleanup() run around each data row, and a
// slot ending in _data supplies the rows of the slot it is named after. A renamed test therefore
// needs its _data slot renamed with it.
class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void every_dialog_names_its_command_and_fields_data();
    void every_dialog_names_its_command_and_fields();
    void the_main_window_names_its_controls();
    void icon_buttons_read_as_their_menu_items_data();
    void icon_buttons_read_as_their_menu_items();

private:
    // The dialogs get pointers or references to these members. They outlive each dialog, which is
    // a local of the test function.
    EqnParser parser;
    EquationList equations;
    WorkMonitor monitor;
    // Stays null in the dialog rows; the tests that need a main window build it themselves.
    std::unique_ptr<Math_Main> window;
    QString entry_text;
};

void AccessibleNamesTest::init() {
    // One test object serves all rows, so without the clear() the list would grow by three
    // equations per row.
    equations.clear();
    // The data rows pick equations by index, so the order matters: [0] has the variables a, b and
    // x, and [1] has the y and x that the ODE dialog is given.
    for (const char* text : {"a*sin(x)+b", "y+x", "2"}) equations.emplace_back(parser.parse(text));
}

// Released here and not at the end of a test, because a failing QCOMPARE or QVERIFY returns from
// the test at once. Resetting a null pointer does nothing.
void AccessibleNamesTest::cleanup() { window.reset(); }

using DialogMaker = std::function<QDialog*(AccessibleNamesTest*)>;
// QTest keeps column values by meta-type, so the std::function has to be declared as one before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(DialogMaker)

void AccessibleNamesTest::every_dialog_names_its_command_and_fields_data() {
    // The column holds makers, not dialogs: this slot runs once, before init() has filled
    // `equations`, so reading equations[0] here would go past the end. Each lambda runs later,
    // inside its own row.
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QString>("dialog_name");
    // A label of the dialog whose field must read as it.
    QTest::addColumn<QString>("a_field");
    QTest::newRow("enter") << DialogMaker([](AccessibleNamesTest* t) {
        return new Input(QStringLiteral("Enter equation"), &t->entry_text, "enter", nullptr);
    }) << "Enter equation" << "Enter equation";
    QTest::newRow("differentiate") << DialogMaker([](AccessibleNamesTest* t) {
        return new Diff(*t->equations[0]);
    }) << "Differentiate variable" << "Variable";
    QTest::newRow("set variables") << DialogMaker([](AccessibleNamesTest* t) {
        return new SetVar(*t->equations[0], {}, &t->parser);
    }) << "Set variable values" << "Value";
    // NumInt serves two commands, with title and field labels passed in. This row and the next
    // check that the accessible names follow those arguments: "Step size" here, "Accuracy" for the
    // root finder.
    QTest::newRow("integrate") << DialogMaker([](AccessibleNamesTest* t) {
        return new NumInt(*t->equations[0], CalcRange{}, "Integrate numerically", "Range", "Step size", &t->parser);
    }) << "Integrate numerically" << "Step size";
    QTest::newRow("find root") << DialogMaker([](AccessibleNamesTest* t) {
        return new NumInt(*t->equations[0], CalcRange{}, "Find root", "Interval", "Accuracy", &t->parser);
    }) << "Find root" << "Accuracy";
    QTest::newRow("ode") << DialogMaker([](AccessibleNamesTest* t) {
        return new NumODE(*t->equations[1], CalcRange{}, &t->parser);
    }) << "Solve ODE" << "Initial y value";
    QTest::newRow("power series") << DialogMaker([](AccessibleNamesTest* t) {
        return new PowerVar(*t->equations[0], &t->parser);
    }) << "Power Series" << "Number of terms";
    QTest::newRow("graph preferences") << DialogMaker([](AccessibleNamesTest* t) {
        return new GraphPrefDlg(GraphSettings{}, &t->parser, "pref");
    }) << "Set graph preferences" << "Horizontal from value";
    QTest::newRow("plot graph") << DialogMaker([](AccessibleNamesTest* t) {
        return new GraphTabDlg(GraphSettings{}, t->equations, 1, 2, &t->parser, "plot");
    }) << "Plot graph" << "Parameter";
    // The empty third column makes the test skip its field lookup for this dialog.
    QTest::newRow("calculation progress") << DialogMaker([](AccessibleNamesTest* t) {
        return new CalculationProgress(QStringLiteral("Integrate"), t->monitor, nullptr);
    }) << "Integrate" << "";
}

void AccessibleNamesTest::every_dialog_names_its_command_and_fields() {
    QFETCH(DialogMaker, make);
    QFETCH(QString, dialog_name);
    QFETCH(QString, a_field);
    // The maker returns a bare `new`, so the test takes ownership here. The dialog is never shown;
    // its names have to be in place once it is constructed.
    std::unique_ptr<QDialog> dialog(make(this));
    QCOMPARE(accessible_name(dialog.get()), dialog_name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dialog.get());
    QCOMPARE(face->role(), QAccessible::Dialog);
    // The two searches overlap, and an unnamed widget may be listed twice. That is harmless, since
    // the list has to be empty, and joining it reports all the offenders in one failure.
    const QStringList unnamed = unnamed_focusable(dialog.get()) + unnamed_in_tree(face, dialog.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    if (!a_field.isEmpty()) QVERIFY2(field_named(dialog.get(), a_field) != nullptr, qPrintable(a_field));
}

void AccessibleNamesTest::the_main_window_names_its_controls() {
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    DialogScript script;
    for (const char* text : {"a*sin(x)+b", "y+x", "2"}) {
        // The text goes to the script before the menu item is triggered, since trigger() runs the
        // connected slots before it returns.
        script.type(QString::fromUtf8(text));
        widget_test::item(widget_test::menu_bar(window.get()), QStringLiteral("Equations"), QStringLiteral("Enter"))
            ->trigger();
    }
    // Makes sure that all three equations went in; otherwise the name check would pass on a window
    // with less in it.
    QCOMPARE(window->workbench().equation_count(), 3);
    const QStringList unnamed = unnamed_focusable(window.get());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    QWidget* list = window->findChild<QWidget*>(QStringLiteral("equation_view"));
    QVERIFY(list != nullptr);
    QCOMPARE(accessible_name(list), QStringLiteral("Equations"));
}

void AccessibleNamesTest::icon_buttons_read_as_their_menu_items_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    // Position is the contract: button ids start at 1, so id 4 reads names[3], "Tidy equation".
    // BUTTON_COUNT may not exceed the eleven names here, and a new button needs its name at the
    // matching place.
    const char* const names[] = {"Enter",         "Edit",         "Delete",      "Tidy equation",
                                 "Evaluate",      "Integrate",    "Find Root",   "Differentiate",
                                 "Power Series",  "Ord Diff Eq",  "Plot Graph"};
    for (int id = 1; id <= IconBar::BUTTON_COUNT; ++id)
        QTest::newRow(names[id - 1]) << id << QString::fromUtf8(names[id - 1]);
}

void AccessibleNamesTest::icon_buttons_read_as_their_menu_items() {
    QFETCH(int, id);
    QFETCH(QString, name);
    if (!window) window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    auto* bar = window->findChild<IconBar*>(QStringLiteral("icon_bar"));
    QVERIFY(bar != nullptr);
    QPushButton* button = bar->button(id);
    QVERIFY(button != nullptr);
    QCOMPARE(accessible_name(button), name);
    // The menu item reads the same, mnemonic mark aside.
    QAction* menu_item = nullptr;
    // Searches the actions of the whole window. If several share the title the last one wins,
    // which makes no difference, as the test asks just whether one exists.
    for (QAction* a : window->findChildren<QAction*>())
        if (widget_test::shown_title(a) == name) menu_item = a;
    QVERIFY2(menu_item != nullptr, qPrintable(name));
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it;
// without that the meta-object code would be missing at link time.
ZYM_WIDGET_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
