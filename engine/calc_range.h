#pragma once
// The calculation block of the settings: the range, step and accuracy of a
// numerical method. The ODE solver carries the initial y value in acc.

struct CalcRange {
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    double acc = 0.0;

    friend bool operator==(const CalcRange&, const CalcRange&) = default;
};
