// Documents on the workbench: what Save writes is what Open gives back,
// the selection and the settings travel with it, and a failed Open changes
// nothing.
#include <QFile>
#include <QTemporaryDir>

#include "tests/workbench/workbench_fixture.h"

class DocumentCommandsTest : public WorkbenchTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(DocumentCommandsTest, SaveThenOpenRestoresListSelectionAndSettings) {
    enter_all({"x+1", "y*y", "sin(z)"});
    bench.equation(2)->variables[0]->value = 3.5;
    bench.set_current(2);
    bench.set_second_equation(3);
    bench.set_sig_figs(QStringLiteral("5"));
    ASSERT_TRUE(bench.save(path("three.zym")).done);
    EXPECT_EQ(bench.document_name(), path("three.zym"));

    Workbench other;
    const CommandResult r = other.open(path("three.zym"));
    ASSERT_TRUE(r.done) << r.error.toStdString();
    EXPECT_EQ(r.log, QStringLiteral("Opened file") + path("three.zym") + QStringLiteral("\n"));
    EXPECT_EQ(texts(other), texts(bench));
    EXPECT_EQ(other.current(), 2);
    EXPECT_EQ(other.second_equation(), 3);
    EXPECT_EQ(values(*other.equation(2)), std::vector<double>{3.5});
    EXPECT_EQ(other.settings().sigfig, 5);
    EXPECT_EQ(other.parser().sig_figs(), 5);
    EXPECT_EQ(other.document_name(), path("three.zym"));
}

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
    EXPECT_EQ(r.error, QStringLiteral("Unable to open file"));
    EXPECT_EQ(bench.document_name(), path("one.zym"));
}

TEST_F(DocumentCommandsTest, TheLogFileGetsEveryCommandsLine) {
    ASSERT_TRUE(bench.start_logging(path("session.log")).done);
    enter_all({"x"});
    bench.evaluate();
    bench.toggle_sci_notation();
    bench.stop_logging();
    bench.toggle_sci_notation();  // not logged: logging is off
    QFile log(path("session.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()),
              QStringLiteral("Enter equation 1 = x\nEvaluate equation 1 =0\nScientific notation on\n"));
    EXPECT_EQ(bench.start_logging(path("no/such/folder.log")).error, QStringLiteral("Unable to open file"));
}
