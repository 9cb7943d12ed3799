#include "app/equation_frame.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "engine/equation.h"

EquationFrame::EquationFrame(QWidget* parent, const EquationList* list)
    : QAbstractScrollArea(parent), list_(list) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The bevels of the cells are drawn in the light and dark shades of the
    // window colour, so the cells sit on the window colour, not on white.
    viewport()->setBackgroundRole(QPalette::Window);
    verticalScrollBar()->setSingleStep(ROW_HEIGHT);
    horizontalScrollBar()->setSingleStep(10);
    update_scroll_ranges();
}

void EquationFrame::update_list() {
    const QFontMetrics metrics(font());
    text_width_ = 0;
    for (const auto& eq : *list_) {
        const int width = metrics.boundingRect(QString::fromStdString(eq->text)).width() + 10;
        text_width_ = std::max(text_width_, width);
    }
    rows_ = static_cast<int>(list_->size());
    if (selected_ > rows_) selected_ = 0;
    update_scroll_ranges();
    viewport()->update();
}

void EquationFrame::show_current(int n) {
    if (n < 1 || n > rows_) {
        selected_ = 0;
        viewport()->update();
        return;
    }
    selected_ = n;
    const int top = (n - 1) * ROW_HEIGHT;
    const int offset = verticalScrollBar()->value();
    const bool fully_visible = top >= offset && top + ROW_HEIGHT <= offset + viewport()->height();
    // The scroll bar clamps to its range, so the last rows stay at the bottom.
    if (!fully_visible) verticalScrollBar()->setValue(top);
    viewport()->update();
}

QString EquationFrame::cell_text(int row, int column) const {
    if (row < 1 || row > rows_ || row > static_cast<int>(list_->size())) return {};
    if (column == 0) return QString::number(row);
    if (column == 1) return QString::fromStdString((*list_)[static_cast<size_t>(row - 1)]->text);
    return {};
}

int EquationFrame::column_width(int column) const {
    if (column == 0) return NUMBER_WIDTH;
    if (column == 1) return std::max(viewport()->width() - NUMBER_WIDTH, text_width_);
    return 0;
}

int EquationFrame::table_width() const {
    return std::max(viewport()->width(), text_width_ + NUMBER_WIDTH);
}

int EquationFrame::row_at(int viewport_y) const {
    const int y = viewport_y + verticalScrollBar()->value();
    if (y < 0) return 0;
    const int row = y / ROW_HEIGHT;
    return row < rows_ ? row + 1 : 0;
}

void EquationFrame::update_scroll_ranges() {
    const QSize visible = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, table_width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, rows_ * ROW_HEIGHT - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
}

void EquationFrame::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    update_scroll_ranges();
}

void EquationFrame::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int dx = horizontalScrollBar()->value();
    const int dy = verticalScrollBar()->value();
    const int first = dy / ROW_HEIGHT;
    const int last = std::min(rows_ - 1, (dy + viewport()->height()) / ROW_HEIGHT);
    for (int row = first; row <= last; ++row) {
        const int y = row * ROW_HEIGHT - dy;
        paint_cell(painter, row, 0, QRect(-dx, y, column_width(0), ROW_HEIGHT));
        paint_cell(painter, row, 1, QRect(NUMBER_WIDTH - dx, y, column_width(1), ROW_HEIGHT));
    }
}

void EquationFrame::paint_cell(QPainter& painter, int row, int column, const QRect& cell) {
    painter.save();
    painter.setClipRect(cell);
    painter.translate(cell.topLeft());
    const int w = cell.width();
    const int h = cell.height();

    // The text cell of the current row looks pressed, every other cell raised.
    const bool pressed = column == 1 && row + 1 == selected_;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, 0, w - 1, 0);
    painter.setPen(pressed ? light : dark);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);

    painter.setPen(palette().color(QPalette::WindowText));
    if (column == 0)
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, cell_text(row + 1, 0));
    else
        painter.drawText(QRect(5, 5, w - 10, h - 10), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         cell_text(row + 1, 1));
    painter.restore();
}

void EquationFrame::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    emit buttonpressed(viewport()->mapToGlobal(pos), static_cast<int>(event->button()), row_at(pos.y()));
}
