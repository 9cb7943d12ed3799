// The notices on how a typed text is read: a word before a bracket that
// looks like a function name, a name other calculators use, log followed by
// digits; and the silence for every other word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/parse/parser.h"
#include "engine/parse/reading_notices.h"
#include "tests/engine_test_support.h"

using namespace zym;

namespace {

struct NoticeCase {
    const char* text;
    std::vector<std::string> notices;
};

std::string meant(const char* word, const char* function) {
    return std::string(word) + " is read as a variable: did you mean " + function + "?";
}

TEST(ReadingNotices, WordsBeforeABracketThatLookLikeFunctions) {
    const std::vector<NoticeCase> rows = {
        // One edit away: a letter put in, left out, changed, two swapped.
        {"sinn(x) + 1", {meant("sinn", "sin")}},
        {"sine(x)", {meant("sine", "sin")}},
        {"sqr(x)", {meant("sqr", "sqrt")}},
        {"con(x)", {meant("con", "cos")}},
        {"sni(x)", {meant("sni", "sin")}},
        {"sqtr(x)", {meant("sqtr", "sqrt")}},
        {"artnah(x)", {meant("artnah", "artanh")}},
        {"coseh(x)", {meant("coseh", "cosec")}},
        // Upper and lower case only.
        {"Sin(x)", {meant("Sin", "sin")}},
        {"LN(x)", {meant("LN", "ln")}},  // two letters: named only for being a name but for case
        {"Ln (x)", {meant("Ln", "ln")}},
        {"EXP (x)", {meant("EXP", "exp")}},
        // Names of other calculators, named by the function they mean here
        // (asin is one edit from sin, arcsinh one from arcsin).
        {"asin(x)", {meant("asin", "arcsin")}},
        {"ACOS(x)", {meant("ACOS", "arccos")}},
        {"atan(x)", {meant("atan", "arctan")}},
        {"asinh(x)", {meant("asinh", "arsinh")}},
        {"acosh(x)", {meant("acosh", "arcosh")}},
        {"atanh(x)", {meant("atanh", "artanh")}},
        {"arcsinh(x)", {meant("arcsinh", "arsinh")}},
        {"arctanh(x)", {meant("arctanh", "artanh")}},
        {"besselj(2, x)", {meant("besselj", "bessj")}},
        {"BesselJ(2, x)", {meant("BesselJ", "bessj")}},
        {"csc(x)", {meant("csc", "cosec")}},
        {"cotan(x)", {meant("cotan", "cot")}},
        {"heaviside(x)", {meant("heaviside", "H")}},
        {"trunc(x)", {meant("trunc", "int")}},
        // Blanks before the bracket, a number before the word, and each word once.
        {"sinn \t (x)", {meant("sinn", "sin")}},
        {"2sinn(x)", {meant("sinn", "sin")}},
        {"sinn(x) + sinn(y)", {meant("sinn", "sin")}},
        {"coss(x) * sinn(x)", {meant("coss", "cos"), meant("sinn", "sin")}},
    };
    for (const NoticeCase& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(reading_notices(row.text), row.notices);
    }
}

TEST(ReadingNotices, LogFollowedByDigits) {
    const std::string decimal = "; log x is the decimal logarithm";
    const std::vector<NoticeCase> rows = {
        {"log10(x)", {"log10(x) is read as log(10)\xC2\xB7(x)" + decimal}},
        {"log2(x)", {"log2(x) is read as log(2)\xC2\xB7(x)" + decimal}},
        {"1 + log10 (x + 1)^2", {"log10 (x + 1) is read as log(10)\xC2\xB7(x + 1)" + decimal}},
        {"log10((x))", {"log10((x)) is read as log(10)\xC2\xB7((x))" + decimal}},
        // A group too long to quote whole is cut.
        {"log10(x + x + x + x + x + x + x + x + x + x + x + x + x + x + x + x + x)",
         {"log10(x + x + x + x + x + x + x + x + x + x + x + x + x + x +...) is read as "
          "log(10)\xC2\xB7(x + x + x + x + x + x + x + x + x + x + x + x + x + x +...)" + decimal}},
    };
    for (const NoticeCase& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(reading_notices(row.text), row.notices);
    }
}

TEST(ReadingNotices, OtherWordsAreSilent) {
    for (const char* text : {
             "a(x + 1)", "xy(x)", "alpha(x)", "mass(v + 1)", "rate(x)",
             "sin(x)", "sinh(x)", "bessj(2, x)", "arcsin(x)", "H(x)", "log(x)",  // function names
             "sin x", "sinn x", "sinn", "x sinn + 1",                          // no bracket after the word
             "sinn2(x)", "log 10(x)", "xlog10(x)", "log10", "2(x)", "(sinn)(x)",
             "pi(x)", "Pi(x)", "in(x)", "lm(x)", "h(x)", "e(x)", "1E5(x)",
             "abcdefghijk(x)", "", "(((", ")sinn", "\xC2\xB7sinn", "sinnn(x)",
         }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reading_notices(text), std::vector<std::string>{});
    }
}

TEST(ReadingNotices, NamesTheUserDefinedAreNotNamed) {
    const std::vector<std::string> defined = {"sinn"};
    EXPECT_EQ(reading_notices("sinn(x) + coss(x)", defined), std::vector<std::string>{meant("coss", "cos")});
}

