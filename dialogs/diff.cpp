/*
 * Lets the user pick one variable of an equation and hands its 1-based number back as a request.
 * The static ask runs the dialog modally; OK takes the list's current row, while a row activated
 * in the list passes its own number. Both ways store variable_ before accept(), and ask reads it
 * only after an accepted exec(), so Cancel yields no request.
 */
#include "dialogs/diff.h"

#include <QLabel>
#include <QPushButton>

#include "dialogs/button_keys.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/text_fit.h"
#include "dialogs/variable_list.h"
#include "engine/tree/equation.h"

namespace zym {

std::optional<DerivativeRequest> Diff::ask(QWidget* parent, const Equation& equation) {
    Diff dialog(equation, nullptr, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return DerivativeRequest{dialog.variable()};
}

Diff::Diff(const Equation& equation, const char* name, QWidget* parent) : QDialog(parent) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(true);
    setFixedSize(260, 200);

    auto* title = new QLabel(text(dialog_msg::DIFF_TITLE), this);
    title->setGeometry(30, 10, 200, 15);
    title->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(text(dialog_msg::VARIABLE_LABEL), this);
    caption->setGeometry(30, 30, 100, 15);
    caption->setAlignment(Qt::AlignCenter);
    // The captions were drawn for a smaller font; they grow to their texts.
    grow_to_text(title);
    grow_to_text(caption);

    list_ = new VariableList(this, equation, {30, 50, 100, 130});
    label_field(caption, list_);
    name_dialog(this, text(dialog_msg::DIFF_TITLE));
    list_->setFocus();

    auto* ok = new QPushButton(text(dialog_msg::OK_BUTTON), this);
    ok->setGeometry(160, 50, 70, 30);
    auto* cancel = new QPushButton(text(dialog_msg::CANCEL_BUTTON), this);
    cancel->setGeometry(160, 120, 70, 30);
    // With auto-default left on, QDialog would make one of these the default button, and Return in
    // the list could press it; press_on_return then serves a button that has the focus itself.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    press_on_return(ok);
    press_on_return(cancel);

    connect(ok, &QPushButton::clicked, this, &Diff::button_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click or Return on a row chooses it at once.
    list_->on_activated([this](int row) { listbox_selected(row); });
}

void Diff::button_ok() {
    // Rows count from 0 and variables from 1, so row 2 is variable 3.
    variable_ = list_->currentRow() + 1;
    accept();
}

void Diff::listbox_selected(int row) {
    variable_ = row + 1;
    accept();
}

}  // namespace zym
