// The results history on the workbench: the entry each command adds, with
// its parameters, value, notices or error; the rows; Run again; and the
// exact texts of values.
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "engine/tree/error.h"
#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/exact_number.h"

#include <QDir>
#include <QFile>

using namespace zym;

namespace {

// The caller owns the equation. In a call such as integrate(*parsed("x^2"), ...) it lives until
// the whole expression ends, long enough for the engine to use it. The parser is made at the first
// call and kept for the later ones.
std::unique_ptr<Equation> parsed(const char* text) {
    static EqnParser parser;
    return std::unique_ptr<Equation>(parser.parse(text));
}

/// Two doubles with the same bits (so 0.0 and -0.0 differ, and a NaN equals itself).
bool same_bits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Numbers are written with exact_text, so the expected texts do not depend on how the workbench
// formats its results.
QString parameters(const HistoryEntry& e) { return parameters_text(e, exact_text); }

const QString EULER = QStringLiteral("e is a variable here (its value is 0); Euler's number is exp(1)");

}  // namespace

TEST(ExactNumber, ReadsBackTheSameDouble) {
    // Values that a careless conversion loses: the smallest positive double (5e-324), the largest,
    // a negative zero, both infinities and a NaN.
    const double cases[] = {0.1, 1.0 / 3.0, 1e300, 5e-324, -0.0, 0.0, 1.4142135623730951, -2.5e-10,
                            std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double v : cases) {
        SCOPED_TRACE(exact_text(v).toStdString());
        const std::optional<double> back = read_exact(exact_text(v));
        ASSERT_TRUE(back.has_value());
        EXPECT_TRUE(same_bits(*back, v));
    }
    // The shortest text, not 17 digits.
    EXPECT_EQ(exact_text(0.1), QStringLiteral("0.1"));
    // A whole number has no decimal point.
    EXPECT_EQ(exact_text(9.0), QStringLiteral("9"));
    EXPECT_EQ(exact_text(1.0 / 3.0), QStringLiteral("0.3333333333333333"));
    // The whole text must be one number: nothing at all, a leading space, a trailing letter and a
    // decimal comma are refused.
    for (const char* bad : {"", "1x", " 1", "x", "1,5"}) EXPECT_FALSE(read_exact(QString::fromUtf8(bad))) << bad;
}

