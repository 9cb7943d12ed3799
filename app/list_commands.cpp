// The window's side of the equation list commands: the Input dialogs and
// the question of Delete All, the clipboard, and the workbench's commands
// behind them.
#include <QMessageBox>

#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/input.h"

// Returns nullopt on cancel, so an accepted empty text stays distinct from no answer.
std::optional<QString> Math_Main::ask_text(const char* prompt, const QString& text, int cursor) {
    QString typed = text;
    Input dialog(QString::fromUtf8(prompt), &typed, nullptr, this);
    dialog.set_text(text, cursor);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return typed;
}

// Runs the command on each accepted text until show_result reports it done or the user cancels.
// The same dialog serves every round, and typed carries the last text from one round to the next.
void Math_Main::ask_until_parsed(const char* prompt, QString text,
                                 CommandResult (Workbench::*command)(const QString&)) {
    QString typed = text;
    Input dialog(QString::fromUtf8(prompt), &typed, nullptr, this);
    int cursor = -1;
    for (;;) {
        // After a parse error the dialog opens again with the text that
        // failed, the cursor where the error is when the parser knows it.
        dialog.set_text(typed, cursor);
        if (dialog.exec() != QDialog::Accepted) return;
        const CommandResult result = (model.*command)(typed);
        // show_result has already put up the error by the time the dialog opens again.
        if (show_result(result)) return;
        cursor = result.error_position;
    }
}

// No is the default button, so pressing Return at once does not confirm.
bool Math_Main::ask_yes_no(const char* caption, const char* question) {
    return QMessageBox::question(this, QString::fromUtf8(caption), QString::fromUtf8(question),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void Math_Main::enter() { ask_until_parsed(app_msg::PROMPT_ENTER, QString(), &Workbench::enter); }

void Math_Main::edit_() {
    const Equation* eq = model.current_equation();
    if (eq == nullptr) {
        // With no current equation no dialog opens; the model's own answer to the command is shown
        // instead.
        show_result(model.edit(QString()));
        return;
    }
    // The text is copied out before the dialog opens, so eq is not used once the command may have
    // changed the list.
    ask_until_parsed(app_msg::PROMPT_EDIT, QString::fromStdString(eq->text), &Workbench::edit);
}

void Math_Main::select() {
    const int n = model.current();
    // A current number of 0 means no selection, and the field then starts empty.
    const std::optional<QString> typed = ask_text(app_msg::PROMPT_SELECT, n != 0 ? QString::number(n) : QString());
    if (typed) show_result(model.select(*typed));
}

void Math_Main::delete_current() { show_result(model.delete_current()); }

void Math_Main::undo() { show_result(model.undo()); }

void Math_Main::redo() { show_result(model.redo()); }

void Math_Main::delete_all() {
    if (model.equation_count() == 0) return;
    if (!ask_yes_no(app_msg::DELETE_ALL_CAPTION, app_msg::DELETE_ALL_QUESTION)) return;
    show_result(model.delete_all());
}

void Math_Main::tidy() { show_result(model.tidy()); }

void Math_Main::simplify() { show_result(model.simplify()); }

// The model does not touch the clipboard here: the text comes back in the result, and show_result
// puts it there.
void Math_Main::cut() { show_result(model.cut()); }

void Math_Main::copy() { show_result(model.copy()); }

void Math_Main::paste() { show_result(model.paste(clipboard->text())); }

void Math_Main::clear() { clipboard->clear(); }

// Takes the text as the pane displays it, without going through the model.
void Math_Main::CopyOutput() { clipboard->setText(output_pane->text()); }
