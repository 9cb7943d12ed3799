#pragma once
// zymc's drawer: the graph picture of a plot written to PDF, SVG or PNG
// through Qt's painting, on the offscreen platform when no display is asked
// for. Only the drawing program links it.

#include "cli/plot_drawer.h"

namespace zym {

class PictureDrawer : public PlotDrawer {
public:
    std::unique_ptr<QCoreApplication> application(int& argc, char** argv) const override;
    bool knows_file_type(const QString& file) const override;
    bool write(const PlotDrawing& drawing, const QString& file) const override;
};

}  // namespace zym
