/*
 * Picks the keys of a menu command. The defined set returns the caller's list untouched; the
 * desktop set asks desktop_keys() first and falls back to that list.
 */
#include "app/shortcut_set.h"

namespace zym {

namespace {
QKeySequence keys(QKeyCombination combination) { return QKeySequence(combination); }
}  // namespace

std::optional<QList<QKeySequence>> desktop_keys(Command command) {
    switch (command) {
        case Command::new_: return QList{keys(Qt::CTRL | Qt::Key_N), keys(Qt::ALT | Qt::Key_N)};
        case Command::open_: return QList{keys(Qt::CTRL | Qt::Key_O), keys(Qt::ALT | Qt::Key_O)};
        case Command::save: return QList{keys(Qt::CTRL | Qt::Key_S), keys(Qt::ALT | Qt::Key_S)};
        case Command::CopyOutput: return QList{keys(Qt::CTRL | Qt::SHIFT | Qt::Key_N)};
        case Command::select: return QList{keys(Qt::CTRL | Qt::Key_L)};
        case Command::ode: return QList{keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O)};
        // No value means the table's keys stand, which is how Save As and Exit get theirs; an
        // empty list would instead leave the command without keys.
        default: return std::nullopt;
    }
}

QList<QKeySequence> keys_in(ShortcutSet set, Command command, const QList<QKeySequence>& defined) {
    if (set == ShortcutSet::defined) return defined;
    return desktop_keys(command).value_or(defined);
}

}  // namespace zym
