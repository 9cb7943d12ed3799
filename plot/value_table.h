#pragma once
// A table of values of a graph's curves: the plot variable in even steps
// over a range, and at each value every curve's value (a Cartesian curve)
// or point (the other types). Plain C++, so its rows are tested without a
// window; the graph window names the columns and shows, copies and exports
// them.

#include <memory>
#include <vector>

#include "plot/graph_type.h"
#include "plot/plot_table.h"

namespace zym {

class CurveSource;

/// The most rows one table holds; a smaller step is refused.
inline constexpr int MAX_TABLE_ROWS = 10000;

/// What one column holds.
struct TableColumn {
    enum class Kind {
        Variable,  ///< the plot variable: x when every curve is Cartesian, else t
        Value,     ///< a Cartesian curve's y
        X,         ///< a polar or parametric curve's x
        Y,         ///< a polar or parametric curve's y
    };
    Kind kind = Kind::Variable;
    int curve = -1;  ///< the curve's index, -1 for the variable
};

struct ValueTable {
    std::vector<TableColumn> columns;
    /// One row per value of the variable; NaN where a curve is undefined.
    std::vector<std::vector<double>> rows;
};

enum class TableStatus {
    Done,
    BadStep,      ///< the step is not a number greater than 0
    TooManyRows,  ///< the step would give more than MAX_TABLE_ROWS rows
    NoRange,      ///< the range is empty or not finite
};

struct TableResult {
    TableStatus status = TableStatus::Done;
    ValueTable table;  ///< complete only when status is Done
};

/// The curves that go into a table, in the order of the graph; a curve
/// without a source (a table made otherwise) gets no column.
struct TableCurve {
    GraphType type = GraphType::Cartesian;
    std::shared_ptr<CurveSource> source;
};

/// Whether the table's variable is x (every curve Cartesian) or t.
bool variable_is_x(const std::vector<TableCurve>& curves);

/// The values first + i * step (i = 0, 1, ...) within [from, to], the first
/// being the least whole multiple of the step not below `from`, so that a
/// round step gives round values. Each is computed by multiplication.
TableResult value_table(const std::vector<TableCurve>& curves, double from, double to, double step);

/// A round step (1, 2 or 5 times a power of ten) that gives about 20 rows
/// over [from, to].
double default_table_step(double from, double to);

}  // namespace zym
