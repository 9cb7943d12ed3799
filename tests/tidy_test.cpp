// The tidy: the tree shapes it leaves, the errors its folds
// raise, the angle unit of its trigonometric folds, and the folds it must
// not make (non-finite results, powers of powers with a fractional exponent).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/functions/degree_functions.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/functions/math_functions.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;
using engine_test::expect_error;
using engine_test::parse;
using engine_test::set_variable;
using engine_test::tree_fault;
using engine_test::tree_shape;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

struct ShapeCase {
    const char* input;
    const char* shape;  ///< (op left right); numbers in %.15g
};

TEST(SimplifierShape, TidiedTrees) {
    const std::vector<ShapeCase> rows = {
        {"2+3", "5"},
        {"2*3+4", "10"},
        {"x+0", "x"},
        {"0+x", "x"},
        {"x-0", "x"},
        {"0-x", "(* -1 x)"},
        {"x*1", "x"},
        {"1*x", "x"},
        {"x/1", "x"},
        {"x^1", "x"},
        {"x**1", "x"},
        {"x*0", "0"},
        {"0*x", "0"},
        {"0/x", "0"},
        {"x^0", "1"},
        // 0^u is 0 only for a positive number u: 0^x at x = -1 divides by
        // zero, so it stays for evaluation (it was folded to 0).
        {"0^x", "(^ 0 x)"},
        {"0^2", "0"},
        {"0^0.5", "0"},
        {"0**3", "0"},
        {"x+(-3)", "(- x 3)"},
        {"x-(-3)", "(+ 3 x)"},  // x + 3, whose number the sum gathering then puts first
        {"x+(-3*y)", "(- x (* 3 y))"},
        {"x-(-3*y)", "(+ x (* 3 y))"},
        // A coefficient that the sign rule makes 1 goes, as the text shows it.
        {"x+(-1*y)", "(- x y)"},
        {"x-(-1*y)", "(+ x y)"},
        {"-x^2 + 1E8", "(- 100000000 (^ x 2))"},
        {"x+(-1/y)", "(- x (/ 1 y))"},
        {"x*2*y*3", "(* 6 (* x y))"},
        {"2+x+3", "(+ 5 x)"},
        {"x*y*z", "(* y (* z x))"},
        {"(x-y)-z", "(- x (+ y z))"},
        {"x-(y-z)", "(+ x (- z y))"},
        {"(x/y)/z", "(/ x (* y z))"},
        // a / (b / c) becomes a * (c / b) only for a number c other than 0:
        // x / (y / z) is undefined at z = 0 (it became x * (z / y)).
        {"x/(y/z)", "(/ x (/ y z))"},
        {"x/(y/2)", "(* x (/ 2 y))"},
        {"(x^2)^3", "(^ x 6)"},
        {"(x**2)**3", "(** x 6)"},
        {"(x^2)**3", "(** (^ x 2) 3)"},
        {"(x^2)^0.5", "(^ (^ x 2) 0.5)"},
        {"(x^y)^z", "(^ (^ x y) z)"},
        // (a^b)^c becomes a^(b*c) only for whole b and c, not both negative.
        {"(x^0.5)^2", "(^ (^ x 0.5) 2)"},
        {"(x^y)^2", "(^ (^ x y) 2)"},
        {"(x^-1)^-1", "(^ (^ x -1) -1)"},
        {"(x^-1)^2", "(^ x -2)"},
        {"(x^2)^-1", "(^ x -2)"},
        {"(x^(1+1))^3", "(^ x 6)"},
        {"(x^2)^(4-1)", "(^ x 6)"},
        {"(x^(0-1))^(0-1)", "(^ (^ x -1) -1)"},
        {"(x^(1/2))^2", "(^ (^ x 0.5) 2)"},
        {"((x^2)^(1+2))^(1+1)", "(^ x 12)"},
        {"sin(x)*y", "(* y (sin x))"},
        {"sin(x)*cos(y)", "(* (sin x) (cos y))"},
        {"2x*3", "(* 6 x)"},
        {"x/2/3", "(/ x 6)"},
        {"x - 3", "(- x 3)"},
        {"3 - x", "(- 3 x)"},
        {"-x", "(* -1 x)"},
        {"x*y*0", "0"},
        {"sqrt(4) + x", "(+ 2 x)"},
        {"5C3", "10"},
        {"5P2", "60"},
        {"2^10", "1024"},
        {"3!", "6"},
        {"pi", "pi"},
        {"2pi", "(* 2 pi)"},
        {"sin(pi)", "(sin pi)"},
        {"x", "x"},
        {"7", "7"},
        // Folds that would give an infinite value stay as they are.
        {"cot 0", "(cot 0)"},
        {"cosec 0", "(cosec 0)"},
        {"10^308*10", "(* 10 1e+308)"},
    };
    EqnParser parser;
    for (const ShapeCase& row : rows) {
        SCOPED_TRACE(row.input);
        const auto eq = parse(parser, row.input);
        EXPECT_EQ(tree_shape(*eq), row.shape);
        EXPECT_EQ(tree_fault(*eq), "");
    }
}

