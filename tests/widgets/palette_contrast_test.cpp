// The window read in a light and in a dark palette, measured on the pixels
// drawn: every text at least 4.5:1 against the ground it stands on, every
// curve and axis at least 3:1; the output pane's defined tint in a light
// palette and one of the palette's own in a dark one; the curves' colours
// unchanged in a light palette; exported pictures white and black in both.
#include <QLabel>
#include <QListView>
#include <QStyle>

#include <map>
#include <memory>

#include "app/equation_frame.h"
#include "app/mainwin.h"
#include "app/output_tint.h"
#include "engine/parse/parser.h"
#include "graph/graph_win.h"
#include "graph_pixels.h"
#include "picture/contrast.h"
#include "picture/graph_colours.h"
#include "plot/plot_sampler.h"
#include "widget_test.h"

using namespace zym;
using namespace zym::graph_pixels;

namespace {

/// A dark palette as desktop themes make them: light text on dark grey.
QPalette dark_palette() {
    QPalette p;
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), text(0xee, 0xee, 0xee);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(125));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0xa0, 0xa0, 0xa0));
    // Dimmed, as themes draw what is disabled.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
    return p;
}

/// The colour most pixels of the region have: the ground.
QColor ground_of(const QImage& image, const QRect& region) {
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.rect().contains(x, y)) ++counts[image.pixel(x, y) | 0xff000000];
    QRgb most = 0;
    int n = -1;
    for (const auto& [rgb, count] : counts)
        if (count > n) most = rgb, n = count;
    return QColor::fromRgb(most);
}

/// The strongest contrast a pixel of the region has against its ground: a
/// text's glyphs reach their full colour in their middle.
double strongest_contrast(const QImage& image, const QRect& region) {
    const QColor ground = ground_of(image, region);
    double best = 1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (image.rect().contains(x, y)) best = std::max(best, contrast_ratio(image.pixelColor(x, y), ground));
    return best;
}

double widget_text_contrast(QWidget* w) {
    const QImage image = w->grab().toImage();
    // Inside the frame, where the text stands on the ground.
    return strongest_contrast(image, image.rect().adjusted(3, 3, -3, -3));
}

}  // namespace

class PaletteContrastTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void main_window_texts_read_data();
    void main_window_texts_read();
    void graph_texts_axes_and_curves_stand_out_data();
    void graph_texts_axes_and_curves_stand_out();

private:
    std::unique_ptr<Math_Main> window;
    void use(const QString& palette) {
        QApplication::setPalette(palette == "dark" ? dark_palette() : QApplication::style()->standardPalette());
    }
};

void PaletteContrastTest::cleanup() {
    window.reset();
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void PaletteContrastTest::main_window_texts_read_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void PaletteContrastTest::main_window_texts_read() {
    QFETCH(QString, palette);
    use(palette);
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    Workbench& bench = window->workbench();
    QVERIFY(window->show_result(bench.enter(QStringLiteral("2+3"))));
    QVERIFY(window->show_result(bench.enter(QStringLiteral("1/8"))));
    QVERIFY(window->show_result(bench.evaluate()));
    QCOMPARE(window->output_text(), QStringLiteral("0.125"));

    auto* pane = window->findChild<QLabel*>(QStringLiteral("output_pane"));
    const QImage pane_image = pane->grab().toImage();
    const QColor pane_ground = ground_of(pane_image, pane_image.rect());
    if (palette == "light") QCOMPARE(pane_ground, QColor(210, 182, 182));
    else QVERIFY2(relative_luminance(pane_ground) < 0.2, qPrintable(pane_ground.name()));
    const QMap<QString, double> measured = {
        {"output pane", widget_text_contrast(pane)},
        {"Output caption", widget_text_contrast(window->findChild<QLabel*>(QStringLiteral("output_caption")))},
        {"Equations caption", widget_text_contrast(window->findChild<QLabel*>(QStringLiteral("equations_caption")))},
        {"results list", widget_text_contrast(window->findChild<QListView*>(QStringLiteral("results_list")))},
    };
    for (auto it = measured.begin(); it != measured.end(); ++it)
        QVERIFY2(it.value() >= TEXT_CONTRAST, qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(it.value())));
    // Both rows of the list: the current one (2) on the highlight, the other on the window.
    auto* view = window->findChild<EquationFrame*>(QStringLiteral("equation_view"));
    const QImage rows = view->viewport()->grab().toImage();
    for (int row = 0; row < 2; ++row) {
        const QRect text_cell(view->column_width(0) + 2, row * EquationFrame::ROW_HEIGHT + 2, 60,
                              EquationFrame::ROW_HEIGHT - 4);
        const double ratio = strongest_contrast(rows, text_cell);
        QVERIFY2(ratio >= TEXT_CONTRAST, qPrintable(QStringLiteral("row %1: %2").arg(row + 1).arg(ratio)));
    }
    // The dated separator above this run's results, once the last run's are back.
    window = std::make_unique<Math_Main>(nullptr, std::nullopt, std::nullopt, "Sumquill");
    window->show();
    QVERIFY(window->show_result(window->workbench().enter(QStringLiteral("1/8"))));
    QVERIFY(window->show_result(window->workbench().evaluate()));
    auto* history = window->findChild<QListView*>(QStringLiteral("results_list"));
    QVERIFY(history->model()->rowCount() >= 4);
    const QImage history_image = history->viewport()->grab().toImage();
    int measured_rows = 0;
    for (int row = 0; row < history->model()->rowCount(); ++row) {
        const QRect shown = history->visualRect(history->model()->index(row, 0));
        if (!history->viewport()->rect().contains(shown)) continue;
        ++measured_rows;
        const double ratio = strongest_contrast(history_image, shown.adjusted(0, 1, 0, -1));
        QVERIFY2(ratio >= TEXT_CONTRAST, qPrintable(QStringLiteral("history row %1: %2").arg(row).arg(ratio)));
    }
    QVERIFY(measured_rows >= 2);
}

