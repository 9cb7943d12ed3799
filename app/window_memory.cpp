/*
 * Carries a window's geometry from one run to the next as the bytes of saveGeometry(), and centres
 * the window on the primary screen when its restored centre lies on no screen.
 */
#include "app/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/desktop_options.h"
#include "app/window_placement.h"

namespace zym {

void restore_window_place(QWidget& window) {
    const std::optional<QByteArray> kept = DesktopOptions::window_geometry();
    // restoreGeometry() leaves the window as it is when the bytes are no geometry.
    if (!kept || !window.restoreGeometry(*kept)) return;
    const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
    if (screen != nullptr) return;
    screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const WindowPlace place = place_within(available, window.size(), USUAL_FRAME, available.center());
    window.resize(place.size);
    // resize() takes the size without the frame and move() the frame's corner, just as
    // place_within() returns them.
    window.move(place.frame_at);
}

void keep_window_place(const QWidget& window) { DesktopOptions::set_window_geometry(window.saveGeometry()); }

}  // namespace zym
