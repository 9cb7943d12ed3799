/*
 * Turns a PlotDrawing into a GraphPicture with its file options and passes both to the picture
 * writers. The GUI application made by application() has to exist before write() paints. The
 * picture points at the drawing's curves instead of owning them, so the drawing must stay
 * unchanged until the writer returns.
 */
#include "cli/picture_drawer.h"

#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>

#include <cstdio>

#include "picture/picture_file.h"

namespace zym {

namespace {

/// The same pages as the printer's configuration keys choose for zym.
QPageLayout page_layout(const PrinterConfig& printer) {
    // Indexed by the paper setting's numeric value, so the order here must match that enum: value
    // 2 picks Letter.
    static constexpr QPageSize::PageSizeId SIZES[] = {QPageSize::A4, QPageSize::B5, QPageSize::Letter,
                                                      QPageSize::Legal, QPageSize::Executive};
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    if (printer.paper) page.setPageSize(QPageSize(SIZES[static_cast<int>(*printer.paper)]));
    if (printer.orientation)
        page.setOrientation(*printer.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                : QPageLayout::Portrait);
    return page;
}

}  // namespace

std::unique_ptr<QCoreApplication> PictureDrawer::application(int& argc, char** argv) const {
    // Set before QGuiApplication is constructed, which picks its platform then; an empty variable
    // counts as unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool PictureDrawer::knows_file_type(const QString& file) const {
    return picture_file_type(file) != PictureFileType::Unknown;
}

bool PictureDrawer::write(const PlotDrawing& drawing, const QString& file) const {
    GraphPicture picture;
    picture.settings = drawing.settings;
    picture.view = drawing.view;
    // Pairs curves and legends by index, so there must be a legend for each curve, and at least
    // one for the title below.
    for (size_t i = 0; i < drawing.curves.size(); ++i) picture.plots.push_back({&drawing.curves[i], drawing.legends[i]});
    PictureFileOptions options;
    options.canvas = QSize(drawing.width, drawing.height);
    options.page = page_layout(drawing.printer);
    options.title = drawing.legends.front();
    if (file != QLatin1String("-")) return write_picture_file(picture, file, options);
    QFile standard_output;
    return standard_output.open(stdout, QIODevice::WriteOnly) && write_picture_png(picture, standard_output, options);
}

}  // namespace zym
