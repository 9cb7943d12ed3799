#pragma once
// The window's desktop choices, kept between runs in the user's Qt settings
// beside the recent documents: the desktop's shortcuts instead of the
// defined ones, the desktop's font instead of the defined 12-point bold one,
// and the window's last size and place. The configuration file gives the
// first two their default until the user chooses in the Options menu.

#include <QByteArray>

#include <optional>

namespace zym {

class DesktopOptions {
public:
    /// Options > "Desktop shortcuts": the user's choice, or `configured`.
    static bool desktop_shortcuts(bool configured);
    static void set_desktop_shortcuts(bool on);
    /// Options > "Desktop font": the user's choice, or `configured`.
    static bool desktop_font(bool configured);
    static void set_desktop_font(bool on);
    /// The main window's geometry as it was last closed; none at the first start.
    static std::optional<QByteArray> window_geometry();
    static void set_window_geometry(const QByteArray& geometry);
};

}  // namespace zym
