#pragma once
// Graph > Table of values: a window beside the graph that lists x (or t)
// and each curve's value over a range, by a step the user can change,
// and copies the table as text or exports it as a CSV file.

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "dialogs/eqn_dialog.h"
#include "plot/value_table.h"

class QLabel;
class QLineEdit;
class QTableView;

namespace zym {

class EqnParser;
class ValueTableModel;

/// What a table is made of: the graph's curves with their legends, and
/// the range it starts with (the visible x range, or a polar or
/// parametric curve's own range of t).
struct TableSource {
    std::vector<TableCurve> curves;
    QStringList legends;
    double from = 0.0;
    double to = 1.0;
};

class ValueTableDlg : public EqnDialog {
    Q_OBJECT
public:
    ValueTableDlg(QWidget* parent, int graph_number, TableSource source, int sig_figs, bool sci_notation);
    ~ValueTableDlg() override;

    /// Reads From, To and Step and fills the table; false (the table as it
    /// was, the reason under the fields) when one is refused.
    bool fill();
    const ValueTable& table() const;
    /// The column names as the view shows them.
    const QStringList& column_names() const;
    /// The text Copy puts on the clipboard.
    QString copy_text() const;
    /// Writes the table as CSV; false after an "Error!" box.
    bool export_to(const QString& file_name);
    /// The message under the fields: why the last fill was refused, or the
    /// number of rows.
    QString message() const;
    QLineEdit* from_field() const { return from_; }
    QLineEdit* to_field() const { return to_; }
    QLineEdit* step_field() const { return step_; }

    /// In the tests: how the file name of Export is asked instead of the
    /// file dialog (none: cancelled).
    std::function<std::optional<QString>()> ask_file_instead;

public slots:
    void copy();
    void ask_and_export();

private:
    std::unique_ptr<EqnParser> own_parser_;
    TableSource source_;
    ValueTableModel* model_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLabel* message_ = nullptr;
    QTableView* view_ = nullptr;

    void build(int graph_number);
    std::optional<double> read(QLineEdit* field, const QString& refusal);
};

}  // namespace zym
