#include "dialogs/input.h"

#include <QFocusEvent>
#include <QFontMetrics>

#include <algorithm>

#include "dialogs/button_keys.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"

namespace zym {

namespace {

/// The entry field. A dialog that opens gives its field the focus as if by
/// Tab, and a line edit selects all its text then, so the first key typed
/// would replace the whole equation; this field puts back the cursor it was
/// given instead, with nothing selected.
class EntryField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    void place_cursor(int position) {
        cursor_ = position;
        deselect();
        setCursorPosition(position);
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (cursor_ < 0) return;
        deselect();
        setCursorPosition(cursor_);
        cursor_ = -1;  // later focus changes behave as usual
    }

private:
    int cursor_ = -1;
};

constexpr int PROMPT_X = 30;
constexpr int PROMPT_WIDTH = 240;
constexpr int PROMPT_BOTTOM = 60;  ///< the prompt ends where the entry begins
constexpr int PROMPT_HEIGHT = 30;
constexpr int TOP_MARGIN = 5;

}  // namespace

Input::Input(const QString& prompt, QString* text, const char* name, QWidget* parent)
    : QDialog(parent), text_(text) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(true);
    setFixedSize(300, 150);

    entry_ = new EntryField(this);
    entry_->setGeometry(30, 60, 240, 20);
    entry_->setMaxLength(TEXT_LIMIT);

    ok_ = new QPushButton(zym::text(dialog_msg::OK_BUTTON), this);
    ok_->setGeometry(60, 100, 70, 30);
    cancel_ = new QPushButton(zym::text(dialog_msg::CANCEL_BUTTON), this);
    cancel_->setGeometry(170, 100, 70, 30);
    // Return in the entry is the only key that accepts; the buttons must not
    // turn into default buttons that take Return away from the entry. Return
    // on a focused button still presses that button.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);
    press_on_return(ok_);
    press_on_return(cancel_);

    prompt_ = new QLabel(prompt, this);
    place_prompt(prompt);
    label_field(prompt_, entry_);
    name_dialog(this, prompt);

    connect(ok_, &QPushButton::clicked, this, &Input::button_ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry_, &QLineEdit::returnPressed, this, &Input::button_ok);
    set_text(*text_);
}

void Input::place_prompt(const QString& prompt) {
    prompt_->setAlignment(Qt::AlignCenter);
    prompt_->setWordWrap(true);
    // A prompt too wide for one line wraps; the label then grows upwards
    // from the entry, and the dialog grows when the lines need more room
    // than there is above the entry.
    const QFontMetrics metrics(prompt_->font());
    const int needed = metrics.boundingRect(QRect(0, 0, PROMPT_WIDTH, 10000), Qt::AlignCenter | Qt::TextWordWrap,
                                            prompt).height();
    const int height = std::max(PROMPT_HEIGHT, needed);
    const int extra = std::max(0, TOP_MARGIN + height - PROMPT_BOTTOM);
    if (extra > 0) {
        setFixedSize(width(), this->height() + extra);
        for (QWidget* w : {static_cast<QWidget*>(entry_), static_cast<QWidget*>(ok_), static_cast<QWidget*>(cancel_)})
            w->move(w->x(), w->y() + extra);
    }
    prompt_->setGeometry(PROMPT_X, PROMPT_BOTTOM + extra - height, PROMPT_WIDTH, height);
}

void Input::set_text(const QString& text, int cursor) {
    entry_->setText(text);
    const int end = static_cast<int>(text.size());
    static_cast<EntryField*>(entry_)->place_cursor(cursor < 0 || cursor > end ? end : cursor);
    entry_->setFocus();
}

void Input::button_ok() {
    *text_ = entry_->text();
    accept();
}

}  // namespace zym