TEST(SimplifierShape, BesselFoldTruncatesTheOrder) {
    EqnParser parser;
    const auto eq = parse(parser, "bessj(2.9, 1.5)");
    ASSERT_EQ(eq->root->type, NT_NUMBER);
    EXPECT_EQ(eq->root->value, sf_bessj(2, 1.5));
}

struct ErrorCase {
    const char* input;
    int code;
    const char* text;  ///< null when the error carries no text
};

TEST(SimplifierErrors, FoldsThatRaise) {
    const std::vector<ErrorCase> rows = {
        {"1/0", ERR_DIVIDE_BY_ZERO, nullptr},
        {"x/0", ERR_DIVIDE_BY_ZERO, nullptr},
        {"0/0", ERR_DIVIDE_BY_ZERO, nullptr},
        {"0^0", ERR_DIVIDE_BY_ZERO, nullptr},
        {"0**0", ERR_DIVIDE_BY_ZERO, nullptr},
        {"x + 1/(2-2)", ERR_DIVIDE_BY_ZERO, nullptr},
        {"x/(x*0)", ERR_DIVIDE_BY_ZERO, nullptr},  // x*0 is 0 before the quotient is looked at
        {"sqrt(-1)", ERR_ARG_RANGE, "sqrt "},
        {"5C7", ERR_VALUE_RANGE, "C"},
        {"2000C1000", ERR_VALUE_RANGE, "C"},
        {"5.5C2", ERR_ARG_RANGE, "C"},
        {"5P7", ERR_VALUE_RANGE, "P"},
        {"-3!", ERR_ARG_RANGE, "!"},
        {"2.5!", ERR_ARG_RANGE, "!"},
        {"bessj(-1, 2)", ERR_ARG_RANGE, "bessj "},
        {"arcsin 2", ERR_ARG_RANGE, "arcsin "},
        {"ln(-1)", ERR_ARG_RANGE, "ln "},
        {"10^400", ERR_VALUE_RANGE, "^"},
        // 0 to a negative power divides by zero; the fold reports it as
        // evaluation does (pow's pole, a value out of range).
        {"0^-1", ERR_VALUE_RANGE, "^"},
        {"x + 0^(0-2)", ERR_VALUE_RANGE, "^"},
        {"0**-0.5", ERR_VALUE_RANGE, "**"},
        {"exp(1000) + x", ERR_VALUE_RANGE, "exp "},
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        expect_error([&] { parser.parse(row.input); }, row.code, row.text);
    }
}

struct AngleCase {
    const char* input;
    const char* text;
    double in_radians;
    double in_degrees;
};

