#include "picture/graph_picture.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace zym {

namespace {

/// Device units per pixel of a 96 dpi screen, so pens keep their width.
double pen_unit(const QPaintDevice* device) {
    if (device == nullptr) return 1.0;
    return std::max(1.0, device->logicalDpiX() / 96.0);
}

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

double GraphPicture::text_height(const QPaintDevice& device, bool whole_pixels) const {
    const QFontMetricsF metrics(font, &device);
    return whole_pixels ? std::ceil(metrics.height()) : metrics.height();
}

GraphLayout GraphPicture::layout(const QSizeF& canvas, double menu_height, const QPaintDevice& device,
                                 bool whole_pixels) const {
    const QFontMetricsF metrics(font, &device);
    LayoutInput in;
    in.width = canvas.width();
    in.height = canvas.height();
    in.menu_height = menu_height;
    in.text_height = text_height(device, whole_pixels);
    in.whole_pixels = whole_pixels;
    in.tic_labels = tic_labels;
    in.view = view;
    in.xtic = settings.xtic;
    in.ytic = settings.ytic;
    in.xgrid = settings.xgrid;
    in.ygrid = settings.ygrid;
    std::vector<const PlotTable*> curves;
    for (const PicturePlot& p : plots) {
        curves.push_back(p.curve);
        in.legends.push_back(p.legend);
    }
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
    painter.setPen(QPen(ink, unit));
    lines(l.grid);
    lines(l.tics);
    // The axis pen is wider than the pen of the tics and grid lines.
    painter.setPen(QPen(ink, 2 * unit));
    lines({l.x_axis, l.y_axis});
    painter.setClipping(false);

    painter.setRenderHint(QPainter::Antialiasing, true);
    for (std::size_t p = 0; p < plots.size() && p < l.curve_pieces.size(); ++p) {
        painter.setPen(curve_pen(static_cast<int>(p), style, unit));
        for (const QPolygonF& piece : l.curve_pieces[p]) draw_curve(painter, piece);
    }
    // The numbers over the curves, which keep to their own places.
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(ink);
    for (const PlacedText& t : l.labels) painter.drawText(t.at, t.text);
    for (const PlacedText& t : l.tic_labels) painter.drawText(t.at, t.text);
    draw_legend(painter, l, style, unit);
    painter.restore();
}

QPen GraphPicture::curve_pen(int p, const PictureStyle& style, double unit) {
    // Round ends join the separate segments of a curve without notches.
    QPen pen(style.colours ? style.palette.curve(p) : QColor(Qt::black), 2 * unit, Qt::SolidLine, Qt::SquareCap,
             Qt::RoundJoin);
    if (!style.colours) pen.setStyle(dash(p));
    return pen;
}

void GraphPicture::draw_legend(QPainter& painter, const GraphLayout& l, const PictureStyle& style,
                               double unit) const {
    if (l.legend_frame.isEmpty()) return;
    // The box hides the curves beneath it, so its lines read on their own.
    const QColor ground = style.colours ? style.palette.ground : QColor(Qt::white);
    const QColor ink = style.colours ? style.palette.ink : QColor(Qt::black);
    painter.setPen(QPen(QColor::fromRgbF((ground.redF() + ink.redF()) / 2, (ground.greenF() + ink.greenF()) / 2,
                                         (ground.blueF() + ink.blueF()) / 2),
                        unit));
    painter.setBrush(ground);
    painter.drawRect(l.legend_frame);
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(font, painter.device());
    for (std::size_t p = 0; p < plots.size() && p < static_cast<std::size_t>(l.legend_boxes.size()); ++p) {
        const int i = static_cast<int>(p);
        const QRectF box = l.legend_boxes[i];
        painter.setPen(curve_pen(i, style, unit));
        painter.drawLine(QLineF(box.left(), box.center().y(), box.left() + l.legend_sample, box.center().y()));
        // A legend too long for its room loses its middle: both ends stay.
        // The room was measured in whole pixels, the text is drawn in fractions.
        const QString text = metrics.elidedText(plots[p].legend, Qt::ElideMiddle, std::ceil(l.legend_text_room) + 1);
        painter.setPen(style.colours ? style.palette.legend(i) : QColor(Qt::black));
        const double start = box.left() + l.legend_sample + box.height() / 2;
        painter.drawText(QRectF(start, box.top(), box.right() - start + 1, box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

bool GraphPicture::legend_elided(const GraphLayout& l, int plot, const QPaintDevice& device) const {
    if (plot < 0 || plot >= static_cast<int>(plots.size())) return false;
    const QFontMetricsF metrics(font, &device);
    return metrics.horizontalAdvance(plots[static_cast<std::size_t>(plot)].legend) > std::ceil(l.legend_text_room) + 1;
}

void GraphPicture::paint(QPainter& painter, const QSizeF& canvas, const PictureStyle& style) const {
    draw(painter, layout(canvas, 0, *painter.device(), style.whole_pixels), style);
}

}  // namespace zym
