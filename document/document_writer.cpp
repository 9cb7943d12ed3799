#include "document/document_writer.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include "document/document_layout.h"
#include "document/document_reader.h"
#include "document/document_snapshot.h"
#include "document/document_texts.h"

namespace zym {

QByteArray encode_document(const DocumentContents& document) { return encode_document(snapshot_document(document)); }

SaveResult save_document(const QString& name, const DocumentContents& document, int* system_error) {
    if (document.equations.size() > static_cast<size_t>(MAX_DOCUMENT_EQUATIONS)) return SaveResult::too_many_equations;
    for (const auto& eq : document.equations)
        if (eq->text.size() > static_cast<size_t>(MAX_EQUATION_TEXT_BYTES)) return SaveResult::equation_too_long;
    const QByteArray bytes = encode_document(document);
    if (bytes.size() > MAX_DOCUMENT_BYTES) return SaveResult::too_large;
    // The error number is taken right after the call that failed, before
    // anything else can change it.
    const auto failed = [system_error](SaveResult result) {
        if (system_error != nullptr) *system_error = errno;
        return result;
    };
    // A device, a pipe or a folder would be replaced by a plain file (the
    // temporary renamed over it), so only a plain file or a new name is
    // written.
    const QFileInfo existing(name);
    if (existing.exists() && !existing.isFile()) {
        errno = existing.isDir() ? EISDIR : ENXIO;
        return failed(SaveResult::cannot_open);
    }
    errno = 0;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return failed(SaveResult::cannot_open);
    // The file's buffer is flushed and checked here: a write that fails only
    // when the buffer is flushed inside commit() would otherwise still put
    // the truncated temporary in place of the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const SaveResult result = failed(SaveResult::write_failed);
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) return failed(SaveResult::write_failed);
    return SaveResult::saved;
}

QString save_failure_message(const QString& name, SaveResult result, int system_error) {
    const auto text = [](const char* s) { return QString::fromUtf8(s); };
    const auto shown = [](TranslatableText t) { return zym::text(t); };
    switch (result) {
        case SaveResult::saved: return {};
        case SaveResult::cannot_open:
            return text(document_msg::FAILURE_NAMED)
                .arg(shown(document_msg::UNABLE_TO_OPEN), name, open_error_cause(system_error));
        case SaveResult::write_failed:
            return text(document_msg::FAILURE_NAMED)
                .arg(shown(document_msg::WRITE_ERROR), name, open_error_cause(system_error));
        case SaveResult::too_many_equations: return shown(document_msg::SAVE_TOO_MANY_EQUATIONS);
        case SaveResult::equation_too_long: return shown(document_msg::SAVE_EQUATION_TOO_LONG);
        case SaveResult::too_large: return shown(document_msg::SAVE_TOO_LARGE);
    }
    return shown(document_msg::WRITE_ERROR);
}

}  // namespace zym
