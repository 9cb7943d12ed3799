#include "graph/graph_trace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/graph_navigator.h"
#include "graph/graph_scene.h"
#include "plot/curve_source.h"
#include "plot/curve_trace.h"

namespace zym {

namespace {
/// How close, in pixels, a click must be to a curve to put the marker on it.
constexpr double NEAR_CURVE_PIXELS = 8;
/// How far to each side of a click a Cartesian curve is searched, in pixels.
constexpr double CLICK_REACH_PIXELS = 20;
/// Values of the plot variable tried across a polar or parametric curve's
/// range for the point nearest a pixel.
constexpr int NEAREST_SAMPLES = 2000;
/// The smallest step of a polar or parametric curve's variable, as a share
/// of its range, so that a search always moves on.
constexpr double MIN_STEP_SHARE = 1e-7;

PixelScale scale_of(const ViewRange& view, const QRectF& area) {
    return {area.width() / (view.xmax - view.xmin), area.height() / (view.ymax - view.ymin)};
}

CurveAt curve_at(CurveSource& source) {
    return [&source](double t) { return source.point(t); };
}

}  // namespace

CurveSource* GraphTrace::source(int plot) const {
    if (plot < 0 || plot >= scene_.plot_count()) return nullptr;
    return scene_.tables()[static_cast<std::size_t>(plot)]->source.get();
}

PlotPoint GraphTrace::point() const {
    CurveSource* s = source(plot_);
    if (s == nullptr) return {NAN, NAN};
    return s->point(t_);
}

bool GraphTrace::on_cartesian() const {
    const CurveSource* s = source(plot_);
    return s != nullptr && s->type() == GraphType::Cartesian;
}

void GraphTrace::move_to(int plot, double t) {
    plot_ = plot;
    t_ = t;
    finding_.reset();
}

std::optional<GraphTrace::Near> GraphTrace::nearest_on(int plot, const PlotPoint& target, const ViewRange& view,
                                                       const QRectF& area) const {
    CurveSource* s = source(plot);
    if (s == nullptr) return std::nullopt;
    const PixelScale scale = scale_of(view, area);
    double from = s->tmin(), to = s->tmax();
    int samples = NEAREST_SAMPLES;
    if (s->type() == GraphType::Cartesian) {
        // Its variable is x: only the few pixels beside the target matter.
        const double reach = CLICK_REACH_PIXELS / scale.x;
        from = target.x - reach;
        to = target.x + reach;
        samples = 2 * static_cast<int>(CLICK_REACH_PIXELS) + 1;
    }
    const std::optional<NearestPoint> n = nearest_parameter(curve_at(*s), from, to, target, scale, samples);
    if (!n) return std::nullopt;
    return Near{n->t, n->pixels};
}

bool GraphTrace::start_at(QPointF pixel, const ViewRange& view, const QRectF& area) {
    const QPointF data = data_at(view, area, pixel);
    const PlotPoint target{data.x(), data.y()};
    std::optional<Near> best;
    int best_plot = -1;
    for (int p = 0; p < scene_.plot_count(); ++p) {
        const std::optional<Near> n = nearest_on(p, target, view, area);
        if (n && n->pixels <= NEAR_CURVE_PIXELS && (!best || n->pixels < best->pixels)) {
            best = n;
            best_plot = p;
        }
    }
    if (!best) return false;
    move_to(best_plot, best->t);
    return true;
}

bool GraphTrace::start(const ViewRange& view, const QRectF& area) {
    if (scene_.plot_count() == 0) return false;
    const PlotPoint centre{(view.xmin + view.xmax) / 2, (view.ymin + view.ymax) / 2};
    CurveSource* s = source(0);
    if (s == nullptr) return false;
    if (s->type() == GraphType::Cartesian) {
        move_to(0, centre.x);
        return true;
    }
    const std::optional<Near> n = nearest_on(0, centre, view, area);
    move_to(0, n ? n->t : (s->tmin() + s->tmax()) / 2);
    return true;
}

void GraphTrace::stop() {
    plot_ = -1;
    finding_.reset();
}

void GraphTrace::step(double pixels, const ViewRange& view, const QRectF& area) {
    CurveSource* s = source(plot_);
    if (s == nullptr) return;
    const PixelScale scale = scale_of(view, area);
    if (s->type() == GraphType::Cartesian) {
        move_to(plot_, t_ + pixels / scale.x);
        return;
    }
    const double range = s->tmax() - s->tmin();
    const double dt = parameter_step(curve_at(*s), t_, pixels, scale, range);
    move_to(plot_, std::clamp(t_ + dt, s->tmin(), s->tmax()));
}

void GraphTrace::next_curve(int direction, const ViewRange& view, const QRectF& area) {
    const int count = scene_.plot_count();
    if (!on() || count < 2) return;
    const PlotPoint here = point();
    const bool cartesian_here = on_cartesian();
    const int next = ((plot_ + direction) % count + count) % count;
    CurveSource* s = source(next);
    if (s == nullptr) return;
    if (s->type() == GraphType::Cartesian) {
        // The same x when it is known, else the x of the marker's variable.
        move_to(next, std::isnan(here.x) ? t_ : here.x);
        return;
    }
    if (is_undefined(here)) {
        move_to(next, std::clamp(cartesian_here ? (s->tmin() + s->tmax()) / 2 : t_, s->tmin(), s->tmax()));
        return;
    }
    const std::optional<Near> n = nearest_on(next, here, view, area);
    move_to(next, n ? n->t : (s->tmin() + s->tmax()) / 2);
}

std::optional<TraceFinding> GraphTrace::find(CurveFind kind, const ViewRange& view, const QRectF& area) {
    CurveSource* s = source(plot_);
    if (s == nullptr) return std::nullopt;
    const PixelScale scale = scale_of(view, area);
    SearchSpan span;
    span.start = t_;
    if (s->type() == GraphType::Cartesian) {
        // Near the marker is within the view, step by step of a pixel.
        span.step = 1 / scale.x;
        span.lo = std::min(view.xmin, t_);
        span.hi = std::max(view.xmax, t_);
    } else {
        const double range = s->tmax() - s->tmin();
        span.step = std::max(std::fabs(parameter_step(curve_at(*s), t_, 1, scale, range)), range * MIN_STEP_SHARE);
        span.lo = s->tmin();
        span.hi = s->tmax();
    }
    std::vector<CurveSource*> others;
    for (int p = 0; p < scene_.plot_count(); ++p) others.push_back(p == plot_ ? nullptr : source(p));
    const std::optional<CurveFound> found = find_on_curve(kind, *s, span, others);
    if (!found) return std::nullopt;
    move_to(plot_, found->t);
    finding_ = TraceFinding{kind, plot_, found->other, *found};
    return finding_;
}

}  // namespace zym
