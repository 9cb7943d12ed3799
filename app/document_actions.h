#pragma once
// The File menu's document and log commands of the main window: the
// question about unsaved changes, New, Open, Save, Save As, the recent
// documents and Log to file / Stop logging. The documents themselves are
// read and written by the workbench.

#include <QObject>
#include <QString>

#include <optional>

#include "app/file_name_question.h"
#include "document/document_reader.h"
class QMenu;

namespace zym {

class Math_Main;

class DocumentActions : public QObject {
    Q_OBJECT
public:
    explicit DocumentActions(Math_Main& window) : main(window) {}

    /// Asks "Save changes to the document?" when the document changed since
    /// it was saved or loaded; true when it may be dropped (nothing changed,
    /// Discard, or Save and the file was written). When `graphs_close` (New
    /// and Open close the graph windows) the question says how many will
    /// close, and an unchanged document with graph windows open gets a
    /// question of its own.
    bool may_drop_document(bool graphs_close = false);
    /// The question of its own: the graph windows will close; true on OK.
    bool may_close_graphs(const QString& closing);
    /// Opens a document dropped on the window, as Open does: after the
    /// question when the document changed.
    void open_dropped(const QString& name);
    /// Loads a document as the start-up does; the reader's status.
    LoadStatus load_file(const QString& name);
    /// Fills the File menu's "Recent documents" now and each time it opens.
    void watch_recent_menu(QMenu* menu);
    /// Replaces the file dialog that asks for a file name; an empty function
    /// puts the dialog back.
    void set_file_name_question(AskFileName ask) { ask_file_name_instead = std::move(ask); }
    /// Asks for a file name with one name filter, through the file dialog
    /// unless set_file_name_question replaced it; none when cancelled.
    std::optional<QString> ask_file_name(const QString& caption, const QString& filter, bool for_saving);

public slots:
    void new_();
    void open_();
    void save();
    void save_as();
    void log_to_file();

private:
    Math_Main& main;
    QMenu* recent_menu = nullptr;
    AskFileName ask_file_name_instead;

    bool save_file(const QString& name);
    /// Save, or Save As for an untitled document; true when written.
    bool save_document();
    bool save_document_as();
    /// Opens a regular file, putting it first among the recent documents.
    void open_document(const QString& name);
    void open_recent(const QString& name);
    /// The File menu's "Recent documents", made anew each time it opens.
    void fill_recent_menu();
    std::optional<QString> ask_file_name_by_dialog(const FileNameQuestion& question);
};

}  // namespace zym
