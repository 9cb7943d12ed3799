#include "graph/graph_win.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include "dialogs/error_box.h"
#include "graph/print_program.h"
#include "engine/number_format.h"
#include "picture/graph_texts.h"
#include "plot/shown_curve.h"
#include "plot/curve_source.h"
#include "plot/view_navigation.h"

namespace {

/// How long a print program may take before it is stopped.
constexpr int PRINT_PROGRAM_TIMEOUT_MS = 60000;

/// One wheel step or key press zooms by this factor.
constexpr double ZOOM_STEP = 0.8;
/// A rubber band smaller than this many pixels each way is a click.
constexpr int MIN_RUBBER_BAND = 4;
/// How close, in pixels, the cursor must be to a curve to show its point.
constexpr double NEAR_CURVE_PIXELS = 8;
/// The bounds of the export choices: an image up to 8 times the window's
/// pixels (a 1920 x 1080 window gives 15360 x 8640), a PDF from screen to
/// fine print resolution.
constexpr double MIN_PNG_SCALE = 0.25;
constexpr double MAX_PNG_SCALE = 8;
constexpr int MIN_PDF_RESOLUTION = 72;
constexpr int MAX_PDF_RESOLUTION = 2400;
}  // namespace

GraphWin::GraphWin(PlotTable table, const GraphSettings& settings, const QString& first_text,
                   const QString& second_text, QPrinter* printer, const QString& print_program, const char* name,
                   CoordinateFormat format)
    : QWidget(nullptr), format_(format), printer_(printer), print_program_(print_program) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(graph_msg::WINDOW_TITLE));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    picture_.font = font();
    build_menu();
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status_line"));
    status_->setContentsMargins(6, 0, 6, 0);
    add_plot(std::move(table), settings, first_text, second_text);
}

GraphWin::~GraphWin() = default;

void GraphWin::build_menu() {
    menubar_ = new QMenuBar(this);
    menubar_->setNativeMenuBar(false);
    QMenu* menu = menubar_->addMenu(QString::fromUtf8(graph_msg::GRAPH_MENU));
    QAction* del = menu->addAction(QString::fromUtf8(graph_msg::DELETE_ITEM));
    del->setShortcut(Qt::Key_Delete);
    connect(del, &QAction::triggered, this, &GraphWin::delete_pressed);
    QAction* print = menu->addAction(QString::fromUtf8(graph_msg::PRINT_ITEM));
    print->setShortcut(Qt::CTRL | Qt::Key_P);
    connect(print, &QAction::triggered, this, &GraphWin::printPlot);
    QAction* exp = menu->addAction(QString::fromUtf8(graph_msg::EXPORT_ITEM));
    exp->setShortcut(Qt::CTRL | Qt::Key_E);
    connect(exp, &QAction::triggered, this, &GraphWin::export_graph);
    build_view_menu();
}

void GraphWin::build_view_menu() {
    QMenu* menu = menubar_->addMenu(QString::fromUtf8(graph_msg::VIEW_MENU));
    const auto item = [&](const char* text, QList<QKeySequence> keys, auto slot) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setShortcuts(keys);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item(graph_msg::ZOOM_IN_ITEM, {Qt::Key_Plus, Qt::Key_Equal}, [this] { zoom_in(); });
    item(graph_msg::ZOOM_OUT_ITEM, {Qt::Key_Minus}, [this] { zoom_out(); });
    item(graph_msg::MOVE_LEFT_ITEM, {Qt::Key_Left}, [this] { move_view(-1, 0); });
    item(graph_msg::MOVE_RIGHT_ITEM, {Qt::Key_Right}, [this] { move_view(1, 0); });
    item(graph_msg::MOVE_UP_ITEM, {Qt::Key_Up}, [this] { move_view(0, 1); });
    item(graph_msg::MOVE_DOWN_ITEM, {Qt::Key_Down}, [this] { move_view(0, -1); });
    item(graph_msg::FIRST_VIEW_ITEM, {Qt::Key_Home}, [this] { go_home(); });
    menu->addSeparator();
    item(graph_msg::FIT_ALL_ITEM, {Qt::Key_F}, [this] { fit_all(); });
    equal_item_ = item(graph_msg::EQUAL_SCALES_ITEM, {Qt::Key_S}, [this] { set_equal_scales(equal_item_->isChecked()); });
    equal_item_->setCheckable(true);
    tic_labels_item_ =
        item(graph_msg::TIC_LABELS_ITEM, {Qt::Key_L}, [this] { set_tic_labels(tic_labels_item_->isChecked()); });
    tic_labels_item_->setCheckable(true);
    tic_labels_item_->setChecked(true);
}

