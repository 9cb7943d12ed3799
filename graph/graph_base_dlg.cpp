/*
 * Builds the range and draw pages that graph dialogs share, and turns their fields back into a
 * GraphSettings. The constructor fills the widgets from work, the copy being edited, and
 * add_shared_pages later puts the finished pages into the tabs. Radio button ids, numbered from 0
 * in each group, link the pages, the handlers that enable fields and the readers that validate
 * them. OK runs apply, which reads into a local copy and stores it in work and confirmed only when
 * every field has passed; a failed field shows an error and keeps the dialog open.
 */
#include "graph/graph_base_dlg.h"

#include <algorithm>

#include <QGroupBox>

#include <QKeyEvent>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "picture/graph_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {


}  // namespace

GraphBaseDlg::GraphBaseDlg(const GraphSettings& settings, EqnParser* parser_, const char* name, QWidget* parent)
    : EqnDialog(parser_, parent, name, true), confirmed(settings), work(settings) {
    setWindowTitle(text(graph_msg::PREF_TITLE));
    name_dialog(this, text(graph_msg::PREF_TITLE));
    setFixedSize(400, 500);
    tabs_ = new QTabWidget(this);
    tabs_->setGeometry(5, 5, 390, 445);
    // The pages are read as the dialog's; each tab names its page.
    tabs_->setAccessibleName(text(graph_msg::PREF_TITLE));
    // Narrower tab padding lets the four page titles of the plot dialog
    // show whole in the 12-point bold font.
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 7px; }"));

    // As in every dialog of the program, the buttons are not default
    // buttons: Return presses the focused button, and elsewhere OK (see
    // keyPressEvent).
    ok_ = new_button(this, text(dialog_msg::OK_BUTTON), QRect(210, 458, 80, 32));
    cancel_ = new_button(this, text(dialog_msg::CANCEL_BUTTON), QRect(300, 458, 80, 32));
    // A longer translation ("Abbrechen") widens a button leftwards; the
    // right margin of 20 pixels stays.
    for (QPushButton* b : {ok_, cancel_}) b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // Cancel is placed first because OK is measured from its new left edge. With both buttons 80
    // wide this gives x = 300 and 210, the positions they were created with; a Cancel of 100 gives
    // 280 and moves OK to 190.
    cancel_->move(width() - 20 - cancel_->width(), cancel_->y());
    ok_->move(cancel_->x() - 10 - ok_->width(), ok_->y());
    connect(ok_, &QPushButton::clicked, this, &GraphBaseDlg::ok_pressed);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    build_range_page();
    build_draw_page();
}

// Separate from the constructor, so the caller decides when these tabs are added and which tabs
// come before them. The pages are created without a parent; addTab gives them to the tab widget.
void GraphBaseDlg::add_shared_pages() {
    tabs_->addTab(range_page, text(graph_msg::RANGE_PAGE));
    tabs_->addTab(draw_page, text(graph_msg::DRAW_PAGE));
}

// ---------------------------------------------------------------------------
// Widgets

QLabel* GraphBaseDlg::make_label(QWidget* page, TranslatableText caption, const QRect& geometry, bool centred) {
    QLabel* label = new_label(page, text(caption), geometry);
    label->setWordWrap(true);
    // Bottom alignment keeps a one-line caption next to the field under it, although the label is
    // tall enough for two lines.
    label->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignBottom);
    return label;
}

void GraphBaseDlg::focus_first_field() { var_from_->setFocus(); }

QLineEdit* GraphBaseDlg::make_field(QLabel* label, double value, const QRect& geometry, const char* name) {
    // The field gets the label's parent, so both sit on the same page and their rectangles use the
    // same coordinates.
    QLineEdit* field = new_number_field(label->parentWidget(), value, geometry);
    field->setObjectName(QString::fromUtf8(name));
    label_field(label, field);
    return field;
}

