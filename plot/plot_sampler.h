#pragma once
// Sampling of equations into a table of points: 201 equally spaced values of
// the plot variable, turned into (x, y) pairs by the graph type. Plain C++,
// so it is tested without a window.

#include <memory>
#include <vector>

#include "config/settings.h"
#include "engine/error.h"
#include "plot/graph_type.h"

class CurveSource;
class Equation;
class PreparedEvaluation;

/// Every plot has this many points.
inline constexpr int PLOT_POINTS = 201;

struct PlotPoint {
    double x = 0.0;
    double y = 0.0;
};

/// True when the point does not draw: NaN in x or in y.
bool is_undefined(const PlotPoint& p);

/// The points of one curve in sampling order; undefined points hold NaN.
struct PlotTable {
    std::vector<PlotPoint> points;
    bool undefined = false;  ///< some point is undefined
    /// Copies of the equations the table was sampled from, to sample the
    /// curve again; null for a table made otherwise.
    std::shared_ptr<CurveSource> source;
};

/// How sampling ended.
enum class SampleStatus {
    Done,        ///< the table is complete
    NoVariable,  ///< a polar graph needs a plot variable and has none
    Failed,      ///< an engine error other than the per-point ones stopped it
};

struct SampleResult {
    SampleStatus status = SampleStatus::Done;
    PlotTable table;     ///< complete only when status is Done
    error_struct error;  ///< the error that stopped sampling (Failed)
};

/// The i-th value of the plot variable, computed by multiplication so that
/// no rounding accumulates: varmin + i * (varmax - varmin) / 200, and
/// weighed from the ends when their difference passes the largest double.
double sample_value(const GraphSettings& settings, int i);

/// The variable of g that follows the plot variable: the first one of the
/// same name, else g's last variable; -1 when g has none or there is no
/// plot variable. Returns a 0-based position in g's variables.
int matching_variable(const Equation& g, const char* plot_variable_name);

/// The point for the value t, for which the caller has set the variables
/// that follow it. A per-point engine error (argument or value out of
/// range, division by zero) or a value that is not finite gives an
/// undefined point (a Cartesian one keeps its x); any other error_struct
/// is thrown on.
PlotPoint plot_point(GraphType type, double t, Equation& f, Equation* g);
/// The same through evaluators prepared once for many points.
PlotPoint plot_point(GraphType type, double t, const PreparedEvaluation& f, const PreparedEvaluation* g);

/// Samples f (and, for the parametric types, g) over the settings' variable
/// range. `variable` is the 1-based plot variable of f, 0 for none. The
/// sampled variables keep the last value they were given; the table's
/// source holds copies of the equations as they were before sampling.
SampleResult sample_plot(const GraphSettings& settings, Equation& f, Equation* g, int variable);
