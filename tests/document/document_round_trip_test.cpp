// Documents written by the writer and read back: the same texts, the same
// value on every variable by its name, the same settings and selection.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/symbolic/power_series.h"

using namespace zym;

namespace {

using Values = std::map<std::string, double>;

// Keyed by name, so two equations compare equal whatever order their variables stand in.
Values values_of(const Equation& eq) {
    Values v;
    for (const auto& var : eq.variables) v[var->name] = var->value;
    return v;
}

/// A distinct value for every variable, so a value on the wrong variable shows.
void give_values(Equation& eq, double base) {
    // With base 10 the variables get 10.25, 10.5, 10.75 and so on. Quarters are exact in binary,
    // so the tests can compare the values with plain equality.
    for (int i = 0; i < eq.variable_count(); ++i) eq.variable_at(i)->value = base + 0.25 * (i + 1);
}

// Numbers count from 1, and 0 means the name is absent. Callers subtract 1 to index variable_at,
// so they must ask only for names the equation has.
int variable_number(const Equation& eq, const char* name) {
    for (int i = 0; i < eq.variable_count(); ++i)
        if (std::string(eq.variable_at(i)->name) == name) return i + 1;
    return 0;
}

// One document to write and read back. The first typed text must contain a variable, because the
// test derives two more equations from it; an empty list skips that step.
struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> typed;
    int current;
    int second_equation;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The ten graph reals all differ from one another, so two of them swapped in the file would fail
// the comparison.
Settings degrees_in_scientific_notation() {
    Settings s;
    s.radians = false;
    s.scinot = true;
    s.sigfig = 5;
    s.calc = {-2.5, 7.0, 0.05, 1e-6};
    s.graph = {-3, 3, -4, 4, -5, 5, false, true, true, false, 0.5, 0.25, 1.0, -1.0};
    return s;
}

class DocumentRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(DocumentRoundTrip, GivesBackTextsValuesSettingsAndSelection) {
    const Case& c = GetParam();
    EqnParser parser;
    parser.set_sig_figs(c.settings.sigfig);
    parser.set_sci_notation(c.settings.scinot);

    EquationList equations;
    for (const std::string& t : c.typed) {
        equations.emplace_back(parser.parse(t.c_str()));
        // A record holds only text and values, so the angle unit is set here by hand to match what
        // the reader gives each equation from the document's settings.
        equations.back()->radians = c.settings.radians;
    }
    if (!equations.empty()) {
        // A derivative and a power series, as the calculation commands add them.
        Equation& source = *equations.front();
        std::unique_ptr<Equation> derivative = differentiate(source, 1);
        derivative->radians = c.settings.radians;
        // Set before power_series is handed the same equation. The value is temporary: give_values
        // overwrites it below.
        source.variable_at(0)->value = 0.5;
        std::unique_ptr<Equation> series = power_series(source, 1, 4);
        series->radians = c.settings.radians;
        equations.push_back(std::move(derivative));
        equations.push_back(std::move(series));
    }
    // Runs once the derived equations are in the list, so they get values too. Bases step by 10:
    // the first equation starts at 0.25, the second at 10.25, so a value read from a neighbouring
    // record shows.
    for (size_t i = 0; i < equations.size(); ++i) give_values(*equations[i], 10.0 * static_cast<double>(i));

    const QByteArray bytes = encode_document({c.settings, c.current, c.second_equation, equations});
    const LoadResult loaded = decode_document(bytes);
    ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
    const LoadedDocument& doc = loaded.document;

