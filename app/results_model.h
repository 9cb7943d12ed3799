#pragma once
// The rows of the Results pane: the workbench's results history, newest
// last, each entry as its row reads at the document's significant figures.
// When entries of earlier runs were restored, a dated separator row stands
// above them and another above the first entry of this run.

#include <QAbstractListModel>
#include <QDateTime>

namespace zym {

class Workbench;

class ResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    /// The entry's index in the history; -1 for a separator row.
    static constexpr int ENTRY_ROLE = Qt::UserRole + 1;

    explicit ResultsModel(Workbench& bench, QObject* parent = nullptr);
    ~ResultsModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    /// The history's index of the entry on `row`, or -1.
    int entry_at(int row) const;
    /// Rows read anew: the equations or the number format changed.
    void refresh();

private:
    Workbench& bench_;
    /// When this run began: the date of its separator.
    QDateTime started_ = QDateTime::currentDateTime();
    /// Separator rows before the entries: none, or one above the earlier
    /// runs and one above this run.
    bool has_separators() const;
    QString separator_text(int row) const;
    void history_changed(int change, int index);
};

}  // namespace zym
