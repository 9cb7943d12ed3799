// Tables of the Options commands and the number format on the workbench:
// what a result reads in the output pane after Sig Fig and Sci Notation,
// the log lines of the toggles, the angle unit of every equation, and the
// text of an engine error's box. The window's tests check the Input dialog,
// the check marks and the pane.
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

TEST_F(WorkbenchTest, ResultTextTable) {
    struct Row {
        const char* sig_figs;  ///< typed into Sig Fig; null: the default
        bool sci;
        double value;
        const char* shown;
    };
    const Row rows[] = {
        {nullptr, false, 0.1, "0.1"},
        {nullptr, false, 0.5, "0.5"},
        {nullptr, false, 1e9, "1E+09"},
        {nullptr, false, 1e20, "1E+20"},
        {nullptr, false, 123456789.0, "1.2345679E+08"},
        {nullptr, false, -2.5, "-2.5"},
        {nullptr, false, 0.0, "0"},
        {nullptr, false, 1.0 / 3, "0.33333333"},
        {"12", false, 1.0 / 3, "0.333333333333"},
        {"1", false, 1.0 / 3, "0.3"},
        {"15", false, 1.0 / 3, "0.333333333333333"},
        // Refused: the figures stay at 8.
        {"0", false, 1.0 / 3, "0.33333333"},
        {"16", false, 1.0 / 3, "0.33333333"},
        {"", false, 1.0 / 3, "0.33333333"},
        {"3", true, 0.5, "5.00E-01"},
        {"2", true, 150, "1.5E+02"},
        {"8", true, 1e9, "1.0000000E+09"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.sig_figs ? row.sig_figs : "default") + " " + row.shown);
        Workbench w;
        QString log;
        if (row.sig_figs != nullptr) log += w.set_sig_figs(QString::fromUtf8(row.sig_figs)).log;
        if (row.sci) log += w.toggle_sci_notation().log;
        EXPECT_EQ(w.format_result(row.value), QString::fromUtf8(row.shown));
        if (row.sci) {
            log += w.toggle_sci_notation().log;
            EXPECT_EQ(log, QString::fromUtf8(row.sig_figs) +
                               QStringLiteral(" significant figures\nScientific notation on\nScientific notation off\n"));
            // The default settings never change.
            EXPECT_FALSE(w.defaults().scinot);
            EXPECT_EQ(w.defaults().sigfig, 8);
        }
        // The equation texts printed from now on use the same figures.
        ASSERT_TRUE(w.enter(QStringLiteral("x+1/3")).done);
        if (!row.sci && row.value == 1.0 / 3) {
            EXPECT_TRUE(QString::fromStdString(w.equation(1)->text).contains(QString::fromUtf8(row.shown).mid(1)));
        }
    }
}

// The equation entered before and every one made afterwards, by Enter,
// Paste or Edit, take their trigonometric arguments in degrees.
TEST_F(WorkbenchTest, DegreesReachEveryEquation) {
    enter_all({"sin(x)"});
    EXPECT_TRUE(bench.settings().radians);
    EXPECT_EQ(bench.toggle_angle().log, QStringLiteral("Degrees\n"));
    enter_all({"cos(x)"});
    ASSERT_TRUE(bench.paste(QStringLiteral("tan(x)")).done);
    bench.set_current(2);
    ASSERT_TRUE(bench.edit(QStringLiteral("sin(x)*2")).done);
    struct Case {
        double x;
        double value;
    };
    const Case cases[] = {{90.0, 1.0}, {90.0, 2.0}, {45.0, 1.0}};  // sin x, sin(x)*2, tan x
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        Equation* eq = bench.equation(n);
        EXPECT_FALSE(eq->radians);
        eq->variables[0]->value = cases[n - 1].x;
        EXPECT_NEAR(eq->evaluate(), cases[n - 1].value, 1e-9);
    }
    EXPECT_EQ(bench.toggle_angle().log, QStringLiteral("Radians\n"));
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(bench.equation(n)->radians) << n;
}

TEST(ErrorText, IsTheCodesMessageAndTheDetail) {
    struct Row {
        int code;
        const char* detail;
        const char* shown;
    };
    const Row rows[] = {
        {2, nullptr, "Incorrect use of brackets"},
        {2, "(", "Incorrect use of brackets : ("},
        {8, nullptr, "Divide by zero error"},
        {13, "$", "Unknown symbol in equation : $"},
    };
    for (const Row& row : rows) EXPECT_EQ(error_text(row.code, row.detail), QString::fromUtf8(row.shown)) << row.shown;
}
