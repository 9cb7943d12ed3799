#include "picture/graph_picture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zym {

namespace {

/// The tic spacings of the settings for the view.
void set_tics(LayoutInput& in, const GraphSettings& s) {
    const ViewRange& v = in.view;
    in.xtics = tic_spacing(v.xmin, v.xmax, s.xtic);
    in.ytics = tic_spacing(v.ymin, v.ymax, s.ytic);
    if (s.xgrid >= 0) in.xgrid = tic_spacing(v.xmin, v.xmax, s.xgrid);
    if (s.ygrid >= 0) in.ygrid = tic_spacing(v.ymin, v.ymax, s.ygrid);
}

/// Device units per pixel of a 96 dpi screen, so pens keep their width.
double pen_unit(const QPaintDevice* device) {
    if (device == nullptr) return 1.0;
    return std::max(1.0, device->logicalDpiX() / 96.0);
}

/// Length of the line sample beside a legend, in text heights.
constexpr double SAMPLE_LENGTH = 2.5;

/// A curve as separate segments: the raster engine strokes a long smoothed
/// polyline as one path, ten times slower than its segments one by one. On
/// paper the dash pattern must run on along the curve, so it stays one line.
void draw_curve(QPainter& painter, const QPolygonF& piece) {
    if (painter.pen().style() != Qt::SolidLine) return painter.drawPolyline(piece);
    QVector<QLineF> segments;
    segments.reserve(piece.size());
    for (qsizetype i = 1; i < piece.size(); ++i) segments.append(QLineF(piece[i - 1], piece[i]));
    painter.drawLines(segments);
}

}  // namespace

QColor GraphPicture::colour(int p) { return paper_colours().curve(p); }

Qt::PenStyle GraphPicture::dash(int p) {
    static const Qt::PenStyle DASHES[MAX_PLOTS] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                   Qt::DashDotDotLine};
    return DASHES[std::clamp(p, 0, MAX_PLOTS - 1)];
}

GraphLayout GraphPicture::layout(const QSizeF& canvas, double menu_height, const QPaintDevice& device,
                                 bool whole_pixels) const {
    const QFontMetricsF metrics(font, &device);
    LayoutInput in;
    in.width = canvas.width();
    in.height = canvas.height();
    in.menu_height = menu_height;
    in.text_height = whole_pixels ? std::ceil(metrics.height()) : metrics.height();
    in.whole_pixels = whole_pixels;
    in.tic_labels = tic_labels;
    in.view = view;
    set_tics(in, settings);
    std::vector<const PlotTable*> curves;
    for (const PicturePlot& p : plots) curves.push_back(p.curve);
    // Whole pixels measure text as the screen's text drawing does.
    const QFontMetrics whole_metrics(font, &device);
    return compute_layout(in, curves, [&](const QString& text) {
        return whole_pixels ? double(whole_metrics.horizontalAdvance(text)) : metrics.horizontalAdvance(text);
    });
}

void GraphPicture::draw(QPainter& painter, const GraphLayout& l, const PictureStyle& style) const {
    painter.save();
    painter.setFont(font);
    const double unit = pen_unit(painter.device());
    // Lines along the axes sit on whole pixels on the screen and need no
    // smoothing there; curves and text are smoothed everywhere.
    painter.setRenderHint(QPainter::Antialiasing, !style.whole_pixels);
    painter.setClipRect(l.area_rect().adjusted(-unit, -unit, unit, unit));
    const auto lines = [&](const QVector<QLineF>& ls) {
        if (!style.whole_pixels) return painter.drawLines(ls);
        QVector<QLine> whole;
        whole.reserve(ls.size());
        for (const QLineF& line : ls) whole.append(line.toLine());
        painter.drawLines(whole);
    };
    // Axes, tics and texts in the ink of the ground they are drawn on;
    // black on paper.
    const QColor ink = style.colours ? style.palette.ink : QColor(Qt::black);
    const auto curve_colour = [&](int p) { return style.colours ? style.palette.curve(p) : QColor(Qt::black); };
    painter.setPen(QPen(ink, unit));
    lines(l.grid);
    lines(l.tics);
    // The axis pen is wider than the pen of the tics and grid lines.
    painter.setPen(QPen(ink, 2 * unit));
    lines({l.x_axis, l.y_axis});
    painter.setClipping(false);

    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(ink);
    for (const PlacedText& t : l.labels) painter.drawText(t.at, t.text);
    for (const PlacedText& t : l.tic_labels) painter.drawText(t.at, t.text);

    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetricsF metrics(font, painter.device());
    for (std::size_t p = 0; p < plots.size() && p < static_cast<std::size_t>(l.legend_boxes.size()); ++p) {
        const int i = static_cast<int>(p);
        // Round ends join the separate segments of a curve without notches.
        QPen pen(curve_colour(i), 2 * unit, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin);
        if (!style.colours) pen.setStyle(dash(i));
        painter.setPen(pen);
        const QRectF box = l.legend_boxes[i];
        const double sample = SAMPLE_LENGTH * box.height(), gap = box.height() / 2;
        // A legend too long for its box loses its middle: both ends stay.
        const QString text = metrics.elidedText(plots[p].legend, Qt::ElideMiddle, box.width() - sample - gap);
        const double total = sample + gap + metrics.horizontalAdvance(text);
        const double start = box.center().x() - total / 2;
        painter.drawLine(QLineF(start, box.center().y(), start + sample, box.center().y()));
        painter.setPen(style.colours ? style.palette.legend(i) : QColor(Qt::black));
        painter.drawText(QRectF(start + sample + gap, box.top(), total - sample - gap + 1, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        painter.setPen(pen);
        for (const QPolygonF& piece : l.curve_pieces[p]) draw_curve(painter, piece);
    }
    painter.restore();
}

void GraphPicture::paint(QPainter& painter, const QSizeF& canvas, const PictureStyle& style) const {
    draw(painter, layout(canvas, 0, *painter.device(), style.whole_pixels), style);
}

}  // namespace zym