// Runs each row on a workbench of its own and compares the entry left in the history with the row.
// Expected values come from the engine called directly on a separately parsed equation, or from a
// number worked out by hand, so a fault in what the workbench passes on shows up as a difference.
TEST(WorkbenchResults, EachCommandAddsItsEntry) {
    struct Row {
        const char* name;
        const char* equation;
        // Its result is kept too, since the error in the entry must be the one the caller was
        // given.
        std::function<CommandResult(Workbench&)> run;
        HistoryCommand command;
        const char* parameters;  ///< as a row says them, values exact
        /// The value the engine gives on its own, when the command has one.
        std::function<double()> value;
        const char* error;      ///< null: a result
        QStringList notices;
        bool adds_equation;     ///< the result is equation 2
    };
    // Variables are given by number: in y*x, x is variable 2, and with y = 3 the integral of 3x
    // from 0 to 2 is 6. In the ode requests the x variable comes first and the y variable second,
    // and 0 means none: {0, 1, ...} reads "y = y, x = none". An error text is compared whole, down
    // to a space at its end.
    const Row rows[] = {
        {"evaluate", "x^2", [](Workbench& w) { return w.evaluate(EvaluateRequest{{3}, {}}); }, HistoryCommand::evaluate,
         "x = 3", [] { return 9.0; }, nullptr, {}, false},
        {"evaluate error", "1/(x-3)", [](Workbench& w) { return w.evaluate(EvaluateRequest{{3}, {}}); },
         HistoryCommand::evaluate, "x = 3", nullptr, "Divide by zero error", {}, false},
        {"evaluate notice", "e*2", [](Workbench& w) { return w.evaluate(); }, HistoryCommand::evaluate, "e = 0",
         [] { return 0.0; }, nullptr, {EULER}, false},
        {"integrate", "x^2", [](Workbench& w) { return w.integrate({1, 0, 3, 0.5, {}}); }, HistoryCommand::integrate,
         "x from 0 to 3, step 0.5", [] { return integrate(*parsed("x^2"), 1, {0, 3, 0.5, 0.001}).value; }, nullptr, {},
         false},
        {"integrate, other values", "y*x", [](Workbench& w) { return w.integrate({2, 0, 2, 0.25, {3, 0}}); },
         HistoryCommand::integrate, "x from 0 to 2, step 0.25", [] { return 6.0; }, nullptr, {}, false},
        {"integrate error", "1/x", [](Workbench& w) { return w.integrate({1, -1, 1, 0.5, {}}); },
         HistoryCommand::integrate, "x from -1 to 1, step 0.5", nullptr, "Divide by zero error", {}, false},
        {"find root", "x^2-2", [](Workbench& w) { return w.find_root({1, 0, 2, 1e-9, {}}); }, HistoryCommand::find_root,
         "x in 0 to 2, accuracy 1e-09", [] { return find_root(*parsed("x^2-2"), 1, 0, 2, 1e-9); }, nullptr, {}, false},
        {"find root outside", "x^2 - 100", [](Workbench& w) { return w.find_root({1, 0, 1, 1e-9, {}}); },
         HistoryCommand::find_root, "x in 0 to 1, accuracy 1e-09",
         [] { return find_root(*parsed("x^2 - 100"), 1, 0, 1, 1e-9); }, nullptr,
         {QStringLiteral("The root found lies outside the interval 0 to 1")}, false},
        {"find root error", "x^2+1", [](Workbench& w) { return w.find_root({1, 0, 1, 1e-6, {}}); },
         HistoryCommand::find_root, "x in 0 to 1, accuracy 1e-06", nullptr,
         "Are you sure there is a root in the interval", {}, false},
        {"differentiate", "x^3", [](Workbench& w) { return w.differentiate({1}); }, HistoryCommand::differentiate,
         "with respect to x", nullptr, nullptr, {}, true},
        {"differentiate error", "abs(x)", [](Workbench& w) { return w.differentiate({1}); },
         HistoryCommand::differentiate, "with respect to x", nullptr, "Unable to differentiate function : abs ", {},
         false},
        {"power series", "exp(x)", [](Workbench& w) { return w.power_series({1, 3, {0.5}}); },
         HistoryCommand::power_series, "3 terms about x = 0.5", nullptr, nullptr, {}, true},
        {"power series refused", "exp(x)", [](Workbench& w) { return w.power_series({1, 0, {0}}); },
         HistoryCommand::power_series, "0 terms about x = 0", nullptr, "Must specify a positive number of terms", {},
         false},
        {"ode", "y", [](Workbench& w) { return w.solve_ode({0, 1, 0, 1, 0.1, 1, {}}); }, HistoryCommand::ode,
         "y = y, x = none from 0 to 1, step 0.1, initial y 1",
         [] { return solve_ode(*parsed("y"), 0, 1, {0, 1, 0.1, 0.001}, 1).value; }, nullptr, {}, false},
        {"ode error", "1/x", [](Workbench& w) { return w.solve_ode({1, 0, 0, 1, 0.1, 0, {}}); }, HistoryCommand::ode,
         "y = none, x = x from 0 to 1, step 0.1, initial y 0", nullptr,
         "Divide by zero error : at x = 0, an end of the interval", {}, false},
        {"ode refused", "y", [](Workbench& w) { return w.solve_ode({0, 0, 0, 1, 0.1, 0, {}}); }, HistoryCommand::ode,
         "y = none, x = none from 0 to 1, step 0.1, initial y 0", nullptr,
         "Choose the y variable (or the x variable) of dy/dx = f(x, y)", {}, false},
        {"simplify", "x+x", [](Workbench& w) { return w.simplify(); }, HistoryCommand::simplify, "", nullptr, nullptr,
         {}, false},
        {"plot", "x^2",
         [](Workbench& w) {
             PlotRequest request;
             // An unconfirmed request counts as a cancelled plot and would add no entry.
             request.confirmed = true;
             request.graph.varmin = -2;
             request.graph.varmax = 3;
             request.variable = 1;
             request.values = {0};
             return w.plot(request).result;
         },
         HistoryCommand::plot, "x from -2 to 3", nullptr, nullptr, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new workbench for each row makes the entered equation number 1, an added one number 2,
        // and the entry index 0.
        Workbench w;
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        // Taken before the command runs, because simplify rewrites equation 1 in place while the
        // entry must keep the text it started from.
        const QString text_before = QString::fromStdString(w.current_equation()->text);
        const CommandResult r = row.run(w);
        // Failed commands are recorded as well, so this holds for the error rows too.
        ASSERT_EQ(w.results().size(), 1);
        const HistoryEntry& e = w.results().at(0);
        EXPECT_EQ(e.command, row.command);
        EXPECT_EQ(e.equation, 1);
        EXPECT_EQ(e.equation_text, text_before);
        // The workbench has not been saved or opened from a file, so there is no name to record.
        EXPECT_TRUE(e.document.isEmpty());
        EXPECT_TRUE(e.radians);
        // The time is taken inside the command, so it can be a little earlier than now; five
        // seconds leave room for a slow machine.
        EXPECT_LE(e.time.secsTo(QDateTime::currentDateTimeUtc()), 5);
        EXPECT_EQ(parameters(e), QString::fromUtf8(row.parameters));
        EXPECT_EQ(e.error, row.error ? QString::fromUtf8(row.error) : QString());
        EXPECT_EQ(e.error, r.error);
        EXPECT_EQ(e.notices, row.notices);
        // A function made from nullptr is empty and converts to false, which marks a row without a
        // value. The check must stop the test on a mismatch, as the value is dereferenced next.
        ASSERT_EQ(e.value.has_value(), static_cast<bool>(row.value));
        if (row.value) {
            // Equal to the last bit: the history must hold the engine's double itself, not one
            // rounded for display.
            EXPECT_TRUE(same_bits(*e.value, row.value())) << e.value.value_or(0);
        }
        if (row.adds_equation) {
            EXPECT_EQ(e.result_equation, 2);
            EXPECT_EQ(e.result_text, QString::fromStdString(w.equation(2)->text));
        } else if (row.command == HistoryCommand::simplify) {
            EXPECT_EQ(e.result_equation, 1);
            EXPECT_EQ(e.result_text, QString::fromStdString(w.equation(1)->text));
            // Guards the row itself: if x+x were left as it is, the check of the result text would
            // prove nothing.
            EXPECT_NE(e.result_text, e.equation_text);
        } else {
            // Equation numbers start at 1, so 0 says that the result is not an equation.
            EXPECT_EQ(e.result_equation, 0);
        }
    }
}

TEST(WorkbenchResults, StepUsedIsTheMethods) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("x^2")).done);
    // Simpson's rule needs an even number of intervals: 0.3 cannot stay.
    ASSERT_TRUE(w.integrate({1, 0, 1, 0.3, {}}).done);
    // The same integral straight from the engine gives the step the entry has to report.
    const IntegralResult simpson = integrate(*parsed("x^2"), 1, {0, 1, 0.3, 0.001});
    const HistoryEntry& e = w.results().at(0);
    ASSERT_TRUE(e.step_used.has_value());
    EXPECT_TRUE(same_bits(*e.step_used, simpson.step_used));
    // 1 / 0.3 is about 3.33 intervals, so the requested step cannot be the one used. Without this
    // check the test would pass even if the entry merely copied the request.
    EXPECT_NE(*e.step_used, 0.3);
    // The changed step is also told to the user as a notice.
    EXPECT_EQ(e.notices.size(), 1);
    EXPECT_EQ(parameters(e), QStringLiteral("x from 0 to 1, step 0.3 (step used %1)").arg(exact_text(simpson.step_used)));

    ASSERT_TRUE(w.enter(QStringLiteral("x*y")).done);
    ASSERT_TRUE(w.solve_ode({1, 2, 0, 1, 0.3, 1, {}}).done);
    // x is variable 1 and y variable 2, as in the request above; the final 1 is the initial y.
    const OdeResult runge_kutta = solve_ode(*parsed("x*y"), 1, 2, {0, 1, 0.3, 0.001}, 1);
    ASSERT_TRUE(w.results().at(1).step_used.has_value());
    EXPECT_TRUE(same_bits(*w.results().at(1).step_used, runge_kutta.step_used));
    // Here too 0.3 does not divide the interval from 0 to 1 into whole steps.
    EXPECT_NE(*w.results().at(1).step_used, 0.3);
}

