#include "picture/graph_layout.h"

#include <algorithm>
#include <cmath>

#include "plot/legend_box.h"

namespace zym {

namespace {

/// Maps data coordinates to canvas units. Long double holds every value
/// the mapping forms from finite doubles, so nothing overflows here.
struct PixelMap {
    long double left, right, top, bottom;
    long double xmin, ymin, sx, sy;

    PixelMap(const PixelRect& area, const ViewRange& v)
        : left(area.left), right(area.right), top(area.top), bottom(area.bottom), xmin(v.xmin), ymin(v.ymin),
          sx((area.right - area.left) / (static_cast<long double>(v.xmax) - v.xmin)),
          sy((area.bottom - area.top) / (static_cast<long double>(v.ymax) - v.ymin)) {}

    long double column(double x) const { return (x - xmin) * sx + left; }
    long double row(double y) const { return bottom - (y - ymin) * sy; }
};

/// Positions as the device takes them: whole pixels on the screen (as
/// every pixel position is truncated), exact elsewhere.
struct Snap {
    bool whole;
    double operator()(long double v) const { return whole ? truncate_pixel(v) : static_cast<double>(v); }
};

/// How far, in canvas units, a point dropped from a polyline may lie from
/// the line that replaces it: a tenth of a pixel shows neither as a step
/// nor as a corner.
constexpr double SIMPLIFY_TOLERANCE = 0.1;
/// The most points one straight stretch may replace.
constexpr int SIMPLIFY_RUN = 64;

/// Whether p lies within the tolerance of the line through a and b, compared
/// in squares (no root: this runs for every point of every curve).
bool is_on_line(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    const double tolerance2 = SIMPLIFY_TOLERANCE * SIMPLIFY_TOLERANCE;
    if (length2 == 0) return (p.x() - a.x()) * (p.x() - a.x()) + (p.y() - a.y()) * (p.y() - a.y()) <= tolerance2;
    const double cross = d.x() * (a.y() - p.y()) - d.y() * (a.x() - p.x());
    return cross * cross <= tolerance2 * length2;
}

/// The polyline without the points that lie (within the tolerance) on the
/// straight line between their neighbours: painting costs per segment, and
/// a densely sampled curve is mostly such stretches.
QPolygonF simplified(const QPolygonF& line) {
    if (line.size() <= 2) return line;
    QPolygonF out;
    out.reserve(line.size());
    out << line.first();
    qsizetype anchor = 0;
    for (qsizetype i = 2; i < line.size(); ++i) {
        bool straight = i - anchor <= SIMPLIFY_RUN;
        for (qsizetype k = anchor + 1; straight && k < i; ++k)
            straight = is_on_line(line[k], line[anchor], line[i]);
        if (!straight) {
            anchor = i - 1;
            out << line[anchor];
        }
    }
    out << line.last();
    return out;
}

/// The polylines of a curve inside the area; an undefined point lifts the pen.
std::vector<QPolygonF> clipped_pieces(const PixelCurve& curve, const PixelRect& area) {
    std::vector<QPolygonF> pieces;
    QPolygonF run;
    const auto finish = [&] {
        if (run.size() >= 2) pieces.push_back(simplified(run));
        run.clear();
    };
    for (std::size_t i = 1; i < curve.size(); ++i) {
        if (!curve[i - 1] || !curve[i]) {
            finish();
            continue;
        }
        // Most segments lie wholly inside and need no cutting.
        const PixelPoint& p = *curve[i - 1];
        const PixelPoint& q = *curve[i];
        const auto inside = [&area](const PixelPoint& v) {
            return v.x >= area.left && v.x <= area.right && v.y >= area.top && v.y <= area.bottom;
        };
        std::optional<PixelSegment> piece;
        if (inside(p) && inside(q)) piece = PixelSegment{p, q};
        else piece = clip_segment(p, q, area);
        if (!piece) {
            finish();
            continue;
        }
        const QPointF a(static_cast<double>(piece->a.x), static_cast<double>(piece->a.y));
        const QPointF b(static_cast<double>(piece->b.x), static_cast<double>(piece->b.y));
        if (!run.isEmpty() && run.last() != a) finish();
        if (run.isEmpty()) run << a;
        run << b;
    }
    finish();
    return pieces;
}

long double axis_row(const PixelRect& a, const ViewRange& v) {
    if (v.ymin >= 0) return a.bottom;
    if (v.ymax <= 0) return a.top;
    const long double ymax = v.ymax, ymin = v.ymin;
    return (a.bottom * ymax - a.top * ymin) / (ymax - ymin);
}

long double axis_column(const PixelRect& a, const ViewRange& v) {
    if (v.xmin >= 0) return a.left;
    if (v.xmax <= 0) return a.right;
    const long double xmax = v.xmax, xmin = v.xmin;
    return (a.left * xmax - a.right * xmin) / (xmax - xmin);
}

/// The drawn pieces of the curves with their bounding boxes, so that a text
/// far from a piece skips its segments.
struct CurveIndex {
    std::vector<std::pair<QRectF, const QPolygonF*>> pieces;