bool GraphWin::add_plot(PlotTable table, const GraphSettings& settings, const QString& first_text,
                        const QString& second_text) {
    if (table.undefined) undefined_ = true;
    if (plot_count() >= MAX_PLOTS) {
        show_error(QString::fromUtf8(graph_msg::TOO_MANY_PLOTS));
        return false;
    }
    const std::string legend =
        legend_text(graph_type(settings), first_text.toStdString(), second_text.toStdString());
    plots_.push_back({std::move(table), PlotTable(), settings, QString::fromStdString(legend)});
    if (plot_count() == 1) {
        // The first view is the defined one: the first plot's range.
        home_ = view_range(settings, plots_.front().table.points);
        view_ = home_;
        picture_.view = view_;
        picture_.settings = settings;
        resize(800, 500 + status_->sizeHint().height());
    }
    rebuild_picture();
    resample();
    return true;
}

void GraphWin::rebuild_picture() {
    picture_.plots.clear();
    for (const Plot& p : plots_) picture_.plots.push_back({&p.shown, p.legend});
    layout_stale_ = true;
}

// ---------------------------------------------------------------------------
// The view

QSize GraphWin::canvas_size() const { return QSize(width(), std::max(0, height() - status_->sizeHint().height())); }

int GraphWin::menu_height() const { return menubar_->sizeHint().height(); }

int GraphWin::text_height() const { return static_cast<int>(std::ceil(QFontMetricsF(font(), this).height())); }

const GraphLayout& GraphWin::layout() const {
    if (layout_stale_ || layout_size_ != canvas_size()) {
        layout_ = picture_.layout(canvas_size(), menu_height(), *this, true);
        layout_size_ = canvas_size();
        layout_stale_ = false;
    }
    return layout_;
}

void GraphWin::relayout() {
    layout_stale_ = true;
    update();
}

void GraphWin::resample() {
    for (Plot& p : plots_) p.shown = ::shown_curve(p.table, home_, view_, 0.9 * width());
    relayout();
}

void GraphWin::show_view(const ViewRange& view) {
    if (!is_usable_view(view)) return;
    view_ = view;
    picture_.view = view_;
    resample();
    if (cursor_inside_) track_cursor(cursor_);
}

void GraphWin::set_view(const ViewRange& view) {
    const QRectF area = layout().area_rect();
    show_view(equal_scales_ ? equal_scales(view, area.width(), area.height()) : view);
}

void GraphWin::zoom_in() {
    set_view(zoom_about(view_, (view_.xmin + view_.xmax) / 2, (view_.ymin + view_.ymax) / 2, ZOOM_STEP));
}

void GraphWin::zoom_out() {
    set_view(zoom_about(view_, (view_.xmin + view_.xmax) / 2, (view_.ymin + view_.ymax) / 2, 1 / ZOOM_STEP));
}

void GraphWin::move_view(int right_steps, int up_steps) {
    set_view(pan_by(view_, right_steps * (view_.xmax - view_.xmin) / 10, up_steps * (view_.ymax - view_.ymin) / 10));
}

void GraphWin::go_home() { set_view(home_); }

void GraphWin::fit_all() {
    std::vector<const PlotTable*> tables;
    for (const Plot& p : plots_) tables.push_back(&p.table);
    set_view(fit_tables(tables));
}

void GraphWin::set_equal_scales(bool on) {
    equal_scales_ = on;
    equal_item_->setChecked(on);
    if (on) set_view(view_);
}

void GraphWin::set_tic_labels(bool on) {
    picture_.tic_labels = on;
    tic_labels_item_->setChecked(on);
    relayout();
}

QPointF GraphWin::data_at(QPointF pixel) const {
    const QRectF a = layout().area_rect();
    return QPointF(view_.xmin + (pixel.x() - a.left()) / a.width() * (view_.xmax - view_.xmin),
                   view_.ymin + (a.bottom() - pixel.y()) / a.height() * (view_.ymax - view_.ymin));
}

QPointF GraphWin::pixel_at(double x, double y) const {
    const QRectF a = layout().area_rect();
    return QPointF(a.left() + (x - view_.xmin) / (view_.xmax - view_.xmin) * a.width(),
                   a.bottom() - (y - view_.ymin) / (view_.ymax - view_.ymin) * a.height());
}

// ---------------------------------------------------------------------------
// The status line

QString GraphWin::number(double v) const {
    return QString::fromStdString(format_number(v, format_.sig_figs, format_.sci_notation));
}

