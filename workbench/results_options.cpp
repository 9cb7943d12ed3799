/*
 * Reads and writes the choices through a QSettings object made for each call, so no copy is held
 * here. The getters turn a missing or unusable value into a default, which lets callers use the
 * result unchecked.
 */
#include "workbench/results_options.h"

#include <QSettings>
#include <QVariant>

namespace zym {

namespace {

const char* const ORGANISATION = "Sumquill";
const char* const APPLICATION = "zym";
const char* const SHOWN = "results/shown";
const char* const KEPT = "results/kept";
const char* const HEIGHTS = "results/heights";

QVariant value(const char* key, const QVariant& missing = {}) {
    const QSettings settings(QString::fromUtf8(ORGANISATION), QString::fromUtf8(APPLICATION));
    return settings.value(QString::fromUtf8(key), missing);
}

void set_value(const char* key, const QVariant& v) {
    QSettings settings(QString::fromUtf8(ORGANISATION), QString::fromUtf8(APPLICATION));
    settings.setValue(QString::fromUtf8(key), v);
}

// Text converts as well: toBool() reads "false", "0" and empty text as off and other text as on.
bool flag(const char* key) {
    // A hand-edited value that is no flag counts as the default, on.
    const QVariant v = value(key, true);
    return v.canConvert<bool>() ? v.toBool() : true;
}

}  // namespace

bool ResultsOptions::shown() { return flag(SHOWN); }

void ResultsOptions::set_shown(bool on) { set_value(SHOWN, on); }

bool ResultsOptions::kept() { return flag(KEPT); }

void ResultsOptions::set_kept(bool on) { set_value(KEPT, on); }

// All or nothing: a missing key gives an empty list, and one bad number discards the rest, so the
// caller gets either two heights or none.
QList<int> ResultsOptions::heights() {
    QList<int> heights;
    for (const QVariant& v : value(HEIGHTS).toList()) {
        bool ok = false;
        const int h = v.toInt(&ok);
        // Two heights that a window can have, or none.
        if (!ok || h < 0 || h > 100000) return {};
        heights << h;
    }
    return heights.size() == 2 ? heights : QList<int>{};
}

// Stores a list of any length; heights() does the checking when it is read back.
void ResultsOptions::set_heights(const QList<int>& heights) {
    QVariantList list;
    for (int h : heights) list << h;
    set_value(HEIGHTS, list);
}

}  // namespace zym
