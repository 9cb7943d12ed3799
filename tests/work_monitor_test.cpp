// The progress and cancel hook of the long calculations: the counts each
// method reports, how soon a cancel stops it, and that a stopped method
// leaves nothing behind (the sanitizer run checks for leaks).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "engine/symbolic/power_series.h"
#include "engine/tree/work_monitor.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;

namespace {

using EquationPtr = std::unique_ptr<Equation>;

class WorkMonitorTest : public ::testing::Test {
protected:
    EqnParser parser;
    EquationPtr parse(const std::string& text) { return EquationPtr(parser.parse(text.c_str())); }
};

}  // namespace

TEST_F(WorkMonitorTest, SimpsonAndRk4CountTheirEvaluations) {
    EquationPtr eq = parse("x^2+1");
    const struct {
        const char* name;
        double evaluations;
        std::function<void(WorkMonitor*)> run;
    } rows[] = {
        // n = 5E5: 2n + 1 evaluations.
        {"Simpson", 1e6 + 1, [&](WorkMonitor* m) { integrate(*eq, 1, {0, 1, 1e-6, 0}, m); }},
        // n = 2.5E5 steps of four evaluations, and the 1.25E5 steps of the
        // run at twice the step that estimates the error.
        {"RK4", 1.5e6, [&](WorkMonitor* m) { solve_ode(*eq, 1, 0, {0, 1, 4e-6, 0}, 0, m); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkMonitor m;
        row.run(&m);
        EXPECT_EQ(m.total(), row.evaluations);
        // Reports come every CHECK_WORK units; the last one falls within an
        // interval of the end.
        const double interval = CHECK_WORK / (static_cast<double>(eq->evaluation_size()) + EVALUATION_OVERHEAD);
        EXPECT_LE(m.done(), row.evaluations);
        EXPECT_GT(m.done(), row.evaluations - interval - 1);
    }
}

TEST_F(WorkMonitorTest, MonitorDoesNotChangeResults) {
    EquationPtr eq = parse("sin(x)*y + exp(-x^2)");
    WorkMonitor m;
    EXPECT_EQ(integrate(*eq, 1, {0, 3, 1e-3, 0}, &m).value, integrate(*eq, 1, {0, 3, 1e-3, 0}).value);
    EXPECT_EQ(solve_ode(*eq, 1, 2, {0, 3, 1e-3, 0}, 1, &m).value, solve_ode(*eq, 1, 2, {0, 3, 1e-3, 0}, 1).value);
    EquationPtr root = parse("x^2-2");
    EXPECT_EQ(find_root(*root, 1, 0, 3, 1e-9, &m), find_root(*root, 1, 0, 3, 1e-9));
}

// A cancel asked for before the start stops every method at its first
// check, with ErrorCode 0, which the window shows as nothing.
TEST_F(WorkMonitorTest, CancelStopsEveryMethodWithSilentError) {
    EquationPtr eq = parse("x^2-2");
    const struct {
        const char* name;
        std::function<void(WorkMonitor*)> run;
    } rows[] = {
        {"Simpson", [&](WorkMonitor* m) { integrate(*eq, 1, {0, 1, 1e-6, 0}, m); }},
        {"RK4", [&](WorkMonitor* m) { solve_ode(*eq, 1, 0, {0, 1, 1e-6, 0}, 0, m); }},
        {"root", [&](WorkMonitor* m) { find_root(*eq, 1, 0, 5, 1e-9, m); }},
        {"derivative", [&](WorkMonitor* m) { differentiate(*eq, 1, m); }},
        {"power series", [&](WorkMonitor* m) { power_series(*eq, 1, 5, m); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        WorkMonitor m;
        m.cancel();
        auto e = catch_error([&] { row.run(&m); });
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->code, ERR_NONE);
        EXPECT_FALSE(e->text.has_value());
    }
}

// A cancel from another thread, as the progress dialog sends it, stops a
// long integration soon after: Simpson's points increase, so the last one
// written tells how far it got.
TEST_F(WorkMonitorTest, CancelFromAnotherThreadStopsSoon) {
    EquationPtr eq = parse("x");
    std::atomic<bool> stop{false};
    WorkMonitor m;
    std::thread canceller([&] {
        while (m.done() < 1e6 && !stop.load()) std::this_thread::yield();
        m.cancel();
    });
    auto e = catch_error([&] { integrate(*eq, 1, {0, 1, 1e-9, 0}, &m); });
    stop = true;
    canceller.join();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->code, ERR_NONE);
    // 1E9 evaluations asked for (about a minute); it stopped after about a million.
    EXPECT_NEAR(m.total(), 1e9, 2);
    EXPECT_LT(m.done(), 5e7);
    EXPECT_LT(eq->variable_value(1), 0.05);
}

// Both routes of the series: Taylor arithmetic for an equation of one
// variable, repeated derivatives when another variable is in it.
TEST_F(WorkMonitorTest, PowerSeriesCountsOrders) {
    for (const char* text : {"exp(sin(x))", "exp(sin(x))*y"}) {
        SCOPED_TRACE(text);
        EquationPtr eq = parse(text);
        WorkMonitor m;
        power_series(*eq, 1, 6, &m);
        EXPECT_EQ(m.total(), 6);
        EXPECT_EQ(m.done(), 5);  // reported before the last order is added
    }
}
