// A document with records whose texts do not parse: Open keeps each as a
// row of its text and values and says so, the commands refuse such a row
// until it is edited, and Save writes it back unchanged.
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

#include "document/document_writer.h"
#include "tests/document/layout_builder.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/not_read_records.h"

using namespace zym;
using document_test::LayoutBuilder;

namespace {

QByteArray file_bytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
}

bool write_file(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

/// A version-2 document of the records, each a text and its values, with
/// equation 1 current.
QByteArray document_of(const std::vector<std::pair<std::string, std::vector<double>>>& records) {
    LayoutBuilder b;
    b.magic().int32(2).settings(Settings(), 2).int32(1).int32(0).int32(static_cast<qint32>(records.size()));
    for (const auto& [text, values] : records) {
        b.text(text);
        for (double v : values) b.real(v);
    }
    return b.bytes();
}

class NotReadRowsTest : public WorkbenchTest {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    /// Writes the document and opens it.
    CommandResult open(const QByteArray& bytes) {
        EXPECT_TRUE(write_file(path("doc.zym"), bytes));
        return bench.open(path("doc.zym"));
    }
};

}  // namespace

// The row keeps its text and values, the notice names it and the cause, and
// Save writes the file back byte for byte.
TEST_F(NotReadRowsTest, OpenKeepsTheRowAndSaveWritesItBack) {
    const QByteArray file = document_of({{"2 * x", {4}}, {"ln 0 + y", {6}}, {"z", {8}}});
    const CommandResult r = open(file);
    ASSERT_TRUE(r.done) << r.error.toStdString();
    EXPECT_EQ(r.notices.join('|').toStdString(), "Equation 2 (ln 0 + y) was not read: Function value out of range : ln. It is kept "
                                    "as it was saved; edit it to use it");
    EXPECT_EQ(texts(bench).join('|').toStdString(), "2 * x|ln 0 + y|z");
    EXPECT_EQ(values(*bench.equation(2)), std::vector<double>{6});
    EXPECT_FALSE(bench.is_modified());
    ASSERT_TRUE(bench.save(path("again.zym")).done);
    EXPECT_EQ(file_bytes(path("again.zym")), file);
}

// Every command that needs the equation's tree refuses the row with its
// number and cause; Edit makes it an equation like any other, and Undo
// brings the row back.
TEST_F(NotReadRowsTest, CommandsRefuseTheRowUntilItIsEdited) {
    ASSERT_TRUE(open(document_of({{"x + 1", {1}}, {"2 * (y", {3}}})).done);
    bench.set_current(2);
    const QString refusal = QStringLiteral("Equation 2 was not read from its file (Incorrect use of brackets): edit it to use it");
    const struct {
        const char* command;
        std::function<CommandResult()> run;
    } commands[] = {
        {"Set Variables", [&] { return bench.begin_set_variables(); }},
        {"Evaluate", [&] { return bench.evaluate(); }},
        {"Integrate", [&] { return bench.integrate({1, 0, 1, 0.1, {3}}); }},
        {"Find Root", [&] { return bench.find_root({1, -1, 1, 1e-6, {3}}); }},
        {"Differentiate", [&] { return bench.differentiate({1}); }},
        {"Power Series", [&] { return bench.power_series({1, 3, {3}}); }},
        {"Ord Diff Eq", [&] { return bench.solve_ode({0, 1, 0, 1, 0.1, 1, {3}}); }},
        {"Tidy", [&] { return bench.tidy(); }},
        {"Simplify", [&] { return bench.simplify(); }},
        {"Plot", [&] { return bench.plot(1).result; }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        const CommandResult r = c.run();
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error.toStdString(), refusal.toStdString());
        EXPECT_EQ(texts(bench).join('|').toStdString(), "x + 1|2 * (y");
        EXPECT_EQ(bench.equation_count(), 2);
    }
    // A parametric graph whose second equation is the row refuses it too.
    bench.set_current(1);
    GraphSettings graph = bench.settings().graph;
    graph.parametric = true;
    bench.set_graph_settings(graph);
    bench.set_second_equation(2);
    EXPECT_EQ(bench.plot(1).result.error.toStdString(), refusal.toStdString());

    bench.set_current(2);
    ASSERT_TRUE(bench.edit(QStringLiteral("2 * (y + 1)")).done);
    const CommandResult evaluated = bench.evaluate(EvaluateRequest{{3}, {}});
    ASSERT_TRUE(evaluated.done) << evaluated.error.toStdString();
    EXPECT_EQ(evaluated.output, bench.format_result(8));
    // The values set, then the edit.
    ASSERT_TRUE(bench.undo().done);
    ASSERT_TRUE(bench.undo().done);
    EXPECT_EQ(texts(bench).join('|').toStdString(), "x + 1|2 * (y");
    EXPECT_EQ(bench.evaluate().error.toStdString(), refusal.toStdString());
}

// Many rows: the first few are named one by one, the rest counted.
TEST_F(NotReadRowsTest, ManyRowsAreCountedAfterTheFirstFew) {
    std::vector<std::pair<std::string, std::vector<double>>> records;
    for (int i = 0; i < NOT_READ_LISTED + 3; ++i) records.push_back({"(", {}});
    const CommandResult r = open(document_of(records));
    ASSERT_TRUE(r.done);
    ASSERT_EQ(r.notices.size(), NOT_READ_LISTED + 1);
    EXPECT_TRUE(r.notices[0].startsWith("Equation 1 (() was not read: ")) << r.notices[0].toStdString();
    EXPECT_EQ(r.notices.back(), "3 more equations were not read; they are kept as they were saved");
    EXPECT_EQ(bench.equation_count(), NOT_READ_LISTED + 3);
}

// A long text is quoted by its start.
TEST_F(NotReadRowsTest, ALongTextIsQuotedByItsStart) {
    const std::string text = std::string(200, '(') + "x";
    const CommandResult r = open(document_of({{text, {1}}}));
    ASSERT_TRUE(r.done);
    ASSERT_EQ(r.notices.size(), 1);
    EXPECT_TRUE(r.notices[0].startsWith("Equation 1 (" + QString(NOT_READ_QUOTED, '(') + "…) was not read: "))
        << r.notices[0].toStdString();
}

// Where the tokenizer fails, that record and those after it are left out
// and said; the list then differs from the file, so it is changed.
TEST_F(NotReadRowsTest, RecordsTheTokenizerCannotReadAreLeftOutAndSaid) {
    const struct {
        const char* what;
        QByteArray file;
        QString notice;
    } rows[] = {
        {"the last record", document_of({{"x", {1}}, {"y", {2}}, {"a # b", {}}}),
         "Equation 3 could not be read (Unknown symbol in equation : #); it is left out of the document"},
        {"records from the second on", document_of({{"x", {1}}, {"y $", {2}}, {"z", {3}}}),
         "Equations 2 to 3 could not be read (Unknown symbol in equation : $); they are left out of the document"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const CommandResult r = open(row.file);
        ASSERT_TRUE(r.done);
        EXPECT_EQ(r.notices.join('|').toStdString(), row.notice.toStdString());
        EXPECT_EQ(texts(bench).first(), "x");
        EXPECT_TRUE(bench.is_modified());
    }
}
