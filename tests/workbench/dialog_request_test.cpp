// The requests whose dialogs take values, on the workbench: the log lines
// typed in the dialog come first and in order, Cancel included, and the
// values become the equation's only when the dialog was confirmed.
#include <QFile>
#include <QTemporaryDir>

#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

QString file_text(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("missing");
}

}  // namespace

TEST_F(WorkbenchTest, SetVariablesWritesTheTypedLinesThenTakesTheValues) {
    QTemporaryDir dir;
    ASSERT_TRUE(bench.start_logging(dir.filePath("session.log")).done);
    enter_all({"x*y"});
    const std::size_t steps = bench.history().step_count();
    struct Row {
        const char* name;
        SetVariablesRequest request;
        std::vector<double> values;  ///< the equation's afterwards
        const char* log;
    };
    const Row rows[] = {
        {"cancelled", {false, {5, 6}, {"x = 5\n"}}, {0, 0}, "Set variables for equation 1\nx = 5\n"},
        {"confirmed", {true, {2, 3}, {"x = 2\n", "y = 3\n"}}, {2, 3}, "Set variables for equation 1\nx = 2\ny = 3\n"},
        {"nothing typed", {true, {2, 3}, {}}, {2, 3}, "Set variables for equation 1\n"},
    };
    QString whole = QStringLiteral("Enter equation 1 = ") + texts(bench)[0] + QStringLiteral("\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandResult started = bench.begin_set_variables();
        const CommandResult r = bench.set_variables(row.request);
        EXPECT_TRUE(r.done);
        EXPECT_EQ(started.log + r.log, QString::fromUtf8(row.log));
        EXPECT_EQ(values(*bench.equation(1)), row.values);
        whole += QString::fromUtf8(row.log);
    }
    // One step for the one change of values, which Undo takes back.
    EXPECT_EQ(bench.history().step_count(), steps + 1);
    ASSERT_TRUE(bench.undo().done);
    EXPECT_EQ(values(*bench.equation(1)), (std::vector<double>{0, 0}));
    // The file reads as the dialog once wrote it, line by line.
    EXPECT_EQ(file_text(dir.filePath("session.log")), whole);
}

TEST_F(WorkbenchTest, EvaluateWritesTheTypedLinesBeforeItsResult) {
    enter_all({"7", "x^2"});
    struct Row {
        const char* name;
        EvaluateRequest request;
        const char* log;
    };
    const Row rows[] = {
        {"a value typed", {{0.5}, {"x = 0.5\n"}}, "x = 0.5\nEvaluate equation 2 =0.25\n"},
        // Cancelled: the lines typed, and the equation's own value.
        {"cancelled", {{}, {"x = 9\n"}}, "x = 9\nEvaluate equation 2 =0.25\n"},
        {"as it is", {}, "Evaluate equation 2 =0.25\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandResult r = bench.evaluate(row.request);
        ASSERT_TRUE(r.done) << r.error.toStdString();
        EXPECT_EQ(r.output, QStringLiteral("0.25"));
        EXPECT_EQ(r.log, QString::fromUtf8(row.log));
    }
    // The value is a step of the history of its own.
    ASSERT_TRUE(bench.undo().done);
    EXPECT_EQ(bench.equation(2)->variable_value(1), 0.0);
    EXPECT_EQ(bench.equation_count(), 2);
}

TEST_F(WorkbenchTest, PlotTakesTheDialogsAnswer) {
    enter_all({"a*x", "2"});
    bench.set_current(1);
    GraphSettings graph = bench.settings().graph;
    graph.varmin = 0;
    graph.varmax = 3;

    // Cancel: the lines typed are written; nothing else changes.
    PlotResult r = bench.plot(PlotRequest{false, graph, 2, 2, {4, 0}, {"a = 4\n"}});
    EXPECT_FALSE(r.result.done);
    EXPECT_TRUE(r.result.error.isEmpty());
    EXPECT_EQ(r.result.log, QStringLiteral("a = 4\n"));
    EXPECT_TRUE(r.table.points.empty());
    EXPECT_EQ(bench.settings().graph.varmax, GraphSettings().varmax);
    EXPECT_EQ(bench.second_equation(), 0);
    EXPECT_EQ(bench.equation(1)->variable_value(1), 0.0);

    r = bench.plot(PlotRequest{true, graph, 2, 2, {4, 0}, {"a = 4\n"}});
    ASSERT_TRUE(r.result.done) << r.result.error.toStdString();
    EXPECT_EQ(r.result.log, QStringLiteral("a = 4\n"));
    EXPECT_EQ(bench.settings().graph.varmax, 3.0);
    EXPECT_EQ(bench.second_equation(), 2);
    EXPECT_EQ(bench.equation(1)->variable_value(1), 4.0);
    ASSERT_FALSE(r.table.points.empty());
    // a = 4 reached the curve: y = 4x at the end of the range.
    EXPECT_DOUBLE_EQ(r.table.points.back().y, 12.0);
}
