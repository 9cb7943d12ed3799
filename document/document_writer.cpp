#include "document/document_writer.h"

#include <QBuffer>
#include <QDataStream>
#include <QSaveFile>

#include <cstring>
#include <memory>
#include <vector>

#include "document/document_layout.h"
#include "engine/eqn_parser.h"
#include "engine/error.h"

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

/// The values to store after the equation's text: one per variable of the
/// text parsed again, in that order, each taken from the equation's variable
/// of the same name. A canonical text always parses; should one ever not,
/// the equation's own values are stored, which is all that is known of it.
std::vector<double> stored_values(const Equation& eq, EqnParser& parser) {
    std::vector<double> values;
    try {
        std::unique_ptr<Equation> reparsed(parser.parse(eq.text.c_str()));
        for (const auto& v : reparsed->variables) {
            const VarRecord* own = find_variable(eq, v->name);
            values.push_back(own != nullptr ? own->value : v->value);
        }
        return values;
    } catch (const error_struct&) {
        values.clear();
        for (const auto& v : eq.variables) values.push_back(v->value);
        return values;
    }
}

void write_equation(QDataStream& out, const Equation& eq, EqnParser& parser) {
    // The stream's own string form: a 32-bit length that counts the
    // terminating zero byte, then the text with that byte.
    out << eq.text.c_str();
    for (double value : stored_values(eq, parser)) out << value;
}

}  // namespace

QByteArray encode_document(const DocumentContents& document) {
    QByteArray bytes;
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

    SilentDump silent;
    EqnParser parser;
    for (const auto& eq : document.equations) write_equation(out, *eq, parser);
    return bytes;
}

SaveResult save_document(const QString& name, const DocumentContents& document) {
    if (document.equations.size() > static_cast<size_t>(MAX_DOCUMENT_EQUATIONS)) return SaveResult::too_many_equations;
    for (const auto& eq : document.equations)
        if (eq->text.size() > static_cast<size_t>(MAX_EQUATION_TEXT_BYTES)) return SaveResult::equation_too_long;
    const QByteArray bytes = encode_document(document);
    if (bytes.size() > MAX_DOCUMENT_BYTES) return SaveResult::too_large;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return SaveResult::cannot_open;
    // The file's buffer is flushed and checked here: a write that fails only
    // when the buffer is flushed inside commit() would otherwise still put
    // the truncated temporary in place of the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return SaveResult::write_failed;
    }
    return file.commit() ? SaveResult::saved : SaveResult::write_failed;
}
