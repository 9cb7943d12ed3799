#pragma once

namespace zym {

// The calculation block of the settings: the range and step that
// integration and the ODE solver run over, and the accuracy that root
// finding works to. Each field has that one meaning: the ODE's initial y
// is an argument of its own.

struct CalcRange {
    double from = 0.0;
    double to = 0.0;
    double step = 0.0;
    double acc = 0.0;  ///< the largest |f| that root finding accepts as a root

    friend bool operator==(const CalcRange&, const CalcRange&) = default;
};

}  // namespace zym
