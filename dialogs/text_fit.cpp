/*
 * Grows a dialog's labels and buttons to their size hints, then sets a fixed size that holds them;
 * neither step shrinks anything.
 */
#include "dialogs/text_fit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zym {

void grow_to_text(QWidget* widget) {
    const QSize hint = widget->sizeHint();
    widget->resize(std::max(widget->width(), hint.width()), std::max(widget->height(), hint.height()));
}

void fit_texts(QDialog* dialog, int margin) {
    int right = dialog->width();
    int bottom = dialog->height();
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(w) == nullptr && qobject_cast<QPushButton*>(w) == nullptr) continue;
        grow_to_text(w);
        // right() is x + width - 1, hence the + 1: x 310 and width 150 give 459, so 466 with a
        // margin of 6.
        right = std::max(right, w->geometry().right() + 1 + margin);
        bottom = std::max(bottom, w->geometry().bottom() + 1 + margin);
    }
    dialog->setFixedSize(right, bottom);
}

}  // namespace zym
