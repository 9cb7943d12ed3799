#pragma once
// The parameters of the calculation commands, as their dialogs return them
// when the user confirms. Each command takes its request by value and
// writes it into the settings and the equation itself, so a dialog never
// changes program state while it is open.

#include <vector>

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
