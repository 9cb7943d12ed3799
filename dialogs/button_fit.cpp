/*
 * Grows a dialog's direct child push buttons to their size hints, then fixes the dialog at a size
 * that holds those buttons and its labels.
 */
#include "dialogs/button_fit.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

void fit_buttons(QDialog* dialog, int margin) {
    int right = dialog->width();
    int bottom = dialog->height();
    for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool is_button = qobject_cast<QPushButton*>(w) != nullptr;
        if (!is_button && qobject_cast<QLabel*>(w) == nullptr) continue;
        if (is_button) {
            const QSize hint = w->sizeHint();
            w->resize(std::max(w->width(), hint.width()), std::max(w->height(), hint.height()));
        }
        // QRect::right() is left + width - 1, hence the + 1: a button at x 160, 70 wide, needs 230
        // + 6 = 236.
        right = std::max(right, w->geometry().right() + 1 + margin);
        bottom = std::max(bottom, w->geometry().bottom() + 1 + margin);
    }
    dialog->setFixedSize(right, bottom);
}
