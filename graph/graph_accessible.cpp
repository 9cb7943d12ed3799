/*
 * Installs an accessibility factory once per process, then drops the interface the window already
 * holds if its role is not Window, so that a later query builds one through the factory.
 */
#include "graph/graph_accessible.h"

#include <QAccessibleWidget>

#include "graph/graph_win.h"

namespace zym {

namespace {
QAccessibleInterface* graph_window_interface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<GraphWin*>(object)) return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}
}  // namespace

void expose_as_window(GraphWin* window) {
    static const bool installed = [] {
        QAccessible::installFactory(graph_window_interface);
        return true;
    }();
    (void)installed;
    // The factory must be installed before this query, which creates an interface when none exists
    // yet.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(window);
    if (made != nullptr && made->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace zym
