#pragma once
// What zymc's plot command hands to the part of zymc that draws: the curves
// as shown, their legends, the view and the page. The interface is Qt Core
// only, so the program that draws nothing links no painting.

#include <QString>

#include <memory>
#include <vector>

#include "config/settings.h"
#include "plot/plot_table.h"
#include "plot/view_range.h"

class QCoreApplication;

namespace zym {

/// One plot as it is drawn into its file.
struct PlotDrawing {
    GraphSettings settings;
    ViewRange view;
    std::vector<PlotTable> curves;  ///< each sampled again for the view
    std::vector<QString> legends;   ///< one a curve
    int width = 800;                ///< SVG and PNG canvas, in pixels
    int height = 500;
    PrinterConfig printer;          ///< the paper and orientation of a PDF
};

/// Draws plots into files, with Qt's painting.
class PlotDrawer {
public:
    virtual ~PlotDrawer() = default;
    /// The application a run that may plot needs: painting and fonts need a
    /// GUI one, on the offscreen platform when no other is asked for.
    virtual std::unique_ptr<QCoreApplication> application(int& argc, char** argv) const = 0;
    /// Whether the file name's ending names a picture type that is written.
    virtual bool knows_file_type(const QString& file) const = 0;
    /// Writes the picture into the file, or as PNG to standard output when
    /// the name is "-"; false when it could not be written.
    virtual bool write(const PlotDrawing& drawing, const QString& file) const = 0;
};

}  // namespace zym
