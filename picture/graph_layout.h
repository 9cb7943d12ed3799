#pragma once
// The positions of everything a graph draws, for one canvas: plot area,
// axes, tic and grid segments, range and tic labels, legend boxes and the
// curves cut to the plot area. Arithmetic on its inputs and on text widths
// measured by the caller, so it is the same for the screen, the printer and
// an exported file; on the screen positions are whole pixels, on paper and
// in vector files they keep their fractions.

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

#include "plot/axis_labels.h"
#include "plot/plot_sampler.h"
#include "plot/segment_clip.h"
#include "plot/tic_spacing.h"
#include "plot/view_range.h"

namespace zym {

/// The four range labels, in this order.
enum RangeLabel { LABEL_XMIN, LABEL_XMAX, LABEL_YMIN, LABEL_YMAX, LABEL_COUNT };

/// The width of a text in the canvas's units.
using TextWidth = std::function<double(const QString&)>;

struct LayoutInput {
    double width = 0;        ///< W
    double height = 0;       ///< H
    double menu_height = 0;  ///< M: room for a menu bar above the drawing
    double text_height = 0;  ///< h
    bool whole_pixels = true;
    bool tic_labels = true;  ///< numbers at the major tics
    ViewRange view;
    double xtic = 0;    ///< tic spacing asked for, 0: automatic
    double ytic = 0;
    double xgrid = -1;  ///< grid spacing asked for, 0: at the numbered tics, negative: none
    double ygrid = -1;
    std::vector<QString> legends;  ///< one for each curve
};

/// One curve in canvas units: one entry per table point, none where undefined.
using PixelCurve = std::vector<std::optional<PixelPoint>>;

/// A text and the start of its baseline.
struct PlacedText {
    QPointF at;
    QString text;
};

struct GraphLayout {
    PixelRect area;  ///< the plot area
    QLineF x_axis;
    QLineF y_axis;
    QVector<QLineF> tics;
    QVector<QLineF> grid;
    PlacedText labels[LABEL_COUNT];  ///< the range labels
    std::vector<PlacedText> tic_labels;
    double x_label_step = 0;  ///< the spacing of the numbered tics, 0 for none
    double y_label_step = 0;
    QRectF legend_frame;           ///< the legend's box in its corner; empty when there is no room
    QVector<QRectF> legend_boxes;  ///< one line of the legend for each curve
    double legend_sample = 0;      ///< length of the line sample at the start of each line
    double legend_text_room = 0;   ///< the width each legend text may take
    std::vector<PixelCurve> curves;
    /// Each curve as the polylines it draws: runs of defined points, cut to
    /// the plot area; a run leaves off where a point is undefined.
    std::vector<std::vector<QPolygonF>> curve_pieces;

    QRectF area_rect() const;
};

/// The plot area on a canvas of width x height with `menu_height` free at
/// the top.
PixelRect plot_area(double width, double height, double menu_height);

/// The layout for the input and the curves. The numbers of the axes follow
/// the rules of plot/axis_labels.h, the legend those of plot/legend_box.h.
GraphLayout compute_layout(const LayoutInput& in, const std::vector<const PlotTable*>& curves,
                           const TextWidth& width_of);

}  // namespace zym
