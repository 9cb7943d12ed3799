#pragma once
// The Results pane of the main window: a filter field over the list of the
// results history. Its commands (Copy value, Copy row, Select equation,
// Run again, Delete entry) come from its context menu and from keys that
// the list takes while it has the focus, before the window's own items
// with the same keys.

#include <QKeyCombination>
#include <QListView>
#include <QWidget>

#include <functional>
#include <optional>

#include "app/main_menus.h"

class QLabel;
class QLineEdit;
class QMenu;
class QSortFilterProxyModel;

namespace zym {

class ResultsModel;
class Workbench;

/// The list of the pane: it takes the keys of the pane's commands.
class ResultsList : public QListView {
    Q_OBJECT
public:
    using KeyCommand = std::function<std::optional<Command>(QKeyCombination)>;
    using Run = std::function<void(Command)>;

    explicit ResultsList(QWidget* parent) : QListView(parent) {}
    void set_commands(KeyCommand key_command, Run run) {
        key_command_ = std::move(key_command);
        run_ = std::move(run);
    }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// The keys move from entry to entry, over the separator rows.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    KeyCommand key_command_;
    Run run_;
};

class ResultsPane : public QWidget {
    Q_OBJECT
public:
    ResultsPane(Workbench& bench, QWidget* parent);

    ResultsModel& model() const { return *model_; }
    ResultsList* list() const { return list_; }
    QLineEdit* filter() const { return filter_; }
    /// The history's index of the selected entry; -1 when none is.
    int selected_entry() const;
    /// The pane's commands: by key on the list, and the context menu.
    void set_commands(ResultsList::KeyCommand key_command, ResultsList::Run run, QMenu* context_menu);

signals:
    /// The selection moved (the menu items follow it).
    void selection_changed();

private:
    ResultsModel* model_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
    QLabel* caption_ = nullptr;
    QLineEdit* filter_ = nullptr;
    ResultsList* list_ = nullptr;
    QMenu* context_menu_ = nullptr;

    void show_newest();
};

}  // namespace zym
