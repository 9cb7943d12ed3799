// The navigation of a graph window without a window: a plot area of fixed
// pixels, the view after each step (zoom, pan, first view, wheel, drag,
// rubber band, equal scales, fit), and a view shown only when accepted.
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "graph/graph_navigator.h"

using namespace zym;

namespace {

/// A plot area of 720 x 400 pixels with its top left corner at (40, 50).
const QRectF AREA(40, 50, 720, 400);
// The view is square in data units but the area is not: one pixel is 2/720 of a unit across and
// 2/400 down. The equal scales test needs this difference to start from.
const ViewRange HOME{-1, 1, -1, 1};

// The second callback holds the address of this object, so a copy would go on counting in the
// original. Each test makes its own in place. The expected counts are of the steps alone, so
// reset() in the constructor must leave shown at 0.
struct Navigation {
    int shown = 0;
    GraphNavigator nav{[] { return AREA; }, [this] { ++shown; }};
    Navigation() { nav.reset(HOME); }
};

// The tolerance is a share of the first view's own size. For the view 1.1e-12 wide it is about
// 1e-21, less than the spacing of doubles near 1, so there the x ends must be equal. A NaN end
// makes every comparison false and the check fails.
bool same_view(const ViewRange& a, const ViewRange& b) {
    const double w = a.xmax - a.xmin, h = a.ymax - a.ymin;
    return std::abs(a.xmin - b.xmin) <= 1e-9 * w && std::abs(a.xmax - b.xmax) <= 1e-9 * w &&
           std::abs(a.ymin - b.ymin) <= 1e-9 * h && std::abs(a.ymax - b.ymax) <= 1e-9 * h;
}

QString text_of(const ViewRange& v) {
    return QString("[%1, %2] x [%3, %4]").arg(v.xmin).arg(v.xmax).arg(v.ymin).arg(v.ymax);
}

// A macro, so that a failure is reported at the caller's line and leaves the test function. A
// braced view must stand in parentheses, or the preprocessor splits it at its commas.
#define COMPARE_VIEW(actual, expected) \
    QVERIFY2(same_view(actual, expected), qPrintable(text_of(actual) + " is not " + text_of(expected)))

using Step = std::function<void(GraphNavigator&)>;

}  // namespace

// Lets a step travel through a test data column, which stores its values as QVariant. It has to
// stand outside any namespace.
Q_DECLARE_METATYPE(Step)

class GraphNavigatorTest : public QObject {
    Q_OBJECT
private slots:
    void steps_from_the_first_view_data();
    void steps_from_the_first_view();
    void pixels_and_data_points_map_both_ways();
    void wheel_keeps_the_point_under_the_cursor();
    void drag_pans_from_the_press();
    void rubber_band_zooms_to_its_rectangle_data();
    void rubber_band_zooms_to_its_rectangle();
    void equal_scales_hold_through_zooms();
    void fit_covers_every_table();
};

void GraphNavigatorTest::steps_from_the_first_view_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<ViewRange>("expected");
    QTest::addColumn<int>("shown");
    // One zoom step scales both axes by 0.8 about the centre: half of the width goes from 1 to
    // 0.8. Zooming out divides by the same factor, so the next row ends at the first view again.
    QTest::newRow("zoom in") << Step([](GraphNavigator& n) { n.zoom_in(); }) << ViewRange{-0.8, 0.8, -0.8, 0.8} << 1;
    QTest::newRow("zoom in and out")
        << Step([](GraphNavigator& n) { n.zoom_in(), n.zoom_out(); }) << HOME << 2;
    // A step of a pan is a tenth of the visible range: 0.2 of a width of 2. Two calls show the
    // view twice, while the row below moves both axes in one call and shows it once.
    QTest::newRow("right and up") << Step([](GraphNavigator& n) { n.move_view(1, 0), n.move_view(0, 1); })
                                  << ViewRange{-0.8, 1.2, -0.8, 1.2} << 2;
    QTest::newRow("two left, one down") << Step([](GraphNavigator& n) { n.move_view(-2, -1); })
                                        << ViewRange{-1.4, 0.6, -1.2, 0.8} << 1;
    QTest::newRow("a view, then home") << Step([](GraphNavigator& n) { n.set_view({0, 0.5, 0, 0.5}), n.go_home(); })
                                       << HOME << 2;
    QTest::newRow("reversed ends refused") << Step([](GraphNavigator& n) { n.set_view({1, -1, -1, 1}); }) << HOME << 0;
    // Comparisons with NaN are all false, so a check that only looks for reversed ends would let
    // this one through. As with the row above, refusal means the old view stays and nothing is
    // shown.
    QTest::newRow("NaN refused")
        << Step([](GraphNavigator& n) { n.set_view({std::numeric_limits<double>::quiet_NaN(), 1, -1, 1}); }) << HOME
        << 0;
    // Another step in would make x about 0.88e-12 wide. The whole view stays, y included, although
    // y alone has room to zoom. The count is 2, so unlike a refused set_view the zoom that changes
    // nothing still reports a view.
    QTest::newRow("zoom past the narrowest view keeps it")
        << Step([](GraphNavigator& n) { n.set_view({1, 1 + 1.1e-12, 0, 1}), n.zoom_in(); })
        << ViewRange{1, 1 + 1.1e-12, 0, 1} << 2;
}

