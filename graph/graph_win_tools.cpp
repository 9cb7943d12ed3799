// The tools of a graph window: its title, Delete graph's question, trace
// with its marker and the points found near it, Copy value, the menu of the
// tools that the right button and the menu key open, and the table of
// values.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include <cmath>

#include "graph/graph_win.h"
#include "graph/value_table_dlg.h"
#include "picture/graph_texts.h"
#include "plot/curve_source.h"
#include "plot/view_navigation.h"
#include "workbench/exact_number.h"

namespace zym {

namespace {

/// Pixels a Shift+arrow moves the marker.
constexpr double LONG_STEP_PIXELS = 10;
/// The length of each arm of the marker's cross, in pixels.
constexpr double MARKER_ARM = 9;
/// Pixels the marker may stand beyond the plot area before the view follows it.
constexpr double FOLLOW_SLACK = 3;
/// The most characters of the curves' names a title shows.
constexpr int TITLE_CURVE_CHARS = 80;

QString tr_text(const char* s) { return graph_msg::graph_text(s); }

// The switch has no default, so compilers can warn when a new kind is not handled. The return
// after it serves a value outside the enumerators; found_format() and not_found_format() are built
// alike.
HistoryCommand command_of(CurveFind kind) {
    switch (kind) {
        case CurveFind::Root: return HistoryCommand::graph_root;
        case CurveFind::Minimum: return HistoryCommand::graph_minimum;
        case CurveFind::Maximum: return HistoryCommand::graph_maximum;
        case CurveFind::Intersection: return HistoryCommand::graph_intersection;
    }
    return HistoryCommand::graph_root;
}

// The texts differ in what they take: the one for an intersection is filled with two legends, x
// and y, the others with one legend, x and y. find_near_marker() must pick the matching call.
const char* found_format(CurveFind kind) {
    switch (kind) {
        case CurveFind::Root: return graph_msg::FOUND_ROOT;
        case CurveFind::Minimum: return graph_msg::FOUND_MINIMUM;
        case CurveFind::Maximum: return graph_msg::FOUND_MAXIMUM;
        case CurveFind::Intersection: return graph_msg::FOUND_INTERSECTION;
    }
    return graph_msg::FOUND_ROOT;
}

const char* not_found_format(CurveFind kind) {
    switch (kind) {
        case CurveFind::Root: return graph_msg::NO_ROOT;
        case CurveFind::Minimum: return graph_msg::NO_MINIMUM;
        case CurveFind::Maximum: return graph_msg::NO_MAXIMUM;
        case CurveFind::Intersection: return graph_msg::NO_INTERSECTION;
    }
    return graph_msg::NO_ROOT;
}

bool is_extremum(CurveFind kind) { return kind == CurveFind::Minimum || kind == CurveFind::Maximum; }

}  // namespace

// ---------------------------------------------------------------------------
// Title and Delete graph

void GraphWin::set_number(int n) {
    number_ = n;
    update_title();
}

QString GraphWin::curves_text() const { return curve_names_.join(tr_text(graph_msg::TITLE_CURVE_SEPARATOR)); }

void GraphWin::update_title() {
    QString curves = curves_text();
    // The ellipsis counts towards the limit: a text of 95 characters becomes its first 79 and the
    // ellipsis, 80 in all. Only the title is cut; ask_delete() shows the names in full.
    if (curves.size() > TITLE_CURVE_CHARS) curves = curves.left(TITLE_CURVE_CHARS - 1) + QChar(0x2026);
    // Both arguments go into one arg() call, which replaces them in a single pass. Chained calls
    // would take a percent sign with a digit in a curve's name for a place marker.
    setWindowTitle(tr_text(graph_msg::WINDOW_TITLE_FORMAT).arg(QString::number(number_), curves));
}

void GraphWin::ask_delete() {
    QMessageBox box(QMessageBox::Question, tr_text(graph_msg::DELETE_CAPTION),
                    tr_text(graph_msg::DELETE_QUESTION).arg(QString::number(number_), curves_text()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    // Enter answers Yes, while Escape or closing the box counts as No.
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes) delete_pressed();
}

// ---------------------------------------------------------------------------
// Menus

void GraphWin::build_trace_menu() {
    QMenu* menu = menubar_->addMenu(tr_text(graph_msg::TRACE_MENU));
    const auto item = [&](const char* text, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(tr_text(text));
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item(graph_msg::TRACE_ITEM, QKeySequence(Qt::Key_T), [this] { toggle_trace(); });
    item(graph_msg::TRACE_TEN_LEFT_ITEM, QKeySequence(Qt::SHIFT | Qt::Key_Left), [this] { trace_step(-LONG_STEP_PIXELS); });
    item(graph_msg::TRACE_TEN_RIGHT_ITEM, QKeySequence(Qt::SHIFT | Qt::Key_Right), [this] { trace_step(LONG_STEP_PIXELS); });
    // Escape only ends trace, whereas T switches it. With the finding cleared as well, the status
    // line returns to the cursor's coordinates.
    QAction* end = item(graph_msg::TRACE_END_ITEM, QKeySequence(Qt::Key_Escape), [this] {
        trace_.stop();
        finding_text_.clear();
        trace_changed();
    });
    menu->addSeparator();
    QAction* root = item(graph_msg::FIND_ROOT_ITEM, QKeySequence(Qt::Key_R), [this] { find_near_marker(CurveFind::Root); });
    QAction* low = item(graph_msg::FIND_MINIMUM_ITEM, QKeySequence(Qt::Key_N), [this] { find_near_marker(CurveFind::Minimum); });
    QAction* high = item(graph_msg::FIND_MAXIMUM_ITEM, QKeySequence(Qt::Key_X), [this] { find_near_marker(CurveFind::Maximum); });
    QAction* meet = item(graph_msg::FIND_INTERSECTION_ITEM, QKeySequence(Qt::Key_I),
                         [this] { find_near_marker(CurveFind::Intersection); });
    menu->addSeparator();
    // The standard key follows the platform's own copy shortcut, such as Ctrl+C on Windows.
    QAction* copy = item(graph_msg::COPY_VALUE_ITEM, QKeySequence::Copy, [this] { copy_value(); });

    // The menu of the right button and the menu key holds the same items.
    tools_menu_ = new QMenu(this);
    tools_menu_->setObjectName(QStringLiteral("context_menu"));
    // These are the same action objects as in the menu bar, so captions, shortcuts and slots are
    // shared. Adding them here does not pass their ownership to this menu.
    tools_menu_->addActions({root, low, high, meet});
    tools_menu_->addSeparator();
    tools_menu_->addAction(copy);
    // A separate action without a shortcut: the one in the Graph menu holds Ctrl+T, and a second
    // action with that key in the same window would make it ambiguous.
    QAction* table = tools_menu_->addAction(tr_text(graph_msg::TABLE_ITEM));
    connect(table, &QAction::triggered, this, [this] { show_value_table(); });
    tools_menu_->addSeparator();
    tools_menu_->addAction(end);
}

void GraphWin::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    // The right button opens the menu on its release, once it is known to
    // be a click and not a rubber band (clicked()).
    if (event->reason() == QContextMenuEvent::Mouse) return;
    // The menu key gives no position of interest, so the menu opens at the trace marker, or in the
    // middle of the plot area when trace is off or the marker's point is undefined.
    QPointF at = layout().area_rect().center();
    if (trace_.on()) {
        const PlotPoint p = trace_.point();
        if (!is_undefined(p)) at = navigator_.pixel_at(p.x, p.y);
    }
    tools_menu_->popup(mapToGlobal(at.toPoint()));
}

// ---------------------------------------------------------------------------
// Trace

void GraphWin::toggle_trace() {
    finding_text_.clear();
    if (trace_.on()) trace_.stop();
    else trace_.start(navigator_.view(), layout().area_rect());
    trace_changed();
}

void GraphWin::arrow(int right_steps, int up_steps) {
    if (!trace_.on()) {
        navigator_.move_view(right_steps, up_steps);
        return;
    }
    // One arrow press is one pixel across, and up or down changes to another curve instead of
    // moving the marker vertically.
    if (right_steps != 0) trace_step(right_steps);
    if (up_steps != 0) trace_curve(up_steps);
}

void GraphWin::trace_step(double pixels) {
    // The Shift+arrow items call this directly and not through arrow(), so it tests for itself;
    // with trace off they do nothing.
    if (!trace_.on()) return;
    // A finding left in place would hide the marker's new coordinates, since trace_status()
    // prefers it.
    finding_text_.clear();
    trace_.step(pixels, navigator_.view(), layout().area_rect());
    follow_marker();
    trace_changed();
}

// Expects trace to be on, which arrow() has tested before it calls.
void GraphWin::trace_curve(int direction) {
    finding_text_.clear();
    trace_.next_curve(direction, navigator_.view(), layout().area_rect());
    follow_marker();
    trace_changed();
}

void GraphWin::clicked(QPoint at, Qt::MouseButton button) {
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    // Works with trace on or off. If the call returns false, the last finding's text stays as it
    // is.
    if (trace_.start_at(at, navigator_.view(), layout().area_rect())) {
        finding_text_.clear();
        trace_changed();
    }
    // Opens after the marker has been placed, so that a search chosen from the menu starts from
    // the clicked curve. popup() returns at once and does not wait for a choice.
    if (button == Qt::RightButton) tools_menu_->popup(mapToGlobal(at));
}

void GraphWin::follow_marker() {
    const PlotPoint p = trace_.point();
    // An undefined point has no place to follow, so the view stays where it is.
    if (is_undefined(p)) return;
    // A point on the edge (a maximum that tops the automatic range) still
    // counts as in view.
    const QRectF area = layout().area_rect().adjusted(-FOLLOW_SLACK, -FOLLOW_SLACK, FOLLOW_SLACK, FOLLOW_SLACK);
    const QPointF pixel = navigator_.pixel_at(p.x, p.y);
    if (area.contains(pixel)) return;
    // The marker's point goes to the middle of the view along each axis it
    // has left.
    const ViewRange& v = navigator_.view();
    // An axis the marker has not left gets 0 and keeps its range. With x from 0 to 10 and the
    // marker at 10.5, well beyond the right edge, dx is 10.5 - 5 = 5.5 and the view becomes 5.5 to
    // 15.5. The sign comes from the data values, so it does not matter that pixels count
    // downwards.
    const double dx = pixel.x() < area.left() || pixel.x() > area.right() ? p.x - (v.xmin + v.xmax) / 2 : 0;
    const double dy = pixel.y() < area.top() || pixel.y() > area.bottom() ? p.y - (v.ymin + v.ymax) / 2 : 0;
    navigator_.set_view(pan_by(v, dx, dy));
}

// The marker is painted over the scene and is no part of its layout, so a repaint is enough and
// the layout is kept.
void GraphWin::trace_changed() {
    update_status();
    update();
}

void GraphWin::find_near_marker(CurveFind kind) {
    const QRectF area = layout().area_rect();
    // A search may be asked for while trace is off, and then starts it. If it cannot start there
    // is no curve to search, and the status line is left alone.
    if (!trace_.on() && !trace_.start(navigator_.view(), area)) return;
    const QString legend = scene_.legend(trace_.plot());
    const std::optional<TraceFinding> found = trace_.find(kind, navigator_.view(), area);
    if (!found) {
        // A failed search is told in the status line only; point_found is not emitted.
        finding_text_ = tr_text(not_found_format(kind)).arg(legend);
        trace_changed();
        return;
    }
    const QString x = exact_text(found->point.x), y = exact_text(found->point.y);
    // A negative index means that no second curve is involved; its legend then stays empty, also
    // in the reported point.
    const QString other = found->other >= 0 ? scene_.legend(found->other) : QString();
    finding_text_ = kind == CurveFind::Intersection ? tr_text(found_format(kind)).arg(legend, other, x, y)
                                                    : tr_text(found_format(kind)).arg(legend, x, y);
    follow_marker();
    trace_changed();
    GraphPointFound point;
    point.command = command_of(kind);
    point.curve = legend;
    point.other = other;
    // The parameter is reported only where it differs from x. For a Cartesian curve point.t keeps
    // its initial state.
    if (!trace_.on_cartesian()) point.t = found->point.t;
    point.x = found->point.x;
    point.y = found->point.y;
    // Sent last, so that a receiver finds the view and the status line already showing the result.
    emit point_found(point);
}

QString GraphWin::trace_status() const {
    // The text of the last search, found or not, stands until a step, a change of curve or the end
    // of trace clears it.
    if (!finding_text_.isEmpty()) return finding_text_;
    const PlotPoint p = trace_.point();
    const QString undefined = tr_text(graph_msg::TRACE_UNDEFINED);
    // Each coordinate is tested by itself, so one that is not finite is replaced by the word for
    // undefined while the other still shows its number.
    const auto shown = [&](double v) { return std::isfinite(v) ? number(v) : undefined; };
    const QString legend = scene_.legend(trace_.plot());
    // On a Cartesian curve t takes the place of x, so only y is given beside it; the other types
    // show t, x and y.
    if (trace_.on_cartesian()) return tr_text(graph_msg::TRACE_STATUS).arg(legend, number(trace_.t()), shown(p.y));
    return tr_text(graph_msg::TRACE_STATUS_PARAMETER).arg(legend, number(trace_.t()), shown(p.x), shown(p.y));
}

QString GraphWin::value_text() const {
    // A finding goes before the marker's point. For x² - 4 a root found at 2 gives its x, 2, while
    // the minimum at (0, -4) gives its y, -4.
    if (const std::optional<TraceFinding>& f = trace_.finding())
        return exact_text(is_extremum(f->kind) ? f->point.y : f->point.x);
    if (!trace_.on()) return {};
    const PlotPoint p = trace_.point();
    if (is_undefined(p)) return {};
    return exact_text(p.x) + QStringLiteral(", ") + exact_text(p.y);
}

void GraphWin::copy_value() {
    const QString text = value_text();
    // With nothing to copy, the clipboard keeps what it holds.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

void GraphWin::draw_marker(QPainter& painter) const {
    if (!trace_.on()) return;
    const PlotPoint p = trace_.point();
    if (is_undefined(p)) return;
    const QPointF at = navigator_.pixel_at(p.x, p.y);
    // The clip, pen and brush set here must not carry over to the rubber band, which paintEvent()
    // draws next with the same painter.
    painter.save();
    // Clipped to the canvas below the menu bar, not to the plot area, so
    // that a marker on the area's edge (a maximum at the top) shows whole.
    painter.setClipRect(QRect(0, menu_height(), width(), canvas_size().height() - menu_height()));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(screen_colours(palette()).ink, 1.5));
    painter.setBrush(Qt::NoBrush);
    // The arms reach 9 pixels each way, so the cross spans 18; the circle has a radius of 4.5,
    // like the ring around a marked point.
    painter.drawLine(at - QPointF(MARKER_ARM, 0), at + QPointF(MARKER_ARM, 0));
    painter.drawLine(at - QPointF(0, MARKER_ARM), at + QPointF(0, MARKER_ARM));
    painter.drawEllipse(at, MARKER_ARM / 2, MARKER_ARM / 2);
    painter.restore();
}

// ---------------------------------------------------------------------------
// Table of values

ValueTableDlg* GraphWin::show_value_table() {
    // table_ is a QPointer and turns null when the dialog deletes itself on closing, so a non-null
    // value means it still exists. That dialog is only brought to the front; it is not handed the
    // present range.
    if (table_ != nullptr) {
        table_->raise();
        table_->activateWindow();
        return table_;
    }
    TableSource source;
    const std::vector<const PlotTable*> tables = scene_.tables();
    for (int i = 0; i < static_cast<int>(tables.size()); ++i) {
        const std::shared_ptr<CurveSource>& s = tables[static_cast<std::size_t>(i)]->source;
        // Copying the shared pointer keeps the curve's source alive for as long as the table holds
        // it. A plot without a source is entered too, as Cartesian with a null source, so that
        // curves and legends keep the same indices.
        source.curves.push_back({s != nullptr ? s->type() : GraphType::Cartesian, s});
        source.legends << scene_.legend(i);
    }
    // Cartesian curves over the visible x range; otherwise the first polar
    // or parametric curve's own range of t.
    source.from = navigator_.view().xmin;
    source.to = navigator_.view().xmax;
    for (const TableCurve& c : source.curves) {
        // The first curve that is neither Cartesian nor without a source decides. Beside sin x in
        // a view from -10 to 10, a polar curve with t from 0 to 6.28 makes the table run from 0 to
        // 6.28.
        if (c.source == nullptr || c.type == GraphType::Cartesian) continue;
        source.from = c.source->tmin();
        source.to = c.source->tmax();
        break;
    }
    table_ = new ValueTableDlg(this, number_, std::move(source), format_.sig_figs, format_.sci_notation);
    table_->setAttribute(Qt::WA_DeleteOnClose);
    table_->show();
    return table_;
}

}  // namespace zym
