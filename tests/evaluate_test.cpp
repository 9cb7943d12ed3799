// Evaluation: values and errors of parsed equations at given variable values,
// the angle unit, the variable accessors, the tree listing, and the agreement
// of the compiled evaluation with the plain tree walk.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/eval/prepared_evaluation.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/tree/owned_node.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;
using engine_test::expect_error;
using engine_test::ListingCapture;
using engine_test::parse;
using engine_test::set_variable;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

/// Bits of a value, so NaNs and signed zeros compare exactly.
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// googletest builds a new fixture for each test, so no parser state carries over from one test to
// the next.
class Evaluate : public ::testing::Test {
protected:
    EqnParser parser;

    // Variables other than x keep the value they have after parsing, which is 0. An equation
    // without x is accepted silently, so constant texts such as "pi" can be passed with a dummy x.
    std::unique_ptr<Equation> at(const char* text, double x, bool radians = true) {
        auto eq = parse(parser, text);
        eq->radians = radians;
        for (auto& record : eq->variables)
            if (std::string(record->name) == "x") record->value = x;
        return eq;
    }
};

struct ErrorCase {
    const char* input;
    double x;
    int code;
    // Compared exactly, trailing blank included: "sqrt " matches and "sqrt" does not.
    const char* text;  ///< null when the error carries no text
};

TEST_F(Evaluate, ErrorsWithCodeAndText) {
    const std::vector<ErrorCase> rows = {
        {"1/(x-2)", 2, ERR_DIVIDE_BY_ZERO, nullptr},
        {"1/x", -0.0, ERR_DIVIDE_BY_ZERO, nullptr},
        {"sqrt(x)", -1, ERR_ARG_RANGE, "sqrt "},
        {"arcsin(x)", 2, ERR_ARG_RANGE, "arcsin "},
        {"arccos(x)", -1.5, ERR_ARG_RANGE, "arccos "},
        {"ln(x)", -1, ERR_ARG_RANGE, "ln "},
        {"log(x)", -1, ERR_ARG_RANGE, "log "},
        {"exp(x)", 1000, ERR_VALUE_RANGE, "exp "},
        {"x^0.5", -1, ERR_ARG_RANGE, "^"},
        {"x**400", 10, ERR_VALUE_RANGE, "**"},
        {"bessj(-2.5, x)", 1, ERR_ARG_RANGE, "bessj "},
        {"x!", -1, ERR_ARG_RANGE, "!"},
        {"x!", 171, ERR_VALUE_RANGE, "!"},
        {"artanh x", 1, ERR_ARG_RANGE, "artanh "},
        {"arcosh x", 0.5, ERR_ARG_RANGE, "arcosh "},
        // The first error met ends the evaluation: the left operand first.
        {"sqrt(x) + ln(x)", -1, ERR_ARG_RANGE, "sqrt "},
        {"1 + 1/(x - x)", 3, ERR_DIVIDE_BY_ZERO, nullptr},
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.input);
        // Parsing happens outside the checked call, so an error raised by the parser is not
        // mistaken for the expected evaluation error.
        const auto eq = at(row.input, row.x);
        expect_error([&] { eq->evaluate(); }, row.code, row.text);
        // A leftover ERANGE or EDOM would be visible to whatever looks at errno next, so it has to
        // be zero once the error has been caught.
        EXPECT_EQ(errno, 0) << "the indicator is cleared when 5 or 6 is raised";
    }
}

TEST_F(Evaluate, DivisorIsTestedBeforeDividing) {
    // 0 / (x - 2) built by hand: the tidy would fold 0 / anything to 0.
    Equation eq;
    eq.append_variable("x", 2.0);
    eq.delete_subtree(eq.root);
    eq.root = make_node(eq, NT_DIVIDE, 0, make_node(eq, NT_NUMBER, 0),
                        make_node(eq, NT_MINUS, 0, make_node(eq, NT_VARIABLE, 1), make_node(eq, NT_NUMBER, 2)))
                  .release();
    const auto compiled = catch_error([&] { eq.evaluate(); });
    ASSERT_TRUE(compiled.has_value());
    EXPECT_EQ(compiled->code, ERR_DIVIDE_BY_ZERO);
    const auto walked = catch_error([&] { eq.evaluate_node(eq.root); });
    ASSERT_TRUE(walked.has_value());
    EXPECT_EQ(walked->code, ERR_DIVIDE_BY_ZERO);
}

