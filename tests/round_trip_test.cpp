// The canonical text is what documents store and what Edit offers: parsing
// the printed text of a tree must give back the same function. Random trees
// (fixed seed) are printed, parsed again and compared by value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/print/number_format.h"
#include "engine/tree/owned_node.h"
#include "engine/symbolic/power_series.h"
#include "engine/symbolic/simplify.h"
#include "tests/engine_test_support.h"
#include "tests/random_tree.h"

using namespace zym;

namespace {
using namespace testing_trees;

struct Outcome {
    bool failed = false;
    int code = 0;
    double value = 0.0;
};

Outcome evaluate_at(Equation& eq, const std::vector<double>& values) {
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = values[static_cast<size_t>(i)];
    try {
        return {false, 0, eq.evaluate()};
    } catch (const error_struct& e) {
        return {true, e.code, 0.0};
    }
}

bool same_value(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b)) return a == b;
    return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

/// Compares two equations over the assignments; returns false on a value
/// mismatch and counts the points where only one of them fails.
bool agree(Equation& a, Equation& b, int& error_mismatches) {
    for (const auto& values : ASSIGNMENTS) {
        const Outcome oa = evaluate_at(a, values_for(a, values));
        const Outcome ob = evaluate_at(b, values_for(b, values));
        if (oa.failed != ob.failed) {
            ++error_mismatches;
            continue;
        }
        if (!oa.failed && !same_value(oa.value, ob.value)) return false;
    }
    return true;
}

/// The numbers of the tree that the canonical text writes with an exponent.
int numbers_with_exponent(const Equation& eq) {
    int count = 0;
    for_each_postorder(eq.root, [&count](const EqnNode* n) {
        if (n->type == NT_NUMBER && format_exact(n->value).find('E') != std::string::npos) ++count;
    });
    return count;
}

std::string tree_text(Equation& eq) { return print(eq); }

/// A text of 1 to 12 of the pieces, picked at random, as a person might type them.
template <std::size_t N>
std::string random_text(std::mt19937& rng, const char* const (&pieces)[N]) {
    std::string text;
    const int length = 1 + static_cast<int>(rng() % 12);
    for (int k = 0; k < length; ++k) {
        text += pieces[rng() % N];
        text += ' ';
    }
    return text;
}

}  // namespace

TEST(RoundTrip, PrintedTextOfRandomTidiedTreesReadsBackAsTheSameFunction) {
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(20261222);
    int compared = 0, error_mismatches = 0;
    for (int i = 0; i < 4000; ++i) {
        auto original = generator.make(1 + i % 5);
        // Trees as the tidy leaves them: the canonical text is printed from those.
        try {
            tidy(*original);
        } catch (const error_struct&) {
            continue;
        }
        const std::string text = tree_text(*original);
        SCOPED_TRACE(text);
        // The variable E after a number must never look like an exponent.
        ASSERT_EQ(engine_test::exponent_shapes(text), numbers_with_exponent(*original));
        std::unique_ptr<Equation> reread;
        try {
            reread = parser.parse(text.c_str());
        } catch (const error_struct& e) {
            // Folding while parsing may raise for constant parts (0^0, 171!);
            // any other refusal of printed text is a printer fault.
            ASSERT_TRUE(e.code == ERR_ARG_RANGE || e.code == ERR_VALUE_RANGE || e.code == ERR_DIVIDE_BY_ZERO)
                << "printed text refused: code " << e.code;
            continue;
        }
        ASSERT_TRUE(agree(*original, *reread, error_mismatches)) << "reads back as " << reread->text;
        ++compared;
    }
    EXPECT_GT(compared, 3000);
    std::printf("compared %d, error mismatches %d\n", compared, error_mismatches);
    // Tidying may fold away a part that failed only at some points; that must stay rare.
    EXPECT_LT(error_mismatches, compared / 50);
}

