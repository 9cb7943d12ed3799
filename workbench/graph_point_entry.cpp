/*
 * Turns a point found on a graph into a history entry, and tells the commands that find such
 * points from those that calculate.
 */
#include "workbench/graph_point_entry.h"

#include <QDateTime>

namespace zym {

bool is_graph_point(HistoryCommand command) {
    switch (command) {
        case HistoryCommand::graph_root:
        case HistoryCommand::graph_minimum:
        case HistoryCommand::graph_maximum:
        case HistoryCommand::graph_intersection: return true;
        default: return false;
    }
}

HistoryEntry graph_point_entry(const GraphPointFound& found, const QString& document) {
    HistoryEntry e;
    e.time = QDateTime::currentDateTimeUtc();
    e.document = document;
    e.command = found.command;
    e.equation_text = found.curve;
    // t goes in first, and names and values grow together: t 2, x 3, y 4 gives the names t, x, y
    // and the values 2, 3, 4.
    if (found.t) {
        e.variable_names << QStringLiteral("t");
        e.values.push_back(*found.t);
    }
    e.variable_names << QStringLiteral("x") << QStringLiteral("y");
    e.values.push_back(found.x);
    e.values.push_back(found.y);
    const bool extremum = found.command == HistoryCommand::graph_minimum || found.command == HistoryCommand::graph_maximum;
    e.value = extremum ? found.y : found.x;
    e.result_text = found.other;
    return e;
}

}  // namespace zym
