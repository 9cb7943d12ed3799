#pragma once
// The picture of a graph: axes, tics with their numbers, grid, range
// labels, legends and curves, drawn with a painter on any paint device
// (a window, an image, a printer, a PDF or SVG file). It needs Qt's
// painting alone, never a widget, so a program without a display draws the
// same picture as the window.

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>

#include <vector>

#include "config/settings.h"
#include "picture/graph_colours.h"
#include "picture/graph_layout.h"

class QPaintDevice;
class QPainter;
class QPen;

namespace zym {

/// The most plots one picture holds.
inline constexpr int MAX_PLOTS = 5;

/// One curve of the picture.
struct PicturePlot {
    const PlotTable* curve = nullptr;  ///< the points drawn (not owned)
    QString legend;
};

/// How the picture is drawn on its device.
struct PictureStyle {
    /// true on the screen and in PNG and SVG files; false on paper and in
    /// PDF files: everything black, each curve with its own dash pattern.
    bool colours = true;
    /// The ground, ink and curve colours when `colours` is true: white
    /// paper unless the screen's palette gives others.
    GraphColours palette = paper_colours();
    /// Positions of axes, tics and texts in whole pixels (screen, PNG);
    /// false keeps their fractions (paper, PDF, SVG).
    bool whole_pixels = true;
};

class GraphPicture {
public:
    ViewRange view;
    GraphSettings settings;  ///< the tic and grid spacings of the first plot
    std::vector<PicturePlot> plots;
    bool tic_labels = true;
    QFont font;

    /// The height of text on the device, as layout() measures it.
    double text_height(const QPaintDevice& device, bool whole_pixels) const;
    /// The layout on a canvas of the given size in the device's units, text
    /// measured for that device (so it keeps its size on paper), with
    /// `menu_height` kept free at the top.
    GraphLayout layout(const QSizeF& canvas, double menu_height, const QPaintDevice& device, bool whole_pixels) const;
    /// Draws a layout made by layout() for the painter's device.
    void draw(QPainter& painter, const GraphLayout& layout, const PictureStyle& style) const;
    /// Both steps for a canvas that fills the painter's device from its
    /// top left corner.
    void paint(QPainter& painter, const QSizeF& canvas, const PictureStyle& style) const;

    /// Whether the legend of a plot is too long for its room in the layout
    /// (it is then drawn elided, and the window shows it whole as a tool tip).
    bool legend_elided(const GraphLayout& layout, int plot, const QPaintDevice& device) const;

    /// The colour of plot p on paper (graph_colours.h).
    static QColor colour(int p);
    /// The dash pattern of plot p on paper.
    static Qt::PenStyle dash(int p);

private:
    static QPen curve_pen(int p, const PictureStyle& style, double unit);
    void draw_legend(QPainter& painter, const GraphLayout& layout, const PictureStyle& style, double unit) const;
};

}  // namespace zym
