/*
 * Sends accessibility events to one of two places: a function set by a caller, which then gets
 * them instead of Qt, or QAccessible::updateAccessibility.
 */
#include "app/accessible_events.h"

#include <QAccessible>

#include <utility>

namespace zym {

namespace {
// Made on first use; while it is empty, events go to Qt.
std::function<void(QAccessibleEvent&)>& recorder() {
    static std::function<void(QAccessibleEvent&)> taken;
    return taken;
}
}  // namespace

bool readers_listening() { return recorder() || QAccessible::isActive(); }

void send_accessible_event(QAccessibleEvent& event) {
    if (recorder()) recorder()(event);
    else QAccessible::updateAccessibility(&event);
}

void take_accessible_events(std::function<void(QAccessibleEvent&)> taker) { recorder() = std::move(taker); }

}  // namespace zym
