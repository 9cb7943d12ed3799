// The equation list commands on the workbench: numbering, selection, the
// undo of a delete, the log lines and the messages.
#include <cstring>

#include "tests/workbench/workbench_fixture.h"

using namespace zym;

TEST_F(WorkbenchTest, EnterAppendsSelectsAndLogsTheCanonicalText) {
    const CommandResult r = bench.enter(QStringLiteral("x+x"));
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.error.isEmpty());
    ASSERT_EQ(bench.equation_count(), 1);
    EXPECT_EQ(bench.current(), 1);
    // The expected line is built from the text the list holds, not from the typed "x+x", so the
    // log has to quote the equation in its stored form.
    EXPECT_EQ(r.log, QStringLiteral("Enter equation 1 = ") + texts(bench)[0] + QStringLiteral("\n"));
}

TEST_F(WorkbenchTest, ParseErrorsAddNothingAndGiveTheMessage) {
    struct Row {
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {"(x+1", "Incorrect use of brackets"},
        {"x)", "Incorrect use of brackets"},
    };
    // Both rows use the same bench, so a refused text must leave the list empty and nothing
    // selected for the next row as well.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const CommandResult r = bench.enter(QString::fromUtf8(row.typed));
        EXPECT_FALSE(r.done);
        EXPECT_FALSE(r.error.isEmpty());
        // Only the start is compared, since the message may go on after this wording.
        EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(row.message))) << r.error.toStdString();
        EXPECT_TRUE(r.log.isEmpty());
        EXPECT_EQ(bench.equation_count(), 0);
        EXPECT_EQ(bench.current(), 0);
    }
}

TEST_F(WorkbenchTest, EditReplacesInPlaceWithFreshValues) {
    enter_all({"x", "y+1"});
    bench.set_current(1);
    // The new text has an x again, so a value carried over by name would show up as 5 below; 0
    // proves that the edit builds its variables afresh.
    bench.equation(1)->variables[0]->value = 5;
    const CommandResult r = bench.edit(QStringLiteral("x*2"));
    ASSERT_TRUE(r.done);
    EXPECT_EQ(bench.current(), 1);
    EXPECT_EQ(bench.equation_count(), 2);
    EXPECT_EQ(values(*bench.equation(1)), std::vector<double>{0.0});
    EXPECT_TRUE(r.log.startsWith(QStringLiteral("Alter equation 1 = ")));
}

