#include "graph/graph_output.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <algorithm>

#include "dialogs/error_box.h"
#include "graph/graph_win.h"
#include "graph/print_program.h"
#include "picture/graph_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {
/// How long a print program may take before it is stopped.
constexpr int PRINT_PROGRAM_TIMEOUT_MS = 60000;
/// The bounds of the export choices: an image up to 8 times the window's
/// pixels (a 1920 x 1080 window gives 15360 x 8640), a PDF from screen to
/// fine print resolution.
constexpr double MIN_PNG_SCALE = 0.25;
constexpr double MAX_PNG_SCALE = 8;
constexpr int MIN_PDF_RESOLUTION = 72;
constexpr int MAX_PDF_RESOLUTION = 2400;
}  // namespace

GraphOutput::GraphOutput(GraphWin& window, QPrinter* printer, const QString& print_program)
    : window_(window), printer_(printer), print_program_(print_program) {}

void GraphOutput::render(QPainter& painter, const QSize& target, bool colours) const {
    // In colour the picture is the window's, the menu bar's room included,
    // so an exported image matches the screen pixel for pixel; on paper
    // the picture fills the page.
    window_.scene().render(painter, target, colours ? window_.menu_height() : 0, colours);
}

// On paper the picture fills the printable area with its own aspect, text
// keeping its size, drawn with exact coordinates.
bool GraphOutput::paint_paper(QPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    render(painter, QSize(device.width(), device.height()), false);
    return painter.end();
}

void GraphOutput::print() {
    if (printer_ == nullptr) return;
    QPrintDialog dialog(printer_, &window_);
    if (dialog.exec() != QDialog::Accepted) return;
    print_page(*printer_);
}

bool GraphOutput::print_page(QPrinter& printer) {
    if (print_program_.isEmpty()) {
        if (paint_paper(printer)) return true;
        show_error(text(graph_msg::PRINT_FAILED));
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
        show_error(text(graph_msg::PRINT_FAILED));
        return false;
    }
    const PrintProgramResult result = run_print_program(print_program_, file, PRINT_PROGRAM_TIMEOUT_MS);
    if (!result.ok) show_error(result.message);
    return result.ok;
}

void GraphOutput::ask_and_export() {
    QWidget* parent = &window_;
    const QString file = QFileDialog::getSaveFileName(parent, text(graph_msg::EXPORT_CAPTION), QString(),
                                                      text(graph_msg::EXPORT_FILTER));
    if (file.isEmpty()) return;
    // An image asks for its size, a PDF file for its resolution; Cancel
    // there exports nothing.
    ExportOptions options;
    const QString type = QFileInfo(file).suffix().toLower();
    bool ok = true;
    if (type == QLatin1String("png"))
        options.png_scale = QInputDialog::getDouble(parent, text(graph_msg::EXPORT_CAPTION),
                                                    text(graph_msg::EXPORT_SCALE),
                                                    window_.devicePixelRatioF(), MIN_PNG_SCALE, MAX_PNG_SCALE, 2, &ok);
    else if (type == QLatin1String("pdf"))
        options.pdf_resolution = QInputDialog::getInt(parent, text(graph_msg::EXPORT_CAPTION),
                                                      text(graph_msg::EXPORT_RESOLUTION),
                                                      options.pdf_resolution, MIN_PDF_RESOLUTION,
                                                      MAX_PDF_RESOLUTION, 100, &ok);
    if (ok) export_to(file, options);
}

bool GraphOutput::export_to(const QString& file, const ExportOptions& options) {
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
                                                         : window_.devicePixelRatioF());
    } else {
        show_error(text(graph_msg::EXPORT_UNKNOWN_TYPE));
        return false;
    }
    if (!written) show_error(text(graph_msg::EXPORT_FAILED));
    return written;
}

bool GraphOutput::export_svg(const QString& file) const {
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    const QSize canvas = window_.canvas_size();
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(canvas);
    svg.setViewBox(QRect(QPoint(0, 0), canvas));
    svg.setResolution(window_.logicalDpiX());
    svg.setTitle(window_.windowTitle());
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
    window_.scene().paint_exact(painter, canvas);
    if (!painter.end()) return false;
    return out.commit();
}

bool GraphOutput::export_png(const QString& file, double scale) const {
    const QSize canvas = window_.canvas_size();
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

void GraphOutput::show_error(const QString& text) const { show_error_box(&window_, text); }

}  // namespace zym
