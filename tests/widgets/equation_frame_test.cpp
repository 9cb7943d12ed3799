// The equation view on its own: rows and cells, the column widths and the
// horizontal scroll bar, scrolling the current row to the top, the bevels of
// the current row, and the row numbers reported for mouse presses.
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

#include "app/equation_frame.h"
#include "app/readable_palette.h"
#include "widget_test.h"

using namespace zym;

namespace {

void add(EquationList& list, const std::string& text) {
    auto eq = std::make_unique<Equation>();
    eq->text = text;
    list.push_back(std::move(eq));
}

}  // namespace

class EquationFrameTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void empty_list_has_no_rows_or_scroll_bars();
    void cells_show_number_and_text();
    void a_row_that_was_not_read_is_marked();
    void wide_text_widens_the_text_column();
    void text_width_follows_every_text();
    void show_current_scrolls_the_row_to_the_top_data();
    void show_current_scrolls_the_row_to_the_top();
    void show_current_outside_the_rows_marks_none();
    void selected_text_cell_looks_pressed();
    void presses_report_button_and_row_data();
    void presses_report_button_and_row();
    void current_row_is_filled_with_the_highlight_colour();
    void row_numbers_fit_their_cell_data();
    void row_numbers_fit_their_cell();
    void keys_ask_for_a_row_data();
    void keys_ask_for_a_row();
    void double_click_and_return_ask_for_edit();
    void long_text_is_drawn_wherever_it_is_scrolled();
    void text_column_holds_every_text_whole();
    void many_widest_texts_are_drawn_whole_at_the_far_right();
    void changed_texts_draw_as_a_new_view_draws_them_data();
    void changed_texts_draw_as_a_new_view_draws_them();

private:
    EquationList list;
    std::unique_ptr<QWidget> parent;
    EquationFrame* view = nullptr;
    void fill(int count);
};

void EquationFrameTest::init() {
    parent = std::make_unique<QWidget>();
    parent->resize(500, 400);
    view = new EquationFrame(parent.get(), &list);
    view->setGeometry(30, 105, 440, 220);
    parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
}

void EquationFrameTest::cleanup() {
    parent.reset();
    list.clear();
}

void EquationFrameTest::fill(int count) {
    for (int i = 1; i <= count; ++i) add(list, "x+" + std::to_string(i));
    view->update_list();
}

void EquationFrameTest::empty_list_has_no_rows_or_scroll_bars() {
    view->update_list();
    QCOMPARE(view->row_count(), 0);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
    QVERIFY(!view->verticalScrollBar()->isVisible());
    QCOMPARE(view->frameShape(), QFrame::Panel);
    QCOMPARE(view->frameShadow(), QFrame::Raised);
}

void EquationFrameTest::cells_show_number_and_text() {
    add(list, "x^2+1");
    add(list, "sin(t)");
    view->update_list();
    QCOMPARE(view->row_count(), 2);
    QCOMPARE(view->cell_text(1, 0), QStringLiteral("1"));
    QCOMPARE(view->cell_text(1, 1), QStringLiteral("x^2+1"));
    QCOMPARE(view->cell_text(2, 0), QStringLiteral("2"));
    QCOMPARE(view->cell_text(2, 1), QStringLiteral("sin(t)"));
    QCOMPARE(view->column_width(0), 30);
    QCOMPARE(view->column_width(1), view->viewport()->width() - 30);
    QVERIFY(!view->horizontalScrollBar()->isVisible());
}

// A row kept as the text its file stored shows that text as stored, marked.
void EquationFrameTest::a_row_that_was_not_read_is_marked() {
    add(list, "x^2+1");
    add(list, "ln 0 + y");
    list.back()->not_read = std::make_unique<error_struct>(ERR_VALUE_RANGE, "ln ");
    view->update_list();
    QCOMPARE(view->cell_text(1, 1), QStringLiteral("x^2+1"));
    QCOMPARE(view->cell_text(2, 1), QStringLiteral("ln 0 + y    [not read]"));
}

