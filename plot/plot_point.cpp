#include "plot/plot_point.h"

#include <cmath>
#include <limits>

#include "engine/eval/prepared_evaluation.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Codes that make one point undefined instead of stopping the graph.
bool is_point_error(int code) {
    return code == ERR_ARG_RANGE || code == ERR_VALUE_RANGE || code == ERR_DIVIDE_BY_ZERO;
}

/// The (x, y) pair for one value t. Throws the engine's error_struct.
PlotPoint point_at(GraphType type, double t, const PreparedEvaluation& f, const PreparedEvaluation* g) {
    switch (type) {
        case GraphType::Cartesian: return {t, f()};
        case GraphType::Polar: {
            // The polar angle is in radians whatever unit f is evaluated in.
            const double r = f();
            return {r * std::cos(t), r * std::sin(t)};
        }
        case GraphType::Parametric: {
            const double x = f();
            return {x, (*g)()};
        }
        case GraphType::ParametricPolar: {
            const double r = f();
            const double a = (*g)();
            return {r * std::cos(a), r * std::sin(a)};
        }
    }
    return {NaN, NaN};
}

/// A value that is infinite or NaN without an error cannot be drawn or
/// scaled either: it is an undefined point like a domain error.
PlotPoint drawable(GraphType type, PlotPoint p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        if (type == GraphType::Cartesian && std::isfinite(p.x)) p.y = NaN;
        else p = {NaN, NaN};
    }
    return p;
}

/// The point for t, undefined where the equations raise a point error.
PlotPoint defined_point(GraphType type, double t, const PreparedEvaluation& f, const PreparedEvaluation* g) {
    PlotPoint p;
    try {
        p = point_at(type, t, f, g);
    } catch (const error_struct& e) {
        if (!is_point_error(e.code)) throw;
        return type == GraphType::Cartesian ? PlotPoint{t, NaN} : PlotPoint{NaN, NaN};
    }
    return drawable(type, p);
}

}  // namespace

bool is_undefined(const PlotPoint& p) { return std::isnan(p.x) || std::isnan(p.y); }

PlotPoint plot_point(GraphType type, double t, const PreparedEvaluation& f, const PreparedEvaluation* g) {
    return defined_point(type, t, f, g);
}

PlotPoint point_of_value(GraphType type, double t, double r) {
    if (type == GraphType::Cartesian) return drawable(type, {t, r});
    return drawable(type, {r * std::cos(t), r * std::sin(t)});
}

}  // namespace zym
