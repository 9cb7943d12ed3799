// Recovery copies: when they are written, what they hold, which copies are
// offered at start (a dead program's, never a live window's), damaged
// copies set aside, and Recover, Discard and Later.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <functional>

#include "document/document_writer.h"
#include "engine/tree/equation.h"
#include "workbench/recovery_copies.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/workbench.h"

using namespace zym;

namespace {

using namespace std::chrono_literals;

/// Runs the event loop until the condition holds or the time is up.
bool wait_until(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void run_events_for(int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

QByteArray bytes_of(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The texts of the equations a copy holds.
QStringList texts_in_copy(const QString& copy_file) {
    ReadRecoveryCopy copy = decode_recovery_copy(bytes_of(copy_file));
    QStringList texts;
    for (const auto& eq : copy.document.equations) texts << QString::fromStdString(eq->text);
    return texts;
}

QStringList files_in(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

class RecoveryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.filePath(QStringLiteral("recovery")); }
    Workbench bench;

    /// A copy as a program that then died leaves it: the copy, and a lock
    /// file that names a process no longer running.
    QString leave_dead_copy(const char* id, const std::optional<QString>& document, const QStringList& equations) {
        Workbench other;
        for (const QString& t : equations) EXPECT_TRUE(other.enter(t).done);
        const QString copy_file = QDir(folder()).filePath(QString::fromUtf8(id) + QStringLiteral(".zymrecovery"));
        QDir().mkpath(folder());
        QSaveFile file(copy_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encode_recovery_copy(
            {document, QDateTime::currentDateTimeUtc()},
            encode_document({other.settings(), other.current(), other.second_equation(), other.equations()})));
        EXPECT_TRUE(file.commit());
        leave_dead_lock(copy_file + QStringLiteral(".lock"));
        return copy_file;
    }

    /// A child process takes the lock and ends without giving it back.
    static void leave_dead_lock(const QString& lock_file) {
        const pid_t child = fork();
        if (child == 0) {
            QLockFile lock(lock_file);
            const bool locked = lock.tryLock(0);
            _exit(locked ? 0 : 1);  // no destructor: the lock file stays
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(QFile::exists(lock_file));
    }
};

}  // namespace

// A copy is written the quiet delay after the last change, not before, and
// holds the last change; Save removes it and a later change brings it back.
TEST_F(RecoveryTest, ACopyFollowsTheLastChangeAfterTheQuietDelay) {
    RecoveryKeeper keeper(bench, folder(), {300ms, 10s});
    ASSERT_TRUE(bench.enter(QStringLiteral("2*x")).done);
    QElapsedTimer clock;
    clock.start();
    keeper.document_changed();
    run_events_for(100);
    EXPECT_FALSE(QFile::exists(keeper.copy_file()));
    ASSERT_TRUE(wait_until([&] { return QFile::exists(keeper.copy_file()); }));
    EXPECT_GE(clock.elapsed(), 270);  // a coarse timer may fire up to 5% early
    EXPECT_EQ(texts_in_copy(keeper.copy_file()), QStringList{QStringLiteral("2x")});

    ASSERT_TRUE(bench.save(dir.filePath(QStringLiteral("mine.zym"))).done);
    keeper.document_changed();
    EXPECT_FALSE(QFile::exists(keeper.copy_file()));

    ASSERT_TRUE(bench.enter(QStringLiteral("y^2")).done);
    keeper.document_changed();
    ASSERT_TRUE(wait_until([&] { return QFile::exists(keeper.copy_file()); }));
    EXPECT_EQ(texts_in_copy(keeper.copy_file()), (QStringList{QStringLiteral("2x"), QStringLiteral("y^2")}));
    const ReadRecoveryCopy copy = decode_recovery_copy(bytes_of(keeper.copy_file()));
    EXPECT_EQ(copy.header.document, std::optional<QString>(dir.filePath(QStringLiteral("mine.zym"))));
    // The user's file is not touched: it holds the saved equation alone.
    EXPECT_EQ(load_document(dir.filePath(QStringLiteral("mine.zym"))).document.equations.size(), 1u);
}

// Changes that never pause still get a copy within the longest delay.
TEST_F(RecoveryTest, ChangesThatGoOnGetACopyWithinTheLongestDelay) {
    RecoveryKeeper keeper(bench, folder(), {300ms, 800ms});
    QElapsedTimer clock;
    clock.start();
    bool copied_while_typing = false;
    for (int i = 0; clock.elapsed() < 2500; ++i) {
        ASSERT_TRUE(bench.enter(QStringLiteral("x + %1").arg(i)).done);
        keeper.document_changed();
        run_events_for(50);
        if (QFile::exists(keeper.copy_file())) {
            copied_while_typing = true;
            break;
        }
    }
    EXPECT_TRUE(copied_while_typing);
    EXPECT_LT(clock.elapsed(), 2000);
}

// Undoing back to the saved state leaves nothing to recover; a clean end
// (the keeper's) removes the copy and its lock.
TEST_F(RecoveryTest, NoChangesLeftAndACleanEndRemoveTheCopy) {
    QString copy_file;
    {
        RecoveryKeeper keeper(bench, folder(), {50ms, 1s});
        copy_file = keeper.copy_file();
        ASSERT_TRUE(bench.enter(QStringLiteral("x")).done);
        ASSERT_TRUE(keeper.write_now());
        ASSERT_TRUE(QFile::exists(copy_file));
        ASSERT_TRUE(bench.undo().done);
        keeper.document_changed();
        EXPECT_FALSE(QFile::exists(copy_file));
        ASSERT_TRUE(bench.redo().done);
        ASSERT_TRUE(keeper.write_now());
        keeper.discard();
        EXPECT_FALSE(QFile::exists(copy_file));
        ASSERT_TRUE(keeper.write_now());
    }
    EXPECT_EQ(files_in(folder()), QStringList());
}

// A live window's copy is never offered; a dead program's is, with what it
// recorded, and Recover gives its document back as changed under its name.
TEST_F(RecoveryTest, OnlyTheCopyOfADeadProgramIsOffered) {
    Workbench live;
    RecoveryKeeper live_keeper(live, folder());
    ASSERT_TRUE(live.enter(QStringLiteral("live")).done);
    ASSERT_TRUE(live_keeper.write_now());
    const QString three = dir.filePath(QStringLiteral("three.zym"));
    const QString dead = leave_dead_copy("dead", three, {QStringLiteral("a + b"), QStringLiteral("sin t")});

    QStringList set_aside;
    std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), &set_aside);
    EXPECT_TRUE(set_aside.isEmpty());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->copy_file(), dead);
    EXPECT_EQ(found[0]->header().document, std::optional<QString>(three));
    EXPECT_TRUE(recovery_question(found[0]->header())
                    .startsWith(QStringLiteral("Sumquill did not close properly. Recover the unsaved changes to three.zym from ")));
    // While this program holds the dead copy's lock, another start does not offer it.
    EXPECT_TRUE(find_orphan_copies(folder(), nullptr).empty());

