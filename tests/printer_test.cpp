// The printer: trees built by hand are printed and compared with their
// canonical texts; the texts that would glue a number onto the next operand
// are checked by reading them back and comparing values.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/tree/equation.h"
#include "engine/tree/error.h"
#include "engine/print/number_format.h"
#include "engine/tree/owned_node.h"
#include "tests/engine_test_support.h"

using namespace zym;

using engine_test::catch_error;
using engine_test::parse;

namespace {

/// The store the hand-built trees are made in; a HandTree copies its tree
/// into its own equation.
NodeStore& hand_nodes() {
    // A function-local static is built on the first call and lasts until the program ends, so the
    // builders in all the tables below draw on one store and no test has to set it up.
    static NodeStore store;
    return store;
}

// For a number node the value field is the number itself; the variable builders below pass an
// index in the same field.
OwnedNode num(double v) { return make_node(hand_nodes(), NT_NUMBER, v); }
// The value of a variable node is its place in the equation, counted from 1: x is 1, y is 2, z is
// 3. This has to match the order in which HandTree appends the names, otherwise y() would print as
// another variable.
OwnedNode x() { return make_node(hand_nodes(), NT_VARIABLE, 1); }
OwnedNode y() { return make_node(hand_nodes(), NT_VARIABLE, 2); }
OwnedNode z() { return make_node(hand_nodes(), NT_VARIABLE, 3); }
OwnedNode pi() { return make_node(hand_nodes(), NT_PI, 0); }
// Functions of one operand, such as sin, ln and the factorial, carry it on the left and leave the
// right null. Both operands are moved in, so the new node takes them over and the caller's handles
// must not be used again.
OwnedNode op(int32_t type, OwnedNode left, OwnedNode right = nullptr) {
    return make_node(hand_nodes(), type, 0, std::move(left), std::move(right));
}

/// An equation with the variables x, y, z and a tree built by hand.
struct HandTree {
    Equation eq;
    // The names go in first and in this order, because the nodes refer to them by number. The tree
    // is taken by value: it is used up here, and a second HandTree needs a second call of the
    // builder.
    explicit HandTree(OwnedNode tree) {
        eq.append_variable("x");
        eq.append_variable("y");
        eq.append_variable("z");
        // Whatever root the new equation starts with is released before the pointer is
        // overwritten; the assignment alone would lose track of it.
        eq.delete_subtree(eq.root);
        // The nodes were made in hand_nodes(), but the equation works with nodes of its own store,
        // so the root is handed over through take_into rather than assigned directly.
        eq.root = take_into(eq.nodes(), std::move(tree));
    }
};

// A row holds a builder instead of a finished tree, so the tree is made only when the loop reaches
// the row, and one row can be built more than once, as the round trip test does for its two number
// formats.
struct PrintCase {
    const char* tree;  ///< the tree in mathematical notation
    std::function<OwnedNode()> build;
    // Compared character for character, blanks included. The texts of pi and bessj end in a blank,
    // which is why bessj(1, x) + y is expected with two blanks before the plus.
    const char* text;
};

TEST(PrinterText, TreesAndTheirTexts) {
    // The rows fix three rules. The times sign is dropped only after a number on the left whose
    // neighbour does not start with a digit: 2x and 2sin x, but 2 * 3 and x * 2. A factor of -1
    // shrinks to a minus sign before x, yet stays in -1 * 2. Brackets appear only where the
    // grouping matters, so x + (y - z) and (x + y) - z share one text: the text keeps the value,
    // not the shape of the tree.
    const std::vector<PrintCase> rows = {
        {"2 × x", [] { return op(NT_TIMES, num(2), x()); }, "2x"},
        {"2 × (x + 1)", [] { return op(NT_TIMES, num(2), op(NT_PLUS, x(), num(1))); }, "2(x + 1)"},
        {"2 × sin x", [] { return op(NT_TIMES, num(2), op(NT_SIN, x())); }, "2sin x"},
        {"2 × pi", [] { return op(NT_TIMES, num(2), pi()); }, "2pi "},
        {"2 × 3", [] { return op(NT_TIMES, num(2), num(3)); }, "2 * 3"},
        {"x × 2", [] { return op(NT_TIMES, x(), num(2)); }, "x * 2"},
        {"−1 × x", [] { return op(NT_TIMES, num(-1), x()); }, "-x"},
        {"−1 × 2", [] { return op(NT_TIMES, num(-1), num(2)); }, "-1 * 2"},
        {"x − (y − z)", [] { return op(NT_MINUS, x(), op(NT_MINUS, y(), z())); }, "x - (y - z)"},
        {"x − (y + z)", [] { return op(NT_MINUS, x(), op(NT_PLUS, y(), z())); }, "x - (y + z)"},
        {"x + (y − z)", [] { return op(NT_PLUS, x(), op(NT_MINUS, y(), z())); }, "x + y - z"},
        {"(x − y) + z", [] { return op(NT_PLUS, op(NT_MINUS, x(), y()), z()); }, "x - y + z"},
        {"(x + y) − z", [] { return op(NT_MINUS, op(NT_PLUS, x(), y()), z()); }, "x + y - z"},
        {"x − y × z", [] { return op(NT_MINUS, x(), op(NT_TIMES, y(), z())); }, "x - y * z"},
        {"x / (y × z)", [] { return op(NT_DIVIDE, x(), op(NT_TIMES, y(), z())); }, "x / (y * z)"},
        {"x / (y / z)", [] { return op(NT_DIVIDE, x(), op(NT_DIVIDE, y(), z())); }, "x / (y / z)"},
        {"(x / y) × z", [] { return op(NT_TIMES, op(NT_DIVIDE, x(), y()), z()); }, "x / y * z"},
        {"x × (y / z)", [] { return op(NT_TIMES, x(), op(NT_DIVIDE, y(), z())); }, "x * y / z"},
        {"(x × y) / z", [] { return op(NT_DIVIDE, op(NT_TIMES, x(), y()), z()); }, "x * y / z"},
        {"(x + 1) / (y − 1)",
         [] { return op(NT_DIVIDE, op(NT_PLUS, x(), num(1)), op(NT_MINUS, y(), num(1))); },
         "(x + 1) / (y - 1)"},
        {"(x + 1)^2", [] { return op(NT_POWER, op(NT_PLUS, x(), num(1)), num(2)); }, "(x + 1)^2"},
        {"x^(1 / 2)", [] { return op(NT_POWER, x(), op(NT_DIVIDE, num(1), num(2))); }, "x^(1 / 2)"},
        {"(x × y)^2", [] { return op(NT_POWER, op(NT_TIMES, x(), y()), num(2)); }, "(x * y)^2"},
        {"(2^3)^2", [] { return op(NT_POWER, op(NT_POWER, num(2), num(3)), num(2)); }, "(2^3)^2"},
        {"2^(3^2)", [] { return op(NT_POWER, num(2), op(NT_POWER, num(3), num(2))); }, "2^(3^2)"},
        {"x**2", [] { return op(NT_STARSTAR, x(), num(2)); }, "x**2"},
        {"x^2 × y", [] { return op(NT_TIMES, op(NT_POWER, x(), num(2)), y()); }, "x^2 * y"},
        {"sin(x + 1)", [] { return op(NT_SIN, op(NT_PLUS, x(), num(1))); }, "sin (x + 1)"},
        {"sin x", [] { return op(NT_SIN, x()); }, "sin x"},
        {"sin(cos x)", [] { return op(NT_SIN, op(NT_COS, x())); }, "sin (cos x)"},
        {"sin(x × y)", [] { return op(NT_SIN, op(NT_TIMES, x(), y())); }, "sin (x * y)"},
        {"sin(x^2)", [] { return op(NT_SIN, op(NT_POWER, x(), num(2))); }, "sin (x^2)"},
        {"sin((x + 1)^2)", [] { return op(NT_SIN, op(NT_POWER, op(NT_PLUS, x(), num(1)), num(2))); },
         "sin ((x + 1)^2)"},
        {"(sin(x + 1))^2", [] { return op(NT_POWER, op(NT_SIN, op(NT_PLUS, x(), num(1))), num(2)); },
         "(sin (x + 1))^2"},
        {"(sin x) × y", [] { return op(NT_TIMES, op(NT_SIN, x()), y()); }, "sin x * y"},
        {"(sin x)^2", [] { return op(NT_POWER, op(NT_SIN, x()), num(2)); }, "(sin x)^2"},
        {"x^(sin y)", [] { return op(NT_POWER, x(), op(NT_SIN, y())); }, "x^(sin y)"},
        {"(x + 1)!", [] { return op(NT_FACTORIAL, op(NT_PLUS, x(), num(1))); }, "(x + 1)!"},
        {"3!!", [] { return op(NT_FACTORIAL, op(NT_FACTORIAL, num(3))); }, "3!!"},
        {"x! × y", [] { return op(NT_TIMES, op(NT_FACTORIAL, x()), y()); }, "x! * y"},
        {"(x^2)!", [] { return op(NT_FACTORIAL, op(NT_POWER, x(), num(2))); }, "(x^2)!"},
        {"(sin x)!", [] { return op(NT_FACTORIAL, op(NT_SIN, x())); }, "(sin x)!"},
        {"−1 × x^2", [] { return op(NT_TIMES, num(-1), op(NT_POWER, x(), num(2))); }, "-x^2"},
        {"−1 × (x + 1)", [] { return op(NT_TIMES, num(-1), op(NT_PLUS, x(), num(1))); }, "-(x + 1)"},
        {"−2 × x", [] { return op(NT_TIMES, num(-2), x()); }, "-2x"},
        {"0.5 × x", [] { return op(NT_TIMES, num(0.5), x()); }, "0.5x"},
        {"x × −2", [] { return op(NT_TIMES, x(), num(-2)); }, "x * -2"},
        {"5C3", [] { return op(NT_COMB, num(5), num(3)); }, "5C3"},
        {"5P3", [] { return op(NT_PERM, num(5), num(3)); }, "5P3"},
        {"5C(3^2)", [] { return op(NT_COMB, num(5), op(NT_POWER, num(3), num(2))); }, "5C(3^2)"},
        {"2^(5C3)", [] { return op(NT_POWER, num(2), op(NT_COMB, num(5), num(3))); }, "2^(5C3)"},
        {"(x + y)C2", [] { return op(NT_COMB, op(NT_PLUS, x(), y()), num(2)); }, "(x + y)C2"},
        {"bessj(2, x)", [] { return op(NT_BESSJ, num(2), x()); }, "bessj ( 2 , x ) "},
        {"bessj(x + 1, sin y)", [] { return op(NT_BESSJ, op(NT_PLUS, x(), num(1)), op(NT_SIN, y())); },
         "bessj ( x + 1 , sin y ) "},
        {"2 × bessj(1, x)", [] { return op(NT_TIMES, num(2), op(NT_BESSJ, num(1), x())); }, "2bessj ( 1 , x ) "},
        {"bessj(1, x) + y", [] { return op(NT_PLUS, op(NT_BESSJ, num(1), x()), y()); }, "bessj ( 1 , x )  + y"},
        {"1e20", [] { return num(1e20); }, "1E+20"},
        {"−2.5", [] { return num(-2.5); }, "-2.5"},
        {"x", [] { return x(); }, "x"},
        {"pi", [] { return pi(); }, "pi "},
    };
    EqnParser parser;
    for (const PrintCase& row : rows) {
        // The notation in the row only labels a failure; it is never parsed or compared.
        SCOPED_TRACE(row.tree);
        HandTree t(row.build());
        EXPECT_EQ(print(t.eq), row.text);
    }
}

// Two tests share this row with different meanings: in the first the text follows from the figures
// and the scientific flag, in the second it must come out the same in spite of them.
struct FormatCase {
    double value;
    int sig_figs;
    bool sci;
    const char* text;
};

// The user's number format, which results and the display form of the list
// use; the canonical text never does.
TEST(NumberFormat, SignificantFiguresAndScientificNotation) {
    // Without the scientific flag the exponent form is used when the power of ten is below -4 or
    // not less than the figures. 1e-4 stays 0.0001 and 1e-5 becomes 1E-05; 1234567890 has power 9
    // and fits 10 figures, while 12345678901 has power 10 and turns into 1.23456789E+10, its
    // trailing zero dropped. With the flag the zeros stay: 0.5 at 10 figures has nine decimals.
    const std::vector<FormatCase> rows = {
        {0.5, 10, false, "0.5"},
        {1e-5, 10, false, "1E-05"},
        {1e-4, 10, false, "0.0001"},
        {1e20, 10, false, "1E+20"},
        {1.0 / 3.0, 10, false, "0.3333333333"},
        {100, 10, false, "100"},
        {1234567890, 10, false, "1234567890"},
        {12345678901.0, 10, false, "1.23456789E+10"},
        {-2.5, 10, false, "-2.5"},
        {123456, 3, false, "1.23E+05"},
        {2.0 / 3.0, 1, false, "0.7"},
        {0.5, 10, true, "5.000000000E-01"},
        {-1234.4, 4, true, "-1.234E+03"},
        {0.5, 1, true, "5E-01"},
        {1.0 / 3.0, 15, false, "0.333333333333333"},
    };
    for (const FormatCase& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(format_number(row.value, row.sig_figs, row.sci), row.text);
        // The same format is reached by two routes, as arguments of the free function and as
        // settings kept in a parser, and both have to give the same text.
        EqnParser parser;
        parser.set_sig_figs(row.sig_figs);
        parser.set_sci_notation(row.sci);
        EXPECT_EQ(parser.format_number(row.value), row.text);
    }
}

// A fault that was: the printer wrote numbers with the user's significant
// figures, so 1/3 was stored and offered to Edit as 0.3333333333 (or 0.333
// at 3 figures) and came back as another number.
TEST(PrinterNumbers, NumbersAreWrittenExactlyWhateverTheFormat) {
    // The settings are chosen to do harm if they were applied: 123456 at 3 figures would be
    // 1.23E+05, and 1/3 would lose digits it needs to read back as the same double. The exponent
    // form is still right for 1e-5 and 1e20, where it comes from the size of the number and not
    // from the flag.
    const std::vector<FormatCase> rows = {
        {0.5, 10, true, "0.5"},
        {1.0 / 3.0, 10, false, "0.3333333333333333"},
        {1.0 / 3.0, 3, true, "0.3333333333333333"},
        {12345678901.0, 10, false, "12345678901"},
        {123456, 3, false, "123456"},
        {1e-5, 10, false, "1E-05"},
        {1e20, 1, false, "1E+20"},
        {-1234.4, 4, true, "-1234.4"},
    };
    for (const FormatCase& row : rows) {
        SCOPED_TRACE(row.text);
        EqnParser parser;
        parser.set_sig_figs(row.sig_figs);
        parser.set_sci_notation(row.sci);
        HandTree t(num(row.value));
        EXPECT_EQ(print(t.eq), row.text);
    }
    // The text the parser stores with an equation is canonical too: with scientific notation on,
    // the 2 must not gain an exponent.
    EqnParser parser;
    parser.set_sci_notation(true);
    EXPECT_EQ(parse(parser, "x / 2")->text, "x / 2");
}

/// Sets the variable of that name when the equation has one.
void set_if_present(Equation& eq, const char* name, double v) {
    // The search goes by name because places can differ: a hand-built equation always lists x, y
    // and z, while one read from a text may have fewer variables. A name that is not found is
    // passed over silently.
    for (auto& record : eq.variables)
        if (std::string(record->name) == name) record->value = v;
}

// Only one half is meaningful: the code when failed is true, the value otherwise. The other half
// is filled with 0, so failed has to be looked at first.
struct Outcome {
    bool failed;
    int code;
    double value;
};

// The assignments stay in the equation after the call. Only an error_struct becomes an outcome;
// any other exception goes on to the test framework.
Outcome outcome(Equation& eq, double xv, double yv, double zv) {
    set_if_present(eq, "x", xv);
    set_if_present(eq, "y", yv);
    set_if_present(eq, "z", zv);
    try {
        return {false, 0, eq.evaluate()};
    } catch (const error_struct& e) {
        return {true, e.code, 0.0};
    }
}

/// The printed text read back is the same function: the same value (or the
/// same error) at every assignment tried, up to the printed figures.
void expect_reads_back(EqnParser& parser, Equation& original, const std::string& text) {
    SCOPED_TRACE("text: " + text);
    // Declared outside the lambda so that the equation outlives it; when parsing throws it stays
    // null.
    std::unique_ptr<Equation> reread;
    const auto failure = catch_error([&] { reread = parse(parser, text.c_str()); });
    // A fatal check, because reread is dereferenced below. It leaves only this helper, so the
    // calling test goes on to its next row.
    ASSERT_FALSE(failure.has_value()) << "refused with code " << failure->code;
    // Whole, fractional and negative values are mixed, so a text that agrees by chance at one
    // point is caught at another, and operands outside a function's domain are tried as well.
    const std::vector<std::vector<double>> points = {{2, 3, 1}, {3, 1, 2}, {-1.5, 0.5, 4}, {0.25, -2, 3}, {4, 2, 5}};
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "x=" << p[0] << " y=" << p[1] << " z=" << p[2]);
        const Outcome want = outcome(original, p[0], p[1], p[2]);
        const Outcome got = outcome(*reread, p[0], p[1], p[2]);
        // If only one side failed there is no value to compare, so the helper stops here and
        // reports the code of the side that did.
        ASSERT_EQ(got.failed, want.failed) << "code " << (got.failed ? got.code : want.code);
        // The order matters: after an error the value is just a filler, and NaN is within no
        // tolerance of anything, so it needs its own check. The tolerance is 1e-9 for values up to
        // 1 in size and grows with them beyond that: about 1.8e-8 at 18.
        if (want.failed)
            EXPECT_EQ(got.code, want.code);
        else if (std::isnan(want.value))
            EXPECT_TRUE(std::isnan(got.value));
        else
            EXPECT_NEAR(got.value, want.value, 1e-9 * std::max(1.0, std::fabs(want.value)));
    }
}

