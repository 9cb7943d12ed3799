#pragma once
// One entry of the results history: when a calculation ran, on which
// equation of which document, with every parameter that produced its
// result, and the result, its notices or its error. The equation's text
// is kept as it was, so the entry still says what was computed after the
// equation has changed.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "config/settings.h"

namespace zym {

/// The commands that add an entry, as they are kept in files: the order
/// of the enumerators is never changed.
enum class HistoryCommand {
    evaluate, integrate, find_root, differentiate, power_series, ode, simplify, plot,
    // Points found on a graph near its trace marker (graph_point_entry.h).
    graph_root, graph_minimum, graph_maximum, graph_intersection
};

struct HistoryEntry {
    /// Names the entry in the history file, so that one window deletes its
    /// entry and no other's; given when the entry is added.
    std::uint64_t id = 0;
    QDateTime time;  ///< UTC
    QString document;  ///< the document's file name; empty while it has none
    int equation = 0;  ///< 1-based number of the equation; 0 when none was selected
    QString equation_text;  ///< its canonical text when the command ran
    HistoryCommand command = HistoryCommand::evaluate;

    // The parameters. Which of them a command uses: see history_row.h.
    /// The variable swept, differentiated by, expanded in, plotted against,
    /// or the x variable of an ODE (1-based; 0 none).
    int variable = 0;
    /// The y variable of an ODE, the second equation of a parametric graph.
    int second = 0;
    QStringList variable_names;  ///< the equation's variables, in order
    std::vector<double> values;  ///< their values, as the command took them
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;  ///< the step asked for
    double accuracy = 0.0;
    int terms = 0;
    double initial_y = 0.0;
    std::optional<double> step_used;  ///< Integrate and Ord Diff Eq, when they succeeded
    bool radians = true;  ///< the equation's angle unit
    GraphSettings graph;  ///< Plot only

    // The outcome: a value, an equation added or rewritten, or an error.
    std::optional<double> value;
    int result_equation = 0;  ///< the equation added (or simplified); 0 none
    QString result_text;  ///< its canonical text
    QStringList notices;
    QString error;  ///< empty when the command succeeded

    bool failed() const { return !error.isEmpty(); }
};

}  // namespace zym
