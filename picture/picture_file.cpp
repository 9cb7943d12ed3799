/*
 * Picks an output format from the file name, then has the picture paint itself through a QPainter
 * onto a PDF page, an SVG drawing or an in-memory image. The file writer opens a QSaveFile and
 * hands it to one of three format writers, which see only a QIODevice. Their success decides
 * whether the output is committed or dropped.
 */
#include "picture/picture_file.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace zym {

namespace {

bool paint_page(const GraphPicture& picture, QPdfWriter& writer) {
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    PictureStyle style;
    style.colours = false;
    style.whole_pixels = false;
    picture.paint(painter, QSizeF(writer.width(), writer.height()), style);
    return painter.end();
}

bool write_pdf(const GraphPicture& picture, QIODevice& out, const PictureFileOptions& options) {
    QPdfWriter writer(&out);
    writer.setPageLayout(options.page);
    writer.setResolution(options.pdf_resolution);
    return paint_page(picture, writer);
}

bool write_svg(const GraphPicture& picture, QIODevice& out, const PictureFileOptions& options) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(options.canvas);
    // A view box equal to the size makes one drawing unit one canvas pixel.
    svg.setViewBox(QRect(QPoint(0, 0), options.canvas));
    svg.setTitle(options.title);
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.fillRect(QRect(QPoint(0, 0), options.canvas), Qt::white);
    PictureStyle style;
    style.whole_pixels = false;
    picture.paint(painter, options.canvas, style);
    return painter.end();
}

}  // namespace

PictureFileType picture_file_type(const QString& file) {
    // Only the part after the last dot counts: "a.svg.PDF" gives "pdf", and a name without a dot
    // ends as Unknown.
    const QString type = QFileInfo(file).suffix().toLower();
    if (type == QLatin1String("pdf")) return PictureFileType::Pdf;
    if (type == QLatin1String("svg")) return PictureFileType::Svg;
    if (type == QLatin1String("png")) return PictureFileType::Png;
    return PictureFileType::Unknown;
}

bool write_picture_png(const GraphPicture& picture, QIODevice& device, const PictureFileOptions& options) {
    // An 800 x 500 canvas at ratio 2 gives 1600 x 1000 pixels; the ratio set below keeps painting
    // in canvas units.
    QImage image((QSizeF(options.canvas) * options.pixel_ratio).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return false;
    image.setDevicePixelRatio(options.pixel_ratio);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::white);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        picture.paint(painter, options.canvas, PictureStyle());
    }
    return image.save(&device, "PNG");
}

bool write_picture_file(const GraphPicture& picture, const QString& file, const PictureFileOptions& options) {
    const PictureFileType type = picture_file_type(file);
    if (type == PictureFileType::Unknown) return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    bool written = false;
    switch (type) {
        case PictureFileType::Pdf: written = write_pdf(picture, out, options); break;
        case PictureFileType::Svg: written = write_svg(picture, out, options); break;
        case PictureFileType::Png: written = write_picture_png(picture, out, options); break;
        case PictureFileType::Unknown: break;
    }
    if (!written) {
        out.cancelWriting();
        return false;
    }
    // Write errors the device met earlier also surface here as false.
    return out.commit();
}

}  // namespace zym
