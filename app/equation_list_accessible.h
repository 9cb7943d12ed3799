#pragma once
// What a screen reader sees of the painted equation list: a list whose rows
// are list items, each read as its equation's number and text, selected and
// focused as the view marks it. The view paints its rows itself (a model
// behind a list view would cost a row object per equation), so it is
// exposed through an accessible interface of its own; the row interfaces
// are made only when a reader asks for them and read the view live.

#include <QAccessibleWidget>

#include <map>

class QObject;
class QString;

namespace zym {

class EquationFrame;

/// The list: its children are the rows, in order.
class EquationListAccessible : public QAccessibleWidget {
public:
    explicit EquationListAccessible(EquationFrame* view);
    ~EquationListAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    EquationFrame* view() const;
    /// Forgets the rows past the list's end (their interfaces go).
    void rows_removed_from(int count);

    /// Makes the interfaces of every EquationFrame this one; installed once.
    static void install_factory();

private:
    /// The row interfaces made so far, by 0-based row, as registered ids.
    mutable std::map<int, QAccessible::Id> rows_;
};

/// Sends what a reader announces when the view's current row changes: the
/// row takes the focus while the view has it, and is selected.
void announce_current_row(EquationFrame* view, int row);
/// Tells a reader that rows' texts changed and rows past `count` are gone.
void announce_rows_changed(EquationFrame* view, int first_changed, int count);

}  // namespace zym
