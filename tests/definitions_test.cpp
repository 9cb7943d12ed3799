// Definitions: texts that define functions and constants, and the equations
// that call and use them, checked against the same equations typed out.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"
#include "engine/symbolic/derivative.h"
#include "engine/symbolic/power_series.h"
#include "engine/symbolic/tidy.h"
#include "engine/print/printer.h"
#include "engine_test_support.h"

using namespace zym;
using namespace zym::engine_test;

namespace {

// Builds tables of definitions from lists of texts, parses equations against them and compares the
// result with the same equation written without definitions, or with the expected refusal. A test
// first calls table(), keeps the returned table in a local, and then hands it to parse_with(),
// whose options hold just a pointer to it. value_at() sets variables by name and evaluates, so one
// list of values serves both a call and its typed-out twin. The fixture keeps one parser for the
// whole test and switches the dump stream off while it runs, restoring the earlier stream
// afterwards.
class Definitions_ : public ::testing::Test {
protected:
    void SetUp() override {
        // The stream must be read before it is replaced, since TearDown has nothing else to
        // restore it from.
        saved_ = dump_stream();
        set_dump_stream(nullptr);
    }
    void TearDown() override { set_dump_stream(saved_); }

    /// The table of a list of texts; the test fails when it cannot be made.
    Definitions table(const std::vector<std::string>& texts) {
        DefinitionsBuild build = build_definitions(texts, parser_);
        // A failed build is reported without ending the test, because a helper that returns a
        // value cannot use the ASSERT macros. The table is returned even then, so later failures
        // in the same test may merely follow from this one.
        if (build.error.has_value())
            ADD_FAILURE() << "equation " << build.error->equation << ": "
                          << (build.error->error.text != nullptr ? build.error->error.text : "");
        // The move has to be written out: build.table is a member of a local, not a local itself,
        // so a plain return would copy it.
        return std::move(build.table);
    }
    std::unique_ptr<Equation> parse_with(const Definitions& defs, const std::string& text) {
        ParseOptions options;
        options.definitions = &defs;
        return parser_.parse(text.c_str(), options);
    }
    static double value_at(Equation& eq, const std::vector<std::pair<std::string, double>>& values) {
        // Names the equation lacks are passed over. The row "f (x) - f(x)" needs this: its
        // typed-out form is "0", which has no x to set. The values stay in the equation after the
        // call.
        for (const auto& [name, v] : values) set_variable_if_present(eq, name.c_str(), v);
        return eq.evaluate();
    }