TEST_F(WorkbenchTest, CommandsThatNeedASelectionRefuseWithoutOne) {
    enter_all({"x"});
    // Equations are numbered from 1, and 0 stands for no selection.
    bench.set_current(0);
    struct Row {
        const char* name;
        CommandResult result;
        const char* message;
    };
    // The commands run here, in row order, while the array is being filled, and the loop below
    // only inspects their results. The final count therefore covers all of them together: neither
    // the cut nor the delete may have removed x.
    const Row rows[] = {
        {"edit", bench.edit(QStringLiteral("y")), "No equation selected"},
        {"tidy", bench.tidy(), "No equation selected"},
        {"simplify", bench.simplify(), "No equation selected"},
        {"cut", bench.cut(), "No equation selected"},
        {"copy", bench.copy(), "No equation selected"},
        {"delete", bench.delete_current(), "No equation selected to delete"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(row.result.done);
        EXPECT_EQ(row.result.error, QString::fromUtf8(row.message));
        EXPECT_FALSE(row.result.clipboard.has_value());
    }
    EXPECT_EQ(bench.equation_count(), 1);
}

TEST_F(WorkbenchTest, SelectTakesOnlyANumberOfTheList) {
    enter_all({"x", "y", "z"});
    struct Row {
        const char* typed;
        bool valid;
        int current;
    };
    // The rows share one bench and depend on their order, because a refused number leaves the
    // selection of the row before. "2" selects 2, then "0", "4" and "abc" leave it at 2; "3" moves
    // it to 3 and the empty text leaves it there.
    const Row rows[] = {{"2", true, 2}, {"0", false, 2}, {"4", false, 2}, {"abc", false, 2}, {"3", true, 3}, {"", false, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const CommandResult r = bench.select(QString::fromUtf8(row.typed));
        EXPECT_EQ(r.done, row.valid);
        EXPECT_EQ(r.error, row.valid ? QString() : QStringLiteral("Not a valid equation number"));
        EXPECT_EQ(bench.current(), row.current);
    }
}

TEST_F(WorkbenchTest, DeleteMovesTheSelectionAndUndoPutsItBack) {
    struct Row {
        int count;
        int deleted;
        int current_after;
    };
    // The selection keeps its number if an equation moves up into it, else it falls to the new
    // last one. Deleting 2 of 3 leaves 2 selected, which is the former third; deleting 3 of 3
    // selects 2; deleting the only equation gives 0.
    const Row rows[] = {{3, 2, 2}, {3, 3, 2}, {1, 1, 0}, {3, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.deleted);
        // A new workbench for each row starts with an empty list and an empty undo history.
        Workbench w;
        QStringList typed;
        for (int i = 0; i < row.count; ++i) {
            // The texts differ by their constant, so comparing the lists after the undo also
            // catches an equation put back at the wrong place.
            typed << QStringLiteral("x+%1").arg(i + 1);
            ASSERT_TRUE(w.enter(typed.last()).done);
        }
        const QStringList before = texts(w);
        w.set_current(row.deleted);
        const CommandResult r = w.delete_current();
        EXPECT_EQ(r.log, QStringLiteral("Delete equation %1\n").arg(row.deleted));
        EXPECT_EQ(w.current(), row.current_after);
        EXPECT_EQ(w.equation_count(), row.count - 1);

        // Undo puts the equation back at its own place.
        EXPECT_TRUE(w.undo().log.isEmpty());
        EXPECT_EQ(texts(w), before);
        EXPECT_EQ(w.current(), row.deleted);
    }
}

TEST_F(WorkbenchTest, DeleteForgetsOnlyTheSecondEquationItRemoves) {
    enter_all({"x", "y", "z"});
    bench.set_second_equation(3);
    bench.set_current(2);
    bench.delete_current();
    // Numbers behind the deleted one move down; the stored number does not.
    EXPECT_EQ(bench.second_equation(), 3);
    // The list is now x, z, so w becomes number 3, the number still stored. Deleting it matches
    // that number and resets it to 0: the match goes by number, not by the equation first chosen.
    bench.enter(QStringLiteral("w"));
    bench.set_current(3);
    bench.delete_current();
    EXPECT_EQ(bench.second_equation(), 0);
}

TEST_F(WorkbenchTest, DeleteAllKeepsTheSecondEquation) {
    enter_all({"x", "y"});
    bench.set_second_equation(1);
    // Removes y, the current equation, and leaves x, the second equation, for delete_all to take.
    // The stored number survives even though the equation it names is gone.
    bench.delete_current();
    const CommandResult r = bench.delete_all();
    EXPECT_EQ(r.log, QStringLiteral("Delete all equations\n"));
    EXPECT_EQ(bench.equation_count(), 0);
    EXPECT_EQ(bench.current(), 0);
    EXPECT_EQ(bench.second_equation(), 1);
    EXPECT_TRUE(bench.delete_all().log.isEmpty());  // an empty list: nothing happens
}

TEST_F(WorkbenchTest, CutThenPasteGivesTheSameTextBackAtTheEnd) {
    enter_all({"x*x", "y"});
    bench.set_current(1);
    const QString text = texts(bench)[0];
    const CommandResult cut = bench.cut();
    ASSERT_TRUE(cut.clipboard.has_value());
    EXPECT_EQ(*cut.clipboard, text);
    EXPECT_TRUE(cut.log.isEmpty());
    // Cut clears the selection, where delete_current would have stayed on number 1.
    EXPECT_EQ(bench.current(), 0);

    const CommandResult pasted = bench.paste(*cut.clipboard);
    EXPECT_TRUE(pasted.done);
    EXPECT_TRUE(pasted.log.isEmpty());
    EXPECT_EQ(texts(bench), (QStringList{QStringLiteral("y"), text}));
    EXPECT_EQ(bench.current(), 2);
}

TEST_F(WorkbenchTest, PasteTakesLinesUpToTheFirstThatFails) {
    struct Row {
        const char* clipboard;
        int added;
        const char* error;
    };
    // Each line becomes an equation and blank lines are passed over. In "x\n(y\nz" x stays in the
    // list, (y stops the paste and z is not tried, so the command fails with one equation added.
    // The line number is given only when the clipboard has several lines.
    const Row rows[] = {
        {"", 0, "No text in clipboard"},
        {"  \n\t\n", 0, "No text in clipboard"},
        {"x\n\ny", 2, ""},
        {"x\n(y\nz", 1, "Line 2 of the clipboard: Incorrect use of brackets"},
        {"(y", 0, "Incorrect use of brackets"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        Workbench w;
        const CommandResult r = w.paste(QString::fromUtf8(row.clipboard));
        EXPECT_EQ(w.equation_count(), row.added);
        EXPECT_EQ(w.current(), row.added);
        // The comparison covers the length of the expected text. For "" that is nothing, so the
        // check of done below is what tells success from failure.
        EXPECT_EQ(r.error.left(int(strlen(row.error))), QString::fromUtf8(row.error)) << r.error.toStdString();
        EXPECT_EQ(r.done, *row.error == '\0');
    }
}

TEST_F(WorkbenchTest, TidyKeepsTheNumberAndTheSelection) {
    enter_all({"x", "y*1"});
    // With the last of two equations selected, a result appended instead of replaced would raise
    // both the selection and the count to 3.
    bench.set_current(2);
    const CommandResult r = bench.tidy();
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_EQ(bench.current(), 2);
    EXPECT_EQ(bench.equation_count(), 2);
}

TEST_F(WorkbenchTest, SimplifyReplacesInPlaceAndUndoBringsTheOldTextBack) {
    enter_all({"x", "2*y + 3*y + y*y"});
    const QString before = texts(bench)[1];
    const CommandResult r = bench.simplify();
    EXPECT_TRUE(r.done);
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_FALSE(r.output.has_value());
    EXPECT_EQ(bench.current(), 2);
    // 2*y and 3*y collect into 5y and y*y becomes y^2, with the higher power first.
    EXPECT_EQ(texts(bench), QStringList({QStringLiteral("x"), QStringLiteral("y^2 + 5y")}));
    // A single undo is enough, so the whole rewrite is one step of the history.
    ASSERT_TRUE(bench.undo().done);
    EXPECT_EQ(texts(bench)[1], before);
}

TEST_F(WorkbenchTest, NewEquationsTakeTheDocumentAngleUnit) {
    bench.toggle_angle();
    // The unit must differ from the initial one, or equations that ignored the setting would pass
    // as well.
    ASSERT_FALSE(bench.settings().radians);
    enter_all({"sin(x)"});
    bench.paste(QStringLiteral("cos(x)"));
    bench.set_current(1);
    bench.edit(QStringLiteral("tan(x)"));
    // By now equation 1 is the edited tan(x) and equation 2 the pasted cos(x).
    for (int n = 1; n <= 2; ++n) EXPECT_FALSE(bench.equation(n)->radians) << n;
}

// A word that looks like a function is still a variable; Enter and Edit say
// so, with the equation entered or the error, and say nothing otherwise.
TEST_F(WorkbenchTest, EnterAndEditSayWhenAWordBeforeABracketLooksLikeAFunction) {
    struct Row {
        const char* typed;
        bool done;
        QStringList notices;
    };
    // An empty list demands that no notice is given: a(x + 1) resembles no function name, and sin
    // is a real one. The bytes C2 B7 are the UTF-8 form of the middle dot, hence fromUtf8 for that
    // row.
    const Row rows[] = {
        {"sinn(x) + 1", true, {QStringLiteral("sinn is read as a variable: did you mean sin?")}},
        {"asin(x)", true, {QStringLiteral("asin is read as a variable: did you mean arcsin?")}},
        {"log10(x)", true,
         {QString::fromUtf8("log10(x) is read as log(10)\xC2\xB7(x); log x is the decimal logarithm")}},
        // With the error of the text, the notice says why the name failed.
        {"besselj(2, x)", false, {QStringLiteral("besselj is read as a variable: did you mean bessj?")}},
        {"a(x + 1)", true, {}},
        {"sin(x)^2", true, {}},
    };
    // The enter pass has to come first: it fills the list, and the edit pass then needs equation 1
    // to be there to select.
    for (const bool editing : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.typed) + (editing ? " (edit)" : " (enter)"));
            const QString typed = QString::fromUtf8(row.typed);
            if (editing) bench.set_current(1);  // the equations entered before
            const CommandResult r = editing ? bench.edit(typed) : bench.enter(typed);
            EXPECT_EQ(r.done, row.done) << r.error.toStdString();
            EXPECT_EQ(r.notices, row.notices);
        }
    }
}
