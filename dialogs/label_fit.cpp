#include "dialogs/label_fit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace {

/// [start, start + length) grown to `needed` about its middle, shifted to
/// stay within [0, limit) when the limit allows.
void grow_span(int& start, int& length, int needed, int limit) {
    if (needed <= length) return;
    start -= (needed - length + 1) / 2;
    length = needed;
    if (limit > 0) start = std::clamp(start, 0, std::max(0, limit - length));
}

}  // namespace

void fit_label(QLabel* label, const QRect& wanted) {
    const QFontMetrics metrics(label->font());
    const QSize text = metrics.size(Qt::TextSingleLine, label->text());
    const int margins = 2 * (label->frameWidth() + label->margin());
    int x = wanted.x(), w = wanted.width(), y = wanted.y(), h = wanted.height();
    const QWidget* parent = label->parentWidget();
    grow_span(x, w, text.width() + margins + 2, parent != nullptr ? parent->width() : 0);
    grow_span(y, h, text.height() + margins, parent != nullptr ? parent->height() : 0);
    label->setGeometry(x, y, w, h);
}
