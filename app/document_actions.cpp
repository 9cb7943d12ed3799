/*
 * Guards the current document while it is saved or replaced, and runs the recent documents menu
 * and the log switch. New and the Open commands first pass may_drop_document(), which may itself
 * save, and go on only when it returns true. File names come from ask_file_name(), whose empty
 * answer ends the command. The workbench does the reading and writing; this side closes the graph
 * windows after a successful load and puts a name on the recent list once its file was saved or
 * opened.
 */
#include "app/document_actions.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <cstring>

#include "app/mainwin.h"
#include "app/equation_actions.h"
#include "app/messages.h"
#include "app/recent_labels.h"
#include "document/document_reader.h"
#include "workbench/recent_documents.h"

namespace zym {

// ---------------------------------------------------------------------------
// Saving and loading

bool DocumentActions::save_file(const QString& name) {
    // The result of show_result() doubles as the answer to "was it written", which
    // may_drop_document() relies on before it lets the document go.
    const bool saved = main.show_result(main.workbench().save(name));
    if (saved) RecentDocuments::add(name);
    return saved;
}

LoadStatus DocumentActions::load_file(const QString& name) {
    // The graph windows go first: none of them outlives the equations it
    // was drawn from. A file that is not read whole changes nothing.
    const LoadStatus status = main.workbench().load_regular_file(name);
    // With any other status the graphs and the display stay as they are. Nothing is reported here;
    // the caller gets the status.
    if (status.status == DOCUMENT_LOADED) {
        main.graphs().delete_graphs();
        main.show_state();
    }
    return status;
}

std::optional<QString> DocumentActions::ask_file_name(const QString& caption, const QString& filter, bool for_saving) {
    FileNameQuestion question{caption, filter, for_saving, {}};
    // Both sides of the comparison go through text(), so it still matches when the filter is
    // translated. Other filters, such as the log's, leave the suffix empty.
    if (for_saving && filter == text(app_msg::DOCUMENT_FILTER)) question.default_suffix = text(app_msg::DOCUMENT_SUFFIX);
    if (for_saving && filter == text(app_msg::CSV_FILTER)) question.default_suffix = text(app_msg::CSV_SUFFIX);
    // The replacement gets the same question as the dialog would, with the default suffix already
    // filled in.
    if (ask_file_name_instead) return ask_file_name_instead(question);
    return ask_file_name_by_dialog(question);
}

std::optional<QString> DocumentActions::ask_file_name_by_dialog(const FileNameQuestion& question) {
    QFileDialog dialog(&main, question.caption, QString(), question.filter);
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
    // An accepted dialog without a usable name counts as cancelled, so callers have one kind of
    // "no name" to handle.
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return chosen.first();
}

// ---------------------------------------------------------------------------
// File menu

namespace {

/// How many graph windows will close, or empty when none will.
QString graphs_closing(int count) {
    // The empty text is a signal as well: may_drop_document() takes it to mean that there is
    // nothing to ask about graphs.
    if (count == 0) return {};
    if (count == 1) return app_msg::translated(app_msg::GRAPH_WINDOW_WILL_CLOSE);
    return app_msg::translated(app_msg::GRAPH_WINDOWS_WILL_CLOSE).arg(count);
}

}  // namespace

bool DocumentActions::may_close_graphs(const QString& closing) {
    QMessageBox box(QMessageBox::Question, text(app_msg::SAVE_CHANGES_CAPTION), closing,
                    QMessageBox::Ok | QMessageBox::Cancel, &main);
    // Enter agrees and Escape refuses, so closing the box by keyboard without reading on to a
    // button keeps the windows only with Escape.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool DocumentActions::may_drop_document(bool graphs_close) {
    const QString closing = graphs_close ? graphs_closing(main.graphs().count()) : QString();
    // An unchanged document with no graphs to close passes without a question. With two graph
    // windows open and graphs_close true, the text is not empty and may_close_graphs() decides.
    // With graphs_close false, open windows are not mentioned at all.
    if (!main.workbench().is_modified()) return closing.isEmpty() || may_close_graphs(closing);
    QMessageBox box(QMessageBox::Question, text(app_msg::SAVE_CHANGES_CAPTION),
                    text(app_msg::SAVE_CHANGES_QUESTION),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &main);
    if (!closing.isEmpty()) box.setInformativeText(closing);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // Alt+D discards, as the desktops' own questions do.
    box.button(QMessageBox::Discard)->setText(app_msg::app_text(app_msg::DISCARD_CHANGES_BUTTON));
    switch (box.exec()) {
        // The document goes only once it is safely written.
        case QMessageBox::Save: return save_document();
        // Nothing is deleted here; true just permits the caller to go on and replace the document.
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

bool DocumentActions::save_document() {
    // An untitled document has no name yet and goes through Save As. Cancelling there returns
    // false, which also stops a New or Open that began with Save.
    if (const std::optional<QString>& name = main.workbench().document_name()) return save_file(*name);
    return save_document_as();
}

bool DocumentActions::save_document_as() {
    const std::optional<QString> name = ask_file_name(text(app_msg::SAVE_DIALOG_CAPTION), text(app_msg::DOCUMENT_FILTER), true);
    return name && save_file(*name);
}

void DocumentActions::open_document(const QString& name) {
    if (!main.may_open_here(name)) return;
    const CommandResult result = main.workbench().open_document(name);
    // A failed open leaves the graph windows and the recent list alone, but its result is still
    // shown below.
    if (result.done) {
        main.graphs().delete_graphs();
        RecentDocuments::add(name);
    }
    main.show_result(result);
}

void DocumentActions::new_() {
    if (!may_drop_document(true)) return;
    // Delete All asks first; whatever the answer, the settings go back to the
    // configured defaults, the graph windows close and the document loses its
    // name.
    main.run(Command::delete_all);
    main.reset_settings();
    main.show_state();
}

void DocumentActions::open_() {
    if (!may_drop_document(true)) return;
    // The name is asked for after the question about changes. Discard followed by a cancelled file
    // dialog therefore still keeps the document, since it is open_document() that replaces it.
    const std::optional<QString> name = ask_file_name(text(app_msg::OPEN_DIALOG_CAPTION), text(app_msg::DOCUMENT_FILTER), false);
    if (name) open_document(*name);
}

void DocumentActions::open_dropped(const QString& name) {
    if (may_drop_document(true)) open_document(name);
}

void DocumentActions::open_recent(const QString& name) {
    // Checked before may_drop_document(), so the user is not asked to save or discard for a file
    // that is gone.
    if (!QFileInfo::exists(name)) {
        // A document moved or deleted since: said, and forgotten.
        RecentDocuments::remove(name);
        main.report_error(text(app_msg::RECENT_MISSING).arg(name));
        return;
    }
    if (may_drop_document(true)) open_document(name);
}

void DocumentActions::watch_recent_menu(QMenu* menu) {
    recent_menu = menu;
    connect(recent_menu, &QMenu::aboutToShow, this, &DocumentActions::fill_recent_menu);
    fill_recent_menu();
}

void DocumentActions::fill_recent_menu() {
    // The old entries are removed first, otherwise each opening of the menu would add the list
    // again.
    recent_menu->clear();
    // The whole path shows as each entry's tool tip.
    recent_menu->setToolTipsVisible(true);
    const QStringList files = RecentDocuments::list();
    // The labels are used by the same index as the files, so both lists must keep the same order
    // and length.
    const QStringList labels = recent_labels(files, QDir::homePath());
    for (int i = 0; i < files.size(); ++i) {
        // Numbered, with the number as the mnemonic; an "&" of a name stands for itself.
        QString label = labels[i];
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The label is put in last, so a "%1" within a file name is not taken for a place marker.
        // A first entry labelled "a&b" becomes "&1 a&&b".
        QAction* a = recent_menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(label));
        a->setToolTip(files[i]);
        a->setData(files[i]);
        // The path is captured by value because the list is local and gone by the time the entry
        // is chosen.
        connect(a, &QAction::triggered, this, [this, file = files[i]] { open_recent(file); });
    }
    if (!files.isEmpty()) {
        recent_menu->addSeparator();
        QAction* clear = recent_menu->addAction(app_msg::app_text(app_msg::CLEAR_RECENT_ITEM));
        clear->setObjectName(QStringLiteral("clear_recent"));
        connect(clear, &QAction::triggered, this, [this] {
            for (const QString& file : RecentDocuments::list()) RecentDocuments::remove(file);
            fill_recent_menu();
        });
    }
    recent_menu->setEnabled(!files.isEmpty());
}

void DocumentActions::save() { save_document(); }

void DocumentActions::save_as() { save_document_as(); }

void DocumentActions::log_to_file() {
    Workbench& model = main.workbench();
    // The File menu's item reads "Stop logging" while the log is on.
    if (!model.log().is_on()) {
        // Cancelling the name question leaves the log off.
        const std::optional<QString> name = ask_file_name(text(app_msg::LOG_DIALOG_CAPTION), text(app_msg::LOG_FILTER), true);
        if (name) main.show_result(model.start_logging(*name));
        return;
    }
    if (!ask_yes_no(&main, text(app_msg::STOP_LOGGING_CAPTION), text(app_msg::STOP_LOGGING_QUESTION))) return;
    model.stop_logging();
    // This path has no result to pass to show_result(), so the menus are brought up to date
    // directly.
    main.update_menus();
}

}  // namespace zym
