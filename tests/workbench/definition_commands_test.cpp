// The list's definitions on the workbench: each change of a definition
// reads the equations that use it again, keeping their values, with the
// notices that say what now means something else; undo and redo bring the
// old meaning and values back; refusals name what is wrong.
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <vector>

#include "tests/workbench/workbench_fixture.h"

using namespace zym;

namespace {

class Definitions : public WorkbenchTest {
protected:
    double value_of(int n) { return bench.equation(n)->evaluate(); }
    void set_value(int n, const char* name, double v) {
        Equation* eq = bench.equation(n);
        for (auto& var : eq->variables)
            if (std::string(var->name) == name) {
                var->value = v;
                return;
            }
        ADD_FAILURE() << "equation " << n << " has no variable " << name;
    }
    QStringList variable_names(int n) {
        QStringList names;
        for (const auto& var : bench.equation(n)->variables) names << QString::fromUtf8(var->name);
        return names;
    }
};

TEST_F(Definitions, ChangesReadTheListAgainWithNoticesAndUndoBringsTheOldMeaningBack) {
    enter_all({"a(u) = u^2", "a(x + 1)", "3g"});
    set_value(2, "x", 3);
    set_value(3, "g", 5);

    struct Step {
        const char* command;  ///< "enter TEXT", "delete N", "undo" or "redo"
        QStringList notices;
        QStringList texts;  ///< the list after the step
        std::vector<double> values;  ///< of the equations that are no definition
    };
    const QStringList with_a = {"a(u) = u^2", "a(1 + x)", "3g", "g = 1.62"};
    const QStringList without_a = {"a(1 + x)", "3g", "g = 1.62"};
    const std::vector<Step> steps = {
        {"enter g = 1.62", {"equation 3's variable g now takes the constant g = 1.62"}, with_a, {16, 3 * 1.62}},
        // The call is a product again: a is the variable it was, 0 until set.
        {"delete 1", {"equation 1 no longer calls a: a(\u2026) is a product again"}, without_a, {0, 3 * 1.62}},
        {"undo", {"equation 2 now calls a"}, with_a, {16, 3 * 1.62}},
        {"undo", {"equation 3's g is a variable again"}, {"a(u) = u^2", "a(1 + x)", "3g"}, {16, 15}},
        {"redo", {"equation 3's variable g now takes the constant g = 1.62"}, with_a, {16, 3 * 1.62}},
        {"redo", {"equation 1 no longer calls a: a(\u2026) is a product again"}, without_a, {0, 3 * 1.62}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.command);
        const QString command = QString::fromUtf8(s.command);
        CommandResult r;
        if (command == "undo") {
            r = bench.undo();
        } else if (command == "redo") {
            r = bench.redo();
        } else if (command.startsWith("delete ")) {
            bench.set_current(command.mid(7).toInt());
            r = bench.delete_current();
        } else {
            r = bench.enter(command.mid(6));
        }
        ASSERT_TRUE(r.done) << r.error.toStdString();
        EXPECT_EQ(r.notices, s.notices);
        EXPECT_EQ(texts(bench), s.texts);
        std::vector<double> shown;
        for (int n = 1; n <= bench.equation_count(); ++n)
            if (bench.equation(n)->defines.empty()) shown.push_back(value_of(n));
        ASSERT_EQ(shown.size(), s.values.size());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_NEAR(shown[i], s.values[i], 1e-12);
    }
    // Equation 3's g is 5 again once the constant goes; x kept its value throughout.
    ASSERT_TRUE(bench.undo().done);
    ASSERT_TRUE(bench.undo().done);
    EXPECT_NEAR(value_of(3), 15, 1e-12);
    EXPECT_EQ(variable_names(2), QStringList{"x"});
    EXPECT_EQ(bench.equation(2)->variable_value(1), 3);
}

TEST_F(Definitions, EditingADefinitionChangesTheEquationsThatUseItAndKeepsTheirValues) {
    enter_all({"g = 9.81", "h(t) = 100 - g t^2 / 2", "h(t)", "h(2t) + s"});
    set_value(3, "t", 2);
    set_value(4, "t", 1);
    set_value(4, "s", 7);
    EXPECT_NEAR(value_of(3), 100 - 9.81 * 2, 1e-12);
    bench.set_current(1);
    const CommandResult r = bench.edit("g = 1.62");
    ASSERT_TRUE(r.done);
    EXPECT_TRUE(r.definitions_changed);
    EXPECT_TRUE(r.notices.isEmpty());  // the same names mean what they meant
    EXPECT_NEAR(value_of(3), 100 - 1.62 * 2, 1e-12);
    EXPECT_NEAR(value_of(4), 100 - 1.62 * 2 + 7, 1e-12);
    EXPECT_EQ(texts(bench), (QStringList{"g = 1.62", "h(t) = 100 - g * t^2 / 2", "h(t)", "h(2t) + s"}));
    ASSERT_TRUE(bench.undo().done);
    EXPECT_NEAR(value_of(3), 100 - 9.81 * 2, 1e-12);
}

TEST_F(Definitions, RefusalsNameWhatIsWrong) {
    struct Row {
        std::vector<const char*> list;
        int edit;  ///< the equation edited; 0: the text is entered
        const char* typed;
        const char* error;
    };
    const std::vector<Row> rows = {
        {{"f(x) = x"}, 0, "f(y) = y", "Illegal use of function : f is already defined in equation 1"},
        {{"f(x) = x", "g(x) = f(x)"}, 1, "f(x) = g(x)", "Illegal use of function : f and g are defined through each other"},
        {{}, 0, "y = x^2 + 1",
         "Undefined variable : y = x^2 + 1 defines nothing: write y(x) = x^2 + 1 for a function of x, or x^2 + 1 to "
         "plot it"},
        {{"f(x) = x", "f(2)"}, 1, "f(x, y) = x", "equation 2: Illegal use of function : f takes 2 arguments"},
        {{"g = 1", "h(t) = g t"}, 1, "k = 1",
         "equation 2: Undefined variable : g is neither a parameter of h nor a defined constant"},
        {{"f(x) = x"}, 0, "f(1, 2)", "Illegal use of function : f takes 1 argument"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Workbench w;
        for (const char* t : row.list) ASSERT_TRUE(w.enter(QString::fromUtf8(t)).done) << t;
        const QStringList before = texts(w);
        if (row.edit != 0) w.set_current(row.edit);
        const CommandResult r = row.edit != 0 ? w.edit(QString::fromUtf8(row.typed)) : w.enter(QString::fromUtf8(row.typed));
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error.toStdString(), row.error);
        EXPECT_EQ(texts(w), before);
    }
}

TEST_F(Definitions, ADefinitionOthersNeedCannotBeDeleted) {
    // Entered before g, h could not be read.
    EXPECT_FALSE(bench.enter("h(t) = g t").done);
    enter_all({"g = 2", "h(t) = g t", "h(3)"});
    bench.set_current(1);
    CommandResult r = bench.delete_current();
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.error.toStdString(), "equation 2: Undefined variable : g is neither a parameter of h nor a defined constant");
    EXPECT_EQ(bench.equation_count(), 3);
    // With h gone, g may go; h(3) is a product again.
    bench.set_current(2);
    r = bench.delete_current();
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.notices, (QStringList{"equation 2 no longer calls h: h(\u2026) is a product again"}));
    bench.set_current(1);
    EXPECT_TRUE(bench.delete_current().done);
    EXPECT_EQ(texts(bench), QStringList{"h(3)"});
}

