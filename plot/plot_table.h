#pragma once
// The points of one sampled curve, as the sampler makes them and the graph
// window, the picture and zymc draw them.

#include <memory>
#include <vector>

namespace zym {

class CurveSource;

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

}  // namespace zym
