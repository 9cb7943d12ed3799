#include "app/result_announcement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

namespace zym {

void announce_result(QWidget* pane) {
    QAccessibleEvent renamed(pane, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void announce_new_row(QAbstractItemView* list, int row) {
    QAccessibleEvent added(list, QAccessible::ObjectCreated);
    added.setChild(row);
    QAccessible::updateAccessibility(&added);
}

}  // namespace zym
