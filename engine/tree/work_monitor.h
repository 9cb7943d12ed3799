#pragma once
// The hook through which a long calculation reports how far it has got and
// learns that it should stop. Plain C++: the window that shows the progress
// reads it from another thread, so every field is atomic.

#include <atomic>
#include <cstddef>

#include "engine/tree/translatable.h"

namespace zym {

/// Work units a method costs: one unit is one instruction of the compiled
/// equation run once, plus a fixed cost of every evaluation. One unit took
/// 1.2 to 3 ns on the machines measured (slower special functions cost more).
double method_work(double evaluations, std::size_t equation_size);

/// Fixed cost of one evaluation in work units (the call, the error
/// indicator, the stack), so a one-instruction equation still counts.
inline constexpr double EVALUATION_OVERHEAD = 8;

/// The most work one integration or ODE solution may take: 2E10 units, a
/// minute at most for equations of the common functions. A longer request
/// is refused before it starts with ErrorCode 9 and CALCULATION_TOO_LONG.
inline constexpr double MAX_METHOD_WORK = 2e10;

/// The detail text of that refusal.
inline constexpr const char* CALCULATION_TOO_LONG = ENGINE_TEXT("engine", "step too small for the range: the calculation would take minutes");

/// Work units between two looks at the monitor (about a millisecond).
inline constexpr double CHECK_WORK = 5e5;

class WorkMonitor {
public:
    WorkMonitor() = default;
    WorkMonitor(const WorkMonitor&) = delete;
    WorkMonitor& operator=(const WorkMonitor&) = delete;

    /// Asks the calculation to stop at its next check; any thread may call it.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    bool cancel_requested() const { return cancelled_.load(std::memory_order_relaxed); }

    /// How far the calculation has got, in its own units (evaluations, or
    /// orders of a power series); a total of 0 means it cannot be counted.
    double done() const { return done_.load(std::memory_order_relaxed); }
    double total() const { return total_.load(std::memory_order_relaxed); }

    // The calculation's side.
    /// Starts a count of `total` units (0: not countable).
    void begin(double total);
    /// Records that `done` units are finished. Throws error_struct with
    /// ErrorCode 0 (shown as nothing) once a cancel has been asked for.
    void report(double done);

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<double> done_{0.0};
    std::atomic<double> total_{0.0};
};

}  // namespace zym
