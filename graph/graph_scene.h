#pragma once
// What a graph window shows: its one to five plots, each as plotted and as
// sampled again for the present view, their picture with its layout for
// the window's canvas, and the curve point marked under the cursor. No
// widget: the window, the printer and exported files all draw it.

#include <QFont>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "config/settings.h"
#include "picture/graph_picture.h"
#include "plot/plot_sampler.h"

class QPaintDevice;
class QPainter;
class QRectF;

namespace zym {

class GraphScene {
public:
    explicit GraphScene(const QFont& font);

    /// Adds a plot with its legend made from the equations' texts; false
    /// when the picture is full. The first plot's settings give the tics.
    bool add(PlotTable table, const GraphSettings& settings, const QString& first_text, const QString& second_text);
    int plot_count() const { return static_cast<int>(plots_.size()); }
    const QString& legend(int plot) const { return at(plot).legend; }
    /// The points drawn for a plot: its table, or the visible part sampled again.
    const PlotTable& shown_curve(int plot) const { return at(plot).shown; }
    /// Every plot as plotted.
    std::vector<const PlotTable*> tables() const;

    /// Draws the view, each plot sampled again for it on a plot area of
    /// `area` pixels; `home` is the first view.
    void show_view(const ViewRange& home, const ViewRange& view, const QSizeF& area);
    void set_tic_labels(bool on);
    /// Gives each plot the table that `again` makes from its table and
    /// settings, when it makes one (the list's definitions changed); true
    /// when some plot changed.
    bool sample_again(const std::function<std::optional<PlotTable>(const PlotTable&, const GraphSettings&)>& again);
    /// Makes the next layout() measure again.
    void invalidate() { layout_stale_ = true; }

    /// The layout on the window's canvas, kept until the canvas size or the
    /// picture changes; `top` is the room of the menu bar.
    const GraphLayout& layout(const QSize& canvas, double top, const QPaintDevice& device) const;
    /// Draws a layout made by layout() as on the screen, in the screen's colours.
    void draw(QPainter& painter, const GraphLayout& layout, const GraphColours& colours) const;
    /// Draws the picture onto a canvas of the target's size in the
    /// painter's device, leaving `top` free. `colours` false draws as on paper.
    void render(QPainter& painter, const QSize& target, double top, bool colours) const;
    /// Draws the picture with exact coordinates, as for a vector file.
    void paint_exact(QPainter& painter, const QSize& canvas) const;
    /// The picture with its curves (kept in `curves`) sampled for a canvas
    /// on the device, in the device's own pixels.
    GraphPicture sampled_for(const QPaintDevice& device, const QSizeF& canvas, double top,
                             std::vector<PlotTable>& curves) const;

    /// The whole legend of the line under `at` when it is drawn cut short,
    /// else empty.
    QString cut_legend_at(const GraphLayout& layout, QPointF at, const QPaintDevice& device) const;

    /// Marks the point of a Cartesian curve at the data x of a pixel whose
    /// height is within a few pixels of it (the nearest curve), or none.
    void mark_near(QPointF pixel, const QRectF& area);
    /// The curve point that the status line shows and the window marks.
    std::optional<QPointF> marked_point() const { return marked_; }
    const QString& marked_legend() const { return marked_legend_; }

private:
    struct Plot {
        PlotTable table;  ///< as plotted
        PlotTable shown;  ///< as drawn for the present view
        GraphSettings settings;
        QString legend;
    };

    std::vector<Plot> plots_;
    GraphPicture picture_;
    ViewRange home_;
    mutable GraphLayout layout_;
    mutable QSize layout_size_;
    mutable bool layout_stale_ = true;
    std::optional<QPointF> marked_;
    QString marked_legend_;

    const Plot& at(int plot) const { return plots_[static_cast<std::size_t>(plot)]; }

    void rebuild_picture();
};

}  // namespace zym