    bench.recover(found[0]->take_document(), found[0]->header().document);
    found[0]->remove();
    EXPECT_EQ(bench.equation_count(), 2);
    EXPECT_EQ(bench.document_name(), std::optional<QString>(three));
    EXPECT_TRUE(bench.is_modified());
    EXPECT_FALSE(QFile::exists(three));  // written only when the user saves
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_FALSE(QFile::exists(dead + QStringLiteral(".lock")));
    EXPECT_TRUE(QFile::exists(live_keeper.copy_file()));
}

// Later keeps the copy for the next start; Discard removes it; several
// copies are offered oldest first.
TEST_F(RecoveryTest, LaterKeepsTheCopyAndDiscardRemovesIt) {
    const QString first = leave_dead_copy("first", std::nullopt, {QStringLiteral("x")});
    {
        QFile f(first);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
    }
    const QString second = leave_dead_copy("second", std::nullopt, {QStringLiteral("y")});
    {
        std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), nullptr);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_EQ(found[0]->copy_file(), first);
        EXPECT_TRUE(recovery_question(found[0]->header()).contains(QStringLiteral(" to Untitled from ")));
        found[0]->keep();
        found[1]->remove();
    }
    std::vector<std::unique_ptr<OrphanCopy>> again = find_orphan_copies(folder(), nullptr);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->copy_file(), first);
    EXPECT_FALSE(QFile::exists(second));
}

// A copy that cannot be read is set aside and said, never offered again.
TEST_F(RecoveryTest, DamagedCopiesAreSetAside) {
    const QString good = leave_dead_copy("good", std::nullopt, {QStringLiteral("x*y"), QStringLiteral("2t")});
    const QByteArray whole = bytes_of(good);
    QByteArray newer = whole;
    newer.replace("\"format\":1", "\"format\":2");
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"truncated", whole.left(whole.size() - 5)},
        {"cut in its header", whole.left(30)},
        {"empty", {}},
        {"foreign", QByteArray("PK\x03\x04 not a copy at all")},
        {"a newer format", newer},
        {"a header that is no object", QByteArray("Sumquill recovery copy\n[1,2]\n") + whole.mid(whole.indexOf("zym"))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QDir(folder()).filePath(QStringLiteral("bad.zymrecovery"));
        {
            QFile f(name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(row.bytes);
        }
        QStringList set_aside;
        std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), &set_aside);
        ASSERT_EQ(found.size(), 1u);  // the good copy alone
        EXPECT_EQ(found[0]->copy_file(), good);
        found[0]->keep();
        EXPECT_EQ(set_aside, QStringList{"A recovery copy could not be read and was set aside: " + name +
                                         QStringLiteral(".damaged")});
        EXPECT_FALSE(QFile::exists(name));
        EXPECT_EQ(bytes_of(name + QStringLiteral(".damaged")), row.bytes);
    }
}

