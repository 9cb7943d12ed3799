#pragma once
// The pixel positions of everything a graph window draws, for one window
// size: plot area, axes, tic and grid segments, label baselines, legend
// boxes and the curves' points and segments. Pure arithmetic on its inputs, so it is the
// same for the screen, the printer and an exported file.

#include <QLine>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <optional>
#include <vector>

#include "plot/plot_sampler.h"
#include "plot/segment_clip.h"
#include "plot/tic_spacing.h"
#include "plot/view_range.h"

/// The four range labels, in this order.
enum RangeLabel { LABEL_XMIN, LABEL_XMAX, LABEL_YMIN, LABEL_YMAX, LABEL_COUNT };

struct LayoutInput {
    int width = 0;        ///< W
    int height = 0;       ///< H
    int menu_height = 0;  ///< M
    int text_height = 0;  ///< h
    ViewRange view;
    TicLine xtics;
    TicLine ytics;
    std::optional<TicLine> xgrid;  ///< none: grid off
    std::optional<TicLine> ygrid;
    QPoint label_offsets[LABEL_COUNT];
};

/// One curve in pixels: one entry per table point, none where undefined.
using PixelCurve = std::vector<std::optional<PixelPoint>>;

struct GraphLayout {
    PixelRect area;  ///< the plot area, in fractional pixels
    QLine x_axis;
    QLine y_axis;
    QVector<QLine> tics;
    QVector<QLine> grid;
    QPoint labels[LABEL_COUNT];
    QVector<QRect> legend_boxes;
    std::vector<PixelCurve> curves;
    /// Each curve as the segments it draws: every pair of neighbouring
    /// defined points, cut to the plot area and turned into whole pixels.
    std::vector<QVector<QLine>> curve_lines;

    /// The plot area as whole pixels.
    QRect area_rect() const;
};

/// The layout for the input and the plots' tables (one legend box each).
GraphLayout compute_layout(const LayoutInput& in, const std::vector<const PlotTable*>& plots);

/// The label offsets for the labels' widths and the text height: the
/// horizontal labels centred below their point, the vertical ones to its left.
void set_label_offsets(LayoutInput& in, const int widths[LABEL_COUNT]);
