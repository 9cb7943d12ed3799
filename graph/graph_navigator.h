#pragma once
// Moving the view of a graph window as the user asks: zoom and pan by
// steps, the wheel, dragging, the rubber band, the first view, fitting
// every curve, equal scales. It works on the view range and the plot area
// in pixels alone, so every step is tested without a window; the window
// shows each accepted view.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

/// The data point at a pixel of the plot area, and the pixel of a data point.
QPointF data_at(const ViewRange& view, const QRectF& area, QPointF pixel);
QPointF pixel_at(const ViewRange& view, const QRectF& area, double x, double y);

class GraphNavigator {
public:
    /// The plot area in pixels at the moment of asking.
    using AreaOf = std::function<QRectF()>;
    /// Called after each accepted view, the view already in place.
    using ViewShown = std::function<void()>;

    GraphNavigator(AreaOf area, ViewShown shown);

    /// Starts over at a first view, without calling back.
    void reset(const ViewRange& home);
    const ViewRange& view() const { return view_; }
    const ViewRange& home() const { return home_; }
    bool equal_scales() const { return equal_scales_; }

    /// Shows the view (made equal in scale when equal scales are on); a
    /// view the navigation refuses leaves everything as it is.
    void set_view(const ViewRange& view);
    void zoom_in();
    void zoom_out();
    /// Moves the view by a tenth of its size per step.
    void move_view(int right_steps, int up_steps);
    void go_home();
    /// The view that covers every table.
    void fit(const std::vector<const PlotTable*>& tables);
    void set_equal_scales(bool on);

    /// Zooms about the point under the pixel, one step per 120 of the
    /// wheel's angle; false when the wheel did not turn.
    bool wheel(QPointF at, double angle);
    /// A press starts a pan (left button) or a rubber band (right button,
    /// or left with Shift).
    void press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    /// A pan follows the pointer, measured from the press.
    void drag_to(QPoint at);
    /// A rubber band of a few pixels is a click; a larger one zooms to it.
    void release(QPoint at);
    /// The rectangle of the rubber band being dragged.
    std::optional<QRect> rubber_band() const;

    QPointF data_at(QPointF pixel) const { return zym::data_at(view_, area_(), pixel); }
    QPointF pixel_at(double x, double y) const { return zym::pixel_at(view_, area_(), x, y); }

private:
    enum class Drag { None, Pan, Rubber };

    AreaOf area_;
    ViewShown shown_;
    ViewRange home_;
    ViewRange view_;
    bool equal_scales_ = false;
    Drag drag_ = Drag::None;
    QPoint press_at_;
    QPoint drag_at_;
    ViewRange press_view_;

    void show(const ViewRange& view);
};

}  // namespace zym
