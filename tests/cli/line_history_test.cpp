// The lines typed at zymc's prompt, kept in a file between sessions:
// bounded, shared by two sessions, and read past damage.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "cli/line_history.h"

using namespace zym;

namespace {

// Returns a marker text when the file cannot be opened, so a missing file fails a comparison and
// is not taken for an empty one.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// A failed open ends only this helper, since QVERIFY returns from the function it stands in: the
// test is marked failed, but the caller runs on. The file closes on return, so the bytes are
// written out before anything reads them.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class LineHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void lines_are_kept_for_the_next_session();
    void the_newest_lines_within_the_bound_are_kept();
    void damage_is_set_aside_once_data();
    void damage_is_set_aside_once();
    void two_sessions_keep_each_others_lines();
    void a_history_that_cannot_be_written_is_said_once();

private:
    // One folder serves the whole class, so each test uses its own file name; the rows of the
    // damage test share one and overwrite it.
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

void LineHistoryTest::lines_are_kept_for_the_next_session() {
    const QString file = path("sub/folder/history");
    LineHistory first(file);
    QCOMPARE(first.load().lines, QStringList());
    for (const char* line : {"eval 2+3", "   ", "", "table 'sin x' --csv", "table 'sin x' --csv", "eval π"})
        QCOMPARE(first.add(QString::fromUtf8(line)), QString());
    // Blank lines and a repeat of the newest line are not kept.
    const LineHistory::Loaded next = LineHistory(file).load();
    QCOMPARE(next.lines, (QStringList{"eval 2+3", "table 'sin x' --csv", QString::fromUtf8("eval π")}));
    QCOMPARE(next.message, QString());
    QCOMPARE(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

void LineHistoryTest::the_newest_lines_within_the_bound_are_kept() {
    const QString file = path("bounded");
    // The bounds are a count of lines and a length in bytes for one line, not for the file: the
    // three lines expected from the load below take 24 bytes with their newlines, more than 16.
    LineHistory history(file, {3, 16});
    for (const char* line : {"one", "two", "three", "four", "a line of more than sixteen bytes", "five"})
        QCOMPARE(history.add(QString::fromUtf8(line)), QString());
    // The overlong line is dropped without a message and takes no place: had it counted, "three"
    // would have been pushed out.
    QCOMPARE(contents(file), QByteArray("three\nfour\nfive\n"));
    // A longer file, written by someone else, is read from its newest lines.
    QByteArray many;
    for (int i = 0; i < 50; ++i) many += "line " + QByteArray::number(i) + '\n';
    write_file(file, many);
    const LineHistory::Loaded loaded = LineHistory(file, {3, 16}).load();
    QCOMPARE(loaded.lines, (QStringList{"line 47", "line 48", "line 49"}));
    QCOMPARE(loaded.message, QString());
}

void LineHistoryTest::damage_is_set_aside_once_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    // The length is given because the constructor from a plain C string would stop at the NUL: 7 +
    // 6 + 7 bytes make 20.
    QTest::newRow("a NUL byte") << QByteArray("eval 1\nev\0al\neval 2\n", 20) << QStringList{"eval 1", "eval 2"};
    QTest::newRow("a control character") << QByteArray("eval 1\n\x1b[Aeval\neval 2\n") << QStringList{"eval 1", "eval 2"};
    QTest::newRow("bytes that are not UTF-8") << QByteArray("\xff\xfe\x00\x01\neval 2\n", 12) << QStringList{"eval 2"};
    QTest::newRow("a line too long") << QByteArray("eval 1\n" + QByteArray(5000, 'x') + "\n") << QStringList{"eval 1"};
}

void LineHistoryTest::damage_is_set_aside_once() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    const QString file = path("damaged");
    write_file(file, bytes);
    LineHistory history(file);
    const LineHistory::Loaded loaded = history.load();
    QCOMPARE(loaded.lines, kept);
    QCOMPARE(loaded.message, "the line history " + file + " was damaged: it was set aside as " + file +
                                 ".damaged, and the lines that could be read are kept");
    // Every row uses the same set-aside name, so a later row passes only if its bytes replace
    // those of the row before.
    QCOMPARE(contents(file + ".damaged"), bytes);
    QCOMPARE(contents(file), kept.join('\n').toUtf8() + '\n');
    QCOMPARE(LineHistory(file).load().message, QString());
}

void LineHistoryTest::two_sessions_keep_each_others_lines() {
    const QString file = path("shared");
    LineHistory a(file);
    LineHistory b(file);
    // Both load before anything is written, so b has not read "eval 1" when it adds "eval 2"; an
    // add that wrote out only its own session's lines would lose the other's.
    a.load();
    b.load();
    QCOMPARE(a.add("eval 1"), QString());
    QCOMPARE(b.add("eval 2"), QString());
    QCOMPARE(a.add("eval 3"), QString());
    QCOMPARE(LineHistory(file).load().lines, (QStringList{"eval 1", "eval 2", "eval 3"}));
}

void LineHistoryTest::a_history_that_cannot_be_written_is_said_once() {
    // The folder of the file is a file.
    write_file(path("plain"), "not a folder\n");
    const QString file = path("plain/history");
    LineHistory history(file);
    QCOMPARE(history.add("eval 1"), "the lines typed cannot be kept in " + file);
    // This line is not kept either, but the same object has already reported the failure.
    QCOMPARE(history.add("eval 2"), QString());
    // No home to keep it in: nothing is kept, and nothing is said.
    LineHistory none{QString()};
    QCOMPARE(none.load().lines, QStringList());
    QCOMPARE(none.add("eval 1"), QString());
}

QTEST_GUILESS_MAIN(LineHistoryTest)
#include "line_history_test.moc"
