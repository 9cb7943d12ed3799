/*
 * Keeps history entries on disk as one compact JSON object per line under a header line. Loading
 * splits the file, converts each line back and trims to the bound; a file that does not read whole
 * is renamed aside and replaced by the entries that could be read. Adding appends one line and
 * rewrites the file only when a bound check asks for it, while removing and clearing rewrite it.
 * Loads and changes run under a lock file beside the history, so write_all() and keep_bound() rely
 * on their caller holding that lock.
 */
#include "workbench/history_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <utility>

#include "workbench/exact_number.h"
#include "workbench/workbench_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

const char* const FILE_NAME = "results-history.jsonl";
/// The first line: what the file is, and the version of its lines.
const QByteArray HEADER = QByteArrayLiteral("{\"sumquill results history\":1}");

/// The commands as the file names them, in the order of HistoryCommand.
constexpr std::array<const char*, 12> COMMAND_KEYS = {
    "evaluate", "integrate",  "find_root",     "differentiate", "power_series",  "ode",
    "simplify", "plot",       "graph_root",    "graph_minimum", "graph_maximum", "graph_intersection"};

// ---------------------------------------------------------------------------
// Fields

QJsonValue number(double value) { return exact_text(value); }

// Reals are kept as text because a JSON number cannot hold inf or nan; read_exact() turns each
// text back into the same double.
QJsonArray numbers(const std::vector<double>& values) {
    QJsonArray array;
    for (double v : values) array.append(number(v));
    return array;
}

// FieldReader::graph() requires each of these keys, so a key added or renamed must be changed in
// both places.
QJsonObject graph_object(const GraphSettings& g) {
    return QJsonObject{{"varmin", number(g.varmin)}, {"varmax", number(g.varmax)}, {"xmin", number(g.xmin)},
                       {"xmax", number(g.xmax)},     {"ymin", number(g.ymin)},     {"ymax", number(g.ymax)},
                       {"cartesian", g.cartesian},   {"parametric", g.parametric}, {"replot", g.replot},
                       {"auto", g.auto_},            {"xtic", number(g.xtic)},     {"ytic", number(g.ytic)},
                       {"xgrid", number(g.xgrid)},   {"ygrid", number(g.ygrid)}};
}

/// Reads the fields of one line, refusing any of the wrong kind: a line
/// that does not read whole is no entry.
class FieldReader {
public:
    explicit FieldReader(const QJsonObject& object) : object_(object) {}
    // Starts true and is never set back: after a bad field the readers still return a value, so
    // the caller can read every field and test once at the end.
    bool ok() const { return ok_; }

    QString string(const char* key) {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isString()) ok_ = false;
        return v.toString();
    }
    int integer(const char* key) {
        const QJsonValue v = object_.value(QLatin1String(key));
        // A missing value or one that is no number becomes -1 and is refused, as are negatives,
        // values over 1e9 and fractions: 2.5 differs from 2.
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > 1e9 || d != static_cast<int>(d)) ok_ = false;
        return static_cast<int>(d);
    }
    bool boolean(const char* key) {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isBool()) ok_ = false;
        return v.toBool();
    }
    double real(const char* key) { return real_of(object_.value(QLatin1String(key))); }
    std::optional<double> optional_real(const char* key) {
        if (!object_.contains(QLatin1String(key))) return std::nullopt;
        return real(key);
    }
    QStringList strings(const char* key) {
        QStringList list;
        for (const QJsonValue& v : array(key)) {
            if (!v.isString()) ok_ = false;
            list << v.toString();
        }
        return list;
    }
    std::vector<double> reals(const char* key) {
        std::vector<double> list;
        for (const QJsonValue& v : array(key)) list.push_back(real_of(v));
        return list;
    }
    GraphSettings graph(const char* key) {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isObject()) ok_ = false;
        // A nested reader with its own flag, which is carried over at the end. If the value is not
        // an object, it reads an empty one and each field fails.
        FieldReader g(v.toObject());
        GraphSettings s;
        s.varmin = g.real("varmin");
        s.varmax = g.real("varmax");
        s.xmin = g.real("xmin");
        s.xmax = g.real("xmax");
        s.ymin = g.real("ymin");
        s.ymax = g.real("ymax");
        s.cartesian = g.boolean("cartesian");
        s.parametric = g.boolean("parametric");
        s.replot = g.boolean("replot");
        s.auto_ = g.boolean("auto");
        s.xtic = g.real("xtic");
        s.ytic = g.real("ytic");
        s.xgrid = g.real("xgrid");
        s.ygrid = g.real("ygrid");
        if (!g.ok()) ok_ = false;
        return s;
    }

