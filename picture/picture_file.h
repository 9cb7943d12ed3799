#pragma once
// Writing a graph picture into a file, chosen by the file name's ending:
// PDF as printed (black, each curve with its dash pattern, filling the
// page), SVG and PNG in colour at a given canvas size. Qt's painting alone:
// the graph window exports through it and zymc draws through it without a
// display.

#include <QPageLayout>
#include <QSize>
#include <QString>

#include "picture/graph_picture.h"

namespace zym {

enum class PictureFileType { Pdf, Svg, Png, Unknown };

/// The type of a file name's ending (compared without regard to case).
PictureFileType picture_file_type(const QString& file);

struct PictureFileOptions {
    QSize canvas{800, 500};  ///< SVG and PNG: the drawing's size in pixels
    double pixel_ratio = 1.0;  ///< PNG: device pixels per canvas pixel
    QPageLayout page{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};  ///< PDF
    int pdf_resolution = 300;
    QString title;  ///< SVG title
};

/// Writes the whole file or nothing (a file that exists keeps its bytes
/// when the write fails). False when the type is unknown or the write failed.
bool write_picture_file(const GraphPicture& picture, const QString& file, const PictureFileOptions& options);

/// Writes a PNG of the picture to an open device (standard output).
bool write_picture_png(const GraphPicture& picture, QIODevice& device, const PictureFileOptions& options);

}  // namespace zym