// Ids follow the order of the list, starting at 0, and the press handlers and the read functions
// test those numbers: reordering a list changes what a choice means. The button rectangles are
// relative to the group box, which also owns the QButtonGroup.
QButtonGroup* GraphBaseDlg::make_group(QWidget* page, TranslatableText title, const QRect& geometry,
                                       std::initializer_list<std::pair<TranslatableText, QRect>> buttons) {
    auto* box = new QGroupBox(text(title), page);
    box->setGeometry(geometry);
    auto* group = new QButtonGroup(box);
    int id = 0;
    for (const auto& [caption, rect] : buttons) {
        auto* radio = new QRadioButton(text(caption), box);
        radio->setGeometry(rect);
        group->addButton(radio, id++);
    }
    return group;
}

// The labels are 20 pixels high where the page layout puts them; the
// 12-point bold font needs two lines for the longer texts, so each label
// reaches 20 pixels further up (into free space) and keeps its bottom edge
// on its field. The tic and grid groups are widened for "Manual spacing",
// and the radio buttons of every group sit below its bold title.
void GraphBaseDlg::build_range_page() {
    range_page = new QWidget;
    range_page->setObjectName(QStringLiteral("range_page"));
    range_group_ = make_group(range_page, graph_msg::SET_RANGE, QRect(40, 10, 160, 80),
                              {{graph_msg::AUTO, QRect(10, 24, 140, 25)}, {graph_msg::MANUAL, QRect(10, 50, 140, 25)}});
    var_from_ = make_field(make_label(range_page, graph_msg::VARIABLE_FROM, QRect(30, 90, 150, 40)),
                           work.varmin, QRect(30, 130, 150, 30), "var_from");
    var_to_ = make_field(make_label(range_page, graph_msg::VARIABLE_TO, QRect(220, 90, 150, 40)),
                         work.varmax, QRect(220, 130, 150, 30), "var_to");
    x_from_ = make_field(make_label(range_page, graph_msg::HORIZONTAL_FROM, QRect(30, 160, 150, 40)),
                         work.xmin, QRect(30, 200, 150, 30), "x_from");
    x_to_ = make_field(make_label(range_page, graph_msg::HORIZONTAL_TO, QRect(220, 160, 150, 40)),
                       work.xmax, QRect(220, 200, 150, 30), "x_to");
    y_from_ = make_field(make_label(range_page, graph_msg::VERTICAL_FROM, QRect(30, 230, 150, 40)),
                         work.ymin, QRect(30, 270, 150, 30), "y_from");
    y_to_ = make_field(make_label(range_page, graph_msg::VERTICAL_TO, QRect(220, 230, 150, 40)),
                       work.ymax, QRect(220, 270, 150, 30), "y_to");

    // The button is checked before the handler is connected, so auto_pressed is called directly to
    // bring the enabled state of the fields in line with the first choice.
    const int range_id = work.auto_ ? 0 : 1;
    range_group_->button(range_id)->setChecked(true);
    on_choice(range_group_, this, &GraphBaseDlg::auto_pressed);
    auto_pressed(range_id);
}

