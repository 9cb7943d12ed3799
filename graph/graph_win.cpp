#include "graph/graph_win.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <algorithm>

#include "dialogs/error_box.h"
#include "graph/graph_texts.h"

namespace {

/// How long a print program may take before it is stopped.
constexpr int PRINT_PROGRAM_TIMEOUT_MS = 60000;

QString format_range_value(double v) { return QString::asprintf(graph_msg::RANGE_LABEL_FORMAT, v); }

}  // namespace

PrintProgramResult run_print_program(const QString& program, const QString& file, int timeout_ms) {
    QProcess process;
    process.setProgram(program);
    process.setArguments({file});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted())
        return {false, QString::fromUtf8(graph_msg::PRINT_PROGRAM_NOT_STARTED).arg(program)};
    if (!process.waitForFinished(timeout_ms)) {
        process.kill();
        process.waitForFinished();
        return {false, QString::fromUtf8(graph_msg::PRINT_PROGRAM_TIMEOUT).arg(program)};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {false, QString::fromUtf8(graph_msg::PRINT_PROGRAM_CRASHED).arg(program)};
    if (process.exitCode() != 0)
        return {false, QString::fromUtf8(graph_msg::PRINT_PROGRAM_FAILED).arg(program).arg(process.exitCode())};
    return {};
}

GraphWin::GraphWin(PlotTable table, const GraphSettings& settings, const QString& first_text,
                   const QString& second_text, QPrinter* printer, const QString& print_program, const char* name)
    : QWidget(nullptr), printer_(printer), print_program_(print_program) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setWindowTitle(QString::fromUtf8(graph_msg::WINDOW_TITLE));
    build_menu();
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
}

QColor GraphWin::plot_colour(int p) {
    static const Qt::GlobalColor COLOURS[MAX_PLOTS] = {Qt::red, Qt::blue, Qt::green, Qt::yellow, Qt::cyan};
    return QColor(COLOURS[std::clamp(p, 0, MAX_PLOTS - 1)]);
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
    plots_.push_back({std::move(table), settings, QString::fromStdString(legend)});
    if (plot_count() == 1) {
        auto_ = settings.auto_;
        set_range();
        resize(800, 500);
    } else {
        update();
    }
    update_layout();
    return true;
}

void GraphWin::set_range() {
    const Plot& first = plots_.front();
    view_ = view_range(first.settings, first.table.points);
    const double bounds[LABEL_COUNT] = {view_.xmin, view_.xmax, view_.ymin, view_.ymax};
    const QFontMetrics metrics(font());
    int widths[LABEL_COUNT];
    for (int i = 0; i < LABEL_COUNT; ++i) {
        range_labels_[i] = format_range_value(bounds[i]);
        widths[i] = metrics.horizontalAdvance(range_labels_[i]);
    }
    input_.text_height = metrics.height();
    set_label_offsets(input_, widths);

    const GraphSettings& s = first.settings;
    input_.view = view_;
    input_.xtics = tic_spacing(view_.xmin, view_.xmax, s.xtic);
    input_.ytics = tic_spacing(view_.ymin, view_.ymax, s.ytic);
    input_.xgrid.reset();
    input_.ygrid.reset();
    if (s.xgrid >= 0) input_.xgrid = tic_spacing(view_.xmin, view_.xmax, s.xgrid);
    if (s.ygrid >= 0) input_.ygrid = tic_spacing(view_.ymin, view_.ymax, s.ygrid);
}

void GraphWin::ensure_layout() const {
    if (input_.width != width() || input_.height != height()) update_layout();
}

void GraphWin::update_layout() const {
    const int menu_height = menubar_->sizeHint().height();
    menubar_->setGeometry(0, 0, width(), menu_height);
    input_.width = width();
    input_.height = height();
    input_.menu_height = menu_height;
    std::vector<const PlotTable*> tables;
    for (const Plot& p : plots_) tables.push_back(&p.table);
    layout_ = compute_layout(input_, tables);
}

// ---------------------------------------------------------------------------
// Drawing

void GraphWin::draw(QPainter& painter, bool colours) const {
    ensure_layout();
    painter.save();
    // The layout was measured in screen pixels: the text keeps that pixel
    // height on every device, so it scales with the rest of the drawing.
    QFont text_font = font();
    text_font.setPixelSize(QFontInfo(font()).pixelSize());
    painter.setFont(text_font);

    const QRect area = layout_.area_rect();
    painter.setClipRect(area.adjusted(0, 0, 1, 1));
    // The axis pen is wider than the pen of the tics and grid lines, on
    // paper too; it is black, so printer mode stays without colours.
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(layout_.x_axis);
    painter.drawLine(layout_.y_axis);
    painter.setPen(QPen());
    painter.drawLines(layout_.tics);
    painter.drawLines(layout_.grid);
    painter.setClipping(false);

    for (int i = 0; i < LABEL_COUNT; ++i) painter.drawText(layout_.labels[i], range_labels_[i]);
    for (int p = 0; p < plot_count(); ++p) {
        painter.setPen(colours ? QPen(plot_colour(p)) : QPen());
        painter.drawText(layout_.legend_boxes[p], Qt::AlignCenter, plots_[static_cast<std::size_t>(p)].legend);
    }
    for (int p = 0; p < plot_count(); ++p) {
        painter.setPen(colours ? QPen(plot_colour(p), 2) : QPen());
        painter.drawLines(layout_.curve_lines[static_cast<std::size_t>(p)]);
    }
    painter.restore();
}

void GraphWin::render(QPainter& painter, const QSize& target, bool colours) const {
    if (width() <= 0 || height() <= 0) return;
    const double scale = std::min(static_cast<double>(target.width()) / width(),
                                  static_cast<double>(target.height()) / height());
    painter.save();
    painter.scale(scale, scale);
    draw(painter, colours);
    painter.restore();
}

void GraphWin::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, true);
}

void GraphWin::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update_layout();
}

void GraphWin::closeEvent(QCloseEvent* event) {
    event->accept();
    emit deleteGraph(false, this);
}

void GraphWin::delete_pressed() { emit deleteGraph(true, this); }

// ---------------------------------------------------------------------------
// Printing and export

bool GraphWin::paint_on(QPaintDevice& device, bool colours) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    render(painter, QSize(device.width(), device.height()), colours);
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
        if (paint_on(printer, false)) return true;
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
    const bool painted = dir.isValid() && paint_on(printer, false);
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
    if (!file.isEmpty()) export_to(file);
}

bool GraphWin::export_to(const QString& file) {
    const QString type = QFileInfo(file).suffix().toLower();
    bool written = false;
    if (type == QLatin1String("pdf")) {
        QPdfWriter writer(file);
        if (printer_ != nullptr) writer.setPageLayout(printer_->pageLayout());
        writer.setResolution(300);
        written = paint_on(writer, false);
    } else if (type == QLatin1String("svg")) {
        written = export_svg(file);
    } else if (type == QLatin1String("png")) {
        written = export_png(file);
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
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(size());
    svg.setViewBox(QRect(QPoint(0, 0), size()));
    svg.setTitle(windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::white);
    render(painter, size(), true);
    if (!painter.end()) return false;
    return out.commit();
}

bool GraphWin::export_png(const QString& file) {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    render(painter, size(), true);
    painter.end();
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG")) return false;
    return out.commit();
}

void GraphWin::show_error(const QString& text) { show_error_box(this, text); }
