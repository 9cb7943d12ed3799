#include "plot/value_table.h"

#include <cmath>

#include "plot/curve_source.h"

namespace zym {

namespace {

/// Rows a default step aims at.
constexpr double DEFAULT_ROWS = 20;

std::vector<TableColumn> columns_of(const std::vector<TableCurve>& curves) {
    std::vector<TableColumn> columns = {{TableColumn::Kind::Variable, -1}};
    for (int i = 0; i < static_cast<int>(curves.size()); ++i) {
        const TableCurve& c = curves[static_cast<std::size_t>(i)];
        if (c.source == nullptr) continue;
        if (c.type == GraphType::Cartesian) {
            columns.push_back({TableColumn::Kind::Value, i});
        } else {
            columns.push_back({TableColumn::Kind::X, i});
            columns.push_back({TableColumn::Kind::Y, i});
        }
    }
    return columns;
}

/// The row at t: the variable, then each column's value there. A curve is
/// evaluated once per row even when it fills two columns.
std::vector<double> row_at(const std::vector<TableCurve>& curves, const std::vector<TableColumn>& columns, double t) {
    std::vector<double> row;
    row.reserve(columns.size());
    PlotPoint point;
    int evaluated = -1;
    for (const TableColumn& c : columns) {
        if (c.kind == TableColumn::Kind::Variable) {
            row.push_back(t);
            continue;
        }
        if (c.curve != evaluated) {
            point = curves[static_cast<std::size_t>(c.curve)].source->point(t);
            evaluated = c.curve;
        }
        row.push_back(c.kind == TableColumn::Kind::X ? point.x : point.y);
    }
    return row;
}

}  // namespace

bool variable_is_x(const std::vector<TableCurve>& curves) {
    for (const TableCurve& c : curves)
        if (c.source != nullptr && c.type != GraphType::Cartesian) return false;
    return true;
}

TableResult value_table(const std::vector<TableCurve>& curves, double from, double to, double step) {
    TableResult result;
    if (!(step > 0) || !std::isfinite(step)) {
        result.status = TableStatus::BadStep;
        return result;
    }
    if (!std::isfinite(from) || !std::isfinite(to) || !(from <= to)) {
        result.status = TableStatus::NoRange;
        return result;
    }
    // The first multiple of the step not below `from`, and the count of
    // values up to `to`; a last value within a millionth of a step of `to`
    // still counts, so that 0 to 1 by 0.1 ends at 1.
    const double first_index = std::ceil(from / step - 1e-6);
    const double count = std::floor(to / step + 1e-6) - first_index + 1;
    if (!(count <= MAX_TABLE_ROWS)) {
        result.status = TableStatus::TooManyRows;
        return result;
    }
    ValueTable& table = result.table;
    table.columns = columns_of(curves);
    for (int i = 0; i < static_cast<int>(count); ++i)
        table.rows.push_back(row_at(curves, table.columns, (first_index + i) * step));
    return result;
}

double default_table_step(double from, double to) {
    const double width = to - from;
    if (!(width > 0) || !std::isfinite(width)) return 1;
    const double rough = width / DEFAULT_ROWS;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= rough * (1 - 1e-9)) return m * power;
    return 10 * power;
}

}  // namespace zym
