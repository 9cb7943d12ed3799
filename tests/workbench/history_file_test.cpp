// The results history file: kept across runs, bounded, shared by two
// writers, and a damaged file set aside with one message.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>
#include <thread>

#include "tests/workbench/workbench_fixture.h"
#include "workbench/history_file.h"
#include "workbench/results_keeper.h"

using namespace zym;

namespace {

// Writes history entries into temporary folders and reads them back, either through HistoryFile
// directly or through a ResultsKeeper that follows the results of a workbench. The made-up entries
// differ by id and text, so most checks compare lists of ids. What was stored is mostly read by a
// second HistoryFile on the same folder, which shows what is on disk and not what the writer
// remembers. Messages to the user are gathered in a list, so a test can tell one report from
// several.
HistoryEntry entry(std::uint64_t id, const char* equation = "x^2") {
    HistoryEntry e;
    e.id = id;
    e.time = QDateTime::currentDateTimeUtc();
    e.equation = 1;
    e.equation_text = QString::fromUtf8(equation);
    e.command = HistoryCommand::find_root;
    e.variable = 1;
    e.variable_names = {QStringLiteral("x")};
    e.values = {0.1};
    e.from = -1;
    e.to = 1.0 / 3;
    e.accuracy = 1e-9;
    e.value = 1.4142135623730951;
    e.notices = {QStringLiteral("a \"remark\"\nover two lines")};
    return e;
}

// Keeps the order and any duplicates, so a comparison also catches entries that moved or were
// written twice.
std::vector<std::uint64_t> ids(const std::vector<HistoryEntry>& entries) {
    std::vector<std::uint64_t> list;
    for (const HistoryEntry& e : entries) list.push_back(e.id);
    return list;
}

// A file that can't be opened gives "missing" and not empty bytes, because an empty file is one of
// the cases tested.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

// The assertions leave only this helper when they fail; the calling test runs on.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

/// The files beside the history that it was set aside as.
QStringList set_aside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.damaged-*")}, QDir::Files);
}

}  // namespace

TEST(HistoryFile, AnEntryReadsBackWhole) {
    // The id is above 2^53 and above the largest signed 64-bit number, so a detour through a
    // double or a signed integer would change it.
    HistoryEntry e = entry(0xfedcba9876543210u);
    e.command = HistoryCommand::ode;
    // The double just above 0.3: written with fewer than 17 figures it would read back as another
    // number.
    e.step_used = 0.30000000000000004;
    e.radians = false;
    e.graph.varmin = -7.25;
    e.graph.parametric = true;
    e.error = QStringLiteral("Divide by zero error : at x = 0, an end of the interval");
    const std::optional<HistoryEntry> back = read_history_line(history_line(e));
    ASSERT_TRUE(back.has_value());
    // Comparing the written lines also covers the written fields that have no check of their own
    // below.
    EXPECT_EQ(history_line(*back), history_line(e));
    EXPECT_EQ(back->id, e.id);
    EXPECT_EQ(back->time, e.time);
    EXPECT_EQ(back->values, e.values);
    EXPECT_EQ(back->to, e.to);
    EXPECT_EQ(back->step_used, e.step_used);
    EXPECT_EQ(back->value, e.value);
    EXPECT_EQ(back->graph, e.graph);
    EXPECT_EQ(back->notices, e.notices);
    EXPECT_FALSE(back->radians);
    EXPECT_EQ(back->command, HistoryCommand::ode);
    // Lines that are no entry.
    for (const char* bad : {"", "{", "[1]", "{\"id\":\"1\"}", "not json at all"})
        EXPECT_FALSE(read_history_line(QByteArray(bad))) << bad;
    // Both replacements rely on how the line spells the command and varmin. If that spelling
    // changed, nothing would be replaced, the line would read back and the check would fail.
    QByteArray unknown_command = history_line(e).replace("\"ode\"", "\"dance\"");
    EXPECT_FALSE(read_history_line(unknown_command));
    // A number followed by other characters must refuse the whole line, not be read as -7.25.
    QByteArray bad_number = history_line(e).replace("\"-7.25\"", "\"-7.25x\"");
    EXPECT_FALSE(read_history_line(bad_number));
}