TEST(RoundTrip, CanonicalTextOfParsedTextReadsBackAsTheSameFunction) {
    // Texts as a person types them, built from random tokens; whatever the
    // parser accepts must survive print and parse with its value.
    static const char* const pieces[] = {"x", "2", "0.5", "3", "pi", "+", "-", "*", "/", "^", "**",
                                         "(", ")", "sin", "ln", "sqrt", "exp", "abs", "!", "C", "P", "-", "10",
                                         "arctan", "cosh", "int", "frac", "H", "erf", "E", "Cy", "1E+5", "bessj(1, x)",
                                         ","};
    std::mt19937 rng(7);
    EqnParser parser;
    parser.set_sig_figs(15);
    int accepted = 0, error_mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_text(rng, pieces);
        std::unique_ptr<Equation> first;
        try {
            first = parser.parse(text.c_str());
        } catch (const error_struct&) {
            continue;
        }
        SCOPED_TRACE(text + " -> " + first->text);
        std::unique_ptr<Equation> second;
        try {
            second = parser.parse(first->text.c_str());
        } catch (const error_struct& e) {
            FAIL() << "canonical text refused: code " << e.code;
        }
        ASSERT_TRUE(agree(*first, *second, error_mismatches)) << "reads back as " << second->text;
        ++accepted;
    }
    EXPECT_GT(accepted, 1000);
    std::printf("accepted %d, error mismatches %d\n", accepted, error_mismatches);
    EXPECT_LT(error_mismatches, accepted / 50);
}

bool shows_non_finite_number(const std::string& text) {
    for (const char* word : {"INF", "NAN", "inf", "nan"})
        if (text.find(word) != std::string::npos) return true;
    return false;
}

TEST(RoundTrip, TreesWithInfiniteOrUndefinedNumbersAreNeverPrinted) {
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(1313);
    generator.draw_non_finite_numbers();
    int refused = 0, compared = 0, error_mismatches = 0;
    for (int i = 0; i < 3000; ++i) {
        auto original = generator.make(1 + i % 4);
        try {
            tidy(*original);
        } catch (const error_struct&) {
            continue;
        }
        std::string text;
        try {
            text = tree_text(*original);
        } catch (const error_struct& e) {
            EXPECT_EQ(e.code, ERR_VALUE_RANGE);
            EXPECT_STREQ(e.text, NOT_FINITE_TEXT);
            ++refused;
            continue;
        }
        SCOPED_TRACE(text);
        ASSERT_FALSE(shows_non_finite_number(text));
        std::unique_ptr<Equation> reread;
        try {
            reread = parser.parse(text.c_str());
        } catch (const error_struct& e) {
            ASSERT_TRUE(e.code == ERR_ARG_RANGE || e.code == ERR_VALUE_RANGE || e.code == ERR_DIVIDE_BY_ZERO)
                << "printed text refused: code " << e.code;
            continue;
        }
        ASSERT_TRUE(agree(*original, *reread, error_mismatches)) << "reads back as " << reread->text;
        ++compared;
    }
    std::printf("refused %d, compared %d, error mismatches %d\n", refused, compared, error_mismatches);
    EXPECT_GT(refused, 100);
    EXPECT_GT(compared, 1000);
}

