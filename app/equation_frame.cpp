#include "app/equation_frame.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/equation_list_accessible.h"
#include "app/readable_palette.h"
#include "engine/print/display_text.h"
#include "app/messages.h"
#include "engine/tree/equation.h"

namespace zym {

EquationFrame::EquationFrame(QWidget* parent, const EquationList* list)
    : QAbstractScrollArea(parent), list_(list) {
    // A screen reader sees the painted rows as the items of a list.
    EquationListAccessible::install_factory();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFocusPolicy(Qt::StrongFocus);
    // The bevels of the cells are drawn in the light and dark shades of the
    // window colour, so the cells sit on the window colour, not on white.
    viewport()->setBackgroundRole(QPalette::Window);
    verticalScrollBar()->setSingleStep(ROW_HEIGHT);
    horizontalScrollBar()->setSingleStep(10);
    update_scroll_ranges();
}

const std::string& EquationFrame::source_text(int index) const {
    return (*list_)[static_cast<size_t>(index)]->text;
}

QString EquationFrame::shown_text(const std::string& source) const {
    return QString::fromStdString(display_text(source, sig_figs_, sci_notation_));
}

QString EquationFrame::row_text(int index) const {
    const Equation& eq = *(*list_)[static_cast<size_t>(index)];
    // A row that was not read from its file shows its text as stored, marked.
    if (eq.not_read) return text(app_msg::NOT_READ_ROW).arg(QString::fromStdString(eq.text));
    return shown_text(eq.text);
}

namespace {
/// The room a laid-out text's box may take past its advances: the overhang
/// of a glyph on either side, from the bearings given.
int overhang(double min_left_bearing, double min_right_bearing) {
    return static_cast<int>(std::ceil(std::max(0.0, -min_left_bearing) + std::max(0.0, -min_right_bearing))) + 1;
}
}  // namespace

void EquationFrame::take_font_metrics() {
    const QFontMetricsF metrics(font());
    ascii_advance_.assign(128, 0.0);
    double min_left = 0;
    double min_right = 0;
    for (int c = ' '; c < 127; ++c) {
        ascii_advance_[static_cast<size_t>(c)] = metrics.horizontalAdvance(QString(QChar(c)));
        min_left = std::min(min_left, metrics.leftBearing(QChar(c)));
        min_right = std::min(min_right, metrics.rightBearing(QChar(c)));
    }
    ascii_overhang_ = overhang(min_left, min_right);
    // Any other character may be any glyph of the font.
    widest_glyph_ = metrics.maxWidth();
    font_overhang_ = overhang(metrics.minLeftBearing(), metrics.minRightBearing());
}

int EquationFrame::width_bound(const std::string& source, std::string& shown) const {
    shown.clear();
    append_display_text(shown, source, sig_figs_, sci_notation_);
    double advance = 0;
    bool ascii = true;
    for (const char c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte of a longer UTF-8 sequence counts as the widest glyph;
        // the character they make is one glyph. A control character has no
        // advance of its own to trust either.
        if (byte >= ' ' && byte < 127) {
            advance += ascii_advance_[byte];
        } else {
            advance += widest_glyph_;
            ascii = false;
        }
    }
    return static_cast<int>(std::ceil(advance)) + (ascii ? ascii_overhang_ : font_overhang_) + 10;
}

const EquationFrame::LongText& EquationFrame::long_text(int index) {
    const uint64_t hash = widths_[static_cast<size_t>(index)].text_hash;
    const auto found = long_texts_.find(index);
    if (found != long_texts_.end() && found->second.text_hash == hash) return found->second;
    if (long_texts_.size() >= LONG_TEXTS_KEPT) long_texts_.clear();
    const QFontMetrics metrics(font());
    LongText& m = long_texts_[index];
    m.text_hash = hash;
    m.text = row_text(index);
    m.piece_x.clear();
    int x = 0;
    for (qsizetype start = 0; start < m.text.size(); start += LONG_TEXT_PIECE) {
        m.piece_x.push_back(x);
        x += metrics.horizontalAdvance(m.text.mid(start, LONG_TEXT_PIECE));
    }
    m.width = x + 10;
    return m;
}

int EquationFrame::laid_out_width(int index) {
    RowWidth& row = widths_[static_cast<size_t>(index)];
    if (row.exact) return row.width;
    const std::string& source = source_text(index);
    const QString text = source.size() <= static_cast<size_t>(LONG_TEXT) ? row_text(index) : QString();
    row.width = source.size() <= static_cast<size_t>(LONG_TEXT) && text.size() <= LONG_TEXT
                    ? QFontMetrics(font()).boundingRect(text).width() + 10
                    : long_text(index).width;
    row.exact = true;
    return row.width;
}

int EquationFrame::widest_row() const {
    int widest = -1;
    for (size_t i = 0; i < widths_.size(); ++i)
        if (widest < 0 || widths_[i].width > widths_[static_cast<size_t>(widest)].width) widest = static_cast<int>(i);
    return widest;
}

void EquationFrame::fit_text_width() {
    // The widest bounds are laid out, widest first, until a laid-out width
    // is at least every bound left: then it is the width of the widest text.
    // A bound that ties with many others may stay a bound, which only makes
    // the column a little wider than its widest text.
    int widest = widest_row();
    for (int laid_out = 0; widest >= 0 && !widths_[static_cast<size_t>(widest)].exact && laid_out < WIDEST_LAID_OUT;
         ++laid_out) {
        laid_out_width(widest);
        widest = widest_row();
    }
    text_width_ = widest < 0 ? 0 : widths_[static_cast<size_t>(widest)].width;
}

void EquationFrame::update_list() {
    if (ascii_advance_.empty()) take_font_metrics();
    const size_t count = list_->size();
    widths_.resize(count);
    std::string shown;  // one buffer for every text
    int first_changed = -1;
    for (size_t i = 0; i < count; ++i) {
        // The equations lie apart in memory: the next ones are fetched while
        // this one is measured, first the equation, then its text.
        if (i + 2 * PREFETCHED_ROWS < count) __builtin_prefetch((*list_)[i + 2 * PREFETCHED_ROWS].get());
        if (i + PREFETCHED_ROWS < count) __builtin_prefetch((*list_)[i + PREFETCHED_ROWS]->text.data());
        const std::string& text = (*list_)[i]->text;
        const uint64_t hash = std::hash<std::string>()(text);
        RowWidth& row = widths_[i];
        if (row.known && row.text_hash == hash) continue;
        if (first_changed < 0) first_changed = static_cast<int>(i);
        row = RowWidth{hash, width_bound(text, shown), false, true};
    }
    fit_text_width();
    const QFontMetrics metrics(font());
    rows_ = static_cast<int>(count);
    // The widest row number has the most digits; any number of that many
    // digits fits in the width of the widest digit repeated.
    const int digits = static_cast<int>(QString::number(std::max(rows_, 1)).size());
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d) widest = std::max(widest, metrics.horizontalAdvance(QString(digits, QChar(d))));
    number_width_ = std::max(NUMBER_WIDTH, widest + 10);
    if (selected_ > rows_) selected_ = 0;
    update_scroll_ranges();
    viewport()->update();
    announce_rows_changed(this, first_changed, rows_);
}

