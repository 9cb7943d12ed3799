#include "cli/line_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

#include "cli/cli_texts.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

const char* const FILE_NAME = "zymc-history";
const char* const DAMAGED_SUFFIX = ".damaged";

/// A control character other than a tab is never typed into a line kept
/// here: the editor takes those keys itself.
bool holds_control_character(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && u != '\t') || u == 0x7f;
    });
}

/// The line as text, or none when its bytes are no line of text.
std::optional<QString> line_text(const QByteArray& bytes, int line_bytes) {
    if (bytes.size() > line_bytes || holds_control_character(bytes)) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) return std::nullopt;
    return decoded;
}

}  // namespace

LineHistory::LineHistory(QString path, Bound bound) : path_(std::move(path)), bound_(bound) {}

QString LineHistory::default_path() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // No home to keep it in: the lines are kept for the session only.
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + text(FILE_NAME);
}

QStringList LineHistory::read_lines(bool& damaged) const {
    damaged = false;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The bound's lines fit in this many bytes; a longer file is read from
    // its last whole line within them.
    const qint64 most = static_cast<qint64>(bound_.lines) * (bound_.line_bytes + 1);
    const bool cut = file.size() > most;
    if (cut) file.seek(file.size() - most);
    QByteArray bytes = file.read(most);
    if (cut) bytes.remove(0, bytes.indexOf('\n') + 1);
    QStringList lines;
    for (const QByteArray& piece : bytes.split('\n')) {
        if (piece.isEmpty()) continue;
        if (const std::optional<QString> line = line_text(piece, bound_.line_bytes)) lines << *line;
        else damaged = true;
    }
    if (lines.size() > bound_.lines) lines.remove(0, lines.size() - bound_.lines);
    return lines;
}

bool LineHistory::write_lines(const QStringList& lines) const {
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return false;
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The lines typed are the user's own: no one else reads them.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + '\n';
    return file.write(bytes) == bytes.size() && file.commit();
}

LineHistory::Loaded LineHistory::load() {
    Loaded loaded;
    if (path_.isEmpty()) return loaded;
    bool damaged = false;
    loaded.lines = read_lines(damaged);
    if (!damaged) return loaded;
    const QString aside = path_ + text(DAMAGED_SUFFIX);
    QFile::remove(aside);
    if (QFile::rename(path_, aside) && write_lines(loaded.lines))
        loaded.message = text(cli_msg::HISTORY_SET_ASIDE).arg(path_, aside);
    else
        loaded.message = failure();
    return loaded;
}

QString LineHistory::add(const QString& line) {
    if (path_.isEmpty() || line.trimmed().isEmpty()) return {};
    // A line the file could not hold as a line of text is not kept.
    if (!line_text(line.toUtf8(), bound_.line_bytes)) return {};
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) return failure();
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(LOCK_WAIT_MS)) return failure();
    bool damaged = false;
    QStringList lines = read_lines(damaged);
    if (!lines.isEmpty() && lines.last() == line) return {};
    lines << line;
    if (lines.size() > bound_.lines) lines.remove(0, lines.size() - bound_.lines);
    return write_lines(lines) ? QString() : failure();
}

QString LineHistory::failure() {
    if (failure_reported_) return {};
    failure_reported_ = true;
    return text(cli_msg::HISTORY_NOT_KEPT).arg(path_);
}

}  // namespace zym