void GraphWin::track_cursor(QPointF at) {
    cursor_ = at;
    marked_.reset();
    const QPointF data = data_at(at);
    double best = NEAR_CURVE_PIXELS;
    for (Plot& p : plots_) {
        if (graph_type(p.settings) != GraphType::Cartesian || p.table.source == nullptr) continue;
        CurveSource& source = *p.table.source;
        if (data.x() < source.tmin() || data.x() > source.tmax()) continue;
        const PlotPoint point = source.point(data.x());
        if (is_undefined(point)) continue;
        const double distance = std::fabs(pixel_at(point.x, point.y).y() - at.y());
        if (distance <= best) {
            best = distance;
            marked_ = QPointF(point.x, point.y);
            marked_legend_ = p.legend;
        }
    }
    update_status();
    update();
}

QString GraphWin::status_text() const { return status_->text(); }

void GraphWin::update_status() {
    if (!cursor_inside_) {
        status_->clear();
        return;
    }
    const QPointF data = data_at(cursor_);
    const QString point = QString::fromUtf8(graph_msg::STATUS_POINT).arg(number(data.x()), number(data.y()));
    if (!marked_) {
        status_->setText(point);
        return;
    }
    status_->setText(QString::fromUtf8(graph_msg::STATUS_ON_CURVE)
                         .arg(point, marked_legend_, number(marked_->x()), number(marked_->y())));
}

// ---------------------------------------------------------------------------
// Mouse and wheel

void GraphWin::wheelEvent(QWheelEvent* event) {
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const QPointF at = data_at(event->position());
    set_view(zoom_about(view_, at.x(), at.y(), std::pow(ZOOM_STEP, steps)));
    event->accept();
}

void GraphWin::mousePressEvent(QMouseEvent* event) {
    press_at_ = drag_at_ = event->position().toPoint();
    press_view_ = view_;
    const bool rubber = event->button() == Qt::RightButton ||
                        (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    drag_ = rubber ? Drag::Rubber : event->button() == Qt::LeftButton ? Drag::Pan : Drag::None;
}

void GraphWin::mouseMoveEvent(QMouseEvent* event) {
    cursor_inside_ = true;
    drag_at_ = event->position().toPoint();
    if (drag_ == Drag::Pan) {
        // Measured from the press, so a long drag gathers no rounding.
        const QRectF a = layout().area_rect();
        const QPoint moved = drag_at_ - press_at_;
        show_view(pan_by(press_view_, -moved.x() / a.width() * (press_view_.xmax - press_view_.xmin),
                         moved.y() / a.height() * (press_view_.ymax - press_view_.ymin)));
    }
    track_cursor(event->position());
}

void GraphWin::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == Drag::Rubber) {
        const QRect band = QRect(press_at_, event->position().toPoint()).normalized();
        if (band.width() >= MIN_RUBBER_BAND && band.height() >= MIN_RUBBER_BAND) {
            const QPointF a = data_at(band.topLeft()), b = data_at(band.bottomRight());
            set_view(zoom_to(view_, a.x(), a.y(), b.x(), b.y()));
        }
    }
    drag_ = Drag::None;
    update();
}

void GraphWin::mouseDoubleClickEvent(QMouseEvent*) { go_home(); }

// ---------------------------------------------------------------------------
// Drawing

void GraphWin::render(QPainter& painter, const QSize& target, bool colours) const {
    PictureStyle style;
    style.colours = colours;
    style.whole_pixels = colours;
    // In colour the picture is the window's, the menu bar's room included,
    // so an exported image matches the screen pixel for pixel; on paper
    // the picture fills the page.
    const double top = colours ? menu_height() : 0;
    picture_.draw(painter, picture_.layout(target, top, *painter.device(), style.whole_pixels), style);
}

void GraphWin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const GraphLayout& l = layout();
    picture_.draw(painter, l, PictureStyle());
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (marked_) {
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(pixel_at(marked_->x(), marked_->y()), 4.5, 4.5);
    }
    if (drag_ == Drag::Rubber) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(QColor(0, 0, 255, 30));
        painter.drawRect(QRect(press_at_, drag_at_).normalized());
    }
}

void GraphWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    menubar_->setGeometry(0, 0, width(), menu_height());
    const int status_height = status_->sizeHint().height();
    status_->setGeometry(0, height() - status_height, width(), status_height);
    layout_stale_ = true;
    if (equal_scales_) set_view(view_);
    else resample();
}

void GraphWin::closeEvent(QCloseEvent* event) {
    event->accept();
    emit deleteGraph(false, this);
}