void EquationFrame::set_number_format(int sig_figs, bool sci_notation) {
    if (sig_figs == sig_figs_ && sci_notation == sci_notation_) return;
    sig_figs_ = sig_figs;
    sci_notation_ = sci_notation;
    // Every text is shown anew.
    widths_.clear();
    long_texts_.clear();
}

void EquationFrame::show_current(int n) {
    if (n < 1 || n > rows_) {
        selected_ = 0;
        viewport()->update();
        return;
    }
    const bool moved = n != selected_;
    selected_ = n;
    if (moved) announce_current_row(this, n);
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
    if (column == 1) return row_text(row - 1);
    return {};
}

int EquationFrame::column_width(int column) const {
    if (column == 0) return number_width_;
    if (column == 1) return std::max(viewport()->width() - number_width_, text_width_);
    return 0;
}

int EquationFrame::table_width() const {
    return std::max(viewport()->width(), text_width_ + number_width_);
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
        paint_cell(painter, row, 1, QRect(number_width_ - dx, y, column_width(1), ROW_HEIGHT));
    }
}

void EquationFrame::paint_cell(QPainter& painter, int row, int column, const QRect& cell) {
    painter.save();
    painter.setClipRect(cell);
    painter.translate(cell.topLeft());
    const int w = cell.width();
    const int h = cell.height();

    // The current row is filled with the highlight colour, as list views
    // mark it; its text cell also looks pressed, every other cell raised.
    const bool current = row + 1 == selected_;
    if (current) painter.fillRect(QRect(0, 0, w, h), current_row_fill());
    const bool pressed = column == 1 && current;
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    painter.setPen(pressed ? dark : light);
    painter.drawLine(0, 0, 0, h - 1);
    painter.drawLine(0, 0, w - 1, 0);
    painter.setPen(pressed ? light : dark);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);

    painter.setPen(palette().color(current ? QPalette::HighlightedText : QPalette::WindowText));
    if (column == 0)
        painter.drawText(QRect(0, 0, w, h), Qt::AlignCenter, cell_text(row + 1, 0));
    else if (static_cast<size_t>(row) < std::min(widths_.size(), list_->size()))
        draw_text(painter, row, QRect(5, 5, w - 10, h - 10), -cell.x(), -cell.x() + viewport()->width());
    painter.restore();
}

