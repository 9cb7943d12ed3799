#pragma once
// One point of a graph from its equations' values at one value of the plot
// variable, with the engine's per-point errors made undefined points.

#include "plot/graph_type.h"
#include "plot/plot_table.h"

namespace zym {

class PreparedEvaluation;

/// The point for the value t, for which the caller has set the variables
/// that follow it. A per-point engine error (argument or value out of
/// range, division by zero) or a value that is not finite gives an
/// undefined point (a Cartesian one keeps its x); any other error_struct
/// is thrown on.
PlotPoint plot_point(GraphType type, double t, const PreparedEvaluation& f, const PreparedEvaluation* g);

/// The point of a cartesian or polar graph for t from f's value r there;
/// undefined when it is not finite.
PlotPoint point_of_value(GraphType type, double t, double r);

}  // namespace zym