void PaletteContrastTest::graph_texts_axes_and_curves_stand_out_data() { main_window_texts_read_data(); }

void PaletteContrastTest::graph_texts_axes_and_curves_stand_out() {
    QFETCH(QString, palette);
    use(palette);
    EqnParser parser;
    const char* const texts[MAX_PLOTS] = {"x", "x^2", "-x", "x^3", "0.5"};
    std::vector<std::unique_ptr<Equation>> equations;
    GraphSettings s;
    s.auto_ = false;
    s.xmin = -1, s.xmax = 1, s.ymin = -1, s.ymax = 1;
    std::unique_ptr<GraphWin> w;
    for (const char* text : texts) {
        equations.push_back(parser.parse(text));
        PlotTable table = std::move(sample_plot(s, *equations.back(), nullptr, 1).table);
        if (!w) w = std::make_unique<GraphWin>(std::move(table), s, text, QString(), nullptr, QString(), "graph");
        else QVERIFY(w->add_plot(std::move(table), s, text, QString()));
    }
    w->show();
    const QImage image = w->grab().toImage();
    const GraphLayout& l = w->layout();
    const QRect area = l.area_rect().toRect();
    const QColor ground = ground_of(image, area);
    QCOMPARE(ground, w->palette().color(QPalette::Window));

    const GraphColours colours = screen_colours(w->palette());
    if (palette == "light") {
        for (int p = 0; p < MAX_PLOTS; ++p) QCOMPARE(colours.curve(p), paper_colours().curve(p));
    }
    // Each curve: drawn in its colour, and that colour stands out.
    for (int p = 0; p < MAX_PLOTS; ++p) {
        const QColor drawn = colours.curve(p);
        QVERIFY2(count_colour(image, area, drawn) > 20, qPrintable(QStringLiteral("curve %1 %2").arg(p).arg(drawn.name())));
        const double ratio = contrast_ratio(drawn, ground);
        QVERIFY2(ratio >= LINE_CONTRAST, qPrintable(QStringLiteral("curve %1: %2").arg(p).arg(ratio)));
    }
    // The axes, at a point of each away from the curves' crossings.
    for (const QLineF& axis : {l.x_axis, l.y_axis}) {
        const QPoint at = axis.pointAt(0.9).toPoint();
        const double ratio = contrast_ratio(image.pixelColor(at), ground);
        QVERIFY2(ratio >= LINE_CONTRAST, qPrintable(QStringLiteral("axis at %1,%2: %3").arg(at.x()).arg(at.y()).arg(ratio)));
    }
    // Range labels, tic labels and legends.
    const QFontMetrics metrics(w->font());
    std::vector<std::pair<QString, QRect>> texts_drawn;
    for (const PlacedText& t : l.labels) texts_drawn.emplace_back(t.text, metrics.boundingRect(t.text).translated(t.at.toPoint()));
    for (const PlacedText& t : l.tic_labels)
        texts_drawn.emplace_back(t.text, metrics.boundingRect(t.text).translated(t.at.toPoint()));
    QVERIFY(!l.tic_labels.empty());
    for (int p = 0; p < MAX_PLOTS; ++p) {
        // The legend's text, right of its line sample (2.5 text heights
        // and a gap of a half), the two centred in the box together.
        const QRectF box = l.legend_boxes[p];
        const QString legend = w->scene().legend(p);
        const double h = box.height(), width = metrics.horizontalAdvance(legend);
        const double text_left = box.center().x() - (3 * h + width) / 2 + 3 * h;
        texts_drawn.emplace_back(legend, QRect(int(text_left) + 1, int(box.top()), int(width) - 2, int(h)));
    }
    for (const auto& [text, box] : texts_drawn) {
        const double ratio = strongest_contrast(image, box);
        QVERIFY2(ratio >= TEXT_CONTRAST, qPrintable(QStringLiteral("'%1': %2").arg(text).arg(ratio)));
    }
    // Exported and printed pictures stay white with black axes.
    const QImage exported = picture(*w);
    QCOMPARE(ground_of(exported, area), QColor(Qt::white));
    QVERIFY(near_colour(exported, l.x_axis.pointAt(0.9).toPoint(), Qt::black, 1));
}

ZYM_WIDGET_TEST_MAIN(PaletteContrastTest)
#include "palette_contrast_test.moc"