void EquationFrameTest::wide_text_widens_the_text_column() {
    const std::string wide = std::string(300, 'x');
    add(list, "y");
    add(list, wide);
    view->update_list();
    const int text_width = view->fontMetrics().boundingRect(QString::fromStdString(wide)).width() + 10;
    QVERIFY(text_width > view->viewport()->width());
    QCOMPARE(view->column_width(0), 30);
    QCOMPARE(view->column_width(1), text_width);
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
    QCOMPARE(view->horizontalScrollBar()->maximum(), text_width + 30 - view->viewport()->width());
}

void EquationFrameTest::text_width_follows_every_text() {
    add(list, std::string(300, 'x'));
    view->update_list();
    QTRY_VERIFY(view->horizontalScrollBar()->isVisible());
    // The wide text is replaced (as Edit or Tidy do): the column shrinks back.
    list[0]->text = "x";
    view->update_list();
    QCOMPARE(view->column_width(1), view->viewport()->width() - 30);
    QTRY_VERIFY(!view->horizontalScrollBar()->isVisible());
}

void EquationFrameTest::show_current_scrolls_the_row_to_the_top_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("expect_top");
    QTest::newRow("visible row stays") << 3 << false;
    QTest::newRow("row out of view goes to the top") << 12 << true;
    QTest::newRow("last row stays at the bottom") << 20 << false;
}

void EquationFrameTest::show_current_scrolls_the_row_to_the_top() {
    QFETCH(int, row);
    QFETCH(bool, expect_top);
    fill(20);
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    view->show_current(row);
    QCOMPARE(view->selected_row(), row);
    QScrollBar* bar = view->verticalScrollBar();
    const int top = (row - 1) * EquationFrame::ROW_HEIGHT;
    if (expect_top) QCOMPARE(bar->value(), top);
    // Whatever the scroll, the row is fully in view and the table is never
    // scrolled past its end.
    QVERIFY(bar->value() <= top);
    QVERIFY(top + EquationFrame::ROW_HEIGHT <= bar->value() + view->viewport()->height());
    QCOMPARE(bar->maximum(), 20 * EquationFrame::ROW_HEIGHT - view->viewport()->height());
    QCOMPARE(view->row_at(top - bar->value() + 15), row);
}

void EquationFrameTest::show_current_outside_the_rows_marks_none() {
    fill(3);
    for (int n : {0, 4, -1}) {
        view->show_current(2);
        view->show_current(n);
        QCOMPARE(view->selected_row(), 0);
    }
}

void EquationFrameTest::selected_text_cell_looks_pressed() {
    fill(2);
    view->show_current(1);
    const QImage shot = view->viewport()->grab().toImage();
    const QColor light = view->palette().color(QPalette::Light);
    const QColor dark = view->palette().color(QPalette::Dark);
    // Row 1 text cell pressed: dark top-left, light bottom-right edges.
    QCOMPARE(shot.pixel(40, 0), dark.rgb());
    QCOMPARE(shot.pixel(40, 29), light.rgb());
    // Its number cell and row 2 are raised: light top, dark bottom.
    QCOMPARE(shot.pixel(10, 0), light.rgb());
    QCOMPARE(shot.pixel(10, 29), dark.rgb());
    QCOMPARE(shot.pixel(40, 30), light.rgb());
    QCOMPARE(shot.pixel(40, 59), dark.rgb());
}

void EquationFrameTest::presses_report_button_and_row_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("row");
    QTest::newRow("left on row 1 text") << 3 << QPoint(100, 15) << int(Qt::LeftButton) << 1;
    QTest::newRow("left on row 2 number") << 3 << QPoint(10, 45) << int(Qt::LeftButton) << 2;
    QTest::newRow("right on row 3") << 3 << QPoint(200, 89) << int(Qt::RightButton) << 3;
    QTest::newRow("middle on row 1") << 3 << QPoint(200, 5) << int(Qt::MiddleButton) << 1;
    QTest::newRow("below the last row") << 3 << QPoint(100, 95) << int(Qt::LeftButton) << 0;
    QTest::newRow("empty list") << 0 << QPoint(100, 15) << int(Qt::LeftButton) << 0;
}