private:
    QJsonObject object_;
    bool ok_ = true;

    QJsonArray array(const char* key) {
        const QJsonValue v = object_.value(QLatin1String(key));
        if (!v.isArray()) ok_ = false;
        return v.toArray();
    }
    double real_of(const QJsonValue& v) {
        const std::optional<double> d = v.isString() ? read_exact(v.toString()) : std::nullopt;
        if (!d) ok_ = false;
        return d.value_or(0.0);
    }
};

// ---------------------------------------------------------------------------
// The file's lines

struct ReadLines {
    std::vector<HistoryEntry> entries;
    bool foreign = false;  ///< no header: not a history of this program
    bool damaged = false;  ///< a line that is no entry, or a last line cut short
};

ReadLines read_lines(const QByteArray& bytes) {
    ReadLines read;
    // split() gives at least one piece even for no bytes, so first() is valid and an empty file
    // counts as foreign.
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.first() != HEADER) {
        read.foreign = true;
        return read;
    }
    // A file written whole ends with a line end: the piece after it is empty.
    if (!lines.last().isEmpty()) read.damaged = true;
    // The last piece goes in either case: header, A, B and a final line end give four pieces, the
    // last empty; without that end the last is B, which is dropped as cut short.
    lines.removeLast();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (std::optional<HistoryEntry> e = read_history_line(lines[i])) read.entries.push_back(std::move(*e));
        else read.damaged = true;
    }
    return read;
}

/// The newest entries within `max_entries` and `max_bytes` of lines.
std::vector<HistoryEntry> newest(std::vector<HistoryEntry> entries, int max_entries, std::int64_t max_bytes) {
    // The header with its line end counts first. It takes 31 bytes, so with a limit of 1000 and
    // lines of 300 bytes with their ends, the sums are 331, 631, 931 and 1231: three entries are
    // kept.
    std::int64_t bytes = HEADER.size() + 1;
    size_t keep = 0;
    for (auto it = entries.rbegin(); it != entries.rend() && keep < static_cast<size_t>(max_entries); ++it) {
        bytes += history_line(*it).size() + 1;
        if (bytes > max_bytes) break;
        ++keep;
    }
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(keep));
    return entries;
}

