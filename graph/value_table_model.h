#pragma once
// A table of values as a view shows it: one row per value of the variable,
// one column per table column, each value in the document's number format
// and "undefined" where a curve is.

#include <QAbstractTableModel>
#include <QStringList>

#include "plot/value_table.h"

namespace zym {

class ValueTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ValueTableModel(int sig_figs, bool sci_notation, QObject* parent = nullptr);

    void set_table(ValueTable table, QStringList names);
    const ValueTable& table() const { return table_; }
    const QStringList& names() const { return names_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ValueTable table_;
    QStringList names_;
    int sig_figs_;
    bool sci_notation_;
};

}  // namespace zym
