// A point found on a graph as a results history entry: its row as the pane
// shows and Copy row copies it, its line in the history file read back,
// and its CSV fields.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "workbench/exact_number.h"
#include "workbench/graph_point_entry.h"
#include "workbench/history_file.h"
#include "workbench/history_row.h"
#include "workbench/results_csv.h"

using namespace zym;

TEST(GraphPointEntry, RowsLinesAndCsvFieldsForEachKind) {
    struct Row {
        const char* name;
        GraphPointFound found;
        double value;     ///< the entry's value
        const char* row;  ///< the row with exact values
        const char* csv_values;
    };
    const std::vector<Row> rows = {
        {"root", {HistoryCommand::graph_root, "y = sin x", {}, std::nullopt, 3.5, 0}, 3.5,
         "0  Graph root  y = sin x  x = 3.5, y = 0  \u2192  3.5", "x=3.5;y=0"},
        {"minimum: the value is y", {HistoryCommand::graph_minimum, "y = x^2 - 1", {}, std::nullopt, 0, -1}, -1,
         "0  Graph minimum  y = x^2 - 1  x = 0, y = -1  \u2192  -1", "x=0;y=-1"},
        {"maximum of a parametric curve keeps t",
         {HistoryCommand::graph_maximum, "x = cos t, y = sin t", {}, 1.5, 0.25, 1}, 1,
         "0  Graph maximum  x = cos t, y = sin t  t = 1.5, x = 0.25, y = 1  \u2192  1", "t=1.5;x=0.25;y=1"},
        {"intersection names the curve met",
         {HistoryCommand::graph_intersection, "y = x", "y = 2 - x", std::nullopt, 1, 1}, 1,
         "0  Graph intersection  y = x  with y = 2 - x, x = 1, y = 1  \u2192  1", "x=1;y=1"},
    };
    const QStringList columns = results_csv_columns();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HistoryEntry e = graph_point_entry(row.found, QStringLiteral("work.zym"));
        ASSERT_TRUE(e.value.has_value());
        EXPECT_EQ(*e.value, row.value);
        EXPECT_EQ(copy_value_text(e), exact_text(row.value));
        EXPECT_EQ(row_text(e, exact_text, EntryEquation::unchanged), QString::fromUtf8(row.row));

        HistoryEntry kept = e;
        kept.id = 7;
        const std::optional<HistoryEntry> back = read_history_line(history_line(kept));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->command, e.command);
        EXPECT_EQ(back->values, e.values);
        EXPECT_EQ(back->variable_names, e.variable_names);
        EXPECT_EQ(back->value, e.value);
        EXPECT_EQ(back->result_text, e.result_text);
        EXPECT_EQ(back->document, QStringLiteral("work.zym"));

        const QStringList fields = results_csv_fields(e);
        EXPECT_EQ(fields.at(columns.indexOf(QStringLiteral("values"))), QString::fromUtf8(row.csv_values));
        EXPECT_EQ(fields.at(columns.indexOf(QStringLiteral("value"))), exact_text(row.value));
        // A curve found on has no one angle unit: the field stays empty.
        EXPECT_EQ(fields.at(columns.indexOf(QStringLiteral("angle"))), QString());
        EXPECT_EQ(fields.at(columns.indexOf(QStringLiteral("result text"))), e.result_text);
    }
}
