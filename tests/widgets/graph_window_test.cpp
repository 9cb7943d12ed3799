// The graph window on its own: the range, labels and layout of a first and a
// later plot, the drawing checked pixel by pixel in an image of known size
// (axes, a curve, a gap, nothing outside the plot area, far points), the
// plot limit, printing into a PDF file, the print program, and export.
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>

#include <functional>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "graph/graph_win.h"
#include "graph/print_program.h"
#include "graph_pixels.h"
#include "widget_test.h"

using namespace zym;

using widget_test::DialogScript;

namespace {
using namespace graph_pixels;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// A Cartesian table of y = f(x) over [-1, 1]; f may return NaN for a gap.
template <typename F>
PlotTable table_of(F f) {
    PlotTable t;
    for (int i = 0; i < PLOT_POINTS; ++i) {
        const double x = -1.0 + i * 0.01;
        const double y = f(x);
        t.points.push_back({x, y});
        if (std::isnan(y)) t.undefined = true;
    }
    return t;
}

GraphSettings manual_range(double xmin, double xmax, double ymin, double ymax) {
    GraphSettings s;
    s.auto_ = false;
    s.xmin = xmin, s.xmax = xmax, s.ymin = ymin, s.ymax = ymax;
    return s;
}

std::unique_ptr<GraphWin> window_of(PlotTable t, const GraphSettings& s = GraphSettings()) {
    return std::make_unique<GraphWin>(std::move(t), s, QStringLiteral("f"), QString(), nullptr, QString(), "graph");
}

/// The pixel of a data point of plot 0, from the window's own layout.
QPoint pixel_of(const GraphWin& w, int index) {
    const auto& p = *w.layout().curves[0][static_cast<std::size_t>(index)];
    return QPoint(truncate_pixel(p.x), truncate_pixel(p.y));
}

/// The contrast of two colours as the web's accessibility rules define it.
double contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// The longest run of dark pixels in any row and in any column.
QSize longest_dark_runs(const QImage& image) {
    auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
    int row_best = 0, col_best = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0, run = 0; x < image.width(); ++x) {
            run = dark(x, y) ? run + 1 : 0;
            row_best = std::max(row_best, run);
        }
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0, run = 0; y < image.height(); ++y) {
            run = dark(x, y) ? run + 1 : 0;
            col_best = std::max(col_best, run);
        }
    return QSize(row_best, col_best);
}

/// The first page of a PDF as an image, through pdftoppm.
QImage pdf_page(const QString& pdf, const QString& dir) {
    const QString prefix = dir + QStringLiteral("/page");
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"),
                                     {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                      QStringLiteral("-singlefile"), pdf, prefix});
    if (rc != 0) return {};
    return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace

class GraphWindowTest : public QObject {
    Q_OBJECT
private slots:
    void first_plot_sets_range_and_labels_data();
    void first_plot_sets_range_and_labels();
    void layout_arithmetic_for_the_size();
    void later_plot_keeps_the_area_and_the_range();
    void drawing_shows_axes_curve_and_gap();
    void drawing_stays_inside_the_plot_area();
    void far_points_are_cut_not_overflowed();
    void colours_of_the_five_plots();
    void sixth_plot_is_refused();
    void menu_holds_its_items();
    void every_menu_and_item_has_its_own_mnemonic();
    void print_writes_a_pdf_page_with_axes_and_no_colour();
    void print_program_gets_the_page_as_its_one_argument();
    void print_program_failures_are_reported_data();
    void print_program_failures_are_reported();
    void print_program_that_hangs_is_stopped();
    void export_by_file_type_data();
    void export_by_file_type();
    void export_refuses_unknown_types_and_bad_places();
    void closing_and_delete_ask_the_owner();

private:
    QTemporaryDir dir;
    widget_test::QuietPlatform quiet;
};

void GraphWindowTest::first_plot_sets_range_and_labels_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("axis_at_bottom");
    QTest::newRow("y = x") << 0 << QStringList{"-1", "1", "-1", "1"} << false;
    QTest::newRow("y = 2") << 1 << QStringList{"-1", "1", "1.5", "2.5"} << true;
    QTest::newRow("sqrt x: undefined left out") << 2 << QStringList{"0", "1", "0", "1"} << true;
    QTest::newRow("1E300 constant") << 3 << QStringList{"-1", "1", "1E+300", "1E+300"} << true;
}

