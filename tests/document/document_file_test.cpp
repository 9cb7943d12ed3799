// Document files on disk: a save replaces the file whole or leaves the old
// one as it was, and a file that cannot be opened is status -1.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <thread>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/parse/parser.h"

using namespace zym;

namespace {

QByteArray contents(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

class DocumentFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    EqnParser parser;
    Settings settings;
    EquationList equations;

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    DocumentContents document() const { return {settings, 1, 0, equations}; }
    void add(const char* text) { equations.emplace_back(parser.parse(text)); }
};

TEST_F(DocumentFile, SaveReplacesTheFileAndLoadsBack) {
    const QString name = path("a.zym");
    add("2*x + 1");
    ASSERT_EQ(save_document(name, document()), SaveResult::saved);
    add("y^2");
    ASSERT_EQ(save_document(name, document()), SaveResult::saved);
    EXPECT_EQ(contents(name), encode_document(document()));
    const LoadResult r = load_document(name);
    ASSERT_EQ(r.status, DOCUMENT_LOADED);
    EXPECT_EQ(r.document.equations.size(), 2u);
    // No temporary is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.zym"});
}

TEST_F(DocumentFile, SaveIntoAMissingFolderCannotOpen) {
    EXPECT_EQ(save_document(path("no/such/folder/a.zym"), document()), SaveResult::cannot_open);
}

// A write that fails part-way (here the process may write no more than 100
// bytes into any file) leaves the earlier document whole.
TEST_F(DocumentFile, FailedWriteKeepsTheOldFile) {
    const QString name = path("kept.zym");
    add("sin(x)");
    ASSERT_EQ(save_document(name, document()), SaveResult::saved);
    const QByteArray before = contents(name);
    for (int i = 0; i < 20; ++i) add("x*y*z + 12345.678");

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult result = save_document(name, document());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_EQ(result, SaveResult::write_failed);
    EXPECT_EQ(contents(name), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.zym"});
}

// What the reader would refuse is not written: the old file stays as it was.
TEST_F(DocumentFile, DocumentBeyondTheBoundsIsNotSaved) {
    const QString name = path("bounded.zym");
    add("x");
    ASSERT_EQ(save_document(name, document()), SaveResult::saved);
    const QByteArray before = contents(name);
    // Texts made directly: "x" and blanks, so the writer's parse is quick.
    const auto text_of = [](qint64 bytes) { return "x" + std::string(static_cast<size_t>(bytes - 1), ' '); };

    equations.back()->text = text_of(MAX_EQUATION_TEXT_BYTES + 1);
    EXPECT_EQ(save_document(name, document()), SaveResult::equation_too_long);
    EXPECT_EQ(contents(name), before);

    // Eight texts at the bound fill 64 MiB, and the records' lengths and
    // values pass it.
    equations.back()->text = text_of(MAX_EQUATION_TEXT_BYTES);
    for (int i = 0; i < 7; ++i) {
        add("x");
        equations.back()->text = text_of(MAX_EQUATION_TEXT_BYTES);
    }
    EXPECT_EQ(save_document(name, document()), SaveResult::too_large);
    EXPECT_EQ(contents(name), before);

    equations.clear();
    for (qint32 i = 0; i <= MAX_DOCUMENT_EQUATIONS; ++i) equations.push_back(std::make_unique<Equation>());
    EXPECT_EQ(save_document(name, document()), SaveResult::too_many_equations);
    EXPECT_EQ(contents(name), before);
}

// A file that cannot be opened is status -1, and the report names the file
// and the cause the system gave.
TEST_F(DocumentFile, FileThatCannotBeOpenedIsStatusMinusOne) {
    QFile plain(path("plain.zym"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QFile::link(path("loop-a"), path("loop-b")));
    ASSERT_TRUE(QFile::link(path("loop-b"), path("loop-a")));
    const struct {
        QString name;
        const char* cause;
    } rows[] = {
        {path("missing.zym"), "no such file"},
        {path("gone/a.zym"), "no such file"},
        {dir.path(), "is a folder"},
        {path("plain.zym/a.zym"), "a part of the path is not a folder"},
        {path("loop-a"), "too many symbolic links"},
        {dir.filePath(QString(300, QLatin1Char('n'))), "the name is too long"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cause);
        const LoadResult r = load_document(row.name);
        EXPECT_EQ(r.status, DOCUMENT_CANNOT_OPEN);
        EXPECT_EQ(open_failure_message(row.name, r),
                  QStringLiteral("Unable to open file: ") + row.name + " (" + row.cause + ")");
        EXPECT_EQ(start_up_failure_message(row.name, r), open_failure_message(row.name, r));
    }
}

// The causes a test cannot make as any user (a file it may not read) or at
// all (no descriptor left), from their error numbers.
TEST(DocumentOpenCause, EachErrorNumberInWords) {
    const struct {
        int error_number;
        const char* cause;
    } rows[] = {
        {ENOENT, "no such file"},         {EACCES, "permission denied"},
        {EPERM, "permission denied"},     {EISDIR, "is a folder"},
        {ENXIO, "not a regular file"},    {EMFILE, "too many files are open"},
        {ENFILE, "too many files are open"}, {EIO, "input/output error"},
        {ENOSPC, "the disk is full"},     {EROFS, "the file system is read-only"},
        {EXDEV, "system error 18"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cause);
        EXPECT_EQ(open_error_cause(row.error_number), QString::fromUtf8(row.cause));
    }
}

// A file that opens but is no readable document: Open gives the reader's
// text alone, the start-up document the file's name before it.
TEST_F(DocumentFile, UnreadableDocumentMessages) {
    QFile text(path("text.zym"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("2x + 1\n");
    text.close();
    const LoadResult r = load_document(path("text.zym"));
    ASSERT_EQ(r.status, DOCUMENT_NOT_A_DOCUMENT);
    EXPECT_EQ(r.open_error, 0);
    EXPECT_EQ(open_failure_message(path("text.zym"), r), QStringLiteral("File is not a zym file"));
    EXPECT_EQ(start_up_failure_message(path("text.zym"), r),
              "Unable to open file: " + path("text.zym") + "\nFile is not a zym file");
}

// A pipe has no size to check lengths against: its bytes are read first,
// up to a limit, and then read like a file's.
TEST_F(DocumentFile, DocumentThroughAPipe) {
    add("x*y*z");
    const QByteArray document_bytes = encode_document(document());
    const struct {
        const char* what;
        QByteArray bytes;
        int status;
    } rows[] = {
        {"document", document_bytes, DOCUMENT_LOADED},
        {"document cut short", document_bytes.left(150), DOCUMENT_READ_ERROR},
        {"text", QByteArray("2x + 1\n"), DOCUMENT_NOT_A_DOCUMENT},
        {"nothing", QByteArray(), DOCUMENT_NOT_A_DOCUMENT},
        {"longer than a document may be", document_bytes + QByteArray(MAX_DOCUMENT_BYTES, '\0'), DOCUMENT_TOO_LARGE},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString fifo = path("pipe");
        QFile::remove(fifo);
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        std::thread writer([&] {
            QFile out(fifo);
            if (out.open(QIODevice::WriteOnly)) out.write(row.bytes);
        });
        const LoadResult r = load_document(fifo);
        writer.join();
        EXPECT_EQ(r.status, row.status);
        if (row.status == DOCUMENT_LOADED) {
            const LoadedDocument& d = r.document;
            EXPECT_EQ(encode_document({d.settings, d.current, d.second_equation, d.equations}), document_bytes);
        }
    }
}

}  // namespace