// The same object is evaluated again without a new parse: x = -1 throws, then x = 4 gives 2. An
// evaluation cut short by an error must leave nothing behind that changes the next one.
TEST_F(Evaluate, AnErrorLeavesTheEquationUsable) {
    const auto eq = at("sqrt(x)", -1);
    EXPECT_THROW(eq->evaluate(), error_struct);
    set_variable(*eq, "x", 4);
    EXPECT_EQ(eq->evaluate(), 2.0);
}

// In degree mode the angle is reduced exactly in degrees: the multiples of
// 30, 45 and 90 give the doubles nearest to their values (0, 0.5, 1, the
// roots), however many turns the angle makes, and tan 90 is a pole. The
// inverse functions give whole degrees back.
TEST_F(Evaluate, DegreeModeIsExactAtTheMultiplesOf30And45) {
    struct Row {
        const char* text;
        double x;
        double expected;
    };
    const double half_root_3 = 0.8660254037844386;  // the nearest doubles
    const double half_root_2 = 0.7071067811865476;
    // The hexadecimal x is 1.875 * 2^74, which equals 30 * 2^70. 2^70 leaves 4 when divided by 12,
    // so the angle leaves 30 * 4 = 120 modulo 360, where the sine is half the root of 3. Reduction
    // after a rounded conversion to radians would lose this.
    const std::vector<Row> rows = {
        {"sin x", 180, 0.0},
        {"sin x", -360, 0.0},
        {"cos x", 90, 0.0},
        {"cos x", 270, 0.0},
        {"sin x", 30, 0.5},
        {"sin x", -150, -0.5},
        {"sin x", 390, 0.5},
        {"cos x", 60, 0.5},
        {"cos x", 120, -0.5},
        {"sin x", 90, 1.0},
        {"cos x", 180, -1.0},
        {"sin x", 60, half_root_3},
        {"sin x", 45, half_root_2},
        {"cos x", -225, -half_root_2},
        // 30 * 2^70 turns to 120 modulo 360.
        {"sin x", 0x1.ep+74, half_root_3},
        {"tan x", 45, 1.0},
        {"tan x", 135, -1.0},
        {"tan x", 180, 0.0},
        {"tan x", 30, 0.5773502691896257},
        {"tan x", 60, 1.7320508075688772},
        {"sec x", 60, 2.0},
        {"cosec x", 30, 2.0},
        {"cosec x", -30, -2.0},
        {"cot x", 45, 1.0},
        {"cot x", 90, 0.0},
        {"arcsin x", 1, 90.0},
        {"arcsin x", -0.5, -30.0},
        {"arccos x", 0, 90.0},
        {"arccos x", 0.5, 60.0},
        {"arccos x", -0.5, 120.0},
        {"arccos x", -1, 180.0},
        {"arctan x", 1, 45.0},
        {"arctan x", -INF, -90.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " at " + std::to_string(row.x));
        const auto eq = at(row.text, row.x, false);
        // Comparing bits makes the sign of zero count: sin of -360 must give +0.0, and a result of
        // -0.0 fails although the two compare equal as doubles.
        EXPECT_EQ(bits(eq->evaluate()), bits(row.expected)) << eq->evaluate();
        EXPECT_EQ(bits(eq->evaluate_node(eq->root)), bits(row.expected));
    }
}

TEST_F(Evaluate, TanOfAnOddMultipleOf90IsAPole) {
    // The last value is a large one: 0x1.68p+48 is 360 * 2^40, so the angle is 90 degrees less
    // 2^40 full turns. The sum is below 2^53 in size and therefore exact, and it must still hit
    // the pole.
    for (double x : {90.0, -90.0, 270.0, 450.0, -0x1.68p+48 + 90.0}) {
        SCOPED_TRACE(x);
        const auto eq = at("tan x", x, false);
        expect_error([&] { eq->evaluate(); }, ERR_VALUE_RANGE, "tan ");
        expect_error([&] { eq->evaluate_node(eq->root); }, ERR_VALUE_RANGE, "tan ");
        EXPECT_EQ(errno, 0);
    }
}