void GraphWindowTest::first_plot_sets_range_and_labels() {
    QFETCH(int, kind);
    QFETCH(QStringList, labels);
    QFETCH(bool, axis_at_bottom);
    const std::function<double(double)> fs[] = {
        [](double x) { return x; }, [](double) { return 2.0; },
        [](double x) { return x < 0 ? NaN : std::sqrt(x); }, [](double) { return 1e300; }};
    auto w = window_of(table_of(fs[kind]));
    QCOMPARE(w->canvas_size(), QSize(800, 500));
    for (int i = 0; i < LABEL_COUNT; ++i) QCOMPARE(w->layout().labels[i].text, labels[i]);
    QCOMPARE(w->layout().x_axis.y1() == w->layout().area_rect().bottom(), axis_at_bottom);
    QCOMPARE(w->scene().legend(0), QStringLiteral("y = f"));
}

void GraphWindowTest::layout_arithmetic_for_the_size() {
    auto w = window_of(table_of([](double x) { return x; }));
    const int M = menu_bar(*w)->sizeHint().height();
    const int h = text_height(*w);
    QCOMPARE(w->menu_height(), M);
    QVERIFY(h > 10);
    const GraphLayout& l = w->layout();
    QCOMPARE(static_cast<double>(l.area.left), 40.0);
    QCOMPARE(static_cast<double>(l.area.right), 760.0);
    QCOMPARE(static_cast<double>(l.area.bottom), 475.0);
    // The legend is a box inside the plot area, so the area starts below
    // the menu bar whatever the number of curves.
    QCOMPARE(static_cast<double>(l.area.top), 25.0 + M);
    // Axes through the centre for the range -1 to 1.
    const int top = 25 + M;
    const int row = static_cast<int>((475.0L + top) / 2);
    QCOMPARE(l.x_axis.toLine(), QLine(40, row, 760, row));
    QCOMPARE(l.y_axis.toLine(), QLine(400, 475, 400, top));
    // Tics: none closer than 5 pixels to the next along its axis; the
    // numbered ones longer than the others.
    QVector<double> across, up;
    for (const QLineF& t : l.tics) (t.dx() == 0 ? across : up).append(t.dx() == 0 ? t.x1() : t.y1());
    std::sort(across.begin(), across.end());
    std::sort(up.begin(), up.end());
    for (const QVector<double>* line : {&across, &up}) {
        QVERIFY(line->size() > 10);
        for (qsizetype i = 1; i < line->size(); ++i)
            QVERIFY2((*line)[i] - (*line)[i - 1] >= 5 || (*line)[i] == (*line)[i - 1], qPrintable(QString::number((*line)[i])));
    }
    QCOMPARE(l.x_label_step, 0.2);
    QVERIFY(l.grid.isEmpty());  // grids are off by default
    // Labels: the xmin label centred under the left end of the axis, below
    // its numbered tics; the ymax label left of the top end.
    const int tic = 500 / 100, gap = 2;
    const int w_xmin = QFontMetrics(w->font()).horizontalAdvance(QStringLiteral("-1"));
    QCOMPARE(l.labels[LABEL_XMIN].at, QPointF(std::trunc(40 - w_xmin / 2.0), std::trunc(row + tic + gap + 0.8 * h)));
    const int w_ymax = QFontMetrics(w->font()).horizontalAdvance(QStringLiteral("1"));
    QCOMPARE(l.labels[LABEL_YMAX].at, QPointF(400 - tic - gap - w_ymax, std::trunc(top + 0.375 * h)));
    // One legend line, in a corner the diagonal y = x leaves free.
    QCOMPARE(l.legend_boxes.size(), 1);
    const QRectF legend = l.legend_frame;
    QVERIFY(l.area_rect().contains(legend));
    QVERIFY(legend.width() * legend.height() <= 0.1 * l.area_rect().width() * l.area_rect().height());
    QVERIFY2(legend.right() < 400 || legend.left() > 400, "in a corner");
    QVERIFY2((legend.right() < 400) == (legend.bottom() < row), "top left or bottom right: off the diagonal");

    // A resize recomputes everything for the new size.
    w->resize(1000, 600 + w->height() - w->canvas_size().height());
    QCOMPARE(static_cast<double>(w->layout().area.right), 950.0);
    QCOMPARE(w->layout().y_axis.x1(), 500.0);
}