void GraphWin::delete_pressed() { emit deleteGraph(true, this); }

// ---------------------------------------------------------------------------
// Printing and export

// On paper the picture fills the printable area with its own aspect, text
// keeping its size, drawn with exact coordinates.
bool GraphWin::paint_paper(QPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    render(painter, QSize(device.width(), device.height()), false);
    return painter.end();
}

void GraphWin::printPlot() {
    if (printer_ == nullptr) return;
    QPrintDialog dialog(printer_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    print_page(*printer_);
}

bool GraphWin::print_page(QPrinter& printer) {
    if (print_program_.isEmpty()) {
        if (paint_paper(printer)) return true;
        show_error(QString::fromUtf8(graph_msg::PRINT_FAILED));
        return false;
    }
    // The page goes to a PDF file of our own, which the program is given.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("graph.pdf"));
    const QString old_name = printer.outputFileName();
    const QPrinter::OutputFormat old_format = printer.outputFormat();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    const bool painted = dir.isValid() && paint_paper(printer);
    printer.setOutputFileName(old_name);
    if (old_name.isEmpty()) printer.setOutputFormat(old_format);
    if (!painted) {
        show_error(QString::fromUtf8(graph_msg::PRINT_FAILED));
        return false;
    }
    const PrintProgramResult result = run_print_program(print_program_, file, PRINT_PROGRAM_TIMEOUT_MS);
    if (!result.ok) show_error(result.message);
    return result.ok;
}

void GraphWin::export_graph() {
    const QString file = QFileDialog::getSaveFileName(this, QString::fromUtf8(graph_msg::EXPORT_CAPTION), QString(),
                                                      QString::fromUtf8(graph_msg::EXPORT_FILTER));
    if (file.isEmpty()) return;
    // An image asks for its size, a PDF file for its resolution; Cancel
    // there exports nothing.
    ExportOptions options;
    const QString type = QFileInfo(file).suffix().toLower();
    bool ok = true;
    if (type == QLatin1String("png"))
        options.png_scale = QInputDialog::getDouble(this, QString::fromUtf8(graph_msg::EXPORT_CAPTION),
                                                    QString::fromUtf8(graph_msg::EXPORT_SCALE), devicePixelRatioF(),
                                                    MIN_PNG_SCALE, MAX_PNG_SCALE, 2, &ok);
    else if (type == QLatin1String("pdf"))
        options.pdf_resolution = QInputDialog::getInt(this, QString::fromUtf8(graph_msg::EXPORT_CAPTION),
                                                      QString::fromUtf8(graph_msg::EXPORT_RESOLUTION),
                                                      options.pdf_resolution, MIN_PDF_RESOLUTION,
                                                      MAX_PDF_RESOLUTION, 100, &ok);
    if (ok) export_to(file, options);
}

bool GraphWin::export_to(const QString& file, const ExportOptions& options) {
    const QString type = QFileInfo(file).suffix().toLower();
    bool written = false;
    if (type == QLatin1String("pdf")) {
        QPdfWriter writer(file);
        if (printer_ != nullptr) writer.setPageLayout(printer_->pageLayout());
        writer.setResolution(std::clamp(options.pdf_resolution, MIN_PDF_RESOLUTION, MAX_PDF_RESOLUTION));
        written = paint_paper(writer);
    } else if (type == QLatin1String("svg")) {
        written = export_svg(file);
    } else if (type == QLatin1String("png")) {
        written = export_png(file, options.png_scale > 0 ? std::clamp(options.png_scale, MIN_PNG_SCALE, MAX_PNG_SCALE)
                                                         : devicePixelRatioF());
    } else {
        show_error(QString::fromUtf8(graph_msg::EXPORT_UNKNOWN_TYPE));
        return false;
    }
    if (!written) show_error(QString::fromUtf8(graph_msg::EXPORT_FAILED));
    return written;
}

bool GraphWin::export_svg(const QString& file) {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QSize canvas = canvas_size();
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(canvas);
    svg.setViewBox(QRect(QPoint(0, 0), canvas));
    svg.setResolution(logicalDpiX());
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
    PictureStyle style;
    style.whole_pixels = false;
    picture_.paint(painter, canvas, style);
    if (!painter.end()) return false;
    return out.commit();
}

bool GraphWin::export_png(const QString& file, double scale) {
    const QSize canvas = canvas_size();
    QImage image((QSizeF(canvas) * scale).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(painter, canvas, true);
    painter.end();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG")) return false;
    return out.commit();
}

void GraphWin::show_error(const QString& text) { show_error_box(this, text); }
