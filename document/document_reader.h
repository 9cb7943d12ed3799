#pragma once
// The document reader: versions 1 and 2 of the layout, read whole into a new
// document, so a file that fails part-way changes nothing in the window.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

#include "document/document.h"
#include "document/document_layout.h"
#include "engine/tree/translatable.h"
#include "engine/tree/error.h"

namespace zym {

/// The outcome of reading a document; only DOCUMENT_LOADED gives a document.
enum DocumentStatus : int {
    DOCUMENT_LOADED = 0,
    DOCUMENT_CANNOT_OPEN = -1,
    DOCUMENT_READ_ERROR = -2,  ///< damaged: truncated, no version number, or an equation that does not parse
    DOCUMENT_NOT_A_DOCUMENT = -3,
    DOCUMENT_UNSUPPORTED_VERSION = -4,
    DOCUMENT_TOO_LARGE = -5,           ///< more bytes than MAX_DOCUMENT_BYTES
    DOCUMENT_TOO_MANY_EQUATIONS = -6,  ///< more equations than MAX_DOCUMENT_EQUATIONS
    DOCUMENT_EQUATION_TOO_LONG = -7,   ///< an equation text longer than MAX_EQUATION_TEXT_BYTES
};

/// How reading a document ended, without the document.
struct LoadStatus {
    int status = DOCUMENT_READ_ERROR;
    /// Why the file could not be opened (DOCUMENT_CANNOT_OPEN): the system's
    /// error number, EISDIR for a folder; 0 otherwise.
    int open_error = 0;
    /// The 1-based numbers of the records whose text did not parse: each is
    /// an equation kept as its text and values alone (Equation::not_read).
    std::vector<int32_t> not_read;
    /// The first record whose text the tokenizer could not read, so that
    /// its values could not be counted: it and every record after it, to
    /// `record_count`, are left out. 0 when every record was read.
    int32_t unreadable_from = 0;
    int32_t record_count = 0;
    error_struct unreadable_cause;
    /// What the program tells the user of the records above, in words.
    QStringList notices;
};

struct LoadResult : LoadStatus {
    LoadedDocument document;  ///< empty unless the status is DOCUMENT_LOADED
};

/// The threads that parse a document's records (the calling thread one of
/// them): a few, as the machine has cores.
int reading_threads();

/// How the records are parsed: in batches read ahead, each shared among the
/// threads while the next is read. Any plan gives the same document, status
/// and listings; one thread parses every record on the calling thread.
struct ReadPlan {
    int threads = reading_threads();
    int batch_records = 4096;
};

/// Reads a document from the device's current position to its end. Every
/// length and count is checked against the bytes left and against the
/// bounds of the layout before anything is read or allocated for it. The
/// values after each text are counted by the tokenizer's rule
/// (EqnParser::variables_named), so a text that does not parse costs only
/// its own record: it is kept as its text and values (LoadStatus::not_read).
/// Each equation text is parsed with the stored number format (which writes
/// the parser's tree listing as every parse does) and the equation keeps the
/// text as stored. The records are parsed on the plan's threads.
LoadResult decode_document(QIODevice& device, const ReadPlan& plan = {});
LoadResult decode_document(const QByteArray& bytes, const ReadPlan& plan = {});

/// Opens the file and reads it (DOCUMENT_CANNOT_OPEN when it cannot be opened).
LoadResult load_document(const QString& name);

/// The text that reports a status other than DOCUMENT_LOADED.
TranslatableText document_status_message(int status);

/// Why a file could not be opened or written, in words, from the system's
/// error number (0: not known).
QString open_error_cause(int open_error);

/// What Open reports for a file that was not read: "Unable to open file:
/// NAME (cause)" for a file that could not be opened, else the status's text.
QString open_failure_message(const QString& name, const LoadStatus& status);

/// What loading the start-up document reports for any failure: "Unable to
/// open file: NAME", then the cause in brackets or the status's text on the
/// next lines.
QString start_up_failure_message(const QString& name, const LoadStatus& status);

}  // namespace zym
