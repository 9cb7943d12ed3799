/*
 * Exposes the painted equation list to screen readers through Qt's accessibility interfaces. Qt
 * gets the view's list interface from the installed factory; that interface makes a row interface
 * on the first request for a row and keeps its registered id, so later requests return the same
 * object. A row holds only a view pointer and a 0-based index, and works out its text, place and
 * state from the view at each call. The view numbers rows from 1, with 0 for none, hence the
 * shifts by one. In the other direction, the view calls the announce functions, which do nothing
 * unless a reader is listening.
 */
#include "app/equation_list_accessible.h"

#include <QPointer>
#include <QScrollBar>

#include "app/accessible_events.h"
#include "app/equation_frame.h"
#include "app/messages.h"

namespace zym {

namespace {

/// One row of the list: read from the view each time it is asked, so it
/// never holds a stale text.
class EquationRowAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EquationRowAccessible(EquationFrame* view, int row) : view_(view), row_(row) {}

    // False once the view is destroyed, which nulls the QPointer, or once the list has shrunk to
    // row_ or fewer rows.
    bool isValid() const override { return view_ != nullptr && row_ < view_->row_count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() != nullptr ? parent()->window() : nullptr; }
    // Qt keeps one interface per object, so this yields the same list interface each time;
    // indexOfChild() relies on that when it compares pointers.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const QString number = view_->cell_text(row_ + 1, 0);
        const QString equation = view_->cell_text(row_ + 1, 1);
        switch (t) {
            case QAccessible::Name: return app_msg::app_text(app_msg::EQUATION_ROW_NAME).arg(number, equation);
            case QAccessible::Value: return equation;
            default: return {};
        }
    }

    QRect rect() const override {
        if (!isValid()) return {};
        // Row 5 with the view scrolled down by 100 pixels starts at 5 * 30 - 100 = 50 in the
        // viewport.
        const int top = row_ * EquationFrame::ROW_HEIGHT - view_->verticalScrollBar()->value();
        const int left = -view_->horizontalScrollBar()->value();
        const QRect in_view(left, top, view_->column_width(0) + view_->column_width(1), EquationFrame::ROW_HEIGHT);
        return QRect(view_->viewport()->mapToGlobal(in_view.topLeft()), in_view.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        const bool current = view_->selected_row() == row_ + 1;
        s.selected = current;
        s.focused = current && view_->hasFocus();
        const QRect area = view_->viewport()->rect();
        const int top = row_ * EquationFrame::ROW_HEIGHT - view_->verticalScrollBar()->value();
        // A partly visible row still counts as on screen: scrolled by 100, row 3 spans -10 to 20
        // and stays, while row 2 ends at -10 and is offscreen.
        if (top + EquationFrame::ROW_HEIGHT <= area.top() || top >= area.bottom()) s.offscreen = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters because the result travels as void*: with two base classes, the action
        // part lies at its own address within the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    // Pressing or focusing a row makes its equation current, as a click does.
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override {
        if (!isValid() || (name != pressAction() && name != setFocusAction())) return;
        // Focus moves before the request, so that a show_current() that follows can find the view
        // focused and announce the row as focused too.
        if (name == setFocusAction()) view_->setFocus(Qt::OtherFocusReason);
        emit view_->current_requested(row_ + 1);
    }

    int row() const { return row_; }

private:
    QPointer<EquationFrame> view_;
    int row_;
};

QAccessibleInterface* make_list_interface(const QString&, QObject* object) {
    if (auto* view = qobject_cast<EquationFrame*>(object)) return new EquationListAccessible(view);
    // Null tells Qt that this factory does not handle the object, so it goes on to its other ones.
    return nullptr;
}

}  // namespace

EquationListAccessible::EquationListAccessible(EquationFrame* view) : QAccessibleWidget(view, QAccessible::List) {}

EquationListAccessible::~EquationListAccessible() {
    // The rows are registered with Qt by id, so they are deleted through it and not with delete.
    for (const auto& [row, id] : rows_) QAccessible::deleteAccessibleInterface(id);
}

void EquationListAccessible::install_factory() {
    // The initializer of a local static runs once, though every EquationFrame constructor calls
    // this.
    static const bool installed = [] {
        QAccessible::installFactory(make_list_interface);
        return true;
    }();
    (void)installed;
}

EquationFrame* EquationListAccessible::view() const { return static_cast<EquationFrame*>(widget()); }

int EquationListAccessible::childCount() const { return view()->row_count(); }

QAccessibleInterface* EquationListAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto found = rows_.find(index); found != rows_.end())
        return QAccessible::accessibleInterface(found->second);
    auto* row = new EquationRowAccessible(view(), index);
    rows_.emplace(index, QAccessible::registerAccessibleInterface(row));
    return row;
}

int EquationListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* row = dynamic_cast<const EquationRowAccessible*>(child);
    if (row == nullptr || row->parent() != this) return -1;
    return row->row() < childCount() ? row->row() : -1;
}

QAccessibleInterface* EquationListAccessible::childAt(int x, int y) const {
    const QPoint in_view = view()->viewport()->mapFromGlobal(QPoint(x, y));
    if (!view()->viewport()->rect().contains(in_view)) return nullptr;
    const int row = view()->row_at(in_view.y());
    return row == 0 ? nullptr : child(row - 1);
}

QAccessibleInterface* EquationListAccessible::focusChild() const {
    const int row = view()->selected_row();
    return view()->hasFocus() && row > 0 ? child(row - 1) : nullptr;
}

void EquationListAccessible::rows_removed_from(int count) {
    // Keys are 0-based, so with count 3 rows 0 to 2 stay and the erasing starts at key 3.
    for (auto it = rows_.lower_bound(count); it != rows_.end();) {
        QAccessible::deleteAccessibleInterface(it->second);
        it = rows_.erase(it);
    }
}

void announce_current_row(EquationFrame* view, int row) {
    if (!readers_listening() || row < 1) return;
    // A reader speaks the item that takes the focus; when the view does
    // not have it (a command chose the row) the row is still selected.
    QAccessibleEvent selected(view, QAccessible::Selection);
    selected.setChild(row - 1);
    send_accessible_event(selected);
    if (!view->hasFocus()) return;
    QAccessibleEvent focus(view, QAccessible::Focus);
    focus.setChild(row - 1);
    send_accessible_event(focus);
}

void announce_rows_changed(EquationFrame* view, int first_changed, int count) {
    if (!readers_listening()) return;
    auto* list = dynamic_cast<EquationListAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (list == nullptr) return;
    list->rows_removed_from(count);
    // update_list() passes -1 when no row's text is new or changed.
    if (first_changed < 0 || first_changed >= count) return;
    // One event for the list: the rows read their texts anew when asked.
    QAccessibleEvent reorder(view, QAccessible::ObjectReorder);
    send_accessible_event(reorder);
    QAccessibleEvent renamed(view, QAccessible::NameChanged);
    renamed.setChild(first_changed);
    send_accessible_event(renamed);
}

}  // namespace zym