// Equal results with the unit switched prove that no conversion is applied. The final line ties
// sinh to the library value, since two equally wrong results would agree with each other.
TEST_F(Evaluate, HyperbolicAndOtherFunctionsIgnoreTheAngleUnit) {
    for (const char* text : {"sinh(x)", "cosh(x)", "tanh(x)", "arsinh(x)", "exp(x)", "ln(x)", "sqrt(x)", "x^2"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(at(text, 0.7, false)->evaluate(), at(text, 0.7, true)->evaluate());
    }
    EXPECT_EQ(at("sinh(x)", 1, false)->evaluate(), std::sinh(1.0));
}

TEST_F(Evaluate, PiIsTheNearestDouble) {
    for (bool radians : {true, false}) {
        SCOPED_TRACE(radians);
        EXPECT_EQ(at("pi", 0, radians)->evaluate(), 3.141592653589793);
        // Doubling only changes the exponent, so 2pi is exact and can be compared with ==. It also
        // covers the product written without an operator.
        EXPECT_EQ(at("2pi", 0, radians)->evaluate(), 2 * 3.141592653589793);
    }
}

// The fraction is dropped: 2.9 becomes 2 and -0.5 becomes 0. Rounding down would turn -0.5 into
// -1. In the error table above, -2.5 is still negative after truncation and is an argument error.
TEST_F(Evaluate, BesselOrderIsTruncatedTowardZero) {
    for (double x : {0.5, 1.5, 7.0}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at("bessj(2.9, x)", x)->evaluate(), at("bessj(2, x)", x)->evaluate());
        EXPECT_EQ(at("bessj(-0.5, x)", x)->evaluate(), at("bessj(0, x)", x)->evaluate());
    }
    // Guards the comparisons above: they would pass trivially if the order had no effect on the
    // result.
    EXPECT_NE(at("bessj(2, x)", 1.5)->evaluate(), at("bessj(3, x)", 1.5)->evaluate());
}

// With both variables at 0 the sum is 0 + 5 + cos 0 = 6, which is exact.
TEST_F(Evaluate, UnsetVariableIsZero) {
    const auto eq = parse(parser, "x + 5 + cos y");
    EXPECT_EQ(eq->evaluate(), 6.0);
}

// Infinity is a normal return value here, in contrast to 1/x at zero, which is a divide error. The
// product 1e308 * 10 overflows to infinity without an error, while the power (1E+200)^2 in the
// Underflow test is a range error.
TEST_F(Evaluate, InfiniteResultsWithoutAReportAreReturned) {
    EXPECT_EQ(at("cot(x)", 0)->evaluate(), INF);
    EXPECT_EQ(at("cosec(x)", 0)->evaluate(), INF);
    EXPECT_EQ(at("x * 10", 1e308)->evaluate(), INF);
}

TEST_F(Evaluate, VariableAccessors) {
    const auto eq = parse(parser, "x + y");
    set_variable(*eq, "y", 2.5);
    EXPECT_STREQ(eq->variable_name(1), "x");
    EXPECT_STREQ(eq->variable_name(2), "y");
    EXPECT_EQ(eq->variable_value(2), 2.5);
    // Variable numbers start at 1, so with two variables 0 and 3 are the nearest invalid ones. The
    // accessors answer with an empty name and a NaN and do not throw; callers may rely on the name
    // never being null.
    for (int n : {0, -1, 3, 1000}) {
        SCOPED_TRACE(n);
        ASSERT_NE(eq->variable_name(n), nullptr);
        EXPECT_STREQ(eq->variable_name(n), "");
        EXPECT_TRUE(std::isnan(eq->variable_value(n)));
    }
}

/// A hand-built tree for the node types no parse leaves behind.
struct BadNodeCase {
    // Used as the trace label only and not parsed; the tree is built from the two fields below.
    const char* tree;
    int type;
    // When false the right operand stays null and x hangs on the left, as for a prefix function.
    bool two_operands;
};

TEST_F(Evaluate, ParseOnlyNodesCannotBeEvaluated) {
    const std::vector<BadNodeCase> rows = {
        {"( x", NT_OPEN, false},
        {") x", NT_CLOSE, false},
        {"x , x", NT_COMMA, true},
        {"type 0 of x", NT_NONE, false},
        {"type 42 of x", 42, false},
    };
    for (const BadNodeCase& row : rows) {
        SCOPED_TRACE(row.tree);
        Equation eq;
        eq.append_variable("x", 1.0);
        eq.delete_subtree(eq.root);
        eq.root = make_node(eq, row.type, 0, make_node(eq, NT_VARIABLE, 1),
                            row.two_operands ? make_node(eq, NT_VARIABLE, 1) : nullptr)
                      .release();
        for (bool compiled : {true, false}) {
            SCOPED_TRACE(compiled ? "evaluate" : "evaluate_node");
            const auto caught = catch_error([&] { compiled ? eq.evaluate() : eq.evaluate_node(eq.root); });
            if (!caught.has_value()) {
                ADD_FAILURE() << "evaluated";
                continue;
            }
            EXPECT_EQ(caught->code, ERR_FUNCTION);
            EXPECT_EQ(caught->text.value_or("(none)"), "Unknown function");
        }
    }
}

