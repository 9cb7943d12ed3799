/*
 * Keeps up to MAX_PLOTS plots and turns them into one picture that a painter on a window, a page
 * or a file can draw. Each plot holds its table as plotted and the curve drawn for the present
 * view; the picture only points at that curve. Changes to the picture set layout_stale_, and
 * layout() measures again at its next call. Drawing on another device samples into separate
 * curves, so the window's own stay as they are.
 */
#include "graph/graph_scene.h"

#include <QPainter>
#include <QRectF>

#include <cmath>
#include <utility>

#include "graph/graph_navigator.h"
#include "plot/curve_source.h"
#include "plot/shown_curve.h"

namespace zym {

namespace {
/// How close, in pixels, the cursor must be to a curve to show its point.
constexpr double NEAR_CURVE_PIXELS = 8;
}  // namespace

GraphScene::GraphScene(const QFont& font) { picture_.font = font; }

bool GraphScene::add(PlotTable table, const GraphSettings& settings, const QString& first_text,
                     const QString& second_text) {
    if (plot_count() >= MAX_PLOTS) return false;
    const std::string legend =
        legend_text(graph_type(settings), first_text.toStdString(), second_text.toStdString());
    // The shown curve starts empty and stays so until show_view() or sample_again() fills it.
    plots_.push_back({std::move(table), PlotTable(), settings, QString::fromStdString(legend)});
    if (plot_count() == 1) picture_.settings = settings;
    // Growing plots_ can move its elements, so the picture's pointers to the shown curves must be
    // taken again.
    rebuild_picture();
    return true;
}

std::vector<const PlotTable*> GraphScene::tables() const {
    std::vector<const PlotTable*> tables;
    for (const Plot& p : plots_) tables.push_back(&p.table);
    return tables;
}

void GraphScene::rebuild_picture() {
    picture_.plots.clear();
    for (const Plot& p : plots_) picture_.plots.push_back({&p.shown, p.legend});
    layout_stale_ = true;
}

void GraphScene::show_view(const ViewRange& home, const ViewRange& view, const QSizeF& area) {
    picture_.view = view;
    home_ = home;
    // Sampling starts from the plotted table, not from the last shown curve, so detail lost in one
    // view does not carry over to the next. Assigning in place keeps the picture's pointers valid.
    for (Plot& p : plots_) p.shown = zym::shown_curve(p.table, home, {view, area.width(), area.height()});
    layout_stale_ = true;
}

GraphPicture GraphScene::sampled_for(const QPaintDevice& device, const QSizeF& canvas, double top,
                                     std::vector<PlotTable>& curves) const {
    const double pixel_ratio = device.devicePixelRatioF();
    const PixelRect area = plot_area(canvas.width(), canvas.height(), top);
    // The grid counts device pixels: a plot area 500 wide at a pixel ratio of 2 is sampled for
    // 1000.
    const PixelGrid grid{picture_.view, static_cast<double>(area.right - area.left) * pixel_ratio,
                         static_cast<double>(area.bottom - area.top) * pixel_ratio};
    curves.clear();
    curves.reserve(plots_.size());
    for (const Plot& p : plots_) curves.push_back(zym::shown_curve(p.table, home_, grid));
    // The copy still points at the window's curves, so each pointer is turned to `curves`. The
    // caller must keep that vector alive and unchanged while it draws the returned picture.
    GraphPicture page = picture_;
    for (std::size_t i = 0; i < curves.size(); ++i) page.plots[i].curve = &curves[i];
    return page;
}

bool GraphScene::sample_again(
    const std::function<std::optional<PlotTable>(const PlotTable&, const GraphSettings&)>& again) {
    bool changed = false;
    for (Plot& p : plots_) {
        std::optional<PlotTable> table = again(p.table, p.settings);
        if (!table) continue;
        p.table = std::move(*table);
        // The new table is drawn as it is until show_view() samples it for the view.
        p.shown = p.table;
        changed = true;
    }
    if (changed) layout_stale_ = true;
    return changed;
}

void GraphScene::set_tic_labels(bool on) {
    picture_.tic_labels = on;
    layout_stale_ = true;
}

const GraphLayout& GraphScene::layout(const QSize& canvas, double top, const QPaintDevice& device) const {
    // Only the canvas size and the stale flag are compared; when just `top` or the device changes,
    // invalidate() must come first.
    if (layout_stale_ || layout_size_ != canvas) {
        layout_ = picture_.layout(canvas, top, device, true);
        layout_size_ = canvas;
        layout_stale_ = false;
    }
    return layout_;
}

void GraphScene::draw(QPainter& painter, const GraphLayout& layout, const GraphColours& colours) const {
    PictureStyle style;
    style.palette = colours;
    picture_.draw(painter, layout, style);
}

void GraphScene::render(QPainter& painter, const QSize& target, double top, bool colours) const {
    PictureStyle style;
    style.colours = colours;
    style.whole_pixels = colours;
    // The curves are sampled for the device's own pixels: a printed page or
    // a large image has many more than the window.
    std::vector<PlotTable> curves;
    const GraphPicture page = sampled_for(*painter.device(), target, top, curves);
    page.draw(painter, page.layout(target, top, *painter.device(), style.whole_pixels), style);
}

void GraphScene::paint_exact(QPainter& painter, const QSize& canvas) const {
    PictureStyle style;
    style.whole_pixels = false;
    std::vector<PlotTable> curves;
    sampled_for(*painter.device(), canvas, 0, curves).paint(painter, canvas, style);
}

QString GraphScene::cut_legend_at(const GraphLayout& layout, QPointF at, const QPaintDevice& device) const {
    for (int p = 0; p < layout.legend_boxes.size() && p < plot_count(); ++p)
        if (layout.legend_boxes[p].contains(at) && picture_.legend_elided(layout, p, device)) return legend(p);
    return QString();
}

// Measures only the vertical distance at the cursor's x. With curves 6, 3 and 9 pixels away,
// `best` goes from 8 to 6 to 3, and the second curve is marked. At equal distances the later plot
// wins. When nothing is near, marked_legend_ keeps its old text, so it means something only while
// marked_point() has a value.
void GraphScene::mark_near(QPointF pixel, const QRectF& area) {
    marked_.reset();
    const ViewRange& view = picture_.view;
    const QPointF data = data_at(view, area, pixel);
    double best = NEAR_CURVE_PIXELS;
    for (Plot& p : plots_) {
        if (graph_type(p.settings) != GraphType::Cartesian || p.table.source == nullptr) continue;
        const PlotPoint point = p.table.source->point(data.x());
        if (is_undefined(point)) continue;
        const double distance = std::fabs(pixel_at(view, area, point.x, point.y).y() - pixel.y());
        if (distance <= best) {
            best = distance;
            marked_ = QPointF(point.x, point.y);
            marked_legend_ = p.legend;
        }
    }
}

}  // namespace zym