// A null wrong_text means there is no particular text to rule out; such a row is checked only by
// reading it back.
struct RoundTripCase {
    const char* tree;
    std::function<OwnedNode()> build;
    const char* wrong_text;  ///< what a naive printer writes, which reads back differently
};

TEST(PrinterRoundTrip, OmittedSignsNeverGlueOperandsTogether) {
    // Glued digits change the value without any error: at x = 2, 2 × 3^x is 18 but 23^x is 529,
    // and 2 × 5C3 is 20 but 25C3 is 2300. Digits may touch the C, as in 5C3, whereas a variable
    // may not, since xCy is just a run of letters.
    const std::vector<RoundTripCase> rows = {
        {"2 × 3^x", [] { return op(NT_TIMES, num(2), op(NT_POWER, num(3), x())); }, "23^x"},
        {"2 × (3 × x)", [] { return op(NT_TIMES, num(2), op(NT_TIMES, num(3), x())); }, "23x"},
        {"2 × (3 / x)", [] { return op(NT_TIMES, num(2), op(NT_DIVIDE, num(3), x())); }, "23 / x"},
        {"−1 × 3^x", [] { return op(NT_TIMES, num(-1), op(NT_POWER, num(3), x())); }, "-3^x"},
        {"2 × (0.5 × x)", [] { return op(NT_TIMES, num(2), op(NT_TIMES, num(0.5), x())); }, "20.5x"},
        {"2 × (−1 × x)", [] { return op(NT_TIMES, num(2), op(NT_TIMES, num(-1), x())); }, "2-x"},
        {"−1 × (−1 × x)", [] { return op(NT_TIMES, num(-1), op(NT_TIMES, num(-1), x())); }, "--x"},
        {"2 × 5C3", [] { return op(NT_TIMES, num(2), op(NT_COMB, num(5), num(3))); }, "25C3"},
        {"2 × 3!", [] { return op(NT_TIMES, num(2), op(NT_FACTORIAL, num(3))); }, "23!"},
        {"(x^2)!", [] { return op(NT_FACTORIAL, op(NT_POWER, x(), num(2))); }, "x^2!"},
        {"(2 × x)!", [] { return op(NT_FACTORIAL, op(NT_TIMES, num(2), x())); }, "2x!"},
        {"(sin x)!", [] { return op(NT_FACTORIAL, op(NT_SIN, x())); }, "sin x!"},
        // A bracketed argument followed by a power or factorial is the
        // function's value raised: a function of a power keeps the power
        // inside brackets of its own.
        {"sin((x + 1)^2)", [] { return op(NT_SIN, op(NT_POWER, op(NT_PLUS, x(), num(1)), num(2))); },
         "sin (x + 1)^2"},
        {"ln((x + 1)!)", [] { return op(NT_LN, op(NT_FACTORIAL, op(NT_PLUS, x(), num(1)))); }, "ln (x + 1)!"},
        {"sin((x + 1)C2)", [] { return op(NT_SIN, op(NT_COMB, op(NT_PLUS, x(), num(1)), num(2))); },
         "sin (x + 1)C2"},
        {"(sin(x + 1))^2", [] { return op(NT_POWER, op(NT_SIN, op(NT_PLUS, x(), num(1))), num(2)); }, nullptr},
        {"bessj(1, x)^2 × y", [] { return op(NT_TIMES, op(NT_POWER, op(NT_BESSJ, num(1), x()), num(2)), y()); },
         nullptr},
        {"x C y", [] { return op(NT_COMB, x(), y()); }, "xCy"},
        {"x P 2", [] { return op(NT_PERM, x(), num(2)); }, "xP2"},
        {"2 × (x C 3)", [] { return op(NT_TIMES, num(2), op(NT_COMB, x(), num(3))); }, "2xC3"},
        {"(−2)^x", [] { return op(NT_POWER, num(-2), x()); }, nullptr},
        {"x^(−2)", [] { return op(NT_POWER, x(), num(-2)); }, nullptr},
        {"sin(x^2)", [] { return op(NT_SIN, op(NT_POWER, x(), num(2))); }, nullptr},
        {"1e20 × x", [] { return op(NT_TIMES, num(1e20), x()); }, nullptr},
        {"(x + y) × (y − z)",
         [] { return op(NT_TIMES, op(NT_PLUS, x(), y()), op(NT_MINUS, y(), z())); }, nullptr},
        {"x − (−3)", [] { return op(NT_MINUS, x(), num(-3)); }, nullptr},
        {"bessj(x, y) ^ 2", [] { return op(NT_POWER, op(NT_BESSJ, x(), y()), num(2)); }, nullptr},
    };
    // Every row runs under both number formats, with a new parser each time so that no setting
    // carries over from the row before.
    for (bool sci : {false, true}) {
        for (const RoundTripCase& row : rows) {
            SCOPED_TRACE(std::string(row.tree) + (sci ? " (scientific)" : ""));
            EqnParser parser;
            parser.set_sci_notation(sci);
            HandTree t(row.build());
            const std::string text = print(t.eq);
            // Comparing a std::string with a null pointer is undefined, so rows without a wrong
            // text have to skip this check.
            if (row.wrong_text != nullptr) {
                EXPECT_NE(text, row.wrong_text);
            }
            // Runs even when the check above has failed, which then also shows whether the bad
            // text changes the value.
            expect_reads_back(parser, t.eq, text);
        }
    }
}

