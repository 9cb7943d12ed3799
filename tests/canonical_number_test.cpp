// Numbers in the canonical text: each is written exactly, so that parsing
// the text again gives the same doubles bit for bit whatever significant
// figures and scientific notation the user has set; the display form shows
// the same text with the numbers in the user's format.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/print/display_text.h"
#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/print/number_format.h"
#include "tests/engine_test_support.h"
#include "tests/typed_numbers.h"

using namespace zym;

using engine_test::parse;
using engine_test::set_variable_if_present;
using typed_numbers::NumberFormat;
using typed_numbers::number_formats;
using typed_numbers::typed_cases;
using typed_numbers::TypedCase;

namespace {

// Comparing bit patterns is stricter than ==: it tells 0.0 from -0.0, and a NaN matches itself
// when its bits are the same.
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// Reads with std::from_chars, which ignores the locale and rounds to the nearest double. The
// EXPECTs do not stop the test, so after a failed read the caller goes on with 0.0.
double read_back(const std::string& text) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, std::errc()) << text;
    // from_chars succeeds on a mere prefix, such as the 2 of "2x", so the end pointer must show
    // that the whole text was used.
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

struct ExactCase {
    double value;
    const char* text;
};

// The rows sit on both sides of each change of form: 0.0001 is written out but 0.00001 becomes
// 1E-05, and 1e16 is written out in 17 digits but 1e17 becomes 1E+17. 0.1 + 0.2 needs 17 figures,
// because with fewer it would read back as a neighbouring double.
TEST(ExactNumbers, FewestDigitsThatReadBackAsTheSameDouble) {
    const std::vector<ExactCase> rows = {
        {0.1, "0.1"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {0.0, "0"},
        {100, "100"},
        {100000, "100000"},
        {123456789, "123456789"},
        {1.0 / 3.0, "0.3333333333333333"},
        {2.0 / 3.0, "0.6666666666666666"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::sqrt(2.0), "1.4142135623730951"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1e-20, "1E-20"},
        {1e16, "10000000000000000"},
        {1e17, "1E+17"},
        {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is no double
        {123456789012345678.0, "1.2345678901234568E+17"},
        {1.2345678901234567e300, "1.2345678901234567E+300"},
        {-1.5e-300, "-1.5E-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::min(), "2.2250738585072014E-308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
    };
    for (const ExactCase& row : rows) {
        SCOPED_TRACE(row.text);
        const std::string text = format_exact(row.value);
        EXPECT_EQ(text, row.text);
        EXPECT_EQ(bits(read_back(text)), bits(row.value));
    }
}

/// The numbers of the tree in post-order: what the equation computes with.
std::vector<double> tree_numbers(const Equation& eq) {
    std::vector<double> numbers;
    // The walk order is fixed by the tree, so two trees of the same shape give their numbers at
    // the same indices and can be compared one by one.
    for_each_postorder(eq.root, [&numbers](const EqnNode* n) {
        if (n->type == NT_NUMBER) numbers.push_back(n->value);
    });
    return numbers;
}

void expect_same_bits(const std::vector<double>& got, const std::vector<double>& want) {
    // The ASSERT keeps the loop from indexing past the end of want. It leaves only this helper, so
    // the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(bits(got[i]), bits(want[i])) << "number " << i << ": " << format_exact(got[i]) << " against "
                                               << format_exact(want[i]);
}

// The settings must be in place before the parse. The parser is destroyed on return, while the
// equation lives on with the caller.
std::unique_ptr<Equation> parse_in(const NumberFormat& f, const char* text) {
    EqnParser parser;
    parser.set_sig_figs(f.sig_figs);
    parser.set_sci_notation(f.sci);
    return parse(parser, text);
}

// Changes the equation passed in: x is set before evaluation, so each call uses its own value.
double value_at(Equation& eq, double x) {
    set_variable_if_present(eq, "x", x);
    return eq.evaluate();
}

TEST(CanonicalNumbers, TypedAndFoldedNumbersReadBackBitForBitInEveryFormat) {
    for (const TypedCase& row : typed_cases()) {
        // The text in the first format serves as the reference for all the others, so the list of
        // formats must not be empty.
        const std::string reference_text = parse_in(number_formats()[0], row.typed)->text;
        for (const NumberFormat& f : number_formats()) {
            SCOPED_TRACE(testing::Message() << row.typed << " at " << f.sig_figs << " figures"
                                            << (f.sci ? ", scientific" : ""));
            const auto typed = parse_in(f, row.typed);
            EXPECT_EQ(typed->text, reference_text) << "the canonical text depends on the number format";
            // The canonical text goes back in under the same format. Parsing it must reproduce the
            // text, the numbers in the tree and the value at x.
            const auto again = parse_in(f, typed->text.c_str());
            EXPECT_EQ(again->text, typed->text);
            expect_same_bits(tree_numbers(*again), tree_numbers(*typed));
            // Both trees are held against the value given in the row, not just against each other,
            // since an error common to both parses would otherwise pass.
            EXPECT_EQ(bits(value_at(*again, row.x)), bits(row.value)) << "text " << typed->text;
            EXPECT_EQ(bits(value_at(*typed, row.x)), bits(row.value));
        }
    }
}

// 1/3 is folded to one number while the parser is set to 3 figures, yet the text keeps all 16.
// Tidying and printing again after scientific notation is turned on must not change it.
TEST(CanonicalNumbers, RetidyAndPrintWritesExactNumbers) {
    EqnParser parser;
    parser.set_sig_figs(3);
    const auto eq = parse(parser, "x + 1/3");
    EXPECT_EQ(eq->text, "0.3333333333333333 + x");
    parser.set_sci_notation(true);
    tidy(*eq);
    print_text(*eq);
    EXPECT_EQ(eq->text, "0.3333333333333333 + x");
}

struct LetterCase {
    const char* typed;
    const char* text;
    int exponents;  ///< numbers the text writes with an exponent
};

// A number times a variable named e or E is written as the product it is
// (2e): a digit is never followed by e or E and a digit or a sign unless
// the three belong to one number.
TEST(CanonicalNumbers, ANumberTimesTheVariableENeverLooksLikeAnExponent) {
    // What follows the letter decides: in "2e - 3" a space parts e from the minus, and in "2E^-3"
    // the ^ does. In "1E-20E - 1E-05" the second E is the variable, so just two exponents count.
    const std::vector<LetterCase> rows = {
        {"2*e", "2e", 0},
        {"2*E", "2E", 0},
        {"0.5*e^3", "0.5e^3", 0},
        {"2*E^-3", "2E^-3", 0},
        {"2*e!", "2e!", 0},
        {"3*(E C 2)", "3E C2", 0},
        {"2*(e - 3)", "2(e - 3)", 0},
        {"2*e - 3", "2e - 3", 0},
        {"2*exp(x)", "2exp x", 0},
        {"1E+20*e", "1E+20e", 1},
        {"1E-20*E - 1E-5", "1E-20E - 1E-05", 2},
    };
    EqnParser parser;
    for (const LetterCase& row : rows) {
        SCOPED_TRACE(row.typed);
        const auto typed = parse(parser, row.typed);
        EXPECT_EQ(typed->text, row.text);
        // A product that looked like an exponent would push the count above the row's number.
        EXPECT_EQ(engine_test::exponent_shapes(typed->text), row.exponents);
        const auto again = parse(parser, typed->text.c_str());
        // Had "2e - 3" been read as the single number 2e-3, the difference and the product would
        // be gone from the tree.
        EXPECT_EQ(engine_test::tree_shape(*again), engine_test::tree_shape(*typed));
        expect_same_bits(tree_numbers(*again), tree_numbers(*typed));
    }
}

struct DisplayCase {
    const char* canonical;
    int sig_figs;
    bool sci;
    const char* shown;
};

// display_text works on the text alone, with no parser or tree. In "2e - 3" the e is no exponent,
// so in scientific form at 3 figures the 2 and the 3 are converted separately, giving "2.00E+00e -
// 3.00E+00". 1E+400 is beyond the range of a double and stays as written.
TEST(DisplayText, NumbersInTheUsersFormatEverythingElseAsItIs) {
    const std::vector<DisplayCase> rows = {
        {"0.3333333333333333x", 3, false, "0.333x"},
        {"0.3333333333333333x", 8, false, "0.33333333x"},
        {"123456789", 3, false, "1.23E+08"},
        {"123456789*x", 15, false, "123456789*x"},
        {"0.7666666666666667", 3, false, "0.767"},
        {"1.4142135623730951", 1, false, "1"},
        {"1E-20", 8, false, "1E-20"},
        {"1.2345678901234567E+300x", 3, false, "1.23E+300x"},
        {"x^0.3333333333333333 + 2.5", 3, false, "x^0.333 + 2.5"},
        {"-0.3333333333333333x", 1, false, "-0.3x"},
        {"x * -2", 3, true, "x * -2.00E+00"},
        {"0.5", 1, true, "5E-01"},
        {"bessj ( 2 , x ) ", 3, true, "bessj ( 2.00E+00 , x ) "},
        {"5C3 + 2pi ", 3, false, "5C3 + 2pi "},
        {"2e^3 - 2E", 3, false, "2e^3 - 2E"},
        {"2e - 3 + 2E^x", 3, true, "2.00E+00e - 3.00E+00 + 2.00E+00E^x"},
        // Exponents as the tokenizer also reads them, in a stored text.
        {"1e5x + 2.5e-3", 3, true, "1.00E+05x + 2.50E-03"},
        {"1E8", 3, false, "1E+08"},
        {"sin (x + 0.1)", 1, false, "sin (x + 0.1)"},
        // Texts of documents written with the figures of their day.
        {"1.23E+08x", 15, false, "123000000x"},
        {"0.33333333x", 3, true, "3.33E-01x"},
        // Numbers no canonical text writes are shown as written.
        {"1.2.3", 3, false, "1.2.3"},
        {"1E+400", 3, false, "1E+400"},
        {"", 3, false, ""},
    };
    for (const DisplayCase& row : rows) {
        SCOPED_TRACE(testing::Message() << row.canonical << " at " << row.sig_figs << (row.sci ? " sci" : ""));
        EXPECT_EQ(display_text(row.canonical, row.sig_figs, row.sci), row.shown);
    }
}

// A plain number is shown without a conversion when %G would write it as it
// is written; whatever way the view takes, it shows what format_number
// writes for the value.
TEST(DisplayText, PlainNumbersShowAsFormatNumberWritesThem) {
    // These lie where %G changes form: 120 stays 120 at 3 figures but becomes 1.2E+02 at 2, and
    // 0.00001 turns to an exponent where 0.0001 does not.
    std::vector<std::string> written = {"0",     "7",      "10",     "100",    "1000",  "120",  "0.5",    "0.05",
                                        "0.0001", "0.00012", "0.00001", "2.5",   "99.99", "1.5E+20", "999999999999999",
                                        "1000000000000000", "123456789012345678", "0.1234567890123456"};
    // The fixed seed repeats the same numbers on each run with the same standard library.
    std::mt19937_64 random(25);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int exponent = -6; exponent <= 17; ++exponent) {
        const double scale = std::pow(10.0, exponent);
        written.push_back(format_exact(scale));
        // Rounds the mantissa to three decimals, so 3.14159 becomes 3.142, which gives mostly
        // short texts. The next line keeps the full mantissa for long ones.
        written.push_back(format_exact(std::round(mantissa(random) * 1000) / 1000 * scale));
        written.push_back(format_exact(mantissa(random) * scale));
    }
    // Eighths are exact in binary, so some are true ties: 0.125 at 2 figures lies exactly halfway
    // between 0.12 and 0.13, and both ways must round it alike.
    for (int i = 1; i <= 200; ++i) written.push_back(format_exact(i / 8.0));
    for (const std::string& text : written) {
        const double value = read_back(text);
        for (int figures = MIN_SIG_FIGS; figures <= MAX_SIG_FIGS; ++figures) {
            SCOPED_TRACE(testing::Message() << text << " at " << figures);
            // The x added to both sides makes the number a coefficient, so the scan has to stop at
            // a letter rather than at the end of the text.
            for (const bool sci : {false, true})
                EXPECT_EQ(display_text(text + "x", figures, sci), format_number(value, figures, sci) + "x");
        }
    }
}

}  // namespace
