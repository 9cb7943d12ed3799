/*
 * Shows the results history as a list with a filter field above it. Rows pass from ResultsModel
 * through a proxy that drops those not matching the filter, so the list and its cursor count in
 * proxy rows, and selected_entry() maps back to the history. Until set_commands() is called, the
 * list treats keys as a plain QListView and no context menu opens.
 */
#include "app/results_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

#include "app/messages.h"
#include "app/result_announcement.h"
#include "app/results_model.h"

namespace zym {

bool ResultsList::event(QEvent* event) {
    // Claimed before the shortcuts: Ctrl+C copies the value and Delete
    // deletes the entry here, not the equation.
    if (event->type() == QEvent::ShortcutOverride && key_command_) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key_command_(key->keyCombination())) {
            // Accepting the override only holds back the window's shortcut; Qt then sends the same
            // key as an ordinary key press, and keyPressEvent() runs the command.
            event->accept();
            return true;
        }
    }
    return QListView::event(event);
}

void ResultsList::keyPressEvent(QKeyEvent* event) {
    if (key_command_ && run_) {
        if (const std::optional<Command> command = key_command_(event->keyCombination())) {
            run_(*command);
            event->accept();
            return;
        }
    }
    QListView::keyPressEvent(event);
}

QModelIndex ResultsList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex next = QListView::moveCursor(action, modifiers);
    // The base class may land on a separator row, which cannot be selected, so the loop goes on in
    // the direction of travel: down from row 3 onto a separator at 4 ends at 5. Home searches
    // downwards and End upwards. Past either end siblingAtRow() gives an invalid index, which
    // stops the loop.
    const bool upwards = action == MoveUp || action == MovePageUp || action == MoveEnd || action == MovePrevious;
    while (next.isValid() && !(next.flags() & Qt::ItemIsSelectable)) next = next.siblingAtRow(next.row() + (upwards ? -1 : 1));
    // No entry that way: the cursor stays where it is.
    return next.isValid() ? next : currentIndex();
}

ResultsPane::ResultsPane(Workbench& bench, QWidget* parent) : QWidget(parent) {
    model_ = new ResultsModel(bench, this);
    shown_ = new QSortFilterProxyModel(this);
    shown_->setSourceModel(model_);
    shown_->setFilterCaseSensitivity(Qt::CaseInsensitive);

    caption_ = new QLabel(text(app_msg::RESULTS_CAPTION), this);
    caption_->setObjectName(QStringLiteral("results_caption"));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("results_filter"));
    filter_->setPlaceholderText(text(app_msg::RESULTS_FILTER_PLACEHOLDER));
    filter_->setAccessibleName(text(app_msg::RESULTS_FILTER_NAME));
    filter_->setClearButtonEnabled(true);
    list_ = new ResultsList(this);
    list_->setObjectName(QStringLiteral("results_list"));
    list_->setAccessibleName(text(app_msg::RESULTS_CAPTION));
    list_->setModel(shown_);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    caption_->setBuddy(list_);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(caption_);
    top->addWidget(filter_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    // The list first: Tab from the equations reaches the rows, then the filter.
    setTabOrder(list_, filter_);

    connect(filter_, &QLineEdit::textChanged, shown_, &QSortFilterProxyModel::setFilterFixedString);
    connect(shown_, &QAbstractItemModel::rowsInserted, this, &ResultsPane::show_newest);
    connect(shown_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (int row = first; row <= last; ++row) announce_new_row(list_, row);
    });
    connect(shown_, &QAbstractItemModel::modelReset, this, &ResultsPane::show_newest);
    // setModel() gives the list a new selection model, so this connection has to come after it.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, &ResultsPane::selection_changed);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The point is in viewport coordinates, as indexAt() expects. A click below the last row
        // leaves the current entry alone, and the menu opens for that one if it is selected.
        const QModelIndex row = list_->indexAt(at);
        if (row.isValid()) list_->setCurrentIndex(row);
        if (context_menu_ != nullptr && selected_entry() >= 0) context_menu_->popup(list_->viewport()->mapToGlobal(at));
    });
}

int ResultsPane::selected_entry() const {
    // The current row need not be selected, so both are checked. With model rows 2, 5 and 9
    // passing the filter, proxy row 1 maps to model row 5, which entry_at() turns into the
    // history's index.
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid() || !list_->selectionModel()->isSelected(current)) return -1;
    return model_->entry_at(shown_->mapToSource(current).row());
}

void ResultsPane::set_commands(ResultsList::KeyCommand key_command, ResultsList::Run run, QMenu* context_menu) {
    list_->set_commands(std::move(key_command), std::move(run));
    // Only the pointer is kept; the pane does not take ownership of the menu.
    context_menu_ = context_menu;
}

void ResultsPane::show_newest() {
    // The newest row last, in view.
    list_->scrollToBottom();
}

}  // namespace zym