TEST(PrinterRoundTrip, FactorialOfAPowerKeepsItsBrackets) {
    EqnParser parser;
    HandTree t(op(NT_FACTORIAL, op(NT_POWER, x(), num(2))));
    // The round trip table only excludes x^2! and compares values; here the exact text is fixed.
    EXPECT_EQ(print(t.eq), "(x^2)!");
}

TEST(PrinterWalk, StaleMarksAreClearedFirst) {
    EqnParser parser;
    HandTree t(op(NT_PLUS, op(NT_SIN, x()), op(NT_TIMES, num(2), y())));
    // Marks are stored in the nodes and outlast a call. Setting them on the whole tree beforehand
    // imitates an earlier walk; a printer that took them for its own progress could leave out
    // operands.
    t.eq.mark_subtree(1);
    EXPECT_EQ(print(t.eq), "sin x + 2y");
    // The second call starts from whatever marks the first one left, so equal texts show that
    // printing can be repeated on the same tree.
    EXPECT_EQ(print(t.eq), "sin x + 2y");  // and its own marks too
    EXPECT_EQ(t.eq.text, "");                      // print returns the text: the equation keeps its own
}

// Here the text is the one carried by the error, not a printed equation. The error code is not in
// the row: each of the two tests below expects a single code for its whole table.
struct BadTreeCase {
    const char* tree;
    std::function<OwnedNode()> build;
    const char* text;
};