// In degree mode sin(90) was folded at parse time, in radians, to
// 0.8939966636 for good; the equation then gave 0.894 where sin x at x = 90
// gave 1, and kept that value after the unit was toggled.
TEST(SimplifierAngles, AngleFunctionsOfNumbersStayNodesAndFollowTheUnit) {
    // In degrees the multiples of 30 and 45 are exact.
    const std::vector<AngleCase> rows = {
        {"sin(90)", "sin 90", std::sin(90.0), 1.0},
        {"2 * cos(60)", "2cos 60", 2 * std::cos(60.0), 1.0},
        {"tan 45 + 1", "1 + tan 45", 1 + std::tan(45.0), 2.0},
        {"cot(45)", "cot 45", 1 / std::tan(45.0), 1.0},
        {"arcsin(1)", "arcsin 1", std::asin(1.0), 90.0},
        {"arctan(2 + 3)", "arctan 5", std::atan(5.0), arctan_degrees(5.0)},
        // Functions without an angle still fold.
        {"sinh(1)", "1.1752011936438014", std::sinh(1.0), std::sinh(1.0)},
        {"sqrt(4) * x", "2x", 2, 2},
    };
    EqnParser parser;
    for (const AngleCase& row : rows) {
        SCOPED_TRACE(row.input);
        const auto eq = parse(parser, row.input);
        EXPECT_EQ(eq->text, row.text);
        for (auto& v : eq->variables) v->value = 1.0;
        EXPECT_EQ(eq->evaluate(), row.in_radians);
        eq->radians = false;
        EXPECT_EQ(eq->evaluate(), row.in_degrees);
        tidy(*eq);
        print_text(*eq);
        EXPECT_EQ(eq->text, row.text) << "a tidy in degree mode folds nothing more";
        EXPECT_EQ(eq->evaluate(), row.in_degrees);
        eq->radians = true;
        EXPECT_EQ(eq->evaluate(), row.in_radians);
    }
}

TEST(SimplifierAngles, DomainErrorsOfKeptAngleFunctionsAreReportedAtOnce) {
    const std::vector<ErrorCase> rows = {
        {"arcsin 2", ERR_ARG_RANGE, "arcsin "},
        {"arccos(-1.5) + x", ERR_ARG_RANGE, "arccos "},
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        expect_error([&] { parser.parse(row.input); }, row.code, row.text);
    }
}

struct DegreeFoldCase {
    const char* function;  ///< a one-variable text: the variable becomes the number
    double argument;
    double expected;
    const char* text;
};

// The power series asks for the fold, with the unit fixed.
TEST(SimplifierAngles, RequestedFoldUsesTheEquationsAngleUnit) {
    const std::vector<DegreeFoldCase> rows = {
        {"sin(x)", 90, 1.0, "1"},
        {"cos(x)", 60, 0.5, "0.5"},
        {"arcsin(x)", 1, 90.0, "90"},
        {"tan(x)", 20, tan_degrees(20), "0.36397023426620234"},
        {"sinh(x)", 1, std::sinh(1.0), "1.1752011936438014"},
    };
    EqnParser parser;
    for (const DegreeFoldCase& row : rows) {
        SCOPED_TRACE(row.function);
        const auto eq = parse(parser, row.function);
        ASSERT_EQ(eq->root->left->type, NT_VARIABLE);
        eq->radians = false;
        EqnTree::set_node(eq->root->left, NT_NUMBER, row.argument, 0);
        tidy(*eq, AngleConstants::folded);
        print_text(*eq);
        ASSERT_EQ(eq->root->type, NT_NUMBER);
        EXPECT_EQ(eq->root->value, row.expected);
        EXPECT_EQ(eq->text, row.text);
    }
}

struct ValueCase {
    const char* input;
    double x;  ///< the first variable; the n-th variable met gets x + n - 1
    double expected;
};

TEST(SimplifierValues, TidyKeepsTheValue) {
    const std::vector<ValueCase> rows = {
        {"(x^2)^0.5", -3, 3},  // a ^ (b * c) would give -3
        {"(x^2)^3", -2, 64},
        {"(x**2)**3", -2, 64},
        {"(x^3)^(1/3)", -2, std::pow(-8.0, 1.0 / 3.0)},  // NaN both ways, never -2
        {"x-(y-z)", 4, 5},
        {"x*2*y*3", 2, 36},
        {"(x/y)/z", 8, 8.0 / 9.0 / 10.0},
        {"x/(y/z)", 3, 3.75},
        {"x+(-3*y)", 5, -13},
        {"(x-y)-z", 1, -4},
    };
    EqnParser parser;
    for (const ValueCase& row : rows) {
        SCOPED_TRACE(row.input);
        const auto eq = parse(parser, row.input);
        for (int i = 0; i < eq->variable_count(); ++i) eq->variables[i]->value = row.x + i;
        const auto caught = catch_error([&] {
            const double value = eq->evaluate();
            if (std::isnan(row.expected))
                EXPECT_TRUE(std::isnan(value)) << value;
            else
                EXPECT_DOUBLE_EQ(value, row.expected);
        });
        if (caught.has_value()) {
            EXPECT_TRUE(std::isnan(row.expected)) << "error " << caught->code;
        }
    }
}

