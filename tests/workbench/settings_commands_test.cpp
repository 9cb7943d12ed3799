// The settings commands and the one number format: the document settings
// own it, and the results and the printer follow them.
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

// Each row gets its own Workbench, so a figure accepted in one row can't hide a refusal in the
// next. Text that is no number, such as "abc", is refused with the same message as a number
// outside 1 to 15.
TEST_F(WorkbenchTest, SigFigsAcceptsOneToFifteen) {
    struct Row {
        const char* typed;
        bool valid;
    };
    const Row rows[] = {{"12", true}, {"1", true}, {"15", true}, {"0", false}, {"16", false}, {"abc", false}, {"-3", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Workbench w;
        // Read from the workbench before the command runs, so a refused row can be shown to have
        // changed nothing.
        const int before = w.settings().sigfig;
        const CommandResult r = w.set_sig_figs(QString::fromUtf8(row.typed));
        EXPECT_EQ(r.done, row.valid);
        if (row.valid) {
            EXPECT_EQ(w.settings().sigfig, QString::fromUtf8(row.typed).toInt());
            EXPECT_EQ(w.parser().sig_figs(), w.settings().sigfig);
            EXPECT_EQ(r.log, QString::fromUtf8(row.typed) + QStringLiteral(" significant figures\n"));
        } else {
            EXPECT_EQ(r.error, QStringLiteral("Number of significant figures must be between 1 and 15"));
            EXPECT_EQ(w.settings().sigfig, before);
            EXPECT_TRUE(r.log.isEmpty());
        }
    }
}

TEST_F(WorkbenchTest, ResultsFollowTheDocumentNumberFormat) {
    struct Row {
        int sig_figs;
        bool sci;
        double value;
        const char* shown;
    };
    // Scientific notation pads with zeros to the figures asked, so 0.5 at 3 figures is "5.00E-01",
    // while the plain format drops them and 0.1 at 8 figures stays "0.1".
    const Row rows[] = {
        {8, false, 0.1, "0.1"},   {8, false, 1e9, "1E+09"},   {2, true, 150, "1.5E+02"},
        {3, true, 0.5, "5.00E-01"}, {12, false, 1.0 / 3, "0.333333333333"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shown);
        Workbench w;
        ASSERT_TRUE(w.set_sig_figs(QString::number(row.sig_figs)).done);
        if (row.sci) w.toggle_sci_notation();
        EXPECT_EQ(w.format_result(row.value), QString::fromUtf8(row.shown));
        // The printer of equation texts reads the same format.
        EXPECT_EQ(w.parser().sig_figs(), row.sig_figs);
        EXPECT_EQ(w.parser().sci_notation(), row.sci);
    }
}

TEST_F(WorkbenchTest, TogglesLogTheirNewState) {
    EXPECT_EQ(bench.toggle_sci_notation().log, QStringLiteral("Scientific notation on\n"));
    EXPECT_EQ(bench.toggle_sci_notation().log, QStringLiteral("Scientific notation off\n"));
    EXPECT_EQ(bench.toggle_angle().log, QStringLiteral("Degrees\n"));
    EXPECT_EQ(bench.toggle_angle().log, QStringLiteral("Radians\n"));
}

// The equations are entered before the toggle, so this covers the ones already in the list.
TEST_F(WorkbenchTest, AngleSetsTheUnitOfEveryEquation) {
    enter_all({"sin(x)", "cos(y)"});
    bench.toggle_angle();
    for (const auto& eq : bench.equations()) EXPECT_FALSE(eq->radians);
    bench.set_current(1);
    // Tells the units apart: the sine of 90 degrees prints as "1", while 90 radians would give
    // about 0.894.
    bench.equation(1)->variables[0]->value = 90;
    const CommandResult r = bench.evaluate();
    EXPECT_EQ(*r.output, QStringLiteral("1"));
}

TEST_F(WorkbenchTest, ResetSettingsGoesBackToTheDefaultsAndTheParserFollows) {
    Settings defaults;
    defaults.sigfig = 4;
    defaults.scinot = true;
    bench.set_defaults(defaults);
    enter_all({"x"});
    // Moves the second equation off 0, so that the 0 expected after the reset shows it was
    // cleared.
    bench.set_second_equation(1);
    bench.reset_settings();
    EXPECT_EQ(bench.settings().sigfig, 4);
    EXPECT_EQ(bench.parser().sig_figs(), 4);
    EXPECT_TRUE(bench.parser().sci_notation());
    EXPECT_EQ(bench.current(), 0);
    EXPECT_EQ(bench.second_equation(), 0);
    // The equation itself survives the reset; only the choice of the current and second one goes
    // back to 0, meaning none.
    EXPECT_EQ(bench.equation_count(), 1);
    EXPECT_FALSE(bench.document_name().has_value());
}
