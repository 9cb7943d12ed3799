// Documents on the workbench: what Save writes is what Open gives back,
// the selection and the settings travel with it, and a failed Open changes
// nothing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/workbench/workbench_fixture.h"

using namespace zym;
using namespace std::chrono_literals;

// Each test gets its own fixture object and with it a new temporary folder, which QTemporaryDir
// removes with its files at the end. path gives a full name inside it and does not create the
// file.
class DocumentCommandsTest : public WorkbenchTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

// The values, the selection, the second equation and the digits are all set to something other
// than what entering the equations leaves, so a field that is not saved shows as a difference.
TEST_F(DocumentCommandsTest, SaveThenOpenRestoresListSelectionAndSettings) {
    enter_all({"x+1", "y*y", "sin(z)"});
    bench.equation(2)->variables[0]->value = 3.5;
    bench.set_current(2);
    bench.set_second_equation(3);
    bench.set_sig_figs(QStringLiteral("5"));
    ASSERT_TRUE(bench.save(path("three.zym")).done);
    EXPECT_EQ(bench.document_name(), path("three.zym"));

    // A new workbench shares no state with bench, so whatever matches below must have come through
    // the file.
    Workbench other;
    const CommandResult r = other.open(path("three.zym"));
    ASSERT_TRUE(r.done) << r.error.toStdString();
    EXPECT_EQ(r.log, QStringLiteral("Opened file") + path("three.zym") + QStringLiteral("\n"));
    EXPECT_EQ(texts(other), texts(bench));
    EXPECT_EQ(other.current(), 2);
    EXPECT_EQ(other.second_equation(), 3);
    EXPECT_EQ(values(*other.equation(2)), std::vector<double>{3.5});
    EXPECT_EQ(other.settings().sigfig, 5);
    // The parser holds its own number of digits beside the settings, and Open has to bring both to
    // the saved value.
    EXPECT_EQ(other.parser().sig_figs(), 5);
    EXPECT_EQ(other.document_name(), path("three.zym"));
}

// The size is fixed to the byte, so a field added to or dropped from what is saved without
// equations fails here.
TEST_F(DocumentCommandsTest, AnEmptyDocumentIs142Bytes) {
    ASSERT_TRUE(bench.save(path("empty.zym")).done);
    EXPECT_EQ(QFile(path("empty.zym")).size(), 142);
}

TEST_F(DocumentCommandsTest, FailedOpensChangeNothing) {
    QFile text(path("text.zym"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a document\n");
    text.close();
    struct Row {
        QString name;
        QString message;
    };
    const Row rows[] = {
        {path("missing.zym"), "Unable to open file: " + path("missing.zym") + " (no such file)"},
        {path("text.zym/a.zym"), "Unable to open file: " + path("text.zym/a.zym") + " (a part of the path is not a folder)"},
        {path("text.zym"), "File is not a zym file"},
    };
    enter_all({"x"});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.message.toStdString());
        const CommandResult r = bench.open(row.name);
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error, row.message);
        EXPECT_TRUE(r.log.isEmpty());
        EXPECT_EQ(texts(bench), QStringList{QStringLiteral("x")});
        EXPECT_EQ(bench.current(), 1);
    }
}

TEST_F(DocumentCommandsTest, SavingIntoAFolderThatDoesNotExistKeepsTheName) {
    ASSERT_TRUE(bench.save(path("one.zym")).done);
    const CommandResult r = bench.save(path("no/such/folder.zym"));
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.error, "Unable to open file: " + path("no/such/folder.zym") + " (no such file)");
    EXPECT_EQ(bench.document_name(), path("one.zym"));
}

namespace {

/// A file system of a few pages mounted on a folder for the test's life,
/// where the system allows this process to mount one.
class TinyFileSystem {
public:
    explicit TinyFileSystem(const QString& folder) : folder_(QFile::encodeName(folder)) {
        mounted_ = mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=16k") == 0;
    }
    ~TinyFileSystem() {
        if (mounted_) umount2(folder_.constData(), MNT_DETACH);
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;
    bool mounted() const { return mounted_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
};

QByteArray bytes_of(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

}  // namespace

// A save that fills the disk is said with the file and the cause; the old
// file stays whole and the document stays marked as changed.
TEST_F(DocumentCommandsTest, SaveOnAFullFileSystemIsSaidAndKeepsTheChanges) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("small")));
    const TinyFileSystem small(path("small"));
    if (!small.mounted()) GTEST_SKIP() << "this process may not mount a file system";
    const QString name = path("small/doc.zym");
    enter_all({"x"});
    ASSERT_TRUE(bench.save(name).done);
    const QByteArray before = bytes_of(name);
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(bench.enter(QStringLiteral("x*y*z + 12345.678")).done);
    ASSERT_TRUE(bench.is_modified());