TEST_F(Evaluate, VariableNumberPastTheListIsUndefined) {
    for (int number : {0, 2, 7}) {
        SCOPED_TRACE(number);
        Equation eq;
        eq.append_variable("x", 1.0);
        eq.delete_subtree(eq.root);
        eq.root = make_node(eq, NT_PLUS, 0, make_node(eq, NT_NUMBER, 1), make_node(eq, NT_VARIABLE, number)).release();
        for (bool compiled : {true, false}) {
            const auto caught = catch_error([&] { compiled ? eq.evaluate() : eq.evaluate_node(eq.root); });
            ASSERT_TRUE(caught.has_value());
            EXPECT_EQ(caught->code, ERR_UNDEFINED_VAR);
            EXPECT_FALSE(caught->text.has_value());
        }
    }
}

TEST_F(Evaluate, StaleErrorIndicatorIsNotBlamedOnTheEquation) {
    // Each equation has a node whose library call is checked for a report.
    const std::vector<std::pair<const char*, double>> rows = {
        {"sqrt(x) + 1", 3.0}, {"x^2 - 1", 15.0}, {"x C 1", 4.0}};
    // Both codes that the math library uses are planted, since either could be taken for a failure
    // of the next library call.
    for (int stale : {ERANGE, EDOM}) {
        for (const auto& [text, expected] : rows) {
            SCOPED_TRACE(testing::Message() << text << ", errno " << stale);
            const auto eq = at(text, 4);
            // Set after parsing, immediately before the evaluation; planted any earlier, the
            // parser's own work could clear it and the test would prove nothing.
            errno = stale;
            // The comparison sits inside the lambda so that a thrown error is caught as data and
            // does not abort the loop. The code in the message below is read only when the check
            // fails, which is when an error exists.
            const auto caught = catch_error([&] { EXPECT_EQ(eq->evaluate(), expected); });
            EXPECT_FALSE(caught.has_value()) << "code " << caught->code;
        }
    }
}

TEST_F(Evaluate, ReshapedTreeIsEvaluatedAfresh) {
    const auto eq = at("x + 1", 2);
    // The parse puts the number first, and the results below depend on it: after the change to
    // minus the tree is 1 - x = 1 - 2 = -1, and with 41 on the left it is 41 - 2 = 39. With x on
    // the left the first would be +1.
    ASSERT_EQ(engine_test::tree_shape(*eq), "(+ 1 x)");
    EXPECT_EQ(eq->evaluate(), 3.0);
    // The tree operations change the tree in place; the next evaluation
    // must follow them, whatever was prepared for the first one.
    EqnTree::set_node(eq->root, NT_MINUS, 0, 0);
    EXPECT_EQ(eq->evaluate_node(eq->root), -1.0);
    // The compiled route already ran on the old tree, so a stored form that was not rebuilt would
    // still return 3 here.
    EXPECT_EQ(eq->evaluate(), -1.0);
    EqnTree::set_node(eq->root->left, NT_NUMBER, 41.0, 0);
    EXPECT_EQ(eq->evaluate_node(eq->root), 39.0);
    EXPECT_EQ(eq->evaluate(), 39.0);
}

namespace {
/// The first node of a type below node, in post-order; null when none.
EqnNode* first_of_type(EqnNode* node, int32_t type) {
    EqnNode* found = nullptr;
    for_each_postorder(node, [&](EqnNode* n) {
        if (found == nullptr && n->type == type) found = n;
    });
    return found;
}

/// Puts the root's left operand in the root's place and releases the rest.
void cut_to_left_operand(Equation& eq) {
    EqnNode* keep = eq.root->left;
    eq.root->left = nullptr;
    keep->parent = nullptr;
    eq.delete_subtree(eq.root);
    eq.root = keep;
}

struct ChangeRoute {
    const char* name;
    const char* text;
    double x;
    bool radians;
    double before;  ///< the value before the change
    void (*change)(Equation& eq);
    double after;  ///< the value the next evaluation must give
};
}  // namespace

