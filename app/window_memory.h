#pragma once
// The main window's size and place between runs: the first start opens at
// the defined 500 x 400, each later one where and as large as the window
// was when the program last ended (kept with QSettings). A kept place off
// every screen (a screen since removed) is brought back onto the screen.

class QWidget;

namespace zym {

/// Gives the window its kept size and place, if any are kept.
void restore_window_place(QWidget& window);
/// Keeps the window's size and place for the next start.
void keep_window_place(const QWidget& window);

}  // namespace zym
