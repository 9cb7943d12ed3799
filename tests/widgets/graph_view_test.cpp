// Exploring a graph window as a user does: the wheel, dragging, the rubber
// band (right button, Shift and drag), the keys and a double click, the View
// menu (Fit all curves, Equal scales, Tic labels), the status line, the
// marked curve point, sampling again on zoom, poles, and the picture at a
// device pixel ratio of 2. Each is checked by the view range and by pixels
// of an image rendered at a known size.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>
#include <memory>

#include "app/mainwin.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "graph/graph_win.h"
#include "engine/print/number_format.h"
#include "plot/coordinate_figures.h"
#include "plot/curve_source.h"
#include "graph_pixels.h"
#include "widget_test.h"

using namespace zym;

namespace {
using namespace graph_pixels;

constexpr double PI = 3.141592653589793;

/// The first pixel at which two views differ by more than this share of
/// their size counts as a different view.
constexpr double SAME = 1e-9;

bool same_view(const ViewRange& a, const ViewRange& b) {
    const double w = a.xmax - a.xmin, h = a.ymax - a.ymin;
    return std::abs(a.xmin - b.xmin) <= SAME * w && std::abs(a.xmax - b.xmax) <= SAME * w &&
           std::abs(a.ymin - b.ymin) <= SAME * h && std::abs(a.ymax - b.ymax) <= SAME * h;
}

QString text_of(const ViewRange& v) {
    return QString("[%1, %2] x [%3, %4]").arg(v.xmin).arg(v.xmax).arg(v.ymin).arg(v.ymax);
}

#define COMPARE_VIEW(actual, expected) \
    QVERIFY2(same_view(actual, expected), qPrintable(text_of(actual) + " is not " + text_of(expected)))

void send_mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
                Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, modifiers);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}) {
    send_mouse(w, QEvent::MouseButtonPress, from, button, button, modifiers);
    send_mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button, modifiers);
    send_mouse(w, QEvent::MouseMove, to, Qt::NoButton, button, modifiers);
    send_mouse(w, QEvent::MouseButtonRelease, to, button, Qt::NoButton, modifiers);
}

void wheel(QWidget* w, QPoint at, int angle) {
    QWheelEvent event(QPointF(at), w->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

}  // namespace

class GraphViewTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setFont(application_font()); }
    void wheel_zooms_about_the_point_under_the_cursor();
    void dragging_pans_by_the_distance_moved();
    void rubber_band_zooms_to_the_rectangle_data();
    void rubber_band_zooms_to_the_rectangle();
    void keys_zoom_pan_and_go_home();
    void double_click_goes_home();
    void view_menu_holds_the_items_with_their_keys();
    void fit_all_curves_covers_every_plot();
    void equal_scales_make_a_circle_round();
    void tic_labels_at_one_two_five_steps_never_overlap();
    void tic_labels_item_turns_them_off();
    void status_line_shows_coordinates_and_the_curve_point();
    void zoom_samples_the_visible_part_again();
    void poles_are_not_joined_and_leave_the_automatic_range();
    void long_legend_loses_its_middle();
    void sharp_at_device_pixel_ratio_two();
    void a_page_is_sampled_for_its_own_pixels();
    void a_range_at_the_ends_of_the_doubles_draws_and_zooms();

private:
    EqnParser parser;
    widget_test::QuietPlatform quiet;
    std::vector<std::unique_ptr<Equation>> equations;

    Equation* equation(const char* text) {
        equations.emplace_back(parser.parse(text));
        return equations.back().get();
    }
    /// A window with the Cartesian graph of the text over [from, to].
    std::unique_ptr<GraphWin> window_of(const char* text, double from = -1, double to = 1, CoordinateFormat f = {}) {
        GraphSettings s;
        s.varmin = from, s.varmax = to;
        SampleResult r = sample_plot(s, *equation(text), nullptr, 1);
        return std::make_unique<GraphWin>(std::move(r.table), s, text, QString(), nullptr, QString(), "graph", f);
    }
    void add(GraphWin& w, const char* text, double from = -1, double to = 1) {
        GraphSettings s;
        s.varmin = from, s.varmax = to;
        SampleResult r = sample_plot(s, *equation(text), nullptr, 1);
        QVERIFY(w.add_plot(std::move(r.table), s, text, QString()));
    }
};