TEST_F(Definitions, DeletingAFunctionMakesItsCallsProductsAgain) {
    enter_all({"f(x) = x^2", "f(3) + f(y)", "2f(y)"});
    set_value(2, "y", 2);
    bench.set_current(1);
    const CommandResult r = bench.delete_current();
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.notices, (QStringList{"equations 1 and 2 no longer call f: f(\u2026) is a product again"}));
    EXPECT_EQ(variable_names(1), (QStringList{"f", "y"}));
    set_value(1, "f", 10);
    EXPECT_NEAR(value_of(1), 30 + 20, 1e-12);
    EXPECT_NEAR(bench.equation(1)->variable_value(2), 2, 0);  // y kept its value
}

TEST_F(Definitions, TidySimplifyAndDerivativesWithDefinitions) {
    enter_all({"f(x) = x^2", "f(x) + f(x)"});
    ASSERT_TRUE(bench.simplify().done);
    EXPECT_EQ(texts(bench).last(), "2f(x)");
    ASSERT_TRUE(bench.tidy().done);
    EXPECT_EQ(texts(bench).last(), "2f(x)");
    ASSERT_TRUE(bench.differentiate(DerivativeRequest{1}).done);
    const QString derivative = texts(bench).last();
    EXPECT_FALSE(derivative.contains('f')) << derivative.toStdString();  // written out
    set_value(3, "x", 3);
    EXPECT_NEAR(value_of(3), 12, 1e-12);
    // The derivative stays what it was when the definition changes.
    bench.set_current(1);
    ASSERT_TRUE(bench.edit("f(x) = x^3").done);
    EXPECT_EQ(texts(bench).last(), derivative);
    EXPECT_NEAR(value_of(3), 12, 1e-12);
    set_value(2, "x", 2);
    EXPECT_NEAR(value_of(2), 16, 1e-12);
}