void GraphWindowTest::later_plot_keeps_the_area_and_the_range() {
    auto w = window_of(table_of([](double x) { return x; }));
    const double top = static_cast<double>(w->layout().area.top);
    QVERIFY(w->add_plot(table_of([](double x) { return 10 * x; }), GraphSettings(), "10x", QString()));
    QCOMPARE(w->scene().plot_count(), 2);
    QCOMPARE(static_cast<double>(w->layout().area.top), top);
    QCOMPARE(w->navigator().view().ymax, 1.0);
    QCOMPARE(w->layout().labels[LABEL_YMAX].text, QStringLiteral("1"));
    QCOMPARE(w->layout().legend_boxes.size(), 2);
    QCOMPARE(w->scene().legend(1), QStringLiteral("y = 10x"));
}

void GraphWindowTest::drawing_shows_axes_curve_and_gap() {
    // y = 0.5 with a gap from x = -0.1 to 0.1.
    auto w = window_of(table_of([](double x) { return std::abs(x) < 0.1 ? NaN : 0.5; }),
                       manual_range(-1, 1, -1, 1));
    QVERIFY(w->scene().tables().front()->undefined);
    const QImage image = picture(*w);
    if (qEnvironmentVariableIsSet("ZYM_SAVE_PICTURE")) image.save(qEnvironmentVariable("ZYM_SAVE_PICTURE"));
    const GraphLayout& l = w->layout();
    // Axes in black, along their whole length.
    QCOMPARE(image.pixelColor(l.x_axis.x1() + 100, l.x_axis.y1()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(l.y_axis.x1(), l.y_axis.y1() - 50), QColor(Qt::black));
    // On the curve, left and right of the gap, in the first plot's red.
    QVERIFY(near_colour(image, pixel_of(*w, 50), Qt::red, 1));
    QVERIFY(near_colour(image, pixel_of(*w, 150), Qt::red, 1));
    // In the gap: at x = 0 (point 100, undefined) nothing red around the row of 0.5.
    const int row = pixel_of(*w, 50).y();
    const int column = l.y_axis.x1();
    QCOMPARE(count_colour(image, QRect(column - 30, row - 3, 61, 7), Qt::red), 0);
    // The legend in red inside its box.
    QVERIFY(count_colour(image, l.legend_boxes[0].toRect(), Qt::red) > 0);
    // The range labels in black below the axis ends.
    QVERIFY(count_colour(image, QRect(l.labels[LABEL_XMIN].at.toPoint() - QPoint(0, 12), QSize(20, 14)), Qt::black) > 0);
}

void GraphWindowTest::drawing_stays_inside_the_plot_area() {
    // y = 10x over a manual range of -1 to 1 leaves the area at x = +-0.1.
    auto w = window_of(table_of([](double x) { return 10 * x; }), manual_range(-1, 1, -1, 1));
    const QImage image = picture(*w);
    const QRect area = w->layout().area_rect().toRect();
    QVERIFY(count_colour(image, area, Qt::red) > 100);
    const QImage screen_like = image;
    // Above and below the plot area not one red pixel beyond the pen's
    // half width (the legend has its own box left of the middle, so the
    // band right of it is checked).
    const QRect above(area.center().x() + 80, 0, 200, area.top() - 1);
    const QRect below(area.left(), area.bottom() + 2, area.width(), image.height() - area.bottom() - 2);
    QCOMPARE(count_colour(screen_like, above, Qt::red), 0);
    QCOMPARE(count_colour(screen_like, below, Qt::red), 0);
    // On paper too: drawn without colours, nothing black above the area
    // right of the legend, and nothing below it but the axis labels' row.
    QImage paper(w->canvas_size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        w->scene().render(painter, w->canvas_size(), 0, false);
    }
    QCOMPARE(count_colour(paper, QRect(area.center().x() + 80, 0, 200, area.top() - 1), Qt::black), 0);
    QVERIFY(count_colour(paper, area, Qt::black) > 100);
    // Where the curve crosses the top edge there is red just inside it.
    const QPoint exit = pixel_of(*w, 111);  // x = 0.11, y = 1.1: above the area
    QVERIFY(exit.y() < area.top());
    QVERIFY(count_colour(image, QRect(area.center().x() + 25, area.top(), 20, 5), Qt::red) > 0);
}

void GraphWindowTest::far_points_are_cut_not_overflowed() {
    // A point at 1E300 and one at -1E300 (as tan gives near pi/2) in a view
    // of -1 to 1: their pixels lie far beyond the int range, and the lines
    // to them are cut at the area's edges.
    auto w = window_of(table_of([](double x) {
                           if (std::abs(x - 0.5) < 1e-9) return 1e300;
                           if (std::abs(x - 0.51) < 1e-9) return -1e300;
                           return 0.0;
                       }),
                       manual_range(-1, 1, -1, 1));
    const QImage image = picture(*w);
    const QRect area = w->layout().area_rect().toRect();
    const int column = pixel_of(*w, 150).x();
    // The near-vertical lines up to the top and down to the bottom edge.
    QVERIFY(near_colour(image, QPoint(column, area.top() + 5), Qt::red, 2));
    QVERIFY(near_colour(image, QPoint(column, area.bottom() - 5), Qt::red, 2));
    // Nothing red above the area (the legend is inside it).
    QCOMPARE(count_colour(image, QRect(0, 0, image.width(), area.top() - 1), Qt::red), 0);
}

void GraphWindowTest::colours_of_the_five_plots() {
    // Each colour stands out from the white background by at least 3:1.
    const QColor expected[] = {0xff0000, 0x0000ff, 0x008000, 0xc05800, 0xa000a0};
    auto w = window_of(table_of([](double x) { return x; }), manual_range(-1, 1, -1, 5));
    for (int p = 1; p < MAX_PLOTS; ++p)
        QVERIFY(w->add_plot(table_of([p](double x) { return x + p; }), GraphSettings(), "g", QString()));
    const QImage image = picture(*w);
    for (int p = 0; p < MAX_PLOTS; ++p) {
        QCOMPARE(GraphPicture::colour(p), expected[p]);
        QVERIFY2(contrast(expected[p], Qt::white) >= 3.0, qPrintable(QString::number(p)));
        const auto& pt = *w->layout().curves[static_cast<std::size_t>(p)][60];
        QVERIFY2(near_colour(image, QPoint(truncate_pixel(pt.x), truncate_pixel(pt.y)), expected[p], 1),
                 qPrintable(QString::number(p)));
    }
}

void GraphWindowTest::sixth_plot_is_refused() {
    auto w = window_of(table_of([](double x) { return x; }));
    for (int p = 1; p < MAX_PLOTS; ++p) QVERIFY(w->add_plot(table_of([](double x) { return x; }), {}, "g", {}));
    const QRectF area_before(QPointF(static_cast<double>(w->layout().area.left), static_cast<double>(w->layout().area.top)),
                             QSizeF(1, 1));
    DialogScript script;
    script.answer_box();
    QVERIFY(!w->add_plot(table_of([](double x) { return 3 * x; }), {}, "h", {}));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Too many plots already"));
    QCOMPARE(w->scene().plot_count(), 5);
    QCOMPARE(static_cast<double>(w->layout().area.top), area_before.top());
}

void GraphWindowTest::menu_holds_its_items() {
    auto w = window_of(table_of([](double x) { return x; }));
    QMenu* menu = widget_test::menu(menu_bar(*w), QStringLiteral("Graph"));
    QVERIFY(menu != nullptr);
    QStringList items;
    for (QAction* a : menu->actions()) items << widget_test::shown_title(a) + '[' + a->shortcut().toString() + ']';
    QCOMPARE(items, (QStringList{"Delete graph[Del]", "Print graph[Ctrl+P]", "Export graph[Ctrl+E]",
                                 QString::fromUtf8("Table of values\u2026[Ctrl+T]")}));
}

void GraphWindowTest::every_menu_and_item_has_its_own_mnemonic() {
    auto w = window_of(table_of([](double x) { return x; }));
    const auto mnemonic = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
    };
    QList<QMenu*> menus;
    QSet<QChar> titles;
    for (QAction* a : menu_bar(*w)->actions()) {
        QVERIFY2(!mnemonic(a->text()).isNull(), qPrintable(a->text()));
        QVERIFY2(!titles.contains(mnemonic(a->text())), qPrintable(a->text()));
        titles.insert(mnemonic(a->text()));
        menus << a->menu();
    }
    QCOMPARE(menus.size(), 3);
    menus << w->tools_menu();
    for (QMenu* m : menus) {
        QSet<QChar> letters;
        for (QAction* a : m->actions()) {
            if (a->isSeparator()) continue;
            const QChar letter = mnemonic(a->text());
            QVERIFY2(!letter.isNull(), qPrintable(a->text()));
            QVERIFY2(!letters.contains(letter), qPrintable(m->title() + QLatin1Char('/') + a->text()));
            letters.insert(letter);
        }
    }
}

