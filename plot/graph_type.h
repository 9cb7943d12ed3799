#pragma once
// The four kinds of graph and the legend line each one shows.

#include <string>

#include "config/settings.h"

namespace zym {

enum class GraphType { Cartesian, Polar, Parametric, ParametricPolar };

/// The type that the two flags of the settings choose.
GraphType graph_type(const GraphSettings& settings);
/// Sets the two flags of the settings for a type.
void set_graph_type(GraphSettings& settings, GraphType type);
/// True for the two types that sample a second equation.
bool is_parametric(GraphType type);

/// The legend line of a plot from the texts of its first and second equation.
std::string legend_text(GraphType type, const std::string& first, const std::string& second);

}  // namespace zym
