#include "plot/curve_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "plot/plot_point.h"

namespace zym {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<Equation> copy_equation(const Equation& source) {
    auto copy = std::make_unique<Equation>();
    Equation::copy_subtree(source.root, copy->root);
    for (const auto& v : source.variables) copy->append_variable(v->name, v->value);
    copy->text = source.text;
    copy->radians = source.radians;
    return copy;
}

}  // namespace

CurveSource::CurveSource(GraphType type, const Equation& f, const Equation* g, int f_var, int g_var, double tmin,
                         double tmax)
    : type_(type), f_(copy_equation(f)), tmin_(tmin), tmax_(tmax) {
    if (g == &f) g_ = f_.get();
    else if (g != nullptr) {
        own_g_ = copy_equation(*g);
        g_ = own_g_.get();
    }
    if (f_var >= 0) f_var_ = f_->variable_at(f_var);
    if (g_ != nullptr && g_var >= 0) g_var_ = g_->variable_at(g_var);
    evaluate_f_.emplace(*f_);
    if (own_g_ != nullptr) evaluate_own_g_.emplace(*own_g_);
    evaluate_g_ = own_g_ != nullptr ? &*evaluate_own_g_ : &*evaluate_f_;
}

CurveSource::~CurveSource() = default;

int CurveSource::first_variable() const {
    for (int i = 0; i < f_->variable_count(); ++i)
        if (f_->variable_at(i) == f_var_) return i + 1;
    return 0;
}

PlotPoint CurveSource::point(double t) {
    if (f_var_ != nullptr) f_var_->value = t;
    if (g_var_ != nullptr) g_var_->value = t;
    try {
        return plot_point(type_, t, *evaluate_f_, evaluate_g_);
    } catch (const error_struct&) {
        // The whole range was sampled once without a stopping error; a
        // value met only now (deep in a zoom) just leaves a gap.
        return type_ == GraphType::Cartesian ? PlotPoint{t, NaN} : PlotPoint{NaN, NaN};
    }
}

namespace {
/// Whether p lies beside the step from a to b: its foot on the line through
/// them falls between them, and it is no further from that line than the
/// step is long.
bool lies_beside_step(const PlotPoint& p, const PlotPoint& a, const PlotPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double along = ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
    const double across = std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length2;
    return along >= 0 && along <= 1 && across <= 1;
}
}  // namespace

bool CurveSource::is_pole_between(double ta, const PlotPoint& a, double tb, const PlotPoint& b, double join_limit) {
    if (type_ == GraphType::Cartesian) {
        if (!(std::fabs(b.y - a.y) > join_limit)) return false;
        const PlotPoint middle = point(ta + (tb - ta) / 2);
        if (is_undefined(middle)) return true;
        // A continuous steep rise passes through the middle values; a pole
        // puts the middle beyond both ends.
        return middle.y < std::min(a.y, b.y) || middle.y > std::max(a.y, b.y);
    }
    // A polar or parametric curve: between two neighbours far apart, a
    // continuous curve passes beside the step that joins them; at a pole
    // the middle lies out beyond one end (both ends run off to infinity
    // along the same asymptote, from opposite sides) or far off the step.
    if (!(std::hypot(b.x - a.x, b.y - a.y) > join_limit)) return false;
    const PlotPoint middle = point(ta + (tb - ta) / 2);
    return is_undefined(middle) || !lies_beside_step(middle, a, b);
}

PlotTable CurveSource::sample(double from, double to, int count, double join_limit) {
    count = std::max(count, 2);
    PlotTable table;
    table.points.reserve(static_cast<std::size_t>(count) + 8);
    const double step = (to - from) / (count - 1);
    double last_t = from;
    for (int i = 0; i < count; ++i) {
        const double t = i == count - 1 ? to : from + i * step;
        const PlotPoint p = point(t);
        if (!table.points.empty() && !is_undefined(p) && !is_undefined(table.points.back()) &&
            is_pole_between(last_t, table.points.back(), t, p, join_limit)) {
            table.points.push_back({NaN, NaN});
            table.undefined = true;
        }
        if (is_undefined(p)) table.undefined = true;
        table.points.push_back(p);
        last_t = t;
    }
    return table;
}

namespace {

/// Points of the first pass that finds where a curve passes the view.
constexpr int SURVEY_POINTS = 4 * PLOT_POINTS;

bool near_view(const PlotPoint& p, const ViewRange& v) {
    // A margin of half the view each way keeps a curve that leaves the view
    // between two survey points.
    const double mx = (v.xmax - v.xmin) / 2, my = (v.ymax - v.ymin) / 2;
    return !is_undefined(p) && p.x >= v.xmin - mx && p.x <= v.xmax + mx && p.y >= v.ymin - my && p.y <= v.ymax + my;
}

}  // namespace

PlotTable CurveSource::sample_visible(const ViewRange& view, int count) {
    const PlotTable survey = sample(tmin_, tmax_, SURVEY_POINTS, HUGE_VAL);
    const double join_limit = std::max(view.xmax - view.xmin, view.ymax - view.ymin);
    const double step = (tmax_ - tmin_) / (SURVEY_POINTS - 1);
    // The runs of survey steps with an end near the view, as ranges of t.
    std::vector<std::pair<double, double>> parts;
    for (int i = 1; i < SURVEY_POINTS; ++i) {
        if (!near_view(survey.points[i - 1], view) && !near_view(survey.points[i], view)) continue;
        const double from = tmin_ + (i - 1) * step, to = i == SURVEY_POINTS - 1 ? tmax_ : tmin_ + i * step;
        if (!parts.empty() && parts.back().second == from) parts.back().second = to;
        else parts.emplace_back(from, to);
    }
    double total = 0;
    for (const auto& [from, to] : parts) total += to - from;
    PlotTable table;
    if (!(total > 0)) return table;
    for (const auto& [from, to] : parts) {
        const int n = std::max(2, static_cast<int>(count * (to - from) / total));
        const PlotTable piece = sample(from, to, n, join_limit);
        if (!table.points.empty()) table.points.push_back({NaN, NaN});
        table.points.insert(table.points.end(), piece.points.begin(), piece.points.end());
        table.undefined = table.undefined || piece.undefined || parts.size() > 1;
    }
    return table;
}

}  // namespace zym
