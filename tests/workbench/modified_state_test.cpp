// Whether the document changed since it was saved or loaded: every change
// of the list, a variable value or a setting marks it; undoing back to the
// saved state, saving and loading clear the mark.
#include <QTemporaryDir>

#include <functional>

#include "workbench_fixture.h"

using namespace zym;

TEST_F(WorkbenchTest, ANewDocumentIsUnchanged) {
    EXPECT_FALSE(bench.is_modified());
    bench.reset_settings();
    EXPECT_FALSE(bench.is_modified());
}

TEST_F(WorkbenchTest, EveryKindOfChangeMarksTheDocumentAndUndoClearsIt) {
    struct Row {
        const char* name;
        std::function<void(Workbench&)> change;
        bool undoable;  ///< by the list's Undo (the settings are not in the history)
    };
    const std::vector<Row> rows = {
        {"enter", [](Workbench& w) { w.enter(QStringLiteral("z+1")); }, true},
        {"edit", [](Workbench& w) { w.edit(QStringLiteral("x*9")); }, true},
        {"delete", [](Workbench& w) { w.delete_current(); }, true},
        {"delete all", [](Workbench& w) { w.delete_all(); }, true},
        {"paste", [](Workbench& w) { w.paste(QStringLiteral("a\nb")); }, true},
        {"a variable value",
         [](Workbench& w) {
             const std::vector<double> before = values(*w.current_equation());
             w.current_equation()->variables[0]->value = 42;
             w.record_values(w.current(), before);
         },
         true},
        {"differentiate", [](Workbench& w) { w.differentiate({1}); }, true},
        {"significant figures", [](Workbench& w) { w.set_sig_figs(QStringLiteral("3")); }, false},
        {"angle unit", [](Workbench& w) { w.toggle_angle(); }, false},
        {"calculation range", [](Workbench& w) { w.integrate({1, 0.0, 2.0, 0.5, {0.0, 0.0}}); }, false},
    };
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("doc.zym"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Workbench w;
        for (const char* t : {"x*y", "x+1"}) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done);
        w.set_current(1);
        EXPECT_TRUE(w.is_modified());  // typed, never saved
        ASSERT_TRUE(w.save(name).done);
        EXPECT_FALSE(w.is_modified());
        row.change(w);
        EXPECT_TRUE(w.is_modified());
        if (row.undoable) {
            ASSERT_TRUE(w.undo().done);
            EXPECT_FALSE(w.is_modified());  // back where it was saved
            ASSERT_TRUE(w.redo().done);
            EXPECT_TRUE(w.is_modified());
        }
        ASSERT_TRUE(w.save(name).done);
        EXPECT_FALSE(w.is_modified());
        ASSERT_EQ(w.load(name).status, DOCUMENT_LOADED);
        EXPECT_FALSE(w.is_modified());
    }
}

TEST_F(WorkbenchTest, AChangeAfterUndoingPastTheSaveNeverComesBackToIt) {
    enter_all({"x", "y"});
    QTemporaryDir dir;
    ASSERT_TRUE(bench.save(dir.filePath(QStringLiteral("a.zym"))).done);
    ASSERT_TRUE(bench.undo().done);
    bench.enter(QStringLiteral("y"));  // the same text, another history
    EXPECT_TRUE(bench.is_modified());
}

TEST_F(WorkbenchTest, ANewDocumentThatKeepsItsEquationsIsChanged) {
    // New answered No to Delete All: the equations stay in an untitled
    // document, which must not be dropped without a question.
    enter_all({"x"});
    bench.reset_settings();
    EXPECT_TRUE(bench.is_modified());
    EXPECT_FALSE(bench.history().can_undo());
}
