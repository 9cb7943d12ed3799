// Every equation Simplify, Tidy, Differentiate and Power Series give reads
// back from a saved document with the same value, or the same error, at
// every point; a rewrite that would not is not made.
#include <QTemporaryDir>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/tree/error.h"
#include "tests/workbench/workbench_fixture.h"
#include "workbench/equation_copy.h"
#include "workbench/read_back.h"

using namespace zym;

namespace {

/// An evaluation's value, or the error code it failed with.
struct Outcome {
    double value = 0.0;
    int error = ERR_NONE;
};

Outcome outcome_of(Equation& eq) {
    try {
        return {eq.evaluate(), ERR_NONE};
    } catch (const error_struct& e) {
        return {0.0, e.code};
    }
}

bool same(const Outcome& a, const Outcome& b) {
    if (a.error != b.error) return false;
    if (a.error != ERR_NONE || a.value == b.value) return true;
    if (std::isnan(a.value) || std::isnan(b.value)) return std::isnan(a.value) && std::isnan(b.value);
    return std::abs(a.value - b.value) <= 1e-9 * std::max(std::abs(a.value), std::abs(b.value));
}

/// Sets every variable of both equations named alike to the same value and
/// compares the outcomes at a few points.
::testing::AssertionResult same_at_points(Equation& made, Equation& opened) {
    for (const double base : {0.0, 0.7, -1.6, 3.1}) {
        for (size_t i = 0; i < made.variables.size(); ++i) made.variables[i]->value = base + 0.3 * double(i);
        for (const auto& v : opened.variables) {
            v->value = 0.0;
            for (size_t i = 0; i < made.variables.size(); ++i)
                if (std::string(made.variables[i]->name) == v->name) v->value = made.variables[i]->value;
        }
        const Outcome a = outcome_of(made);
        const Outcome b = outcome_of(opened);
        if (!same(a, b))
            return ::testing::AssertionFailure()
                   << "\"" << made.text << "\" at " << base << ": " << a.value << " (error " << a.error << ") against "
                   << b.value << " (error " << b.error << ") read back";
    }
    return ::testing::AssertionSuccess();
}

/// Random texts of the input language that lean on the rewrites' corners:
/// x - x, large factors, logarithms and roots of what may be zero.
class TextMaker {
public:
    explicit TextMaker(unsigned seed) : random_(seed) {}

    std::string text(int depth) {
        if (depth == 0 || pick(4) == 0) return leaf();
        static const char* const functions[] = {"ln", "exp", "sqrt", "sin", "cos", "tan", "abs", "arctan", "log"};
        static const char* const operators[] = {" + ", " - ", "*", "/", "^"};
        switch (pick(4)) {
            case 0: return std::string(functions[pick(9)]) + "(" + text(depth - 1) + ")";
            case 1: return "(" + text(depth - 1) + " - " + text(depth - 1) + ")";
            default: return "(" + text(depth - 1) + operators[pick(5)] + text(depth - 1) + ")";
        }
    }

private:
    std::mt19937 random_;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    std::string leaf() {
        static const char* const leaves[] = {"x", "y", "x", "y", "(x-x)", "0", "1", "2", "3", "1000", "0.5", "pi"};
        return leaves[pick(12)];
    }
};

class ReadBackTest : public WorkbenchTest {
protected:
    QTemporaryDir dir;

    /// A document of this equation alone, written and read again.
    void expect_reads_back_alone(Equation& made) {
        EquationList one;
        one.push_back(copy_equation(made));
        LoadResult loaded = decode_document(encode_document({bench.settings(), 1, 0, one}));
        ASSERT_EQ(loaded.status, DOCUMENT_LOADED) << made.text;
        Equation& opened = *loaded.document.equations.front();
        opened.radians = made.radians;
        EXPECT_TRUE(same_at_points(made, opened));
    }