void GraphNavigatorTest::steps_from_the_first_view() {
    QFETCH(Step, step);
    QFETCH(ViewRange, expected);
    QFETCH(int, shown);
    Navigation n;
    step(n.nav);
    COMPARE_VIEW(n.nav.view(), expected);
    // No step may move the first view, whatever it did to the current one; go_home depends on
    // that.
    COMPARE_VIEW(n.nav.home(), HOME);
    QCOMPARE(n.shown, shown);
}

void GraphNavigatorTest::pixels_and_data_points_map_both_ways() {
    Navigation n;
    // Data y grows upwards and pixel y downwards, so the smallest y lies on the bottom edge: (-1,
    // -1) is pixel (40, 450) and (1, 1) is (760, 50).
    QCOMPARE(n.nav.pixel_at(-1, -1), AREA.bottomLeft());
    QCOMPARE(n.nav.pixel_at(1, 1), AREA.topRight());
    QCOMPARE(n.nav.data_at(AREA.center()), QPointF(0, 0));
    const QPointF p = n.nav.pixel_at(0.3, -0.7);
    QVERIFY(std::abs(n.nav.data_at(p).x() - 0.3) < 1e-12 && std::abs(n.nav.data_at(p).y() + 0.7) < 1e-12);
}

void GraphNavigatorTest::wheel_keeps_the_point_under_the_cursor() {
    Navigation n;
    // Well off the centre on purpose: this pixel is about (-0.833, -0.25) in data. A zoom about
    // the centre would put about (-0.533, -0.16) there, and the checks below would fail.
    const QPointF at(100, 300);
    const QPointF before = n.nav.data_at(at);
    QVERIFY(n.nav.wheel(at, 240));  // two steps in: 0.8 squared
    QVERIFY(std::abs((n.nav.view().xmax - n.nav.view().xmin) - 2 * 0.64) < 1e-12);
    const QPointF after = n.nav.data_at(at);
    QVERIFY(std::abs(after.x() - before.x()) < 1e-12 && std::abs(after.y() - before.y()) < 1e-12);
    // A sideways turn has no vertical angle: nothing happens.
    const ViewRange zoomed = n.nav.view();
    QVERIFY(!n.nav.wheel(at, 0));
    COMPARE_VIEW(n.nav.view(), zoomed);
    QCOMPARE(n.shown, 1);
}

void GraphNavigatorTest::drag_pans_from_the_press() {
    Navigation n;
    const QPoint from = AREA.center().toPoint();
    n.nav.press(from, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!n.nav.rubber_band());
    // Many small moves and back: the view returns exactly, with no rounding gathered.
    for (int i = 1; i <= 50; ++i) n.nav.drag_to(from + QPoint(i, -i));
    // 72 pixels are a tenth of the width and 40 a tenth of the height, 0.2 units each. The data
    // follow the pointer right and up, so the view itself moves left and down.
    n.nav.drag_to(from + QPoint(72, -40));
    COMPARE_VIEW(n.nav.view(), (ViewRange{-1.2, 0.8, -1.2, 0.8}));
    n.nav.drag_to(from);
    n.nav.release(from);
    QCOMPARE(n.nav.view().xmin, HOME.xmin);
    QCOMPARE(n.nav.view().ymax, HOME.ymax);
    // After the release a move pans no more.
    n.nav.drag_to(from + QPoint(30, 30));
    COMPARE_VIEW(n.nav.view(), HOME);
    // The middle button neither pans nor draws a band.
    n.nav.press(from, Qt::MiddleButton, Qt::NoModifier);
    n.nav.drag_to(from + QPoint(30, 30));
    QVERIFY(!n.nav.rubber_band());
    COMPARE_VIEW(n.nav.view(), HOME);
}