// A folder where no copy can be written: the failure is said once, not at
// every write.
TEST_F(RecoveryTest, ACopyThatCannotBeWrittenIsSaidOnce) {
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    RecoveryKeeper keeper(bench, dir.filePath(QStringLiteral("file/recovery")), {10ms, 50ms});
    QStringList said;
    keeper.set_failure_handler([&](const QString& message) { said << message; });
    ASSERT_TRUE(bench.enter(QStringLiteral("x")).done);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(keeper.write_now());
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith("The recovery copy " + keeper.copy_file() + " could not be written (")) << said[0].toStdString();
}

// A write in the background holds the document as it was when it started;
// one asked for while another runs follows it, from the document as it is
// then.
TEST_F(RecoveryTest, BackgroundWritesHoldTheDocumentAsItWasWhenTheyStarted) {
    RecoveryKeeper keeper(bench, folder());
    ASSERT_TRUE(bench.enter(QStringLiteral("a")).done);
    keeper.write_in_background();
    ASSERT_TRUE(bench.enter(QStringLiteral("b")).done);
    ASSERT_TRUE(wait_until([&] { return !keeper.writing(); }));
    EXPECT_EQ(texts_in_copy(keeper.copy_file()), QStringList{"a"});

    keeper.write_in_background();
    ASSERT_TRUE(bench.enter(QStringLiteral("c")).done);
    // Its end not yet taken in, the first write is still the running one.
    keeper.write_in_background();
    ASSERT_TRUE(wait_until([&] { return !keeper.writing(); }));
    EXPECT_EQ(texts_in_copy(keeper.copy_file()), (QStringList{"a", "b", "c"}));
}

// Save, or a clean end, while a copy is written in the background leaves no
// copy and no temporary behind, however far the write had got.
TEST_F(RecoveryTest, ACopyRemovedDuringABackgroundWriteIsNotPutBack) {
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(bench.enter(QStringLiteral("x*y + %1").arg(i)).done);
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "Save" : "the keeper ends");
        ASSERT_TRUE(bench.enter(QStringLiteral("z")).done);
        {
            RecoveryKeeper keeper(bench, folder());
            keeper.write_in_background();
            if (save) {
                ASSERT_TRUE(bench.save(dir.filePath(QStringLiteral("saved.zym"))).done);
                keeper.document_changed();
                EXPECT_FALSE(keeper.writing());
                run_events_for(50);
                EXPECT_FALSE(QFile::exists(keeper.copy_file()));
            }
        }
        run_events_for(50);
        EXPECT_EQ(files_in(folder()), QStringList());
    }
}

// ---------------------------------------------------------------------------
// A program killed with SIGKILL: this test program run again as a child
// that makes changes with its own keeper, as the window does.

namespace {

QString g_program;  ///< this test program, to run it as a child

/// The texts the child enters, one every few milliseconds.
QStringList child_texts() {
    QStringList texts;
    for (int i = 1; i <= 12; ++i) texts << QStringLiteral("k*%1 + s").arg(i);
    return texts;
}

/// Opens the document, then enters the texts one by one, each followed by
/// the window's call, and waits to be killed.
int run_typing_child(const QString& folder, const QString& document) {
    Workbench wb;
    if (!wb.open(document).done) return 3;
    RecoveryKeeper keeper(wb, folder, {40ms, 150ms});
    const QStringList texts = child_texts();
    int next = 0;
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [&] {
        if (next < texts.size()) wb.enter(texts[next++]);
        keeper.document_changed();
    });
    typing.start(15);
    return QCoreApplication::exec();
}