TEST(RoundTrip, SeriesAboutAnyPointReadsBackOrIsRefused) {
    // The point and the other variables' values are drawn from finite and
    // non-finite numbers; a series about a point that is not a finite number
    // printed "(x - INF) * exp INF", which reads back with a variable INF.
    static const double values[] = {0.0, 0.3, -2.0, 1e300, -1e-300, 700.0, INFINITY, -INFINITY, NAN};
    constexpr int value_count = sizeof values / sizeof *values;
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(2612);
    std::mt19937 rng(13);
    int printed = 0;
    for (int i = 0; i < 1500; ++i) {
        auto source = generator.make(1 + i % 3);
        try {
            tidy(*source);
        } catch (const error_struct&) {
            continue;
        }
        for (auto& record : source->variables) record->value = values[rng() % value_count];
        const double point = source->variables[0]->value;
        const int terms = 1 + static_cast<int>(rng() % 4);
        std::unique_ptr<Equation> dest;
        try {
            dest = power_series(*source, 1, terms);
        } catch (const error_struct& e) {
            if (!std::isfinite(point)) {
                EXPECT_EQ(e.code, ERR_ARG_RANGE);
                EXPECT_STREQ(e.text, SERIES_POINT_TEXT);
            }
            continue;
        }
        ASSERT_TRUE(std::isfinite(point)) << "a series about " << point << ": " << dest->text;
        SCOPED_TRACE(dest->text);
        ASSERT_FALSE(shows_non_finite_number(dest->text));
        std::unique_ptr<Equation> reread;
        try {
            reread = parser.parse(dest->text.c_str());
        } catch (const error_struct& e) {
            ASSERT_TRUE(e.code == ERR_ARG_RANGE || e.code == ERR_VALUE_RANGE || e.code == ERR_DIVIDE_BY_ZERO)
                << "series text refused: code " << e.code;
            continue;
        }
        int error_mismatches = 0;
        ASSERT_TRUE(agree(*dest, *reread, error_mismatches)) << "reads back as " << reread->text;
        ++printed;
    }
    std::printf("series printed and read back: %d\n", printed);
    EXPECT_GT(printed, 300);
}

namespace {
bool is_name_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool is_function_word(const std::string& word) {
    for (int t = NT_SQRT; is_prefix_function(t); ++t)
        if (word + ' ' == FunctionTable[t].name) return true;
    return false;
}

/// The first place in the text where a function name is followed (blanks
/// allowed) by a bracketed group and then by ^, **, !, C or P, or npos.
/// Only there does it matter whether the group alone is the argument (the
/// reading now) or the power or factorial goes into it (the reading the
/// documents written before were made for): a text without such a place
/// means the same under both.
size_t call_group_then_postfix(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        if (!is_name_letter(text[i]) || (i > 0 && is_name_letter(text[i - 1]))) continue;
        size_t end = i;
        while (end < text.size() && is_name_letter(text[end])) ++end;
        const bool function = is_function_word(text.substr(i, end - i));
        const size_t word_start = i;
        i = end - 1;
        if (!function) continue;
        size_t k = text.find_first_not_of(' ', end);
        if (k == std::string::npos || text[k] != '(') continue;
        int depth = 0;
        for (; k < text.size(); ++k) {
            if (text[k] == '(') ++depth;
            if (text[k] == ')' && --depth == 0) break;
        }
        k = text.find_first_not_of(' ', k + 1);
        if (k == std::string::npos) continue;
        const char c = text[k];
        const bool letter_operator = (c == 'C' || c == 'P') && (k + 1 == text.size() || !is_name_letter(text[k + 1]));
        if (c == '^' || c == '!' || text.compare(k, 2, "**") == 0 || letter_operator) return word_start;
    }
    return std::string::npos;
}

/// Value or error code at every assignment, in radians and in degrees.
std::vector<Outcome> outcomes(Equation& eq) {
    std::vector<Outcome> all;
    const bool radians = eq.radians;
    for (const bool unit : {true, false}) {
        eq.radians = unit;
        for (const auto& values : ASSIGNMENTS) all.push_back(evaluate_at(eq, values_for(eq, values)));
    }
    eq.radians = radians;
    return all;
}

/// The same outcome at every point: an error (with the same code when
/// `codes` is set), or values that agree up to the rounding of a sum or
/// product grouped the other way.
::testing::AssertionResult same_outcomes(const std::vector<Outcome>& a, const std::vector<Outcome>& b, bool codes) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << "different point counts";
    for (size_t i = 0; i < a.size(); ++i) {
        const bool differ = a[i].failed != b[i].failed || (codes && a[i].failed && a[i].code != b[i].code) ||
                            (!a[i].failed && !same_value(a[i].value, b[i].value));
        if (differ)
            return ::testing::AssertionFailure()
                   << "point " << i % ASSIGNMENTS.size() << (i < ASSIGNMENTS.size() ? " in radians" : " in degrees")
                   << ": " << (a[i].failed ? "error " + std::to_string(a[i].code) : std::to_string(a[i].value))
                   << " against " << (b[i].failed ? "error " + std::to_string(b[i].code) : std::to_string(b[i].value));
    }
    return ::testing::AssertionSuccess();
}