    EqnParser parser_;

private:
    std::FILE* saved_ = nullptr;
};

// Between them the entries cover a function, a constant, a function that uses a constant, one that
// calls another function with its own parameter, and one with a limited domain. The parameters a
// and b of k are not defined names, so a text may still use them as variables.
const std::vector<std::string> LIST = {
    "f(x) = x^2 + 1",
    "h(t) = 100 - g t^2 / 2",  // uses g, defined after it
    "g = 9.81",
    "k(a, b) = a b + f(a)",
    "sq(u) = sqrt(u)",
};

struct CallCase {
    const char* text;
    const char* typed_out;           ///< the same equation without definitions
    const char* variables;           ///< the equation's variables, blank-separated
    // Set by name in both equations, so the order here need not follow the order of the variables.
    std::vector<std::pair<std::string, double>> values;
};

// An argument must go in as a unit and a call must act as a unit: "2f(x)" is 2(x^2 + 1), not 2x^2
// + 1. For "y k(2, x) + f(y)" with x = 2 and y = -3, k gives 2*2 + 2^2 + 1 = 9, so the value is
// -27 + 10 = -17. In "a(x + 1) + g" the name a is not defined, so the bracket is a factor: 2*4 +
// 9.81 = 17.81.
const std::vector<CallCase> CALL_CASES = {
    {"f(3)", "3^2 + 1", "", {}},
    {"f(2x + 1)", "(2x + 1)^2 + 1", "x", {{"x", 1.5}}},
    {"2f(x)", "2(x^2 + 1)", "x", {{"x", -0.5}}},
    {"f(x)^2", "(x^2 + 1)^2", "x", {{"x", 0.7}}},
    {"sin f(x)^2", "sin((x^2 + 1)^2)", "x", {{"x", 0.3}}},
    {"f(f(x))", "((x^2 + 1)^2 + 1)", "x", {{"x", 0.9}}},
    {"k(x, y)", "x y + x^2 + 1", "x y", {{"x", 2}, {"y", 3}}},
    {"y k(2, x) + f(y)", "y (2x + 5) + y^2 + 1", "y x", {{"x", 2}, {"y", -3}}},
    {"h(t)", "100 - 9.81 t^2 / 2", "t", {{"t", 2}}},
    {"g x", "9.81 x", "x", {{"x", 4}}},
    {"a(x + 1) + g", "a (x + 1) + 9.81", "a x", {{"a", 2}, {"x", 3}}},
    {"f (x) - f(x)", "0", "x", {{"x", 5}}},
    {"sq(x)^2 + x", "sqrt(x)^2 + x", "x", {{"x", 2}}},
    {"f(x) + f(x)", "2(x^2 + 1)", "x", {{"x", 3}}},
    // A defined function's name without a bracket is the variable it
    // always was: f * (x + 1) is the canonical text of the product f(x + 1)
    // typed before f was defined.
    {"f * (x + 1) + 2f", "f * (x + 1) + 2f", "f x", {{"f", 2}, {"x", 3}}},
};

// Joins the names in the equation's own order, with a blank between two and none at the ends; an
// equation without variables gives the empty string that the row "f(3)" expects.
std::string variable_list(const Equation& eq) {
    std::string out;
    for (const auto& v : eq.variables) out += (out.empty() ? "" : " ") + std::string(v->name);
    return out;
}

TEST_F(Definitions_, CallsHaveTheValuesOfTheEquationsTypedOut) {
    const Definitions defs = table(LIST);
    for (const CallCase& c : CALL_CASES) {
        SCOPED_TRACE(c.text);
        auto eq = parse_with(defs, c.text);
        auto typed = parse(parser_, c.typed_out);
        // Compares order as well as names: "y k(2, x) + f(y)" must list y before x, as they first
        // appear in the text. Defined names such as g must not show up here.
        EXPECT_EQ(variable_list(*eq), c.variables);
        EXPECT_NEAR(value_at(*eq, c.values), value_at(*typed, c.values), 1e-12 * (1 + std::fabs(typed->evaluate())));
        // The canonical text keeps the calls and reads back as itself.
        auto again = parse_with(defs, eq->text);
        // Canonical text must be a fixed point: reading it again with the same table may not
        // reorder or rewrite it.
        EXPECT_EQ(again->text, eq->text);
        EXPECT_NEAR(value_at(*again, c.values), value_at(*typed, c.values), 1e-12 * (1 + std::fabs(typed->evaluate())));
    }
}

TEST_F(Definitions_, TheCanonicalTextKeepsCallsAsCalls) {
    const Definitions defs = table(LIST);
    // Sums put the constant first, inside arguments too, so "2x+1" becomes "1 + 2x". Equal calls
    // are not collected here; that takes the simplify option, tested further down.
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"f(2x+1)", "f(1 + 2x)"},
        {"f(x)+f(x)", "f(x) + f(x)"},
        {"k(x,y)", "k(x, y)"},
        {"x f(x)", "x * f(x)"},
        {"2 f (x)", "2f(x)"},
        {"g*t", "g * t"},
        {"f(x) = x^2+1", "f(x) = 1 + x^2"},
        {"h(t)=100-g t^2/2", "h(t) = 100 - g * t^2 / 2"},
        {"f(k(x, f(y)))", "f(k(x, f(y)))"},
    };
    for (const auto& [typed, canonical] : rows) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(parse_with(defs, typed)->text, canonical);
    }
}

TEST_F(Definitions_, ADefinitionIsItsBodyWithItsParametersAsVariables) {
    const Definitions defs = table(LIST);
    // The table already holds h, and parsing the text of that definition again with the table is
    // still accepted.
    auto h = parse_with(defs, "h(t) = 100 - g t^2 / 2");
    EXPECT_EQ(h->defines, "h");
    EXPECT_EQ(variable_list(*h), "t");
    // The constant g is put in from the table: 100 - 9.81 * 9 / 2 = 55.855.
    EXPECT_NEAR(value_at(*h, {{"t", 3}}), 100 - 9.81 * 9 / 2, 1e-12);
    auto k = parse_with(defs, "k(b, a) = a");  // parameters in their order, used or not
    // The variables come from the parameter list, not from the body: b is listed first although
    // the body never uses it.
    EXPECT_EQ(variable_list(*k), "b a");
    auto g = parse_with(defs, "g = 9.81");
    EXPECT_EQ(g->variable_count(), 0);
    EXPECT_DOUBLE_EQ(g->evaluate(), 9.81);
    // The defined names a text uses are kept with it, its own included.
    std::vector<std::string> kept;
    for (const VarRecord& r : h->defined_names) kept.emplace_back(r.name);
    // Order of first appearance in the text, beginning with the name being defined. The parameter
    // t is missing because it is a variable of the equation.
    EXPECT_EQ(kept, (std::vector<std::string>{"h", "g"}));
}