    /// Saves the list, opens it in another workbench and compares each
    /// equation with the one read back.
    void expect_the_document_reads_back() {
        const QString name = dir.filePath(QStringLiteral("made.zym"));
        ASSERT_TRUE(bench.save(name).done);
        LoadResult loaded = load_document(name);
        ASSERT_EQ(loaded.status, DOCUMENT_LOADED) << texts(bench).join(QStringLiteral(" | ")).toStdString();
        ASSERT_EQ(loaded.document.equations.size(), bench.equations().size());
        for (size_t i = 0; i < loaded.document.equations.size(); ++i) {
            Equation& made = *bench.equations()[i];
            Equation& opened = *loaded.document.equations[i];
            opened.radians = made.radians;
            EXPECT_TRUE(same_at_points(made, opened));
        }
    }
};

}  // namespace

// The texts the rewrites once gave, which Open could not read: the
// derivative comes without Simplify and reads back.
TEST_F(ReadBackTest, DerivativesWhoseSimplifiedTextWouldNotReadBack) {
    if (!bench.simplify_results()) bench.toggle_simplify_results();
    for (const char* typed : {"y*ln(x-x)", "y*exp(1000*(x-x+1))", "y*y/(3*sqrt(x-x))"}) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(bench.enter(QString::fromUtf8(typed)).done);
        const int source = bench.current();
        const CommandResult r = bench.differentiate({1});  // y, the first variable
        ASSERT_TRUE(r.done) << r.error.toStdString();
        EXPECT_EQ(bench.current(), source + 1);
        const std::string made = bench.current_equation()->text;
        EXPECT_NE(made, "ln 0");
        EXPECT_NE(made, "exp 1000");
        EXPECT_TRUE(reads_back(bench.parser(), *bench.current_equation())) << made;
    }
    expect_the_document_reads_back();
}

// Simplify and Tidy keep an equation whose rewritten text would not read
// back, and say so; one that reads back is rewritten.
TEST_F(ReadBackTest, SimplifyKeepsAnEquationWhoseNewTextWouldNotReadBack) {
    ASSERT_TRUE(bench.enter(QStringLiteral("ln(x-x)")).done);
    const std::string typed = bench.current_equation()->text;
    const CommandResult r = bench.simplify();
    EXPECT_TRUE(r.done);
    EXPECT_EQ(bench.current_equation()->text, typed);
    EXPECT_EQ(r.notices, QStringList{QStringLiteral("Simplify kept the equation as it was: its new text would not read back the same")});

    ASSERT_TRUE(bench.enter(QStringLiteral("x*2 + x*3")).done);
    const CommandResult simplified = bench.simplify();
    EXPECT_TRUE(simplified.done);
    EXPECT_TRUE(simplified.notices.isEmpty());
    EXPECT_EQ(bench.current_equation()->text, "5x");
    expect_the_document_reads_back();
}

// The property: whatever the text, each equation the four commands make or
// change reads back from a document. (A typed text that fails in two places
// may fail with the other error when read back, as the parser orders its
// terms; that is the user's text, not a rewrite, and is not checked.)
TEST_F(ReadBackTest, EveryEquationTheRewritesGiveReadsBack) {
    if (!bench.simplify_results()) bench.toggle_simplify_results();
    TextMaker maker(20270104);
    int entered = 0;
    int checked = 0;
    const auto check_current_if_changed = [&](const std::string& before) {
        if (bench.current_equation()->text == before) return;
        ++checked;
        expect_reads_back_alone(*bench.current_equation());
    };
    for (int i = 0; i < 400 && !HasFailure(); ++i) {
        const std::string typed = maker.text(4);
        if (!bench.enter(QString::fromStdString(typed)).done) continue;  // a text the parser refuses
        ++entered;
        const int n = bench.current();
        const int variables = bench.current_equation()->variable_count();
        std::string before = bench.current_equation()->text;
        bench.simplify();
        check_current_if_changed(before);
        before = bench.current_equation()->text;
        bench.tidy();
        check_current_if_changed(before);
        for (int v = 1; v <= variables; ++v) {
            bench.set_current(n);
            if (bench.differentiate({v}).done) check_current_if_changed({});
        }
        bench.set_current(n);
        if (variables > 0 && bench.power_series({1, 3, values(*bench.equation(n))}).done) check_current_if_changed({});
    }
    EXPECT_GT(entered, 200);
    EXPECT_GT(checked, 400);
}