void GraphViewTest::wheel_zooms_about_the_point_under_the_cursor() {
    auto w = window_of("x");
    const ViewRange home = w->navigator().view();
    const QPoint at = w->navigator().pixel_at(0.5, -0.25).toPoint();
    const QPointF before = w->navigator().data_at(at);
    wheel(w.get(), at, 120);  // one step forward zooms in
    QVERIFY(std::abs((w->navigator().view().xmax - w->navigator().view().xmin) - 0.8 * (home.xmax - home.xmin)) < 1e-9);
    const QPointF after = w->navigator().data_at(at);
    QVERIFY(std::abs(after.x() - before.x()) < 1e-9 && std::abs(after.y() - before.y()) < 1e-9);
    wheel(w.get(), at, -120);  // and back
    COMPARE_VIEW(w->navigator().view(), home);
}

void GraphViewTest::dragging_pans_by_the_distance_moved() {
    auto w = window_of("x");
    const QRectF area = w->layout().area_rect();
    const QPoint from = area.center().toPoint();
    drag(w.get(), from, from + QPoint(72, -45), Qt::LeftButton);
    // 720 pixels show 2 units across, 450 - 1.1h - M pixels 2 units up.
    const double dx = 72 / area.width() * 2, dy = 45 / area.height() * 2;
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-1 - dx, 1 - dx, -1 - dy, 1 - dy}));
    // The curve moved with the view: y = x now passes the pixel of (0, 0)
    // shifted by the drag.
    const QImage image = picture(*w);
    QVERIFY(near_colour(image, w->navigator().pixel_at(0, 0).toPoint(), Qt::red, 2));
    QVERIFY(near_colour(image, from + QPoint(72, -45), Qt::red, 2));
}

void GraphViewTest::rubber_band_zooms_to_the_rectangle_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("Shift and left button") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
}

void GraphViewTest::rubber_band_zooms_to_the_rectangle() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    auto w = window_of("x");
    const QPoint a = w->navigator().pixel_at(-0.5, 0.75).toPoint(), b = w->navigator().pixel_at(0.25, -0.5).toPoint();
    const QPointF da = w->navigator().data_at(a), db = w->navigator().data_at(b);
    drag(w.get(), a, b, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    COMPARE_VIEW(w->navigator().view(), (ViewRange{da.x(), db.x(), db.y(), da.y()}));
    // A band of a few pixels is a click and changes nothing.
    const ViewRange zoomed = w->navigator().view();
    drag(w.get(), a, a + QPoint(2, 2), Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    COMPARE_VIEW(w->navigator().view(), zoomed);
}

void GraphViewTest::keys_zoom_pan_and_go_home() {
    auto w = window_of("x");
    w->show();
    QVERIFY2(QTest::qWaitForWindowActive(w.get(), 5000), "the graph window did not become active");
    const ViewRange home = w->navigator().view();
    QTest::keyClick(w.get(), Qt::Key_Plus);
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-0.8, 0.8, -0.8, 0.8}));
    QTest::keyClick(w.get(), Qt::Key_Minus);
    COMPARE_VIEW(w->navigator().view(), home);
    QTest::keyClick(w.get(), Qt::Key_Right);
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-0.8, 1.2, -1, 1}));
    QTest::keyClick(w.get(), Qt::Key_Up);
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-0.8, 1.2, -0.8, 1.2}));
    QTest::keyClick(w.get(), Qt::Key_Left);
    QTest::keyClick(w.get(), Qt::Key_Left);
    QTest::keyClick(w.get(), Qt::Key_Down);
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-1.2, 0.8, -1, 1}));
    QTest::keyClick(w.get(), Qt::Key_Home);
    COMPARE_VIEW(w->navigator().view(), home);
}