QColor EquationFrame::current_row_fill() const { return readable_palette(palette()).color(QPalette::Highlight); }

void EquationFrame::draw_text(QPainter& painter, int index, const QRect& area, int visible_left, int visible_right) {
    // A row in sight is laid out; should its text be wider than its bound
    // said, the column grows to take it whole.
    if (laid_out_width(index) > text_width_) {
        text_width_ = widths_[static_cast<size_t>(index)].width;
        QTimer::singleShot(0, this, [this] {
            update_scroll_ranges();
            viewport()->update();
        });
    }
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const std::string& source = source_text(index);
    if (source.size() <= static_cast<size_t>(LONG_TEXT)) {
        const QString text = row_text(index);
        if (text.size() <= LONG_TEXT) return painter.drawText(area, flags, text);
    }
    const LongText& m = long_text(index);
    // Only the pieces of a long text that reach into the visible part of the
    // cell are laid out; each is drawn where the measure put it.
    const auto& xs = m.piece_x;
    const int offset = area.x();
    auto first = std::upper_bound(xs.begin(), xs.end(), visible_left - offset);
    if (first != xs.begin()) --first;
    auto last = std::upper_bound(xs.begin(), xs.end(), visible_right - offset);
    const auto from = static_cast<qsizetype>(first - xs.begin()) * LONG_TEXT_PIECE;
    const auto count = static_cast<qsizetype>(last - first) * LONG_TEXT_PIECE;
    const QRect piece_area(offset + *first, area.y(), area.right() - offset - *first, area.height());
    painter.drawText(piece_area, flags, m.text.mid(from, count));
}

void EquationFrame::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    emit buttonpressed(viewport()->mapToGlobal(pos), static_cast<int>(event->button()), row_at(pos.y()));
}

void EquationFrame::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press like the first.
    mousePressEvent(event);
    const int row = row_at(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && row != 0) emit activated(row);
}

int EquationFrame::row_for_key(int key) const {
    if (rows_ == 0) return 0;
    const int page = std::max(1, viewport()->height() / ROW_HEIGHT);
    const int from = selected_;
    switch (key) {
        case Qt::Key_Up: return from == 0 ? rows_ : std::max(1, from - 1);
        case Qt::Key_Down: return from == 0 ? 1 : std::min(rows_, from + 1);
        case Qt::Key_Home: return 1;
        case Qt::Key_End: return rows_;
        case Qt::Key_PageUp: return from == 0 ? 1 : std::max(1, from - page);
        case Qt::Key_PageDown: return std::min(rows_, from + page);
        default: return 0;
    }
}

void EquationFrame::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // A reader speaks the current row, not only the list, as the focus comes.
    announce_current_row(this, selected_);
}

void EquationFrame::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    // Every width was taken in the old font.
    ascii_advance_.clear();
    widths_.clear();
    long_texts_.clear();
    update_list();
}

void EquationFrame::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) return QAbstractScrollArea::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (selected_ != 0) emit activated(selected_);
        return;
    }
    const int row = row_for_key(event->key());
    if (row == 0) return QAbstractScrollArea::keyPressEvent(event);
    emit current_requested(row);
}

}  // namespace zym
