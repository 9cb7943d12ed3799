// The File menu's document and log commands: New, Open, Save, Save As and
// Log to file / Stop logging, with saving and loading a document file.
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <cstring>

#include "app/mainwin.h"
#include "app/menu_mnemonics.h"
#include "app/messages.h"
#include "document/document_reader.h"
#include "workbench/recent_documents.h"

// ---------------------------------------------------------------------------
// Saving and loading

bool Math_Main::save_file(const QString& name) {
    const bool saved = show_result(model.save(name));
    if (saved) RecentDocuments::add(name);
    return saved;
}

LoadStatus Math_Main::load_file(const QString& name) {
    // The graph windows go first: none of them outlives the equations it
    // was drawn from. A file that is not read whole changes nothing.
    const LoadStatus status = model.load(name);
    if (status.status == DOCUMENT_LOADED) {
        delete_graphs();
        show_state();
    }
    return status;
}

std::optional<QString> Math_Main::ask_file_name(const char* caption, const char* filter, bool for_saving) {
    FileNameQuestion question{QString::fromUtf8(caption), QString::fromUtf8(filter), for_saving, {}};
    if (for_saving && std::strcmp(filter, app_msg::DOCUMENT_FILTER) == 0) question.default_suffix = QString::fromUtf8(app_msg::DOCUMENT_SUFFIX);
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
        if (!question.default_suffix.isEmpty()) dialog.setDefaultSuffix(question.default_suffix);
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

bool Math_Main::may_drop_document() {
    if (!model.is_modified()) return true;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(app_msg::SAVE_CHANGES_CAPTION),
                    QString::fromUtf8(app_msg::SAVE_CHANGES_QUESTION),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
        // The document goes only once it is safely written.
        case QMessageBox::Save: return save_document();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

bool Math_Main::save_document() {
    if (const std::optional<QString>& name = model.document_name()) return save_file(*name);
    return save_document_as();
}

bool Math_Main::save_document_as() {
    const std::optional<QString> name = ask_file_name(app_msg::SAVE_DIALOG_CAPTION, app_msg::DOCUMENT_FILTER, true);
    return name && save_file(*name);
}

void Math_Main::open_document(const QString& name) {
    const CommandResult result = model.open_document(name);
    if (result.done) {
        delete_graphs();
        RecentDocuments::add(name);
    }
    show_result(result);
}

void Math_Main::new_() {
    if (!may_drop_document()) return;
    // Delete All asks first; whatever the answer, the settings go back to the
    // configured defaults, the graph windows close and the document loses its
    // name.
    delete_all();
    reset_settings();
    show_state();
}

void Math_Main::open_() {
    if (!may_drop_document()) return;
    const std::optional<QString> name = ask_file_name(app_msg::OPEN_DIALOG_CAPTION, app_msg::DOCUMENT_FILTER, false);
    if (name) open_document(*name);
}

void Math_Main::open_recent(const QString& name) {
    if (!QFileInfo::exists(name)) {
        // A document moved or deleted since: said, and forgotten.
        RecentDocuments::remove(name);
        report_error(QString::fromUtf8(app_msg::RECENT_MISSING).arg(name));
        return;
    }
    if (may_drop_document()) open_document(name);
}

void Math_Main::fill_recent_menu() {
    recent_menu->clear();
    const QStringList files = RecentDocuments::list();
    for (int i = 0; i < files.size(); ++i) {
        // Numbered, with the number as the mnemonic.
        QAction* a = recent_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
        a->setToolTip(files[i]);
        a->setData(files[i]);
        connect(a, &QAction::triggered, this, [this, file = files[i]] { open_recent(file); });
    }
    recent_menu->setEnabled(!files.isEmpty());
}

void Math_Main::save() { save_document(); }

void Math_Main::save_as() { save_document_as(); }

void Math_Main::log_to_file() {
    if (!model.log().is_on()) {
        const std::optional<QString> name = ask_file_name(app_msg::LOG_DIALOG_CAPTION, app_msg::LOG_FILTER, true);
        if (!name) return;
        if (!show_result(model.start_logging(*name))) return;
        log_item->setText(QString::fromUtf8(app_msg::STOP_LOGGING_ITEM));
        give_mnemonics(file_menu);
        return;
    }
    if (!ask_yes_no(app_msg::STOP_LOGGING_CAPTION, app_msg::STOP_LOGGING_QUESTION)) return;
    model.stop_logging();
    log_item->setText(QString::fromUtf8(app_msg::LOG_TO_FILE_ITEM));
    give_mnemonics(file_menu);
}