struct RefusalCase {
    const char* text;
    int code;
    const char* detail;
};

TEST_F(Definitions_, RefusalsNameWhatIsWrong) {
    const Definitions defs = table(LIST);
    // The advice in a refusal is built from the text itself: "y = a x + b" suggests y(a, x, b),
    // with the variables in the order they appear. An undefined name is found inside the argument
    // of a call as well, as in "q(t) = f(a) t". The ten letters of "abcdefghij" are one more than
    // a name may have.
    const std::vector<RefusalCase> rows = {
        {"f(1, 2)", ERR_FUNCTION, "f takes 1 argument"},
        {"k(1)", ERR_FUNCTION, "k takes 2 arguments"},
        {"f(x", ERR_BRACKETS, nullptr},
        {"y = x^2 + 1", ERR_UNDEFINED_VAR,
         "y = x^2 + 1 defines nothing: write y(x) = x^2 + 1 for a function of x, or x^2 + 1 to plot it"},
        {"y = a x + b", ERR_UNDEFINED_VAR,
         "y = a x + b defines nothing: write y(a, x, b) = a x + b for a function of a, x and b, or a x + b to plot it"},
        {"q(t) = a t", ERR_UNDEFINED_VAR, "a is neither a parameter of q nor a defined constant"},
        {"q(t) = f(a) t", ERR_UNDEFINED_VAR, "a is neither a parameter of q nor a defined constant"},
        {"sin(x) = x", ERR_FUNCTION, "sin is a name of the language: it cannot be defined"},
        {"pi = 3", ERR_FUNCTION, "pi is a name of the language: it cannot be defined"},
        {"r(C) = C", ERR_FUNCTION, "C is a name of the language: it cannot be defined"},
        {"r(x, x) = x", ERR_FUNCTION, "x is a parameter twice"},
        {"a = b = 1", ERR_UNKNOWN_SYMBOL, "a definition holds one ="},
        {"x + 1 = 3", ERR_FUNCTION, "the left of = names what is defined, as f(x) = ... or g = ..."},
        {"r() = 3", ERR_FUNCTION, "the left of = names what is defined, as f(x) = ... or g = ..."},
        {"abcdefghij = 1", ERR_FUNCTION, "abcdefghij is longer than 9 letters"},
        {"r = ", ERR_NO_EQUATION, nullptr},
    };
    for (const RefusalCase& c : rows) {
        SCOPED_TRACE(c.text);
        expect_error([&] { parse_with(defs, c.text); }, c.code, c.detail);
    }
    // Without a table "=" stays an unknown symbol, as it always was.
    expect_error([&] { parse(parser_, "x = 3"); }, ERR_UNKNOWN_SYMBOL, "=");
}

struct TableCase {
    std::vector<std::string> texts;
    // Counted from 1 over the whole list, with equations that define nothing included: in the
    // first row "2x" is number 2 and the repeated f is number 3.
    int equation;  ///< where the refusal is
    const char* detail;
};

TEST_F(Definitions_, TablesRefuseNamesTwiceAndCircles) {
    // A repeated name is refused at its later definition, a circle at its first equation in the
    // list, and a wrong call at the definition that makes the call, not at the function called.
    const std::vector<TableCase> rows = {
        {{"f(x) = x", "2x", "f(y) = y"}, 3, "f is already defined in equation 1"},
        {{"f(x) = g(x)", "g(x) = f(x)"}, 1, "f and g are defined through each other"},
        {{"a = b + 1", "b = c", "c = a"}, 1, "a, b and c are defined through each other"},
        {{"f(x) = f(x) + 1"}, 1, "f is defined through itself"},
        {{"f(x) = x", "k(u) = f(u, u)"}, 2, "f takes 1 argument"},
    };
    for (const TableCase& c : rows) {
        SCOPED_TRACE(c.detail);
        // Calls build_definitions directly, as table() would count the expected refusal as a
        // failure.
        const DefinitionsBuild build = build_definitions(c.texts, parser_);
        // Must end the test when there is no error, since the next lines read through the
        // optional.
        ASSERT_TRUE(build.error.has_value());
        EXPECT_EQ(build.error->equation, c.equation);
        EXPECT_STREQ(build.error->error.text, c.detail);
    }
    // Named at the equation just typed when it is in the circle.
    const DefinitionsBuild typed = build_definitions(std::vector<std::string>{"f(x) = g(x)", "g(x) = f(x)"}, parser_, 2);
    ASSERT_TRUE(typed.error.has_value());
    // The same two texts gave equation 1 in the rows above. Passing 2 as the equation just typed
    // moves the report there, and the message then begins with g, the name that equation defines.
    EXPECT_EQ(typed.error->equation, 2);
    EXPECT_STREQ(typed.error->error.text, "g and f are defined through each other");
    // A parameter hides a definition of its name: no circle.
    const DefinitionsBuild hidden = build_definitions(std::vector<std::string>{"x = 2", "f(x) = x^2"}, parser_);
    EXPECT_FALSE(hidden.error.has_value());
}