    explicit CurveIndex(const GraphLayout& out) {
        for (const auto& curve : out.curve_pieces)
            for (const QPolygonF& piece : curve) pieces.emplace_back(piece.boundingRect(), &piece);
    }
};

/// How many segments of the drawn curves pass through the rectangle.
double curve_segments_in(const QRectF& box, const CurveIndex& index) {
    const PixelRect r{box.left(), box.top(), box.right(), box.bottom()};
    double count = 0;
    for (const auto& [bounds, piece_ptr] : index.pieces) {
        if (!bounds.adjusted(-1, -1, 1, 1).intersects(box)) continue;
        const QPolygonF& piece = *piece_ptr;
        for (qsizetype i = 1; i < piece.size(); ++i) {
            const QPointF a = piece[i - 1], b = piece[i];
            if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
                std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
                continue;
            if (box.contains(a) || box.contains(b) || clip_segment({a.x(), a.y()}, {b.x(), b.y()}, r)) ++count;
        }
    }
    return count;
}

/// A label counts as much as this many curve segments under the legend.
constexpr double LABEL_COVER = 25;

QRectF rect_of(const Box& b) { return QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)); }

/// Grid lines at each position of a line along one axis.
void add_tics(QVector<QLineF>& tics, const TicLine& line, const std::function<QLineF(double)>& mark) {
    for (int i = 0; i < line.count; ++i) tics.append(mark(line.first + i * line.spacing));
}

void place_legend_box(GraphLayout& out, const LayoutInput& in, const TextWidth& width_of,
                      const std::vector<AxisLabel>& labels) {
    if (in.legends.empty()) return;
    LegendInput legend;
    legend.area = {static_cast<double>(out.area.left), static_cast<double>(out.area.top),
                   static_cast<double>(out.area.right), static_cast<double>(out.area.bottom)};
    legend.lines = static_cast<int>(in.legends.size());
    legend.text_height = in.text_height;
    for (const QString& t : in.legends) legend.widest_text = std::max(legend.widest_text, width_of(t));
    const CurveIndex index(out);
    const LegendPlace place = place_legend(legend, [&](const Box& b) {
        double used = curve_segments_in(rect_of(b), index);
        for (const AxisLabel& l : labels) used += l.box.intersects(b) ? LABEL_COVER : 0;
        return used;
    });
    if (!place.shown) return;
    const Snap snap{in.whole_pixels};
    out.legend_frame = QRectF(QPointF(snap(place.box.left), snap(place.box.top)),
                              QPointF(snap(place.box.right), snap(place.box.bottom)));
    out.legend_sample = place.sample;
    out.legend_text_room = place.text_room;
    for (std::size_t p = 0; p < in.legends.size(); ++p) {
        const double top = out.legend_frame.top() + place.padding + static_cast<double>(p) * place.line_height;
        out.legend_boxes.append(QRectF(out.legend_frame.left() + place.padding, top,
                                       out.legend_frame.width() - 2 * place.padding, place.line_height));
    }
}

}  // namespace

QRectF GraphLayout::area_rect() const {
    return QRectF(QPointF(static_cast<double>(area.left), static_cast<double>(area.top)),
                  QPointF(static_cast<double>(area.right), static_cast<double>(area.bottom)));
}

PixelRect plot_area(double width, double height, double menu_height) {
    const long double W = width, H = height, M = menu_height;
    return {0.05L * W, 0.05L * H + M, 0.95L * W, 0.95L * H};
}