void EquationFrameTest::presses_report_button_and_row() {
    QFETCH(int, count);
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(int, row);
    fill(count);
    QSignalSpy spy(view, &EquationFrame::buttonpressed);
    QTest::mousePress(view->viewport(), Qt::MouseButton(button), {}, at);
    QTest::mouseRelease(view->viewport(), Qt::MouseButton(button), {}, at);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toPoint(), view->viewport()->mapToGlobal(at));
    QCOMPARE(spy[0][1].toInt(), button);
    QCOMPARE(spy[0][2].toInt(), row);
}

void EquationFrameTest::current_row_is_filled_with_the_highlight_colour() {
    fill(3);
    view->show_current(2);
    const QImage shot = view->viewport()->grab().toImage();
    // The palette's highlight, made dark enough for its text where it is not.
    const QRgb highlight = readable_palette(view->palette()).color(QPalette::Highlight).rgb();
    const QRgb highlighted_text = view->palette().color(QPalette::HighlightedText).rgb();
    // Row 2 is filled in both cells, away from its text; rows 1 and 3 are not.
    QCOMPARE(shot.pixel(400, 45), highlight);
    QCOMPARE(shot.pixel(3, 33), highlight);
    QVERIFY(shot.pixel(400, 15) != highlight);
    QVERIFY(shot.pixel(400, 75) != highlight);
    // The pressed bevel stays on its text cell.
    QCOMPARE(shot.pixel(40, 30), view->palette().color(QPalette::Dark).rgb());
    QCOMPARE(shot.pixel(40, 59), view->palette().color(QPalette::Light).rgb());
    // Its number and text are drawn in the highlighted-text colour.
    int text_pixels = 0;
    for (int x = 0; x < 120; ++x)
        for (int y = 32; y < 58; ++y) text_pixels += shot.pixel(x, y) == highlighted_text;
    QVERIFY(text_pixels > 10);
}

void EquationFrameTest::row_numbers_fit_their_cell_data() {
    QTest::addColumn<int>("count");
    for (int count : {9, 99, 100, 1000, 10000}) QTest::newRow(qPrintable(QString::number(count))) << count;
}

void EquationFrameTest::row_numbers_fit_their_cell() {
    QFETCH(int, count);
    view->setFont(QFont(QStringLiteral("default"), 12, QFont::Bold));  // the program's font
    fill(count);
    const int widest = view->fontMetrics().horizontalAdvance(QString(QString::number(count).size(), '8'));
    QVERIFY2(widest + 4 <= view->column_width(0), qPrintable(QString::number(view->column_width(0))));
    QVERIFY(view->column_width(0) >= EquationFrame::NUMBER_WIDTH);
    // The text column starts where the number column ends and fills the view.
    QCOMPARE(view->column_width(0) + view->column_width(1), view->viewport()->width());
    view->show_current(count);
    const QImage shot = view->viewport()->grab().toImage();
    const int bottom_row_y = view->viewport()->height() - EquationFrame::ROW_HEIGHT / 2 - 1;
    // Last row: the number cell's right bevel edge is intact (dark), not painted over.
    const int y = std::min(bottom_row_y, (count - 1) * EquationFrame::ROW_HEIGHT + 15);
    QCOMPARE(shot.pixel(view->column_width(0) - 1, y), view->palette().color(QPalette::Dark).rgb());
}

