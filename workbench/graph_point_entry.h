#pragma once
// A point found on a graph (a root, a minimum, a maximum, where two curves
// meet) as an entry of the results history: the curve's legend stands for
// the equation, the point for the parameters, and the value is the root's
// or the meeting's x, or the extremum's y.

#include <QMetaType>
#include <QString>

#include <optional>

#include "workbench/history_entry.h"

namespace zym {

struct GraphPointFound {
    HistoryCommand command = HistoryCommand::graph_root;
    QString curve;  ///< the legend of the curve the point lies on
    QString other;  ///< the legend of the curve met (an intersection)
    std::optional<double> t;  ///< the plot variable of a polar or parametric curve
    double x = 0.0;
    double y = 0.0;
};

/// Whether the command is one of those that find a point on a graph.
bool is_graph_point(HistoryCommand command);

/// The entry for the point, dated now, for the document of that name.
HistoryEntry graph_point_entry(const GraphPointFound& found, const QString& document);

}  // namespace zym

Q_DECLARE_METATYPE(zym::GraphPointFound)
