#pragma once
// Sampling of equations into a table of points: 201 equally spaced values of
// the plot variable, turned into (x, y) pairs by the graph type. Plain C++,
// so it is tested without a window.

#include "config/settings.h"
#include "engine/tree/error.h"
#include "plot/graph_type.h"
#include "plot/plot_table.h"

namespace zym {

class Equation;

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

/// Samples f (and, for the parametric types, g) over the settings' variable
/// range. `variable` is the 1-based plot variable of f, 0 for none. The
/// sampled variables keep the last value they were given; the table's
/// source holds copies of the equations as they were before sampling.
SampleResult sample_plot(const GraphSettings& settings, Equation& f, Equation* g, int variable);

}  // namespace zym