// An evaluation runs the compiled form of the tree as it was at the last
// one: each way of changing the tree, its variables or its angle unit must
// make the next evaluation build it again, or it gives the old value.
TEST_F(Evaluate, EveryRouteOfChangeIsSeenByTheNextEvaluation) {
    const ChangeRoute routes[] = {
        {"tree operation", "sin(x)", 2, true, std::sin(2.0),
         [](Equation& eq) { eq.delete_node(eq.root, nullptr, nullptr); }, 2},
        {"node written, then tree_changed()", "x + 1", 2, true, 3,
         [](Equation& eq) {
             first_of_type(eq.root, NT_NUMBER)->value = 5;
             eq.tree_changed();
         },
         7},
        {"node set", "x + 1", 2, true, 3, [](Equation& eq) { EqnTree::set_node(eq.root, NT_TIMES, 0, 0); }, 2},
        {"root replaced by an operand", "sin(x)", 2, true, std::sin(2.0), cut_to_left_operand, 2},
        {"root replaced by a new tree", "x + 1", 2, true, 3,
         [](Equation& eq) {
             EqnNode* old = eq.root;
             eq.root = make_node(eq, NT_NUMBER, 42).release();
             eq.delete_subtree(old);
         },
         42},
        {"angle unit switched to degrees", "sin(x)", 90, true, std::sin(90.0),
         [](Equation& eq) { eq.radians = false; }, 1},
        {"angle unit switched to radians", "sin(x)", 90, false, 1, [](Equation& eq) { eq.radians = true; },
         std::sin(90.0)},
    };
    for (const ChangeRoute& route : routes) {
        SCOPED_TRACE(route.name);
        const auto eq = at(route.text, route.x, route.radians);
        ASSERT_EQ(eq->evaluate(), route.before);
        ASSERT_EQ(eq->evaluate(), route.before);  // the compiled form is in use
        route.change(*eq);
        EXPECT_EQ(eq->evaluate(), route.after);
        EXPECT_EQ(eq->evaluate_node(eq->root), route.after);
    }
}

TEST_F(Evaluate, ExchangedVariableTableIsSeenByTheNextEvaluation) {
    const auto eq = at("x + 1", 2);
    Equation other;
    other.append_variable("x", 10);
    ASSERT_EQ(eq->evaluate(), 3.0);
    eq->variables.swap(other.variables);
    EXPECT_EQ(eq->evaluate(), 11.0);
    EXPECT_EQ(other.variables[0]->value, 2.0);
}

TEST_F(Evaluate, ExchangedTreeIsSeenByTheNextEvaluation) {
    const auto eq = at("x + 1", 2);
    const auto other = at("x * 10", 5);
    ASSERT_EQ(eq->evaluate(), 3.0);
    ASSERT_EQ(other->evaluate(), 50.0);
    eq->swap_tree(*other);
    EXPECT_EQ(eq->evaluate(), 20.0);
    EXPECT_EQ(other->evaluate(), 6.0);
}

// A variable the tree names but the table lacks sends every evaluation to
// the tree walk, which reports it; once the variable is added, the rebuilt
// form serves, blocks of points running in columns.
TEST_F(Evaluate, AppendedVariableIsSeenByTheNextEvaluation) {
    const auto eq = at("x + y", 2);
    eq->variables.pop_back();
    const auto caught = catch_error([&] { eq->evaluate(); });
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->code, ERR_UNDEFINED_VAR);
    eq->append_variable("y", 5);
    EXPECT_EQ(eq->evaluate(), 7.0);
    std::vector<double> points(64, 2.0), values(64);
    const PreparedEvaluation prepared(*eq);
    prepared.at_points(*eq->variables[0], points.data(), values.data(), points.size());
    EXPECT_EQ(values, std::vector<double>(64, 7.0));
    EXPECT_EQ(prepared.points_run_in_columns(), points.size());
}

TEST(Listing, ExactTextOfASmallTree) {
    // (x * 2.5) - sin(pi) + 1234567 * 1E-05 on three levels.
    Equation eq;
    eq.append_variable("x");
    eq.delete_subtree(eq.root);
    eq.root = make_node(eq, NT_PLUS, 0,
                        make_node(eq, NT_MINUS, 0,
                                  make_node(eq, NT_TIMES, 0, make_node(eq, NT_VARIABLE, 1), make_node(eq, NT_NUMBER, 2.5)),
                                  make_node(eq, NT_SIN, 0, make_node(eq, NT_PI, 0))),
                        make_node(eq, NT_DIVIDE, 0, make_node(eq, NT_NUMBER, 1234567), make_node(eq, NT_NUMBER, 1e-5)))
                  .release();
    ListingCapture capture;
    eq.dump();
    EXPECT_EQ(capture.text(),
              "Dumping equation...\n"
              "       x\n"
              "     * \n"
              "       2.5\n"
              "   - \n"
              "       pi \n"
              "     sin \n"
              " + \n"
              "     1.23457E+06\n"
              "    / \n"
              "     1E-05\n"
              "\n\n");
}

