// The parser: the tree it builds (read back from the listing it writes
// before tidying), the canonical text after tidying, every refused input
// with its code and detail text, and the mended readings of factorials,
// exponent numbers, decimal fractions and characters outside ASCII.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;
using engine_test::expect_error;
using engine_test::listing_shape;
using engine_test::ListingCapture;
using engine_test::parse;
using engine_test::set_variable;
using engine_test::tree_fault;

namespace {

/// The tree the parser built for text, before the tidy: the first listing
/// that parse writes. The parse may fail later (in the tidy); the listing
/// is there all the same.
std::string built_shape(const char* text) {
    ListingCapture capture;
    EqnParser parser;
    try {
        parser.parse(text);
    } catch (const error_struct&) {
    }
    return listing_shape(capture.text(), 0);
}

struct BuiltCase {
    const char* input;
    const char* shape;  ///< listing shape: numbers in %G, names without blanks
};

TEST(ParserTree, PrecedenceSignsAndImpliedProducts) {
    const std::vector<BuiltCase> rows = {
        {"2x", "(* 2 x)"},
        {"x y", "(* x y)"},
        {"xy", "xy"},
        {"2 3", "(* 2 3)"},
        {"2pi", "(* 2 pi)"},
        {"2(x+1)", "(* 2 (+ x 1))"},
        {"(x)(y)", "(* x y)"},
        {"2**3", "(** 2 3)"},
        {"2* *3", "(** 2 3)"},
        {"2 * * 3", "(** 2 3)"},
        {"2^3", "(^ 2 3)"},
        {"1.2.3", "1.5"},
        {".", "0"},
        {".5", "0.5"},
        {"abcdefghijk", "abcdefghi"},
        {"abcdefghi + abcdefghij", "(+ abcdefghi abcdefghi)"},
        {"Sin x", "(* Sin x)"},
        {"PI", "PI"},
        {"-3!", "(! -3)"},
        {"-x^2", "(* -1 (^ x 2))"},
        {"2^-1", "(^ 2 -1)"},
        {"2^-x", "(* (^ 2 -1) x)"},
        {"2^3^2", "(^ (^ 2 3) 2)"},
        // A function followed at once by a bracketed group takes that group
        // alone as its argument; what follows the closing bracket applies to
        // the function's value, as f(x)^2 is read everywhere else. (It was
        // read as sin(x^2) once: the power climbed only to below the name.)
        {"sin(x)^2", "(^ (sin x) 2)"},
        {"sin (x) ^ 2", "(^ (sin x) 2)"},
        {"ln(x+1)^3", "(^ (ln (+ x 1)) 3)"},
        {"sin(x)**2", "(** (sin x) 2)"},
        {"sin(x)!", "(! (sin x))"},
        {"sin(x)!!", "(! (! (sin x)))"},
        {"sin(x)C2", "(C (sin x) 2)"},
        {"sin(x)P2", "(P (sin x) 2)"},
        {"sin((x))^2", "(^ (sin x) 2)"},
        {"bessj(1, x)^2", "(^ (bessj 1 x) 2)"},
        {"sin(cos(x)^2)^3", "(^ (sin (^ (cos x) 2)) 3)"},
        {"-sin(x)^2", "(* -1 (^ (sin x) 2))"},
        // The call is an operand like any other value: powers group from the
        // left (2^y^2 is (2^y)^2), a factorial takes only it, C after a power
        // nests in the power's right operand.
        {"2^sin(x)^2", "(^ (^ 2 (sin x)) 2)"},
        {"sin(x)^2^3", "(^ (^ (sin x) 2) 3)"},
        {"2^sin(x)!", "(^ 2 (! (sin x)))"},
        {"2^sin(x)C2", "(^ 2 (C (sin x) 2))"},
        {"sin (x) (y)", "(* (sin x) y)"},
        {"sin(x)(y)^2", "(* (sin x) (^ y 2))"},
        {"sin(x)!x", "(* (! (sin x)) x)"},
        {"sin(x) + 1", "(+ (sin x) 1)"},
        // A function without brackets keeps its argument up to the next
        // operator of + - * /, a bracketed call within it included.
        {"sin x^2", "(sin (^ x 2))"},
        {"sin x(y)^2", "(* (sin x) (^ y 2))"},
        {"cos sin(x)^2", "(cos (^ (sin x) 2))"},
        {"sin bessj(1, x)^2", "(sin (^ (bessj 1 x) 2))"},
        {"sin -(x)^2", "(* (sin -1) (^ x 2))"},
        {"sin x * 2", "(* (sin x) 2)"},
        {"sin 5C3", "(sin (C 5 3))"},
        {"2^5C3", "(^ 2 (C 5 3))"},
        {"5C3^2", "(C 5 (^ 3 2))"},
        {"1 + 2 * 3", "(+ 1 (* 2 3))"},
        {"1 - 2 - 3", "(- (- 1 2) 3)"},
        {"8 / 4 / 2", "(/ (/ 8 4) 2)"},
        {"1 + 2C3 * 4", "(+ 1 (* (C 2 3) 4))"},
        {"sin bessj(1, x)", "(sin (bessj 1 x))"},
        {"2^bessj(1, x)", "(^ 2 (bessj 1 x))"},
        {"+x", "x"},
        {"+-3", "-3"},
        {"2*+-3", "(* 2 -3)"},
        {"x - -y", "(- x (* -1 y))"},
        {"3!!", "(! (! 3))"},
        {"3!! + 1", "(+ (! (! 3)) 1)"},
        {"(x!)^2", "(^ (! x) 2)"},
        {"(x!) + 1", "(+ (! x) 1)"},
        {"2 * -bessj(1, x)", "(* (* 2 -1) (bessj 1 x))"},
        {"bessj(2, x)", "(bessj 2 x)"},
        {"bessj(x + 1, sin x)", "(bessj (+ x 1) (sin x))"},
        // After "!" a value start is a new factor and a power takes the
        // factorial whole.
        {"3!x", "(* (! 3) x)"},
        {"3!(x+1)", "(* (! 3) (+ x 1))"},
        {"x!^2", "(^ (! x) 2)"},
        {"x!sin x", "(* (! x) (sin x))"},
        // A number followed at once by E or e, an optional sign and digits
        // is one number; anywhere else E and e are letters of a word.
        {"1E+20", "1E+20"},
        {"2.5E-3", "0.0025"},
        {"1E+20x", "(* 1E+20 x)"},
        {"1E8", "1E+08"},
        {"2.5E3", "2500"},
        {"3E2 + 1", "(+ 300 1)"},
        {"1e5", "100000"},
        {"1e+5", "100000"},
        {"1e-6*x", "(* 1E-06 x)"},
        {"2e3x", "(* 2000 x)"},
        {"1E\xE2\x88\x92" "3", "0.001"},  // a pasted minus sign in the exponent
        {".5e1", "5"},
        {"2e", "(* 2 e)"},
        {"2e x", "(* (* 2 e) x)"},
        {"e-6", "(- e 6)"},
        {"2e-x", "(- (* 2 e) x)"},
        {"2ex", "(* 2 ex)"},
        {"2exp(1)", "(* 2 (exp 1))"},
        {"1 E+5", "(+ (* 1 E) 5)"},
        {"1E+ 5", "(+ (* 1 E) 5)"},
        {"1 e5", "(* (* 1 e) 5)"},
        // A number has one exponent: a second E starts a word.
        {"1E+5E+3", "(+ (* 100000 E) 3)"},
        {"1e5e5", "(* (* 100000 e) 5)"},
    };
    for (const BuiltCase& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(built_shape(row.input), row.shape);
    }
}

TEST(ParserTree, VariablesAreNumberedInOrderOfFirstAppearance) {
    EqnParser parser;
    const auto eq = parse(parser, "b + a + b");
    ASSERT_EQ(eq->variable_count(), 2);
    EXPECT_STREQ(eq->variable_name(1), "b");
    EXPECT_STREQ(eq->variable_name(2), "a");
    set_variable(*eq, "b", 1.0);
    set_variable(*eq, "a", 10.0);
    EXPECT_EQ(eq->evaluate(), 12.0);
    EXPECT_EQ(tree_fault(*eq), "");
}

TEST(ParserTree, LongNamesAreCutToNineLettersAndShareOneRecord) {
    EqnParser parser;
    const auto eq = parse(parser, "abcdefghi + abcdefghij + abcdefghijklmnop");
    ASSERT_EQ(eq->variable_count(), 1);
    EXPECT_STREQ(eq->variable_name(1), "abcdefghi");
    EXPECT_EQ(eq->variable_value(1), 0.0);
}

struct TextCase {
    const char* input;
    const char* text;  ///< canonical text after the tidy
};

// Texts that are fixed by the language, or that the tidy cannot reorder.
TEST(ParserText, CanonicalTexts) {
    const std::vector<TextCase> rows = {
        {"2x", "2x"},
        {"x y", "x * y"},
        {"xy", "xy"},
        {"2 3", "6"},
        {"2pi", "2pi "},
        {"2**3", "8"},
        {"2* *3", "8"},
        {"2^3", "8"},
        {"1.2.3", "1.5"},
        {".", "0"},
        {".5", "0.5"},
        {"abcdefghijk", "abcdefghi"},
        {"Sin x", "Sin * x"},
        {"PI", "PI"},
        {"pi", "pi "},
        {"-x^2", "-x^2"},
        {"2^-1", "0.5"},
        {"2^-x", "0.5x"},
        {"2^3^2", "64"},
        {"sin(x)^2", "(sin x)^2"},  // the bracketed group alone is the argument
        {"sin x^2", "sin (x^2)"},
        {"sin(x^2)", "sin (x^2)"},
        {"sin x", "sin x"},
        {"+x", "x"},
        {"+-3", "-3"},
        {"2*+-3", "-6"},
        {"3!!", "720"},
        {"3!! + 1", "721"},
        {"(x!)^2", "(x!)^2"},
        {"(x!) + 1", "1 + x!"},
        {"2 * -bessj(1, x)", "-2bessj ( 1 , x ) "},
        {"bessj(2, x)", "bessj ( 2 , x ) "},
        {"x - 3", "x - 3"},
        {"x/y", "x / y"},
        {"1E+20", "1E+20"},
        {"1E+20x", "1E+20x"},
        {"  x\t\n", "x"},
    };
    for (const TextCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        const auto eq = parse(parser, row.input);
        EXPECT_EQ(eq->text, row.text);
        EXPECT_EQ(tree_fault(*eq), "");
    }
}

struct ValueCase {
    const char* input;
    double x;
    double expected;
};

// Where the tidy reorders operands the text is not fixed, but the value is.
TEST(ParserValue, ReadingsCheckedByValue) {
    const std::vector<ValueCase> rows = {
        {"2(x+1)", 3, 8},
        {"(x)(x+1)", 3, 12},
        {"1e5", 2, 1e5},
        {"1E5", 2, 1e5},
        {"1e+5", 2, 1e5},
        {"1e-6*x", 2, 2e-6},
        {"1E8 + 1e-3", 2, 1e8 + 1e-3},
        {"2e", 3, 6},            // 2 times the variable e
        {"2e x", 3, 18},
        {"e-6", 2, -4},          // the variable e minus 6
        {"1 E+5", 2, 7},
        {"3!x", 2, 12},          // 3! * x
        {"3!(x+1)", 1, 12},      // 3! * (x + 1)
        {"x!^2", 3, 36},         // (x!)^2
        {"x!!", 3, 720},
        {"2^-x", 3, 1.5},        // (2 ^ -1) * x, not 2 ^ (-x)
        {"sin(x)^2", 0.5, std::sin(0.5) * std::sin(0.5)},  // (sin x)^2
        {"sin x^2", 0.5, std::sin(0.25)},
        {"x^2^3", 2, 64},        // (x^2)^3
        {"-x^2", 3, -9},
        {"x - -x", 3, 6},
        {"10 - x - 3", 2, 5},
        {"12 / x / 2", 3, 2},
        {"x C 2", 5, 10},
        {"1E+2x", 3, 300},
        {"2.5E-1 + x", 1, 1.25},
        {"x 2 + 1", 3, 7},
    };
    for (const ValueCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        const auto eq = parse(parser, row.input);
        for (auto& v : eq->variables) v->value = row.x;
        EXPECT_DOUBLE_EQ(eq->evaluate(), row.expected);
    }
}

struct OracleCase {
    const char* input;
    double x;
    bool radians;
    double expected;
    double relative_tolerance;
};

// A bracketed call is a value that a power, factorial, C or P takes whole;
// without brackets a function takes its argument up to the next + - * /.
// The expected values are not the engine's: they were computed with mpmath
// 1.3.0 at 30 digits, each row's formula written out, by
//   python3 -c "from mpmath import *; mp.dps = 30; print(nstr(FORMULA, 17))"
// with FORMULA as in the comment of the row.
TEST(ParserValue, BracketedCallsAgainstAnIndependentOracle) {
    const std::vector<OracleCase> rows = {
        {"sin(x)^2", 2, true, 0.82682181043180596, 1e-15},                // sin(2)**2
        {"sin(x)^2 + cos(x)^2", 2, true, 1.0, 1e-15},                      // sin(2)**2 + cos(2)**2
        {"ln(x+1)^3", 2, true, 1.3259689601439073, 1e-15},               // log(3)**3
        {"exp(x)^2", 1.5, true, 20.085536923187668, 1e-15},              // exp(1.5)**2
        {"sqrt (x)^3", 2, true, 2.8284271247461901, 1e-15},              // sqrt(2)**3
        {"sin(x)**2", 0.7, true, 0.41501642854987949, 1e-15},            // sin(0.7)**2
        {"tan(x)^-1", 0.5, true, 1.8304877217124519, 1e-15},             // 1/tan(0.5)
        {"cos(x)^2^3", 0.5, true, 0.45680190850433737, 1e-15},           // (cos(0.5)**2)**3
        {"-sin(x)^2", 1, true, -0.70807341827357119, 1e-15},             // -sin(1)**2
        {"2^sin(x)^2", 1, true, 3.2108204015198133, 1e-15},              // (2**sin(1))**2
        {"sin(cos(x)^2)^3", 0.5, true, 0.33750788196871156, 1e-15},      // sin(cos(0.5)**2)**3
        {"bessj(1, x)^2", 2, true, 0.33261150388220257, 1e-7},           // besselj(1, 2)**2
        {"abs(x)!", -4, true, 24.0, 0},                                     // factorial(4)
        {"int(x)C2", 5.5, true, 10.0, 0},                                   // binomial(5, 2)
        {"int(x)P2", 5.5, true, 60.0, 0},  // factorial(5)/factorial(2): P is the ratio n!/r! here
        {"ln (x) (x + 1)", 2, true, 2.0794415416798359, 1e-15},          // log(2)*3
        {"log(x)^2", 1000, true, 9.0, 1e-15},                               // log10(1000)**2
        {"sin x^2", 2, true, -0.75680249530792825, 1e-15},               // sin(4)
        {"sin x * 2", 2, true, 1.8185948536513634, 1e-15},               // sin(2)*2
        {"exp x^2", 1.5, true, 9.4877358363585257, 1e-15},               // exp(2.25)
        {"sin(x)^2", 30, false, 0.25, 1e-15},                               // sin(radians(30))**2
        {"arctan(x)^2", 1, false, 2025.0, 1e-15},                           // degrees(atan(1))**2
        {"cos(x)^2 + sin x^2", 60, false, 0.25, 1e-14},  // cos(radians(60))**2 + sin(radians(3600))
    };
    EqnParser parser;
    for (const OracleCase& row : rows) {
        SCOPED_TRACE(testing::Message() << row.input << " at x = " << row.x << (row.radians ? "" : " degrees"));
        const auto eq = parse(parser, row.input);
        eq->radians = row.radians;
        for (auto& v : eq->variables) v->value = row.x;
        const double value = eq->evaluate();
        if (row.relative_tolerance == 0)
            EXPECT_EQ(value, row.expected);
        else
            EXPECT_NEAR(value, row.expected, row.relative_tolerance * std::fabs(row.expected));
    }
}

/// Text pasted from documents and web pages reads as the same text typed
/// in ASCII: the canonical texts agree.
TEST(ParserText, PastedCharactersReadAsTheirAsciiForms) {
    const std::vector<TextCase> rows = {
        {"2 \xE2\x88\x92 x", "2 - x"},               // minus sign
        {"\xE2\x88\x92x\xC2\xB2", "-x^2"},           // minus sign, superscript two
        {"2\xC3\x97" "3", "2 * 3"},                    // multiplication sign
        {"a\xC2\xB7" "b", "a * b"},                    // middle dot
        {"a\xE2\x8B\x85" "b", "a * b"},               // dot operator
        {"x \xC3\xB7 2", "x / 2"},                     // division sign
        {"2\xCF\x80", "2pi"},                          // small pi
        {"\xCF\x80r\xC2\xB2", "pi r^2"},
        {"sin \xCF\x80x", "sin pi x"},
        {"x\xC2\xB3 + x\xC2\xB9", "x^3 + x^1"},
        {"10\xE2\x81\xB9", "10^9"},
        {"2x\xC2\xB2y", "2x^2 y"},
        {"x\xC2\xB9\xE2\x81\xB0", "x^10"},            // a run of superscripts is one power
        {"x\xC2\xB2" "3", "x^2 3"},
        {"x\xC2\xA0+\xC2\xA0" "1", "x + 1"},           // no-break spaces
        {"x\xE2\x80\xAF+\xE2\x80\x87" "1", "x + 1"}, // narrow no-break and figure spaces
        {"\xEF\xBB\xBFx + 1", "x + 1"},                 // a byte order mark
    };
    for (const TextCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        const auto pasted = parse(parser, row.input);
        const auto typed = parse(parser, row.text);
        EXPECT_EQ(pasted->text, typed->text);
        EXPECT_EQ(pasted->variable_count(), typed->variable_count());
    }
}

TEST(ParserValue, ExponentNumberIsOneNumberWithoutVariables) {
    EqnParser parser;
    const auto eq = parse(parser, "1E+20");
    EXPECT_EQ(eq->variable_count(), 0);
    ASSERT_EQ(eq->root->type, NT_NUMBER);
    EXPECT_EQ(eq->root->value, 1e20);
}

/// Digits typed are converted correctly rounded, as the C library's strtod
/// reads them, not by adding up digit / 10^k.
TEST(ParserValue, DecimalFractionsAreCorrectlyRounded) {
    const std::vector<const char*> numbers = {
        "0.1", "0.12", "0.123456789", "3.14159", "2.675", "0.3", "9007199254740993",
        "123456789012345678901234567890", "0.000123", "1.7976931348623157E+308", "4.9E-324",
    };
    for (const char* text : numbers) {
        SCOPED_TRACE(text);
        EqnParser parser;
        const auto eq = parse(parser, text);
        EXPECT_EQ(eq->root->type, NT_NUMBER);
        EXPECT_EQ(eq->root->value, std::strtod(text, nullptr));
    }
}

TEST(ParserValue, TypedSumsGiveTheSameDoublesAsTheLibrary) {
    EqnParser parser;
    const auto folded = parse(parser, "0.1+0.2");
    ASSERT_EQ(folded->root->type, NT_NUMBER);
    EXPECT_EQ(folded->root->value, 0.1 + 0.2);

    // 0.12 summed digit by digit would be 0.1 + 0.02, one unit off.
    const auto with_x = parse(parser, "x + 0.12");
    set_variable(*with_x, "x", 0.2);
    EXPECT_EQ(with_x->evaluate(), 0.2 + 0.12);
}

TEST(ParserValue, SecondPointRestartsTheFraction) {
    EqnParser parser;
    const auto eq = parse(parser, "1.2.3");
    EXPECT_EQ(eq->root->value, 1.2 + 0.3);
    const auto three = parse(parser, "1.2.3.4");
    EXPECT_EQ(three->root->value, 1.2 + 0.3 + 0.4);
}

struct ErrorCase {
    const char* input;
    int code;
    const char* text;  ///< null when the error carries no text
};

TEST(ParserErrors, RefusedInputs) {
    const std::vector<ErrorCase> rows = {
        {"", ERR_NO_EQUATION, nullptr},
        {"   ", ERR_NO_EQUATION, nullptr},
        {"\t\n\r ", ERR_NO_EQUATION, nullptr},
        {"\x01\x02", ERR_NO_EQUATION, nullptr},
        {"x = 3", ERR_UNKNOWN_SYMBOL, "="},
        {"x;", ERR_UNKNOWN_SYMBOL, ";"},
        {"(x", ERR_BRACKETS, nullptr},
        {"x)", ERR_BRACKETS, nullptr},
        {"()", ERR_BRACKETS, nullptr},
        {"x)+(x", ERR_BRACKETS, nullptr},
        {")x(", ERR_BRACKETS, nullptr},
        {"(x+)", ERR_BRACKETS, nullptr},
        {"(x)(", ERR_BRACKETS, nullptr},
        {"-bessj(1, x)", ERR_OPERATOR, " - "},
        {"+bessj(1, x)", ERR_OPERATOR, " + "},
        {"bessj(1, 2, x)", ERR_FUNCTION, "bessj "},
        {"bessj x", ERR_FUNCTION, "bessj "},
        {"bessj(3)", ERR_FUNCTION, "bessj "},
        // A comma in the brackets of any other name is reported by the name
        // typed.
        {"sin(1, x)", ERR_FUNCTION, "sin "},
        {"besselj(2, x)", ERR_FUNCTION, "besselj"},
        {"2 besselj (1, x) + 1", ERR_FUNCTION, "besselj"},
        {"bessj(1, x) + besselj(1, x)", ERR_FUNCTION, "besselj"},
        {"besselfunction(1, x)", ERR_FUNCTION, "besselfun"},
        {"besselj((1), x)", ERR_FUNCTION, "besselj"},
        {"(1, x)", ERR_FUNCTION, "bessj "},
        {"x!C2", ERR_FUNCTION, "C"},
        {"sin", ERR_FUNCTION, "sin "},
        {"+sin", ERR_FUNCTION, "sin "},
        {"x sin", ERR_FUNCTION, "sin "},
        {"sin!", ERR_FUNCTION, "!"},
        {"2 + * 3", ERR_OPERATOR, " + "},
        {"2 * / 3", ERR_OPERATOR, " / "},
        {"(*3)", ERR_OPERATOR, " * "},
        {"*3", ERR_OPERATOR, " * "},
        {"/x", ERR_OPERATOR, " / "},
        {"^x", ERR_OPERATOR, "^"},
        {"**x", ERR_OPERATOR, "**"},
        {"+*3", ERR_OPERATOR, " + "},
        {"-^3", ERR_OPERATOR, " - "},
        {"2 - , 3", ERR_OPERATOR, " - "},
        {"x+", ERR_OPERATOR, " + "},
        {"x -", ERR_OPERATOR, " - "},
        {"x*", ERR_OPERATOR, " * "},
        {"x/", ERR_OPERATOR, " / "},
        {"x^", ERR_FUNCTION, "^"},
        {"x**", ERR_FUNCTION, "**"},
        {"x C", ERR_FUNCTION, "C"},
        {"x P", ERR_FUNCTION, "P"},
        {"x,", ERR_FUNCTION, ","},
        {"C3", ERR_FUNCTION, "C"},
        {"P3", ERR_FUNCTION, "P"},
        {"!x", ERR_FUNCTION, "!"},
        {",x", ERR_FUNCTION, ","},
        {"+", ERR_FUNCTION, " + "},
        {"!", ERR_FUNCTION, "!"},
        {"2 ^ ! 3", ERR_FUNCTION, "!"},
        {"sin C 2", ERR_FUNCTION, "C"},
        {"2 * (C 3)", ERR_FUNCTION, "C"},
        // Characters outside 7-bit ASCII that have no ASCII form here name
        // the whole character.
        {"3 \xE2\x80\x93 2", ERR_UNKNOWN_SYMBOL, "\xE2\x80\x93"}, // en dash
        {"x \xE2\x89\xA4 2", ERR_UNKNOWN_SYMBOL, "\xE2\x89\xA4"}, // less-than or equal
        {"\xE2\x88\x9A" "2", ERR_UNKNOWN_SYMBOL, "\xE2\x88\x9A"}, // square root sign
        {"x\xE2\x81\xBB\xC2\xB9", ERR_UNKNOWN_SYMBOL, "\xE2\x81\xBB"}, // superscript minus
        {"\xC2\xBD", ERR_UNKNOWN_SYMBOL, "\xC2\xBD"},             // one half
        {"\xCE\xB1 + 1", ERR_UNKNOWN_SYMBOL, "\xCE\xB1"},         // alpha
        {"x + \xF0\x9F\x98\x80", ERR_UNKNOWN_SYMBOL, "\xF0\x9F\x98\x80"},
        {"x\x80", ERR_UNKNOWN_SYMBOL, "\x80"},                    // a stray continuation byte
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        expect_error([&] { parser.parse(row.input); }, row.code, row.text);
    }
}

// A comma between digits outside the brackets of every name is a decimal
// comma typed for a point: the error says so, with the digits as typed.
TEST(ParserErrors, DecimalCommaIsNamed) {
    const std::vector<ErrorCase> rows = {
        {"0,25", ERR_FUNCTION, "A comma separates the two arguments of bessj; write 0.25 for a decimal number"},
        {"3,5", ERR_FUNCTION, "A comma separates the two arguments of bessj; write 3.5 for a decimal number"},
        {"2x + 12,75y", ERR_FUNCTION, "A comma separates the two arguments of bessj; write 12.75 for a decimal number"},
        {"(0,5)", ERR_FUNCTION, "A comma separates the two arguments of bessj; write 0.5 for a decimal number"},
        {"bessj(1, x) + 1,5", ERR_FUNCTION,
         "A comma separates the two arguments of bessj; write 1.5 for a decimal number"},
        {"1,2,3", ERR_FUNCTION, "A comma separates the two arguments of bessj; write 1.2 for a decimal number"},
        // Not the shape of a decimal comma: a blank or a name beside it, or
        // digits that end a word, a fraction or an exponent.
        {"0, 5", ERR_FUNCTION, "bessj "},
        {"x,5", ERR_FUNCTION, "bessj "},
        {"x2,5", ERR_FUNCTION, "bessj "},
        {"1.5,25", ERR_FUNCTION, "bessj "},
        {"1E5,2", ERR_FUNCTION, "bessj "},
        // Digits too many for the detail text, which would be cut.
        {"0,12345678901234567890123456789012345678901234567890", ERR_FUNCTION, "bessj "},
        // In the brackets of a name the comma is that name's argument separator.
        {"sin(0,5)", ERR_FUNCTION, "sin "},
        {"besselj(0,5)", ERR_FUNCTION, "besselj"},
        {"a(1,5)", ERR_FUNCTION, "a"},
        {"bessj((0,5), x)", ERR_FUNCTION, "bessj "},
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.input);
        EqnParser parser;
        expect_error([&] { parser.parse(row.input); }, row.code, row.text);
    }
    // In bessj's own brackets digits on both sides are its two arguments.
    EqnParser parser;
    EXPECT_NO_THROW(parser.parse("bessj(0,5)"));
}