void EquationFrameTest::keys_ask_for_a_row_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pages");  // plus this many times the rows the view shows
    QTest::newRow("Down") << 3 << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("Up") << 3 << int(Qt::Key_Up) << 2 << 0;
    QTest::newRow("Up on the first row") << 1 << int(Qt::Key_Up) << 1 << 0;
    QTest::newRow("Down on the last row") << 20 << int(Qt::Key_Down) << 20 << 0;
    QTest::newRow("Down with none current") << 0 << int(Qt::Key_Down) << 1 << 0;
    QTest::newRow("Up with none current") << 0 << int(Qt::Key_Up) << 20 << 0;
    QTest::newRow("Home") << 7 << int(Qt::Key_Home) << 1 << 0;
    QTest::newRow("End") << 7 << int(Qt::Key_End) << 20 << 0;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << 2 << 1;
    QTest::newRow("Page Up") << 15 << int(Qt::Key_PageUp) << 15 << -1;
    QTest::newRow("Page Down near the end") << 19 << int(Qt::Key_PageDown) << 20 << 0;
    QTest::newRow("Page Up near the start") << 2 << int(Qt::Key_PageUp) << 1 << 0;
}

void EquationFrameTest::keys_ask_for_a_row() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, pages);
    fill(20);
    const int page = view->viewport()->height() / EquationFrame::ROW_HEIGHT;
    QVERIFY(page > 1 && 15 - page >= 1 && 2 + page <= 20);
    view->show_current(from);
    QSignalSpy spy(view, &EquationFrame::current_requested);
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), row + pages * page);
    // The view only asks: the main window decides what becomes current.
    QCOMPARE(view->selected_row(), from);
}

void EquationFrameTest::double_click_and_return_ask_for_edit() {
    fill(3);
    QSignalSpy spy(view, &EquationFrame::activated);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 45));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), 2);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(100, 95));  // below the rows
    QCOMPARE(spy.count(), 1);
    view->show_current(3);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[1][0].toInt(), 3);
    view->show_current(0);
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(spy.count(), 2);
}

void EquationFrameTest::long_text_is_drawn_wherever_it_is_scrolled() {
    // Far longer than a view: the view lays out only the part in sight.
    std::string text = "x";
    while (text.size() < 20000) text += " + x";
    text += " + END";
    add(list, text);
    view->update_list();
    const QString whole = QString::fromStdString(text);
    const int exact = view->fontMetrics().horizontalAdvance(whole) + 10;
    QVERIFY(qAbs(view->column_width(1) - exact) <= exact / 100);
    QScrollBar* bar = view->horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    // Text pixels: much darker than the window colour the cells sit on.
    const auto inked_at = [](const QImage& shot, int x, int y) { return qGray(shot.pixel(x, y)) < 110; };
    for (int value : {0, bar->maximum() / 3, bar->maximum() / 2 + 77, bar->maximum()}) {
        bar->setValue(value);
        const QImage shot = view->viewport()->grab().toImage();
        int inked = 0;
        for (int x = 0; x < shot.width(); ++x)
            for (int y = 3; y < 27; ++y) inked += inked_at(shot, x, y);
        QVERIFY2(inked > 50, qPrintable(QStringLiteral("nothing drawn at %1").arg(value)));
    }
    // At the far right the text ends where the measure said it would: the
    // last glyphs sit just left of the cell's right edge, not past it or far
    // before it.
    const QImage shot = view->viewport()->grab().toImage();
    int rightmost = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 3; y < 27; ++y)
            if (inked_at(shot, x, y)) rightmost = x;
    QVERIFY2(rightmost > shot.width() - 30 && rightmost < shot.width() - 3, qPrintable(QString::number(rightmost)));
}

namespace {

/// Text pixels: much darker than the window colour the cells sit on.
bool inked_at(const QImage& shot, int x, int y) { return qGray(shot.pixel(x, y)) < 110; }

/// The rightmost text pixel of the view's first row, -1 for none.
int rightmost_ink(const QImage& shot) {
    int rightmost = -1;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 3; y < 27; ++y)
            if (inked_at(shot, x, y)) rightmost = x;
    return rightmost;
}

}  // namespace

