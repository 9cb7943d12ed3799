// Tables of the equation list commands on the workbench, with the texts
// their dialogs and the clipboard give: the list after the command, the
// current equation, the error and the log lines. The window's tests check
// the routes to the commands, their dialogs and what the view shows.
#include <bit>
#include <cstdint>
#include <string>

#include "tests/typed_numbers.h"
#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

/// The texts as the workbench stores them, parsed by a parser of their own.
QStringList canonical(const QStringList& typed) {
    EqnParser parser;
    parser.set_sig_figs(Settings().sigfig);
    QStringList list;
    for (const QString& t : typed) {
        std::unique_ptr<Equation> eq(parser.parse(t.toUtf8().constData()));
        list << QString::fromStdString(eq->text);
    }
    return list;
}

}  // namespace

TEST_F(WorkbenchTest, EnterTable) {
    struct Row {
        const char* typed;
        const char* error;  ///< null: entered
    };
    const Row rows[] = {
        {"x+1", nullptr},
        {"y*2", nullptr},
        {"(x+1", "Incorrect use of brackets"},
        {"x)", "Incorrect use of brackets"},
        {"x$", "Unknown symbol in equation : $"},
        {"sin(x)", nullptr},
    };
    QStringList entered;
    QString log;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const CommandResult r = bench.enter(QString::fromUtf8(row.typed));
        EXPECT_EQ(r.done, row.error == nullptr);
        if (row.error != nullptr) {
            EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(row.error))) << r.error.toStdString();
            EXPECT_TRUE(r.log.isEmpty());
        } else {
            entered << QString::fromUtf8(row.typed);
            EXPECT_EQ(r.log, QStringLiteral("Enter equation %1 = %2\n").arg(entered.size()).arg(canonical({row.typed})[0]));
        }
        // The list shows the printed text, and the last one entered is current.
        EXPECT_EQ(texts(bench), canonical(entered));
        EXPECT_EQ(bench.current(), entered.size());
    }
}

TEST_F(WorkbenchTest, EditTable) {
    struct Row {
        int current;
        const char* typed;
        const char* error;
    };
    const Row rows[] = {
        {2, "t^2", nullptr},
        {1, "u+4", nullptr},
        {3, "(z", "Incorrect use of brackets"},
        {0, "w", "No equation selected"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Workbench w;
        for (const char* t : {"x+1", "y*2", "z-3"}) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done);
        w.set_current(row.current);
        QStringList expected = texts(w);
        if (row.current != 0) w.current_equation()->variables[0]->value = 7;
        const CommandResult r = w.edit(QString::fromUtf8(row.typed));
        EXPECT_EQ(w.current(), row.current);
        if (row.error != nullptr) {
            EXPECT_FALSE(r.done);
            EXPECT_TRUE(r.error.startsWith(QString::fromUtf8(row.error))) << r.error.toStdString();
            EXPECT_TRUE(r.log.isEmpty());
            EXPECT_EQ(texts(w), expected);
            continue;
        }
        expected[row.current - 1] = canonical({row.typed})[0];
        EXPECT_EQ(texts(w), expected);
        EXPECT_EQ(r.log, QStringLiteral("Alter equation %1 = %2\n").arg(row.current).arg(expected[row.current - 1]));
        // A new equation: the value set on the old one is gone.
        EXPECT_EQ(w.current_equation()->variables[0]->value, 0.0);
    }
}

TEST_F(WorkbenchTest, SelectTable) {
    struct Row {
        const char* typed;
        int current;  ///< after the command; 3 where the number is refused
    };
    const Row rows[] = {{"2", 2}, {"1", 1}, {"3", 3}, {"0", 3}, {"4", 3}, {"-1", 3}, {"abc", 3}, {"", 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Workbench w;
        for (const char* t : {"x+1", "y*2", "z-3"}) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done);
        const CommandResult r = w.select(QString::fromUtf8(row.typed));
        const bool valid = QString::fromUtf8(row.typed) == QString::number(row.current);
        EXPECT_EQ(r.done, valid);
        EXPECT_EQ(r.error, valid ? QString() : QStringLiteral("Not a valid equation number"));
        EXPECT_EQ(w.current(), row.current);
        EXPECT_TRUE(r.log.isEmpty());
    }
}

