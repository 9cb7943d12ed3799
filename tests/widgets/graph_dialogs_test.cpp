// The graph dialogs as a user fills them: the pages and their order, the
// fields' initial texts, the radio buttons with the fields they enable, every
// validation message in its order, the store on OK and nothing on Cancel;
// the plot dialog's type labels, equations, plot variable and parameters with
// their log lines; and every text shown whole in the 12-point bold font.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <memory>
#include <vector>

#include "app/mainwin.h"
#include "engine/parse/parser.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "widget_test.h"

using namespace zym;

using widget_test::button;
using widget_test::DialogScript;

namespace {

/// A field message's first line: what was refused. The lines below say why
/// and are checked where the causes are.
QString heading(const QString& message) { return message.section(QLatin1Char('\n'), 0, 0); }

// Finds a field by its object name. The result is null for an unknown name; set_text() checks
// that, the direct uses in the tests do not.
QLineEdit* field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(name); }

// The group is needed as well as the caption, because captions repeat: "Manual spacing" stands in
// the groups for both tics and both grids.
QRadioButton* radio(QWidget* dialog, const QString& group, const QString& text) {
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>())
        if (box->title() == group)
            for (QRadioButton* r : box->findChildren<QRadioButton*>())
                if (r->text() == text) return r;
    // Left to the caller: choose() turns it into a failure that names the group and the button.
    return nullptr;
}

void choose(QWidget* dialog, const QString& group, const QString& text) {
    QRadioButton* r = radio(dialog, group, text);
    QVERIFY2(r != nullptr, qPrintable(group + "/" + text));
    // A real mouse click, near the left edge where the round indicator is. The dialog must
    // therefore be shown and the button's page in front, which is why the tests set the current
    // tab before they choose.
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
}

// Sets the text directly, so it also works on a page that is not in front and on a disabled field.
// The validation rows use this to fill the view range while Auto is on.
void set_text(QWidget* dialog, const char* name, const QString& text) {
    QLineEdit* f = field(dialog, name);
    QVERIFY2(f != nullptr, name);
    f->setText(text);
}

QStringList page_titles(const QTabWidget* tabs) {
    QStringList t;
    for (int i = 0; i < tabs->count(); ++i) t << tabs->tabText(i);
    return t;
}

/// Every label, radio button and group title of the dialog shows whole;
/// every widget lies inside its parent.
void check_texts_fit(QWidget* dialog) {
    dialog->show();
    auto* tabs = dialog->findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i) {
        // Each page is brought to the front once so that its layout is done; the sizes of a page
        // never shown would mean nothing.
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
    }
    for (QLabel* l : dialog->findChildren<QLabel*>()) {
        if (l->text().isEmpty()) continue;
        // The height of a wrapped label depends on the width it was given, so it is asked for that
        // width. An unwrapped one needs its size hint.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(needed <= l->height(), qPrintable(l->text() + " needs height " + QString::number(needed)));
        const QFontMetrics fm(l->font());
        // Wrapping breaks lines between words, so a single word wider than the label would be cut
        // even where the height is enough.
        for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            QVERIFY2(fm.horizontalAdvance(word) <= l->width(), qPrintable(l->text()));
        if (!l->wordWrap()) QVERIFY2(l->sizeHint().width() <= l->width(), qPrintable(l->text()));
    }
    for (QRadioButton* r : dialog->findChildren<QRadioButton*>())
        QVERIFY2(r->sizeHint().width() <= r->width(), qPrintable(r->text() + " needs width " + QString::number(r->sizeHint().width())));
    for (QGroupBox* g : dialog->findChildren<QGroupBox*>()) {
        // The 16 pixels leave room beside the title for the frame of the group.
        QVERIFY2(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 16 <= g->width(), qPrintable(g->title()));
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            QVERIFY2(r->geometry().top() >= QFontMetrics(g->font()).height(), qPrintable(r->text()));
    }
    // The page titles show whole: no scroll buttons, no eliding.
    QTabBar* bar = tabs->tabBar();
    // Added up over the tabs: if together they are wider than the tab widget, the bar cannot show
    // them side by side.
    int titles = 0;
    for (int i = 0; i < tabs->count(); ++i) {
        titles += bar->tabRect(i).width();
        QVERIFY2(bar->tabRect(i).width() >= QFontMetrics(bar->font()).horizontalAdvance(tabs->tabText(i)),
                 qPrintable(tabs->tabText(i)));
    }
    QVERIFY2(titles <= tabs->width(), qPrintable(QString::number(titles)));
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // A widget that is a window of its own has its geometry on the screen and not in a parent,
        // and a hidden one need not have been laid out, so neither is compared.
        if (w->parentWidget() == nullptr || !w->isVisibleTo(dialog) || w->isWindow()) continue;
        if (w->parentWidget()->inherits("QStackedWidget")) continue;
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                 qPrintable(QString("%1 %2 in %3").arg(w->metaObject()->className(), w->objectName(),
                                                       w->parentWidget()->metaObject()->className())));
    }
}

}  // namespace

