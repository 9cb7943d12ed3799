/*
 * Turns the equation, clipboard and option commands into workbench calls and hands their results
 * to main.show_result(). Enter and Edit share a loop that reopens the dialog until the workbench
 * accepts the text or the user cancels, while Select and Sig Fig ask once. Typed text is passed on
 * as it stands, so this side does no parsing of its own.
 */
#include "app/equation_actions.h"

#include <QClipboard>
#include <QMessageBox>

#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/input.h"

namespace zym {

std::optional<QString> EquationActions::ask_text(const QString& prompt, const QString& text, int cursor) {
    // The dialog is given a pointer to this string, which is returned when the dialog is accepted.
    // It must therefore outlive the dialog.
    QString typed = text;
    Input dialog(prompt, &typed, nullptr, &main);
    dialog.set_text(text, cursor);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return typed;
}

// The command is a pointer to a workbench method taking the text, which lets enter() and edit_()
// share the loop.
void EquationActions::ask_until_parsed(const QString& prompt, QString text,
                                 CommandResult (Workbench::*command)(const QString&)) {
    QString typed = text;
    Input dialog(prompt, &typed, nullptr, &main);
    // There is no error position before the first attempt.
    int cursor = -1;
    for (;;) {
        // After a parse error the dialog opens again with the text that
        // failed, the cursor where the error is when the parser knows it.
        dialog.set_text(typed, cursor);
        if (dialog.exec() != QDialog::Accepted) return;
        const CommandResult result = (main.workbench().*command)(typed);
        // A failure is shown to the user before the dialog opens again, and typed still holds the
        // rejected text for the next round.
        if (main.show_result(result)) return;
        cursor = result.error_position;
    }
}

bool ask_yes_no(QWidget* parent, const QString& caption, const QString& question) {
    // No is the default button, so pressing Enter at once does not confirm. Any answer other than
    // Yes returns false.
    return QMessageBox::question(parent, caption, question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

void EquationActions::enter() { ask_until_parsed(text(app_msg::PROMPT_ENTER), QString(), &Workbench::enter); }

void EquationActions::edit_() {
    const Equation* eq = main.workbench().current_equation();
    // Without a current equation there is no text to edit; the workbench is called with an empty
    // one so that its answer is shown instead of a dialog.
    if (eq == nullptr) {
        main.show_result(main.workbench().edit(QString()));
        return;
    }
    ask_until_parsed(text(app_msg::PROMPT_EDIT), QString::fromStdString(eq->text), &Workbench::edit);
}

void EquationActions::select() {
    const int n = main.workbench().current();
    // A current number of 0 means that none is selected, and the field starts empty; with equation
    // 3 current it starts as "3".
    const std::optional<QString> typed = ask_text(text(app_msg::PROMPT_SELECT), n != 0 ? QString::number(n) : QString());
    if (typed) main.show_result(main.workbench().select(*typed));
}

void EquationActions::delete_current() { main.show_result(main.workbench().delete_current()); }

void EquationActions::undo() { main.show_result(main.workbench().undo()); }

void EquationActions::redo() { main.show_result(main.workbench().redo()); }

void EquationActions::delete_all() {
    // With no equations the command ends before the question, so the user is not asked to confirm
    // deleting nothing.
    if (main.workbench().equation_count() == 0) return;
    if (!ask_yes_no(&main, text(app_msg::DELETE_ALL_CAPTION), text(app_msg::DELETE_ALL_QUESTION))) return;
    main.show_result(main.workbench().delete_all());
}

void EquationActions::tidy() { main.show_result(main.workbench().tidy()); }

void EquationActions::simplify() { main.show_result(main.workbench().simplify()); }

void EquationActions::cut() { main.show_result(main.workbench().cut()); }

void EquationActions::copy() { main.show_result(main.workbench().copy()); }

void EquationActions::paste() { main.show_result(main.workbench().paste(main.clipboard()->text())); }

// Empties the clipboard itself; the equations are not touched.
void EquationActions::clear() { main.clipboard()->clear(); }

void EquationActions::CopyOutput() { main.clipboard()->setText(main.output_text()); }

// ---------------------------------------------------------------------------
// Options menu: the Input dialog of Sig Fig and the check marks of Sci
// Notation, Radians and Simplify results.

void EquationActions::sig_fig() {
    const std::optional<QString> typed =
        ask_text(text(app_msg::PROMPT_SIG_FIGS), QString::number(main.workbench().settings().sigfig));
    if (typed) main.show_result(main.workbench().set_sig_figs(*typed));
}

void EquationActions::sci_not() { main.show_result(main.workbench().toggle_sci_notation()); }

void EquationActions::angle() { main.show_result(main.workbench().toggle_angle()); }

void EquationActions::simplify_results() { main.show_result(main.workbench().toggle_simplify_results()); }

}  // namespace zym
