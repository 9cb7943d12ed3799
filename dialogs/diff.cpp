/*
 * A modal dialog that lets the user pick one of an equation's variables and hands the choice back
 * through the caller's int. OK and activating a row both store a number and accept, while Cancel
 * leaves the int as it was. The int must outlive the dialog's use.
 */
#include "dialogs/diff.h"

#include "dialogs/button_keys.h"
#include "dialogs/dialog_texts.h"
#include "dialogs/text_fit.h"
#include "engine/equation.h"

Diff::Diff(int* result, const Equation* equation, const char* name, QWidget* parent)
    : QDialog(parent), result_(result) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(true);
    setFixedSize(260, 200);

    auto* title = new QLabel(dialog_msg::DIFF_TITLE, this);
    title->setGeometry(30, 10, 200, 15);
    title->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(dialog_msg::VARIABLE_LABEL, this);
    caption->setGeometry(30, 30, 100, 15);
    caption->setAlignment(Qt::AlignCenter);
    // The captions were drawn for a smaller font; they grow to their texts.
    grow_to_text(title);
    grow_to_text(caption);

    list_ = new QListWidget(this);
    list_->setGeometry(30, 50, 100, 130);
    // Nothing is listed before the variables, so a row equals the variable's index.
    for (const auto& var : equation->variables) list_->addItem(QString::fromUtf8(var->name));
    list_->setCurrentRow(0);
    list_->setFocus();

    auto* ok = new QPushButton(dialog_msg::OK_BUTTON, this);
    ok->setGeometry(160, 50, 70, 30);
    auto* cancel = new QPushButton(dialog_msg::CANCEL_BUTTON, this);
    cancel->setGeometry(160, 120, 70, 30);
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    press_on_return(ok);
    press_on_return(cancel);

    connect(ok, &QPushButton::clicked, this, &Diff::button_ok);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click or Return on a row chooses it at once.
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { listbox_selected(list_->row(item)); });
}

// Rows count from 0 and the result from 1: row 2 gives 3. An empty list has current row -1, which
// gives 0.
void Diff::button_ok() {
    *result_ = list_->currentRow() + 1;
    accept();
}

// Uses the activated item's row, numbered as in button_ok.
void Diff::listbox_selected(int row) {
    *result_ = row + 1;
    accept();
}