// Most tests build a dialog directly, without the main window, from settings, the parser and the
// equations below. They then compare working(), which follows the choices at once, with
// confirmed_settings() or request(), which change on OK.
class GraphDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void pref_dialog_pages_and_initial_fields();
    void radio_buttons_enable_their_fields();
    void pref_validation_in_order_data();
    void pref_validation_in_order();
    void pref_ok_stores_and_cancel_does_not();
    void pref_stores_the_variable_range_too();
    void untouched_fields_keep_exact_values();
    void tab_dialog_pages_and_equations();
    void graph_type_sets_labels_and_the_second_equation();
    void equation_without_variables_offers_only_none();
    void tab_variable_range_checked_first_data();
    void tab_variable_range_checked_first();
    void tab_ok_returns_variable_second_and_values();
    void parameters_take_values_and_log_them();
    void a_value_typed_in_the_parameter_list_goes_into_the_field();
    void parameter_label_reads_parameter();
    void return_presses_ok_data();
    void return_presses_ok();
    void texts_show_whole_in_the_bold_font();
    void dialogs_open_with_the_focus_on_their_list_or_field();
    void field_messages_say_why_data();
    void field_messages_say_why();

private:
    // The dialogs get a pointer to it for evaluating the fields, and the test equations are parsed
    // with it too.
    EqnParser parser;
    // The dialogs count equations from 1, so equations[0] is their equation 1. The vector owns
    // them, and a dialog can be checked for leaving their values alone.
    std::vector<std::unique_ptr<Equation>> equations;
    widget_test::QuietPlatform quiet;
    void set_equations(std::initializer_list<const char*> texts);
};

// Sets the font first, as the dialogs are measured in it. The three equations have three
// variables, one and none: a, x and b in that order, then t, then just the constant 2.
void GraphDialogsTest::init() {
    QApplication::setFont(application_font());
    set_equations({"a*sin(x)+b", "cos(t)", "2"});
}

void GraphDialogsTest::set_equations(std::initializer_list<const char*> texts) {
    // Starting from an empty list makes the order of the texts decide the numbers, whatever a test
    // before this one added.
    equations.clear();
    for (const char* t : texts) equations.emplace_back(parser.parse(t));
}

void GraphDialogsTest::pref_dialog_pages_and_initial_fields() {
    GraphSettings s;
    // A spacing above 0 must come up as "Manual spacing" with its number. The vertical tics and
    // the horizontal grid keep their defaults and must show an empty field, under "Auto spacing"
    // and "Grid off".
    s.xmin = -2.5, s.xmax = 1e7, s.xtic = 0.25, s.ygrid = 3;
    s.auto_ = false;
    GraphPrefDlg d(s, &parser, "pref");
    QCOMPARE(d.windowTitle(), QStringLiteral("Set graph preferences"));
    QCOMPARE(d.size(), QSize(400, 500));
    QCOMPARE(page_titles(d.tabs()), (QStringList{"Range", "Draw"}));
    QCOMPARE(field(&d, "x_from")->text(), QStringLiteral("-2.5"));
    // Six significant digits, with a capital E for the exponent.
    QCOMPARE(field(&d, "x_to")->text(), QStringLiteral("1E+07"));
    QCOMPARE(field(&d, "var_from")->text(), QStringLiteral("-1"));
    QCOMPARE(field(&d, "xtic_field")->text(), QStringLiteral("0.25"));
    QCOMPARE(field(&d, "ytic_field")->text(), QString());
    QCOMPARE(field(&d, "xgrid_field")->text(), QString());
    QCOMPARE(field(&d, "ygrid_field")->text(), QStringLiteral("3"));
    QVERIFY(radio(&d, "Set range", "Manual")->isChecked());
    QVERIFY(radio(&d, "Horizontal tics", "Manual spacing")->isChecked());
    QVERIFY(radio(&d, "Vertical tics", "Auto spacing")->isChecked());
    QVERIFY(radio(&d, "Horizontal grid", "Grid off")->isChecked());
    QVERIFY(radio(&d, "Vertical grid", "Manual spacing")->isChecked());
    QVERIFY(button(&d, "OK") != nullptr && button(&d, "Cancel") != nullptr);
}

