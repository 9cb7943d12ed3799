#include "plot/shown_curve.h"

#include <algorithm>
#include <cmath>

#include "plot/curve_source.h"

namespace zym {

int cartesian_even_points(double width) {
    const double steps = PLOT_POINTS - 1;
    const double k = std::ceil(width / (EVEN_STEP_PIXELS * steps));
    // At most a tenth of the bound, so that halvings have room.
    const double most = std::floor(MAX_CURVE_POINTS / 10.0 / steps);
    return static_cast<int>(steps * std::clamp(k, 1.0, most)) + 1;
}

PlotTable shown_curve(const PlotTable& table, const ViewRange& home, const PixelGrid& grid) {
    CurveSource* source = table.source.get();
    if (source == nullptr) return table;
    const ViewRange& view = grid.view;
    if (source->type() == GraphType::Cartesian)
        return source->sample(view.xmin, view.xmax, grid, cartesian_even_points(grid.width));
    // Zoomed in, the points of a polar or parametric curve go to the parts
    // of its range that pass the view.
    const double zoom =
        std::max((home.xmax - home.xmin) / (view.xmax - view.xmin), (home.ymax - home.ymin) / (view.ymax - view.ymin));
    if (zoom > 1) return source->sample_visible(grid, std::max(PLOT_POINTS, cartesian_even_points(grid.width)));
    return source->sample(source->tmin(), source->tmax(), grid, PLOT_POINTS);
}

ViewRange first_view(const GraphSettings& settings, const PlotTable& table, double width, double height) {
    const ViewRange rough = view_range(settings, table.points);
    if (!settings.auto_ || table.source == nullptr || table.source->type() == GraphType::Cartesian) return rough;
    std::vector<PlotPoint> points = shown_curve(table, rough, {rough, width, height}).points;
    points.insert(points.end(), table.points.begin(), table.points.end());
    return view_range(settings, points);
}

}  // namespace zym