// An entry stands for a calculation that gave a result or an error. One that the user breaks off
// gives neither, though its command also reports that it was not done.
TEST(WorkbenchResults, AStopOrACancelAddsNoEntry) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("x^2")).done);
    PlotRequest cancelled;
    cancelled.confirmed = false;
    EXPECT_FALSE(w.plot(cancelled).result.done);
    // This runner throws before it calls the work it was handed, so no integral is computed.
    // ERR_NONE marks a stop; a real error, such as a division by zero, would be recorded.
    w.set_calculation_runner([](TranslatableText, const std::function<void(WorkMonitor&)>&) { throw error_struct(ERR_NONE); });
    EXPECT_FALSE(w.integrate({1, 0, 1, 0.5, {}}).done);
    EXPECT_TRUE(w.results().empty());
}

// The entry holds the angle setting in force when the command ran, and its parameters name the
// unit when it is degrees.
TEST(WorkbenchResults, EntriesKeepTheDocumentAndTheAngle) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("sin(x)")).done);
    ASSERT_TRUE(w.toggle_angle().done);
    ASSERT_TRUE(w.enter(QStringLiteral("sin(x)")).done);
    ASSERT_TRUE(w.evaluate(EvaluateRequest{{90}, {}}).done);
    const HistoryEntry& e = w.results().at(0);
    EXPECT_FALSE(e.radians);
    EXPECT_EQ(e.equation, 2);
    // In radians the text would end after the value, as in "x = 3".
    EXPECT_EQ(parameters(e), QStringLiteral("x = 90, degrees"));
    // The sine of 90 degrees is exactly 1; 90 taken as radians would give about 0.894.
    EXPECT_EQ(*e.value, 1.0);
}