TEST(ParserErrors, UnknownSymbolTextIsOwned) {
    EqnParser parser;
    try {
        parser.parse("x = 3");
        FAIL() << "accepted";
    } catch (const error_struct& e) {
        EXPECT_TRUE(e.text_owned);
    }
    try {
        parser.parse("sin");
        FAIL() << "accepted";
    } catch (const error_struct& e) {
        EXPECT_FALSE(e.text_owned);
    }
}

TEST(ParserErrors, NumberTooLargeForADoubleIsRefused) {
    EqnParser parser;
    const auto caught = catch_error([&] { parser.parse("1E+400"); });
    ASSERT_TRUE(caught.has_value()) << "read as a number";
    EXPECT_EQ(caught->code, ERR_VALUE_RANGE);
}

TEST(ParserErrors, ErrorPositionPointsAtTheFaultyCharacters) {
    struct Row {
        const char* text;
        int position;  // byte offset, -1 when the error has no one place
    };
    const Row rows[] = {
        {"x+$+1", 2},
        {"sin(x) # 2", 7},
        {"2*\xC3\xA9", 2},        // a character outside ASCII
        {"x + 1E+999", 4},         // a number too large for a double
        {"x + 1.5.2E+999 * y", 4},  // its later segment is too large
        {"(x+1", -1},
        {"x+", -1},
        {"", -1},
    };
    EqnParser parser;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const auto caught = catch_error([&] { parser.parse(row.text); });
        ASSERT_TRUE(caught.has_value());
        EXPECT_EQ(caught->position, row.position);
    }
}