void GraphWindowTest::print_writes_a_pdf_page_with_axes_and_no_colour() {
    auto w = window_of(table_of([](double x) { return x * x; }));
    QPrinter printer(QPrinter::HighResolution);
    const QString pdf = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(w->output().print_page(printer));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    const QImage page = pdf_page(pdf, dir.path());
    QVERIFY2(!page.isNull(), "pdftoppm (poppler-utils) is needed");
    // The horizontal axis spans 90% of the window's width, scaled to the page.
    const QSize runs = longest_dark_runs(page);
    QVERIFY2(runs.width() > page.width() * 0.6, qPrintable(QString::number(runs.width())));
    // The plot area takes the page's own aspect: the vertical axis spans
    // most of the page's height too.
    QVERIFY2(runs.height() > page.height() * 0.6, qPrintable(QString::number(runs.height())));
    // Printer mode has no colours.
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - c.green()) > 60 || std::abs(c.red() - c.blue()) > 60) ++coloured;
        }
    QCOMPARE(coloured, 0);
}

void GraphWindowTest::print_program_gets_the_page_as_its_one_argument() {
    // The program lives in a folder whose name a shell would split and act
    // on: it is run directly, with no shell.
    QDir(dir.path()).mkpath(QStringLiteral("a b;c"));
    const QString folder = dir.filePath(QStringLiteral("a b;c"));
    const QString script = folder + QStringLiteral("/record");
    const QString record = dir.filePath(QStringLiteral("record.txt"));
    const QString copy = dir.filePath(QStringLiteral("copy.pdf"));
    QFile s(script);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1'\ncp \"$1\" '%2'\n").arg(record, copy).toUtf8());
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QPrinter printer(QPrinter::HighResolution);
    const QString target = dir.filePath(QStringLiteral("untouched.pdf"));
    printer.setOutputFileName(target);
    auto w = std::make_unique<GraphWin>(table_of([](double x) { return x; }), GraphSettings(), "x", QString(),
                                        &printer, script, "graph");
    QVERIFY(w->output().print_page(printer));
    QFile r(record);
    QVERIFY(r.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(r.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("1"));
    QVERIFY(lines[1].endsWith(QStringLiteral(".pdf")));
    QVERIFY(!QFileInfo::exists(lines[1]));  // the temporary page is removed afterwards
    QFile c(copy);
    QVERIFY(c.open(QIODevice::ReadOnly));
    QVERIFY(c.read(5) == "%PDF-");
    // The printer's own output file is neither written nor forgotten.
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(printer.outputFileName(), target);
}

void GraphWindowTest::print_program_failures_are_reported_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("non-zero status") << "#!/bin/sh\nexit 3\n" << "The print program ended with status 3 : %1";
    QTest::newRow("missing program") << "" << "Unable to start the print program : %1";
    QTest::newRow("not executable") << "-" << "Unable to start the print program : %1";
}