    const CommandResult r = bench.save(name);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.error, "Error in writing file: " + name + " (the disk is full)");
    EXPECT_TRUE(bench.is_modified());
    EXPECT_EQ(bytes_of(name), before);
    EXPECT_EQ(QDir(path("small")).entryList(QDir::Files), QStringList{QStringLiteral("doc.zym")});
}

// A log file that cannot be written is said at the first line lost, not at
// every command after it.
TEST_F(DocumentCommandsTest, ALogThatCannotBeWrittenIsSaidOnce) {
    const QString full = QStringLiteral("/dev/full");
    if (!QFileInfo(full).exists() || QFileInfo(full).isFile()) GTEST_SKIP() << "no full device here";
    ASSERT_TRUE(bench.start_logging(full).done);
    const CommandResult first = bench.enter(QStringLiteral("2*x"));
    EXPECT_TRUE(first.done);
    EXPECT_EQ(first.notices,
              QStringList{"Error in writing file: /dev/full (the disk is full)\nLines of the log may be missing from "
                          "here on; this is said only once."});
    EXPECT_EQ(first.log, QStringLiteral("Enter equation 1 = 2x\n"));
    for (int i = 0; i < 3; ++i) {
        const CommandResult later = bench.evaluate();
        EXPECT_TRUE(later.done);
        EXPECT_TRUE(later.notices.isEmpty());
    }
    // A new log file is a new start: its first failure is said again.
    ASSERT_TRUE(bench.start_logging(full).done);
    EXPECT_EQ(bench.evaluate().notices.size(), 1);
}

TEST_F(DocumentCommandsTest, TheLogFileGetsEveryCommandsLine) {
    ASSERT_TRUE(bench.start_logging(path("session.log")).done);
    enter_all({"x"});
    bench.evaluate();
    bench.toggle_sci_notation();
    // Logging stops before the file is read back, so the lines are complete on disk.
    bench.stop_logging();
    bench.toggle_sci_notation();  // not logged: logging is off
    QFile log(path("session.log"));
    // Opened without the Text flag, the file is compared byte for byte, so the lines must end in a
    // plain line feed on each platform.
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("Enter equation 1 = x\nEvaluate equation 1 =0\nScientific notation on\n"));
    EXPECT_EQ(bench.start_logging(path("no/such/folder.log")).error, QStringLiteral("Unable to open file"));
}

// The document the window starts with must be a regular file: a named pipe
// that no program writes to is refused at once, never opened (opening it
// would wait for a writer, with the window not yet shown).
TEST_F(DocumentCommandsTest, AStartUpDocumentThatIsNoRegularFileIsRefusedAtOnce) {
    const QString pipe = path("pipe.zym");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Should the load open the pipe and wait, this writer ends the wait after
    // a deadline, and the test says so instead of hanging.
    std::atomic<bool> loaded{false};
    std::atomic<bool> had_to_write{false};
    std::thread writer([&] {
        for (int waited = 0; waited < 10000 && !loaded; waited += 10) std::this_thread::sleep_for(10ms);
        if (loaded) return;
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            had_to_write = true;
            ::close(fd);
        }
    });
    const LoadStatus status = bench.load_regular_file(pipe);
    loaded = true;
    writer.join();
    EXPECT_FALSE(had_to_write) << "the load opened the pipe and waited 10 s for a writer";
    EXPECT_EQ(status.status, DOCUMENT_CANNOT_OPEN);
    EXPECT_EQ(start_up_failure_message(pipe, status).toStdString(),
              ("Unable to open file: " + pipe + " (not a regular file)").toStdString());
    EXPECT_EQ(bench.document_name(), std::nullopt);
    // A folder is refused as such, and a regular file loads.
    EXPECT_EQ(start_up_failure_message(dir.path(), bench.load_regular_file(dir.path())).toStdString(),
              ("Unable to open file: " + dir.path() + " (is a folder)").toStdString());
    enter_all({"x + 1"});
    ASSERT_TRUE(bench.save(path("plain.zym")).done);
    EXPECT_EQ(bench.load_regular_file(path("plain.zym")).status, DOCUMENT_LOADED);
}