TEST(ParserState, ParseGivesAnEquationInRadians) {
    EqnParser parser;
    const auto eq = parse(parser, "x + 1");
    EXPECT_TRUE(eq->radians);
}

TEST(ParserState, FailedParseReleasesEverything) {
    // The tidy fails here (1/0), after tokens, tree and text were made.
    for (const char* input : {"1/0", "x +", "(x", "x = 1"}) {
        SCOPED_TRACE(input);
        EqnParser parser;
        // Its tokens go back to the parser (the sanitizer build finds any
        // that leak), and the parser is usable again after a failure.
        EXPECT_THROW(parser.parse(input), error_struct);
        const auto eq = parse(parser, "2x");
        EXPECT_EQ(eq->text, "2x");
    }
}

TEST(ParserState, ParseWritesTwoListings) {
    ListingCapture capture;
    EqnParser parser;
    const auto eq = parse(parser, "x + 0");
    EXPECT_EQ(capture.text(), "Dumping equation...\n   x\n + \n   0\n\n\nDumping equation...\n x\n\n\n");
}

TEST(TidyAgain, TidyAndPrintRewriteTheText) {
    EqnParser parser;
    const auto eq = parse(parser, "x + 1/3");
    EXPECT_EQ(eq->text, "0.3333333333333333 + x");
    // A hand-made change of the tree: its number becomes 0.25 + x.
    EqnNode* number = eq->root->left;
    ASSERT_EQ(number->type, NT_NUMBER);
    EqnNode* plus = eq->insert_parent(number);
    EqnTree::set_node(plus, NT_PLUS, 0, 0);
    EqnTree::set_node(eq->insert_right(plus), NT_VARIABLE, 1, 0);
    number->value = 0.25;
    eq->tree_changed();
    tidy(*eq);
    print_text(*eq);
    EXPECT_EQ(eq->text, "0.25 + x + x");
}

TEST(TidyAgain, TidyKeepsTheText) {
    EqnParser parser;
    const auto eq = parse(parser, "2x");
    // A hand-made change that the tidy removes: x becomes x * 1.
    EqnNode* x = eq->root->right;
    EqnNode* times = eq->insert_parent(x);
    EqnTree::set_node(times, NT_TIMES, 0, 0);
    EqnTree::set_node(eq->insert_right(times), NT_NUMBER, 1, 0);
    ListingCapture capture;
    tidy(*eq);
    eq->dump();
    EXPECT_EQ(eq->text, "2x");
    EXPECT_EQ(listing_shape(capture.text(), 0), "(* 2 x)");
    EXPECT_EQ(tree_fault(*eq), "");
}

}  // namespace
