#include "document/document_writer.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "document/document_layout.h"
#include "document/document_reader.h"
#include "document/document_texts.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

void write_settings(QDataStream& out, const Settings& s) {
    // A bool goes out as one byte, 1 or 0.
    out << s.radians << s.scinot << qint32(s.sigfig);
    out << s.calc.from << s.calc.to << s.calc.step << s.calc.acc;
    const GraphSettings& g = s.graph;
    out << g.varmin << g.varmax << g.xmin << g.xmax << g.ymin << g.ymax;
    out << g.cartesian << g.parametric << g.replot << g.auto_;
    out << g.xtic << g.ytic << g.xgrid << g.ygrid;
}

const VarRecord* find_variable(const Equation& eq, const char* name) {
    for (const auto& v : eq.variables)
        if (std::strncmp(v->name, name, VAR_NAME_SIZE) == 0) return v.get();
    return nullptr;
}

/// Turns the tree listing off while the writer parses, and back on after:
/// these parses only find the variables and are no parse of the user's.
class SilentDump {
public:
    SilentDump() : saved_(dump_stream()) { set_dump_stream(nullptr); }
    ~SilentDump() { set_dump_stream(saved_); }
    SilentDump(const SilentDump&) = delete;
    SilentDump& operator=(const SilentDump&) = delete;

private:
    std::FILE* saved_;
};

/// The bytes of the records, written straight into the document: a 32-bit
/// big-endian length, the text with its zero byte, and the values as
/// big-endian doubles, which is the data stream's own form of each.
class RecordBytes {
public:
    explicit RecordBytes(QByteArray& bytes) : bytes_(bytes) {}

    void int32(uint32_t v) {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        bytes_.append(b, 4);
    }
    void real(double value) {
        uint64_t v;
        std::memcpy(&v, &value, sizeof v);
        int32(static_cast<uint32_t>(v >> 32));
        int32(static_cast<uint32_t>(v));
    }
    void text(const std::string& t) {
        int32(static_cast<uint32_t>(t.size() + 1));
        bytes_.append(t.data(), static_cast<qsizetype>(t.size()));
        bytes_.append('\0');
    }

private:
    QByteArray& bytes_;
};

/// The values to store after the equation's text: one per variable of the
/// text parsed again, in that order. The parser records that order whenever
/// it sets a text, so it is taken from there; an equation whose order was
/// never recorded has its text parsed again, each value taken from the
/// equation's variable of the same name. A canonical text always parses;
/// should one ever not, the equation's own values are stored, which is all
/// that is known of it.
void write_values(RecordBytes& out, const Equation& eq, EqnParser& parser) {
    switch (eq.text_variables_form) {
        case Equation::TextVariables::all:
            for (const auto& v : eq.variables) out.real(v->value);
            return;
        case Equation::TextVariables::listed:
            for (int32_t index : eq.text_variables) out.real(eq.variables[static_cast<size_t>(index)]->value);
            return;
        case Equation::TextVariables::unknown:
            break;
    }
    std::unique_ptr<Equation> reparsed;
    try {
        SilentDump silent;
        reparsed = parser.parse(eq.text.c_str());
    } catch (const error_struct&) {
        for (const auto& v : eq.variables) out.real(v->value);
        return;
    }
    for (const auto& v : reparsed->variables) {
        const VarRecord* own = find_variable(eq, v->name);
        out.real(own != nullptr ? own->value : v->value);
    }
}

/// Bytes of the records of all equations, for the reservation.
qsizetype record_bytes(const EquationList& equations) {
    qsizetype size = 0;
    for (const auto& eq : equations)
        size += 5 + static_cast<qsizetype>(eq->text.size()) + 8 * static_cast<qsizetype>(eq->variables.size());
    return size;
}

}  // namespace

QByteArray encode_document(const DocumentContents& document) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setByteOrder(QDataStream::BigEndian);
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        out.writeRawData(document_layout::MAGIC, sizeof document_layout::MAGIC);
        out << qint32(document_layout::CURRENT_VERSION);
        write_settings(out, document.settings);
        out << qint32(document.current) << qint32(document.second_equation)
            << qint32(document.equations.size());
    }
    bytes.reserve(bytes.size() + record_bytes(document.equations));
    RecordBytes out(bytes);
    EqnParser parser;
    for (const auto& eq : document.equations) {
        out.text(eq->text);
        write_values(out, *eq, parser);
    }
    return bytes;
}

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
