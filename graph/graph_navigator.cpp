#include "graph/graph_navigator.h"

#include <cmath>
#include <utility>

#include "plot/view_navigation.h"

namespace zym {

namespace {
/// One wheel step or key press zooms by this factor.
constexpr double ZOOM_STEP = 0.8;
/// The wheel's angle for one step.
constexpr double WHEEL_STEP = 120.0;
/// A rubber band smaller than this many pixels each way is a click.
constexpr int MIN_RUBBER_BAND = 4;
}  // namespace

// Halves of the widths, so that a view at the ends of the doubles maps.
QPointF data_at(const ViewRange& view, const QRectF& area, QPointF pixel) {
    return QPointF(view.xmin + 2 * ((pixel.x() - area.left()) / area.width() * (view.xmax / 2 - view.xmin / 2)),
                   view.ymin + 2 * ((area.bottom() - pixel.y()) / area.height() * (view.ymax / 2 - view.ymin / 2)));
}

QPointF pixel_at(const ViewRange& view, const QRectF& area, double x, double y) {
    return QPointF(area.left() + (x / 2 - view.xmin / 2) / (view.xmax / 2 - view.xmin / 2) * area.width(),
                   area.bottom() - (y / 2 - view.ymin / 2) / (view.ymax / 2 - view.ymin / 2) * area.height());
}

GraphNavigator::GraphNavigator(AreaOf area, ViewShown shown) : area_(std::move(area)), shown_(std::move(shown)) {}

void GraphNavigator::reset(const ViewRange& home) {
    home_ = home;
    view_ = home;
}

void GraphNavigator::show(const ViewRange& view) {
    // A view beyond the widest is shown when it is the first one (a range
    // at the ends of the doubles) or narrower than the one shown.
    const bool is_home =
        view.xmin == home_.xmin && view.xmax == home_.xmax && view.ymin == home_.ymin && view.ymax == home_.ymax;
    if (!is_usable_view(view) && !is_home && !(!is_usable_view(view_) && is_narrower_view(view, view_))) return;
    view_ = view;
    shown_();
}

void GraphNavigator::set_view(const ViewRange& view) {
    if (!equal_scales_) return show(view);
    const QRectF area = area_();
    show(zym::equal_scales(view, area.width(), area.height()));
}

void GraphNavigator::zoom_in() {
    set_view(zoom_about(view_, view_.xmin / 2 + view_.xmax / 2, view_.ymin / 2 + view_.ymax / 2, ZOOM_STEP));
}

void GraphNavigator::zoom_out() {
    set_view(zoom_about(view_, view_.xmin / 2 + view_.xmax / 2, view_.ymin / 2 + view_.ymax / 2, 1 / ZOOM_STEP));
}

void GraphNavigator::move_view(int right_steps, int up_steps) {
    set_view(pan_by(view_, right_steps * (view_.xmax - view_.xmin) / 10, up_steps * (view_.ymax - view_.ymin) / 10));
}

void GraphNavigator::go_home() { set_view(home_); }

void GraphNavigator::fit(const std::vector<const PlotTable*>& tables) { set_view(fit_tables(tables)); }

void GraphNavigator::set_equal_scales(bool on) {
    equal_scales_ = on;
    if (on) set_view(view_);
}

bool GraphNavigator::wheel(QPointF at, double angle) {
    const double steps = angle / WHEEL_STEP;
    if (steps == 0) return false;
    const QPointF centre = data_at(at);
    set_view(zoom_about(view_, centre.x(), centre.y(), std::pow(ZOOM_STEP, steps)));
    return true;
}

void GraphNavigator::press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    press_at_ = drag_at_ = at;
    press_view_ = view_;
    const bool rubber = button == Qt::RightButton || (button == Qt::LeftButton && (modifiers & Qt::ShiftModifier));
    drag_ = rubber ? Drag::Rubber : button == Qt::LeftButton ? Drag::Pan : Drag::None;
}

void GraphNavigator::drag_to(QPoint at) {
    drag_at_ = at;
    if (drag_ != Drag::Pan) return;
    // Measured from the press, so a long drag gathers no rounding.
    const QRectF a = area_();
    const QPoint moved = drag_at_ - press_at_;
    show(pan_by(press_view_, -moved.x() / a.width() * (press_view_.xmax - press_view_.xmin),
                moved.y() / a.height() * (press_view_.ymax - press_view_.ymin)));
}

void GraphNavigator::release(QPoint at) {
    if (drag_ == Drag::Rubber) {
        const QRect band = QRect(press_at_, at).normalized();
        if (band.width() >= MIN_RUBBER_BAND && band.height() >= MIN_RUBBER_BAND) {
            const QPointF a = data_at(band.topLeft()), b = data_at(band.bottomRight());
            set_view(zoom_to(view_, a.x(), a.y(), b.x(), b.y()));
        }
    }
    drag_ = Drag::None;
}

std::optional<QRect> GraphNavigator::rubber_band() const {
    if (drag_ != Drag::Rubber) return std::nullopt;
    return QRect(press_at_, drag_at_).normalized();
}

}  // namespace zym