TEST(HistoryFile, RestoredAfterARestart) {
    QTemporaryDir folder;
    std::vector<std::uint64_t> added;
    {
        // This block is the first run: the keeper and the workbench end with it, so the second run
        // can know the entries only from the folder.
        Workbench w;
        QStringList messages;
        // The callback holds messages by reference, so the list is declared before the keeper and
        // outlives it.
        ResultsKeeper keeper(w.results(), folder.path(), [&](const QString& m) { messages << m; });
        ASSERT_TRUE(w.enter(QStringLiteral("x^2-2")).done);
        ASSERT_TRUE(w.find_root({1, 0, 2, 1e-9, {}}).done);
        ASSERT_TRUE(w.integrate({1, 0, 1, 0.3, {}}).done);
        ASSERT_TRUE(w.evaluate().done);
        // Positions count from 0, so this removes the integral and leaves the root and the
        // evaluation, the two restored below.
        ASSERT_TRUE(w.results().remove(1));
        EXPECT_TRUE(messages.isEmpty());
        added = ids(w.results().entries());
        EXPECT_EQ(w.results().restored_count(), 0);
    }
    Workbench again;
    QStringList messages;
    ResultsKeeper keeper(again.results(), folder.path(), [&](const QString& m) { messages << m; });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ids(again.results().entries()), added);
    EXPECT_EQ(again.results().restored_count(), 2);
    EXPECT_EQ(again.results().at(0).command, HistoryCommand::find_root);
    // The next run's entries follow them, and Clear empties the file too.
    ASSERT_TRUE(again.enter(QStringLiteral("2+2")).done);
    ASSERT_TRUE(again.evaluate().done);
    // Two restored entries and the new one, read from disk while the keeper is still in use.
    EXPECT_EQ(HistoryFile(folder.path()).load().entries.size(), 3u);
    again.results().clear();
    EXPECT_TRUE(HistoryFile(folder.path()).load().entries.empty());
}

TEST(HistoryFile, TheBoundHolds) {
    QTemporaryDir folder;
    // At most 5 entries; the bound of 1 << 20 bytes is far above what 12 of them need, so only the
    // count matters here.
    HistoryFile file(folder.path(), {5, 1 << 20});
    for (std::uint64_t id = 1; id <= 12; ++id) ASSERT_TRUE(file.append(entry(id)).isEmpty());
    // Cut back after every fifth append: never more than five and the ones since.
    const std::vector<HistoryEntry> loaded = HistoryFile(folder.path(), {5, 1 << 20}).load().entries;
    EXPECT_EQ(ids(loaded), (std::vector<std::uint64_t>{8, 9, 10, 11, 12}));
    // Loading cut the file itself back to the bound.
    EXPECT_EQ(ids(HistoryFile(folder.path()).load().entries), ids(loaded));

    // The bytes: never past the bound by more than one entry.
    QTemporaryDir bytes_folder;
    // The one added is the newline that ends each line in the file.
    const std::int64_t line = history_line(entry(1)).size() + 1;
    const std::int64_t bound = 10 * line;
    // 1000 entries are never reached by 60 appends, so here the bytes alone make the file shrink.
    HistoryFile small(bytes_folder.path(), {1000, bound});
    for (std::uint64_t id = 1; id <= 60; ++id) {
        ASSERT_TRUE(small.append(entry(id)).isEmpty());
        // Checked after each append, since a file that grew too far between two cuts could look
        // right at the end.
        ASSERT_LE(QFileInfo(small.path()).size(), bound + line) << id;
    }
    const std::vector<HistoryEntry> newest = HistoryFile(bytes_folder.path(), {1000, bound}).load().entries;
    ASSERT_FALSE(newest.empty());
    // Cutting must take the oldest entries; the last one appended stays.
    EXPECT_EQ(newest.back().id, 60u);
}

TEST(HistoryFile, TwoWritersAtOnceLoseNothing) {
    QTemporaryDir folder;
    constexpr int COUNT = 150;
    // One writer appends; the other appends and deletes every other entry
    // of its own, rewriting the whole file each time. Without the lock an
    // append made during a rewrite would be lost.
    // The test is of losing nothing, not of the wait: on a loaded machine
    // (the sanitizer build beside the whole suite) a rewrite may hold the
    // lock longer than a window waits for it.
    constexpr int PATIENT_MS = 120000;
    // Each thread has its own HistoryFile, as two windows would, so they meet only at the file.
    // The id ranges 1000 to 1149 and 5000 to 5149 don't overlap, so a lost entry shows whose it
    // was.
    std::thread appender([&] {
        HistoryFile file(folder.path());
        file.set_lock_wait(PATIENT_MS);
        for (int i = 0; i < COUNT; ++i) EXPECT_TRUE(file.append(entry(1000 + i)).isEmpty());
    });
    std::thread rewriter([&] {
        HistoryFile file(folder.path());
        file.set_lock_wait(PATIENT_MS);
        for (int i = 0; i < COUNT; ++i) {
            EXPECT_TRUE(file.append(entry(5000 + i)).isEmpty());
            if (i % 2 == 0) {
                EXPECT_TRUE(file.remove(5000 + i).isEmpty());
            }
        }
    });
    // Both writers must have finished before the file is read, and a std::thread destroyed without
    // a join ends the program.
    appender.join();
    rewriter.join();
    const HistoryFile::Loaded loaded = HistoryFile(folder.path()).load();
    EXPECT_TRUE(loaded.message.isEmpty());
    const std::vector<std::uint64_t> found = ids(loaded.entries);
    // How the two writers interleave differs from run to run, so the ids are compared as a set;
    // the size check catches the duplicates that a set hides.
    const std::set<std::uint64_t> kept(found.begin(), found.end());
    EXPECT_EQ(found.size(), kept.size()) << "no entry twice";
    std::set<std::uint64_t> expected;
    for (int i = 0; i < COUNT; ++i) {
        expected.insert(1000 + i);
        // The even ones were removed again, so 150 + 75 = 225 entries are expected.
        if (i % 2 == 1) expected.insert(5000 + i);
    }
    EXPECT_EQ(kept, expected);
}