/// What a parse of a text gives: the equation, or the error code.
struct ParseResult {
    std::unique_ptr<Equation> eq;
    int code = 0;
};

ParseResult parse_text(EqnParser& parser, const std::string& text) {
    ParseResult r;
    try {
        r.eq = parser.parse(text.c_str());
    } catch (const error_struct& e) {
        r.code = e.code;
    }
    return r;
}

/// The tree that was printed, tidied as a parse of its text tidies it: if
/// the text reads back as this tree, the two agree at every point.
ParseResult tidied_copy(const Equation& printed) {
    ParseResult r;
    r.eq = std::make_unique<Equation>();
    r.eq->delete_subtree(r.eq->root);
    r.eq->root = copy_tree(*r.eq, printed.root).release();
    for (const auto& v : printed.variables) r.eq->append_variable(v->name, v->value);
    r.eq->tree_changed();
    try {
        tidy(*r.eq);
    } catch (const error_struct& e) {
        r.eq.reset();
        r.code = e.code;
    }
    return r;
}

int same_texts = 0, other_texts = 0;

/// A text the program wrote for the tree `printed` means that tree: it has
/// no place where the reading of a bracketed argument matters, and it reads
/// back with the value or error of the tree at every point in both units.
void expect_text_means_tree(EqnParser& parser, const std::string& text, const Equation& printed) {
    SCOPED_TRACE(text);
    const size_t place = call_group_then_postfix(text);
    EXPECT_EQ(place, std::string::npos) << "a bracketed argument followed by a power or factorial at " << place;
    ParseResult reread = parse_text(parser, text);
    ParseResult expected = tidied_copy(printed);
    ASSERT_EQ(reread.code, expected.code) << "the text and the tree tidy differently";
    if (reread.eq == nullptr) return;
    // Where a sum was grouped the other way the tidy may order its terms
    // otherwise, and of two failing terms the other one may raise first: the
    // error codes are compared where the two tidied trees print alike.
    const bool same_tree = reread.eq->text == tree_text(*expected.eq);
    ++(same_tree ? same_texts : other_texts);
    EXPECT_TRUE(same_outcomes(outcomes(*reread.eq), outcomes(*expected.eq), same_tree))
        << "reads back as " << reread.eq->text;
}

std::unique_ptr<Equation> tidied_or_null(std::unique_ptr<Equation> eq) {
    try {
        tidy(*eq);
    } catch (const error_struct&) {
        eq.reset();
    }
    return eq;
}
}  // namespace

TEST(RoundTrip, CheckerFindsABracketedArgumentFollowedByAPowerOrFactorial) {
    const struct {
        const char* text;
        size_t place;
    } rows[] = {
        {"sin (x)^2", 0},       {"1 + ln (x + 1)**3", 4}, {"abs (x)!", 0},    {"int (x) C 2", 0},
        {"exp ((x))P y", 0},    {"sin (x^2)", std::string::npos}, {"(sin x)^2", std::string::npos},
        {"sin x^2", std::string::npos}, {"sin (x) * 2", std::string::npos}, {"asin (x)^2", std::string::npos},
        {"(x)^2", std::string::npos}, {"sin (x) Cy", std::string::npos},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(call_group_then_postfix(row.text), row.place);
    }
}

