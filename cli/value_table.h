#pragma once
// The values of an equation at evenly spaced points of one of its
// variables, for zymc's table: each point is evaluated on its own, so that
// an error at one point (a division by zero, a logarithm of a negative
// number) is that point's and the table goes on.

#include <QString>

#include <optional>
#include <vector>

#include "engine/tree/equation.h"

namespace zym {

/// The points: from `from` towards `to` by the size of `step`, `to`
/// included when a step lands on it within rounding.
struct TableRange {
    double from = 0;
    double to = 0;
    double step = 0;
};

/// The most points a table has.
inline constexpr int MAX_TABLE_POINTS = 100000;

/// How many points the range gives (as a double, since a tiny step gives
/// more than any integer holds); none when a number is not finite or the
/// step is 0.
std::optional<double> table_point_count(const TableRange& range);

struct TablePoint {
    double at = 0;                ///< the variable's value
    std::optional<double> value;  ///< none after an error
    QString error;                ///< the error in the window's words
};

/// The equation's values at `count` points of the range (a count that
/// table_point_count gave), with the variable `variable` (1-based) set to
/// each point and the others at the values they hold. The equation itself
/// is left as it was.
std::vector<TablePoint> value_table(const Equation& eq, int variable, const TableRange& range, int count);

}  // namespace zym
