/*
 * Serves a table of doubles to a Qt view. set_table() swaps rows and names inside one model reset,
 * after which the view asks anew for counts, cells and headings; numbers are turned into text only
 * when a cell is asked for.
 */
#include "graph/value_table_model.h"

#include <cmath>

#include "engine/print/number_format.h"
#include "picture/graph_texts.h"

namespace zym {

ValueTableModel::ValueTableModel(int sig_figs, bool sci_notation, QObject* parent)
    : QAbstractTableModel(parent), sig_figs_(sig_figs), sci_notation_(sci_notation) {}

void ValueTableModel::set_table(ValueTable table, QStringList names) {
    beginResetModel();
    table_ = std::move(table);
    names_ = std::move(names);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int ValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    // The column was checked against the column list, not against this row, so each row must hold
    // one value per column.
    const double v = table_.rows[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    if (!std::isfinite(v)) return graph_msg::graph_text(graph_msg::TRACE_UNDEFINED);
    return QString::fromStdString(format_number(v, sig_figs_, sci_notation_));
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < names_.size() ? names_.at(section) : QVariant();
}

}  // namespace zym