// Documents store the texts the program wrote; a bracketed function argument
// followed by ^, **, !, C or P is now read as the function's value raised or
// taken, where it was read inside the argument before. Every text the
// printer, Simplify and the series writer write must therefore avoid that
// shape and read back as the tree it was printed from.
TEST(RoundTrip, TextsOfFunctionsOfPowersAndPowersOfFunctionsMeanTheirTrees) {
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(40401);
    generator.favour_calls_with_powers();
    int printed = 0, simplified = 0;
    for (int i = 0; i < 3000; ++i) {
        auto raw = generator.make(1 + i % 5);
        // The printer on a tree as built (a derivative or a hand-made tree is
        // printed before any tidy) and as the tidy leaves it.
        expect_text_means_tree(parser, tree_text(*raw), *raw);
        auto tidied = tidied_or_null(std::move(raw));
        if (tidied == nullptr) continue;
        expect_text_means_tree(parser, tree_text(*tidied), *tidied);
        ++printed;
        try {
            simplify_and_print(*tidied);
        } catch (const error_struct&) {
            continue;
        }
        expect_text_means_tree(parser, tidied->text, *tidied);
        ++simplified;
        if (HasFatalFailure()) return;
    }
    std::printf("printed %d, simplified %d; read back alike %d, otherwise %d\n", printed, simplified, same_texts,
                other_texts);
    EXPECT_GT(printed, 2000);
    EXPECT_GT(simplified, 1500);
}

TEST(RoundTrip, SeriesOfFunctionsOfPowersAvoidTheAmbiguousShape) {
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(40402);
    generator.favour_calls_with_powers();
    int printed = 0, error_mismatches = 0;
    for (int i = 0; i < 1500; ++i) {
        auto source = tidied_or_null(generator.make(1 + i % 3));
        if (source == nullptr) continue;
        for (auto& record : source->variables) record->value = 0.5;
        std::unique_ptr<Equation> dest;
        try {
            dest = power_series(*source, 1, 3);
        } catch (const error_struct&) {
            continue;
        }
        SCOPED_TRACE(dest->text);
        EXPECT_EQ(call_group_then_postfix(dest->text), std::string::npos);
        ParseResult reread = parse_text(parser, dest->text);
        if (reread.eq == nullptr) continue;
        // The text is the sum of the terms, each tidied alone; the series'
        // tree is the whole sum tidied, so only values are compared.
        ASSERT_TRUE(agree(*dest, *reread.eq, error_mismatches)) << "reads back as " << reread.eq->text;
        ++printed;
    }
    EXPECT_GT(printed, 300);
}

TEST(RoundTrip, FoundByFuzzing) {
    // -1 times bessj printed as a bare "-", but a text may not open with
    // "-bessj": the canonical text was refused when read back.
    const struct {
        const char* input;
        const char* text;
    } cases[] = {
        {"0 - bessj(2, x)", "-1 * bessj ( 2 , x ) "},
        {"bessj(1, x) * (0 - bessj(2, x))", "-1 * bessj ( 2 , x )  * bessj ( 1 , x ) "},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        std::unique_ptr<Equation> eq(parser.parse(c.input));
        EXPECT_EQ(eq->text, c.text);
        EXPECT_NO_THROW(parser.parse(eq->text.c_str()));
    }
}

/// The values of an equation's variables when the names are read as
/// {x, e, Cy}, in the equation's own order.
std::vector<double> values_with_e(const Equation& eq, const std::vector<double>& by_name) {
    static const char* const names[] = {"x", "e", "Cy"};
    std::vector<double> values;
    for (int i = 0; i < eq.variable_count(); ++i)
        for (size_t k = 0; k < 3; ++k)
            if (std::string(eq.variable_at(i)->name) == names[k]) values.push_back(by_name[k]);
    return values;
}

/// True when the text holds a digit, a letter e and a digit or sign with no
/// blank between them: such a text would read as a number in E notation.
bool glues_e_to_a_number(const std::string& text) {
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const char next = text[i + 2];
        if (text[i] >= '0' && text[i] <= '9' && text[i + 1] == 'e' &&
            ((next >= '0' && next <= '9') || next == '+' || next == '-'))
            return true;
    }
    return false;
}