void GraphWindowTest::print_program_failures_are_reported() {
    QFETCH(QString, body);
    QFETCH(QString, message);
    const QString program = dir.filePath(QStringLiteral("prog-") + QTest::currentDataTag());
    QFile::remove(program);
    if (!body.isEmpty()) {
        QFile s(program);
        QVERIFY(s.open(QIODevice::WriteOnly));
        s.write(body.toUtf8());
        s.close();
        if (body != "-") s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QPrinter printer(QPrinter::HighResolution);
    auto w = std::make_unique<GraphWin>(table_of([](double x) { return x; }), GraphSettings(), "x", QString(),
                                        &printer, program, "graph");
    DialogScript script;
    script.answer_box();
    QVERIFY(!w->output().print_page(printer));
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, message.arg(program));
}

void GraphWindowTest::print_program_that_hangs_is_stopped() {
    const QString program = dir.filePath(QStringLiteral("slow"));
    QFile s(program);
    QVERIFY(s.open(QIODevice::WriteOnly));
    s.write("#!/bin/sh\nexec sleep 30\n");
    s.close();
    s.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QElapsedTimer clock;
    clock.start();
    const PrintProgramResult r = run_print_program(program, dir.filePath(QStringLiteral("none.pdf")), 300);
    QVERIFY(!r.ok);
    QCOMPARE(r.message, QStringLiteral("The print program did not finish within 60 seconds : ") + program);
    QVERIFY(clock.elapsed() < 10000);
}

