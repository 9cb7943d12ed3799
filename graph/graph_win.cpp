/*
 * Joins the curves of a scene, a navigator that holds the visible range, and a status line into
 * one window. Mouse, wheel and keys go to the navigator, which reports a new view through
 * view_shown(); that samples the curves again, renews the accessible description and brings the
 * cursor's coordinates up to date. Painting reads the scene's layout, so a change to the picture
 * has to pass through relayout() or invalidate the scene itself. Pixel positions are those of the
 * window: the canvas starts at its top left corner, under the menu bar, and ends above the status
 * line.
 */
#include "graph/graph_win.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

#include "dialogs/error_box.h"
#include "engine/print/number_format.h"
#include "graph/graph_accessible.h"
#include "graph/graph_description.h"
#include "picture/graph_texts.h"
#include "plot/coordinate_figures.h"
#include "plot/shown_curve.h"
#include "plot/graph_type.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {
/// A press and release at most this many pixels apart is a click.
constexpr int CLICK_PIXELS = 3;
}  // namespace

GraphWin::GraphWin(PlotTable table, const GraphSettings& settings, const QString& first_text,
                   const QString& second_text, QPrinter* printer, const QString& print_program, const char* name,
                   CoordinateFormat format)
    : QWidget(nullptr),
      scene_(font()),
      navigator_([this] { return layout_area(); }, [this] { view_shown(); }),
      output_(*this, printer, print_program),
      format_(format),
      trace_(scene_) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    expose_as_window(this);
    // Without tracking, moves arrive only while a button is held, and the status line could not
    // follow a free cursor.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    build_menu();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status_line"));
    status_->setContentsMargins(6, 0, 6, 0);
    status_->setAccessibleDescription(graph_msg::graph_text(graph_msg::STATUS_LINE_DESCRIPTION));
    // This comes last because add_plot() needs the widgets made above: it reads the size hints of
    // the status line and the menu bar and may tick equal_item_.
    add_plot(std::move(table), settings, first_text, second_text);
}

GraphWin::~GraphWin() = default;

void GraphWin::build_menu() {
    menubar_ = new QMenuBar(this);
    // The bar stays inside the window on platforms that have a global one, since menu_height()
    // reserves room for it on the canvas.
    menubar_->setNativeMenuBar(false);
    QMenu* menu = menubar_->addMenu(text(graph_msg::GRAPH_MENU));
    QAction* del = menu->addAction(text(graph_msg::DELETE_ITEM));
    del->setShortcut(Qt::Key_Delete);
    connect(del, &QAction::triggered, this, &GraphWin::ask_delete);
    QAction* print = menu->addAction(text(graph_msg::PRINT_ITEM));
    print->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(print, &QAction::triggered, this, &GraphWin::printPlot);
    QAction* exp = menu->addAction(text(graph_msg::EXPORT_ITEM));
    exp->setShortcut(Qt::CTRL | Qt::Key_E);
    connect(exp, &QAction::triggered, this, &GraphWin::export_graph);
    QAction* table = menu->addAction(graph_msg::graph_text(graph_msg::TABLE_ITEM));
    table->setShortcut(Qt::CTRL | Qt::Key_T);
    connect(table, &QAction::triggered, this, [this] { show_value_table(); });
    build_view_menu();
    build_trace_menu();
}