TEST_F(WorkbenchTest, DeleteThenUndoKeepsTheValues) {
    enter_all({"x+1", "y*2", "z-3"});
    bench.set_current(2);
    bench.current_equation()->variables[0]->value = 4.5;
    ASSERT_TRUE(bench.delete_current().done);
    EXPECT_EQ(texts(bench), canonical({"x+1", "z-3"}));
    EXPECT_TRUE(bench.history().can_undo());
    EXPECT_FALSE(bench.history().can_redo());
    ASSERT_TRUE(bench.undo().done);
    EXPECT_EQ(texts(bench), canonical({"x+1", "y*2", "z-3"}));
    EXPECT_EQ(bench.current(), 2);
    EXPECT_EQ(bench.equation(2)->variables[0]->value, 4.5);
    EXPECT_TRUE(bench.history().can_redo());
}

TEST_F(WorkbenchTest, PasteTable) {
    struct Row {
        const char* clipboard;
        QStringList entered;  ///< after the equation already in the list
        const char* error;
    };
    const Row rows[] = {
        {"x+1\ny+2", {"x+1", "y+2"}, ""},
        {"\r\nx+1\r\n   \r\n\ny+2\r\n", {"x+1", "y+2"}, ""},
        {"x+1\n(y\nz-3", {"x+1"}, "Line 2 of the clipboard: Incorrect use of brackets"},
        {"x+1\n\nx$\nz-3", {"x+1"}, "Line 3 of the clipboard: Unknown symbol in equation : $"},
        {"(x\ny", {}, "Line 1 of the clipboard: Incorrect use of brackets"},
        {"\n(x\n", {}, "Incorrect use of brackets"},
        {"(x", {}, "Incorrect use of brackets"},
        {"x$", {}, "Unknown symbol in equation : $"},
        {"\n  \n", {}, "No text in clipboard"},
        {"", {}, "No text in clipboard"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clipboard);
        Workbench w;
        ASSERT_TRUE(w.enter(QStringLiteral("t*3")).done);
        w.set_current(1);
        const CommandResult r = w.paste(QString::fromUtf8(row.clipboard));
        EXPECT_EQ(r.error, QString::fromUtf8(row.error));
        EXPECT_EQ(texts(w), canonical(QStringList{"t*3"} + row.entered));
        // The last equation entered becomes current; a paste that entered
        // none leaves the selection alone.
        EXPECT_EQ(w.current(), 1 + row.entered.size());
        EXPECT_TRUE(r.log.isEmpty());
    }
}

TEST_F(WorkbenchTest, CopyGivesTheExactText) {
    enter_all({"x+1", "y*2"});
    bench.set_current(1);
    const CommandResult r = bench.copy();
    EXPECT_EQ(r.clipboard, canonical({"x+1"})[0]);
    EXPECT_EQ(texts(bench), canonical({"x+1", "y*2"}));
    EXPECT_TRUE(r.log.isEmpty());
}

// A fault that was: Edit offered the text with the numbers rounded to the
// figures in force, so OK turned 1/3 into 0.333 at 3 figures. Copy and the
// log give the exact text at every format, and editing an equation to it
// gives back the same numbers bit for bit.
TEST_F(WorkbenchTest, EditToTheCopiedTextKeepsEveryNumber) {
    const auto& cases = typed_numbers::typed_cases();
    for (const auto& row : cases) ASSERT_TRUE(bench.enter(QString::fromUtf8(row.typed)).done) << row.typed;
    const QStringList stored = texts(bench);
    for (const char* figures : {"1", "3", "8", "15"}) {
        for (const bool sci : {false, true}) {
            ASSERT_TRUE(bench.set_sig_figs(QString::fromUtf8(figures)).done);
            if (bench.settings().scinot != sci) bench.toggle_sci_notation();
            for (int n = 1; n <= int(cases.size()); ++n) {
                const auto& row = cases[size_t(n - 1)];
                const QString text = stored.value(n - 1);
                SCOPED_TRACE(std::string(row.typed) + " at " + figures + (sci ? " scientific" : ""));
                bench.set_current(n);
                EXPECT_EQ(bench.copy().clipboard, text);
                const CommandResult r = bench.edit(text);
                ASSERT_TRUE(r.done);
                EXPECT_EQ(r.log, QStringLiteral("Alter equation %1 = %2\n").arg(n).arg(text));
                Equation* edited = bench.equation(n);
                EXPECT_EQ(QString::fromStdString(edited->text), text);
                for (auto& v : edited->variables)
                    if (std::string(v->name) == "x") v->value = row.x;
                EXPECT_EQ(std::bit_cast<uint64_t>(edited->evaluate()), std::bit_cast<uint64_t>(row.value));
            }
        }
    }
}