TEST(PrinterErrors, NodesThatCannotBePrinted) {
    // An unknown type must fail the whole print, also when it sits below a good node. bessj needs
    // both operands, and its error text is the function's name with the trailing blank. The row
    // with only x calls make_node directly, because op would need an explicit null to leave the
    // left side empty.
    const std::vector<BadTreeCase> rows = {
        {"type 0", [] { return make_node(hand_nodes(), NT_NONE, 0); }, "Unknown function type"},
        {"type 42", [] { return make_node(hand_nodes(), 42, 0); }, "Unknown function type"},
        {"type -1", [] { return make_node(hand_nodes(), -1, 0); }, "Unknown function type"},
        {"x + type 99", [] { return op(NT_PLUS, x(), make_node(hand_nodes(), 99, 0)); }, "Unknown function type"},
        {"sin of type 50", [] { return op(NT_SIN, make_node(hand_nodes(), 50, 0)); }, "Unknown function type"},
        {"bessj with only an order", [] { return op(NT_BESSJ, num(2)); }, "bessj "},
        {"bessj with only x", [] { return make_node(hand_nodes(), NT_BESSJ, 0, nullptr, x()); }, "bessj "},
        {"bessj with no operands", [] { return make_node(hand_nodes(), NT_BESSJ, 0); }, "bessj "},
    };
    for (const BadTreeCase& row : rows) {
        SCOPED_TRACE(row.tree);
        EqnParser parser;
        HandTree t(row.build());
        // Kept outside the lambda so that, if no error comes, the failure message can show what
        // was printed instead.
        std::string printed;
        const auto caught = catch_error([&] { printed = print(t.eq); });
        // Without an error there is nothing to dereference below, so the row is reported and the
        // loop moves on to the others.
        if (!caught.has_value()) {
            ADD_FAILURE() << "printed as \"" << printed << "\"";
            continue;
        }
        EXPECT_EQ(caught->code, ERR_FUNCTION);
        EXPECT_EQ(caught->text.value_or("(none)"), row.text);
    }
}