void GraphDialogsTest::radio_buttons_enable_their_fields() {
    GraphSettings s;
    GraphPrefDlg d(s, &parser, "pref");
    // Needed for choose(), whose mouse clicks go to visible widgets.
    d.show();
    // Auto range: the four view fields are disabled, the variable fields never.
    for (const char* n : {"x_from", "x_to", "y_from", "y_to"}) QVERIFY(!field(&d, n)->isEnabled());
    QVERIFY(field(&d, "var_from")->isEnabled() && field(&d, "var_to")->isEnabled());
    d.tabs()->setCurrentIndex(0);
    choose(&d, "Set range", "Manual");
    // The working copy follows the click at once, before OK.
    QVERIFY(!d.working().auto_);
    for (const char* n : {"x_from", "x_to", "y_from", "y_to"}) QVERIFY(field(&d, n)->isEnabled());
    d.tabs()->setCurrentIndex(1);
    QVERIFY(!field(&d, "xtic_field")->isEnabled());
    choose(&d, "Horizontal tics", "Manual spacing");
    QVERIFY(field(&d, "xtic_field")->isEnabled());
    choose(&d, "Horizontal grid", "Auto spacing");
    QVERIFY(!field(&d, "xgrid_field")->isEnabled());
    choose(&d, "Horizontal grid", "Manual spacing");
    QVERIFY(field(&d, "xgrid_field")->isEnabled());
    choose(&d, "Horizontal grid", "Grid off");
    QVERIFY(!field(&d, "xgrid_field")->isEnabled());
    // Cancel leaves the settings as given.
    QTest::mouseClick(button(&d, "Cancel"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // The working copy had Manual since the click above; Cancel must not carry that over.
    QVERIFY(d.confirmed_settings().auto_);
}

void GraphDialogsTest::pref_validation_in_order_data() {
    // Each row: the edits (field=value, or group/button to press), the one
    // message expected (empty: accepted).
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("message");
    const QString manual = "Set range/Manual";
    // The rows for invalid fields cover the ways an expression can fail: it contains a variable
    // (x+1), has no value (1/0), is unfinished (sin() or is empty.
    QTest::newRow("horizontal from") << QStringList{"x_from=x+1"} << "Not a valid from value";
    QTest::newRow("horizontal to") << QStringList{"x_to=1/0"} << "Not a valid to value";
    QTest::newRow("horizontal 1 to 1") << QStringList{manual, "x_from=1", "x_to=1"} << "Range must be positive";
    // Auto disables the view fields, but their texts are still checked on OK.
    QTest::newRow("checked while Auto") << QStringList{"x_from=2", "x_to=1"} << "Range must be positive";
    QTest::newRow("vertical from") << QStringList{"y_from=sin("} << "Not a valid from value";
    QTest::newRow("vertical to") << QStringList{"y_to="} << "Not a valid to value";
    QTest::newRow("vertical 2 to 1") << QStringList{"y_from=2", "y_to=1"} << "Range must be positive";
    QTest::newRow("horizontal before vertical") << QStringList{"x_to=?", "y_to=?"} << "Not a valid to value";
    QTest::newRow("xtic 0") << QStringList{"Horizontal tics/Manual spacing", "xtic_field=0"}
                            << "Not a valid horizontal tic spacing value";
    QTest::newRow("xtic -1") << QStringList{"Horizontal tics/Manual spacing", "xtic_field=-1"}
                             << "Not a valid horizontal tic spacing value";
    QTest::newRow("ytic text") << QStringList{"Vertical tics/Manual spacing", "ytic_field=abc"}
                               << "Not a valid vertical tic spacing value";
    QTest::newRow("xgrid 0") << QStringList{"Horizontal grid/Manual spacing", "xgrid_field=0"}
                             << "Not a valid horizontal grid spacing value";
    // Choosing manual spacing is enough here: the field is still empty, and an empty field is no
    // spacing.
    QTest::newRow("ygrid empty") << QStringList{"Vertical grid/Manual spacing"}
                                 << "Not a valid vertical grid spacing value";
    // The grid is chosen first and both fields are empty, yet the tic is reported: the order of
    // the checks counts, not that of the edits.
    QTest::newRow("tics before grids") << QStringList{"Vertical grid/Manual spacing", "Vertical tics/Manual spacing"}
                                       << "Not a valid vertical tic spacing value";
    // The junk was typed under "Manual spacing", but with the grid off the field no longer matters
    // and OK accepts.
    QTest::newRow("grid off ignores the field") << QStringList{"Horizontal grid/Manual spacing", "xgrid_field=junk",
                                                               "Horizontal grid/Grid off"}
                                                << "";
    // The range runs from -3.14159 to 2*sqrt(4) = 4 and the spacing is 1.5708, so all of these
    // checks pass.
    QTest::newRow("expressions accepted") << QStringList{manual, "x_from=-pi", "x_to=2*sqrt(4)",
                                                         "Horizontal tics/Manual spacing", "xtic_field=pi/2"}
                                          << "";
}

void GraphDialogsTest::pref_validation_in_order() {
    QFETCH(QStringList, edits);
    QFETCH(QString, message);
    GraphSettings s;
    const GraphSettings before = s;
    GraphPrefDlg d(s, &parser, "pref");
    d.show();
    for (const QString& e : edits) {
        // An edit with an equals sign sets a field, one without presses a button. "x_to=1/0"
        // splits into the field x_to and the text 1/0, "Set range/Manual" into the group and the
        // caption.
        if (e.contains('=')) {
            set_text(&d, e.section('=', 0, 0).toUtf8().constData(), e.section('=', 1));
        } else {
            // choose() clicks with the mouse, so the page with the group must be in front: "Set
            // range" is on the first page, the tics and grids are on the second.
            d.tabs()->setCurrentIndex(e.startsWith("Set range") ? 0 : 1);
            choose(&d, e.section('/', 0, 0), e.section('/', 1));
        }
    }
    DialogScript script;
    // The answer is lined up before the click, since the message box holds up the dialog until it
    // is closed. For an accepted row nothing is lined up, and no box may appear.
    if (!message.isEmpty()) script.answer_box();
    QTest::mouseClick(button(&d, "OK"), Qt::LeftButton);
    if (message.isEmpty()) {
        QCOMPARE(script.seen.size(), 0);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        return;
    }
    QTRY_COMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(heading(script.seen[0].text), message);
    QVERIFY(d.isVisible());  // the dialog stays open with the fields as typed
    // One value each of the range, the tics and the mode, against the settings as given: a refused
    // OK must not store the fields that passed before the bad one.
    QCOMPARE(d.confirmed_settings().xmin, before.xmin);
    QCOMPARE(d.confirmed_settings().xtic, before.xtic);
    QCOMPARE(d.confirmed_settings().auto_, before.auto_);
}

void GraphDialogsTest::pref_ok_stores_and_cancel_does_not() {
    GraphSettings s;
    GraphPrefDlg d(s, &parser, "pref");
    d.show();
    choose(&d, "Set range", "Manual");
    set_text(&d, "x_from", "-pi");
    set_text(&d, "y_to", "3");
    d.tabs()->setCurrentIndex(1);
    choose(&d, "Horizontal tics", "Manual spacing");
    set_text(&d, "xtic_field", "pi/2");
    choose(&d, "Vertical grid", "Auto spacing");
    choose(&d, "Horizontal grid", "Manual spacing");
    set_text(&d, "xgrid_field", "0.5");
    QTest::mouseClick(button(&d, "OK"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // What is stored are numbers, not the texts: "-pi" and "pi/2" must arrive with full precision.
    const GraphSettings& stored = d.confirmed_settings();
    QVERIFY(!stored.auto_);
    QCOMPARE(stored.xmin, -3.141592653589793);
    QCOMPARE(stored.ymax, 3.0);
    QCOMPARE(stored.xtic, 3.141592653589793 / 2);
    // Automatic spacing is stored as 0, for the tics left alone here as for the vertical grid
    // chosen below.
    QCOMPARE(stored.ytic, 0.0);
    QCOMPARE(stored.xgrid, 0.5);
    QCOMPARE(stored.ygrid, 0.0);
}

void GraphDialogsTest::pref_stores_the_variable_range_too() {
    GraphSettings s;
    {
        // The first dialog lives in its own block, so the second one opens after it is gone and
        // starts from the settings it stored, as when a user comes back.
        GraphPrefDlg d(s, &parser, "pref");
        set_text(&d, "var_from", "0");
        set_text(&d, "var_to", "2*pi");
        // apply() does the checks and the store without a click on OK, and returns false when a
        // field is refused.
        QVERIFY(d.apply());
        s = d.confirmed_settings();
    }
    QCOMPARE(s.varmin, 0.0);
    QCOMPARE(s.varmax, 2 * 3.141592653589793);
    GraphPrefDlg d(s, &parser, "pref");
    // The lower end is 0 from the first dialog, so this makes a range of length 0, which is
    // refused like a reversed one.
    set_text(&d, "var_to", "0");
    DialogScript script;
    script.answer_box();
    QVERIFY(!d.apply());
    // value(0) yields an empty entry when no box was seen, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(script.seen.value(0).text, QStringLiteral("Range for variable must be positive"));
}

// The fields show six digits; OK on fields left as shown used to store those
// digits, so a plot over 0 to 2*pi stopped at 6.28319.
void GraphDialogsTest::untouched_fields_keep_exact_values() {
    const double pi = 3.141592653589793;
    GraphSettings s;
    // Most of these cannot be written in six digits: 2*pi shows as 6.28319, about 0.000005 too
    // much. QCOMPARE on doubles allows a relative difference near 1e-12, so a value read back from
    // its text would fail.
    s.varmin = -pi, s.varmax = 2 * pi, s.xmin = -pi / 3, s.xmax = pi, s.ymin = -1.0 / 3, s.ymax = 2.0 / 3;
    s.auto_ = false, s.xtic = pi / 4, s.ytic = 0.1, s.xgrid = pi / 2, s.ygrid = 1.0 / 7;
    const GraphSettings before = s;
    GraphPrefDlg d(s, &parser, "pref");
    // The one edited field. It must be read from its text, while its neighbours keep the numbers
    // they came with.
    set_text(&d, "y_to", "0.75");
    QVERIFY(d.apply());
    s = d.confirmed_settings();
    QCOMPARE(s.varmin, before.varmin);
    QCOMPARE(s.varmax, before.varmax);
    QCOMPARE(s.xmin, before.xmin);
    QCOMPARE(s.xmax, before.xmax);
    QCOMPARE(s.ymin, before.ymin);
    QCOMPARE(s.ymax, 0.75);
    QCOMPARE(s.xtic, before.xtic);
    QCOMPARE(s.ytic, before.ytic);
    QCOMPARE(s.xgrid, before.xgrid);
    QCOMPARE(s.ygrid, before.ygrid);
}

void GraphDialogsTest::tab_dialog_pages_and_equations() {
    GraphSettings s;
    const int second = 2;
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    QCOMPARE(d.windowTitle(), QStringLiteral("Plot graph"));
    QCOMPARE(d.size(), QSize(400, 500));
    QCOMPARE(page_titles(d.tabs()), (QStringList{"Equations", "Range", "Draw", "Parameters"}));
    QCOMPARE(field(&d, "first_equation")->text(), QString::fromStdString(equations[0]->text));
    QVERIFY(!field(&d, "first_equation")->isEnabled());
    auto* combo = d.findChild<QComboBox*>("second_equation");
    QCOMPARE(combo->count(), 3);
    // The second equation is number 2, which is row 1, as the combo has no NONE entry.
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(combo->itemText(0), "1: " + QString::fromStdString(equations[0]->text));
    QCOMPARE(combo->itemText(2), QStringLiteral("3: 2"));
    auto* vars = d.findChild<QListWidget*>("plot_variable");
    // NONE and then a, x and b, so here a row equals the variable's number from 1. Row 1, the
    // first variable, is the one proposed.
    QCOMPARE(vars->count(), 4);
    QCOMPARE(vars->item(0)->text(), QStringLiteral("NONE"));
    QCOMPARE(vars->item(2)->text(), QStringLiteral("x"));
    QCOMPARE(vars->currentRow(), 1);
    QVERIFY(radio(&d, "Graph", "Plot new graph")->isChecked());
    // A second number outside the list proposes the first equation.
    const int far = 9;
    GraphTabDlg d2(s, equations, 1, far, &parser, "plot");
    QCOMPARE(d2.findChild<QComboBox*>("second_equation")->currentIndex(), 0);
    // A long equation keeps its number and both ends, and the list stays
    // narrower than the screen.
    std::string series = "1";
    // Forty terms, x^1/2 to x^40/41, give a text far too long for the list.
    for (int k = 1; k <= 40; ++k) series += "+x^" + std::to_string(k) + "/" + std::to_string(k + 1);
    equations.emplace_back(parser.parse(series.c_str()));
    GraphTabDlg d3(s, equations, 1, second, &parser, "plot");
    auto* long_combo = d3.findChild<QComboBox*>("second_equation");
    const QString entry = long_combo->itemText(3);
    const QString text = QString::fromStdString(equations[3]->text);
    // The entry must hold the number, at least the first 8 and the last 6 characters, and an
    // ellipsis (U+2026) for what is left out between them.
    QVERIFY2(entry.startsWith("4: " + text.left(8)) && entry.endsWith(text.right(6)) && entry.contains(QChar(0x2026)),
             qPrintable(entry));
    // The full text stays within reach as the tool tip of the entry.
    QCOMPARE(long_combo->itemData(3, Qt::ToolTipRole).toString(), text);
    QVERIFY(QFontMetrics(long_combo->font()).horizontalAdvance(entry) <= 2 * long_combo->width());
}

void GraphDialogsTest::graph_type_sets_labels_and_the_second_equation() {
    struct Row {
        const char* type;
        const char* first;
        const char* second;
        bool combo;
        // The type is kept as two flags, and the four rows cover their four combinations: Polar,
        // for instance, is neither cartesian nor parametric.
        bool cartesian, parametric;
    };
    const Row rows[] = {
        {"Parametric", "Horizontal 'x' value = ", "Vertical 'y' value = ", true, true, true},
        {"Cartesian", "Vertical 'y' value = ", "N/A", false, true, false},
        {"Parametric polar", "Radial 'r' value = ", "Angular 'theta' value = ", true, false, true},
        {"Polar", "Radial 'r' value = ", "N/A", false, false, false},
    };
    GraphSettings s;
    const int second = 1;
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    d.show();
    // Cartesian takes one equation, so the combo starts disabled.
    QVERIFY(!d.findChild<QComboBox*>("second_equation")->isEnabled());
    for (const Row& row : rows) {
        choose(&d, "Set graph type", row.type);
        QCOMPARE(d.findChild<QLabel*>("first_label")->text(), QString(row.first));
        QCOMPARE(d.findChild<QLabel*>("second_label")->text(), QString(row.second));
        QCOMPARE(d.findChild<QComboBox*>("second_equation")->isEnabled(), row.combo);
        QCOMPARE(d.working().cartesian, row.cartesian);
        QCOMPARE(d.working().parametric, row.parametric);
    }
    choose(&d, "Graph", "Add to last graph");
    QVERIFY(d.working().replot);
    choose(&d, "Graph", "Plot new graph");
    QVERIFY(!d.working().replot);
    QCOMPARE(d.request().graph.cartesian, true);  // nothing reaches the answer before OK
    QVERIFY(!d.request().confirmed);
}

void GraphDialogsTest::equation_without_variables_offers_only_none() {
    GraphSettings s;
    const int second = 0;
    // Equation 3 is the constant 2 and has no variables.
    GraphTabDlg d(s, equations, 3, second, &parser, "plot");
    auto* vars = d.findChild<QListWidget*>("plot_variable");
    QCOMPARE(vars->count(), 1);
    QCOMPARE(vars->currentRow(), 0);
    QCOMPARE(field(&d, "value")->text(), QString());
    QVERIFY(!field(&d, "value")->isEnabled());
    QCOMPARE(d.findChild<QListWidget*>("parameters")->count(), 0);
    // Plotting against nothing is allowed by this dialog in the Cartesian type, and the answer
    // then gives variable 0.
    QVERIFY(d.apply());
    QCOMPARE(d.request().variable, 0);
}

void GraphDialogsTest::tab_variable_range_checked_first_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("0 to 0") << "0" << "0" << "Range for variable must be positive";
    // t is a variable even though it is not one of the equation being plotted, and ln(0) has no
    // value: neither is a constant a field can take.
    QTest::newRow("from invalid") << "t" << "1" << "Not a valid from value";
    QTest::newRow("to invalid") << "0" << "ln(0)" << "Not a valid to value";
    QTest::newRow("reversed") << "1" << "-1" << "Range for variable must be positive";
}

void GraphDialogsTest::tab_variable_range_checked_first() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    GraphSettings s;
    // The number 7 is outside the list, so the combo proposes row 0. If a refused apply() stored
    // the combo's row, the answer would no longer be 7.
    const int second = 7;
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    set_text(&d, "var_from", from);
    set_text(&d, "var_to", to);
    set_text(&d, "x_to", "junk");  // later checks are not reached
    DialogScript script;
    script.answer_box();
    QVERIFY(!d.apply());
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(heading(script.seen[0].text), message);
    QVERIFY(!d.request().confirmed);
    QCOMPARE(d.request().second, 7);
    // The defaults, -1 to 1. In the rows with only one bad end the good one must not be stored
    // either.
    QCOMPARE(d.confirmed_settings().varmin, -1.0);
    QCOMPARE(d.confirmed_settings().varmax, 1.0);
}

void GraphDialogsTest::tab_ok_returns_variable_second_and_values() {
    GraphSettings s;
    const int second = 1;
    equations[0]->variable_at(0)->value = 5;  // a
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    d.show();
    choose(&d, "Set graph type", "Parametric");
    // Row 1 of the combo is equation 2, the value expected in the answer below.
    d.findChild<QComboBox*>("second_equation")->setCurrentIndex(1);
    // Row 2 is x, because NONE takes row 0. With x as plot variable the value of a can be set, so
    // its field is enabled further down.
    d.findChild<QListWidget*>("plot_variable")->setCurrentRow(2);  // x
    set_text(&d, "var_from", "0");
    set_text(&d, "var_to", "2*pi");
    // Parameter a (row 0) gets 3 by typing without Return: OK takes it.
    d.tabs()->setCurrentIndex(3);
    QVERIFY(field(&d, "value")->isEnabled());
    QCOMPARE(field(&d, "value")->text(), QStringLiteral("5"));
    set_text(&d, "value", "3");
    QTest::mouseClick(button(&d, "OK"), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    const PlotRequest& answer = d.request();
    QVERIFY(answer.confirmed);
    QCOMPARE(answer.variable, 2);
    QCOMPARE(answer.second, 2);
    QCOMPARE(answer.graph.varmin, 0.0);
    QVERIFY(answer.graph.parametric && answer.graph.cartesian);
    // The values in the answer count from 0, so a is at 0 here and is variable 1 for
    // variable_value().
    QCOMPARE(answer.values.at(0), 3.0);
    QCOMPARE(equations[0]->variable_value(1), 5.0);  // the equation keeps its own
}

void GraphDialogsTest::parameters_take_values_and_log_them() {
    GraphSettings s;
    const int second = 1;
    equations[0]->variable_at(2)->value = 0.125;  // b
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    d.show();
    d.tabs()->setCurrentIndex(3);
    auto* params = d.findChild<QListWidget*>("parameters");
    QLineEdit* value = field(&d, "value");
    // This list has no NONE entry: row 2 is b here, while row 2 of the plot variable list is x.
    QCOMPARE(params->count(), 3);
    QCOMPARE(params->currentRow(), 0);
    // Row 0 (a) is variable 1, the plot variable: its field is disabled.
    QVERIFY(!value->isEnabled());
    // Selecting a row loads its value into the field and settles whether the field may be edited.
    params->setCurrentRow(2);
    QCOMPARE(value->text(), QStringLiteral("0.125"));
    QVERIFY(value->isEnabled());
    value->setFocus();
    value->selectAll();
    QTest::keyClicks(value, "pi/4");
    QTest::keyClick(value, Qt::Key_Return);
    // The working value has full precision, while the log line shows six digits.
    QCOMPARE(d.working_value(2), 3.141592653589793 / 4);
    QVERIFY(d.isVisible());  // Return took the value and did not press OK
    QCOMPARE(d.request().log_lines, QStringList{"b = 0.785398\n"});
    // An invalid value is refused with its message and keeps the old one.
    value->setText("b+1");
    DialogScript script;
    script.answer_box();
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(heading(script.seen.value(0).text), QStringLiteral("Not a valid value"));
    QCOMPARE(d.working_value(2), 3.141592653589793 / 4);
    // Choosing NONE as plot variable frees the field of a.
    d.findChild<QListWidget*>("plot_variable")->setCurrentRow(0);
    // Replaces the refused "b+1" with the number as shown before the row changes, so that a valid
    // text is left behind.
    value->setText("0.785398");
    params->setCurrentRow(0);
    QVERIFY(value->isEnabled());
    // Cancel: the equation keeps its values; the log line stays in the answer.
    QTest::mouseClick(button(&d, "Cancel"), Qt::LeftButton);
    QVERIFY(!d.request().confirmed);
    QCOMPARE(equations[0]->variable_value(3), 0.125);
    // Still the single line: neither the refused value nor the change of rows has logged anything.
    QCOMPARE(d.request().log_lines, QStringList{"b = 0.785398\n"});
}

// A digit typed while the parameter list has the focus starts a new value
// in the field, which Return then takes; not while the field is disabled
// (the row of the plot variable).
void GraphDialogsTest::a_value_typed_in_the_parameter_list_goes_into_the_field() {
    GraphSettings s;
    const int second = 1;
    equations[0]->variable_at(2)->value = 0.125;  // b
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    d.show();
    d.tabs()->setCurrentIndex(3);
    auto* params = d.findChild<QListWidget*>("parameters");
    QLineEdit* value = field(&d, "value");
    params->setFocus();
    // The field of a is disabled, so the digit has nowhere to go and the focus stays in the list.
    QTest::keyClick(params, Qt::Key_7);  // row 0, a: the plot variable
    QCOMPARE(d.focusWidget(), params);
    params->setCurrentRow(2);
    QTest::keyClick(params, Qt::Key_2);
    QCOMPARE(d.focusWidget(), value);
    // The digit replaces the old text instead of joining it: the field reads 2 and not 0.1252.
    QCOMPARE(value->text(), QStringLiteral("2"));
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(d.working_value(2), 2.0);
}

void GraphDialogsTest::return_presses_ok_data() {
    QTest::addColumn<bool>("plot_dialog");
    QTest::addColumn<QString>("widget");
    // The rows name a target for the Return key on either dialog. The field that is made invalid
    // is the same each time, var_from, which both dialogs have.
    QTest::newRow("pref: range field") << false << "x_from";
    QTest::newRow("pref: vertical field") << false << "y_to";
    QTest::newRow("plot: variable field") << true << "var_to";
    QTest::newRow("plot: plot variable list") << true << "plot_variable";
}

// Return where the widget has no use for it presses OK, as in every other
// dialog; an invalid field then keeps the dialog open with its message.
void GraphDialogsTest::return_presses_ok() {
    QFETCH(bool, plot_dialog);
    QFETCH(QString, widget);
    GraphSettings s;
    // The common base class serves both dialogs, as it offers the tabs and the confirmed settings.
    // What belongs to the plot dialog is asked after a cast at the end.
    std::unique_ptr<GraphBaseDlg> d;
    if (plot_dialog) d = std::make_unique<GraphTabDlg>(s, equations, 1, 1, &parser, "plot");
    else d = std::make_unique<GraphPrefDlg>(s, &parser, "pref");
    d->show();
    QWidget* target = d->findChild<QWidget*>(widget);
    QVERIFY2(target != nullptr, qPrintable(widget));
    // Finds the page that holds the target and brings it to the front, so that the key goes to a
    // visible widget.
    for (int i = 0; i < d->tabs()->count(); ++i)
        if (d->tabs()->widget(i)->isAncestorOf(target)) d->tabs()->setCurrentIndex(i);
    // A field takes a constant, so the variable x is refused, whichever widget receives the
    // Return.
    set_text(d.get(), "var_from", "x");
    DialogScript script;
    script.answer_box();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(heading(script.seen.value(0).text), QStringLiteral("Not a valid from value"));
    QVERIFY(d->isVisible());
    QCOMPARE(d->confirmed_settings().varmin, -1.0);
    // The upper end is still 1, so -pi makes a valid range and the second Return closes the
    // dialog.
    set_text(d.get(), "var_from", "-pi");
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->confirmed_settings().varmin, -3.141592653589793);
    // Return in the list must leave the proposed variable as it was.
    if (auto* plot = qobject_cast<GraphTabDlg*>(d.get())) QCOMPARE(plot->request().variable, 1);
}

void GraphDialogsTest::parameter_label_reads_parameter() {
    GraphSettings s;
    const int second = 1;
    GraphTabDlg d(s, equations, 1, second, &parser, "plot");
    QStringList texts;
    // Gathers the labels of all pages, shown or not, so no page needs to be brought to the front.
    for (QLabel* l : d.findChildren<QLabel*>()) texts << l->text();
    QVERIFY(texts.contains("Parameter"));
    QVERIFY(!texts.contains("Paramter"));
    QVERIFY(texts.contains("Set parameter values"));
    QVERIFY(texts.contains("Value"));
    // The line break is part of the label's text and must match.
    QVERIFY(texts.contains("Variable to\nplot against"));
}

void GraphDialogsTest::texts_show_whole_in_the_bold_font() {
    GraphSettings s;
    const int second = 1;
    {
        GraphTabDlg d(s, equations, 1, second, &parser, "plot");
        // Both types use the second equation, so both value labels carry text in place of "N/A",
        // and the two rounds cover the polar and the cartesian wording.
        for (const char* type : {"Parametric polar", "Parametric"}) {
            d.show();
            // check_texts_fit() leaves the last page in front, and the type buttons are on the
            // first.
            d.tabs()->setCurrentIndex(0);
            choose(&d, "Set graph type", type);
            check_texts_fit(&d);
        }
    }
    GraphPrefDlg p(s, &parser, "pref");
    check_texts_fit(&p);
}

// The focus is asked of the dialog, not of the window system: the plot
// dialog opens on its variable list, the preferences on their first field.
void GraphDialogsTest::dialogs_open_with_the_focus_on_their_list_or_field() {
    GraphSettings s;
    GraphPrefDlg pref(s, &parser, "pref");
    pref.show();
    QCOMPARE(pref.focusWidget(), field(&pref, "var_from"));

    const int second = 1;
    GraphTabDlg plot(s, equations, 1, second, &parser, "plot");
    plot.show();
    auto* list = plot.findChild<QListWidget*>("plot_variable");
    QCOMPARE(plot.focusWidget(), list);
    // The item must be selected as well as current, so that the user sees which variable is
    // chosen.
    QVERIFY(list->currentItem() != nullptr && list->currentItem()->isSelected());
}

void GraphDialogsTest::field_messages_say_why_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("message");
    // Ends the messages for a text that is not a constant expression. A spacing of 0 is well
    // formed, so its message gives the reason without this line.
    const QString form =
        "A field takes a number or a constant expression, such as 0.5, 1E-3 (E for the exponent) or pi/4.";
    QTest::newRow("decimal comma") << "var_to=0,5"
                                   << "Not a valid to value\nA comma is not a decimal point: use a point for "
                                      "decimals, as in 0.5.\n" + form;
    // 2x is read as a product, so the message can name x as the cause.
    QTest::newRow("a variable") << "var_from=2x"
                                << "Not a valid from value\nx is a variable, and a field takes a constant.\n" + form;
    QTest::newRow("spacing not positive") << "xtic_field=0"
                                          << "Not a valid horizontal tic spacing value\nA spacing must be greater "
                                             "than 0.";
}

void GraphDialogsTest::field_messages_say_why() {
    QFETCH(QString, edit);
    QFETCH(QString, message);
    GraphSettings s;
    GraphPrefDlg d(s, &parser, "pref");
    d.show();
    d.tabs()->setCurrentIndex(1);
    // Done for all rows, though just one is about the spacing. In the other two the tic field
    // stays empty, but the variable range is checked first, so its message is the one that
    // appears.
    choose(&d, "Horizontal tics", "Manual spacing");
    set_text(&d, edit.section('=', 0, 0).toUtf8().constData(), edit.section('=', 1));
    DialogScript script;
    script.answer_box();
    QTest::mouseClick(button(&d, "OK"), Qt::LeftButton);
    QCOMPARE(script.seen.size(), 1);
    // The whole text counts here, where the other tests compare the first line through heading().
    QCOMPARE(script.seen[0].text, message);
    QVERIFY(d.isVisible());
}

ZYM_WIDGET_TEST_MAIN(GraphDialogsTest)
#include "graph_dialogs_test.moc"
