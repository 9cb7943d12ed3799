/*
 * Estimates work, and stops a cancelled calculation by throwing from its own progress calls.
 */
#include "engine/tree/work_monitor.h"

#include "engine/tree/error.h"

namespace zym {

// 1000 evaluations of size 12 cost 1000 * (12 + 8) = 20000 units.
double method_work(double evaluations, std::size_t equation_size) {
    return evaluations * (static_cast<double>(equation_size) + EVALUATION_OVERHEAD);
}

void WorkMonitor::begin(double total) {
    done_.store(0.0, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
    // An earlier cancel is not cleared, so it stops the calculation here.
    if (cancel_requested()) throw error_struct(ERR_NONE);
}

void WorkMonitor::report(double done) {
    done_.store(done, std::memory_order_relaxed);
    if (cancel_requested()) throw error_struct(ERR_NONE);
}

}  // namespace zym
