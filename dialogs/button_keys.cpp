#include "dialogs/button_keys.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace zym {

namespace {

bool is_return(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

/// Clicks the button it watches on Return or Enter; owned by the button.
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || !is_return(event)) return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

/// Runs the dialog's OK on Return or Enter in the list it watches; owned by
/// the list.
class ReturnAccepts : public QObject {
public:
    ReturnAccepts(QAbstractItemView* list, std::function<void()> ok)
        : QObject(list), list_(list), ok_(std::move(ok)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || !is_return(event)) return false;
        ok_();
        return true;
    }

private:
    QAbstractItemView* list_;
    std::function<void()> ok_;
};

}  // namespace

void ok_on_return(QAbstractItemView* list, std::function<void()> ok) {
    list->installEventFilter(new ReturnAccepts(list, std::move(ok)));
}

void press_on_return(QPushButton* button) { button->installEventFilter(new ReturnClicks(button)); }

}  // namespace zym