TEST_F(Definitions_, DefinitionsAreReadInAnyOrder) {
    // Each definition rests on the one before: a = 1, b = 2, c = 3, so d(2) = 6.
    std::vector<std::string> texts = {"a = 1", "b = a + 1", "c = b + a", "d(x) = c x"};
    for (int turn = 0; turn < 4; ++turn) {
        // Moves the first text to the end. Four turns try each starting point once, the last being
        // the order written above, and most of them put a use before its definition.
        std::rotate(texts.begin(), texts.begin() + 1, texts.end());
        const Definitions defs = table(texts);
        EXPECT_NEAR(parse_with(defs, "d(2)")->evaluate(), 6.0, 1e-15);
    }
}

TEST_F(Definitions_, ExpansionStaysWithinItsBound) {
    // Each step calls the one before twice, so each doubles the size: the
    // bound stops both chains at once, well before time or memory run out.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> doubling = {"fa(x) = x"};
    std::vector<std::string> spreading = {"fa(x) = sin x"};
    // Makes fb to fz, so each chain has 26 equations, far more than the bound lets through. For c
    // = 'c' the first text is "fc(x) = fb(x) + fb(x)".
    for (char c = 'b'; c <= 'z'; ++c) {
        const std::string prev(1, static_cast<char>(c - 1)), name(1, c);
        doubling.push_back("f" + name + "(x) = f" + prev + "(x) + f" + prev + "(x)");
        // The arguments x and x + 1 differ, so the two halves are not the same expression, unlike
        // those of the other chain.
        spreading.push_back("f" + name + "(x) = f" + prev + "(x) + f" + prev + "(x + 1)");
    }
    for (const auto* chain : {&doubling, &spreading}) {
        const DefinitionsBuild build = build_definitions(*chain, parser_);
        ASSERT_TRUE(build.error.has_value());
        EXPECT_STREQ(build.error->error.text, "definitions expand to more than 200000 nodes");
        // As a plain tree, equation n of the doubling chain has 2^(n-1) x's and one plus sign
        // fewer: 131071 nodes at n = 17 and 262143 at n = 18. The range around this leaves room
        // for the other chain, which has more nodes at each step.
        EXPECT_GT(build.error->equation, 12);
        EXPECT_LT(build.error->equation, 20);
    }
    // Within the bound the chain is written out whole.
    doubling.resize(12);
    const Definitions doubled = table(doubling);
    // The twelve equations left are fa to fl, and fl(x) is x added up 2^11 = 2048 times. That is
    // 4095 nodes as a plain tree, so 49 calls of fl in one text are enough to pass 200000.
    EXPECT_DOUBLE_EQ(parse_with(doubled, "fl(1)")->evaluate(), std::ldexp(1.0, 11));
    // A call of a large definition in a text is bounded the same way.
    expect_error([&] { parse_with(doubled, "fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x) + fl(x)"); },
                 ERR_FUNCTION, "definitions expand to more than 200000 nodes");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(Definitions_, DerivativesAndSeriesFollowCallsAndStandAlone) {
    const Definitions defs = table(LIST);
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"f(sin x)", "sin(x)^2 + 1"},
        {"k(x, 2x) + h(x)", "2x^2 + x^2 + 1 + 100 - 9.81 x^2 / 2"},
        {"f(f(x)) g", "9.81((x^2 + 1)^2 + 1)"},
    };
    for (const auto& [text, typed_out] : rows) {
        SCOPED_TRACE(text);
        auto eq = parse_with(defs, text);
        auto typed = parse(parser_, typed_out);
        // The number is looked up in each equation separately, since a variable's number belongs
        // to the equation it stands in.
        const int var = variable_number(*eq, "x");
        auto d = differentiate(*eq, var);
        auto d_typed = differentiate(*typed, variable_number(*typed, "x"));
        // Self-contained: the derivative's text reads without definitions.
        auto d_read = parse(parser_, d->text.c_str());
        for (double x : {-1.3, 0.4, 2.0}) {
            // Checks the derivative as read back from its text, without a table, against the
            // derivative of the typed-out equation.
            EXPECT_NEAR(value_at(*d_read, {{"x", x}}), value_at(*d_typed, {{"x", x}}), 1e-9);
            const double h = 1e-5;
            // A second check that does not rely on differentiate: the slope from values on both
            // sides of x. Its error shrinks with h squared but rounding grows as h gets smaller,
            // hence the much looser tolerance below.
            const double central = (value_at(*eq, {{"x", x + h}}) - value_at(*eq, {{"x", x - h}})) / (2 * h);
            EXPECT_NEAR(value_at(*d, {{"x", x}}), central, 1e-4 * (1 + std::fabs(central)));
        }
        // The series is taken around the variable's current value, so x must be set first; the
        // loop above left it close to 2.
        set_variable(*eq, "x", 0.5);
        auto series = power_series(*eq, var, 6);
        auto series_read = parse(parser_, series->text.c_str());
        set_variable(*typed, "x", 0.5);
        auto series_typed = power_series(*typed, variable_number(*typed, "x"), 6);
        // Both are cut off at the same length, so they are compared with each other at 0.1 from
        // the centre, not with the function itself.
        EXPECT_NEAR(value_at(*series_read, {{"x", 0.6}}), value_at(*series_typed, {{"x", 0.6}}), 1e-9);
    }
}

