#pragma once
// Looking at a graph window: its picture drawn into an image, colours found
// in it, its menu bar, status line and text height. Smoothed edges blend a
// colour with the background, so a pixel counts as the colour when no
// channel is far from it.
#include <QColor>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <cmath>
#include <cstdlib>

#include "graph/graph_win.h"

namespace zym {

namespace graph_pixels {

inline bool is_like(QColor pixel, QColor colour) {
    return std::abs(pixel.red() - colour.red()) <= 40 && std::abs(pixel.green() - colour.green()) <= 40 &&
           std::abs(pixel.blue() - colour.blue()) <= 40;
}

/// Whether the colour is within `radius` pixels of `at`.
inline bool near_colour(const QImage& image, QPoint at, QColor colour, int radius) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const QPoint p = at + QPoint(dx, dy);
            if (image.rect().contains(p) && is_like(image.pixelColor(p), colour)) return true;
        }
    return false;
}

inline int count_colour(const QImage& image, const QRect& region, QColor colour) {
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.rect().contains(x, y) && is_like(image.pixelColor(x, y), colour)) ++n;
    return n;
}

/// The window drawn with colours into a white image of its canvas size.
inline QImage picture(const GraphWin& w, double ratio = 1) {
    QImage image(w.canvas_size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    w.scene().render(painter, w.canvas_size(), w.menu_height(), true);
    return image;
}

inline QMenuBar* menu_bar(const GraphWin& w) { return w.findChild<QMenuBar*>(); }

inline QString status_text(const GraphWin& w) { return w.findChild<QLabel*>(QStringLiteral("status_line"))->text(); }

/// The height of a line of the window's text in whole pixels: h of the layout.
inline int text_height(const GraphWin& w) { return static_cast<int>(std::ceil(QFontMetricsF(w.font(), &w).height())); }

}  // namespace graph_pixels

}  // namespace zym
