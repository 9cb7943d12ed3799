// One table per calculation command on the workbench: the request a dialog
// returns, then the output pane's text or the error, the log lines, the
// list and what stays in the document's calculation range. The window's
// tests only check that the dialogs give these requests and that the
// result is shown.
#include <cmath>
#include <memory>
#include <string>

#include "engine/numeric/find_root.h"
#include "engine/print/number_format.h"
#include "engine/numeric/ode.h"
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

/// The output pane's text for a value, at the default figures.
QString shown(double value) {
    // Default Settings stand in for the workbench's own, so the text matches only while the
    // workbench under test still has its default figures and notation.
    const Settings s;
    return QString::fromStdString(format_number(value, s.sigfig, s.scinot));
}

// Exact comparison works because the expected fields are copied from the request or from the
// earlier settings, with no arithmetic in between.
bool same_range(const CalcRange& a, const CalcRange& b) {
    return a.from == b.from && a.to == b.to && a.step == b.step && a.acc == b.acc;
}

/// A copy of an equation made by a parser of its own, to compute what the
/// workbench should give independently.
std::unique_ptr<Equation> parsed(const char* text) {
    // One parser serves all calls. The caller owns the tree it gets, so a test can run the engine
    // on it without touching the workbench's equation.
    static EqnParser parser;
    return std::unique_ptr<Equation>(parser.parse(text));
}

}  // namespace