TEST_F(Definitions, ADefinitionIsAnEquationOfItsParameters) {
    enter_all({"g = 9.81", "h(t) = 100 - g t^2 / 2"});
    EXPECT_EQ(variable_names(2), QStringList{"t"});
    EXPECT_TRUE(bench.refusal(Calculation::find_root).isEmpty());
    set_value(2, "t", 1);
    EXPECT_NEAR(value_of(2), 100 - 9.81 / 2, 1e-12);
    // A defined name is no misspelt function: no reading notice.
    const CommandResult r = bench.enter("sinn(x) = 2x");
    EXPECT_TRUE(r.notices.isEmpty());
    EXPECT_TRUE(bench.enter("sinn(3)").notices.isEmpty());
}

}  // namespace

namespace {

TEST_F(Definitions, ADocumentBringsItsDefinitionsBack) {
    enter_all({"h(2)", "3g + a"});
    set_value(2, "g", 4);
    set_value(2, "a", 1);
    enter_all({"g = 9.81", "h(t) = 100 - g t^2 / 2"});
    // h(2) was entered before h was defined: it is the product h * 2.
    EXPECT_EQ(variable_names(1), QStringList{"h"});
    const QTemporaryDir dir;
    const QString name = dir.filePath("defs.zym");
    ASSERT_TRUE(bench.save(name).done);
    Workbench opened;
    ASSERT_TRUE(opened.open(name).done);
    EXPECT_EQ(texts(opened), texts(bench));
    EXPECT_EQ(opened.definitions().names().size(), 2u);
    EXPECT_NEAR(opened.equation(2)->evaluate(), 3 * 9.81 + 1, 1e-12);
    // The value g had as a variable is kept and comes back with it.
    opened.set_current(4);
    ASSERT_TRUE(opened.delete_current().done);
    opened.set_current(3);
    const CommandResult r = opened.delete_current();
    ASSERT_TRUE(r.done) << r.error.toStdString();
    EXPECT_EQ(r.notices, QStringList{"equation 2's g is a variable again"});
    EXPECT_NEAR(opened.equation(2)->evaluate(), 3 * 4 + 1, 1e-12);
}

}  // namespace

namespace {

TEST_F(Definitions, AGraphsCurveTakesNewDefinitionsAndNotEditsOfItsEquation) {
    enter_all({"g = 9.81", "h(t) = 100 - g t^2 / 2", "h(t)", "t^2"});
    bench.set_current(3);
    const PlotResult plotted = bench.plot(1);
    ASSERT_TRUE(plotted.result.done) << plotted.result.error.toStdString();
    const GraphSettings settings = bench.settings().graph;
    const auto y_at = [](const PlotTable& table, size_t i) { return table.points[i].y; };
    const size_t last = plotted.table.points.size() - 1;
    const double t_last = plotted.table.points[last].x;
    EXPECT_NEAR(y_at(plotted.table, last), 100 - 9.81 * t_last * t_last / 2, 1e-9);
    // Its definitions are as they were: no new table.
    EXPECT_FALSE(bench.sample_again(plotted.table, settings).has_value());

    bench.set_current(1);
    ASSERT_TRUE(bench.edit("g = 1.62").definitions_changed);
    const std::optional<PlotTable> again = bench.sample_again(plotted.table, settings);
    ASSERT_TRUE(again.has_value());
    ASSERT_EQ(again->points.size(), plotted.table.points.size());
    EXPECT_NEAR(y_at(*again, last), 100 - 1.62 * t_last * t_last / 2, 1e-9);
    // The curve is its equation as plotted: an edit of the equation itself
    // does not reach it, and a curve without definitions never changes.
    bench.set_current(3);
    ASSERT_TRUE(bench.edit("2h(t)").done);
    EXPECT_FALSE(bench.sample_again(*again, settings).has_value());
    bench.set_current(4);
    const PlotResult plain = bench.plot(1);
    EXPECT_FALSE(bench.sample_again(plain.table, settings).has_value());
}

}  // namespace
