#include "dialogs/input.h"

#include <algorithm>

#include "dialogs/dialog_texts.h"

Input::Input(const QString& prompt, QString* text, const char* name)
    : QDialog(nullptr), text_(text) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(true);
    setFixedSize(300, 150);

    prompt_ = new QLabel(prompt, this);
    prompt_->setGeometry(30, 30, 240, 30);
    prompt_->setAlignment(Qt::AlignCenter);

    entry_ = new QLineEdit(this);
    entry_->setGeometry(30, 60, 240, 20);

    ok_ = new QPushButton(msg::OK_BUTTON, this);
    ok_->setGeometry(60, 100, 70, 30);
    cancel_ = new QPushButton(msg::CANCEL_BUTTON, this);
    cancel_->setGeometry(170, 100, 70, 30);
    // Return in the entry is the only key that accepts; the buttons must not
    // turn into default buttons that take Return away from the entry.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    connect(ok_, &QPushButton::clicked, this, &Input::button_ok);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(entry_, &QLineEdit::returnPressed, this, &Input::button_ok);
    set_text(*text_);
}

void Input::set_text(const QString& text) {
    // An offered text longer than the typing limit (a power series, a
    // derivative) is shown whole: cutting it would make OK replace the
    // equation with a truncated one.
    entry_->setMaxLength(std::max<qsizetype>(TYPING_LIMIT, text.size()));
    entry_->setText(text);
    entry_->setFocus();
}

void Input::button_ok() {
    *text_ = entry_->text();
    accept();
}