TEST(ReadingNotices, ATextOfManyMisspellingsGetsAFewNotices) {
    std::string text;
    for (const char* word : {"sinn", "coss", "tann", "expp", "lnn", "sqrtt", "abss", "erff", "inn", "fracc", "secc"})
        text += std::string(word) + "(x) + ";
    text += "1";
    const std::vector<std::string> notices = reading_notices(text);
    ASSERT_EQ(notices.size(), MAX_READING_NOTICES);
    EXPECT_EQ(notices.front(), meant("sinn", "sin"));
}

// The notices describe the reading the parser makes: the word named is a
// variable of the parsed equation, multiplied by the bracket.
TEST(ReadingNotices, TheWordNamedIsAVariableOfTheParsedEquation) {
    for (const char* text : {"sinn(x) + 1", "asin(x)", "Sin(x)", "besselj (x)"}) {
        SCOPED_TRACE(text);
        EqnParser parser;
        const auto eq = engine_test::parse(parser, text);
        const std::vector<std::string> notices = reading_notices(text);
        ASSERT_EQ(notices.size(), 1u);
        const std::string word = notices.front().substr(0, notices.front().find(' '));
        EXPECT_NE(engine_test::variable_number(*eq, word.c_str()), 0);
    }
    EqnParser parser;
    const auto eq = engine_test::parse(parser, "log10(x)");
    engine_test::set_variable(*eq, "x", 7);
    EXPECT_EQ(eq->evaluate(), 7);  // log(10) * 7
}

}  // namespace

namespace {

std::string sign_read(const std::string& typed, const std::string& read, const std::string& write) {
    return typed + " is read as " + read + "; write " + write;
}

TEST(ReadingNotices, AMinusSignThatTakesOnlyTheNumberOne) {
    const std::string dot = "\xC2\xB7";
    const std::vector<NoticeCase> rows = {
        {"sin -x", {sign_read("sin -x", "(sin -1)" + dot + "x", "sin(-x)")}},
        {"sin-x", {sign_read("sin-x", "(sin -1)" + dot + "x", "sin(-x)")}},
        {"2 + cos -(x + 1)", {sign_read("cos -(x + 1)", "(cos -1)" + dot + "(x + 1)", "cos(-(x + 1))")}},
        {"sinh - t", {sign_read("sinh - t", "(sinh -1)" + dot + "t", "sinh(-t)")}},
        {"2^-x", {sign_read("2^-x", "(2^-1)" + dot + "x", "2^(-x)")}},
        {"e^ -x", {sign_read("e^ -x", "(e^-1)" + dot + "x", "e^(-x)")}},
        {"(x + 1)^-y", {sign_read("(x + 1)^-y", "((x + 1)^-1)" + dot + "y", "(x + 1)^(-y)")}},
        {"2**-x", {sign_read("2**-x", "(2**-1)" + dot + "x", "2**(-x)")}},
        {"1/-x", {sign_read("1/-x", "(1/-1)" + dot + "x", "1/(-x)")}},
        {"10^-sin x", {sign_read("10^-sin x", "(10^-1)" + dot + "sin x", "10^(-sin x)")}},
    };
    for (const NoticeCase& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(reading_notices(row.text), row.notices);
    }
}

TEST(ReadingNotices, MinusSignsReadAsMeantAreSilent) {
    for (const char* text : {"sin(-x)", "sin -2", "sin -.5", "x - y", "x * -y", "x*-y", "2^-1", "-x", "x^(-y)",
                             "sin x - y", "a -b", "asin -x", "x^-2.5", "2 - -x", "(sin x) -y", "-", "x^-", "sin -"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(reading_notices(text), std::vector<std::string>{});
    }
}

// What the notice says the text is read as is what the parser reads: both
// texts have the same value.
TEST(ReadingNotices, TheSignNoticeSaysWhatTheParserReads) {
    for (const char* text : {"sin -x", "sin-x", "cos -(x + 1)", "2^-x", "(x + 1)^-y", "2**-x", "1/-x", "10^-sin x"}) {
        SCOPED_TRACE(text);
        const std::vector<std::string> notices = reading_notices(text);
        ASSERT_EQ(notices.size(), 1u);
        const std::string& notice = notices.front();
        const std::size_t from = notice.find(" is read as ") + 12;
        std::string read = notice.substr(from, notice.find(';') - from);
        read.replace(read.find("\xC2\xB7"), 2, " * ");
        EqnParser parser;
        const auto typed = engine_test::parse(parser, text);
        const auto as_read = engine_test::parse(parser, read.c_str());
        for (auto* eq : {typed.get(), as_read.get()}) {
            engine_test::set_variable_if_present(*eq, "x", 0.7);
            engine_test::set_variable_if_present(*eq, "y", 1.3);
        }
        EXPECT_DOUBLE_EQ(typed->evaluate(), as_read->evaluate()) << read;
    }
}

}  // namespace

namespace {

// A text of many nested or unclosed groups gets a few short notices: every
// quoted part is cut, however far its group runs (and the scan stays short).
TEST(ReadingNotices, LongTextsGetAFewShortNotices) {
    for (const char* unit : {"log10(", "sin -(", "((x)^-y)", "2^-(", "sinn("}) {
        SCOPED_TRACE(unit);
        std::string text;
        for (int i = 0; i < 20000; ++i) text += unit;
        const std::vector<std::string> notices = reading_notices(text);
        ASSERT_FALSE(notices.empty());
        EXPECT_LE(notices.size(), MAX_READING_NOTICES);
        for (const std::string& notice : notices) EXPECT_LT(notice.size(), 400u) << notice;
    }
}

}  // namespace
