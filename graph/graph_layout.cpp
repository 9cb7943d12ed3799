/*
 * Turns a window size, a view range and sampled plot tables into pixel geometry. The plot area
 * comes first, since the data mapping, the axes and everything placed on them derive from it.
 * Positions stay fractional in long double until each is truncated to a whole pixel for output.
 * Label offsets are an input, so set_label_offsets has to fill them before compute_layout runs.
 */
#include "graph/graph_layout.h"

#include <cmath>

namespace {

/// Maps data coordinates to fractional pixels. Long double holds every
/// value the mapping forms from finite doubles, so nothing overflows here.
struct PixelMap {
    long double left, right, top, bottom;
    long double xmin, ymin, sx, sy;

    // The view must have xmax above xmin and ymax above ymin, as both spans are divisors. Widening
    // to long double before subtracting keeps a span such as -1e308 to 1e308 finite.
    PixelMap(const PixelRect& area, const ViewRange& v)
        : left(area.left), right(area.right), top(area.top), bottom(area.bottom), xmin(v.xmin), ymin(v.ymin),
          sx((area.right - area.left) / (static_cast<long double>(v.xmax) - v.xmin)),
          sy((area.bottom - area.top) / (static_cast<long double>(v.ymax) - v.ymin)) {}

    long double column(double x) const { return (x - xmin) * sx + left; }
    // Pixel rows grow downwards, so ymin lands on the bottom edge and larger values move up.
    long double row(double y) const { return bottom - (y - ymin) * sy; }
};

/// The segments of a curve inside the area; an undefined point lifts the pen.
QVector<QLine> clipped_lines(const PixelCurve& curve, const PixelRect& area) {
    QVector<QLine> lines;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (!curve[i - 1] || !curve[i]) continue;
        // Clipping works on the fractional points, and only the cut ends are truncated.
        const auto piece = clip_segment(*curve[i - 1], *curve[i], area);
        if (!piece) continue;
        lines.append(QLine(truncate_pixel(piece->a.x), truncate_pixel(piece->a.y), truncate_pixel(piece->b.x),
                           truncate_pixel(piece->b.y)));
    }
    return lines;
}

// The row of y = 0, or the nearest edge when zero is outside the view. With top 50, bottom 950 and
// y from -1 to 3 it is (950 * 3 + 50 * 1) / 4 = 725.
int axis_row(const PixelRect& a, const ViewRange& v) {
    if (v.ymin >= 0) return truncate_pixel(a.bottom);
    if (v.ymax <= 0) return truncate_pixel(a.top);
    const long double ymax = v.ymax, ymin = v.ymin;
    return truncate_pixel((a.bottom * ymax - a.top * ymin) / (ymax - ymin));
}

int axis_column(const PixelRect& a, const ViewRange& v) {
    if (v.xmin >= 0) return truncate_pixel(a.left);
    if (v.xmax <= 0) return truncate_pixel(a.right);
    const long double xmax = v.xmax, xmin = v.xmin;
    return truncate_pixel((a.left * xmax - a.right * xmin) / (xmax - xmin));
}

}  // namespace

QRect GraphLayout::area_rect() const {
    // QRect built from two corners includes both, so its width is right - left + 1.
    return QRect(QPoint(truncate_pixel(area.left), truncate_pixel(area.top)),
                 QPoint(truncate_pixel(area.right), truncate_pixel(area.bottom)));
}

void set_label_offsets(LayoutInput& in, const int widths[LABEL_COUNT]) {
    const int h = in.text_height;
    in.label_offsets[LABEL_XMIN] = QPoint(-widths[LABEL_XMIN] / 2, h);
    in.label_offsets[LABEL_XMAX] = QPoint(-widths[LABEL_XMAX] / 2, h);
    in.label_offsets[LABEL_YMIN] = QPoint(-widths[LABEL_YMIN] - 2, h / 2);
    in.label_offsets[LABEL_YMAX] = QPoint(-widths[LABEL_YMAX] - 2, h / 2);
}

