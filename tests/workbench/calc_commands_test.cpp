// The calculation commands on the workbench, with the requests their
// dialogs return: results, log lines, what stays in the settings, and the
// refusals before a dialog would open.
#include <cmath>

#include "engine/tree/error.h"
#include "engine/tree/work_monitor.h"
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

// An empty refusal means that the command may go on. The first check runs on an empty list, where
// having no equation outranks the messages about variables.
TEST_F(WorkbenchTest, RefusalsBeforeTheDialog) {
    struct Row {
        Calculation calculation;
        const char* message;
    };
    // The first five calculations need a variable to work on. Evaluate, ode and plot also accept a
    // constant such as 2+3, so their refusal is empty.
    const Row rows[] = {
        {Calculation::set_variables, "No variables in this equation"},
        {Calculation::integrate, "No variable to integrate with"},
        {Calculation::find_root, "No variable to find root with"},
        {Calculation::differentiate, "No variable to differentiate with"},
        {Calculation::power_series, "No variables to create power series in"},
        {Calculation::evaluate, ""},
        {Calculation::ode, ""},
        {Calculation::plot, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(bench.refusal(row.calculation), QStringLiteral("No equation selected"));
    enter_all({"2+3"});
    for (const Row& row : rows) EXPECT_EQ(bench.refusal(row.calculation), QString::fromUtf8(row.message));
}

TEST_F(WorkbenchTest, ResultsAndTheirLogLines) {
    enter_all({"x*x", "2*x - 1"});
    // None of the four commands adds an equation or moves the selection, so choosing equation 2
    // once serves all rows.
    bench.set_current(2);
    struct Row {
        const char* name;
        // The command is stored and run only inside the loop, so the rows run in table order and
        // each under its own trace.
        std::function<CommandResult()> command;
        const char* output;
        const char* log;
    };
    // By hand for 2x - 1: the integral over 0 to 2 is 4 - 2 = 2, the root is 0.5, and the solution
    // x^2 - x from y(0) = 0 reaches 2 at x = 2. Evaluate must come first: its -1 needs x still at
    // 0, and Find Root leaves the root in x.
    const std::vector<Row> rows = {
        {"evaluate", [&] { return bench.evaluate(); }, "-1", "Evaluate equation 2 =-1\n"},
        {"integrate", [&] { return bench.integrate({1, 0, 2, 0.1, {}}); }, "2", "Integrate equation 2 =2\n"},
        {"root", [&] { return bench.find_root({1, -1, 1, 1e-9, {}}); }, "0.5",
         "Root of equation 2 in the range -1 < x < 1 =0.5\n"},
        {"ode", [&] { return bench.solve_ode({1, 0, 0, 2, 0.01, 0, {}}); }, "2",
         "Numerical solution of dy/dx = equation 2 ('y' =  NULL, 'x' = x)\n from 0 to 2 =2\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandResult r = row.command();
        ASSERT_TRUE(r.done) << r.error.toStdString();
        ASSERT_TRUE(r.output.has_value());
        EXPECT_EQ(*r.output, QString::fromUtf8(row.output));
        EXPECT_EQ(r.log, QString::fromUtf8(row.log));
    }
}

// The three commands run on one bench, so each check also shows what a command left alone from the
// one before it.
TEST_F(WorkbenchTest, ConfirmedParametersStayInTheSettings) {
    enter_all({"x - 0.25"});
    // Taken before the first command, to show that Integrate does not touch the accuracy.
    const CalcRange start = bench.settings().calc;
    bench.integrate({1, -2, 3, 0.5, {}});
    EXPECT_EQ(bench.settings().calc.from, -2);
    EXPECT_EQ(bench.settings().calc.to, 3);
    EXPECT_EQ(bench.settings().calc.step, 0.5);
    EXPECT_EQ(bench.settings().calc.acc, start.acc);

    // Find Root edits the accuracy, never the step.
    bench.find_root({1, -1, 1, 1e-6, {}});
    // The accuracy is the fourth value of the root request; the step of 0.5 is still the one
    // Integrate stored.
    EXPECT_EQ(bench.settings().calc.acc, 1e-6);
    EXPECT_EQ(bench.settings().calc.step, 0.5);

    // The ODE's initial y value reaches the solver but is not kept.
    enter_all({"0*x + y"});
    // The term 0*x makes x variable 1 and y variable 2 without changing the slope. The equation is
    // then dy/dx = y with y(0) = 2, whose value at 1 is 2e, about 5.43656.
    const CommandResult r = bench.solve_ode({1, 2, 0, 1, 0.01, 2.0, {}});
    ASSERT_TRUE(r.done);
    EXPECT_NEAR(r.output->toDouble(), 2 * std::exp(1.0), 1e-6);
    // Still Find Root's accuracy, and not the initial y of 2.0.
    EXPECT_EQ(bench.settings().calc.acc, 1e-6);
    EXPECT_EQ(bench.settings().calc.step, 0.01);
}

// The values in a request are set in the equation before the calculation: with y = 2 the integral
// of x + y over 0 to 1 is 0.5 + 2 = 2.5. They stay there afterwards.
TEST_F(WorkbenchTest, RequestValuesReachTheEquation) {
    enter_all({"x + y"});
    const CommandResult r = bench.integrate({1, 0, 1, 0.1, {0, 2}});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(*r.output, QStringLiteral("2.5"));
    EXPECT_EQ(bench.equation(1)->variable_value(2), 2);
}

TEST_F(WorkbenchTest, DerivedEquationsAreAppendedSelectedAndLogged) {
    enter_all({"x", "y", "x*x*x"});
    bench.set_current(3);
    CommandResult r = bench.differentiate({1});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(bench.equation_count(), 4);
    EXPECT_EQ(bench.current(), 4);
    EXPECT_FALSE(r.output.has_value());
    EXPECT_EQ(r.log, QStringLiteral("Differentiate equation 3 with respect to x\nEquation 4 = ") + texts(bench)[3] +
                         QStringLiteral("\n"));

    // The derivative became the current equation, so the source has to be selected again; without
    // this the series would be made of equation 4.
    bench.set_current(3);
    // The value 1 for x is the point of the expansion, which the log line repeats as x = 1.
    r = bench.power_series({1, 3, {1}});
    ASSERT_TRUE(r.done) << r.error.toStdString();
    EXPECT_EQ(bench.current(), 5);
    EXPECT_EQ(r.log, QStringLiteral("Power series of equation 3 about x = 1\nEquation 5 = ") + texts(bench)[4] +
                         QStringLiteral("\n"));
}

// The same derivative is made with the option off, on and off again. The first and third texts
// must agree, which shows that the toggle leaves nothing behind.
TEST_F(WorkbenchTest, SimplifyResultsPassDerivativesThroughSimplify) {
    enter_all({"x^3*sin(x)"});
    EXPECT_FALSE(bench.simplify_results());
    ASSERT_TRUE(bench.differentiate({1}).done);
    // The text with the option off, kept for the comparison at the end.
    const QString tidied = texts(bench)[1];

    const CommandResult toggled = bench.toggle_simplify_results();
    // The toggle is a command that succeeds but writes no log line.
    EXPECT_TRUE(toggled.done);
    EXPECT_TRUE(toggled.log.isEmpty());
    EXPECT_TRUE(bench.simplify_results());
    // Each derivative is selected when it is appended, so equation 1 is chosen again before the
    // next one.
    bench.set_current(1);
    const CommandResult r = bench.differentiate({1});
    ASSERT_TRUE(r.done);
    EXPECT_EQ(texts(bench)[2], QStringLiteral("x^3 * cos x + 3x^2 * sin x"));
    EXPECT_EQ(r.log, QStringLiteral("Differentiate equation 1 with respect to x\nEquation 3 = x^3 * cos x + 3x^2 * sin x\n"));
    // The document settings do not hold it, so New and a loaded document keep it.
    bench.reset_settings();
    EXPECT_TRUE(bench.simplify_results());

    bench.toggle_simplify_results();
    bench.set_current(1);
    ASSERT_TRUE(bench.differentiate({1}).done);
    // Index 3 is equation 4, the third derivative of equation 1.
    EXPECT_EQ(texts(bench)[3], tidied);
}

// The equation is entered before the angle unit changes, yet what is derived from it afterwards
// must carry the document's unit at that time, for derivative and series alike.
TEST_F(WorkbenchTest, DerivedEquationsTakeTheDocumentAngleUnit) {
    enter_all({"sin(x)"});
    bench.toggle_angle();
    ASSERT_TRUE(bench.differentiate({1}).done);
    EXPECT_FALSE(bench.current_equation()->radians);
    bench.set_current(1);
    ASSERT_TRUE(bench.power_series({1, 3, {0}}).done);
    EXPECT_FALSE(bench.current_equation()->radians);
}

// A variable is 0 until it is set, so 1/x divides by zero here without any preparation.
TEST_F(WorkbenchTest, AnEngineErrorChangesNoResultAndNoLog) {
    enter_all({"1/x"});
    const CommandResult r = bench.evaluate();
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.error, QStringLiteral("Divide by zero error"));
    EXPECT_FALSE(r.output.has_value());
    EXPECT_TRUE(r.log.isEmpty());
}

// A stop has to undo what the request had already set, range and variable values, and must not
// appear as a step in the history.
TEST_F(WorkbenchTest, AStoppedCalculationPutsRangeAndValuesBack) {
    enter_all({"x + y"});
    // Set directly and not by a command, so it adds no step to the history. The 4 differs from the
    // default 0, so putting back the values can be told from clearing them.
    bench.equation(1)->variables[1]->value = 4;
    const Settings before = bench.settings();
    // This runner never calls the calculation it is given and throws ERR_NONE at once, the code a
    // cancelled method ends with. The stop therefore needs no second thread and no timing.
    bench.set_calculation_runner([](TranslatableText, const std::function<void(WorkMonitor&)>&) {
        throw error_struct(ERR_NONE);
    });
    // Each field differs from the state before: the range 5 to 6, the step 0.5 and the values 1
    // and 9 would show if they were left behind.
    const CommandResult r = bench.integrate({1, 5, 6, 0.5, {1, 9}});
    EXPECT_FALSE(r.done);
    EXPECT_TRUE(r.error.isEmpty());  // a stop shows no box
    EXPECT_EQ(bench.settings().calc.from, before.calc.from);
    EXPECT_EQ(bench.settings().calc.step, before.calc.step);
    EXPECT_EQ(values(*bench.equation(1)), (std::vector<double>{0, 4}));
    EXPECT_EQ(bench.history().step_count(), 1u);  // the Enter, and no change of values
}

// The log line belongs to the start of the command, before any value is given. A constant equation
// gets the same message as in the refusal table.
TEST_F(WorkbenchTest, SetVariablesLogsBeforeItsDialog) {
    enter_all({"x", "2"});
    bench.set_current(1);
    EXPECT_EQ(bench.begin_set_variables().log, QStringLiteral("Set variables for equation 1\n"));
    bench.set_current(2);
    EXPECT_EQ(bench.begin_set_variables().error, QStringLiteral("No variables in this equation"));
}

// The argument of plot is the number of the plot variable, with 0 for none. One bench goes through
// Cartesian, parametric and polar graphs in turn, so each part starts from the graph settings of
// the one before.
TEST_F(WorkbenchTest, PlotSamplesTheCurrentAndTheSecondEquation) {
    EXPECT_EQ(bench.plot(1).result.error, QStringLiteral("No equation selected"));
    enter_all({"2", "x*x"});
    PlotResult plot = bench.plot(1);
    ASSERT_TRUE(plot.result.done) << plot.result.error.toStdString();
    EXPECT_EQ(plot.table.points.size(), static_cast<std::size_t>(PLOT_POINTS));
    EXPECT_EQ(plot.first_text, texts(bench)[1]);
    // A Cartesian graph without a second equation names none.
    EXPECT_TRUE(plot.second_text.isEmpty());

    // A parametric graph without a second equation takes the current one.
    GraphSettings graph = bench.settings().graph;
    // The settings are fetched as a copy, so a change takes effect only through
    // set_graph_settings.
    graph.parametric = true;
    bench.set_graph_settings(graph);
    plot = bench.plot(1);
    ASSERT_TRUE(plot.result.done) << plot.result.error.toStdString();
    EXPECT_EQ(plot.second_text, plot.first_text);

    // A chosen second equation replaces the fallback to the current one: the text is now that of
    // equation 1, the constant 2.
    bench.set_second_equation(1);
    plot = bench.plot(1);
    ASSERT_TRUE(plot.result.done) << plot.result.error.toStdString();
    EXPECT_EQ(plot.second_text, QStringLiteral("2"));

    // A polar graph needs a plot variable.
    graph.parametric = false;
    // With both parametric and cartesian off the graph is polar.
    graph.cartesian = false;
    bench.set_graph_settings(graph);
    plot = bench.plot(0);
    EXPECT_FALSE(plot.result.done);
    EXPECT_EQ(plot.result.error, QStringLiteral("Variable not found for parametric equation"));
    // A refused plot brings no points that could be drawn by mistake.
    EXPECT_TRUE(plot.table.points.empty());
}

// The language has no constant e: a variable of that name is 0 until set, so
// e^2 is 0. Every calculation on such an equation says how e was read, with
// its result or its error, unless the command gives e its values itself.
TEST_F(WorkbenchTest, AVariableNamedEWithTheValueZeroIsSaid) {
    const QString said = QStringLiteral("e is a variable here (its value is 0); Euler's number is exp(1)");
    struct Row {
        const char* name;
        const char* equation;
        std::function<CommandResult()> command;
        bool done;
        // Independent of done: ln e fails because e is 0, and that is where the remark explains
        // the error.
        bool noted;
    };
    // No remark is due when e is not 0, or when the command itself runs over e as its variable. In
    // x - e the range -1 to 1 contains the root 0, so the remark about e stands alone there. The
    // name ee is a different variable.
    const std::vector<Row> rows = {
        {"evaluate e^2", "e^2", [&] { return bench.evaluate(); }, true, true},
        {"evaluate an error", "ln e", [&] { return bench.evaluate(); }, false, true},
        {"evaluate e set to 2", "e^2", [&] {
             // Index 0 is e, the only variable. Once it is 2 the remark no longer applies.
             bench.current_equation()->variable_at(0)->value = 2;
             return bench.evaluate();
         }, true, false},
        // From 1: at 0, 0^x jumps from 1 to 0 and the integral is doubtful.
        {"integrate over x", "e^x", [&] { return bench.integrate({2, 1, 2, 0.1, {0, 0}}); }, true, true},
        {"integrate over e", "e^2", [&] { return bench.integrate({1, 0, 1, 0.1, {0}}); }, true, false},
        {"root in x", "x - e", [&] { return bench.find_root({1, -1, 1, 1e-9, {0, 0}}); }, true, true},
        {"derivative in e", "e^2", [&] { return bench.differentiate({1}); }, true, false},
        {"series in x", "e^x", [&] { return bench.power_series({2, 3, {0, 0}}); }, true, true},
        {"ode in y", "e*y", [&] { return bench.solve_ode({0, 2, 0, 1, 0.1, 1, {0, 0}}); }, true, true},
        {"ode in e", "e*y", [&] { return bench.solve_ode({1, 2, 0, 1, 0.1, 1, {0, 0}}); }, true, false},
        {"plot over x", "e^x", [&] { return bench.plot(2).result; }, true, true},
        {"plot over e", "e^2", [&] { return bench.plot(1).result; }, true, false},
        {"another name", "ee^2", [&] { return bench.evaluate(); }, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The equation entered last is the current one, on which the row's command works.
        enter_all({row.equation});
        const CommandResult r = row.command();
        EXPECT_EQ(r.done, row.done) << r.error.toStdString();
        // The whole list is compared, so a repeated or additional remark fails the row too.
        EXPECT_EQ(r.notices, row.noted ? QStringList{said} : QStringList{});
    }
}

// Simpson and Runge-Kutta keep their step rules (a step that divides the
// range evenly, at least the one asked) and say the step they used when it
// is not the one asked; a value whose estimated error is a large part of
// its scale says so, naming where the integrand or the solution was
// largest; a value that is not a finite number says that.
TEST_F(WorkbenchTest, CalculationsSayWhatTheyDidAndWhatIsDoubtful) {
    struct Row {
        const char* name;
        const char* equation;
        // Applies to the result and to the step named in a remark: at three figures the step 1/6
        // reads 0.167.
        int sig_figs;
        std::function<CommandResult()> command;
        const char* output;  // null: a number that means nothing (the integral diverges)
        QStringList notices;
    };
    // Simpson needs an even number of intervals: 3 / 0.4 = 7.5 becomes 6, step 0.5, and 3 / 0.013
    // = 230.8 becomes 230. Runge-Kutta takes any whole number from 1 up, so 1 / 0.3 gives 3 steps.
    // The place named is a sampled point: with step 0.1 from -1, t = 0.6 is the nearest to the
    // pole at 0.56. In the stiff row each step multiplies y by 1 - 10 + 50 - 166.67 + 416.67 =
    // 291, and 291^100 is about 2.45E246.
    const std::vector<Row> rows = {
        {"integrate, step kept", "exp(-x^2)", 8, [&] { return bench.integrate({1, 0, 1, 0.1, {0}}); }, "0.74682495", {}},
        // The range is twice 0.5: the error of the wider step is 3.6E-4.
        {"integrate, step widened", "exp(-x^2)", 8, [&] { return bench.integrate({1, 0, 1, 0.3, {0}}); }, "0.74718043",
         {"Simpson's rule used the step 0.5 (2 intervals over 0 to 1)"}},
        {"integrate, step 0.4 over 3", "x^2", 8, [&] { return bench.integrate({1, 0, 3, 0.4, {0}}); }, "9",
         {"Simpson's rule used the step 0.5 (6 intervals over 0 to 3)"}},
        {"integrate downwards", "x^2", 8, [&] { return bench.integrate({1, 1, 0, 0.3, {0}}); }, "-0.33333333",
         {"Simpson's rule used the step 0.5 (2 intervals over 1 to 0)"}},
        {"integrate, three figures", "x", 3, [&] { return bench.integrate({1, 0, 1, 0.15, {0}}); }, "0.5",
         {"Simpson's rule used the step 0.167 (6 intervals over 0 to 1)"}},
        {"integrate across a pole", "tan x", 8, [&] { return bench.integrate({1, 0, 3, 0.01, {0}}); }, "16.534506",
         {"The value may be wrong: the estimated error is 1.2 (a singularity near x = 1.57?)"}},
        {"integrate in t", "1/(t-0.56)^2", 8, [&] { return bench.integrate({1, -1, 1, 0.1, {0}}); }, nullptr,
         {"The value may be wrong: the estimated error is 1.7 (a singularity near t = 0.6?)"}},
        {"integrate, both remarks", "tan x", 8, [&] { return bench.integrate({1, 0, 3, 0.013, {0}}); }, nullptr,
         {"Simpson's rule used the step 0.013043478 (230 intervals over 0 to 3)",
          "The value may be wrong: the estimated error is 0.4 (a singularity near x = 1.5652174?)"}},
        {"ode, step kept", "y", 8, [&] { return bench.solve_ode({0, 1, 0, 1, 0.1, 1, {0}}); }, "2.7182797", {}},
        {"ode, step narrowed", "x", 8, [&] { return bench.solve_ode({1, 0, 0, 1, 0.3, 0, {0}}); }, "0.5",
         {"Runge–Kutta used the step 0.33333333 (3 steps over 0 to 1)"}},
        {"ode, one step", "x", 8, [&] { return bench.solve_ode({1, 0, 0, 1, 2, 0, {0}}); }, "0.5",
         {"Runge–Kutta used the step 1 (1 step over 0 to 1)"}},
        {"ode through a pole", "tan x", 8, [&] { return bench.solve_ode({1, 0, 0, 3, 0.01, 0, {0}}); }, "3.5730767",
         {"The value may be wrong: the estimated error is 0.86 (a singularity near x = 1.58?)"}},
        // Stiff: the solution is about 5E-435.
        {"ode, stiff", "-1000*y", 8, [&] { return bench.solve_ode({0, 1, 0, 1, 0.01, 1, {0}}); }, "2.4507494E+246",
         {"The value may be wrong: the estimated error is 1.6E+245 (a singularity near x = 1?)"}},
        {"ode in s", "-1000*y + 0*s", 8, [&] { return bench.solve_ode({2, 1, 0, 1, 0.01, 1, {0, 0}}); },
         "2.4507494E+246", {"The value may be wrong: the estimated error is 1.6E+245 (a singularity near s = 1?)"}},
        {"evaluate an overflow", "1E308*10", 8, [&] { return bench.evaluate(); }, "INF",
         {"The result is not a finite number"}},
        {"evaluate a finite number", "1E308", 8, [&] { return bench.evaluate(); }, "1E+308", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, because the bench is shared and the row with three figures would
        // otherwise affect those after it.
        ASSERT_TRUE(bench.set_sig_figs(QString::number(row.sig_figs)).done);
        enter_all({row.equation});
        const CommandResult r = row.command();
        // A doubtful or infinite value still counts as done; the doubt is told only in the
        // notices.
        ASSERT_TRUE(r.done) << r.error.toStdString();
        // For a diverging integral only the remarks are checked.
        if (row.output != nullptr) {
            EXPECT_EQ(r.output.value_or(QString()), QString::fromUtf8(row.output));
        }
        EXPECT_EQ(r.notices, row.notices);
    }
}

// A method that fails at an end of its range says so, after the engine's
// own detail when there is one.
TEST_F(WorkbenchTest, AFailureAtAnEndOfTheIntervalNamesIt) {
    struct Row {
        const char* name;
        const char* equation;
        std::function<CommandResult()> command;
        // The full text is compared. The place follows a colon when the engine gave no detail of
        // its own, and a comma after a detail such as ln.
        const char* error;
    };
    // Both ends are covered: 1/(x-1) fails at the upper end 1, the others at the lower one. The
    // name comes from the equation's variable, t in the row with ln t. The range -1 to 1 reaches 0
    // only at an inner point, so its message has no place.
    const std::vector<Row> rows = {
        {"integrate from 0", "sin x / x", [&] { return bench.integrate({1, 0, 1, 0.1, {0}}); },
         "Divide by zero error : at x = 0, an end of the interval"},
        {"integrate to 1", "1/(x-1)", [&] { return bench.integrate({1, 0, 1, 0.1, {0}}); },
         "Divide by zero error : at x = 1, an end of the interval"},
        {"integrate, a detail", "ln t", [&] { return bench.integrate({1, 0, 1, 0.1, {0}}); },
         "Function value out of range : ln, at t = 0, an end of the interval"},
        {"integrate from 0.25", "1/(x-0.25)", [&] { return bench.integrate({1, 0.25, 1, 0.1, {0}}); },
         "Divide by zero error : at x = 0.25, an end of the interval"},
        // Inside the range the message stays as it was.
        {"integrate across 0", "1/x", [&] { return bench.integrate({1, -1, 1, 0.1, {0}}); }, "Divide by zero error"},
        {"ode from 0", "1/x", [&] { return bench.solve_ode({1, 0, 0, 1, 0.1, 0, {0}}); },
         "Divide by zero error : at x = 0, an end of the interval"},
        {"root from 0", "ln x", [&] { return bench.find_root({1, 0, 2, 1e-9, {0}}); },
         "Function value out of range : ln, at x = 0, an end of the interval"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        enter_all({row.equation});
        const CommandResult r = row.command();
        // These are failures, not doubtful results, so the place is part of the error and not a
        // notice.
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error, QString::fromUtf8(row.error));
    }
}