void GraphWin::build_view_menu() {
    QMenu* menu = menubar_->addMenu(text(graph_msg::VIEW_MENU));
    // Takes a list of keys, so one item can answer to several, and returns the action for the
    // items that are made checkable afterwards.
    const auto item = [&](TranslatableText caption, QList<QKeySequence> keys, auto slot) {
        QAction* a = menu->addAction(text(caption));
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The slots below outlive this function. Capturing n by reference is still valid, because n
    // refers to the member and not to a local object.
    GraphNavigator& n = navigator_;
    // On many keyboards plus is Shift with the equals key, so the equals key alone zooms in too.
    item(graph_msg::ZOOM_IN_ITEM, {Qt::Key_Plus, Qt::Key_Equal}, [&n] { n.zoom_in(); });
    item(graph_msg::ZOOM_OUT_ITEM, {Qt::Key_Minus}, [&n] { n.zoom_out(); });
    // While trace is on the arrows move the marker instead (arrow()).
    item(graph_msg::MOVE_LEFT_ITEM, {Qt::Key_Left}, [this] { arrow(-1, 0); });
    item(graph_msg::MOVE_RIGHT_ITEM, {Qt::Key_Right}, [this] { arrow(1, 0); });
    item(graph_msg::MOVE_UP_ITEM, {Qt::Key_Up}, [this] { arrow(0, 1); });
    item(graph_msg::MOVE_DOWN_ITEM, {Qt::Key_Down}, [this] { arrow(0, -1); });
    item(graph_msg::FIRST_VIEW_ITEM, {Qt::Key_Home}, [&n] { n.go_home(); });
    menu->addSeparator();
    item(graph_msg::FIT_ALL_ITEM, {Qt::Key_F}, [this] { navigator_.fit(scene_.tables()); });
    equal_item_ = item(graph_msg::EQUAL_SCALES_ITEM, {Qt::Key_S},
                       [this] { navigator_.set_equal_scales(equal_item_->isChecked()); });
    equal_item_->setCheckable(true);
    tic_labels_item_ = item(graph_msg::TIC_LABELS_ITEM, {Qt::Key_L}, [this] {
        scene_.set_tic_labels(tic_labels_item_->isChecked());
        relayout();
    });
    tic_labels_item_->setCheckable(true);
    // setChecked() does not emit triggered, so this sets the tick without running the slot above.
    tic_labels_item_->setChecked(true);
}

// The scene decides whether there is room. When it refuses, the names, the title and the view are
// left alone, so curve_names_ keeps one entry for each plot in the scene.
bool GraphWin::add_plot(PlotTable table, const GraphSettings& settings, const QString& first_text,
                        const QString& second_text) {
    if (!scene_.add(std::move(table), settings, first_text, second_text)) {
        show_error_box(this, text(graph_msg::TOO_MANY_PLOTS));
        return false;
    }
    // A parametric curve needs both equations to be recognised in the title; for the other types
    // the second text is left out of the name.
    curve_names_ << (is_parametric(graph_type(settings))
                         ? graph_msg::graph_text(graph_msg::CURVE_PAIR).arg(first_text, second_text)
                         : first_text);
    update_title();
    if (scene_.plot_count() == 1) {
        // Leaves a canvas of 800 by 500, because canvas_size() takes the status line's height off
        // again. The size must be set before layout_area() is asked, which works from width() and
        // height().
        resize(800, 500 + status_->sizeHint().height());
        // The first view is the first plot's range; a curve drawn in the
        // plane (polar, parametric) opens with equal scales, so that a
        // circle looks like a circle.
        const QRectF area = layout_area();
        // The argument has been moved into the scene by now, so the range is read from the scene's
        // own table.
        navigator_.reset(first_view(settings, *scene_.tables().front(), area.width(), area.height()));
        if (graph_type(settings) != GraphType::Cartesian) {
            // Ticking the item does not run its slot, so the navigator is told separately on the
            // next line.
            equal_item_->setChecked(true);
            navigator_.set_equal_scales(true);
        }
    }
    // Needed for later curves as well: the view stays, but the new table has to be brought to it.
    resample();
    describe();
    return true;
}

// ---------------------------------------------------------------------------
// The view

QSize GraphWin::canvas_size() const { return QSize(width(), std::max(0, height() - status_->sizeHint().height())); }

// Uses the size hint and not the bar's present height, so the answer also holds before the first
// resize event has placed the bar.
int GraphWin::menu_height() const { return menubar_->sizeHint().height(); }

const GraphLayout& GraphWin::layout() const { return scene_.layout(canvas_size(), menu_height(), *this); }

QRectF GraphWin::layout_area() const {
    const QSize canvas = canvas_size();
    // The corners are passed as points, so the width is right minus left: 60 and 780 give 720,
    // without the extra pixel that QRect's inclusive edges would bring.
    const PixelRect a = plot_area(canvas.width(), canvas.height(), menu_height());
    return QRectF(QPointF(static_cast<double>(a.left), static_cast<double>(a.top)),
                  QPointF(static_cast<double>(a.right), static_cast<double>(a.bottom)));
}

void GraphWin::relayout() {
    scene_.invalidate();
    update();
}

void GraphWin::sample_again(
    const std::function<std::optional<PlotTable>(const PlotTable&, const GraphSettings&)>& again) {
    if (scene_.sample_again(again)) resample();
}

// Has to follow each change of the view, the window's size or the curves, since the scene is given
// all of the home range, the present view and the area's size in pixels.
void GraphWin::resample() {
    scene_.show_view(navigator_.home(), navigator_.view(), layout_area().size());
    relayout();
}

void GraphWin::describe() {
    const GraphDescription d = describe_graph(scene_, navigator_.view(), [this](double v) { return number(v); });
    setAccessibleName(d.name);
    setAccessibleDescription(d.description);
}

void GraphWin::view_shown() {
    resample();
    describe();
    // A cursor that rests at the same pixel now lies over other data, so its coordinates and the
    // marked curve are found again.
    if (cursor_inside_) track_cursor(cursor_);
}

// ---------------------------------------------------------------------------
// The status line

QString GraphWin::number(double v) const {
    return QString::fromStdString(format_number(v, format_.sig_figs, format_.sci_notation));
}

QString GraphWin::number(double v, double pixel) const {
    return QString::fromStdString(
        format_number(shown_coordinate(v, pixel), coordinate_figures(v, pixel), format_.sci_notation));
}

QPointF GraphWin::pixel_size() const {
    // Halves first, so that a view at the ends of the doubles has a size.
    const ViewRange& v = navigator_.view();
    const QRectF area = layout_area();
    // Doubling waits until after the division. A view from -1.7e308 to 1.7e308 has halves 1.7e308
    // apart; over 800 pixels that gives 4.25e305, where the plain difference would overflow. A
    // view from -10 to 10 gives 0.025.
    return QPointF((v.xmax / 2 - v.xmin / 2) / area.width() * 2, (v.ymax / 2 - v.ymin / 2) / area.height() * 2);
}

void GraphWin::track_cursor(QPointF at) {
    cursor_ = at;
    // The mark is set before the status line is written, because update_status() reads the marked
    // point; the repaint then draws its ring.
    scene_.mark_near(at, layout_area());
    update_status();
    update();
}

// Trace has priority over the cursor. Without trace the line is empty until the cursor has been
// seen, then shows its coordinates, followed by the nearby curve's legend and point if one is
// marked.
void GraphWin::update_status() {
    if (trace_.on()) {
        show_status(trace_status());
        return;
    }
    if (!cursor_inside_) {
        show_status(QString());
        return;
    }
    const QPointF data = navigator_.data_at(cursor_);
    const QPointF pixel = pixel_size();
    const QString point =
        text(graph_msg::STATUS_POINT).arg(number(data.x(), pixel.x()), number(data.y(), pixel.y()));
    const std::optional<QPointF> marked = scene_.marked_point();
    if (!marked) {
        show_status(point);
        return;
    }
    show_status(text(graph_msg::STATUS_ON_CURVE)
                    .arg(point, scene_.marked_legend(), number(marked->x(), pixel.x()), number(marked->y(), pixel.y())));
}

void GraphWin::show_status(const QString& text) {
    // The whole text is kept apart from the label's, so that a resize can shorten it afresh and
    // show more of it in a wider window.
    status_text_ = text;
    fit_status();
}

void GraphWin::fit_status() {
    // One line that fits the window: a longer one loses its middle, and
    // the whole text is its tool tip.
    // The line spans the window, also before it is first laid out.
    const int room =
        std::max(0, width() - status_->contentsMargins().left() - status_->contentsMargins().right());
    const QString shown = status_->fontMetrics().elidedText(status_text_, Qt::ElideMiddle, room);
    status_->setText(shown);
    status_->setToolTip(shown == status_text_ ? QString() : status_text_);
}

// ---------------------------------------------------------------------------
// Mouse and wheel

void GraphWin::wheelEvent(QWheelEvent* event) {
    if (navigator_.wheel(event->position(), event->angleDelta().y())) event->accept();
}

void GraphWin::mousePressEvent(QMouseEvent* event) {
    press_at_ = event->position().toPoint();
    press_button_ = event->button();
    navigator_.press(event->position().toPoint(), event->button(), event->modifiers());
}

void GraphWin::mouseMoveEvent(QMouseEvent* event) {
    cursor_inside_ = true;
    // The drag goes first because it can change the view, and the coordinates under the cursor
    // must be read from the new one.
    navigator_.drag_to(event->position().toPoint());
    track_cursor(event->position());
}

void GraphWin::mouseReleaseEvent(QMouseEvent* event) {
    navigator_.release(event->position().toPoint());
    // A press and release within a few pixels is a click, not a drag.
    const QPoint moved = event->position().toPoint() - press_at_;
    // The distance is the sum of both directions: 2 across and 1 down make 3 and count as a click,
    // 2 and 2 make 4 and do not.
    if (event->button() == press_button_ && moved.manhattanLength() <= CLICK_PIXELS)
        clicked(event->position().toPoint(), event->button());
    // A double click does not record a press, so its closing release finds no button here and is
    // not taken for another click.
    press_button_ = Qt::NoButton;
    // Repaints even if the view stayed the same, as a rubber band may just have ended.
    update();
}

void GraphWin::mouseDoubleClickEvent(QMouseEvent*) { navigator_.go_home(); }

// ---------------------------------------------------------------------------
// Drawing

bool GraphWin::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    // A legend cut short shows its whole text.
    const auto* help = static_cast<QHelpEvent*>(event);
    // The text is empty where no shortened legend lies under the cursor; any tip still showing is
    // then taken down.
    const QString whole = scene_.cut_legend_at(layout(), help->pos(), *this);
    if (whole.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), whole, this);
    }
    return true;
}

