#pragma once
// The two sets of accelerators of the main window's menus. The defined set
// is the default: File's items on Alt+letter, Ctrl+N Copy Output, Ctrl+S
// Select, Ctrl+O Ord Diff Eq. The desktop set gives New, Open, Save and Exit
// the keys desktops use, and the commands it displaces keys of their own:
//
//   command        defined set         desktop set
//   New            Alt+N               Ctrl+N, Alt+N
//   Open           Alt+O               Ctrl+O, Alt+O
//   Save           Alt+S               Ctrl+S, Alt+S
//   Save As        Alt+A, Ctrl+Shift+S Alt+A, Ctrl+Shift+S
//   Exit           Alt+X, Ctrl+Q       Alt+X, Ctrl+Q
//   Copy Output    Ctrl+N              Ctrl+Shift+N
//   Select         Ctrl+S              Ctrl+L
//   Ord Diff Eq    Ctrl+O              Ctrl+Shift+O
//
// Every other item has the same keys in both.

#include <QKeySequence>
#include <QList>

#include <optional>

#include "app/main_menus.h"

namespace zym {

enum class ShortcutSet { defined, desktop };

/// The keys the set gives the command, where the desktop set differs from
/// the menu table's own (the defined set's); none where the table's hold.
std::optional<QList<QKeySequence>> desktop_keys(Command command);

/// The keys of the command's item in the set, given the table's own.
QList<QKeySequence> keys_in(ShortcutSet set, Command command, const QList<QKeySequence>& defined);

}  // namespace zym
