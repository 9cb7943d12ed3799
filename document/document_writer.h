#pragma once
// The document writer: the version-2 layout into bytes, and a document file
// written whole or not at all.

#include <QByteArray>
#include <QString>

#include "document/document.h"

namespace zym {

/// The bytes of the document in the current version's layout: those of its
/// snapshot (document_snapshot.h).
///
/// Each equation record holds the canonical text and then the values of the
/// variables that this text yields when it is parsed again, in that order:
/// the order the parser recorded when it set the text, so nothing is parsed
/// again. The reader counts one value per variable the text names, so a
/// text that lost a variable to tidying (x*0 + y is stored as "y") or names
/// them in another order (x*y*z is stored as "y * z * x") still loads every
/// value onto its own variable.
QByteArray encode_document(const DocumentContents& document);

enum class SaveResult {
    saved,
    cannot_open,         ///< the file (or its temporary) could not be created
    write_failed,        ///< writing or the final rename failed; the old file is kept
    too_many_equations,  ///< more than MAX_DOCUMENT_EQUATIONS; nothing written
    equation_too_long,   ///< a text over MAX_EQUATION_TEXT_BYTES; nothing written
    too_large,           ///< more than MAX_DOCUMENT_BYTES; nothing written
};

/// Writes the document into the file through a temporary that replaces the
/// file only once it is complete, so a failure never leaves the old document
/// destroyed or a half-written one behind. A document beyond the bounds of
/// the layout is refused before anything is written, since it could not be
/// opened again. When the file cannot be opened or written, the system's
/// error number of the failure is put in `system_error` (when given), for
/// the message's cause.
SaveResult save_document(const QString& name, const DocumentContents& document, int* system_error = nullptr);

/// What a failed save reports: "Unable to open file: NAME (cause)" when the
/// file could not be created, "Error in writing file: NAME (cause)" when it
/// could not be written whole, else the bound that refused it.
QString save_failure_message(const QString& name, SaveResult result, int system_error);

}  // namespace zym
