// The progress and cancel hook of the long calculations: the counts each
// method reports, how soon a cancel stops it, and that a stopped method
// leaves nothing behind (the sanitizer run checks for leaks).
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/eqn_parser.h"
#include "engine/error.h"
#include "engine/work_monitor.h"
#include "tests/engine_test_support.h"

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
        {"Simpson", 1e6 + 1, [&](WorkMonitor* m) { eq->integrate({0, 1, 1e-6, 0}, 1, m); }},
        // n = 2.5E5 steps of four evaluations, and the 1.25E5 steps of the
        // run at twice the step that estimates the error.
        {"RK4", 1.5e6, [&](WorkMonitor* m) { eq->solve_ode({0, 1, 4e-6, 0}, 1, 0, m); }},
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
    EXPECT_EQ(eq->integrate({0, 3, 1e-3, 0}, 1, &m).value, eq->integrate({0, 3, 1e-3, 0}, 1).value);
    EXPECT_EQ(eq->solve_ode({0, 3, 1e-3, 1}, 1, 2, &m).value, eq->solve_ode({0, 3, 1e-3, 1}, 1, 2).value);
    EquationPtr root = parse("x^2-2");
    EXPECT_EQ(root->find_root({0, 3, 0, 1e-9}, 1, &m), root->find_root({0, 3, 0, 1e-9}, 1));
}

// A cancel asked for before the start stops every method at its first
// check, with ErrorCode 0, which the window shows as nothing.
TEST_F(WorkMonitorTest, CancelStopsEveryMethodWithSilentError) {
    EquationPtr eq = parse("x^2-2");
    const struct {
        const char* name;
        std::function<void(WorkMonitor*)> run;
    } rows[] = {
        {"Simpson", [&](WorkMonitor* m) { eq->integrate({0, 1, 1e-6, 0}, 1, m); }},
        {"RK4", [&](WorkMonitor* m) { eq->solve_ode({0, 1, 1e-6, 0}, 1, 0, m); }},
        {"root", [&](WorkMonitor* m) { eq->find_root({0, 5, 0, 1e-9}, 1, m); }},
        {"derivative", [&](WorkMonitor* m) {
             Equation dest;
             eq->differentiate(&dest, 1, parser, m);
         }},
        {"power series", [&](WorkMonitor* m) {
             Equation dest;
             eq->power_series(&dest, 1, 5, parser, m);
         }},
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
    auto e = catch_error([&] { eq->integrate({0, 1, 1e-9, 0}, 1, &m); });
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
        Equation dest;
        eq->power_series(&dest, 1, 6, parser, &m);
        EXPECT_EQ(m.total(), 6);
        EXPECT_EQ(m.done(), 5);  // reported before the last order is added
    }
}