TEST(RoundTrip, VariableENextToNumbersKeepsItsMeaning) {
    // A number followed at once by e and digits or a sign reads as one
    // number; the printer must never write a variable e that way.
    EqnParser parser;
    parser.set_sig_figs(15);
    TreeGenerator generator(2412);
    int compared = 0, error_mismatches = 0, value_mismatches = 0;
    for (int i = 0; i < 4000; ++i) {
        auto original = generator.make(1 + i % 5);
        std::strcpy(original->variable_at(1)->name, "e");
        try {
            tidy(*original);
        } catch (const error_struct&) {
            continue;
        }
        const std::string text = tree_text(*original);
        SCOPED_TRACE(text);
        ASSERT_FALSE(glues_e_to_a_number(text));
        std::unique_ptr<Equation> reread;
        try {
            reread = parser.parse(text.c_str());
        } catch (const error_struct& e) {
            ASSERT_TRUE(e.code == ERR_ARG_RANGE || e.code == ERR_VALUE_RANGE || e.code == ERR_DIVIDE_BY_ZERO)
                << "printed text refused: code " << e.code;
            continue;
        }
        for (const auto& values : ASSIGNMENTS) {
            const Outcome a = evaluate_at(*original, values_with_e(*original, values));
            const Outcome b = evaluate_at(*reread, values_with_e(*reread, values));
            if (a.failed != b.failed) {
                ++error_mismatches;
                continue;
            }
            // Fifteen digits of a huge number under cos may differ in value
            // all the same; a misread e changes the value nearly everywhere.
            if (!a.failed && !same_value(a.value, b.value)) ++value_mismatches;
        }
        ++compared;
    }
    EXPECT_GT(compared, 3000);
    EXPECT_LT(error_mismatches, compared / 10);
    EXPECT_LT(value_mismatches, compared / 100);
}

namespace {
/// The names of the variables the parser recorded for the equation's text.
std::vector<std::string> recorded_text_variables(const Equation& eq) {
    std::vector<std::string> names;
    if (eq.text_variables_form == Equation::TextVariables::all) {
        for (const auto& v : eq.variables) names.emplace_back(v->name);
    } else {
        for (int32_t index : eq.text_variables) names.emplace_back(eq.variables[static_cast<size_t>(index)]->name);
    }
    return names;
}

std::vector<std::string> variable_names(const Equation& eq) {
    std::vector<std::string> names;
    for (const auto& v : eq.variables) names.emplace_back(v->name);
    return names;
}
}  // namespace

// A document stores one value per variable of the text, in the order a parse
// of the text creates them; the parser records that order whenever it sets a
// text, so the writer needs no second parse. The record must be that order
// for every text: typed ones, tidied ones that lost or reordered variables,
// derivatives and series.
TEST(RoundTrip, RecordedVariableOrderIsTheOrderAParseOfTheTextCreates) {
    static const char* const pieces[] = {"x", "y", "zeta", "b", "2", "0.5", "+", "-", "*", "/", "^", "(", ")",
                                         "sin", "ln", "exp", "!", "C", "bessj(b, y)", "0", "1", "x*0", "y*x", ","};
    std::mt19937 rng(11);
    EqnParser parser;
    int checked = 0;
    auto check = [&](const Equation& eq) {
        ASSERT_NE(eq.text_variables_form, Equation::TextVariables::unknown);
        std::unique_ptr<Equation> reparsed;
        try {
            reparsed = parser.parse(eq.text.c_str());
        } catch (const error_struct&) {
            return;  // folding a constant part may fail; the round trip tests cover that
        }
        EXPECT_EQ(recorded_text_variables(eq), variable_names(*reparsed));
        ++checked;
    };
    for (const char* text : {"x*y*zeta", "x*0 + y", "b + a", "zeta^2 * x + sin(b) / x", "2", "bessj(n, x) * y"}) {
        SCOPED_TRACE(text);
        std::unique_ptr<Equation> eq(parser.parse(text));
        check(*eq);
    }
    for (int i = 0; i < 20000; ++i) {
        const std::string text = random_text(rng, pieces);
        std::unique_ptr<Equation> eq;
        try {
            eq = parser.parse(text.c_str());
        } catch (const error_struct&) {
            continue;
        }
        SCOPED_TRACE(text + " -> " + eq->text);
        check(*eq);
        if (i % 10 != 0) continue;
        try {
            check(*differentiate(*eq, 1));
            const std::unique_ptr<Equation> series = power_series(*eq, 1, 3);
            check(*series);
        } catch (const error_struct&) {
        }
    }
    EXPECT_GT(checked, 2000);
}