    ASSERT_EQ(doc.equations.size(), equations.size());
    for (size_t i = 0; i < equations.size(); ++i) {
        SCOPED_TRACE(equations[i]->text);
        EXPECT_EQ(doc.equations[i]->text, equations[i]->text);
        EXPECT_EQ(doc.equations[i]->radians, c.settings.radians);
        // Every variable the stored text still has gets its own value back.
        const Values before = values_of(*equations[i]);
        // The loop goes over the loaded variables, not the original ones, because simplifying can
        // drop a variable from the text: x*0 + y is stored as y, and x has no value in the file.
        for (const auto& [name, value] : values_of(*doc.equations[i])) {
            // Stops here on an unknown name, since before.at would throw.
            ASSERT_TRUE(before.count(name)) << name;
            EXPECT_EQ(value, before.at(name)) << name;
        }
    }
    const Settings& s = doc.settings;
    const Settings& e = c.settings;
    EXPECT_EQ(s.radians, e.radians);
    EXPECT_EQ(s.scinot, e.scinot);
    EXPECT_EQ(s.sigfig, e.sigfig);
    EXPECT_EQ(s.calc.from, e.calc.from);
    EXPECT_EQ(s.calc.to, e.calc.to);
    EXPECT_EQ(s.calc.step, e.calc.step);
    EXPECT_EQ(s.calc.acc, e.calc.acc);
    const double got[] = {s.graph.varmin, s.graph.varmax, s.graph.xmin, s.graph.xmax, s.graph.ymin,
                          s.graph.ymax,   s.graph.xtic,   s.graph.ytic, s.graph.xgrid, s.graph.ygrid};
    const double want[] = {e.graph.varmin, e.graph.varmax, e.graph.xmin, e.graph.xmax, e.graph.ymin,
                           e.graph.ymax,   e.graph.xtic,   e.graph.ytic, e.graph.xgrid, e.graph.ygrid};
    // The index in a failure message follows the order of the arrays: 0 is varmin, 4 is ymin, 9 is
    // ygrid.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], want[i]) << "graph real " << i;
    EXPECT_EQ(s.graph.cartesian, e.graph.cartesian);
    EXPECT_EQ(s.graph.parametric, e.graph.parametric);
    EXPECT_EQ(s.graph.replot, e.graph.replot);
    EXPECT_EQ(s.graph.auto_, e.graph.auto_);
    EXPECT_EQ(doc.current, c.current);
    EXPECT_EQ(doc.second_equation, c.second_equation);
}

// The last argument turns each case's name into part of the test's name, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentRoundTrip,
    ::testing::Values(
        Case{"empty", Settings(), {}, 0, 0},
        Case{"every_kind_of_equation",
             Settings(),
             {"2x^2 + sin(x)/3", "x*0 + y", "x*y*z", "bessj(2, x) + erf(t)", "5C3 + n!", "pi*r^2",
              "log(a) + ln(b) - exp(c)", "asinh(u)*atan(v)/cosh(w)", "H(x-1) + int(y) + frac(z)",
              "sqrt(abs(q)) + 1E-300*q", "7"},
             3, 2},
        Case{"degrees_and_scientific_notation",
             degrees_in_scientific_notation(),
             {"sin(x) + cos(y)", "x*y*z", "x*0 + y", "123456.789*t + 0.000125"},
             4, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The canonical text of x*0 + y has lost x, and that of x*y*z names its
// variables in another order: the values stored are those of the text's own
// variables, so each lands on the variable it belongs to, and the records
// after it are read from the right place.
TEST(DocumentVariables, ValuesFollowTheStoredTextByName) {
    EqnParser parser;
    EquationList equations;
    for (const char* t : {"x*0 + y", "x*y*z", "a + b"}) equations.emplace_back(parser.parse(t));
    ASSERT_EQ(equations[0]->text, "y");
    ASSERT_EQ(equations[1]->text, "y * z * x");
    // The parsed equation still lists x though its text is now "y". If 111 were written, y would
    // read back as 111 and the next record would start eight bytes too early.
    equations[0]->variable_at(variable_number(*equations[0], "x") - 1)->value = 111;
    equations[0]->variable_at(variable_number(*equations[0], "y") - 1)->value = 2;
    // The stored text names y, z, x, so the values go into the file as 2, 3, 1. Written in another
    // order, they would land on the wrong names.
    equations[1]->variable_at(variable_number(*equations[1], "x") - 1)->value = 1;
    equations[1]->variable_at(variable_number(*equations[1], "y") - 1)->value = 2;
    equations[1]->variable_at(variable_number(*equations[1], "z") - 1)->value = 3;
    equations[2]->variable_at(0)->value = 4;
    equations[2]->variable_at(1)->value = 5;

    const Settings settings;
    const LoadResult loaded = decode_document(encode_document({settings, 1, 0, equations}));
    ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
    const EquationList& back = loaded.document.equations;
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(values_of(*back[0]), (Values{{"y", 2}}));
    EXPECT_EQ(values_of(*back[1]), (Values{{"x", 1}, {"y", 2}, {"z", 3}}));
    // This last record comes back right only if the reader took exactly one value for the first
    // text and three for the second.
    EXPECT_EQ(values_of(*back[2]), (Values{{"a", 4}, {"b", 5}}));
}

}  // namespace