/// A free name beside the file for setting it aside.
QString aside_name(const QString& path) {
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = path + QStringLiteral(".damaged-") + stamp;
    // Two files set aside in the same second differ by a number, the second ending in -2.
    for (int n = 2; QFileInfo::exists(name); ++n) name = path + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------
// Lines

QByteArray history_line(const HistoryEntry& e) {
    // The id is hexadecimal text, as a JSON number read as a double can lose bits above 2^53: 255
    // is kept as ff. The command's enumerator is an index into COMMAND_KEYS, so a new command
    // needs its key at the same position.
    QJsonObject o{{"id", QString::number(e.id, 16)},
                  {"time", e.time.toUTC().toString(Qt::ISODateWithMs)},
                  {"document", e.document},
                  {"equation", e.equation},
                  {"equation_text", e.equation_text},
                  {"command", QLatin1String(COMMAND_KEYS[static_cast<size_t>(e.command)])},
                  {"variable", e.variable},
                  {"second", e.second},
                  {"variable_names", QJsonArray::fromStringList(e.variable_names)},
                  {"values", numbers(e.values)},
                  {"from", number(e.from)},
                  {"to", number(e.to)},
                  {"step", number(e.step)},
                  {"accuracy", number(e.accuracy)},
                  {"terms", e.terms},
                  {"initial_y", number(e.initial_y)},
                  {"radians", e.radians},
                  {"graph", graph_object(e.graph)},
                  {"result_equation", e.result_equation},
                  {"result_text", e.result_text},
                  {"notices", QJsonArray::fromStringList(e.notices)},
                  {"error", e.error}};
    if (e.step_used) o.insert(QStringLiteral("step_used"), number(*e.step_used));
    if (e.value) o.insert(QStringLiteral("value"), number(*e.value));
    // JSON escapes line ends inside strings and the compact form adds none, so an entry stays on
    // one line whatever its texts hold.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<HistoryEntry> read_history_line(const QByteArray& line) {
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(line, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    FieldReader f(document.object());
    HistoryEntry e;
    bool id_ok = false;
    e.id = f.string("id").toULongLong(&id_ok, 16);
    e.time = QDateTime::fromString(f.string("time"), Qt::ISODateWithMs);
    e.document = f.string("document");
    e.equation = f.integer("equation");
    e.equation_text = f.string("equation_text");
    const QString command = f.string("command");
    const auto key = std::find_if(COMMAND_KEYS.begin(), COMMAND_KEYS.end(),
                                  [&](const char* k) { return command == QLatin1String(k); });
    // An unknown name gives the end position, which is no command; the test at the end refuses the
    // line before the entry is used. find_root, at position 2, gives the third enumerator.
    e.command = static_cast<HistoryCommand>(key - COMMAND_KEYS.begin());
    e.variable = f.integer("variable");
    e.second = f.integer("second");
    e.variable_names = f.strings("variable_names");
    e.values = f.reals("values");
    e.from = f.real("from");
    e.to = f.real("to");
    e.step = f.real("step");
    e.accuracy = f.real("accuracy");
    e.terms = f.integer("terms");
    e.initial_y = f.real("initial_y");
    e.step_used = f.optional_real("step_used");
    e.radians = f.boolean("radians");
    e.graph = f.graph("graph");
    e.value = f.optional_real("value");
    e.result_equation = f.integer("result_equation");
    e.result_text = f.string("result_text");
    e.notices = f.strings("notices");
    e.error = f.string("error");
    // Every field except step_used and value must be present, so making a new field required here
    // would turn lines already on disk into damaged ones.
    if (!f.ok() || !id_ok || !e.time.isValid() || key == COMMAND_KEYS.end()) return std::nullopt;
    return e;
}

// ---------------------------------------------------------------------------
// The file

HistoryFile::HistoryFile(QString folder, Bound bound)
    : folder_(std::move(folder)), path_(QDir(folder_).filePath(QString::fromUtf8(FILE_NAME))), bound_(bound) {}

QString HistoryFile::default_folder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString HistoryFile::failure(TranslatableText message) {
    // Says a failure once: later calls return the empty text that also stands for success, so an
    // empty return does not prove that the file was written.
    if (failure_reported_) return {};
    failure_reported_ = true;
    return text(message).arg(QDir::toNativeSeparators(path_));
}

bool HistoryFile::write_all(const std::vector<HistoryEntry>& entries) const {
    if (!QDir().mkpath(folder_)) return false;
    // QSaveFile writes to a temporary file and replaces the target at commit(), so a failed write
    // leaves the old history in place.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray bytes = HEADER + '\n';
    for (const HistoryEntry& e : entries) bytes += history_line(e) + '\n';
    return file.write(bytes) == bytes.size() && file.commit();
}

HistoryFile::Loaded HistoryFile::load() {
    Loaded loaded;
    QLockFile lock(path_ + QStringLiteral(".lock"));
    // The folder is made first because the lock file lies in it. The lock is released when the
    // function returns.
    if (!QDir().mkpath(folder_) || !lock.tryLock(lock_wait_ms_)) {
        loaded.message = failure(workbench_msg::HISTORY_FILE_UNREADABLE);
        return loaded;
    }
    QFile file(path_);
    if (!file.exists()) return loaded;
    // A file far larger than the bound is no history of ours: it is not read.
    const bool too_large = file.size() > 2 * bound_.bytes;
    if (!too_large && !file.open(QIODevice::ReadOnly)) {
        loaded.message = failure(workbench_msg::HISTORY_FILE_UNREADABLE);
        return loaded;
    }
    ReadLines read;
    if (too_large) read.foreign = true;
    else read = read_lines(file.readAll());
    // Closed before the rename below, which some systems refuse for an open file.
    file.close();
    const bool empty = !too_large && file.size() == 0;
    const size_t read_count = read.entries.size();
    loaded.entries = newest(std::move(read.entries), bound_.entries, bound_.bytes);
    if (read.foreign || read.damaged) {
        const QString aside = aside_name(path_);
        // An empty file is flagged foreign too, so it is tested first to get its own message.
        const TranslatableText message = empty          ? workbench_msg::HISTORY_FILE_EMPTY
                              : read.foreign ? workbench_msg::HISTORY_FILE_FOREIGN
                                             : workbench_msg::HISTORY_FILE_DAMAGED;
        // The rename must come first, or write_all() would replace the very content that is to be
        // kept aside.
        if (!QFile::rename(path_, aside) || !write_all(loaded.entries)) {
            loaded.message = failure(workbench_msg::HISTORY_FILE_UNREADABLE);
            return loaded;
        }
        loaded.message = text(message).arg(QDir::toNativeSeparators(path_), QDir::toNativeSeparators(aside));
        return loaded;
    }
    // Rewritten only when newest() cut something, so an ordinary load leaves the file alone.
    if (loaded.entries.size() < read_count && !write_all(loaded.entries))
        loaded.message = failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    return loaded;
}

bool HistoryFile::keep_bound() {
    QFile file(path_);
    // The size is looked at on each call, the number of entries only now and then, since counting
    // means reading the file. With a bound of 500 entries, that is when appended_ reaches 500,
    // 1000 and so on.
    if (file.size() <= bound_.bytes && appended_ % bound_.entries != 0) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    ReadLines read = read_lines(file.readAll());
    file.close();
    if (read.foreign) return true;
    const size_t before = read.entries.size();
    // Cut back to half the bytes, so that the next cut is far off.
    const std::vector<HistoryEntry> kept = newest(std::move(read.entries), bound_.entries, bound_.bytes / 2);
    // Lines that are no entries take up bytes without being counted, so the file can be too large
    // with nothing cut; writing it again drops them.
    if (kept.size() == before && file.size() <= bound_.bytes) return true;
    return write_all(kept);
}

QString HistoryFile::append(const HistoryEntry& entry) {
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!QDir().mkpath(folder_) || !lock.tryLock(lock_wait_ms_)) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    QFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    QByteArray bytes;
    // A new or empty file needs the header first, or read_lines() would call it foreign.
    if (file.size() == 0) bytes = HEADER + '\n';
    bytes += history_line(entry) + '\n';
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    ++appended_;
    if (!keep_bound()) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    return {};
}

QString HistoryFile::remove(std::uint64_t id) {
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lock_wait_ms_)) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    QFile file(path_);
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    // The entries come from the file and not from memory, so lines that another window has
    // appended are kept.
    ReadLines read = read_lines(file.readAll());
    file.close();
    if (read.foreign) return {};
    std::erase_if(read.entries, [id](const HistoryEntry& e) { return e.id == id; });
    return write_all(read.entries) ? QString() : failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
}

QString HistoryFile::clear() {
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lock_wait_ms_)) return failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
    // Leaves a file with only the header, whatever it held before.
    return write_all({}) ? QString() : failure(workbench_msg::HISTORY_FILE_WRITE_FAILED);
}

}  // namespace zym