void EquationFrameTest::text_column_holds_every_text_whole() {
    // The view does not lay out every text to find the widest: whatever it
    // takes instead must never make the column narrower than a text. Every
    // printable character, alone, repeated and beside every other, in the
    // program's font.
    view->setFont(QFont(QStringLiteral("default"), 12, QFont::Bold));
    std::vector<std::string> texts;
    for (char a = ' '; a <= '~'; ++a) {
        texts.push_back(std::string(1, a));
        texts.push_back(std::string(40, a));
        std::string pairs;
        for (char b = ' '; b <= '~'; ++b) pairs += {a, b, a};
        texts.push_back(pairs);
    }
    texts.push_back("x^2 + 502 * y - sin(z)");
    texts.push_back("0.3333333333333333x + 1E-20 * besselj(2, x)");
    for (const std::string& text : texts) {
        list.clear();
        add(list, text);
        view->update_list();
        const int laid_out = view->fontMetrics().boundingRect(view->cell_text(1, 1)).width() + 10;
        QVERIFY2(view->column_width(1) >= laid_out, text.c_str());
    }
}

void EquationFrameTest::many_widest_texts_are_drawn_whole_at_the_far_right() {
    // More rows share the widest text than the view lays out: the column is
    // then held by a bound, which must leave the whole text in view when the
    // table is scrolled to its right end, and only a little room after it.
    const std::string wide = std::string(150, 'W') + " + END";
    for (int i = 0; i < 40; ++i) add(list, i % 2 == 0 ? wide : "y");
    view->update_list();
    const int laid_out = view->fontMetrics().boundingRect(QString::fromStdString(wide)).width() + 10;
    QVERIFY(view->column_width(1) >= laid_out);
    QVERIFY2(view->column_width(1) <= laid_out + laid_out / 50 + 10,
             qPrintable(QString::number(view->column_width(1) - laid_out)));
    QScrollBar* bar = view->horizontalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    bar->setValue(bar->maximum());
    const QImage shot = view->viewport()->grab().toImage();
    const int rightmost = rightmost_ink(shot);
    QVERIFY2(rightmost > shot.width() - 30 && rightmost < shot.width() - 3, qPrintable(QString::number(rightmost)));
}

void EquationFrameTest::changed_texts_draw_as_a_new_view_draws_them_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    std::string long_text = "x";
    while (long_text.size() < 6000) long_text += " + x";
    QTest::newRow("short to short") << "x^2 + 1" << "sin(t) - 3";
    QTest::newRow("short to wide") << "y" << QString(200, 'm');
    QTest::newRow("wide to short") << QString(200, 'm') << "y";
    QTest::newRow("long to other long") << QString::fromStdString(long_text + " + END")
                                        << QString::fromStdString(long_text.substr(0, 4000) + " + 12345 * FIN");
    QTest::newRow("long to short") << QString::fromStdString(long_text) << "z";
}

void EquationFrameTest::changed_texts_draw_as_a_new_view_draws_them() {
    // Edit and Tidy change a text in place; the view then shows, measures
    // and scrolls it as a view that never saw the old text.
    QFETCH(QString, before);
    QFETCH(QString, after);
    add(list, "a + b");
    add(list, before.toStdString());
    view->update_list();
    QScrollBar* bar = view->horizontalScrollBar();
    for (const int value : {0, bar->maximum()}) {
        bar->setValue(value);
        view->viewport()->grab();
    }
    list[1]->text = after.toStdString();
    view->update_list();

    EquationFrame fresh(parent.get(), &list);
    fresh.setGeometry(view->geometry());
    fresh.show();
    QTRY_COMPARE(fresh.viewport()->size(), view->viewport()->size());
    fresh.update_list();
    QCOMPARE(view->column_width(1), fresh.column_width(1));
    QCOMPARE(view->cell_text(2, 1), after);
    QCOMPARE(bar->maximum(), fresh.horizontalScrollBar()->maximum());
    for (const int value : {0, bar->maximum() / 2, bar->maximum()}) {
        bar->setValue(value);
        fresh.horizontalScrollBar()->setValue(value);
        QVERIFY2(view->viewport()->grab().toImage() == fresh.viewport()->grab().toImage(),
                 qPrintable(QStringLiteral("drawn differently at %1").arg(value)));
    }
}

ZYM_WIDGET_TEST_MAIN(EquationFrameTest)
#include "equation_frame_test.moc"