GraphLayout compute_layout(const LayoutInput& in, const std::vector<const PlotTable*>& curves,
                           const TextWidth& width_of) {
    GraphLayout out;
    const Snap snap{in.whole_pixels};
    out.area = plot_area(in.width, in.height, in.menu_height);
    const PixelMap map(out.area, in.view);

    const double row = snap(axis_row(out.area, in.view));
    const double column = snap(axis_column(out.area, in.view));
    const double left = snap(out.area.left), right = snap(out.area.right);
    const double top = snap(out.area.top), bottom = snap(out.area.bottom);
    out.x_axis = QLineF(left, row, right, row);
    out.y_axis = QLineF(column, bottom, column, top);

    for (std::size_t p = 0; p < curves.size(); ++p) {
        PixelCurve curve;
        curve.reserve(curves[p]->points.size());
        for (const PlotPoint& point : curves[p]->points) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) curve.emplace_back(std::nullopt);
            else curve.emplace_back(PixelPoint{map.column(point.x), map.row(point.y)});
        }
        out.curve_pieces.push_back(clipped_pieces(curve, out.area));
        out.curves.push_back(std::move(curve));
    }

    // The numbers of the axes, by the rules of axis_labels.h.
    const double tic_h = in.whole_pixels ? std::floor(in.height / 100) : in.height / 100;
    const double tic_w = in.whole_pixels ? std::floor(in.width / 100) : in.width / 100;
    const double tic = std::min(tic_h, tic_w);
    AxisFrame frame;
    frame.canvas = {0, in.menu_height, in.width, in.height};
    frame.area = {left, top, right, bottom};
    frame.row = row;
    frame.column = column;
    frame.view = in.view;
    frame.text_height = in.text_height;
    frame.tic_reach = tic;
    const AxisLabels labels = place_axis_labels(
        frame, [&](const std::string& t) { return width_of(QString::fromStdString(t)); }, in.tic_labels);
    const double h = in.text_height;
    const auto placed = [&](const AxisLabel& l) {
        return PlacedText{QPointF(snap(l.baseline_x()), snap(l.baseline_y(h))), QString::fromStdString(l.text)};
    };
    for (int i = 0; i < LABEL_COUNT; ++i) out.labels[i] = placed(labels.ends[i]);
    for (const AxisLabel& l : labels.tics) out.tic_labels.push_back(placed(l));
    out.x_label_step = labels.x_step;
    out.y_label_step = labels.y_step;

    // Tics reach a tic length toward the numbers; the numbered ones reach
    // twice as far the other way.
    const ViewRange& v = in.view;
    const double per_x = (right - left) / (static_cast<long double>(v.xmax) - v.xmin);
    const double per_y = (bottom - top) / (static_cast<long double>(v.ymax) - v.ymin);
    const auto x_tic = [&](double reach_in) {
        return [&, reach_in](double x) {
            const double c = snap(map.column(x));
            return labels.x_below ? QLineF(c, row - reach_in, c, row + tic) : QLineF(c, row + reach_in, c, row - tic);
        };
    };
    const auto y_tic = [&](double reach_in) {
        return [&, reach_in](double y) {
            const double r = snap(map.row(y));
            return labels.y_left ? QLineF(column + reach_in, r, column - tic, r)
                                 : QLineF(column - reach_in, r, column + tic, r);
        };
    };
    // A tic between the numbered ones that falls (within the rounding of
    // their positions) on a numbered one is left to it.
    const auto between = [](const TicLine& line, const std::vector<double>& numbered, double per_unit) {
        std::vector<double> values;
        std::size_t k = 0;
        for (int i = 0; i < line.count; ++i) {
            const double value = line.first + i * line.spacing;
            while (k < numbered.size() && numbered[k] < value && (value - numbered[k]) * per_unit >= 1) ++k;
            if (k < numbered.size() && std::fabs(numbered[k] - value) * per_unit < 1) continue;
            values.push_back(value);
        }
        return values;
    };
    const TicLine x_minor = readable_tics(v.xmin, v.xmax, in.xtic, labels.x_step, per_x);
    const TicLine y_minor = readable_tics(v.ymin, v.ymax, in.ytic, labels.y_step, per_y);
    for (double x : between(x_minor, labels.x_numbered, per_x)) out.tics.append(x_tic(tic)(x));
    for (double y : between(y_minor, labels.y_numbered, per_y)) out.tics.append(y_tic(tic)(y));
    for (double x : labels.x_numbered) out.tics.append(x_tic(2 * tic)(x));
    for (double y : labels.y_numbered) out.tics.append(y_tic(2 * tic)(y));
    // Grid lines at the numbered tics, or at a spacing of their own.
    if (in.xgrid >= 0) {
        const TicLine grid = readable_tics(v.xmin, v.xmax, in.xgrid, labels.x_step, per_x);
        const TicLine numbered = in.xgrid == 0 && labels.x_step > 0 ? tic_spacing(v.xmin, v.xmax, labels.x_step) : grid;
        add_tics(out.grid, numbered, [&](double x) {
            const double c = snap(map.column(x));
            return QLineF(c, bottom, c, top);
        });
    }
    if (in.ygrid >= 0) {
        const TicLine grid = readable_tics(v.ymin, v.ymax, in.ygrid, labels.y_step, per_y);
        const TicLine numbered = in.ygrid == 0 && labels.y_step > 0 ? tic_spacing(v.ymin, v.ymax, labels.y_step) : grid;
        add_tics(out.grid, numbered, [&](double y) {
            const double r = snap(map.row(y));
            return QLineF(left, r, right, r);
        });
    }

    std::vector<AxisLabel> all_labels(std::begin(labels.ends), std::end(labels.ends));
    all_labels.insert(all_labels.end(), labels.tics.begin(), labels.tics.end());
    place_legend_box(out, in, width_of, all_labels);
    return out;
}

}  // namespace zym