TEST_F(Definitions_, TidyAndSimplifyKeepCallsAsCalls) {
    const Definitions defs = table(LIST);
    auto eq = parse_with(defs, "1 * f(x) + 0 + f(x)");
    // Parsing drops the factor 1 and the term 0 but leaves the two equal calls apart.
    EXPECT_EQ(eq->text, "f(x) + f(x)");
    ParseOptions simplify;
    simplify.definitions = &defs;
    simplify.simplify = true;
    auto collected = parser_.parse(eq->text.c_str(), simplify);
    EXPECT_EQ(collected->text, "2f(x)");
    set_variable(*collected, "x", 3);
    // f(3) = 10, taken twice.
    EXPECT_DOUBLE_EQ(collected->evaluate(), 20.0);
}

TEST_F(Definitions_, TextNamesFollowTheTokenizersRule) {
    // Each name is listed once, where it first appears, and the left of = counts. Function names,
    // pi and the e of 1e5 are left out. The last row holds two = and would not parse as a
    // definition, yet its names are still found.
    const std::vector<std::pair<const char*, std::vector<std::string>>> rows = {
        {"f(3) + g x", {"f", "g", "x"}},
        {"h(t) = 100 - g t^2 / 2", {"h", "t", "g"}},
        {"g = 9.81", {"g"}},
        {"sin x + 1e5 pi", {"x"}},
        {"k(a, b) = a b + f(a)", {"k", "a", "b", "f"}},
        {"x + y = 3 z = x", {"x", "y", "z"}},
    };
    for (const auto& [text, names] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text_names(text), names);
    }
}

TEST_F(Definitions_, CallsNestedTooDeepAreRefused) {
    const Definitions defs = table(LIST);
    std::string text = "x";
    // One call more than the limit. The body of f uses its parameter once, so the expansion grows
    // by a fixed amount per call and the depth is what gets refused, not the size.
    for (int i = 0; i < MAX_CALL_DEPTH + 1; ++i) text = "f(" + text + ")";
    expect_error([&] { parse_with(defs, text); }, ERR_BRACKETS, "calls nested more than 100 deep");
    std::string within = "x";
    for (int i = 0; i < 6; ++i) within = "sq(" + within + ")";
    auto eq = parse_with(defs, within);
    // Six square roots halve the exponent six times: 64^(1/2^6) = 64^(1/64), about 1.067.
    EXPECT_NEAR(value_at(*eq, {{"x", 64}}), std::pow(64.0, 1.0 / 64), 1e-14);
}

}  // namespace
