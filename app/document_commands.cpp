// The File menu's document and log commands: New, Open, Save, Save As and
// Log to file / Stop logging, with saving and loading a document file.
#include <QFileDialog>
#include <QMessageBox>

#include "app/mainwin.h"
#include "app/messages.h"
#include "document/document_reader.h"
#include "document/document_writer.h"

// ---------------------------------------------------------------------------
// Saving and loading

bool Math_Main::save_file(const QString& name) {
    switch (save_document(name, {doc_settings, current, second_equation, equations})) {
        case SaveResult::saved:
            document_name = name;
            return true;
        case SaveResult::cannot_open:
            show_message(msg::ERROR_CAPTION, msg::UNABLE_TO_OPEN);
            return false;
        case SaveResult::write_failed:
            show_message(msg::ERROR_CAPTION, msg::WRITE_ERROR);
            return false;
    }
    return false;
}

int Math_Main::load_file(const QString& name) {
    LoadResult result = load_document(name);
    if (result.status != DOCUMENT_LOADED) return result.status;
    take_document(std::move(result.document), name);
    return DOCUMENT_LOADED;
}

void Math_Main::take_document(LoadedDocument document, const QString& name) {
    // The graph windows go first: none of them outlives the equations it
    // was drawn from.
    delete_graphs();
    doc_settings = document.settings;
    parser.set_sig_figs(doc_settings.sigfig);
    parser.set_sci_notation(doc_settings.scinot);
    update_check_marks();
    equations = std::move(document.equations);
    second_equation = document.second_equation;
    document_name = name;
    // The saved number is selected when it names an equation of the list.
    current = 0;
    set_current(document.current);
    update_list_items();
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
    const int status = load_file(*name);
    if (status != DOCUMENT_LOADED) {
        show_message(msg::ERROR_CAPTION, QString::fromUtf8(document_status_message(status)));
        return;
    }
    log.write(QString::fromUtf8(msg::LOG_OPENED) + *name + QLatin1Char('\n'));
}

void Math_Main::save() {
    if (document_name) {
        save_file(*document_name);
        return;
    }
    save_as();
}

void Math_Main::save_as() {
    const std::optional<QString> name = ask_file_name(msg::SAVE_DIALOG_CAPTION, msg::DOCUMENT_FILTER, true);
    if (name) save_file(*name);
}

void Math_Main::log_to_file() {
    if (!log.is_on()) {
        const std::optional<QString> name = ask_file_name(msg::LOG_DIALOG_CAPTION, msg::LOG_FILTER, true);
        if (!name) return;
        if (!log.open(*name)) {
            show_message(msg::ERROR_CAPTION, msg::UNABLE_TO_OPEN);
            return;
        }
        log_item->setText(QString::fromUtf8(msg::STOP_LOGGING_ITEM));
        return;
    }
    const auto answer = QMessageBox::question(this, QString::fromUtf8(msg::STOP_LOGGING_CAPTION),
                                              QString::fromUtf8(msg::STOP_LOGGING_QUESTION),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    log.close();
    log_item->setText(QString::fromUtf8(msg::LOG_TO_FILE_ITEM));
}