// Later steps paint over earlier ones: ground, scene, ring, trace marker and last the rubber band.
void GraphWin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const GraphColours colours = screen_colours(palette());
    painter.fillRect(rect(), colours.ground);
    scene_.draw(painter, layout(), colours);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // While trace is on its marker alone shows a curve's point.
    const std::optional<QPointF> marked = trace_.on() ? std::nullopt : scene_.marked_point();
    if (marked) {
        painter.setPen(QPen(colours.ink, 1.5));
        painter.drawEllipse(navigator_.pixel_at(marked->x(), marked->y()), 4.5, 4.5);
    }
    draw_marker(painter);
    if (const std::optional<QRect> band = navigator_.rubber_band()) {
        painter.setPen(QPen(colours.ink, 1, Qt::DashLine));
        QColor band_fill = palette().color(QPalette::Highlight);
        // An alpha of 30 out of 255 is about 12 percent, so the curves stay visible through the
        // band.
        band_fill.setAlpha(30);
        painter.setBrush(band_fill);
        painter.drawRect(*band);
    }
}

void GraphWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menubar_->setGeometry(0, 0, width(), menu_height());
    const int status_height = status_->sizeHint().height();
    status_->setGeometry(0, height() - status_height, width(), status_height);
    fit_status();
    scene_.invalidate();
    // With equal scales the range depends on the shape of the area, so the view is set anew and
    // the navigator's report leads to resample(). Otherwise the range stays and only the sampling
    // has to match the new size.
    if (navigator_.equal_scales()) navigator_.set_view(navigator_.view());
    else resample();
}

void GraphWin::closeEvent(QCloseEvent* event) {
    event->accept();
    // The window is already closing, hence false. It does not delete itself; that is left to the
    // receiver of the signal.
    emit deleteGraph(false, this);
}

void GraphWin::delete_pressed() { emit deleteGraph(true, this); }

QString GraphWin::status_text() const { return status_text_; }

void GraphWin::printPlot() { output_.print(); }

void GraphWin::export_graph() { output_.ask_and_export(); }

}  // namespace zym
