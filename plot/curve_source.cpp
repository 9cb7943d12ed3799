#include "plot/curve_source.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "plot/adaptive_sampler.h"
#include "plot/plot_point.h"

namespace zym {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<Equation> copy_equation(const Equation& source) {
    auto copy = std::make_unique<Equation>();
    copy->copy_subtree(source.root, copy->root);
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

void CurveSource::points(const std::vector<double>& t, std::vector<PlotPoint>& out) {
    out.clear();
    out.reserve(t.size());
    if (type_ == GraphType::Cartesian || type_ == GraphType::Polar) {
        if (f_var_ != nullptr) return points_in_blocks(t, out);
    }
    for (double v : t) out.push_back(point(v));
}

void CurveSource::points_in_blocks(const std::vector<double>& t, std::vector<PlotPoint>& out) {
    // The compiled form runs over a block of values at once; a value it
    // cannot finish is evaluated on its own.
    std::vector<double> r(t.size());
    std::size_t done = 0;
    while (done < t.size()) {
        const std::size_t fast = evaluate_f_->points_until_checked(*f_var_, t.data() + done, r.data() + done,
                                                                   t.size() - done);
        for (std::size_t i = done; i < done + fast; ++i) out.push_back(point_of_value(type_, t[i], r[i]));
        done += fast;
        if (done == t.size()) break;
        out.push_back(point(t[done]));
        ++done;
    }
}

PlotTable CurveSource::sample(double from, double to, const PixelGrid& grid, int even_points) {
    const PointsAt at = [this](const std::vector<double>& t, std::vector<PlotPoint>& out) { points(t, out); };
    return sample_adaptive(at, from, to, grid, even_points);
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

PlotTable CurveSource::sample_visible(const PixelGrid& grid, int even_points) {
    const ViewRange& view = grid.view;
    std::vector<double> survey_t(SURVEY_POINTS);
    for (int i = 0; i < SURVEY_POINTS; ++i) survey_t[static_cast<std::size_t>(i)] = even_value(tmin_, tmax_, i, SURVEY_POINTS);
    std::vector<PlotPoint> survey;
    points(survey_t, survey);
    // The runs of survey steps with an end near the view, as ranges of t.
    std::vector<std::pair<double, double>> parts;
    for (std::size_t i = 1; i < survey.size(); ++i) {
        if (!near_view(survey[i - 1], view) && !near_view(survey[i], view)) continue;
        if (!parts.empty() && parts.back().second == survey_t[i - 1]) parts.back().second = survey_t[i];
        else parts.emplace_back(survey_t[i - 1], survey_t[i]);
    }
    double total = 0;
    for (const auto& [from, to] : parts) total += to - from;
    PlotTable table;
    if (!(total > 0)) return table;
    for (const auto& [from, to] : parts) {
        const int n = std::max(2, static_cast<int>(even_points * (to - from) / total));
        const PlotTable piece = sample(from, to, grid, n);
        if (!table.points.empty()) table.points.push_back({NaN, NaN});
        table.points.insert(table.points.end(), piece.points.begin(), piece.points.end());
        table.undefined = table.undefined || piece.undefined || parts.size() > 1;
    }
    return table;
}

}  // namespace zym
