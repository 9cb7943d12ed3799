#pragma once
// The parameters of the commands, as their dialogs return them. A dialog
// works on copies and changes no program state while it is open; each
// command takes its request by value and writes it into the settings and
// the equation itself. The log lines of the values typed in a dialog travel
// in its request, Cancel included, and the command writes them in the order
// they were typed.

#include <QString>
#include <QStringList>

#include <vector>

#include "config/settings.h"

namespace zym {

/// The Set Variables dialog's answer.
struct SetVariablesRequest {
    bool confirmed = false;  ///< OK; on Cancel the values stay as they were
    /// The values of the equation's variables, in order, as confirmed.
    std::vector<double> values;
    /// "name = value" for every value taken in the dialog, Cancel included.
    QStringList log_lines;
};

/// Evaluate: the values set in its Set Variables dialog (none: the
/// equation's own) and that dialog's log lines.
struct EvaluateRequest {
    std::vector<double> values;
    QStringList log_lines;
};

struct IntegrateRequest {
    int variable = 0;  ///< 1-based variable of the current equation
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    /// The values of the equation's variables, in order, as confirmed.
    std::vector<double> values;
};

struct RootRequest {
    int variable = 0;
    double from = 0.0;
    double to = 0.0;
    double accuracy = 0.0;
    std::vector<double> values;
};

struct DerivativeRequest {
    int variable = 0;
};

/// The series is expanded about the variable's value in `values`.
struct SeriesRequest {
    int variable = 0;
    int terms = 0;
    std::vector<double> values;
};

struct OdeRequest {
    int x_variable = 0;  ///< 0 = none
    int y_variable = 0;  ///< 0 = none
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    double initial_y = 0.0;  ///< not kept in the settings
    std::vector<double> values;
};

/// The Plot Graph dialog's answer.
struct PlotRequest {
    bool confirmed = false;  ///< OK; Cancel plots nothing and keeps the settings
    GraphSettings graph;
    int variable = 0;  ///< the plot variable: 0 none, n variable n of the current equation
    int second = 0;    ///< the second equation of a parametric graph
    /// The values of the current equation's variables, in order.
    std::vector<double> values;
    /// "name = value" for every parameter value typed, Cancel included.
    QStringList log_lines;
};

}  // namespace zym
