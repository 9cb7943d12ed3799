#include "app/desktop_options.h"

#include <QSettings>
#include <QString>
#include <QVariant>

namespace zym {

namespace {

const char* const SHORTCUTS = "desktop/shortcuts";
const char* const FONT = "desktop/font";
const char* const GEOMETRY = "window/geometry";

/// A value of the user's Qt settings of the program (~/.config/Sumquill/zym.conf).
QVariant stored(const char* key) {
    const QSettings settings(QStringLiteral("Sumquill"), QStringLiteral("zym"));
    return settings.value(QString::fromUtf8(key));
}

bool flag(const char* key, bool missing) {
    const QVariant v = stored(key);
    // A value edited by hand into something else counts as missing.
    if (!v.isValid() || !v.canConvert<bool>()) return missing;
    const QString text = v.toString();
    if (text != QLatin1String("true") && text != QLatin1String("false")) return missing;
    return v.toBool();
}

void set_value(const char* key, const QVariant& v) {
    QSettings settings(QStringLiteral("Sumquill"), QStringLiteral("zym"));
    settings.setValue(QString::fromUtf8(key), v);
}

}  // namespace

bool DesktopOptions::desktop_shortcuts(bool configured) { return flag(SHORTCUTS, configured); }

void DesktopOptions::set_desktop_shortcuts(bool on) { set_value(SHORTCUTS, on); }

bool DesktopOptions::desktop_font(bool configured) { return flag(FONT, configured); }

void DesktopOptions::set_desktop_font(bool on) { set_value(FONT, on); }

std::optional<QByteArray> DesktopOptions::window_geometry() {
    const QVariant v = stored(GEOMETRY);
    // restoreGeometry() checks what it is given; a value far too large is no geometry.
    if (!v.isValid() || v.typeId() != QMetaType::QByteArray) return std::nullopt;
    const QByteArray bytes = v.toByteArray();
    if (bytes.isEmpty() || bytes.size() > 4096) return std::nullopt;
    return bytes;
}

void DesktopOptions::set_window_geometry(const QByteArray& geometry) { set_value(GEOMETRY, geometry); }

}  // namespace zym
