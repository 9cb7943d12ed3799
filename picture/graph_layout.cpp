#include "picture/graph_layout.h"

#include <algorithm>
#include <cmath>

#include "picture/graph_texts.h"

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

/// Whether any drawn piece of a curve passes through the rectangle.
bool crosses_curves(const QRectF& box, const CurveIndex& index) {
    const PixelRect r{box.left(), box.top(), box.right(), box.bottom()};
    for (const auto& [bounds, piece_ptr] : index.pieces) {
        if (!bounds.adjusted(-1, -1, 1, 1).intersects(box)) continue;
        const QPolygonF& piece = *piece_ptr;
        for (qsizetype i = 1; i < piece.size(); ++i) {
                const QPointF a = piece[i - 1], b = piece[i];
                if (std::max(a.x(), b.x()) < box.left() || std::min(a.x(), b.x()) > box.right() ||
                    std::max(a.y(), b.y()) < box.top() || std::min(a.y(), b.y()) > box.bottom())
                    continue;
                if (box.contains(a) || box.contains(b)) return true;
                if (clip_segment({a.x(), a.y()}, {b.x(), b.y()}, r)) return true;
            }
    }
    return false;
}

/// The box a text takes when its baseline starts at `at`.
QRectF text_box(QPointF at, double width, double h) { return QRectF(at.x(), at.y() - 0.8 * h, width, h); }

/// Places texts, each at the first of its candidate baselines that keeps it
/// clear of the curves, else at the first candidate; a text that would
/// touch one placed earlier or leave the canvas is dropped.
class LabelPlacer {
public:
    LabelPlacer(const GraphLayout& out, const LayoutInput& in, const TextWidth& width_of)
        : index_(out), in_(in), width_of_(width_of), axes_{out.x_axis, out.y_axis} {}

    /// The baseline chosen for the text, or none when it was dropped.
    /// Candidates from `preferred` on are fallbacks, taken only when none
    /// before them is clear of texts and curves.
    std::optional<QPointF> place(const QString& text, std::initializer_list<QPointF> candidates, bool required,
                                 std::ptrdiff_t preferred = 2) {
        const double w = width_of_(text), h = in_.text_height;
        std::optional<QPointF> chosen;
        int best = 0;
        for (const QPointF& c : candidates) {
            const QRectF box = text_box(c, w, h);
            // Clear of other texts and of the curves is best, clear of other
            // texts next; a required text takes its first place otherwise.
            // A fallback place only serves a text that has no clear place
            // before it.
            if (&c - candidates.begin() >= preferred && best >= 3) break;
            const int score = fits(box, required) ? (crosses_curves(box, index_) ? 2 : 3) : required ? 1 : 0;
            if (score > best) {
                best = score;
                chosen = c;
            }
        }
        if (!chosen) return std::nullopt;
        taken_.push_back(text_box(*chosen, w, h).adjusted(-h / 4, 0, h / 4, 0));
        return chosen;
    }

private:
    CurveIndex index_;
    const LayoutInput& in_;
    const TextWidth& width_of_;
    std::vector<QRectF> taken_;
    QLineF axes_[2];

    /// Within the canvas and clear of the texts placed before. A range
    /// label, which sits at an axis' end, is also kept clear of the other
    /// axis; a tic label has its place beside its own axis already, and the
    /// 0 at the origin stays centred under the vertical one.
    bool fits(const QRectF& box, bool range_label) const {
        if (box.left() < 0 || box.right() > in_.width || box.top() < in_.menu_height || box.bottom() > in_.height)
            return false;
        if (range_label &&
            std::any_of(std::begin(axes_), std::end(axes_), [&](const QLineF& a) { return crosses(a, box); }))
            return false;
        return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return t.intersects(box); });
    }

    /// Whether an axis (a horizontal or vertical line) runs through the text.
    static bool crosses(const QLineF& axis, const QRectF& box) {
        const double x_lo = std::min(axis.x1(), axis.x2()), x_hi = std::max(axis.x1(), axis.x2());
        const double y_lo = std::min(axis.y1(), axis.y2()), y_hi = std::max(axis.y1(), axis.y2());
        return x_hi > box.left() && x_lo < box.right() && y_hi > box.top() && y_lo < box.bottom();
    }
};

/// The most numbered tics on one axis.
constexpr int MAX_TIC_LABELS = 60;