/// An equation whose tree is x + 1 + 1 + ... with `pluses` additions, left
/// to right: a chain `pluses` levels deep with x at the bottom.
void make_chain(Equation& eq, int pluses) {
    eq.append_variable("x");
    eq.delete_subtree(eq.root);
    OwnedNode tree = make_node(eq, NT_VARIABLE, 1);
    for (int i = 0; i < pluses; ++i) tree = make_node(eq, NT_PLUS, 0, std::move(tree), make_node(eq, NT_NUMBER, 1));
    eq.root = tree.release();
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // Each newline ends a line, so the two that close a listing yield two empty entries, which the
    // size checks below count. Text after the last newline would be dropped.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(Listing, DeepLevelsKeepTheirIndentAndShowTheLevel) {
    // 45 additions: x at level 46, the first number at level 46 too.
    Equation eq;
    make_chain(eq, 45);
    ListingCapture capture;
    eq.dump();
    const std::vector<std::string> lines = lines_of(capture.text());
    const std::string deepest_indent(2 * (DUMP_INDENT_LEVELS - 1), ' ');
    // One header line, then 45 operators, 45 numbers and x, which makes 91 nodes, then the two
    // empty lines at the end.
    ASSERT_EQ(lines.size(), 1u + 91u + 2u);
    EXPECT_EQ(lines[1], deepest_indent + "[46] x");
    EXPECT_EQ(lines[2], deepest_indent + "[45] + ");
    EXPECT_EQ(lines[3], deepest_indent + "[46] 1");
    // Level 40 is the last one shown by indentation alone.
    EXPECT_EQ(lines[12], deepest_indent + " + ");
    EXPECT_EQ(lines[14], std::string(2 * 38, ' ') + " + ");
    EXPECT_EQ(lines[90], " + ");
    EXPECT_EQ(lines[91], "   1");
}

TEST(Listing, LongListingEndsWithTheCountLeftOut) {
    // 6001 nodes, 3000 levels deep: the old listing wrote about 9 MB.
    Equation eq;
    make_chain(eq, 3000);
    ListingCapture capture;
    eq.dump();
    const std::string text = capture.text();
    const std::vector<std::string> lines = lines_of(text);
    // The header, the listed nodes, the line with the remaining count and the two empty lines. The
    // 6001 nodes less the 4001 left out give 2000 listed ones.
    ASSERT_EQ(lines.size(), 1u + DUMP_MAX_LINES + 1u + 2u);
    EXPECT_EQ(lines[DUMP_MAX_LINES + 1], "... 4001 more nodes not listed");
    EXPECT_EQ(lines[DUMP_MAX_LINES], std::string(2 * (DUMP_INDENT_LEVELS - 1), ' ') + "[2001] + ");
    // Bounds the width of each line whatever the depth of the tree. Together with the limit on
    // lines this bounds the size of the whole listing.
    for (const std::string& line : lines) EXPECT_LE(line.size(), size_t(2 * DUMP_INDENT_LEVELS + 40));
}

