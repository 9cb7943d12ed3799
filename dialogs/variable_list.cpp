/*
 * Fills a list widget with an equation's variable names and forwards its row signals to callbacks
 * as row numbers, which count first_entry as row 0 when there is one.
 */
#include "dialogs/variable_list.h"

#include "dialogs/button_keys.h"
#include "engine/tree/equation.h"

namespace zym {

VariableList::VariableList(QWidget* parent, const Equation& equation, const QRect& geometry,
                           const QString& first_entry)
    : QListWidget(parent) {
    setGeometry(geometry);
    if (!first_entry.isEmpty()) addItem(first_entry);
    for (const auto& var : equation.variables) addItem(QString::fromUtf8(var->name));
    // Runs before a caller can connect through on_row, so callbacks are not told of this first
    // row.
    setCurrentRow(0);
}

// The qualified name reaches the free function; unqualified, this member would hide it.
void VariableList::ok_on_return(std::function<void()> ok) { zym::ok_on_return(this, std::move(ok)); }

void VariableList::on_row(std::function<void(int)> chosen) {
    connect(this, &QListWidget::currentRowChanged, this, [chosen = std::move(chosen)](int row) { chosen(row); });
}

void VariableList::on_activated(std::function<void(int)> chosen) {
    connect(this, &QListWidget::itemActivated, this,
            [this, chosen = std::move(chosen)](QListWidgetItem* item) { chosen(row(item)); });
}

}  // namespace zym