void place_range_labels(GraphLayout& out, const LayoutInput& in, LabelPlacer& placer, const TextWidth& width_of,
                        QPointF ends[LABEL_COUNT], const Snap& snap) {
    const double bounds[LABEL_COUNT] = {in.view.xmin, in.view.xmax, in.view.ymin, in.view.ymax};
    const double h = in.text_height;
    for (int i = 0; i < LABEL_COUNT; ++i) {
        const QString text = range_label_text(bounds[i]);
        const double w = width_of(text);
        // The defined place first (below the horizontal axis, left of the
        // vertical one); the other side of the axis when a curve is there.
        const double half_w = in.whole_pixels ? std::trunc(w / 2) : w / 2;
        const double half_h = in.whole_pixels ? std::trunc(h / 2) : h / 2;
        const QPointF first = i < LABEL_YMIN ? ends[i] + QPointF(-half_w, h) : ends[i] + QPointF(-w - 2, half_h);
        const QPointF second =
            i < LABEL_YMIN ? ends[i] + QPointF(-half_w, -0.4 * h) : ends[i] + QPointF(2, half_h);
        // Where the axes meet at a corner, a label moves along its axis,
        // away from the corner, to clear the other one: a vertical label by
        // a text height, a horizontal one to start (or end) beside it.
        const double beside = half_w + 3;
        const QPointF shift = i == LABEL_XMIN   ? QPointF(beside, 0)
                              : i == LABEL_XMAX ? QPointF(-beside, 0)
                              : i == LABEL_YMIN ? QPointF(0, -h)
                                                : QPointF(0, h);
        const QPointF along = first + shift, along_other = second + shift;
        out.labels[i] = {*placer.place(text, {QPointF(snap(first.x()), snap(first.y())),
                                               QPointF(snap(second.x()), snap(second.y())),
                                               QPointF(snap(along.x()), snap(along.y())),
                                               QPointF(snap(along_other.x()), snap(along_other.y()))},
                                       true),
                         text};
    }
}

void place_tic_labels(GraphLayout& out, const LayoutInput& in, LabelPlacer& placer, const TextWidth& width_of,
                      const PixelMap& map, double row, double column, double tic_h, double tic_w) {
    const ViewRange& v = in.view;
    const double h = in.text_height;
    const double area_w = static_cast<double>(out.area.right - out.area.left);
    const double area_h = static_cast<double>(out.area.bottom - out.area.top);
    // The widest label of a step decides; a step that would give more
    // labels than an axis holds is too dense before any is measured.
    out.x_label_step = label_step(v.xmin, v.xmax, area_w, h, [&](double step) {
        const double first = std::ceil(v.xmin / step), last = std::floor(v.xmax / step);
        if (!(last - first < MAX_TIC_LABELS)) return area_w;
        double widest = 0;
        for (double k = first; k <= last; ++k)
            widest = std::max(widest, width_of(tic_label_text(k * step, step, v.xmin, v.xmax)));
        return widest;
    });
    out.y_label_step = label_step(v.ymin, v.ymax, area_h, h / 2, [&](double) { return h; });
    const auto each = [](double lo, double hi, double step, auto visit) {
        if (step <= 0) return;
        const double first = std::ceil(lo / step), last = std::floor(hi / step);
        if (!(last - first < MAX_TIC_LABELS)) return;
        for (double k = first; k <= last; ++k) visit(k * step);
    };
    // Each axis writes its numbers on one side: below the horizontal axis
    // and left of the vertical one where the canvas has room, else on the
    // other side; a label moves across only to keep clear of a curve.
    const bool x_below = row + 1.2 * h <= in.height;
    double widest_y = 0;
    each(v.ymin, v.ymax, out.y_label_step, [&](double y) {
        widest_y = std::max(widest_y, width_of(tic_label_text(y, out.y_label_step, v.ymin, v.ymax)));
    });
    const bool y_left = column - 2 * tic_w - 3 - widest_y >= 0;
    // The numbered tics are longer than the others.
    // The range labels show the ends; a 0 where the axes cross is written once,
    // on the horizontal axis.
    const auto is_end = [](double value, double lo, double hi, double step) {
        return std::fabs(value - lo) < step * 1e-6 || std::fabs(value - hi) < step * 1e-6;
    };
    each(v.xmin, v.xmax, out.x_label_step, [&](double x) {
        if (is_end(x, v.xmin, v.xmax, out.x_label_step)) return;
        const QString text = tic_label_text(x, out.x_label_step, v.xmin, v.xmax);
        const double c = static_cast<double>(map.column(x)), w = width_of(text);
        out.tics.append(QLineF(c, row - 2 * tic_h, c, row + tic_h));
        const QPointF below(c - w / 2, row + h), above(c - w / 2, row - 2 * tic_h - 0.3 * h);
        // A 0 where the vertical axis crosses keeps its one place: on the
        // other side of the horizontal axis it would sit on the vertical one.
        const bool on_vertical_axis = std::fabs(x) < out.x_label_step * 1e-6 && v.xmin < 0 && v.xmax > 0;
        const auto at = on_vertical_axis ? placer.place(text, {x_below ? below : above}, false)
                                         : placer.place(text, {x_below ? below : above, x_below ? above : below}, false);
        if (at) out.tic_labels.push_back({*at, text});
    });
    each(v.ymin, v.ymax, out.y_label_step, [&](double y) {
        if (is_end(y, v.ymin, v.ymax, out.y_label_step)) return;
        if (std::fabs(y) < out.y_label_step * 1e-6 && v.ymin < 0 && v.ymax > 0 && v.xmin <= 0 && v.xmax >= 0) return;
        const QString text = tic_label_text(y, out.y_label_step, v.ymin, v.ymax);
        const double r = static_cast<double>(map.row(y)), w = width_of(text);
        out.tics.append(QLineF(column - 2 * tic_w, r, column + 2 * tic_w, r));
        const QPointF left(column - 2 * tic_w - 3 - w, r + 0.35 * h), right(column + 2 * tic_w + 3, r + 0.35 * h);
        const auto at = placer.place(text, {y_left ? left : right, y_left ? right : left}, false);
        if (at) out.tic_labels.push_back({*at, text});
    });
}

}  // namespace

