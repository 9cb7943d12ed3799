#pragma once
// Tracing the curves of a graph window with a marker: which curve it is
// on and where (the value of the curve's plot variable), moving it along
// the curve by pixels and to the other curves, and the root, minimum,
// maximum or intersection found near it. It works on the scene's curves
// and the view with its plot area, so it is tested without a window; the
// window draws the marker and says where it is.

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

#include "plot/curve_search.h"
#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

class CurveSource;
class GraphScene;

/// A point found near the marker, as the status line says it.
struct TraceFinding {
    CurveFind kind = CurveFind::Root;
    int plot = 0;     ///< the curve the marker is on
    int other = -1;   ///< the curve met, for an intersection
    CurveFound point;
};

class GraphTrace {
public:
    explicit GraphTrace(const GraphScene& scene) : scene_(scene) {}

    bool on() const { return plot_ >= 0; }
    /// The curve the marker is on; -1 when trace is off.
    int plot() const { return plot_; }
    /// The value of the curve's plot variable at the marker.
    double t() const { return t_; }
    /// The marker's point; undefined where the curve is.
    PlotPoint point() const;
    /// Whether the marker's curve is Cartesian (its variable is x).
    bool on_cartesian() const;
    /// The last point found, until the marker moves.
    const std::optional<TraceFinding>& finding() const { return finding_; }

    /// Puts the marker on the curve that passes nearest the pixel, when one
    /// passes within a few pixels; false (nothing changes) otherwise.
    bool start_at(QPointF pixel, const ViewRange& view, const QRectF& area);
    /// Puts the marker on the first curve, at the middle of the view.
    bool start(const ViewRange& view, const QRectF& area);
    void stop();
    /// Moves the marker along its curve by about `pixels` on the screen
    /// (backwards when negative), within a polar or parametric curve's range.
    void step(double pixels, const ViewRange& view, const QRectF& area);
    /// Moves the marker to the next (+1) or previous (-1) curve, to its
    /// point at the same x or nearest the marker.
    void next_curve(int direction, const ViewRange& view, const QRectF& area);
    /// Looks for a point near the marker and, when one is found, moves the
    /// marker there (on its own curve) and keeps it as the finding.
    std::optional<TraceFinding> find(CurveFind kind, const ViewRange& view, const QRectF& area);

private:
    const GraphScene& scene_;
    int plot_ = -1;
    double t_ = 0.0;
    std::optional<TraceFinding> finding_;

    CurveSource* source(int plot) const;
    /// The value of the plot variable of `plot` whose point lies nearest
    /// the data point, and how many pixels away; none when there is none.
    struct Near {
        double t;
        double pixels;
    };
    std::optional<Near> nearest_on(int plot, const PlotPoint& target, const ViewRange& view, const QRectF& area) const;
    void move_to(int plot, double t);
};

}  // namespace zym
