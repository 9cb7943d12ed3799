#include "document/document_snapshot.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdio>
#include <cstring>
#include <memory>

#include "document/document_layout.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

/// One value for each name that the text makes a variable by the
/// tokenizer's rule, in that order, defined names included (with the values
/// kept for them): from the order the parser recorded when it set a text
/// without definitions, else from the text's names found again.
void append_values(std::vector<double>& out, const Equation& eq, EqnParser& parser) {
    switch (eq.text_variables_form) {
        case Equation::TextVariables::all:
            for (const auto& v : eq.variables) out.push_back(v->value);
            return;
        case Equation::TextVariables::listed:
            for (int32_t index : eq.text_variables) out.push_back(eq.variables[static_cast<size_t>(index)]->value);
            return;
        case Equation::TextVariables::unknown:
            break;
    }
    std::unique_ptr<Equation> named;
    try {
        named = parser.variables_named(eq.text.c_str());
    } catch (const error_struct&) {
        for (const auto& v : eq.variables) out.push_back(v->value);
        return;
    }
    for (const auto& v : named->variables) {
        const double* own = eq.value_named(v->name);
        out.push_back(own != nullptr ? *own : 0.0);
    }
}

void write_settings(QDataStream& out, const Settings& s) {
    // A bool goes out as one byte, 1 or 0.
    out << s.radians << s.scinot << qint32(s.sigfig);
    out << s.calc.from << s.calc.to << s.calc.step << s.calc.acc;
    const GraphSettings& g = s.graph;
    out << g.varmin << g.varmax << g.xmin << g.xmax << g.ymin << g.ymax;
    out << g.cartesian << g.parametric << g.replot << g.auto_;
    out << g.xtic << g.ytic << g.xgrid << g.ygrid;
}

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
    void text(const char* t, size_t size) {
        int32(static_cast<uint32_t>(size + 1));
        bytes_.append(t, static_cast<qsizetype>(size));
        bytes_.append('\0');
    }

private:
    QByteArray& bytes_;
};

}  // namespace

DocumentSnapshot snapshot_document(const DocumentContents& document) {
    DocumentSnapshot s;
    s.settings = document.settings;
    s.current = document.current;
    s.second_equation = document.second_equation;
    size_t text_bytes = 0;
    size_t value_count = 0;
    for (const auto& eq : document.equations) {
        text_bytes += eq->text.size();
        value_count += eq->variables.size();
    }
    s.texts.reserve(text_bytes);
    s.text_ends.reserve(document.equations.size());
    s.values.reserve(value_count);
    s.value_ends.reserve(document.equations.size());
    EqnParser parser;
    for (const auto& eq : document.equations) {
        s.texts += eq->text;
        s.text_ends.push_back(s.texts.size());
        append_values(s.values, *eq, parser);
        s.value_ends.push_back(s.values.size());
    }
    return s;
}

QByteArray encode_document(const DocumentSnapshot& snapshot) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setByteOrder(QDataStream::BigEndian);
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        out.writeRawData(document_layout::MAGIC, sizeof document_layout::MAGIC);
        out << qint32(document_layout::CURRENT_VERSION);
        write_settings(out, snapshot.settings);
        out << qint32(snapshot.current) << qint32(snapshot.second_equation) << qint32(snapshot.record_count());
    }
    bytes.reserve(bytes.size() + static_cast<qsizetype>(5 * snapshot.record_count() + snapshot.texts.size() +
                                                        8 * snapshot.values.size()));
    RecordBytes out(bytes);
    size_t text_start = 0;
    size_t value_start = 0;
    for (size_t i = 0; i < snapshot.record_count(); ++i) {
        out.text(snapshot.texts.data() + text_start, snapshot.text_ends[i] - text_start);
        text_start = snapshot.text_ends[i];
        for (size_t v = value_start; v < snapshot.value_ends[i]; ++v) out.real(snapshot.values[v]);
        value_start = snapshot.value_ends[i];
    }
    return bytes;
}

}  // namespace zym