TEST(WorkbenchResults, RowsShowAndCopy) {
    Workbench w;
    // Takes number 1, so that the rows below must show the entry's own equation number, 2.
    ASSERT_TRUE(w.enter(QStringLiteral("7")).done);
    ASSERT_TRUE(w.enter(QStringLiteral("x^2-2")).done);
    ASSERT_TRUE(w.find_root({1, -1, 1, 0.001, {}}).done);
    const HistoryEntry& e = w.results().at(0);
    const QString eq = e.equation_text;
    const QString notice = QStringLiteral("  (The root found lies outside the interval -1 to 1)");
    ASSERT_TRUE(e.value);
    // The shown row and the copied row differ in the number alone: the first has it as the
    // workbench formats results, the second with all the digits needed to read the same double
    // back.
    EXPECT_EQ(w.shown_row(0), QStringLiteral("2  Find Root  %1  x in -1 to 1, accuracy 0.001  →  %2").arg(eq, w.format_result(*e.value)) + notice);
    EXPECT_EQ(w.copy_row(0), QStringLiteral("2  Find Root  %1  x in -1 to 1, accuracy 0.001  →  %2").arg(eq, exact_text(*e.value)) + notice);
    // Copying the value gives the number without the rest of the row, so it can be read back as it
    // stands.
    EXPECT_TRUE(same_bits(*read_exact(copy_value_text(e)), *e.value));

    // The equation changes, then goes.
    ASSERT_TRUE(w.edit(QStringLiteral("x^2-3")).done);
    // The state is worked out from the equations as they are when asked: the same entry gives
    // changed now and gone after the deletion below.
    EXPECT_EQ(w.entry_equation(e), EntryEquation::changed);
    EXPECT_TRUE(w.shown_row(0).endsWith(QStringLiteral("  [equation 2 has changed since]")));
    ASSERT_TRUE(w.delete_current().done);
    EXPECT_EQ(w.entry_equation(e), EntryEquation::gone);
    EXPECT_TRUE(w.shown_row(0).endsWith(QStringLiteral("  [equation 2 is gone]")));

    // An error and an added equation.
    ASSERT_TRUE(w.enter(QStringLiteral("1/x")).done);
    EXPECT_FALSE(w.evaluate(EvaluateRequest{{0}, {}}).done);
    // The error text takes the place of the value after the arrow. Number 2 was freed by the
    // deletion and is used again for 1/x.
    EXPECT_EQ(w.copy_row(1), QStringLiteral("2  Evaluate  %1  x = 0  →  Divide by zero error").arg(w.results().at(1).equation_text));
    // A failed command has no value to copy, and its error is not offered in its place.
    EXPECT_TRUE(copy_value_text(w.results().at(1)).isEmpty());
    ASSERT_TRUE(w.differentiate({1}).done);
    // For a command that adds an equation, the text of that equation is what gets copied.
    EXPECT_EQ(copy_value_text(w.results().at(2)), QString::fromStdString(w.equation(3)->text));
    EXPECT_TRUE(w.copy_row(2).endsWith(QStringLiteral("→  equation 3: ") + QString::fromStdString(w.equation(3)->text)));
}

