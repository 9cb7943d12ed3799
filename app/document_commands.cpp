// The File menu's document and log commands: New, Open, Save, Save As and
// Log to file / Stop logging, with saving and loading a document file.
#include <QFileDialog>

#include "app/mainwin.h"
#include "app/messages.h"
#include "document/document_reader.h"

// ---------------------------------------------------------------------------
// Saving and loading

bool Math_Main::save_file(const QString& name) { return show_result(model.save(name)); }

int Math_Main::load_file(const QString& name) {
    // The graph windows go first: none of them outlives the equations it
    // was drawn from. A file that is not read whole changes nothing.
    const int status = model.load(name);
    if (status == DOCUMENT_LOADED) {
        delete_graphs();
        show_state();
    }
    return status;
}

std::optional<QString> Math_Main::ask_file_name(const char* caption, const char* filter, bool for_saving) {
    const FileNameQuestion question{QString::fromUtf8(caption), QString::fromUtf8(filter), for_saving};
    if (ask_file_name_instead) return ask_file_name_instead(question);
    return ask_file_name_by_dialog(question);
}

std::optional<QString> Math_Main::ask_file_name_by_dialog(const FileNameQuestion& question) {
    QFileDialog dialog(this, question.caption, QString(), question.filter);
    if (question.for_saving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The chosen file is replaced as it is, without a question.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

// ---------------------------------------------------------------------------
// File menu

void Math_Main::new_() {
    // Delete All asks first; whatever the answer, the settings go back to the
    // configured defaults, the graph windows close and the document loses its
    // name.
    delete_all();
    reset_settings();
}

void Math_Main::open_() {
    const std::optional<QString> name = ask_file_name(msg::OPEN_DIALOG_CAPTION, msg::DOCUMENT_FILTER, false);
    if (!name) return;
    const CommandResult result = model.open(*name);
    if (result.done) delete_graphs();
    show_result(result);
}

void Math_Main::save() {
    if (const std::optional<QString>& name = model.document_name()) {
        save_file(*name);
        return;
    }
    save_as();
}

void Math_Main::save_as() {
    const std::optional<QString> name = ask_file_name(msg::SAVE_DIALOG_CAPTION, msg::DOCUMENT_FILTER, true);
    if (name) save_file(*name);
}

void Math_Main::log_to_file() {
    if (!model.log().is_on()) {
        const std::optional<QString> name = ask_file_name(msg::LOG_DIALOG_CAPTION, msg::LOG_FILTER, true);
        if (!name) return;
        if (!show_result(model.start_logging(*name))) return;
        log_item->setText(QString::fromUtf8(msg::STOP_LOGGING_ITEM));
        return;
    }
    if (!ask_yes_no(msg::STOP_LOGGING_CAPTION, msg::STOP_LOGGING_QUESTION)) return;
    model.stop_logging();
    log_item->setText(QString::fromUtf8(msg::LOG_TO_FILE_ITEM));
}