void GraphViewTest::double_click_goes_home() {
    auto w = window_of("x");
    const ViewRange home = w->navigator().view();
    w->navigator().set_view({0, 0.5, 0, 0.5});
    const QPoint at = w->layout().area_rect().center().toPoint();
    send_mouse(w.get(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(w.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    send_mouse(w.get(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    send_mouse(w.get(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    COMPARE_VIEW(w->navigator().view(), home);
}

void GraphViewTest::view_menu_holds_the_items_with_their_keys() {
    auto w = window_of("x");
    QMenu* menu = widget_test::menu(menu_bar(*w), QStringLiteral("View"));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << widget_test::shown_title(a) + '[' + a->shortcut().toString() + ']';
    QCOMPARE(items, (QStringList{"Zoom in[+]", "Zoom out[-]", "Move left[Left]", "Move right[Right]", "Move up[Up]",
                                 "Move down[Down]", "First view[Home]", "Fit all curves[F]", "Equal scales[S]",
                                 "Tic labels[L]"}));
}

void GraphViewTest::fit_all_curves_covers_every_plot() {
    // sin x over -1..1 sets the first view; cos x runs off its top, and is
    // added without changing it.
    auto w = window_of("sin(x)");
    const ViewRange home = w->navigator().view();
    add(*w, "cos(x)");
    COMPARE_VIEW(w->navigator().view(), home);
    QVERIFY(home.ymax < 0.85);
    widget_test::item(widget_test::menu(menu_bar(*w), QStringLiteral("View")), QStringLiteral("Fit all curves"))
        ->trigger();
    COMPARE_VIEW(w->navigator().view(), (ViewRange{-1, 1, std::sin(-1.0), 1}));
    // The peak of cos x at (0, 1) is now inside the picture, in blue.
    const QImage image = picture(*w);
    QVERIFY(near_colour(image, w->navigator().pixel_at(0, 1).toPoint() + QPoint(0, 1), GraphPicture::colour(1), 2));
    // The range label "1" keeps its place at the top of the vertical axis,
    // left of it, and is written over the peak of cos x that passes there.
    const PlacedText& top = w->layout().labels[LABEL_YMAX];
    QCOMPARE(top.text, QStringLiteral("1"));
    const QRect label_box = QFontMetrics(w->font()).boundingRect(top.text).translated(top.at.toPoint());
    QVERIFY(label_box.right() < w->layout().y_axis.x1());
    QVERIFY(std::abs(label_box.center().y() - w->layout().area_rect().top()) <= label_box.height() / 2 + 1);
    QVERIFY(count_colour(image, label_box, Qt::black) > 5);
    // Home keeps the first view.
    w->navigator().go_home();
    COMPARE_VIEW(w->navigator().view(), home);
}

void GraphViewTest::equal_scales_make_a_circle_round() {
    GraphSettings s;
    set_graph_type(s, GraphType::Polar);
    s.varmin = 0, s.varmax = 2 * PI;
    SampleResult r = sample_plot(s, *equation("1"), nullptr, 0);
    QVERIFY(r.status == SampleStatus::NoVariable);  // a polar graph needs a variable
    r = sample_plot(s, *equation("1+0*t"), nullptr, 1);
    auto w = std::make_unique<GraphWin>(std::move(r.table), s, "1", QString(), nullptr, QString(), "graph");
    widget_test::item(widget_test::menu(menu_bar(*w), QStringLiteral("View")), QStringLiteral("Equal scales"))
        ->trigger();
    const QRectF area = w->layout().area_rect();
    const ViewRange& v = w->navigator().view();
    const double per_x = (v.xmax - v.xmin) / area.width(), per_y = (v.ymax - v.ymin) / area.height();
    QVERIFY2(std::abs(per_x - per_y) < 1e-9 * per_x, qPrintable(text_of(v)));
    QVERIFY(v.xmin <= -1 && v.xmax >= 1 && v.ymin <= -1 + 1e-9 && v.ymax >= 1 - 1e-9);
    // The circle is as wide as it is high on the screen.
    const QPointF left = w->navigator().pixel_at(-1, 0), right = w->navigator().pixel_at(1, 0);
    const QPointF top = w->navigator().pixel_at(0, 1), bottom = w->navigator().pixel_at(0, -1);
    QVERIFY(std::abs((right.x() - left.x()) - (bottom.y() - top.y())) < 1);
    const QImage image = picture(*w);
    for (const QPointF& p : {left, right, top, bottom}) QVERIFY(near_colour(image, p.toPoint(), Qt::red, 2));
    // A zoom keeps the scales equal.
    wheel(w.get(), area.center().toPoint() + QPoint(50, 0), 240);
    const ViewRange& z = w->navigator().view();
    QVERIFY(std::abs((z.xmax - z.xmin) / area.width() - (z.ymax - z.ymin) / area.height()) < 1e-9 * per_x);
}

void GraphViewTest::tic_labels_at_one_two_five_steps_never_overlap() {
    auto w = window_of("x");
    // The last three put an axis at an end of the other: the range label
    // there moves beside the axis instead of being crossed by it.
    for (const ViewRange& v : {ViewRange{-1, 1, -1, 1}, ViewRange{0, 1e-3, 5, 5.5}, ViewRange{-3e7, 1e8, -2, 9},
                               ViewRange{1.000001, 1.000002, 0, 1}, ViewRange{0.306, 2.22, 0.248, 0.773},
                               ViewRange{0.0152, 0.9, -1, 1}, ViewRange{-0.9, -0.0152, 0.2, 1},
                               ViewRange{-1, 1, 0.5, 2}}) {
        w->navigator().set_view(v);
        const GraphLayout& l = w->layout();
        const QFontMetrics fm(w->font());
        for (double step : {l.x_label_step, l.y_label_step}) {
            QVERIFY2(step > 0, qPrintable(text_of(v)));
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
            QVERIFY2(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9,
                     qPrintable(QString::number(step)));
        }
        QVERIFY2(l.tic_labels.size() >= 4, qPrintable(text_of(v)));
        std::vector<QRect> boxes;
        // The ink of each number (numbers have no descenders).
        for (const PlacedText& t : l.tic_labels) boxes.push_back(fm.tightBoundingRect(t.text).translated(t.at.toPoint()));
        for (const PlacedText& t : l.labels) boxes.push_back(fm.tightBoundingRect(t.text).translated(t.at.toPoint()));
        // Every label's ink lies within the picture.
        for (const PlacedText& t : l.tic_labels)
            QVERIFY2(QRect(QPoint(0, 0), w->canvas_size()).contains(fm.tightBoundingRect(t.text).translated(t.at.toPoint())),
                     qPrintable(text_of(v) + ": " + t.text));
        // No axis runs through a range label's ink.
        for (const QLineF& axis : {l.x_axis, l.y_axis}) {
            const QRectF line = QRectF(axis.p1(), axis.p2()).normalized();
            for (const PlacedText& t : l.labels) {
                const QRectF box(fm.tightBoundingRect(t.text).translated(t.at.toPoint()));
                const bool crossed = line.right() > box.left() && line.left() < box.right() &&
                                     line.bottom() > box.top() && line.top() < box.bottom();
                QVERIFY2(!crossed, qPrintable(text_of(v) + ": an axis crosses the range label " + t.text));
            }
        }
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                QVERIFY2(!boxes[i].intersects(boxes[j]),
                         qPrintable(text_of(v) + ": " + (i < l.tic_labels.size() ? l.tic_labels[i].text : "range") +
                                    " and " + (j < l.tic_labels.size() ? l.tic_labels[j].text : "range")));
        // The labels of one axis are told apart, even at a view of width
        // 1E-6 near 1 (the horizontal ones sit below the axis).
        QSet<QString> texts;
        int below = 0;
        for (const PlacedText& t : l.tic_labels)
            if (t.at.y() > l.x_axis.y1()) {
                texts.insert(t.text);
                ++below;
            }
        if (v.ymin >= 0) {  // the horizontal axis at the bottom, all vertical labels above it
            QVERIFY2(below >= 2, qPrintable(text_of(v)));
            QCOMPARE(texts.size(), below);
        }
    }
    // At -1..1 across 720 pixels, 0.1 apart the labels "-0.9" would come
    // within a text height of each other: the step is 0.2.
    w->navigator().go_home();
    QCOMPARE(w->layout().x_label_step, 0.2);
    bool found = false;
    for (const PlacedText& t : w->layout().tic_labels) found = found || t.text == "-0.4";
    QVERIFY(found);
}

void GraphViewTest::tic_labels_item_turns_them_off() {
    auto w = window_of("x");
    QVERIFY(!w->layout().tic_labels.empty());
    const QImage with = picture(*w);
    QAction* item = widget_test::item(widget_test::menu(menu_bar(*w), QStringLiteral("View")), QStringLiteral("Tic labels"));
    QVERIFY(item->isChecked());
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(w->layout().tic_labels.empty());
    // Below the horizontal axis only the range labels remain in black.
    const QImage without = picture(*w);
    const QRectF a = w->layout().area_rect();
    const int column = int(w->layout().y_axis.x1()), row = int(w->layout().x_axis.y1());
    for (const QRect band : {QRect(QPoint(int(a.left()) + 30, row + 12), QPoint(column - 20, row + 26)),
                             QRect(QPoint(column + 20, row + 12), QPoint(int(a.right()) - 30, row + 26))}) {
        QVERIFY(count_colour(with, band, Qt::black) > 20);
        QCOMPARE(count_colour(without, band, Qt::black), 0);
    }
    // The range labels stay.
    QCOMPARE(w->layout().labels[LABEL_XMAX].text, QStringLiteral("1"));
}

/// A coordinate as the status line writes it for the window's pixels
/// (the rule itself is tested on its own table in the plot tests).
QString coordinate(const GraphWin& w, double v, bool across, bool sci = false) {
    const ViewRange& r = const_cast<GraphWin&>(w).navigator().view();
    const QRectF a = w.layout_area();
    const double pixel = across ? (r.xmax - r.xmin) / a.width() : (r.ymax - r.ymin) / a.height();
    return QString::fromStdString(format_number(shown_coordinate(v, pixel), coordinate_figures(v, pixel), sci));
}

void GraphViewTest::status_line_shows_coordinates_and_the_curve_point() {
    auto w = window_of("sin(x)", -1, 1, CoordinateFormat{12, false});
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), 5000));
    // Away from the curve: the point under the cursor, with the figures
    // that tell apart its pixels (whatever the document's own figures are).
    QPoint at = w->navigator().pixel_at(-0.5, 0.5).toPoint();
    send_mouse(w.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    QPointF d = w->navigator().data_at(at);
    QCOMPARE(status_text(*w), QString("x = %1   y = %2").arg(coordinate(*w, d.x(), true), coordinate(*w, d.y(), false)));
    QCOMPARE(coordinate(*w, d.x(), true), QStringLiteral("-0.5"));
    QVERIFY(!w->scene().marked_point());
    // Three pixels above the curve at x = 0.5: the curve's own point.
    at = w->navigator().pixel_at(0.5, std::sin(0.5)).toPoint() - QPoint(0, 3);
    send_mouse(w.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    d = w->navigator().data_at(at);
    QVERIFY(w->scene().marked_point().has_value());
    QCOMPARE(w->scene().marked_point()->x(), d.x());
    QCOMPARE(w->scene().marked_point()->y(), std::sin(d.x()));
    QCOMPARE(status_text(*w), QString("x = %1   y = %2        on y = sin(x) : (%3, %4)")
                                  .arg(coordinate(*w, d.x(), true), coordinate(*w, d.y(), false),
                                       coordinate(*w, d.x(), true), coordinate(*w, std::sin(d.x()), false)));
    // Scientific notation as the document writes it.
    auto sci = window_of("x", -1, 1, CoordinateFormat{3, true});
    sci->show();
    at = sci->navigator().pixel_at(-0.5, 0.9).toPoint();
    send_mouse(sci.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    d = sci->navigator().data_at(at);
    QCOMPARE(status_text(*sci),
             QString("x = %1   y = %2").arg(coordinate(*sci, d.x(), true, true), coordinate(*sci, d.y(), false, true)));
    QVERIFY(status_text(*sci).startsWith(QStringLiteral("x = -5.0")));

    // The middle of the view reads 0, not a rounding's -8.9E-16.
    const QPoint middle = w->layout_area().center().toPoint();
    send_mouse(w.get(), QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
    QVERIFY2(status_text(*w).startsWith(QStringLiteral("x = 0   y = ")), qPrintable(status_text(*w)));
    // A narrow window keeps one line, losing the middle; the tool tip has it all.
    at = w->navigator().pixel_at(0.5, std::sin(0.5)).toPoint();
    send_mouse(w.get(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
    const QString whole = status_text(*w);
    w->resize(260, w->height());
    QApplication::processEvents();
    auto* line = w->findChild<QLabel*>(QStringLiteral("status_line"));
    QVERIFY2(status_text(*w).contains(QChar(0x2026)), qPrintable(status_text(*w)));
    QVERIFY(status_text(*w).startsWith(whole.left(4)) && status_text(*w).endsWith(whole.right(3)));
    QVERIFY(line->fontMetrics().horizontalAdvance(status_text(*w)) <= line->contentsRect().width());
    QCOMPARE(line->toolTip(), whole);
}

void GraphViewTest::zoom_samples_the_visible_part_again() {
    auto w = window_of("sin(10*x)");
    w->navigator().set_view({0.1, 0.2, 0.5, 1.1});
    const PlotTable& shown = w->scene().shown_curve(0);
    // At least as many points as the whole plot had, all within the view's width.
    QVERIFY(int(shown.points.size()) >= PLOT_POINTS);
    QCOMPARE(shown.points.front().x, 0.1);
    QCOMPARE(shown.points.back().x, 0.2);
    for (const PlotPoint& p : shown.points) QVERIFY(std::abs(p.y - std::sin(10 * p.x)) < 1e-12);
    // Drawn where the function is, also between the first 201 samples.
    const QImage image = picture(*w);
    for (double x : {0.1234, 0.15708, 0.1789}) {
        const QPoint p = w->navigator().pixel_at(x, std::sin(10 * x)).toPoint();
        QVERIFY2(near_colour(image, p, Qt::red, 1), qPrintable(QString::number(x)));
    }
    // The user's equation is not touched by sampling again.
    QCOMPARE(equations.back()->variable_value(1), 1.0);
    // Beyond the range first plotted (-1 to 1) the curve goes on, across
    // the view's whole width.
    w->navigator().set_view({2, 3, -1, 1});
    const PlotTable& beyond = w->scene().shown_curve(0);
    QVERIFY(int(beyond.points.size()) >= PLOT_POINTS);
    QCOMPARE(beyond.points.front().x, 2.0);
    QCOMPARE(beyond.points.back().x, 3.0);
    const QImage far = picture(*w);
    for (double x : {2.05, 2.5, 2.95}) {
        const QPoint p = w->navigator().pixel_at(x, std::sin(10 * x)).toPoint();
        QVERIFY2(near_colour(far, p, Qt::red, 1), qPrintable(QString::number(x)));
    }

    // A polar circle zoomed a hundred times: its points go where it passes
    // the view, and it is drawn there.
    GraphSettings s;
    set_graph_type(s, GraphType::Polar);
    s.varmin = 0, s.varmax = 2 * PI;
    SampleResult r = sample_plot(s, *equation("1+0*t"), nullptr, 1);
    auto circle = std::make_unique<GraphWin>(std::move(r.table), s, "1", QString(), nullptr, QString(), "graph");
    const ViewRange close{0.99, 1.01, -0.01, 0.01};
    circle->navigator().set_view(close);
    int inside = 0;
    for (const PlotPoint& p : circle->scene().shown_curve(0).points)
        if (!is_undefined(p) && p.x >= close.xmin && p.x <= close.xmax && p.y >= close.ymin && p.y <= close.ymax)
            ++inside;
    // Enough for the arc to be drawn within a pixel: more than the whole
    // circle's even points would put here.
    QVERIFY2(inside >= 20, qPrintable(QString::number(inside)));
    const QImage zoomed = picture(*circle);
    for (double a : {-0.008, 0.0, 0.005})
        QVERIFY2(near_colour(zoomed, circle->navigator().pixel_at(std::cos(a), std::sin(a)).toPoint(), Qt::red, 1),
                 qPrintable(QString::number(a)));
}

void GraphViewTest::poles_are_not_joined_and_leave_the_automatic_range() {
    auto w = window_of("tan(x)", -PI, PI);
    // The defined smallest-and-largest rule gave about 1.6E+16 here.
    QVERIFY2(w->navigator().view().ymax < 100 && w->navigator().view().ymin > -100, qPrintable(text_of(w->navigator().view())));
    QVERIFY(w->navigator().view().ymax > 5);
    // Near pi/2 the curve runs up to the top edge and comes back from the
    // bottom edge, with no line between them.
    const QImage image = picture(*w);
    const QRectF a = w->layout().area_rect();
    const int column = int(w->navigator().pixel_at(PI / 2, 0).x());
    const int red_in_column = count_colour(image, QRect(column - 1, int(a.top()) + 40, 3, int(a.height()) - 80), Qt::red);
    QVERIFY2(red_in_column == 0, qPrintable(QString::number(red_in_column)));
    QVERIFY(near_colour(image, w->navigator().pixel_at(PI / 4, 1).toPoint(), Qt::red, 2));
}

void GraphViewTest::long_legend_loses_its_middle() {
    QString series = "1";
    for (int k = 1; k <= 40; ++k) series += QString("+x^%1/%2").arg(k).arg(k + 1);
    auto w = window_of(series.toUtf8().constData());
    QImage image = picture(*w);
    const GraphLayout& l = w->layout();
    const QRectF box = l.legend_boxes[0];
    // A small box: never more than a tenth of the plot area.
    const QRectF frame = l.legend_frame;
    QVERIFY(frame.contains(box));
    QVERIFY(frame.width() * frame.height() <= 0.1 * l.area_rect().width() * l.area_rect().height());
    // The text starts with "y = 1+x^1/2" and ends with "x^40/41", with an
    // ellipsis between, inside its box.
    const QFontMetricsF fm(w->font());
    const QString shown = fm.elidedText(w->scene().legend(0), Qt::ElideMiddle, l.legend_text_room);
    QVERIFY(shown.startsWith("y = 1+x^1/2") && shown.endsWith("x^40/41") && shown.contains(QChar(0x2026)));
    QCOMPARE(count_colour(image, QRect(0, int(box.top()), int(frame.left()) - 1, int(box.height())), Qt::red), 0);
    QVERIFY(count_colour(image, box.toRect(), Qt::red) > 100);
    // Its tool tip is the whole text.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), 5000));
    const QPoint inside = box.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, inside, w->mapToGlobal(inside));
    QApplication::sendEvent(w.get(), &help);
    QCOMPARE(QToolTip::text(), w->scene().legend(0));
    QToolTip::hideText();
}

void GraphViewTest::a_page_is_sampled_for_its_own_pixels() {
    auto w = window_of("sin(25*x)");
    const std::size_t on_screen = w->scene().shown_curve(0).points.size();
    // An image of eight device pixels to each of the window's.
    QImage big(w->canvas_size() * 8, QImage::Format_RGB32);
    big.setDevicePixelRatio(8);
    std::vector<PlotTable> page;
    const GraphPicture picture = w->scene().sampled_for(big, QSizeF(w->canvas_size()), w->menu_height(), page);
    QCOMPARE(page.size(), std::size_t(1));
    QCOMPARE(picture.plots[0].curve, &page[0]);
    QVERIFY2(page[0].points.size() > 2 * on_screen,
             qPrintable(QString("%1 against %2").arg(page[0].points.size()).arg(on_screen)));
    // Each step within a device pixel of the curve at its middle.
    const ViewRange& v = w->navigator().view();
    const QRectF a = w->layout_area();
    const double sy = 8 * a.height() / (v.ymax - v.ymin);
    double worst = 0;
    for (std::size_t i = 1; i < page[0].points.size(); ++i) {
        const PlotPoint &p = page[0].points[i - 1], &q = page[0].points[i];
        const double x = (p.x + q.x) / 2;
        worst = std::max(worst, std::abs(std::sin(25 * x) - (p.y + q.y) / 2) * sy);
    }
    QVERIFY2(worst <= 1.0, qPrintable(QString::number(worst)));
}

void GraphViewTest::a_range_at_the_ends_of_the_doubles_draws_and_zooms() {
    auto w = window_of("x", -1e308, 1e308);
    int defined = 0;
    for (const PlotPoint& p : w->scene().shown_curve(0).points) defined += is_undefined(p) ? 0 : 1;
    QVERIFY(defined >= PLOT_POINTS);
    const QImage image = picture(*w);
    for (double x : {-0.6e308, 0.3e308, 0.9e308})
        QVERIFY2(near_colour(image, w->navigator().pixel_at(x, x).toPoint(), Qt::red, 1), qPrintable(QString::number(x)));
    // Zooming in from there is taken, and the curve follows.
    const ViewRange before = w->navigator().view();
    w->navigator().zoom_in();
    QVERIFY(w->navigator().view().xmax < before.xmax);
    const QImage zoomed = picture(*w);
    QVERIFY(near_colour(zoomed, w->navigator().pixel_at(0.5e308, 0.5e308).toPoint(), Qt::red, 1));
    // The status line reads the point under the cursor.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), 5000));
    send_mouse(w.get(), QEvent::MouseMove, w->navigator().pixel_at(0.5e308, 0).toPoint(), Qt::NoButton, Qt::NoButton);
    QVERIFY2(status_text(*w).startsWith(QStringLiteral("x = 5")), qPrintable(status_text(*w)));
}

void GraphViewTest::sharp_at_device_pixel_ratio_two() {
    auto w = window_of("x");
    const QImage one = picture(*w), two = picture(*w, 2);
    QCOMPARE(two.size(), one.size() * 2);
    // The curve at twice the pixels, and thin there: the pen is 2 device
    // pixels of the smaller picture, 4 of the larger.
    const QPointF p = w->navigator().pixel_at(0.5, 0.5);
    QVERIFY(near_colour(two, (p * 2).toPoint(), Qt::red, 1));
    int run = 0;
    for (int y = int(p.y() * 2) - 10; y <= int(p.y() * 2) + 10; ++y)
        if (is_like(two.pixelColor(int(p.x() * 2), y), Qt::red)) ++run;
    QVERIFY2(run >= 3 && run <= 8, qPrintable(QString::number(run)));
}

ZYM_WIDGET_TEST_MAIN(GraphViewTest)
#include "graph_view_test.moc"