// Runs a command, disturbs the state it depends on, then repeats it from its entry. The result
// must match to the last bit, and the settings and variable values must be as the first run left
// them.
TEST(WorkbenchResults, RunAgainRepeatsTheRecordedCommandExactly) {
    struct Row {
        const char* name;
        const char* equation;
        std::function<CommandResult(Workbench&)> run;
        // The range and step are compared just for the commands that set them: evaluate would find
        // the 5 to 9 of the calculation in between, and find root its step of 0.5.
        bool sets_range;  ///< the command writes its range into the settings
        bool sets_step;
    };
    const Row rows[] = {
        {"evaluate", "sin(x)*y", [](Workbench& w) { return w.evaluate(EvaluateRequest{{0.7, 1.0 / 3}, {}}); }, false,
         false},
        {"integrate", "exp(-x^2)*y", [](Workbench& w) { return w.integrate({1, 0, 1.7, 0.01, {0, 2.5}}); }, true,
         true},
        {"find root", "cos(x)-x*y", [](Workbench& w) { return w.find_root({1, 0, 1, 1e-12, {0, 1.25}}); }, true,
         false},
        {"ode", "x*y", [](Workbench& w) { return w.solve_ode({1, 2, 0, 1.3, 0.07, 0.9, {}}); }, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Workbench w;
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        const CommandResult first = row.run(w);
        ASSERT_TRUE(first.done) << first.error.toStdString();
        // Copies of the range and the values, taken now because the next calculation overwrites
        // both.
        const CalcRange range = w.settings().calc;
        const std::vector<double> vals = values(*w.current_equation());
        // Another calculation moves the range and the values on, and another
        // equation is selected.
        ASSERT_TRUE(w.integrate({1, 5, 9, 0.5, {4, 4}}).done);
        // Becomes equation 2 and the current one, so that the repeat has to find its way back to
        // equation 1.
        ASSERT_TRUE(w.enter(QStringLiteral("q")).done);
        // The argument is an index into the history, not an equation number.
        const CommandResult again = w.run_again(0);
        ASSERT_TRUE(again.done) << again.error.toStdString();
        // The first run, the calculation in between and the repeat, which adds an entry of its own
        // and leaves the old one alone.
        ASSERT_EQ(w.results().size(), 3);
        EXPECT_TRUE(same_bits(*w.results().at(2).value, *w.results().at(0).value));
        EXPECT_EQ(again.output, first.output);
        EXPECT_EQ(again.log, first.log);
        // Run again selects the equation it ran on.
        EXPECT_EQ(w.current(), 1);
        if (row.sets_range) {
            EXPECT_EQ(w.settings().calc.from, range.from);
            EXPECT_EQ(w.settings().calc.to, range.to);
        }
        if (row.sets_step) {
            EXPECT_EQ(w.settings().calc.step, range.step);
        }
        EXPECT_EQ(values(*w.current_equation()), vals);
    }
}

// An entry refers to its equation by number. Run again uses whatever that number holds now, and
// refuses when the equation or the recorded variable is gone.
TEST(WorkbenchResults, RunAgainOnAChangedOrMissingEquation) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("x^2")).done);
    ASSERT_TRUE(w.integrate({1, 0, 3, 0.5, {}}).done);
    // Entry 1, also recorded for equation 1; the derivative itself becomes equation 2.
    ASSERT_TRUE(w.differentiate({1}).done);
    // The equation as it is now: x^3 integrated over the same range.
    ASSERT_TRUE(w.select(QStringLiteral("1")).done);
    ASSERT_TRUE(w.edit(QStringLiteral("x^3")).done);
    ASSERT_TRUE(w.run_again(0).done);
    EXPECT_EQ(*w.results().entries().back().value, integrate(*parsed("x^3"), 1, {0, 3, 0.5, 0.001}).value);
    // The new entry records the edited text, not the x^2 of the entry it repeats.
    EXPECT_EQ(w.results().entries().back().equation_text, QString::fromStdString(w.equation(1)->text));

    // A constant has no variables, so the recorded variable 1 cannot be found.
    ASSERT_TRUE(w.edit(QStringLiteral("7")).done);
    const CommandResult no_variable = w.run_again(0);
    EXPECT_FALSE(no_variable.done);
    EXPECT_EQ(no_variable.error, QStringLiteral("Equation 1 has no variable 1 now"));
    ASSERT_TRUE(w.delete_all().done);
    // Deleting all equations leaves the history in place, so entry 1 is still there to be asked
    // for.
    const CommandResult gone = w.run_again(1);
    EXPECT_EQ(gone.error, QStringLiteral("Equation 1 no longer exists"));
    // The integral, the derivative and the one repeat that succeeded.
    EXPECT_EQ(w.results().size(), 3) << "a refused Run again adds no entry";
    // An index past the end is refused like any other failure.
    EXPECT_FALSE(w.run_again(99).done);
}

