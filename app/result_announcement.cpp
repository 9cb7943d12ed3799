/*
 * Each function builds an accessibility event on the stack and sends it at once, or returns early
 * when no reader listens.
 */
#include "app/result_announcement.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

#include "app/accessible_events.h"

namespace zym {

void announce_result(QWidget* pane) {
    if (!readers_listening()) return;
    QAccessibleEvent renamed(pane, QAccessible::NameChanged);
    send_accessible_event(renamed);
}

void announce_new_row(QAbstractItemView* list, int row) {
    if (!readers_listening()) return;
    QAccessibleEvent added(list, QAccessible::ObjectCreated);
    // Without a child index the event would concern the list itself.
    added.setChild(row);
    send_accessible_event(added);
}

}  // namespace zym
