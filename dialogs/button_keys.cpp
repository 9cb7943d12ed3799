#include "dialogs/button_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace {

/// Clicks the button it watches on Return or Enter; owned by the button.
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

}  // namespace

void press_on_return(QPushButton* button) { button->installEventFilter(new ReturnClicks(button)); }
