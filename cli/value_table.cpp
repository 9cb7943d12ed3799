/*
 * Tabulates an equation by moving one variable through a range and evaluating a copy at each
 * point. The count is worked out first, as a double that must fit an int before it comes back with
 * the same range. A failure is stored in its own point and the loop goes on.
 */
#include "cli/value_table.h"

#include <cmath>
#include <memory>

#include "engine/tree/error.h"
#include "workbench/equation_copy.h"
#include "workbench/utf8_text.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {

/// A point within this part of a step of `to` is `to`: steps such as 0.1
/// are not exact in binary, and the last point is meant to be the end.
constexpr double END_TOLERANCE = 1e-9;

double point_at(const TableRange& range, int i, int count) {
    const double direction = range.to < range.from ? -1.0 : 1.0;
    const double at = range.from + direction * std::fabs(range.step) * i;
    // With 0 to 0.3 by 0.1, the last product is 0.30000000000000004 and is replaced by 0.3.
    if (i == count - 1 && std::fabs(at - range.to) <= END_TOLERANCE * std::fabs(range.step)) return range.to;
    return at;
}

TablePoint evaluated_at(Equation& eq, int variable, double at) {
    TablePoint point;
    point.at = at;
    // Callers count variables from 1, the equation from 0. The value stays set in the copy until
    // the next point overwrites it.
    eq.variable_at(variable - 1)->value = at;
    try {
        const double value = eq.evaluate();
        if (std::isfinite(value)) point.value = value;
        else point.error = text(workbench_msg::NOT_A_FINITE_NUMBER);
    } catch (const error_struct& e) {
        point.error = error_text(e.code, e.text);
    }
    return point;
}

}  // namespace

std::optional<double> table_point_count(const TableRange& range) {
    if (!std::isfinite(range.from) || !std::isfinite(range.to) || !std::isfinite(range.step) || range.step == 0)
        return std::nullopt;
    // 0.3 / 0.1 gives 2.9999999999999996, which floor alone would cut to 2; the tolerance makes it
    // 3 steps, so 4 points.
    const double steps = std::fabs(range.to - range.from) / std::fabs(range.step);
    return std::floor(steps + END_TOLERANCE) + 1;
}

std::vector<TablePoint> value_table(const Equation& eq, int variable, const TableRange& range, int count) {
    const std::unique_ptr<Equation> copy = copy_equation(eq);
    std::vector<TablePoint> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(evaluated_at(*copy, variable, point_at(range, i, count)));
    return points;
}

}  // namespace zym