TEST(Listing, NumbersAreWrittenAsPercentG) {
    // The values sit around the points where %G changes its form: 0.0001 stays decimal and 1e-5
    // becomes 1E-05, 999999 stays whole and 999999.5 rounds up to 1E+06. Signed zeros, infinities
    // and NaNs are included because their spelling is easy to get wrong.
    const double values[] = {1, 0.5, -2.5, 1e-5, 0.0001, 0.00012345678, 100000, 999999.5, 1e6, 123456789, 1e300,
                             0, -0.0, 5e-324, -7, 502, 999999, -999999, -1e6, 4294967296.0, 1.0 / 3, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (const double value : values) {
        Equation eq;
        EqnTree::set_node(eq.root, NT_NUMBER, value, 0);
        ListingCapture capture;
        eq.dump();
        char expected[64];
        // The expected text comes from the C library itself, so the platform's own spelling of
        // infinities and NaNs is what counts.
        std::snprintf(expected, sizeof expected, "Dumping equation...\n %G\n\n\n", value);
        EXPECT_EQ(capture.text(), expected);
    }
}

TEST(Listing, SilencedStreamWritesNothing) {
    Equation eq;
    EqnTree::set_node(eq.root, NT_NUMBER, 1, 0);
    // A null stream means no output, and dump() must neither write to it nor replace it with
    // another stream.
    set_dump_stream(nullptr);
    eq.dump();
    EXPECT_EQ(dump_stream(), nullptr);
}


// Outcome of one evaluation in a form that two routes can be compared field by field. After an
// error value_bits is 0; after a success code is 0 and text is empty, so no field is left
// undefined.
struct Result {
    bool failed;
    int code;
    std::string text;
    uint64_t value_bits;
};

// The detail text is copied into a string inside the handler, so it does not depend on the error
// object afterwards. "(none)" keeps an error without text apart from one whose text is empty.
// Exceptions of other types pass through.
template <typename F>
Result run(F&& f) {
    try {
        return {false, 0, "", bits(f())};
    } catch (const error_struct& e) {
        return {true, e.code, e.text != nullptr ? e.text : "(none)", 0};
    }
}

/// One value computed on the three routes that compute numbers: the
/// tidy's folding of a constant text, the tree walk and the compiled
/// evaluation of the same operation on variables x and y.
struct RouteCase {
    const char* constant;  ///< the operation on numbers, folded when parsed
    const char* variable;  ///< the same operation on x and y
    double x, y;
    // Ignored when code is not 0; such rows put 0 here.
    double expected;
    int code;  ///< 0: the value is expected, otherwise the error code
    const char* text;
};

void expect_on_every_route(EqnParser& parser, const RouteCase& c) {
    SCOPED_TRACE(c.constant);
    const auto eq = parse(parser, c.variable);
    // Whatever is not named x gets the y value. Rows whose operation has no y simply never use it.
    for (auto& record : eq->variables) record->value = std::string(record->name) == "x" ? c.x : c.y;
    const std::vector<std::pair<const char*, Result>> routes = {
        {"folded", run([&] { return parse(parser, c.constant)->evaluate(); })},
        {"tree walk", run([&] { return eq->evaluate_node(eq->root); })},
        {"compiled", run([&] { return eq->evaluate(); })},
    };
    for (const auto& [route, r] : routes) {
        SCOPED_TRACE(route);
        if (c.code != 0) {
            EXPECT_TRUE(r.failed);
            EXPECT_EQ(r.code, c.code);
            EXPECT_EQ(r.text, c.text);
        } else {
            EXPECT_FALSE(r.failed) << r.code << " " << r.text;
            // Compares bits, so a value that is off by a single rounding step fails, as does a
            // zero of the wrong sign.
            EXPECT_EQ(r.value_bits, bits(c.expected)) << std::bit_cast<double>(r.value_bits);
        }
    }
}

// Every result of "C" and "P" that is a double is returned, exactly when it
// is an integer below 2^53 (the references are the exact integers rounded
// once); a result beyond the doubles is out of range.
TEST(CombinatorialOperators, EveryFiniteResultOnEveryRoute) {
    // The P rows expect x! / y!: 200P198 is 200 * 199 = 39800, and 170P0 is the whole of 170!.
    // That is why 171P1 is out of range, since 171! exceeds the largest double. For C, 94906267C2
    // is half of 9007199420969022, a product above 2^53. 5C7 is a range error, while the
    // fractional 5.5C2 is an argument error.
    const std::vector<RouteCase> rows = {
        {"1000C998", "x C y", 1000, 998, 499500, 0, ""},
        {"171C2", "x C y", 171, 2, 14535, 0, ""},
        {"170C3", "x C y", 170, 3, 804440, 0, ""},
        {"200C3", "x C y", 200, 3, 1313400, 0, ""},
        // The running product passes 2^53 before the last division.
        {"94906267C2", "x C y", 94906267, 2, 4503599710484511.0, 0, ""},
        {"9007199254740991C1", "x C y", 9007199254740991.0, 1, 9007199254740991.0, 0, ""},
        {"60C30", "x C y", 60, 30, 1.1826458156486142e+17, 0, ""},
        {"1029C514", "x C y", 1029, 514, 1.429820686498904e+308, 0, ""},
        {"1E+20C3", "x C y", 1e20, 3, 1.6666666666666667e+59, 0, ""},
        {"1030C515", "x C y", 1030, 515, 0, ERR_VALUE_RANGE, "C"},
        {"5C7", "x C y", 5, 7, 0, ERR_VALUE_RANGE, "C"},
        {"5.5C2", "x C y", 5.5, 2, 0, ERR_ARG_RANGE, "C"},
        {"200P198", "x P y", 200, 198, 39800, 0, ""},
        {"170P0", "x P y", 170, 0, 7.257415615307999e+306, 0, ""},
        {"30P10", "x P y", 30, 10, 7.3096577329197275e+25, 0, ""},
        {"171P1", "x P y", 171, 1, 0, ERR_VALUE_RANGE, "P"},
    };
    EqnParser parser;
    for (const RouteCase& c : rows) expect_on_every_route(parser, c);
}

// A result below the smallest double is that double (0 or subnormal) on
// every route; only an overflow is out of range.
TEST(Underflow, IsAValueOnEveryRoute) {
    // The C library may set ERANGE for underflow as well as for overflow, so errno alone cannot
    // decide whether a result is an error. 2^-1074 is the smallest positive double and must
    // survive exactly, while (1E-200)^2 would be 1E-400 and becomes 0. The last three rows check
    // that overflow is still reported.
    const std::vector<RouteCase> rows = {
        {"exp(-800)", "exp(x)", -800, 0, 0.0, 0, ""},
        {"10^-400", "x^y", 10, -400, 0.0, 0, ""},
        {"10**-400", "x**y", 10, -400, 0.0, 0, ""},
        {"(1E-200)^2", "x^2", 1e-200, 0, 0.0, 0, ""},
        {"1E-200 * 1E-200", "x * y", 1e-200, 1e-200, 0.0, 0, ""},
        {"2^-1074", "x^y", 2, -1074, 0x1p-1074, 0, ""},
        {"sinh(1E-320)", "sinh x", 1e-320, 0, std::sinh(1e-320), 0, ""},
        {"erfc 30", "erfc x", 30, 0, 0.0, 0, ""},
        {"exp(800)", "exp(x)", 800, 0, 0, ERR_VALUE_RANGE, "exp "},
        {"10^400", "x^y", 10, 400, 0, ERR_VALUE_RANGE, "^"},
        {"(1E+200)^2", "x^2", 1e200, 0, 0, ERR_VALUE_RANGE, "^"},
    };
    EqnParser parser;
    for (const RouteCase& c : rows) expect_on_every_route(parser, c);
}

// No expected values are given: the two routes check each other, on results as well as on errors.
// A change to the arithmetic of one route has to be made in the other too, down to the last bit.
TEST(EvaluationPaths, CompiledAndTreeWalkAgreeBitForBit) {
    const std::vector<const char*> equations = {
        "x", "7", "pi", "-x", "x^2 + 3x - 1", "sin x * cos x", "1/(x - 1)", "x / (x - x)",
        "sqrt(x)", "ln(x) + log(x)", "exp(x^2)", "x!", "x C 2", "x P 2", "2 C x",
        "bessj(x, 2)", "bessj(2, x)", "arcsin(x / 5)", "arccos x", "arctan x", "tan x",
        "sec x", "cosec x", "cot x", "sinh x + cosh x - tanh x", "arsinh x", "arcosh x", "artanh x",
        "erf x + erfc x", "H x + abs x + int x + frac x", "x**x", "x^y", "10^(x * 100)",
        "-x^3 + x - 2 / x", "(x + y)(x - y) / (y + 1)", "sin(cos(tan(x)))", "pi x y",
    };
    std::vector<double> xs;
    // 49 points from -6 to 6 in steps of 0.25, all exact, so poles and domain limits such as x = 1
    // and x = 5 are hit precisely.
    for (int i = -24; i <= 24; ++i) xs.push_back(i * 0.25);
    // Adds the edges the grid misses: negative zero, extreme magnitudes, 170 and 171 where the
    // factorial stops fitting a double, infinities and a NaN.
    for (double v : {-0.0, 1e-300, 1e300, -1e300, 170.0, 171.0, 0.5, 2.0 / 3.0, INF, -INF,
                     std::numeric_limits<double>::quiet_NaN()})
        xs.push_back(v);
    EqnParser parser;
    for (const char* text : equations) {
        for (bool radians : {true, false}) {
            SCOPED_TRACE(std::string(text) + (radians ? " (radians)" : " (degrees)"));
            const auto eq = parse(parser, text);
            eq->radians = radians;
            for (double x : xs) {
                for (auto& v : eq->variables) v->value = x;
                // Gives the second variable a value of its own, so that mixing up the two shows.
                // The operands meet at x = 0.75, where both are 0.75, and at x = 2.5 the second
                // becomes -1.
                if (eq->variable_count() > 1) eq->variables[1]->value = 1.5 - x;
                const Result compiled = run([&] { return eq->evaluate(); });
                const Result walked = run([&] { return eq->evaluate_node(eq->root); });
                EXPECT_EQ(compiled.failed, walked.failed) << "x=" << x;
                EXPECT_EQ(compiled.code, walked.code) << "x=" << x;
                EXPECT_EQ(compiled.text, walked.text) << "x=" << x;
                // After an error both sides hold 0, so this check matters for values: it requires
                // the same sign of zero and the same NaN bits from both routes.
                EXPECT_EQ(compiled.value_bits, walked.value_bits) << "x=" << x;
            }
        }
    }
}

}  // namespace