void GraphNavigatorTest::rubber_band_zooms_to_its_rectangle_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("right button") << int(Qt::RightButton) << int(Qt::NoModifier);
    QTest::newRow("Shift and left button") << int(Qt::LeftButton) << int(Qt::ShiftModifier);
}

void GraphNavigatorTest::rubber_band_zooms_to_its_rectangle() {
    QFETCH(int, button);
    QFETCH(int, modifiers);
    // The two corners fall on whole pixels, (220, 150) and (580, 350), so toPoint() loses nothing
    // and the zoomed view can be compared tightly.
    Navigation n;
    // From (-0.5, 0.5) down and right to (0.5, -0.5).
    const QPoint a = n.nav.pixel_at(-0.5, 0.5).toPoint(), b = n.nav.pixel_at(0.5, -0.5).toPoint();
    n.nav.press(a, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    n.nav.drag_to(b);
    const std::optional<QRect> band = n.nav.rubber_band();
    QVERIFY(band.has_value());
    // QRect counts both corner pixels and is 361 x 201 here, but the zoom must go by the corner
    // points, 360 x 200 apart. One pixel too many would shift an edge by about 0.003.
    QCOMPARE(*band, QRect(a, b));
    COMPARE_VIEW(n.nav.view(), HOME);  // the band draws, the view waits for the release
    n.nav.release(b);
    QVERIFY(!n.nav.rubber_band());
    COMPARE_VIEW(n.nav.view(), (ViewRange{-0.5, 0.5, -0.5, 0.5}));
    // A band 3 pixels high (2 apart) is a click.
    n.nav.press(a, Qt::MouseButton(button), Qt::KeyboardModifiers(modifiers));
    // One short side is enough to make it a click, however wide the band is. The count of 1 below
    // also shows that neither drawing the first band nor this click reports a view.
    n.nav.release(a + QPoint(40, 2));
    COMPARE_VIEW(n.nav.view(), (ViewRange{-0.5, 0.5, -0.5, 0.5}));
    QCOMPARE(n.shown, 1);
}

void GraphNavigatorTest::equal_scales_hold_through_zooms() {
    Navigation n;
    const auto per_pixel_equal = [&] {
        const ViewRange& v = n.nav.view();
        return std::abs((v.xmax - v.xmin) / AREA.width() - (v.ymax - v.ymin) / AREA.height()) < 1e-12;
    };
    QVERIFY(!per_pixel_equal());
    n.nav.set_equal_scales(true);
    QVERIFY(n.nav.equal_scales());
    // The y scale of 2/400 = 0.005 units a pixel is kept and x widens to match it: 720 * 0.005 =
    // 3.6 units instead of 2.
    QVERIFY(per_pixel_equal());
    // Nothing visible before leaves the view: the narrow axis grows.
    QCOMPARE(n.nav.view().ymin, -1.0);
    QCOMPARE(n.nav.view().ymax, 1.0);
    n.nav.zoom_in();
    n.nav.set_view({0, 1, 0, 1});
    QVERIFY(per_pixel_equal());
    // Off again, a view is shown as asked.
    n.nav.set_equal_scales(false);
    n.nav.set_view({0, 1, 0, 1});
    COMPARE_VIEW(n.nav.view(), (ViewRange{0, 1, 0, 1}));
}

void GraphNavigatorTest::fit_covers_every_table() {
    PlotTable low, high;
    for (int i = 0; i <= 10; ++i) {
        low.points.push_back({i / 10.0, -i / 10.0});
        high.points.push_back({-i / 10.0, 2 * i / 10.0});
    }
    Navigation n;
    n.nav.fit({&low, &high});
    // The first table covers [0, 1] x [-1, 0] and the second [-1, 0] x [0, 2]. The view is their
    // union with no margin, and fitting leaves the first view alone.
    COMPARE_VIEW(n.nav.view(), (ViewRange{-1, 1, -1, 2}));
    COMPARE_VIEW(n.nav.home(), HOME);
}

// No application object is made, as the navigator works on plain numbers and points. A test here
// that needs a widget or an event loop needs another main.
QTEST_APPLESS_MAIN(GraphNavigatorTest)
#include "graph_navigator_test.moc"