void GraphBaseDlg::build_draw_page() {
    draw_page = new QWidget;
    draw_page->setObjectName(QStringLiteral("draw_page"));
    const auto tic_group = [this](TranslatableText title, const QRect& geometry) {
        return make_group(draw_page, title, geometry,
                          {{graph_msg::AUTO_SPACING, QRect(10, 24, 170, 25)},
                           {graph_msg::MANUAL_SPACING, QRect(10, 50, 170, 25)}});
    };
    // Off comes first here, so automatic is 1 and manual is 2, one higher than in the tic groups.
    const auto grid_group = [this](TranslatableText title, const QRect& geometry) {
        return make_group(draw_page, title, geometry,
                          {{graph_msg::GRID_OFF, QRect(10, 22, 170, 24)},
                           {graph_msg::AUTO_SPACING, QRect(10, 46, 170, 24)},
                           {graph_msg::MANUAL_SPACING, QRect(10, 70, 170, 24)}});
    };
    xtic_group_ = tic_group(graph_msg::HORIZONTAL_TICS, QRect(30, 10, 185, 80));
    xtic_field_ = make_field(make_label(draw_page, graph_msg::HORIZONTAL_TIC_SPACING, QRect(220, 0, 150, 40)),
                             work.xtic, QRect(220, 40, 150, 30), "xtic_field");
    ytic_group_ = tic_group(graph_msg::VERTICAL_TICS, QRect(30, 100, 185, 80));
    ytic_field_ = make_field(make_label(draw_page, graph_msg::VERTICAL_TIC_SPACING, QRect(220, 90, 150, 40)),
                             work.ytic, QRect(220, 130, 150, 30), "ytic_field");
    xgrid_group_ = grid_group(graph_msg::HORIZONTAL_GRID, QRect(30, 200, 185, 95));
    xgrid_field_ = make_field(make_label(draw_page, graph_msg::HORIZONTAL_GRID_SPACING, QRect(220, 205, 150, 40)),
                              work.xgrid, QRect(220, 245, 150, 30), "xgrid_field");
    ygrid_group_ = grid_group(graph_msg::VERTICAL_GRID, QRect(30, 310, 185, 95));
    ygrid_field_ = make_field(make_label(draw_page, graph_msg::VERTICAL_GRID_SPACING, QRect(220, 315, 150, 40)),
                              work.ygrid, QRect(220, 355, 150, 30), "ygrid_field");

    // One number holds both the mode and the spacing. For tics 0 means automatic and any other
    // value is a manual spacing.
    const int xtic_id = work.xtic == 0 ? 0 : 1;
    const int ytic_id = work.ytic == 0 ? 0 : 1;
    // A grid has a third state: a negative value is off, 0 automatic and a positive value manual.
    // So -1 selects button 0, 0 selects button 1 and 0.5 selects button 2 with 0.5 left in the
    // field.
    const int xgrid_id = work.xgrid < 0 ? 0 : work.xgrid == 0 ? 1 : 2;
    const int ygrid_id = work.ygrid < 0 ? 0 : work.ygrid == 0 ? 1 : 2;
    // A spacing field shows its value only for a manual spacing.
    if (xtic_id != 1) xtic_field_->clear();
    if (ytic_id != 1) ytic_field_->clear();
    if (xgrid_id != 2) xgrid_field_->clear();
    if (ygrid_id != 2) ygrid_field_->clear();
    xtic_group_->button(xtic_id)->setChecked(true);
    ytic_group_->button(ytic_id)->setChecked(true);
    xgrid_group_->button(xgrid_id)->setChecked(true);
    ygrid_group_->button(ygrid_id)->setChecked(true);
    // These calls set the first enabled state of each spacing field; they need the fields and
    // groups created above.
    xtic_pressed(xtic_id);
    ytic_pressed(ytic_id);
    xgrid_pressed(xgrid_id);
    ygrid_pressed(ygrid_id);
    on_choice(xtic_group_, this, &GraphBaseDlg::xtic_pressed);
    on_choice(ytic_group_, this, &GraphBaseDlg::ytic_pressed);
    on_choice(xgrid_group_, this, &GraphBaseDlg::xgrid_pressed);
    on_choice(ygrid_group_, this, &GraphBaseDlg::ygrid_pressed);
}

// ---------------------------------------------------------------------------
// Radio buttons

void GraphBaseDlg::auto_pressed(int id) {
    // The choice goes into work at once, unlike the tic and grid choices, which are read from
    // their groups on OK. The copy made in apply_base therefore already carries it, while
    // confirmed stays unchanged until then. The variable range fields stay enabled in both modes.
    work.auto_ = id == 0;
    for (QLineEdit* field : {x_from_, x_to_, y_from_, y_to_}) field->setEnabled(!work.auto_);
}

void GraphBaseDlg::xtic_pressed(int id) { xtic_field_->setEnabled(id == 1); }
void GraphBaseDlg::ytic_pressed(int id) { ytic_field_->setEnabled(id == 1); }
void GraphBaseDlg::xgrid_pressed(int id) { xgrid_field_->setEnabled(id == 2); }
void GraphBaseDlg::ygrid_pressed(int id) { ygrid_field_->setEnabled(id == 2); }

// ---------------------------------------------------------------------------
// Validation

void GraphBaseDlg::fail(TranslatableText message, std::optional<TranslatableText> cause) {
    show_error_box(this, !cause ? text(message) : text(message) + QLatin1Char('\n') + text(*cause));
}

bool GraphBaseDlg::read_field(QLineEdit* field, TranslatableText message, double& value) {
    // Failure is reported through value_error, not the result, so the flag is tested right after
    // each read. The target is overwritten even on failure, which is why callers pass a local
    // variable or a copy and not work itself.
    value = get_field_value(field);
    if (!value_error) return true;
    show_value_error(text(message));
    return false;
}

