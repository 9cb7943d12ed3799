/*
 * Maps the settings' cartesian and parametric flags to one graph type and back, and words the
 * legend line for each type.
 */
#include "plot/graph_type.h"

namespace zym {

GraphType graph_type(const GraphSettings& settings) {
    if (settings.parametric) return settings.cartesian ? GraphType::Parametric : GraphType::ParametricPolar;
    return settings.cartesian ? GraphType::Cartesian : GraphType::Polar;
}

void set_graph_type(GraphSettings& settings, GraphType type) {
    // Both flags are written whatever the type, so graph_type reads the same one back:
    // ParametricPolar stores false here, then true.
    settings.cartesian = type == GraphType::Cartesian || type == GraphType::Parametric;
    settings.parametric = is_parametric(type);
}

bool is_parametric(GraphType type) {
    return type == GraphType::Parametric || type == GraphType::ParametricPolar;
}

std::string legend_text(GraphType type, const std::string& first, const std::string& second) {
    switch (type) {
        case GraphType::Cartesian: return "y = " + first;
        case GraphType::Polar: return "r = " + first;
        case GraphType::Parametric: return "x = " + first + ", y = " + second;
        case GraphType::ParametricPolar: return "r = " + first + ", theta = " + second;
    }
    // Reached only by a value outside the four enumerators, since every case returns.
    return first;
}

}  // namespace zym
