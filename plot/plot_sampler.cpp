#include "plot/plot_sampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/tree/equation.h"
#include "engine/eval/prepared_evaluation.h"
#include "plot/curve_source.h"
#include "plot/plot_point.h"

namespace zym {

namespace {

/// The variables that follow the sampled value.
struct Followers {
    VarRecord* in_f = nullptr;
    VarRecord* in_g = nullptr;

    void set(double t) const {
        if (in_f != nullptr) in_f->value = t;
        if (in_g != nullptr) in_g->value = t;
    }
};

/// A cartesian or polar graph whose one equation follows the sampled value:
/// its values are computed in blocks, in one run of its compiled form each,
/// and a point the compiled form cannot finish is evaluated on its own.
void sample_in_blocks(GraphType type, const GraphSettings& settings, const PreparedEvaluation& f, VarRecord& x,
                      std::vector<PlotPoint>& points) {
    std::vector<double> t(PLOT_POINTS), r(PLOT_POINTS);
    for (int i = 0; i < PLOT_POINTS; ++i) t[static_cast<size_t>(i)] = sample_value(settings, i);
    const size_t count = t.size();
    size_t done = 0;
    while (done < count) {
        const size_t fast = f.points_until_checked(x, t.data() + done, r.data() + done, count - done);
        for (size_t i = done; i < done + fast; ++i) points.push_back(point_of_value(type, t[i], r[i]));
        done += fast;
        if (done == count) break;
        points.push_back(plot_point(type, t[done], f, nullptr));
        ++done;
    }
}

/// Any graph, one point after the other: the followers take each sampled
/// value, and f (and g) are evaluated there.
void sample_point_by_point(GraphType type, const GraphSettings& settings, const Followers& followers,
                           const PreparedEvaluation& f, const PreparedEvaluation* g, std::vector<PlotPoint>& points) {
    for (int i = 0; i < PLOT_POINTS; ++i) {
        const double t = sample_value(settings, i);
        followers.set(t);
        points.push_back(plot_point(type, t, f, g));
    }
}

}  // namespace

double sample_value(const GraphSettings& settings, int i) {
    const double step = (settings.varmax - settings.varmin) / (PLOT_POINTS - 1);
    if (std::isfinite(step)) return settings.varmin + i * step;
    // Ends more than the largest double apart: their difference overflows,
    // so each value is weighed from the two ends instead, which stay finite
    // and give the ends exactly.
    const double w = static_cast<double>(i) / (PLOT_POINTS - 1);
    return settings.varmin * (1 - w) + settings.varmax * w;
}

int matching_variable(const Equation& g, const char* plot_variable_name) {
    const int count = g.variable_count();
    if (count == 0 || plot_variable_name == nullptr) return -1;
    for (int i = 0; i < count - 1; ++i)
        if (std::strcmp(g.variable_at(i)->name, plot_variable_name) == 0) return i;
    return count - 1;
}

SampleResult sample_plot(const GraphSettings& settings, Equation& f, Equation* g, int variable) {
    SampleResult result;
    const GraphType type = graph_type(settings);
    Followers followers;
    if (variable >= 1 && variable <= f.variable_count()) followers.in_f = f.variable_at(variable - 1);
    if (type == GraphType::Polar && followers.in_f == nullptr) {
        result.status = SampleStatus::NoVariable;
        return result;
    }
    if (is_parametric(type)) {
        if (g == nullptr) g = &f;
        if (followers.in_f != nullptr) {
            const int match = matching_variable(*g, followers.in_f->name);
            if (match >= 0) followers.in_g = g->variable_at(match);
        }
    }

    // The copies for sampling again are taken before sampling moves the
    // variables.
    auto source = std::make_shared<CurveSource>(
        type, f, is_parametric(type) ? g : nullptr, followers.in_f != nullptr ? variable - 1 : -1,
        followers.in_g != nullptr ? matching_variable(*g, followers.in_f->name) : -1, settings.varmin,
        settings.varmax);
    PlotTable& table = result.table;
    table.points.reserve(PLOT_POINTS);
    // Each equation is prepared once for all the points.
    const PreparedEvaluation prepared_f(f);
    const std::optional<PreparedEvaluation> prepared_g =
        g != nullptr && g != &f ? std::optional<PreparedEvaluation>(std::in_place, *g) : std::nullopt;
    const PreparedEvaluation* evaluate_g = g == nullptr ? nullptr : g == &f ? &prepared_f : &*prepared_g;
    try {
        if (!is_parametric(type) && followers.in_f != nullptr)
            sample_in_blocks(type, settings, prepared_f, *followers.in_f, table.points);
        else
            sample_point_by_point(type, settings, followers, prepared_f, evaluate_g, table.points);
    } catch (const error_struct& e) {
        result.status = SampleStatus::Failed;
        result.error = e;
        result.table = PlotTable();
        return result;
    }
    table.undefined = std::any_of(table.points.begin(), table.points.end(), is_undefined);
    table.source = std::move(source);
    return result;
}

}  // namespace zym
