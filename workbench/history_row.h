#pragma once
// The texts of a results history entry: its row in the Results pane, the
// line Copy row puts on the clipboard, and the value Copy value copies.

#include <QString>

#include <functional>

#include "workbench/history_entry.h"

namespace zym {

/// A value as a row shows it: the user's significant figures in the pane,
/// the exact text in a copied row.
using ValueText = std::function<QString(double)>;

/// Whether the equation an entry was computed on is still as it was.
enum class EntryEquation { unchanged, changed, gone };

/// The command's name as its menu item says it.
QString command_name(HistoryCommand command);
/// The parameters that produced the result, as a row says them.
QString parameters_text(const HistoryEntry& entry, const ValueText& shown);
/// The value, the equation added, "graph drawn", or the error.
QString outcome_text(const HistoryEntry& entry, const ValueText& shown);
/// The whole row: number, command, equation, parameters, outcome, notices,
/// and a remark when the equation has changed or gone.
QString row_text(const HistoryEntry& entry, const ValueText& shown, EntryEquation equation);
/// The result as Copy value copies it: the exact value, or the text of the
/// equation added; empty when the entry has neither.
QString copy_value_text(const HistoryEntry& entry);

}  // namespace zym
