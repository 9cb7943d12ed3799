#pragma once
// Counts the evaluations of a numerical method: refuses a request whose work
// is beyond the bound before it starts, and reports to the monitor at
// intervals of about CHECK_WORK units. Engine-internal.

#include <cmath>
#include <cstdint>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/work_monitor.h"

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
