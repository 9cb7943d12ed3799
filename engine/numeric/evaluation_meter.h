#pragma once
// Counts the evaluations of a numerical method: refuses a request whose work
// is beyond the bound before it starts, and reports to the monitor at
// intervals of about CHECK_WORK units. Engine-internal.

#include <cmath>
#include <cstdint>

#include "engine/tree/calc_range.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/tree/work_monitor.h"

namespace zym {

/// The width of the range, which must be a finite number.
inline double range_width(const CalcRange& range) {
    const double width = range.to - range.from;
    if (!std::isfinite(width)) throw error_struct(ERR_VALUE_RANGE, RANGE_TOO_WIDE_TEXT);
    return width;
}

/// The result of a method, which must be a finite number: an integral or a
/// solution that overflows is reported, not shown as infinity.
inline double finite_result(double value) {
    if (!std::isfinite(value)) throw error_struct(ERR_VALUE_RANGE, RESULT_TOO_LARGE_TEXT);
    return value;
}

class EvaluationMeter {
public:
    /// `evaluations` is the method's count, or 0 when it cannot be known
    /// beforehand (no refusal, and the monitor shows no total).
    EvaluationMeter(Equation& eq, WorkMonitor* monitor, double evaluations) : monitor_(monitor) {
        const std::size_t size = eq.evaluation_size();
        if (!(method_work(evaluations, size) <= MAX_METHOD_WORK))
            throw error_struct(ERR_PRECISION, CALCULATION_TOO_LONG);
        interval_ = static_cast<int64_t>(std::fmax(1.0, CHECK_WORK / (static_cast<double>(size) + EVALUATION_OVERHEAD)));
        left_ = interval_;
        if (monitor_ != nullptr) monitor_->begin(evaluations);
    }

    /// One evaluation finished: a decrement, and now and then a report.
    void count() {
        if (--left_ == 0) report();
    }

private:
    WorkMonitor* monitor_;
    int64_t interval_ = 1;
    int64_t left_ = 1;
    double done_ = 0;

    [[gnu::cold]] [[gnu::noinline]] void report() {
        done_ += static_cast<double>(interval_);
        left_ = interval_;
        if (monitor_ != nullptr) monitor_->report(done_);
    }
};

}  // namespace zym