TEST(WorkbenchResults, DeleteClearAndTheBound) {
    // Holds at most three entries; the equation number serves below as a label to tell them apart.
    ResultsHistory history(3);
    std::vector<std::pair<ResultsHistory::Change, int>> heard;
    history.set_listener([&](ResultsHistory::Change c, int i) { heard.emplace_back(c, i); });
    // The first three fill the history. The fourth pushes out 1 and the fifth pushes out 2, which
    // leaves 3, 4 and 5.
    for (int n = 1; n <= 5; ++n) {
        HistoryEntry e;
        e.equation = n;
        history.add(e);
    }
    ASSERT_EQ(history.size(), 3);
    EXPECT_EQ(history.at(0).equation, 3);
    EXPECT_EQ(history.at(2).equation, 5);
    EXPECT_EQ(heard.front(), std::make_pair(ResultsHistory::Change::added, 0));
    // Dropping the oldest entry shifts the index of all the others, so a listener is told to start
    // afresh, with -1 for no single index.
    EXPECT_EQ(heard.back(), std::make_pair(ResultsHistory::Change::reset, -1));
    // Takes out the middle entry, 4, so 5 moves down to index 1.
    EXPECT_TRUE(history.remove(1));
    EXPECT_EQ(heard.back(), std::make_pair(ResultsHistory::Change::removed, 1));
    EXPECT_EQ(history.at(1).equation, 5);
    // Two entries are left, so index 2 is now just past the end.
    EXPECT_FALSE(history.remove(2));
    EXPECT_FALSE(history.remove(-1));
    history.clear();
    EXPECT_TRUE(history.empty());
}

TEST(WorkbenchResults, OpenClearsTheOutputPane) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("2+3")).done);
    const QString name = QDir::temp().filePath(QStringLiteral("results_open_test.zym"));
    ASSERT_TRUE(w.save(name).done);
    const CommandResult opened = w.open(name);
    // Removed before the result is checked, so that a failed open does not leave the file in the
    // shared temporary folder.
    QFile::remove(name);
    ASSERT_TRUE(opened.done);
    // An empty text compares equal to a null QString, so either one passes.
    EXPECT_EQ(opened.output, QString());
}
