// The edit history: every change of the list undone and redone gives the
// list, the selection and the values exactly as they were, and the
// history keeps to its bound.
#include "workbench/equation_copy.h"
#include <QTemporaryDir>

#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

// Runs each kind of list change on a workbench and compares whole snapshots taken before it, after
// it, after one undo and after one redo. A snapshot holds plain copies of texts, values and
// selections, so later changes to the workbench can't reach it. Other tests walk far back through
// many steps, load a document over a history, and record steps straight into an EditHistory to
// reach its bounds. The last one checks the equation copy with which those steps are built.
struct State {
    QStringList texts;
    std::vector<std::vector<double>> values;
    int current = 0;
    int second = 0;
    bool operator==(const State&) const = default;
};

State state(const Workbench& w) {
    State s{texts(w), {}, w.current(), w.second_equation()};
    for (const auto& eq : w.equations()) s.values.push_back(values(*eq));
    return s;
}

}  // namespace

TEST_F(WorkbenchTest, EveryListChangeIsUndoneAndRedoneExactly) {
    struct Row {
        const char* name;
        std::function<void(Workbench&)> change;
    };
    const std::vector<Row> rows = {
        {"enter", [](Workbench& w) { w.enter(QStringLiteral("z+1")); }},
        {"edit", [](Workbench& w) { w.edit(QStringLiteral("x*9")); }},
        {"delete", [](Workbench& w) { w.delete_current(); }},
        {"delete all", [](Workbench& w) { w.delete_all(); }},
        {"cut", [](Workbench& w) { w.cut(); }},
        {"paste", [](Workbench& w) { w.paste(QStringLiteral("a\nb")); }},
        // A parsed text is already tidy: the step is there, the list the same.
        {"tidy", [](Workbench& w) { w.tidy(); }},
        {"values", [](Workbench& w) {
             // The value is written straight into the equation, so the old values must be read
             // first: record_values is handed them to make the step.
             const std::vector<double> before = values(*w.current_equation());
             w.current_equation()->variables[0]->value = 42;
             w.record_values(w.current(), before);
         }},
        {"differentiate", [](Workbench& w) { w.differentiate({1}); }},
        {"power series", [](Workbench& w) { w.power_series({1, 3, {2, 0}}); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Workbench w;
        for (const char* t : {"x*y", "y+y*1", "x*x"}) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done);
        // A value set by hand shows whether undo brings back more than the text, since a newly
        // parsed equation starts its variables at 0.
        w.equation(1)->variables[1]->value = 6;
        w.set_current(1);
        w.set_second_equation(1);
        const State before = state(w);
        row.change(w);
        const State after = state(w);
        // A change that did nothing would pass the undo and redo checks below without testing
        // them, so each row but tidy must alter the state.
        if (std::string(row.name) != "tidy") {
            ASSERT_NE(after, before);
        }
        ASSERT_TRUE(w.undo().done);
        EXPECT_EQ(state(w), before);
        ASSERT_TRUE(w.redo().done);
        EXPECT_EQ(state(w), after);
    }
}

TEST_F(WorkbenchTest, UndoGoesBackManyStepsAndANewChangeDropsTheRedo) {
    for (int i = 1; i <= 150; ++i) ASSERT_TRUE(bench.enter(QStringLiteral("x+%1").arg(i)).done);
    // 150 entries less 120 undos leave 30, with the 30th current. The history must hold at least
    // 120 steps for this.
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(bench.undo().done) << i;
    EXPECT_EQ(bench.equation_count(), 30);
    EXPECT_EQ(bench.current(), 30);
    ASSERT_TRUE(bench.redo().done);
    EXPECT_EQ(bench.equation_count(), 31);
    // 119 undone steps still wait for redo here; the new entry must drop them all.
    bench.enter(QStringLiteral("y"));
    EXPECT_FALSE(bench.history().can_redo());
    EXPECT_FALSE(bench.redo().done);
}

TEST_F(WorkbenchTest, OpeningADocumentClearsTheHistory) {
    enter_all({"x"});
    QTemporaryDir dir;
    ASSERT_TRUE(bench.save(dir.filePath(QStringLiteral("a.zym"))).done);
    ASSERT_EQ(bench.load(dir.filePath(QStringLiteral("a.zym"))).status, DOCUMENT_LOADED);
    EXPECT_FALSE(bench.history().can_undo());
    EXPECT_FALSE(bench.undo().done);
}

TEST(EditHistory, KeepsAtMostItsStepsAndItsBytes) {
    EditHistory history;
    EquationList list;
    Workbench source;
    ASSERT_TRUE(source.enter(QStringLiteral("x*y+sin(x)")).done);
    // Each step below holds one copy of this equation, so the expected total is a plain multiple
    // of its size. That holds only while MAX_STEPS copies fit within MAX_BYTES.
    const std::size_t one = equation_bytes(*source.equation(1));
    for (std::size_t i = 0; i < EditHistory::MAX_STEPS + 50; ++i) {
        EquationList taken;
        taken.push_back(copy_equation(*source.equation(1)));
        history.record(0, std::move(taken), 0, {}, {});
    }
    EXPECT_EQ(history.step_count(), EditHistory::MAX_STEPS);
    EXPECT_EQ(history.bytes(), EditHistory::MAX_STEPS * one);

    // One step larger than the bound is kept alone.
    EquationList big;
    // Stops at the first count whose size passes the bound: with 300 bytes each and a bound of
    // 1000, i runs from 0 to 3 and gives 4 copies, 1200 bytes.
    for (std::size_t i = 0; i * one <= EditHistory::MAX_BYTES; ++i) big.push_back(copy_equation(*source.equation(1)));
    history.record(0, std::move(big), 0, {}, {});
    EXPECT_EQ(history.step_count(), 1u);
    EXPECT_GT(history.bytes(), EditHistory::MAX_BYTES);
}

TEST(EquationCopy, CopiesTreeVariablesAndText) {
    Workbench w;
    ASSERT_TRUE(w.enter(QStringLiteral("x^2 + y")).done);
    Equation& eq = *w.equation(1);
    eq.variables[0]->value = 3;
    eq.variables[1]->value = 1;
    eq.radians = false;
    std::unique_ptr<Equation> copy = copy_equation(eq);
    EXPECT_EQ(copy->text, eq.text);
    EXPECT_FALSE(copy->radians);
    EXPECT_EQ(values(*copy), values(eq));
    // 3^2 + 1 = 10; with the two values swapped it would be 4.
    EXPECT_EQ(copy->evaluate(), 10);
    EXPECT_EQ(equation_bytes(*copy), equation_bytes(eq));
    // If the copy shared this variable it would now evaluate to 0^2 + 1 = 1.
    eq.variables[0]->value = 0;
    EXPECT_EQ(copy->evaluate(), 10);  // no node or record is shared
}