GraphLayout compute_layout(const LayoutInput& in, const std::vector<const PlotTable*>& plots) {
    GraphLayout out;
    const long double W = in.width, H = in.height, M = in.menu_height, h = in.text_height;
    const auto n = static_cast<long double>(plots.size());
    // The top edge leaves room for the menu and one legend row of 1.1 h per plot. For H = 600, M =
    // 20, h = 10 and two plots it is 30 + 22 + 20 = 72.
    out.area = {0.05L * W, 0.05L * H + 1.1L * h * n + M, 0.95L * W, 0.95L * H};
    const PixelMap map(out.area, in.view);

    const int row = axis_row(out.area, in.view);
    const int column = axis_column(out.area, in.view);
    const int left = truncate_pixel(out.area.left), right = truncate_pixel(out.area.right);
    const int top = truncate_pixel(out.area.top), bottom = truncate_pixel(out.area.bottom);
    out.x_axis = QLine(left, row, right, row);
    out.y_axis = QLine(column, bottom, column, top);

    // Half lengths by integer division: a height of 600 gives 6 pixels each side of the axis, one
    // below 100 gives 0.
    const int tic_h = in.height / 100, tic_w = in.width / 100;
    for (int i = 0; i < in.xtics.count; ++i) {
        // Multiplying from the first tic keeps rounding errors from adding up along the axis.
        const int c = truncate_pixel(map.column(in.xtics.first + i * in.xtics.spacing));
        out.tics.append(QLine(c, row - tic_h, c, row + tic_h));
    }
    for (int i = 0; i < in.ytics.count; ++i) {
        const int r = truncate_pixel(map.row(in.ytics.first + i * in.ytics.spacing));
        out.tics.append(QLine(column - tic_w, r, column + tic_w, r));
    }
    if (in.xgrid)
        for (int i = 0; i < in.xgrid->count; ++i) {
            const int c = truncate_pixel(map.column(in.xgrid->first + i * in.xgrid->spacing));
            out.grid.append(QLine(c, bottom, c, top));
        }
    if (in.ygrid)
        for (int i = 0; i < in.ygrid->count; ++i) {
            const int r = truncate_pixel(map.row(in.ygrid->first + i * in.ygrid->spacing));
            out.grid.append(QLine(left, r, right, r));
        }

    // Labels hang on the axes, so they move inwards with an axis that crosses the plot area.
    out.labels[LABEL_XMIN] = QPoint(left, row) + in.label_offsets[LABEL_XMIN];
    out.labels[LABEL_XMAX] = QPoint(right, row) + in.label_offsets[LABEL_XMAX];
    out.labels[LABEL_YMIN] = QPoint(column, bottom) + in.label_offsets[LABEL_YMIN];
    out.labels[LABEL_YMAX] = QPoint(column, top) + in.label_offsets[LABEL_YMAX];

    for (std::size_t p = 0; p < plots.size(); ++p) {
        // A box starts where the previous one ends: with the numbers above, 27.5 to 38.5, then
        // 38.5 to 49.5 before truncation.
        const int box_top = truncate_pixel(0.0125L * H + 1.1L * p * h + M);
        const int box_bottom = truncate_pixel(0.0125L * H + 1.1L * (p + 1) * h + M);
        out.legend_boxes.append(QRect(QPoint(left, box_top), QPoint(right, box_bottom)));

        PixelCurve curve;
        curve.reserve(plots[p]->points.size());
        for (const PlotPoint& point : plots[p]->points) {
            // An undefined point keeps its place as an empty entry, so curve indices match the
            // table's.
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) curve.emplace_back(std::nullopt);
            else curve.emplace_back(PixelPoint{map.column(point.x), map.row(point.y)});
        }
        out.curve_lines.push_back(clipped_lines(curve, out.area));
        // The curve is moved away here, so its segments have to be cut first.
        out.curves.push_back(std::move(curve));
    }
    return out;
}