/// Writes copies of a large document one after another in the background,
/// as the timers do, a change between each, until killed.
int run_writing_child(const QString& folder) {
    Workbench wb;
    RecoveryKeeper keeper(wb, folder);
    for (int i = 0; i < 20000; ++i) wb.enter(QStringLiteral("x*y + %1").arg(i));
    for (int i = 0;; ++i) {
        wb.enter(QStringLiteral("z + %1").arg(i));
        keeper.write_in_background();
        while (keeper.writing()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

}  // namespace

// Every change the copy held when the program was killed is back, under
// the document's name, and the user's file is byte for byte as it was.
TEST_F(RecoveryTest, AKilledProgramsChangesAreRecovered) {
    const QString user = dir.filePath(QStringLiteral("user.zym"));
    ASSERT_TRUE(bench.enter(QStringLiteral("first")).done);
    ASSERT_TRUE(bench.save(user).done);
    const QByteArray user_bytes = bytes_of(user);
    Workbench expected;
    ASSERT_TRUE(expected.open(user).done);
    for (const QString& t : child_texts()) ASSERT_TRUE(expected.enter(t).done);

    QProcess child;
    child.start(g_program, {QStringLiteral("--typing-child"), folder(), user});
    ASSERT_TRUE(child.waitForStarted(10000));
    const auto holds_the_last_change = [&] {
        const QStringList copies = QDir(folder()).entryList({QStringLiteral("*.zymrecovery")}, QDir::Files);
        return copies.size() == 1 && texts_in_copy(QDir(folder()).filePath(copies[0])) == texts(expected);
    };
    const bool done = wait_until(holds_the_last_change, 20000);
    child.kill();  // SIGKILL: no destructor runs
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_TRUE(done);
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), nullptr);
    ASSERT_EQ(found.size(), 1u);
    Workbench again;
    again.recover(found[0]->take_document(), found[0]->header().document);
    found[0]->remove();
    EXPECT_EQ(texts(again), texts(expected));
    EXPECT_EQ(again.document_name(), std::optional<QString>(user));
    EXPECT_TRUE(again.is_modified());
    EXPECT_EQ(bytes_of(user), user_bytes);
}

// A program killed while it puts a copy in place leaves the new copy under
// a temporary name; the next start removes such leftovers of ended programs,
// with or without their copy, and leaves a running program's alone.
TEST_F(RecoveryTest, TemporariesOfEndedWritesAreRemoved) {
    Workbench live;
    RecoveryKeeper live_keeper(live, folder());
    ASSERT_TRUE(live.enter(QStringLiteral("live")).done);
    ASSERT_TRUE(live_keeper.write_now());
    const QString dead = leave_dead_copy("dead", std::nullopt, {QStringLiteral("a + b")});
    const QString gone = QDir(folder()).filePath(QStringLiteral("gone.zymrecovery"));
    leave_dead_lock(gone + QStringLiteral(".lock"));
    const QString live_temporary = live_keeper.copy_file() + QStringLiteral(".Ab3dE9");
    for (const QString& temporary : {dead + QStringLiteral(".x1Y2z3"), gone + QStringLiteral(".Q7w8E9"), live_temporary}) {
        QFile file(temporary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("cut short");
    }

    std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), nullptr);
    ASSERT_EQ(found.size(), 1u);
    found[0]->remove();
    const QString live_name = QFileInfo(live_keeper.copy_file()).fileName();
    EXPECT_EQ(files_in(folder()), QStringList({live_name, live_name + QStringLiteral(".Ab3dE9"),
                                               live_name + QStringLiteral(".lock")}));
}

// Killed while it writes a copy, the program leaves the copy before it
// whole: the new one replaces it only once complete.
TEST_F(RecoveryTest, AKillDuringAWriteLeavesTheCopyBeforeIt) {
    for (const int delay : {0, 7, 23}) {
        SCOPED_TRACE(delay);
        QProcess child;
        child.start(g_program, {QStringLiteral("--writing-child"), folder()});
        ASSERT_TRUE(child.waitForStarted(10000));
        const bool copied = wait_until(
            [&] { return !QDir(folder()).entryList({QStringLiteral("*.zymrecovery")}, QDir::Files).isEmpty(); }, 30000);
        run_events_for(delay);
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        ASSERT_TRUE(copied);
        QStringList set_aside;
        std::vector<std::unique_ptr<OrphanCopy>> found = find_orphan_copies(folder(), &set_aside);
        EXPECT_TRUE(set_aside.isEmpty());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_GT(found[0]->take_document().equations.size(), 20000u);
        found[0]->remove();
        // Nor is the temporary of the write that was cut short left behind.
        EXPECT_EQ(files_in(folder()), QStringList());
    }
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    set_dump_stream(nullptr);
    g_program = QCoreApplication::applicationFilePath();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--typing-child")) return run_typing_child(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("--writing-child")) return run_writing_child(args[2]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
