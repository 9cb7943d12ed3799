#pragma once
// The one road of the window's own accessibility events to the screen
// readers. Qt passes events on only while a reader is listening (never
// under the offscreen platform), so a test may take them instead.

#include <functional>

class QAccessibleEvent;

namespace zym {

/// True while a reader listens, or a test takes the events.
bool readers_listening();
/// Passes the event to the readers, or to the test's recorder.
void send_accessible_event(QAccessibleEvent& event);
/// Makes every event go to `recorder` instead (an empty one ends that).
void take_accessible_events(std::function<void(QAccessibleEvent&)> recorder);

}  // namespace zym