// The C conversions write INF and NAN, which read back as variables: a
// different equation.
TEST(PrinterErrors, InfiniteAndUndefinedNumbersAreNeverWritten) {
    // The number is placed as the root, as a right operand, inside a function and as an argument
    // of bessj, so the refusal has to hold wherever a number is written, for both signs of
    // infinity and for NaN.
    const std::vector<BadTreeCase> rows = {
        {"infinity", [] { return num(INFINITY); }, NOT_FINITE_TEXT},
        {"x - (-infinity)", [] { return op(NT_MINUS, x(), num(-INFINITY)); }, NOT_FINITE_TEXT},
        {"exp NaN times x", [] { return op(NT_TIMES, op(NT_EXP, num(NAN)), x()); }, NOT_FINITE_TEXT},
        {"bessj(2, infinity)", [] { return op(NT_BESSJ, num(2), num(INFINITY)); }, NOT_FINITE_TEXT},
    };
    for (const BadTreeCase& row : rows) {
        SCOPED_TRACE(row.tree);
        EqnParser parser;
        HandTree t(row.build());
        std::string printed;
        const auto caught = catch_error([&] { printed = print(t.eq); });
        if (!caught.has_value()) {
            ADD_FAILURE() << "printed as \"" << printed << "\"";
            continue;
        }
        // The code differs from the one for unknown nodes: the node type is valid here, and it is
        // the value that has no text.
        EXPECT_EQ(caught->code, ERR_VALUE_RANGE);
        EXPECT_EQ(caught->text.value_or("(none)"), row.text);
    }
}

}  // namespace