void GraphWindowTest::export_by_file_type_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("pdf") << "graph.pdf";
    QTest::newRow("svg") << "graph.svg";
    QTest::newRow("png") << "graph.png";
    QTest::newRow("upper-case extension") << "GRAPH.PNG";
}

void GraphWindowTest::export_by_file_type() {
    QFETCH(QString, name);
    auto w = window_of(table_of([](double x) { return x; }));
    const QString file = dir.filePath(name);
    QVERIFY(w->output().export_to(file));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString type = QFileInfo(name).suffix().toLower();
    if (type == "pdf") {
        QVERIFY(bytes.startsWith("%PDF-"));
        const QImage page = pdf_page(file, dir.path());
        QVERIFY(!page.isNull());
        QVERIFY(longest_dark_runs(page).width() > page.width() * 0.6);
    } else if (type == "svg") {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains("#ff0000"));  // the red curve keeps its colour
        QVERIFY(bytes.contains("y = f"));
        // Real coordinates, not whole pixels.
        QVERIFY(QString::fromUtf8(bytes).contains(QRegularExpression(QStringLiteral("points=\"[^\"]*\\d\\.\\d"))));
    } else {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(), w->canvas_size());
        // At twice the size the same picture, its curve at twice the place.
        QVERIFY(w->output().export_to(file, ExportOptions{2.0, 300}));
        QImage twice(file);
        QCOMPARE(twice.size(), w->canvas_size() * 2);
        QVERIFY(near_colour(twice, pixel_of(*w, 150) * 2, Qt::red, 2));
        QVERIFY(near_colour(image, pixel_of(*w, 150), Qt::red, 1));
        QCOMPARE(image.pixelColor(w->layout().x_axis.x1() + 10, w->layout().x_axis.y1()), QColor(Qt::black));
    }
}

void GraphWindowTest::export_refuses_unknown_types_and_bad_places() {
    auto w = window_of(table_of([](double x) { return x; }));
    DialogScript script;
    script.answer_box().answer_box().answer_box();
    QVERIFY(!w->output().export_to(dir.filePath(QStringLiteral("graph.jpg"))));
    QVERIFY(!w->output().export_to(dir.filePath(QStringLiteral("no/such/folder/graph.png"))));
    QVERIFY(!w->output().export_to(dir.filePath(QStringLiteral("no/such/folder/graph.svg"))));
    QCOMPARE(script.seen.size(), 3);
    QCOMPARE(script.seen[0].text, QStringLiteral("Unknown graph file type: the name must end in .pdf, .svg or .png"));
    QCOMPARE(script.seen[1].text, QStringLiteral("Unable to write file"));
    QCOMPARE(script.seen[2].text, QStringLiteral("Unable to write file"));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("graph.jpg"))));
}

void GraphWindowTest::closing_and_delete_ask_the_owner() {
    auto w = window_of(table_of([](double x) { return x; }));
    w->show();
    QSignalSpy spy(w.get(), &GraphWin::deleteGraph);
    QMenu* menu = widget_test::menu(menu_bar(*w), QStringLiteral("Graph"));
    {
        // Delete graph asks first: No keeps the window.
        DialogScript script;
        script.answer_box(QMessageBox::No);
        widget_test::item(menu, QStringLiteral("Delete graph"))->trigger();
        QCOMPARE(script.seen.size(), 1);
        QCOMPARE(script.seen[0].title, QStringLiteral("Delete graph"));
        QCOMPARE(script.seen[0].text, QStringLiteral("Delete graph 1 (f)?"));
        QCOMPARE(spy.count(), 0);
    }
    DialogScript script;
    script.answer_box(QMessageBox::Yes);
    widget_test::item(menu, QStringLiteral("Delete graph"))->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toBool(), true);
    QCOMPARE(spy[0][1].value<GraphWin*>(), w.get());
    w->close();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[1][0].toBool(), false);
}

ZYM_WIDGET_TEST_MAIN(GraphWindowTest)
#include "graph_window_test.moc"