// Evaluate reads the variable values already in the equation and adds nothing to the list, whether
// it succeeds or fails.
TEST_F(WorkbenchTest, EvaluateTable) {
    struct Row {
        const char* equation;
        double x;  ///< the first variable's value before the command
        const char* output;
        const char* error;
        const char* log;
    };
    // The failing rows fail through their value of x: at 3, 1/(x-3) divides by 3 - 3 = 0 and
    // sqrt(x-4) gets -1.
    const Row rows[] = {
        {"2+3", 0, "5", nullptr, "Evaluate equation 2 =5\n"},
        {"x^2", 3, "9", nullptr, "Evaluate equation 2 =9\n"},
        {"x^2", 0.5, "0.25", nullptr, "Evaluate equation 2 =0.25\n"},
        {"1/(x-3)", 3, nullptr, "Divide by zero error", ""},
        {"sqrt(x-4)", 3, nullptr, "Function argument out of range : sqrt ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        Workbench w;
        // The 7 entered first makes the equation under test number 2, the number the log lines
        // name; a command that took the first equation would give 7.
        ASSERT_TRUE(w.enter(QStringLiteral("7")).done);
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        // 2+3 has no variables, so variables[0] must not be touched for that row.
        if (w.current_equation()->variable_count() > 0) w.current_equation()->variables[0]->value = row.x;
        const CommandResult r = w.evaluate();
        EXPECT_EQ(r.done, row.error == nullptr);
        // A failed command leaves the output without a value, which differs from an empty text,
        // hence the comparison with nullopt.
        EXPECT_EQ(r.output, row.output ? std::optional<QString>(QString::fromUtf8(row.output)) : std::nullopt);
        EXPECT_EQ(r.error, row.error ? QString::fromUtf8(row.error) : QString());
        EXPECT_EQ(r.log, QString::fromUtf8(row.log));
        EXPECT_EQ(w.equation_count(), 2);
    }
}

// The confirmed range has to be in the settings after success and failure alike, so that check
// does not depend on the row's result.
TEST_F(WorkbenchTest, IntegrateTable) {
    struct Row {
        const char* name;
        const char* equation;
        // In order: the variable's number, from, to, step and the values of the equation's
        // variables. Variables are numbered from 1 in order of appearance, so number 2 in y*x is
        // x; with y = 3 the integral of 3x over 0 to 2 is 6.
        IntegrateRequest request;
        const char* output;
        const char* error;
        const char* log;
    };
    // The range -1 to 1 with step 0.5 has 0 among its points, so 1/x fails inside the range and
    // the message names no end. A step of 1e-12 over a range of 1 would need 1E12 intervals, which
    // is refused.
    const Row rows[] = {
        // Simpson is exact for x^2.
        {"x^2 on [0, 3]", "x^2", {1, 0, 3, 0.5, {}}, "9", nullptr, "Integrate equation 1 =9\n"},
        {"second variable", "y*x", {2, 0, 2, 0.25, {3, 0}}, "6", nullptr, "Integrate equation 1 =6\n"},
        // An engine error: the confirmed range stays, nothing is shown or logged.
        {"divide by zero", "1/x", {1, -1, 1, 0.5, {}}, nullptr, "Divide by zero error", ""},
        {"refused as too long", "x^2", {1, 0, 1, 1e-12, {}}, nullptr,
         "Loss of precision : step too small for the range: the calculation would take minutes, at x = 0, an end of "
         "the interval",
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Workbench w;
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        // Copied before the command runs, because the command overwrites from, to and step. The
        // expected accuracy comes from this copy, as an integrate request carries none.
        const CalcRange before = w.settings().calc;
        const CommandResult r = w.integrate(row.request);
        EXPECT_EQ(r.done, row.error == nullptr);
        EXPECT_EQ(r.output, row.output ? std::optional<QString>(QString::fromUtf8(row.output)) : std::nullopt);
        EXPECT_EQ(r.error, row.error ? QString::fromUtf8(row.error) : QString());
        EXPECT_EQ(r.log, QString::fromUtf8(row.log));
        const CalcRange kept{row.request.from, row.request.to, row.request.step, before.acc};
        EXPECT_TRUE(same_range(w.settings().calc, kept));
    }
}

// Find Root leaves the root in the equation's variable, shows it and logs it. A root outside the
// range is still a result, only with a remark.
TEST_F(WorkbenchTest, FindRootTable) {
    const QString outside = QStringLiteral("The root found lies outside the interval %1 to %2");
    const QString euler = QStringLiteral("e is a variable here (its value is 0); Euler's number is exp(1)");
    struct Row {
        const char* equation;
        RootRequest request;
        double root;           ///< NAN: the engine's own answer for the range
        const char* error;     ///< null: a result
        QStringList notices;   ///< remarks shown with the result, in order
    };
    // The range -5 to 5 holds both 2 and -2, so that row accepts whichever root the engine gives.
    // In x - e the variable e is 0, which puts the root at 0, outside 2 to 3, and so brings both
    // remarks.
    const Row rows[] = {
        {"x^2-4", {1, 0, 5, 1e-6, {}}, NAN, nullptr, {}},
        {"x^2-4", {1, -5, 5, 1e-8, {}}, NAN, nullptr, {}},
        {"x^2+1", {1, 0, 1, 1e-6, {}}, NAN, "Are you sure there is a root in the interval", {}},
        // The value found is set and shown all the same, with a remark.
        {"cos x - x", {1, 2, 3, 1e-9, {}}, 0.7390851332, nullptr, {outside.arg(2).arg(3)}},
        {"sin x / x", {1, 2, 3, 1e-9, {}}, 3.1415926536, nullptr, {outside.arg(2).arg(3)}},
        {"x^2 - 100", {1, 0, 1, 1e-9, {}}, 10.0, nullptr, {outside.arg(0).arg(1)}},
        {"x^2 - 4", {1, 0, 5, 1e-9, {}}, 2.0, nullptr, {}},
        // Two remarks on one result, in the order they were made.
        {"x - e", {1, 2, 3, 1e-9, {0, 0}}, 0.0, nullptr, {euler, outside.arg(2).arg(3)}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        Workbench w;
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        const CalcRange before = w.settings().calc;
        const CommandResult r = w.find_root(row.request);
        // Find Root keeps the range and the accuracy, never the step.
        const CalcRange kept{row.request.from, row.request.to, before.step, row.request.accuracy};
        // Checked ahead of the error branch, so x^2+1, which has no real root, must leave its
        // range and accuracy in the settings too.
        EXPECT_TRUE(same_range(w.settings().calc, kept));
        if (row.error != nullptr) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(r.error, QString::fromUtf8(row.error));
            EXPECT_FALSE(r.output.has_value());
            EXPECT_TRUE(r.log.isEmpty());
            continue;
        }
        ASSERT_TRUE(r.done) << r.error.toStdString();
        double root = row.root;
        // This is the engine's free function, not the workbench's command, run with the same
        // bounds and accuracy on a separate copy of the equation.
        if (std::isnan(root)) root = find_root(*parsed(row.equation), 1, kept.from, kept.to, kept.acc);
        const double found = w.equation(1)->variable_value(1);
        EXPECT_NEAR(found, root, 1e-6);
        // The text is formatted from the value found, not from the expected root: the two may
        // differ by almost 1e-6, which can change the digits shown.
        EXPECT_EQ(r.output, shown(found));
        EXPECT_EQ(r.log, QStringLiteral("Root of equation 1 in the range %1 < x < %2 =")
                                 .arg(row.request.from)
                                 .arg(row.request.to) +
                             shown(found) + QStringLiteral("\n"));
        EXPECT_EQ(r.notices, row.notices);
        if (!row.notices.isEmpty()) {
            ASSERT_TRUE(r.notice_caption.has_value());
            EXPECT_STREQ(r.notice_caption->english, "Find Root");
        }
    }
}

// Differentiate appends the derivative, selects it and logs it, but gives no output text. A
// function it cannot differentiate leaves the list and the selection as they were.
TEST_F(WorkbenchTest, DifferentiateTable) {
    struct Row {
        const char* equation;
        int variable;
        bool simplify_results;
        const char* derivative;  ///< the new equation's text; null: the engine's own
        const char* error;
    };
    const Row rows[] = {
        {"x^3*y", 2, false, nullptr, nullptr},
        {"x*exp(x)*sin(x)", 1, true, "x * exp x * sin x + x * exp x * cos x + exp x * sin x", nullptr},
        {"abs(x)+1", 1, false, nullptr, "Unable to differentiate function : abs "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        Workbench w;
        // Two equations before the source and one after it make it number 3 of 4. The derivative
        // as number 5 then proves that it is appended, not inserted behind its source.
        for (const char* t : {"a+1", "b+2"}) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done);
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        ASSERT_TRUE(w.enter(QStringLiteral("c")).done);
        w.set_current(3);
        // The option is off in a new workbench, so one toggle turns it on.
        if (row.simplify_results) w.toggle_simplify_results();
        const QStringList before = texts(w);
        const CommandResult r = w.differentiate({row.variable});
        EXPECT_FALSE(r.output.has_value());
        if (row.error != nullptr) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(r.error, QString::fromUtf8(row.error));
            EXPECT_EQ(texts(w), before);
            EXPECT_EQ(w.current(), 3);
            EXPECT_TRUE(r.log.isEmpty());
            continue;
        }
        ASSERT_TRUE(r.done) << r.error.toStdString();
        ASSERT_EQ(w.equation_count(), 5);
        EXPECT_EQ(w.current(), 5);
        // The list of texts counts from 0, so index 4 is equation 5.
        const QString text = texts(w).value(4);
        if (row.derivative != nullptr) {
            EXPECT_EQ(text, QString::fromUtf8(row.derivative));
        }
        // The request counts variables from 1 and the vector from 0: variable 2 of x^3*y is
        // variables[1], y. The two-text form of arg fills both places in one pass, so nothing
        // inside the first text is taken for a place.
        EXPECT_EQ(r.log, QStringLiteral("Differentiate equation 3 with respect to %1\nEquation 5 = %2\n")
                             .arg(QString::fromStdString(std::string(w.equation(3)->variables[row.variable - 1]->name)), text));
        EXPECT_EQ(w.equation(5)->radians, w.settings().radians);
    }
}

// The derivatives by meaning: d/dy of x^3*y is x^3, and the simplified
// derivative of x*exp(x)*sin(x) is the product rule's.
TEST_F(WorkbenchTest, DerivativesHaveTheirMeaning) {
    enter_all({"x^3*y", "x*exp(x)*sin(x)"});
    bench.set_current(1);
    ASSERT_TRUE(bench.differentiate({2}).done);
    Equation* d = bench.equation(3);
    // The derivative still lists two variables although its value depends on x alone; with x = 2
    // it must give 2^3 = 8, whatever y holds.
    ASSERT_EQ(d->variable_count(), 2);
    d->variables[0]->value = 2;
    EXPECT_EQ(d->evaluate(), 8.0);
    for (const bool simplified : {false, true}) {
        // The toggle flips the option, so the order false, true matters: the first pass runs with
        // it off, the second with it on.
        if (simplified) bench.toggle_simplify_results();
        // Needed in both passes, since each derivative is selected as soon as it is appended.
        bench.set_current(2);
        ASSERT_TRUE(bench.differentiate({1}).done);
        Equation* product = bench.current_equation();
        product->variables[0]->value = 0.7;
        // The product rule on x * e^x * sin x gives e^x * (sin x + x * sin x + x * cos x), taken
        // here at x = 0.7.
        const double expected = std::exp(0.7) * (std::sin(0.7) + 0.7 * std::sin(0.7) + 0.7 * std::cos(0.7));
        EXPECT_NEAR(product->evaluate(), expected, 1e-12 * expected) << simplified;
    }
}

TEST_F(WorkbenchTest, PowerSeriesTable) {
    struct Row {
        const char* equation;
        // In order: the variable's number, the number of terms and the variable values. The value
        // of the series variable is the point to expand about, so {0, 2} means about x = 0 with y
        // = 2.
        SeriesRequest request;
        const char* error;
        const char* log_point;  ///< the point as the log line names it
    };
    const Row rows[] = {
        {"exp(x)*y", {1, 4, {0, 2}}, nullptr, "x = 0"},
        {"abs(x)", {1, 2, {-2}}, "Unable to differentiate function : abs ", nullptr},
        // The point 0 put into the derivative of ln x divides by zero.
        {"ln(x)", {1, 3, {0}}, "Function value out of range : ln ", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        Workbench w;
        // Makes the source equation number 2 and an appended series number 3.
        ASSERT_TRUE(w.enter(QStringLiteral("q")).done);
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        const QStringList before = texts(w);
        const CommandResult r = w.power_series(row.request);
        EXPECT_FALSE(r.output.has_value());
        if (row.error != nullptr) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(r.error, QString::fromUtf8(row.error));
            EXPECT_EQ(texts(w), before);
            EXPECT_EQ(w.current(), 2);
            EXPECT_TRUE(r.log.isEmpty());
            continue;
        }
        ASSERT_TRUE(r.done) << r.error.toStdString();
        ASSERT_EQ(w.equation_count(), 3);
        EXPECT_EQ(w.current(), 3);
        const QString text = texts(w).value(2);
        EXPECT_EQ(r.log, QStringLiteral("Power series of equation 2 about %1\nEquation 3 = %2\n")
                             .arg(QString::fromUtf8(row.log_point), text));
    }
    // By meaning: 2 * (1 + x + x^2/2 + x^3/6) at x = 0.5.
    enter_all({"exp(x)*y"});
    // Four terms end at x^3, and y = 2 becomes the factor 2 of the expected value.
    ASSERT_TRUE(bench.power_series({1, 4, {0, 2}}).done);
    Equation* series = bench.current_equation();
    series->variables[0]->value = 0.5;
    EXPECT_NEAR(series->evaluate(), 2 * (1 + 0.5 + 0.125 + 0.125 / 6), 1e-9);
}

// The expected y comes from the engine's solver, run on a separately parsed equation with the same
// range and initial value.
TEST_F(WorkbenchTest, OdeTable) {
    struct Row {
        const char* equation;
        // In order: the x variable, the y variable, from, to, step, the initial y and the variable
        // values. The number 0 means that the equation has no variable in that role, which the log
        // line prints as NULL.
        OdeRequest request;
        const char* error;
        const char* first_line;
    };
    const Row rows[] = {
        {"y", {0, 1, 0, 1, 0.1, 1, {}}, nullptr, "Numerical solution of dy/dx = equation 1 ('y' = y, 'x' =  NULL)"},
        {"x+y", {1, 2, 0, 2, 0.01, -1, {}}, nullptr, "Numerical solution of dy/dx = equation 1 ('y' = y, 'x' = x)"},
        {"1/x", {1, 0, 0, 1, 0.1, 0, {}}, "Divide by zero error : at x = 0, an end of the interval", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.equation);
        Workbench w;
        ASSERT_TRUE(w.enter(QString::fromUtf8(row.equation)).done);
        const CalcRange before = w.settings().calc;
        const CommandResult r = w.solve_ode(row.request);
        // The initial y value is never kept: the accuracy is back in every case.
        EXPECT_EQ(w.settings().calc.acc, before.acc);
        // Reached by the failing row as well: 1/x stops at its first point, yet its range stays in
        // the settings.
        EXPECT_TRUE(same_range(w.settings().calc, {row.request.from, row.request.to, row.request.step, before.acc}));
        if (row.error != nullptr) {
            EXPECT_FALSE(r.done);
            EXPECT_EQ(r.error, QString::fromUtf8(row.error));
            EXPECT_TRUE(r.log.isEmpty());
            continue;
        }
        ASSERT_TRUE(r.done) << r.error.toStdString();
        const CalcRange used{row.request.from, row.request.to, row.request.step, before.acc};
        const double y = solve_ode(*parsed(row.equation), row.request.x_variable, row.request.y_variable, used,
                                   row.request.initial_y)
                             .value;
        // Comparing texts is enough here, as both values come from the same solver with the same
        // input.
        EXPECT_EQ(r.output, shown(y));
        EXPECT_EQ(r.log, QString::fromUtf8(row.first_line) + QStringLiteral("\n from %1 to %2 =")
                                                                   .arg(row.request.from)
                                                                   .arg(row.request.to) +
                             shown(y) + QStringLiteral("\n"));
    }
}

// The initial y is remembered per equation, apart from the calculation range: solving equation 1
// must offer nothing for equation 2.
TEST_F(WorkbenchTest, OdeOffersTheLastInitialYOfTheSameEquation) {
    enter_all({"x+y", "y"});
    EXPECT_FALSE(bench.last_initial_y(*bench.equation(1)).has_value());
    bench.set_current(1);
    ASSERT_TRUE(bench.solve_ode({1, 2, 0, 1, 0.1, 2.5, {}}).done);
    // An optional without a value is unequal to 2.5, so this also checks that something was
    // remembered.
    EXPECT_EQ(bench.last_initial_y(*bench.equation(1)), 2.5);
    EXPECT_FALSE(bench.last_initial_y(*bench.equation(2)).has_value());
}
