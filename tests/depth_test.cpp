// Extreme inputs: each gives a result or a clear error, never a crash, a
// hang or unbounded memory. Long chains are as deep as they are long, so
// every walk over them must be iterative.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/numeric/find_root.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/ode.h"
#include "engine/parse/parser.h"
#include "engine/symbolic/power_series.h"
#include "engine/tree/error.h"

using namespace zym;

namespace {

// Feeds the parser, the evaluator and the numerical methods inputs at or beyond their limits and
// checks that each ends in time with a result or the expected error code. Small helpers build the
// huge texts. Errors arrive as a thrown error_struct, and an expected code of -1 stands for
// success throughout. An input that parses is also evaluated or inspected, and its canonical text
// is parsed again, so the printed form has to survive the same extremes.
std::string repeat(const std::string& s, size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

/// x + 2 + x + 3 + ... with n terms.
std::string long_sum(size_t n, const char* op) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        if (i != 0) s += op;
        // Even places hold x and odd places i % 7 + 1, which runs 2, 4, 6, 1, 3, 5, 7 and repeats,
        // so no term is 0. Five terms with " + " give "x + 2 + x + 4 + x".
        s += (i % 2 == 0) ? "x" : std::to_string(i % 7 + 1);
    }
    return s;
}

std::string distinct_variables(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) {
        if (i != 0) s += '+';
        // Writes i in base 26 with the lowest digit first: 0 gives "a", 26 gives "ab", 27 gives
        // "bb". Different numbers give different letters, and 100000 needs no more than four, so
        // with the closing q a name stays well inside the nine letters that are kept of a word.
        for (size_t k = i; ; k /= 26) {
            s += static_cast<char>('a' + k % 26);
            if (k < 26) break;
        }
        s += 'q';  // keeps every name clear of the function names
    }
    return s;
}

struct ExtremeCase {
    const char* name;
    // A function rather than a string, so that a text of 10 MB exists just while its own case
    // runs.
    std::function<std::string()> text;
    int expected_code;                     // -1: parses
    std::function<void(Equation&)> check;  // run on success
};

// Gives the same x to each variable, however many there are; with 1 the sum of 100000 distinct
// variables is simply their count.
void expect_value(Equation& eq, double x, double expected) {
    for (auto& v : eq.variables) v->value = x;
    EXPECT_DOUBLE_EQ(eq.evaluate(), expected);
}

}  // namespace