TEST(SimplifierValues, UnfoldedInfinitiesEvaluateToInfinity) {
    EqnParser parser;
    for (const char* text : {"cot 0", "cosec 0", "10^308*10"}) {
        SCOPED_TRACE(text);
        const auto eq = parse(parser, text);
        EXPECT_NE(eq->root->type, NT_NUMBER);
        EXPECT_EQ(eq->evaluate(), INF);
        EXPECT_EQ(eq->text.find("INF"), std::string::npos) << eq->text;
        EXPECT_EQ(eq->text.find("inf"), std::string::npos) << eq->text;
        // The text reads back as the same unfolded equation, without variables.
        const auto reread = parse(parser, eq->text.c_str());
        EXPECT_EQ(reread->variable_count(), 0);
        EXPECT_EQ(reread->evaluate(), INF);
    }
}

TEST(SimplifierTexts, CanonicalTextsOfTidiedTrees) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"x+(-3)", "x - 3"},
        {"x+(-3*y)", "x - 3y"},
        {"0-x", "-x"},
        {"(x-y)-z", "x - (y + z)"},
        {"x-(y-z)", "x + z - y"},
        {"(x/y)/z", "x / (y * z)"},
        {"x/(y/z)", "x / (y / z)"},
        {"(x^2)^3", "x^6"},
        {"(x^0.5)^2", "(x^0.5)^2"},
        {"0^x", "0^x"},
        {"sin(x)*y", "y * sin x"},
        {"2+x+3", "5 + x"},
        {"cot 0", "cot 0"},
        {"10^308*10", "10 * 1E+308"},
    };
    EqnParser parser;
    for (const auto& [input, text] : rows) {
        SCOPED_TRACE(input);
        EXPECT_EQ(parse(parser, input)->text, text);
    }
}

// The sign rule wrote x + (-1 * y) as "x - 1y", which read back as x - y:
// another tree and another text. Now the text reads back into the tree it
// was printed from, and prints again as itself.
TEST(SimplifierTexts, SignRuleTextsReadBackIntoTheSameTree) {
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"-x^2 + 1E8", "100000000 - x^2"},
        {"x+(-1*y)", "x - y"},
        {"x-(-1*y)", "x + y"},
        {"3 - x*1*(-1)", "3 + x"},
        {"y + (-1)*x*z", "y - z * x"},
        {"x+(-1/y)", "x - 1 / y"},
        {"2 + (-1)*sin(x)", "2 - sin x"},
        {"x - 2*(-0.5)*y", "x + y"},
    };
    EqnParser parser;
    for (const auto& [input, text] : rows) {
        SCOPED_TRACE(input);
        const auto eq = parse(parser, input);
        EXPECT_EQ(eq->text, text);
        const auto reread = parse(parser, eq->text.c_str());
        EXPECT_EQ(tree_shape(*reread), tree_shape(*eq));
        EXPECT_EQ(reread->text, eq->text);
    }
}

TEST(SimplifierRetidy, ErrorKeepsThePreviousText) {
    EqnParser parser;
    const auto eq = parse(parser, "x / y");
    // y becomes the number 0: the next tidy divides by zero.
    EqnTree::set_node(eq->root->right, NT_NUMBER, 0, 0);
    const auto caught = catch_error([&] {
        tidy(*eq);
        print_text(*eq);
    });
    ASSERT_TRUE(caught.has_value());
    EXPECT_EQ(caught->code, ERR_DIVIDE_BY_ZERO);
    EXPECT_EQ(eq->text, "x / y");
}

}  // namespace