TEST(HistoryFile, ADamagedFileIsSetAsideOnce) {
    const QByteArray header = QByteArrayLiteral("{\"sumquill results history\":1}\n");
    const QByteArray good = history_line(entry(7)) + '\n';
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* message;  ///< %1 the file, %2 the name it was kept as
        size_t kept;          ///< the entries that could still be read
    };
    // The truncated row ends in the middle of an entry, like a write broken off. The binary row
    // gives its length because its first byte is zero: read as a C string it would be empty and
    // repeat the empty row.
    const Row rows[] = {
        {"damaged", header + good + "{not an entry\n", "The results history %1 could not be read whole; it was kept as %2 and a new one started", 1},
        {"truncated", header + good + history_line(entry(8)).left(40), "The results history %1 could not be read whole; it was kept as %2 and a new one started", 1},
        {"empty", QByteArray(), "The results history %1 was empty; it was kept as %2 and a new one started", 0},
        {"foreign", QByteArrayLiteral("name,value\r\nx,1\r\n"), "%1 is not a results history of this program; it was kept as %2 and a new one started", 0},
        {"binary", QByteArray("\x00\xff\xfe\x01", 4), "%1 is not a results history of this program; it was kept as %2 and a new one started", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QTemporaryDir folder;
        HistoryFile file(folder.path());
        write(file.path(), row.bytes);
        const HistoryFile::Loaded loaded = file.load();
        const QStringList aside = set_aside(folder.path());
        ASSERT_EQ(aside.size(), 1);
        const QString aside_path = QDir(folder.path()).filePath(aside.first());
        // Giving both paths to one arg call fills %1 and %2 in a single pass, so a percent sign in
        // a path is not taken for a place marker.
        EXPECT_EQ(loaded.message, QString::fromUtf8(row.message).arg(file.path(), aside_path));
        EXPECT_EQ(contents(aside_path), row.bytes) << "kept as it was";
        EXPECT_EQ(loaded.entries.size(), row.kept);
        // The new file reads without a message, with the entries kept.
        const HistoryFile::Loaded again = HistoryFile(folder.path()).load();
        EXPECT_TRUE(again.message.isEmpty());
        EXPECT_EQ(again.entries.size(), row.kept);
        // Still one file set aside: the second load must find the new file whole and not put it
        // aside too.
        EXPECT_EQ(set_aside(folder.path()).size(), 1);
    }
}

TEST(HistoryFile, AFailedWriteIsReportedOnce) {
    QTemporaryDir folder;
    const QString data = QDir(folder.path()).filePath(QStringLiteral("data"));
    Workbench w;
    QStringList messages;
    ResultsKeeper keeper(w.results(), data, [&](const QString& m) { messages << m; });
    ASSERT_TRUE(w.enter(QStringLiteral("2+2")).done);
    ASSERT_TRUE(w.evaluate().done);
    ASSERT_TRUE(messages.isEmpty());
    // The data folder's place is taken by a file: nothing can be written.
    ASSERT_TRUE(QDir(data).removeRecursively());
    write(data, "x");
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.evaluate().done);
    EXPECT_EQ(messages, QStringList{QStringLiteral("The results history %1 could not be written; the results of this run "
                                                   "are kept until it ends")
                                        .arg(QDir::toNativeSeparators(keeper.file().path()))});
    // One entry from before the failure and three after it.
    EXPECT_EQ(w.results().size(), 4) << "the entries stay for the run";
}

TEST(HistoryFile, AFolderThatCannotBeMadeIsReportedOnce) {
    QTemporaryDir folder;
    const QString blocked = QDir(folder.path()).filePath(QStringLiteral("data"));
    // The file stands in the folder's place before the keeper is made, so opening fails, not a
    // later write, and the message is a different one.
    write(blocked, "x");
    Workbench w;
    QStringList messages;
    ResultsKeeper keeper(w.results(), blocked, [&](const QString& m) { messages << m; });
    ASSERT_TRUE(w.enter(QStringLiteral("2+2")).done);
    // Three evaluations after the failed opening must add no further message.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.evaluate().done);
    EXPECT_EQ(messages, QStringList{QStringLiteral("The results history %1 could not be opened; the results of this run "
                                                   "are not kept")
                                        .arg(QDir::toNativeSeparators(keeper.file().path()))});
}