TEST(ExtremeInput, GivesResultOrClearError) {
    // Chains of a million operators must parse, while nesting of functions or brackets that cannot
    // be dropped is refused past a fixed depth: 5000 sines pass, 100000 do not. Numbers are
    // bounded by the range of a double: 170! is about 7.3E306 and fits, 171! is about 1.2E309 and
    // does not. "10^308 * 10" still parses and overflows to infinity when evaluated.
    const std::vector<ExtremeCase> cases = {
        {"10 MB of digits", [] { return std::string(10'000'000, '7'); }, ERR_VALUE_RANGE, nullptr},
        {"10 MB of fraction digits", [] { return "0." + std::string(10'000'000, '3'); }, -1,
         [](Equation& eq) { EXPECT_DOUBLE_EQ(eq.evaluate(), 1.0 / 3.0); }},
        {"a sum of a million terms", [] { return long_sum(1'000'000, " + "); }, -1,
         [](Equation& eq) {
             // 500000 x's and the numbers 2..7 repeating over the odd places.
             double numbers = 0;
             // Adds up the odd places by the rule of long_sum. Partial sums are whole numbers far
             // below 2^53, so they are exact and the order of adding cannot matter.
             for (size_t i = 1; i < 1'000'000; i += 2) numbers += static_cast<double>(i % 7 + 1);
             expect_value(eq, 1.0, 500000.0 + numbers);
         }},
        {"a difference of a million terms", [] { return long_sum(1'000'000, " - "); }, -1,
         [](Equation& eq) { EXPECT_TRUE(std::isfinite(eq.evaluate())); }},
        {"a product of a million factors", [] { return "x" + repeat("*x", 999'999); }, -1,
         [](Equation& eq) { expect_value(eq, 1.0, 1.0); }},
        {"a quotient chain", [] { return "x" + repeat("/x", 999'999); }, -1,
         [](Equation& eq) { expect_value(eq, 1.0, 1.0); }},
        {"a power chain", [] { return "x" + repeat("^x", 200'000); }, -1,
         [](Equation& eq) { expect_value(eq, 1.0, 1.0); }},
        {"100000 nested brackets", [] { return repeat("(", 100'000) + "x" + repeat(")", 100'000); }, -1,
         [](Equation& eq) { EXPECT_EQ(eq.text, "x"); }},
        {"100000 nested bracketed differences", [] { return repeat("x-(", 100'000) + "x" + repeat(")", 100'000); },
         ERR_BRACKETS, nullptr},
        {"sin sin ... sin x, 100000 deep", [] { return repeat("sin ", 100'000) + "x"; }, ERR_BRACKETS, nullptr},
        {"sin sin ... sin x, 5000 deep", [] { return repeat("sin ", 5'000) + "x"; }, -1,
         [](Equation& eq) { expect_value(eq, 0.0, 0.0); }},
        {"bessj(1, bessj(1, ... x)), 9000 deep", [] { return repeat("bessj(1, ", 9'000) + "x" + repeat(")", 9'000); }, -1,
         [](Equation& eq) { EXPECT_EQ(eq.text.compare(0, 21, "bessj ( 1 , bessj ( 1"), 0); }},
        {"100000 factorials", [] { return "3" + std::string(100'000, '!'); }, ERR_BRACKETS, nullptr},
        {"100000 distinct variables", [] { return distinct_variables(100'000); }, -1,
         [](Equation& eq) {
             EXPECT_EQ(eq.variable_count(), 100'000);
             expect_value(eq, 1.0, 100'000.0);
         }},
        {"a 10000-letter word", [] { return std::string(10'000, 'w'); }, -1,
         [](Equation& eq) { EXPECT_EQ(eq.text, "wwwwwwwww"); }},
        {"10^308 * 10 is not folded", [] { return std::string("10^308 * 10"); }, -1,
         [](Equation& eq) { EXPECT_TRUE(std::isinf(eq.evaluate())); }},
        {"170!", [] { return std::string("170!"); }, -1,
         [](Equation& eq) { EXPECT_TRUE(std::isfinite(eq.evaluate())); }},
        {"171!", [] { return std::string("171!"); }, ERR_VALUE_RANGE, nullptr},
        {"2000C1000", [] { return std::string("2000C1000"); }, ERR_VALUE_RANGE, nullptr},
        {"10 MB of operators", [] { return std::string(10'000'000, '+'); }, ERR_FUNCTION, nullptr},
        {"10 MB of open brackets", [] { return std::string(10'000'000, '('); }, ERR_BRACKETS, nullptr},
        {"a huge Bessel order", [] { return std::string("bessj(1E+300, x)"); }, -1,
         [](Equation& eq) {
             // This order parses and fails only on evaluation. The error has to be caught here:
             // the handler of the main loop would compare its code with the expected -1 and report
             // a failure.
             try {
                 eq.evaluate();
                 ADD_FAILURE() << "no error";
             } catch (const error_struct& e) {
                 EXPECT_EQ(e.code, ERR_ARG_RANGE);
             }
         }},
    };
    // One parser serves all the cases, so a refused text must leave it fit to read the next one.
    EqnParser parser;
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.text();
        const auto start = std::chrono::steady_clock::now();
        try {
            std::unique_ptr<Equation> eq(parser.parse(text.c_str()));
            // Reached when nothing was thrown, so a case that should be refused fails here. The
            // text is cut to 80 characters because it may be megabytes long.
            EXPECT_EQ(c.expected_code, -1) << "parsed as " << eq->text.substr(0, 80);
            if (c.check) c.check(*eq);
            // The canonical text of a long chain reads back too.
            std::unique_ptr<Equation> again(parser.parse(eq->text.c_str()));
            EXPECT_EQ(again->variable_count(), eq->variable_count());
        } catch (const error_struct& e) {
            EXPECT_EQ(e.code, c.expected_code) << (e.text != nullptr ? e.text : "");
        }
        // Both equations are already destroyed at this point, so the time covers freeing the long
        // trees as well as parsing, evaluating and reading back.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Generous, for sanitizer builds on a slow machine: a hang shows as minutes.
        EXPECT_LT(seconds, 60.0);
    }
}

TEST(ExtremeInput, NestingBeyondTheLimitNamesWhatWasCounted) {
    EqnParser parser;
    // One level past the limit, so the refusals below happen right at the boundary and not far
    // beyond it.
    const int over = MAX_NESTING_DEPTH + 1;
    const struct {
        const char* name;
        std::string text;
        const char* detail;
    } rows[] = {
        {"10001 brackets, one function in each", repeat("sqrt(", over) + "x" + repeat(")", over),
         BRACKETS_TOO_DEEP_TEXT},
        // Three levels per bracket (the function, the product on the right of
        // the sum, the function on the right of the product): 4000 brackets
        // are 12000 levels, and the brackets are not what was counted.
        {"4000 brackets around sums of products", repeat("sin(x+x*", 4000) + "x" + repeat(")", 4000),
         OPERATIONS_TOO_DEEP_TEXT},
        {"functions without brackets", repeat("sin ", over) + "x", OPERATIONS_TOO_DEEP_TEXT},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            parser.parse(row.text.c_str());
            ADD_FAILURE() << "accepted";
        } catch (const error_struct& e) {
            EXPECT_EQ(e.code, ERR_BRACKETS);
            ASSERT_NE(e.text, nullptr);
            // The code is the same for both kinds of nesting; the text alone tells the user
            // whether brackets or operations went too deep.
            EXPECT_STREQ(e.text, row.detail);
        }
    }
    // Both texts state the limit that was passed.
    for (const char* detail : {BRACKETS_TOO_DEEP_TEXT, OPERATIONS_TOO_DEEP_TEXT})
        EXPECT_NE(std::string(detail).find(std::to_string(MAX_NESTING_DEPTH)), std::string::npos) << detail;
    // Redundant brackets make no levels of the tree and are not refused.
    std::unique_ptr<Equation> wrapped(parser.parse((repeat("(", over) + "x+1" + repeat(")", over)).c_str()));
    EXPECT_EQ(wrapped->text, "1 + x");
    // The other side of the boundary: one function fewer than the limit is accepted. Since sqrt(1)
    // = 1, the value stays 1 through the whole depth.
    const std::string allowed = repeat("sqrt(", MAX_NESTING_DEPTH - 1) + "x" + repeat(")", MAX_NESTING_DEPTH - 1);
    std::unique_ptr<Equation> eq(parser.parse(allowed.c_str()));
    eq->variables[0]->value = 1.0;
    EXPECT_DOUBLE_EQ(eq->evaluate(), 1.0);
}

// The numerical methods and the series at their limits: each ends quickly
// with a result or its error.
TEST(ExtremeInput, CalculusAtItsLimits) {
    EqnParser parser;
    // Turns a call into its error code, with -1 for a normal return as in the table below. The
    // cast gives both returns the type int, which a lambda without a stated return type requires.
    const auto code_of = [](const std::function<void()>& call) {
        try {
            call();
            return -1;
        } catch (const error_struct& e) {
            return static_cast<int>(e.code);
        }
    };
    std::unique_ptr<Equation> exp_x(parser.parse("exp x"));
    std::unique_ptr<Equation> tan_x(parser.parse("tan x"));
    std::unique_ptr<Equation> square(parser.parse("x^2 - 2"));
    // 171 terms from the power 0 end at 170!, the last factorial a double holds. tan x is positive
    // at 1 and negative at 2, but the sign changes at a pole, not a root. Near the root of x^2 - 2
    // neighbouring doubles are about 2E-16 apart, so 1E-300 cannot be reached. A step of 1E-12
    // over [0, 1] would take 10^12 steps, which must be refused instead of run.
    const struct {
        const char* name;
        std::function<void()> call;
        int expected_code;
    } cases[] = {
        {"a power series of 200 terms", [&] { power_series(*exp_x, 1, 200); }, ERR_VALUE_RANGE},
        {"a power series of 171 terms", [&] { power_series(*exp_x, 1, 171); }, -1},
        {"a root of tan x around pi/2", [&] { find_root(*tan_x, 1, 1, 2, 1e-6); }, ERR_NO_ROOT},
        {"bisection to an accuracy of 1E-300", [&] { find_root(*square, 1, 0, 2, 1e-300); }, ERR_PRECISION},
        {"Simpson with a step of 1E-12 over [0, 1]", [&] { integrate(*square, 1, {0, 1, 1e-12, 0}); }, ERR_PRECISION},
        {"RK4 with a step of 1E-12 over [0, 1]", [&] { solve_ode(*exp_x, 1, 0, {0, 1, 1e-12, 0}, 1); }, ERR_PRECISION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(code_of(c.call), c.expected_code);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 60.0);
    }
}
