#include "app/results_model.h"

#include <QFont>
#include <QLocale>

#include "app/messages.h"
#include "workbench/workbench.h"

namespace zym {

ResultsModel::ResultsModel(Workbench& bench, QObject* parent) : QAbstractListModel(parent), bench_(bench) {
    bench_.results().set_listener(
        [this](ResultsHistory::Change change, int index) { history_changed(static_cast<int>(change), index); });
}

ResultsModel::~ResultsModel() { bench_.results().set_listener({}); }

bool ResultsModel::has_separators() const { return bench_.results().restored_count() > 0; }

int ResultsModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return bench_.results().size() + (has_separators() ? 2 : 0);
}

int ResultsModel::entry_at(int row) const {
    if (row < 0 || row >= rowCount()) return -1;
    if (!has_separators()) return row;
    const int restored = bench_.results().restored_count();
    if (row == 0 || row == restored + 1) return -1;
    return row <= restored ? row - 1 : row - 2;
}

QString ResultsModel::separator_text(int row) const {
    const bool earlier = row == 0;
    // Dated by the oldest entry kept and by the start of this run, in the
    // user's own format.
    const QDateTime time = earlier ? bench_.results().at(0).time.toLocalTime() : started_;
    const QString when = QLocale().toString(time, QLocale::ShortFormat);
    return text(earlier ? app_msg::RESULTS_EARLIER_RUNS : app_msg::RESULTS_THIS_RUN).arg(when);
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const int entry = entry_at(index.row());
    if (role == ENTRY_ROLE) return entry;
    if (entry < 0) {
        if (role == Qt::DisplayRole) return separator_text(index.row());
        if (role == Qt::FontRole) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }
    switch (role) {
        case Qt::DisplayRole: return bench_.shown_row(entry);
        case Qt::ToolTipRole: {
            const HistoryEntry& e = bench_.results().at(entry);
            return QLocale().toString(e.time.toLocalTime(), QLocale::LongFormat) +
                   (e.document.isEmpty() ? QString() : QStringLiteral("\n") + e.document);
        }
        default: return {};
    }
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
    // A separator is no row to move to: the keys pass over it. It stays
    // enabled, so it is drawn in the text colour, not the dimmed one.
    if (entry_at(index.row()) < 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ResultsModel::refresh() {
    if (rowCount() > 0) emit dataChanged(this->index(0), this->index(rowCount() - 1));
}

void ResultsModel::history_changed(int change, int index) {
    // The history tells of a change once it is made: an entry added at the
    // end is a row inserted; anything else is a new set of rows.
    if (static_cast<ResultsHistory::Change>(change) == ResultsHistory::Change::added && index >= 0) {
        const int row = rowCount() - 1;
        beginInsertRows({}, row, row);
        endInsertRows();
        return;
    }
    beginResetModel();
    endResetModel();
}

}  // namespace zym
