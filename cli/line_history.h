#pragma once
// The lines typed at zymc's prompt, kept between sessions for the line
// editor's Up key: one file in the user's data folder, UTF-8, one typed line
// a line, oldest first.
//
// The file is bounded: the newest `lines` lines, each of at most
// `line_bytes` bytes, and reading looks at no more than those can take. Each
// line added replaces the file whole (QSaveFile) with what it holds then,
// another session's lines included, and the new line after them, under a
// lock file, so two sessions at once lose none of each other's lines. A
// line that is no text (a NUL byte, a control character, bytes that are not
// UTF-8) or is too long is damage: the file is set aside once, under the
// name with ".damaged" after it, and the lines that could be read are kept.

#include <QString>
#include <QStringList>

namespace zym {

/// The most a line history keeps.
struct LineHistoryBound {
    int lines = 1000;
    int line_bytes = 4096;
};

class LineHistory {
public:
    using Bound = LineHistoryBound;
    /// How long adding a line waits for another session's access to end.
    static constexpr int LOCK_WAIT_MS = 2000;

    explicit LineHistory(QString path, Bound bound = {});
    /// zymc's history file in the user's data folder of the program.
    static QString default_path();
    const QString& path() const { return path_; }

    struct Loaded {
        QStringList lines;  ///< oldest first, within the bound
        /// Empty, or the one message about a damaged file set aside.
        QString message;
    };
    /// Reads the lines kept; a damaged file is set aside (see above).
    Loaded load();
    /// Adds a typed line (a blank one, or one equal to the newest, is not
    /// kept again). The message of the first failure of this history; empty
    /// after a success or a failure already reported.
    QString add(const QString& line);

private:
    QString path_;
    Bound bound_;
    bool failure_reported_ = false;

    /// The file's lines that are text within the bound, oldest first;
    /// `damaged` is set when any part of it was not.
    QStringList read_lines(bool& damaged) const;
    bool write_lines(const QStringList& lines) const;
    QString failure();
};

}  // namespace zym