QRectF GraphLayout::area_rect() const {
    return QRectF(QPointF(static_cast<double>(area.left), static_cast<double>(area.top)),
                  QPointF(static_cast<double>(area.right), static_cast<double>(area.bottom)));
}

PixelRect plot_area(double width, double height, double menu_height, double text_height, int plots) {
    const long double W = width, H = height, M = menu_height, h = text_height, n = plots;
    return {0.05L * W, 0.05L * H + 1.1L * h * n + M, 0.95L * W, 0.95L * H};
}

QString range_label_text(double value) { return QString::asprintf(graph_msg::RANGE_LABEL_FORMAT, value); }

double label_step(double lo, double hi, double length, double gap, const std::function<double(double)>& room) {
    const double width = hi - lo;
    if (!(width > 0) || !std::isfinite(width) || !(length > 0)) return 0;
    // From a hundredth of the range's power of ten upwards; at most a few
    // dozen candidates before the step passes the whole range.
    double decade = std::pow(10.0, std::floor(std::log10(width)) - 2);
    for (int i = 0; i < 12; ++i, decade *= 10)
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * decade;
            if (step * length / width >= room(step) + gap) return step;
        }
    return 0;
}

QString tic_label_text(double value, double step, double lo, double hi) {
    // A multiple of the step that rounding left next to zero is zero.
    if (std::fabs(value) < step * 1e-6) value = 0;
    const double size = std::max(std::fabs(lo), std::fabs(hi));
    const int digits = std::clamp(static_cast<int>(std::floor(std::log10(size)) - std::floor(std::log10(step))) + 1,
                                  1, 15);
    return QString::asprintf("%.*G", digits, value);
}

GraphLayout compute_layout(const LayoutInput& in, const std::vector<const PlotTable*>& curves,
                           const TextWidth& width_of) {
    GraphLayout out;
    const Snap snap{in.whole_pixels};
    const long double H = in.height, M = in.menu_height, h = in.text_height;
    out.area = plot_area(in.width, in.height, in.menu_height, in.text_height, static_cast<int>(curves.size()));
    const PixelMap map(out.area, in.view);

    const double row = snap(axis_row(out.area, in.view));
    const double column = snap(axis_column(out.area, in.view));
    const double left = snap(out.area.left), right = snap(out.area.right);
    const double top = snap(out.area.top), bottom = snap(out.area.bottom);
    out.x_axis = QLineF(left, row, right, row);
    out.y_axis = QLineF(column, bottom, column, top);

    const double tic_h = in.whole_pixels ? std::floor(in.height / 100) : in.height / 100;
    const double tic_w = in.whole_pixels ? std::floor(in.width / 100) : in.width / 100;
    for (int i = 0; i < in.xtics.count; ++i) {
        const double c = snap(map.column(in.xtics.first + i * in.xtics.spacing));
        out.tics.append(QLineF(c, row - tic_h, c, row + tic_h));
    }
    for (int i = 0; i < in.ytics.count; ++i) {
        const double r = snap(map.row(in.ytics.first + i * in.ytics.spacing));
        out.tics.append(QLineF(column - tic_w, r, column + tic_w, r));
    }
    if (in.xgrid)
        for (int i = 0; i < in.xgrid->count; ++i) {
            const double c = snap(map.column(in.xgrid->first + i * in.xgrid->spacing));
            out.grid.append(QLineF(c, bottom, c, top));
        }
    if (in.ygrid)
        for (int i = 0; i < in.ygrid->count; ++i) {
            const double r = snap(map.row(in.ygrid->first + i * in.ygrid->spacing));
            out.grid.append(QLineF(left, r, right, r));
        }

    for (std::size_t p = 0; p < curves.size(); ++p) {
        const double box_top = snap(0.0125L * H + 1.1L * p * h + M);
        const double box_bottom = snap(0.0125L * H + 1.1L * (p + 1) * h + M);
        out.legend_boxes.append(QRectF(QPointF(left, box_top), QPointF(right, box_bottom)));

        PixelCurve curve;
        curve.reserve(curves[p]->points.size());
        for (const PlotPoint& point : curves[p]->points) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) curve.emplace_back(std::nullopt);
            else curve.emplace_back(PixelPoint{map.column(point.x), map.row(point.y)});
        }
        out.curve_pieces.push_back(clipped_pieces(curve, out.area));
        out.curves.push_back(std::move(curve));
    }

    LabelPlacer placer(out, in, width_of);
    QPointF ends[LABEL_COUNT] = {{left, row}, {right, row}, {column, bottom}, {column, top}};
    place_range_labels(out, in, placer, width_of, ends, snap);
    if (in.tic_labels) place_tic_labels(out, in, placer, width_of, map, row, column, tic_h, tic_w);
    return out;
}

}  // namespace zym