bool GraphBaseDlg::read_spacing(QLineEdit* field, TranslatableText message, double& value) {
    value = get_field_value(field);
    if (value_error) {
        show_value_error(text(message));
        return false;
    }
    // Zero and negative spacings are refused because those values stand for automatic and off; a
    // typed 0 would otherwise silently switch the mode. NaN fails the comparison as well.
    if (value > 0) return true;
    fail(message, graph_msg::SPACING_NOT_POSITIVE);
    return false;
}

bool GraphBaseDlg::read_tic(QButtonGroup* group, QLineEdit* field, TranslatableText message, double& value) {
    // With automatic chosen the field is not read, so an empty or invalid text in it cannot block
    // OK.
    if (group->checkedId() == 0) {
        value = 0.0;
        return true;
    }
    return read_spacing(field, message, value);
}

bool GraphBaseDlg::read_grid(QButtonGroup* group, QLineEdit* field, TranslatableText message, double& value) {
    // Reverse of the mapping in build_draw_page: off is stored as -1, automatic as 0, and only a
    // manual choice reads the field.
    if (group->checkedId() == 0) {
        value = -1.0;
        return true;
    }
    if (group->checkedId() == 1) {
        value = 0.0;
        return true;
    }
    return read_spacing(field, message, value);
}

bool GraphBaseDlg::read_variable_range() {
    double from = 0, to = 0;
    if (!read_field(var_from_, dialog_msg::BAD_FROM, from) || !read_field(var_to_, dialog_msg::BAD_TO, to))
        return false;
    // Written as a negation so that equal ends, reversed ends and NaN are all refused.
    if (!(from < to)) {
        fail(graph_msg::VARIABLE_RANGE_NOT_POSITIVE);
        return false;
    }
    // Both ends are stored only after both have passed. They go straight into work, so this has to
    // run before apply_base for a new range to reach confirmed.
    work.varmin = from;
    work.varmax = to;
    return true;
}

bool GraphBaseDlg::apply_base() {
    // All reads go into this copy, so a failure halfway, say at the vertical grid, leaves work and
    // confirmed without any of the new values.
    GraphSettings s = work;
    // The range fields are checked even while "Auto" leaves them disabled.
    if (!read_field(x_from_, dialog_msg::BAD_FROM, s.xmin) || !read_field(x_to_, dialog_msg::BAD_TO, s.xmax))
        return false;
    if (!(s.xmin < s.xmax)) {
        fail(graph_msg::RANGE_NOT_POSITIVE);
        return false;
    }
    if (!read_field(y_from_, dialog_msg::BAD_FROM, s.ymin) || !read_field(y_to_, dialog_msg::BAD_TO, s.ymax))
        return false;
    if (!(s.ymin < s.ymax)) {
        fail(graph_msg::RANGE_NOT_POSITIVE);
        return false;
    }
    // Evaluation stops at the first field that fails, so the user sees one error box at a time, in
    // page order.
    if (!read_tic(xtic_group_, xtic_field_, graph_msg::BAD_XTIC, s.xtic) ||
        !read_tic(ytic_group_, ytic_field_, graph_msg::BAD_YTIC, s.ytic) ||
        !read_grid(xgrid_group_, xgrid_field_, graph_msg::BAD_XGRID, s.xgrid) ||
        !read_grid(ygrid_group_, ygrid_field_, graph_msg::BAD_YGRID, s.ygrid))
        return false;
    work = s;
    confirmed = work;
    return true;
}

bool GraphBaseDlg::apply() { return apply_base(); }

void GraphBaseDlg::ok_pressed() {
    // When apply fails, its message has been shown and the dialog stays open with the typed values
    // for correction.
    if (apply()) accept();
}

void GraphBaseDlg::keyPressEvent(QKeyEvent* event) {
    // Return reaches the dialog from a field, a list or a radio button that
    // does not use it (a focused push button takes it itself): it presses
    // OK, as in every other dialog of the program.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ok_pressed();
        // Returning here keeps the base class from handling the same key press again.
        return;
    }
    EqnDialog::keyPressEvent(event);
}

}  // namespace zym
