// Tables of the document commands on the workbench: files that Open
// refuses with their messages, and saves that fail, each leaving the list,
// the settings, the selection, the document name and the earlier file as
// they were. The window's tests check the file dialogs, the questions and
// the boxes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>
#include <string>

#include "document/document_layout.h"
#include "document/document_reader.h"
#include "document/document_writer.h"
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

class DocumentTableTest : public WorkbenchTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

QByteArray file_bytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

bool write_file(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

/// A valid document with one equation, written by the program's writer.
QByteArray one_equation_document() {
    EqnParser parser;
    EquationList eqs;
    eqs.emplace_back(parser.parse("2x + 1"));
    const Settings settings;
    return encode_document({settings, 1, 0, eqs});
}

/// Everything the workbench would save, and its document name.
QByteArray state_of(const Workbench& w) {
    return encode_document({w.settings(), w.current(), w.second_equation(), w.equations()}) +
           w.document_name().value_or(QStringLiteral("untitled")).toUtf8();
}

}  // namespace

TEST_F(DocumentTableTest, OpenRefusesBadFilesAndKeepsEverything) {
    const QByteArray valid = one_equation_document();
    const QString damaged = QStringLiteral("Error in reading file:\nthe file is damaged");
    struct Row {
        const char* name;
        QByteArray file;
        QString message;
    };
    QByteArray version3 = valid;
    version3[7] = 3;
    QByteArray no_version = valid;
    no_version.replace(4, 4, QByteArray("\x9e\x37\x79\xb9", 4));
    QByteArray huge_length = valid;
    huge_length.replace(142, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QByteArray nan_from = valid;
    nan_from.replace(14, 8, QByteArray("\x7f\xf8\0\0\0\0\0\0", 8));
    // An equation one byte past its bound, and a file one byte past its own.
    QByteArray too_long = valid.left(142);
    const qint32 length = MAX_EQUATION_TEXT_BYTES + 2;
    too_long.append(QByteArray::fromHex(QByteArray::number(length, 16).rightJustified(8, '0')));
    too_long.append('x').append(QByteArray(MAX_EQUATION_TEXT_BYTES, ' ')).append('\0').append(QByteArray(8, '\0'));
    const Row rows[] = {
        {"text file", QByteArray("2x + 1\nsin(x)\n"), QStringLiteral("File is not a zym file")},
        {"version 3", version3, QStringLiteral("This version of zym file\nis not supported")},
        {"no version number", no_version, damaged},
        {"truncated", valid.left(valid.size() - 3), damaged},
        {"huge record length", huge_length, damaged},
        {"from is NaN", nan_from, damaged},
        {"equation text too long", too_long,
         QStringLiteral("An equation in this file is too long:\nan equation holds at most 8388608 bytes (8 MiB) of text")},
        {"file too large", valid + QByteArray(MAX_DOCUMENT_BYTES, '\0'),
         QStringLiteral("This file is too large to be a zym file:\na document holds at most 67108864 bytes (64 MiB)")},
    };
    enter_all({"x*y*z", "3t^2"});
    bench.toggle_sci_notation();
    ASSERT_TRUE(bench.save(path("mine.zym")).done);
    bench.set_current(1);
    const QByteArray before = state_of(bench);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(write_file(path("bad.zym"), row.file));
        const CommandResult r = bench.open_document(path("bad.zym"));
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error, row.message);
        EXPECT_TRUE(r.log.isEmpty());
        EXPECT_EQ(state_of(bench), before);
        EXPECT_TRUE(bench.settings().scinot);
    }
}

// The earlier file stays whole and the document keeps its name, so the next
// Save writes where the last good one did.
TEST_F(DocumentTableTest, AFailedSaveKeepsTheNameAndTheFile) {
    struct Row {
        const char* fault;
        bool save_as;  ///< saved under another name, as Save As does
        const char* message;  ///< before the file's name and the cause, when there is one
        const char* cause;
    };
    const Row rows[] = {
        {"folder gone", false, "Unable to open file", "no such file"},
        {"size limit", false, "Error in writing file", "the file is larger than the system allows"},
        {"size limit", true, "Error in writing file", "the file is larger than the system allows"},
        // A document that could not be opened again is not written.
        {"equation too long", false,
         "This document cannot be saved:\nan equation holds at most 8388608 bytes (8 MiB) of text", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fault);
        const std::string fault = row.fault;
        Workbench w;
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        const QString good = path("sub/good.zym");
        ASSERT_TRUE(w.enter(QStringLiteral("sin(x)")).done);
        ASSERT_TRUE(w.save(good).done);
        const QByteArray good_bytes = file_bytes(good);
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(w.enter(QStringLiteral("x*y*z + 12345.678")).done);
        if (fault == "folder gone") {
            ASSERT_TRUE(QDir(path("sub")).removeRecursively());
        }
        // As if entered: "x" and blanks past the bound, made directly for speed.
        if (fault == "equation too long") w.equation(1)->text = "x" + std::string(MAX_EQUATION_TEXT_BYTES, ' ');

        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (fault == "size limit") {
            // No file of this process may grow past 100 bytes while it saves.
            rlimit small = saved;
            small.rlim_cur = 100;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        const QString target = row.save_as ? path("other.zym") : good;
        const CommandResult r = w.save(target);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, old_handler);

        EXPECT_FALSE(r.done);
        const QString message = row.cause == nullptr ? QString::fromUtf8(row.message)
                                                     : QString::fromUtf8(row.message) + ": " + target + " (" +
                                                           QString::fromUtf8(row.cause) + ")";
        EXPECT_EQ(r.error, message);
        EXPECT_EQ(w.document_name(), good);
        EXPECT_TRUE(w.is_modified());
        if (fault != "folder gone") {
            EXPECT_EQ(file_bytes(good), good_bytes);
        }
        EXPECT_EQ(QDir(path("sub")).entryList(QDir::Files), fault == "folder gone" ? QStringList() : QStringList{"good.zym"});
        EXPECT_FALSE(QFile::exists(path("other.zym")));
        ASSERT_TRUE(QDir(path("sub")).removeRecursively());
    }
}
