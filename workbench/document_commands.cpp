// Documents and the log: saving and loading the document file, Open, and
// starting the log file.
#include "document/document_reader.h"
#include "document/document_texts.h"
#include "document/document_writer.h"
#include <QFileInfo>

#include <cerrno>

#include "workbench/not_read_records.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

CommandResult Workbench::save(const QString& name) {
    int system_error = 0;
    const SaveResult result = save_document(name, {settings_, current_, second_, equations_}, &system_error);
    if (result != SaveResult::saved) return CommandResult::failed(save_failure_message(name, result, system_error));
    document_name_ = name;
    mark_saved();
    return {};
}

LoadStatus Workbench::load(const QString& name) {
    LoadResult loaded = load_document(name);
    if (loaded.status != DOCUMENT_LOADED) return loaded;
    loaded.notices = not_read_notices(loaded, loaded.document.equations);
    take_document(loaded.document, name);
    // Records left out make the list differ from the file.
    if (loaded.unreadable_from > 0) saved_state_ = NEVER_SAVED;
    return loaded;
}

LoadStatus Workbench::load_regular_file(const QString& name) {
    const QFileInfo file(name);
    if (file.exists() && !file.isFile()) {
        LoadStatus refused;
        refused.status = DOCUMENT_CANNOT_OPEN;
        refused.open_error = file.isDir() ? EISDIR : ENXIO;
        return refused;
    }
    return load(name);
}

void Workbench::recover(LoadedDocument document, const std::optional<QString>& name) {
    take_document(document, name);
    saved_state_ = NEVER_SAVED;
}

void Workbench::take_document(LoadedDocument& document, const std::optional<QString>& name) {
    set_document_settings(document.settings);
    equations_ = std::move(document.equations);
    // The reader read the texts with the document's definitions in place.
    definition_texts_.clear();
    adopt_definitions(nullptr);
    second_ = document.second_equation;
    document_name_ = name;
    // The saved number is selected when it names an equation of the list.
    set_current(document.current);
    history_.clear();
    mark_saved();
}

CommandResult Workbench::open(const QString& name) {
    const LoadStatus status = load(name);
    if (status.status != DOCUMENT_LOADED) return CommandResult::failed(open_failure_message(name, status));
    CommandResult result;
    for (const QString& notice : status.notices) result.add_notice(notice);
    // The output pane showed a result of the document before.
    result.output = QString();
    write_log(result, text(workbench_msg::LOG_OPENED) + name + QLatin1Char('\n'));
    return result;
}

CommandResult Workbench::open_document(const QString& name) {
    const QFileInfo file(name);
    if (file.exists() && !file.isFile())
        return CommandResult::failed(text(workbench_msg::NOT_A_REGULAR_FILE).arg(name));
    return open(name);
}

CommandResult Workbench::start_logging(const QString& name) {
    if (!log_.open(name)) return CommandResult::failed(text(document_msg::UNABLE_TO_OPEN));
    return {};
}

}  // namespace zym
