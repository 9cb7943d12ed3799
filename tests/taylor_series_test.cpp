// Power series by Taylor arithmetic: long expansions against coefficients
// computed here by other means, the errors of the series, and a property
// test that compares the Taylor route with the symbolic derivatives on
// random one-variable trees.

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/functions/degree_functions.h"
#include "engine/symbolic/derivative.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/symbolic/power_series.h"
#include "engine/symbolic/taylor_series.h"
#include "tests/engine_test_support.h"
#include "tests/random_tree.h"

using namespace zym;

namespace {

using engine_test::Caught;
using engine_test::catch_error;
using Polynomial = std::vector<long double>;

// ---------------------------------------------------------------------------
// Reading a finished series back as its coefficients in (x - a)

/// Reads the coefficients c_0 .. c_(terms-1) of a tree that is a polynomial
/// in variable 1, about a: sums, products, quotients by constants, whole
/// powers, and functions of constants (a coefficient may keep pi or ln pi
/// unfolded). Nothing of the engine's series code is used, so the reading
/// is independent of what it checks.
class PolynomialReader {
public:
    PolynomialReader(double a, int terms, bool radians) : a_(a), terms_(terms), radians_(radians) {}

    std::optional<Polynomial> read(const EqnNode* node) const {
        switch (node->type) {
        case NT_NUMBER: return constant(node->value);
        case NT_PI: return constant(PI_VALUE);
        case NT_VARIABLE: {
            if (node->var_number() != 1) return std::nullopt;
            Polynomial p = constant(a_);
            if (terms_ > 1) p[1] = 1;
            return p;
        }
        default: break;
        }
        const auto u = read(node->left);
        if (!u) return std::nullopt;
        std::optional<Polynomial> v;
        if (node->right != nullptr) {
            v = read(node->right);
            if (!v) return std::nullopt;
        }
        switch (node->type) {
        case NT_PLUS: return combine(*u, *v, 1);
        case NT_MINUS: return combine(*u, *v, -1);
        case NT_TIMES: return multiply(*u, *v);
        case NT_DIVIDE:
            if (!is_constant(*v)) return std::nullopt;
            return scale(*u, 1 / (*v)[0]);
        case NT_POWER:
        case NT_STARSTAR: return power(*u, *v);
        default: break;
        }
        if (node->routine() == nullptr || !is_constant(*u)) return std::nullopt;
        const double x = static_cast<double>((*u)[0]);
        const Routine in_degrees = radians_ ? nullptr : degree_routine(node->type);
        return constant(in_degrees != nullptr ? in_degrees(x) : node->routine()(x));
    }

private:
    double a_;
    int terms_;
    bool radians_;

    Polynomial constant(long double c) const {
        Polynomial p(terms_, 0);
        p[0] = c;
        return p;
    }
    static bool is_constant(const Polynomial& p) {
        for (size_t k = 1; k < p.size(); ++k)
            if (p[k] != 0) return false;
        return true;
    }
    static Polynomial combine(Polynomial u, const Polynomial& v, int sign) {
        for (size_t k = 0; k < u.size(); ++k) u[k] += sign * v[k];
        return u;
    }
    static Polynomial scale(Polynomial u, long double f) {
        for (long double& c : u) c *= f;
        return u;
    }
    Polynomial multiply(const Polynomial& u, const Polynomial& v) const {
        Polynomial p(terms_, 0);
        for (int i = 0; i < terms_; ++i)
            if (u[i] != 0)
                for (int j = 0; i + j < terms_; ++j) p[i + j] += u[i] * v[j];
        return p;
    }
    std::optional<Polynomial> power(const Polynomial& u, const Polynomial& v) const {
        if (!is_constant(v)) return std::nullopt;
        const long double e = v[0];
        if (is_constant(u)) return constant(std::pow(u[0], e));
        if (e < 0 || e != std::floor(e) || e > 1000) return std::nullopt;
        Polynomial p = constant(1);
        for (int i = 0; i < static_cast<int>(e); ++i) p = multiply(p, u);
        return p;
    }
};

/// A parsed equation expanded in x about a; the series' coefficients.
struct Expansion {
    std::unique_ptr<Equation> dest;
    std::vector<long double> coefficients;
};

void expect_close(long double got, long double expected, long double tolerance, int k) {
    SCOPED_TRACE("order " + std::to_string(k));
    EXPECT_LE(std::fabs(got - expected), tolerance * std::fabs(expected))
        << "got " << static_cast<double>(got) << ", expected " << static_cast<double>(expected);
}

// ---------------------------------------------------------------------------
// Independent coefficients

/// exp(sin x) about 0 as the sum of sin(x)^m / m!, with truncated long
/// double polynomials: another method than the recurrence under test.
Polynomial exp_sin_reference(int terms) {
    Polynomial s(terms, 0);
    long double factorial = 1;
    for (int k = 1; k < terms; k += 2) {
        if (k > 1) factorial *= (k - 1) * k;
        s[k] = ((k / 2) % 2 == 0 ? 1 : -1) / factorial;
    }
    Polynomial sum(terms, 0), power(terms, 0);
    sum[0] = power[0] = 1;
    for (int m = 1; m < terms; ++m) {
        Polynomial next(terms, 0);
        for (int i = 0; i < terms; ++i)
            for (int j = 1; i + j < terms; ++j) next[i + j] += power[i] * s[j];
        for (int i = 0; i < terms; ++i) power[i] = next[i] / m;
        for (int i = 0; i < terms; ++i) sum[i] += power[i];
    }
    return sum;
}

/// x exp(x) sin(x) about 1: the imaginary part of x e^((1+i)x), whose k-th
/// derivative is ((1+i)^k x + k (1+i)^(k-1)) e^((1+i)x).
Polynomial x_exp_sin_reference(int terms) {
    using C = std::complex<long double>;
    const C w(1, 1);
    const C e1 = std::exp(w);
    Polynomial c(terms, 0);
    long double factorial = 1;
    for (int k = 0; k < terms; ++k) {
        if (k > 0) factorial *= k;
        const C d = (std::pow(w, k) + (k > 0 ? C(k) * std::pow(w, k - 1) : C(0))) * e1;
        c[k] = d.imag() / factorial;
    }
    return c;
}

Polynomial inverse_one_plus_square_reference(int terms) {
    Polynomial c(terms, 0);
    for (int k = 0; k < terms; k += 2) c[k] = (k / 2) % 2 == 0 ? 1 : -1;
    return c;
}

Polynomial exp_reference(int terms) {
    Polynomial c(terms, 0);
    c[0] = 1;
    for (int k = 1; k < terms; ++k) c[k] = c[k - 1] / k;
    return c;
}

class TaylorSeries : public ::testing::Test {
protected:
    EqnParser parser;

    /// The series of the text in x about a, read back from its tree.
    Expansion expand(const char* text, double a, int terms, bool radians = true) {
        Expansion e;
        auto eq = engine_test::parse(parser, text);
        eq->radians = radians;
        engine_test::set_variable(*eq, "x", a);
        e.dest = power_series(*eq, 1, terms);
        const auto read = PolynomialReader(a, terms, radians).read(e.dest->root);
        if (!read) ADD_FAILURE() << "not a polynomial: " << e.dest->text;
        else e.coefficients = *read;
        return e;
    }
};

TEST_F(TaylorSeries, LongExpansionsMatchIndependentCoefficients) {
    struct Row {
        const char* text;
        double about;
        int terms;
        std::function<Polynomial(int)> reference;
        long double tolerance;  // relative, per nonzero coefficient
    };
    const std::vector<Row> rows = {
        {"exp(sin x)", 0, 20, exp_sin_reference, 1e-12},
        {"exp(sin x)", 0, 30, exp_sin_reference, 1e-12},
        {"1/(1+x^2)", 0, 40, inverse_one_plus_square_reference, 0},
        {"x exp(x) sin x", 1, 20, x_exp_sin_reference, 1e-12},
        {"exp x", 0, 170, exp_reference, 1e-13},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + ", " + std::to_string(row.terms) + " terms");
        const Expansion e = expand(row.text, row.about, row.terms);
        const Polynomial expected = row.reference(row.terms);
        ASSERT_EQ(e.coefficients.size(), expected.size());
        for (int k = 0; k < row.terms; ++k) {
            // A vanishing coefficient must be exactly 0, so its term is gone.
            if (expected[k] == 0)
                EXPECT_EQ(e.coefficients[k], 0) << "order " << k;
            else
                expect_close(e.coefficients[k], expected[k], row.tolerance, k);
        }
    }
}

TEST_F(TaylorSeries, FunctionsMatchTheirKnownSeries) {
    // Coefficients of (x - a)^k from closed forms, one row per recurrence.
    struct Row {
        const char* text;
        double about;
        std::vector<long double> coefficients;
        bool radians = true;
    };
    const long double s3 = std::sqrt(3.0L);
    // In degree mode the k-th derivative of sin x carries (pi/180)^k, and
    // those of arctan x carry 180/pi.
    const long double sin30 = 0.5L;
    const long double cos30 = s3 / 2;
    const long double d = RADIANS_PER_DEGREE;
    const long double r = DEGREES_PER_RADIAN;
    const std::vector<Row> rows = {
        {"sin x", 0, {0, 1, 0, -1.0L / 6, 0, 1.0L / 120}},
        {"cos x", 0, {1, 0, -0.5L, 0, 1.0L / 24}},
        {"tan x", 0, {0, 1, 0, 1.0L / 3, 0, 2.0L / 15}},
        {"sec x", 0, {1, 0, 0.5L, 0, 5.0L / 24}},
        {"cot x", 1, {1 / std::tan(1.0L), -1 / (std::sin(1.0L) * std::sin(1.0L))}},
        {"cosec x", 1, {1 / std::sin(1.0L), -std::cos(1.0L) / (std::sin(1.0L) * std::sin(1.0L))}},
        {"sinh x", 0, {0, 1, 0, 1.0L / 6, 0, 1.0L / 120}},
        {"cosh x", 0, {1, 0, 0.5L, 0, 1.0L / 24}},
        {"tanh x", 0, {0, 1, 0, -1.0L / 3, 0, 2.0L / 15}},
        {"arcsin x", 0, {0, 1, 0, 1.0L / 6, 0, 3.0L / 40}},
        {"arccos x", 0, {std::acos(0.0L), -1, 0, -1.0L / 6}},
        {"arctan x", 0, {0, 1, 0, -1.0L / 3, 0, 1.0L / 5}},
        {"arsinh x", 0, {0, 1, 0, -1.0L / 6, 0, 3.0L / 40}},
        {"arcosh x", 2, {std::acosh(2.0L), 1 / s3, -1 / (3 * s3)}},
        {"artanh x", 0, {0, 1, 0, 1.0L / 3, 0, 1.0L / 5}},
        {"ln x", 1, {0, 1, -0.5L, 1.0L / 3, -0.25L}},
        {"log x", 10, {1, 0.1L / std::log(10.0L), -0.005L / std::log(10.0L)}},
        {"sqrt x", 4, {2, 0.25L, -1.0L / 64, 1.0L / 512}},
        {"x^0.5", 4, {2, 0.25L, -1.0L / 64, 1.0L / 512}},
        {"(1+x)^3", 0, {1, 3, 3, 1, 0, 0}},
        {"x^x", 1, {1, 1, 1, 0.5L}},
        {"2^x", 0, {1, std::log(2.0L), std::log(2.0L) * std::log(2.0L) / 2}},
        {"(x+1)/(x-1)", 0, {-1, -2, -2, -2}},
        {"bessj(0, x)", 0, {1, 0, -0.25L, 0, 1.0L / 64}},
        {"bessj(1, x)", 0, {0, 0.5L, 0, -1.0L / 16, 0, 1.0L / 384}},
        {"bessj(2, 2x)", 0, {0, 0, 0.5L, 0, -1.0L / 6}},
        // Degree mode: values and derivatives of the degree functions.
        {"sin x", 30, {sin30, d * cos30, -d * d * sin30 / 2, -d * d * d * cos30 / 6}, false},
        {"arctan x", 1, {45, r * 0.5L, r * -0.25L}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " about " + std::to_string(row.about));
        const int terms = static_cast<int>(row.coefficients.size());
        const Expansion e = expand(row.text, row.about, terms, row.radians);
        ASSERT_EQ(e.coefficients.size(), row.coefficients.size());
        for (int k = 0; k < terms; ++k) {
            if (row.coefficients[k] == 0)
                EXPECT_NEAR(static_cast<double>(e.coefficients[k]), 0.0, 1e-15) << "order " << k;
            else
                expect_close(e.coefficients[k], row.coefficients[k], 1e-12, k);
        }
    }
}

// ---------------------------------------------------------------------------
// Agreement with the symbolic route

/// The outcome of one expansion: its error, or its coefficients.
struct Outcome {
    std::optional<Caught> error;
    std::optional<Polynomial> coefficients;
    std::string text;
    bool one_number = false;  ///< the series is a single number
};

Outcome run_series(Equation& eq, double a, int terms, SeriesRoute route) {
    Outcome out;
    eq.variable_at(0)->value = a;
    std::unique_ptr<Equation> dest;
    out.error = catch_error([&] { dest = power_series(eq, 1, terms, nullptr, route); });
    if (!out.error) {
        out.coefficients = PolynomialReader(a, terms, eq.radians).read(dest->root);
        out.text = dest->text;
        out.one_number = dest->root != nullptr && dest->root->type == NT_NUMBER;
    }
    return out;
}

std::string describe(const std::optional<Caught>& e) {
    if (!e) return "no error";
    return "ErrorCode " + std::to_string(e->code) + " \"" + e->text.value_or("") + "\"";
}

// A fixed bug: a long series printed its terms in the order the tidy gathers
// them (powers 5, 159, 79, 157, ...). The text now reads in ascending powers
// of (x - a), and reads back as the same function as the series' tree.
/// True when the text has a term " - 1x", " - 1(x - a)" or alike: a factor
/// 1 that the tidy would remove, so the text would not read back into the
/// tree it was printed from.
bool shows_coefficient_one(const std::string& text) {
    for (std::size_t at = text.find("- 1"); at != std::string::npos; at = text.find("- 1", at + 1)) {
        const std::size_t next = at + 3;
        if (next >= text.size()) continue;
        const char c = text[next];
        const bool exponent = c == 'E' && next + 1 < text.size() && (text[next + 1] == '+' || text[next + 1] == '-');
        if ((std::isalpha(static_cast<unsigned char>(c)) && !exponent) || c == '(') return true;
    }
    return false;
}

TEST_F(TaylorSeries, SeriesTextReadsInAscendingPowers) {
    struct Row {
        const char* source;
        double a;
        int terms;
        const char* text;  ///< the whole text where it is short enough to state
    };
    const Row rows[] = {
        {"exp(x)", 0, 5, "1 + x + 0.5x^2 + 0.16666666666666666x^3 + 0.041666666666666664x^4"},
        {"x^2", 3, 5, "9 + 6(x - 3) + (x - 3)^2"},
        {"sin(x)", 0, 6, "x - 0.16666666666666666x^3 + 0.008333333333333333x^5"},
        {"sin(x)", 1, 8, nullptr},
        {"ln(x)", 1, 8, nullptr},
        {"exp(x)", 1, 171, nullptr},
        {"cos(x)", -2, 60, nullptr},
        {"exp(x)*y", 1, 12, nullptr},  // coefficients in y: the symbolic route
        // Coefficients -1, written as a minus sign alone (they were "- 1").
        {"1/x", 1, 8, nullptr},
        {"exp(-x)", 0, 4, "1 - x + 0.5x^2 - 0.16666666666666666x^3"},
        {"exp(-x)*y", 0, 6, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        auto eq = engine_test::parse(parser, row.source);
        eq->variables[0]->value = row.a;
        auto series = power_series(*eq, 1, row.terms);
        const std::string& text = series->text;
        if (row.text != nullptr) {
            EXPECT_EQ(text, row.text);
        }
        EXPECT_FALSE(shows_coefficient_one(text)) << text;

        // The powers of the offset appear in ascending order.
        const std::string offset = row.a == 0 ? "x" : row.a > 0 ? "(x - " + parser.format_number(row.a) + ")"
                                                                : "(" + parser.format_number(-row.a) + " + x)";
        int last_power = 0;
        int powers = 0;
        for (std::size_t at = text.find(offset); at != std::string::npos; at = text.find(offset, at + 1)) {
            const std::size_t after = at + offset.size();
            const int power = after < text.size() && text[after] == '^' ? std::stoi(text.substr(after + 1)) : 1;
            EXPECT_GT(power, last_power) << "at " << at << " of " << text.substr(0, 200);
            last_power = power;
            ++powers;
        }
        EXPECT_GE(powers, row.terms / 2 - 1);

        // Read back, the text is the same function as the tree.
        auto back = engine_test::parse(parser, text.c_str());
        ASSERT_EQ(back->variable_count(), series->variable_count());
        for (const double x : {row.a - 0.5, row.a, row.a + 0.25, row.a + 1}) {
            // By name: the text may name the variables in another order.
            for (Equation* e : {series.get(), back.get()})
                for (const auto& v : e->variables) v->value = std::string(v->name) == "x" ? x : 1.5;
            const double want = series->evaluate();
            EXPECT_NEAR(back->evaluate(), want, 1e-8 * std::max(1.0, std::fabs(want))) << "x = " << x;
        }
    }
}

TEST_F(TaylorSeries, ErrorsAgreeWithSymbolicRoute) {
    struct Row {
        const char* text;
        double about;
        int terms;
        int code;  // -1: no error
        const char* detail;
    };
    const std::vector<Row> rows = {
        {"1/x", 0, 1, ERR_DIVIDE_BY_ZERO, nullptr},
        {"ln x", 0, 1, ERR_VALUE_RANGE, "ln "},
        {"ln x", -1, 1, ERR_ARG_RANGE, "ln "},
        {"sqrt x", 0, 1, -1, nullptr},
        {"sqrt x", 0, 2, ERR_DIVIDE_BY_ZERO, nullptr},
        {"sqrt x", -1, 1, ERR_ARG_RANGE, "sqrt "},
        {"arcsin x", 1, 2, ERR_DIVIDE_BY_ZERO, nullptr},
        {"x^x", 0, 1, ERR_DIVIDE_BY_ZERO, nullptr},
        {"(x-1)^x", 1, 3, ERR_VALUE_RANGE, "ln "},
        {"(-2)^x", 0, 2, ERR_ARG_RANGE, "ln "},
        {"exp x", 1000, 2, ERR_VALUE_RANGE, "exp "},
        // One term takes no derivative, so nothing is refused.
        {"abs x", -2, 1, -1, nullptr},
        {"abs x", -2, 2, ERR_DIFFERENTIATE, "abs "},
        // The tidy puts the function last in the product, and the
        // product's right operand is met first.
        {"erf(x) * x!", 1, 2, ERR_DIFFERENTIATE, "erf "},
        {"x! * (x + erf(x))", 1, 2, ERR_DIFFERENTIATE, "erf "},
        {"erf(x) + x!", 1, 2, ERR_DIFFERENTIATE, "erf "},
        {"sin(x) * bessj(x, 1)", 1, 3, ERR_DIFFERENTIATE, "bessj "},
        // The value at the point fails before the missing rule is met.
        {"abs(x) / x", 0, 2, ERR_DIVIDE_BY_ZERO, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " about " + std::to_string(row.about) + ", " +
                     std::to_string(row.terms) + " terms");
        auto eq = engine_test::parse(parser, row.text);
        ASSERT_TRUE(taylor_applicable(eq->root, 1));
        const Outcome taylor = run_series(*eq, row.about, row.terms, SeriesRoute::automatic);
        const Outcome symbolic = run_series(*eq, row.about, row.terms, SeriesRoute::symbolic);
        EXPECT_EQ(describe(taylor.error), describe(symbolic.error));
        if (row.code < 0) {
            EXPECT_FALSE(taylor.error.has_value()) << describe(taylor.error);
            EXPECT_EQ(taylor.text, symbolic.text);
        } else {
            ASSERT_TRUE(taylor.error.has_value());
            EXPECT_EQ(taylor.error->code, row.code);
            EXPECT_EQ(taylor.error->text.value_or("(none)"), row.detail ? row.detail : "(none)");
        }
    }
}

/// Every variable node of the tree becomes variable 1.
void make_one_variable(Equation& eq) {
    for_each_postorder(eq.root, [](EqnNode* node) {
        if (node->type == NT_VARIABLE) node->value = 1;
    });
    eq.tree_changed();
}

/// True when the tree keeps a constant as a node: pi, or an operation on
/// numbers that the tidy leaves unfolded (an angle function of a number).
bool holds_unfolded_constant(Equation& eq) {
    bool found = false;
    for_each_postorder(eq.root, [&found](EqnNode* node) {
        if (node->type == NT_PI) found = true;
        const bool operands_numbers = node->left != nullptr && node->left->type == NT_NUMBER &&
                                      (node->right == nullptr || node->right->type == NT_NUMBER);
        if (operands_numbers) found = true;
    });
    return found;
}

/// The largest coefficient of either series: the size against which a
/// coefficient that cancels to almost nothing is judged.
long double series_size(const Polynomial& a, const Polynomial& b) {
    long double size = 0;
    for (size_t k = 0; k < a.size(); ++k) size = std::max({size, std::fabs(a[k]), std::fabs(b[k])});
    return size;
}

// Coefficients agree to a relative 1E-9. A coefficient that is tiny beside
// the series' largest one has come out of cancellation (1.3E-16 against
// an exact 0, say), where the last bits of the numbers that cancelled
// decide it: it is judged against 1E-12 of that largest coefficient.
//
// Where the symbolic route cannot fold the value at the point into one
// number (it keeps pi and functions of pi symbolic, and leaves a value that
// is not finite, such as cot 0, as a node), the Taylor route computes the
// value and reports a domain or range error, or gives the numbers; there
// the errors are not compared: a Taylor error must be ErrorCode 5, 6 or 8,
// or the symbolic route's own. The same holds for a tree that keeps a
// constant as a node, whose symbolic derivative may divide by zero where
// the constant's derivative, 0, does not.
TEST_F(TaylorSeries, AgreesWithSymbolicRouteOnRandomTrees) {
    testing_trees::TreeGenerator generator(1515);
    const double points[] = {0.0, 0.5, -1.5, 2.0};
    const int term_counts[] = {1, 2, 4, 6};
    int compared = 0, unfolded = 0;
    for (int i = 0; i < 300; ++i) {
        auto eq = generator.make(1 + i % 4);
        make_one_variable(*eq);
        if (catch_error([&] {
                tidy(*eq);
                print_text(*eq);
            }))
            continue;
        if (!taylor_applicable(eq->root, 1)) continue;
        const bool unfolded_constant = holds_unfolded_constant(*eq);
        for (double a : points) {
            const Outcome value = run_series(*eq, a, 1, SeriesRoute::symbolic);
            // With a constant kept as a node a value error may stand in an
            // unfolded part, so the symbolic route can meet another error
            // first, and the symbolic derivative of such a constant can
            // divide by zero (arccos 1 gives 0 / (1 - 1 ^ 2) ^ 0.5).
            const bool folds = !unfolded_constant && (value.error.has_value() || value.one_number);
            if (!folds) ++unfolded;
            for (int terms : term_counts) {
                const Outcome symbolic = run_series(*eq, a, terms, SeriesRoute::symbolic);
                // Only where the symbolic route finishes.
                if (symbolic.error && symbolic.error->text == std::string(TOO_LARGE_TEXT)) continue;
                const Outcome taylor = run_series(*eq, a, terms, SeriesRoute::automatic);
                const std::string where =
                    eq->text + " about " + std::to_string(a) + ", " + std::to_string(terms) + " terms";
                if (!folds && taylor.error) {
                    const int code = taylor.error->code;
                    EXPECT_TRUE(code == ERR_ARG_RANGE || code == ERR_VALUE_RANGE || code == ERR_DIVIDE_BY_ZERO ||
                                describe(taylor.error) == describe(symbolic.error))
                        << where << ": " << describe(taylor.error);
                    continue;
                }
                if (!folds && symbolic.error && !taylor.error) {
                    const int code = symbolic.error->code;
                    EXPECT_TRUE(code == ERR_ARG_RANGE || code == ERR_VALUE_RANGE || code == ERR_DIVIDE_BY_ZERO)
                        << where << ": symbolic " << describe(symbolic.error);
                    continue;
                }
                if (folds && describe(taylor.error) != describe(symbolic.error)) {
                    ADD_FAILURE() << where << ": Taylor " << describe(taylor.error) << ", symbolic "
                                  << describe(symbolic.error) << " " << symbolic.text;
                    continue;
                }
                if (taylor.error || symbolic.error) continue;
                ASSERT_TRUE(symbolic.coefficients && taylor.coefficients)
                    << where << ": not read: " << symbolic.text << " / " << taylor.text;
                ++compared;
                const long double size = series_size(*symbolic.coefficients, *taylor.coefficients);
                for (int k = 0; k < terms; ++k) {
                    const long double s = (*symbolic.coefficients)[k], t = (*taylor.coefficients)[k];
                    const long double tolerance = std::max(1e-9L * std::max(std::fabs(s), std::fabs(t)), 1e-12L * size);
                    EXPECT_LE(std::fabs(s - t), tolerance)
                        << where << " order " << k << ": Taylor " << static_cast<double>(t) << ", symbolic "
                        << static_cast<double>(s) << "\n  " << taylor.text << "\n  " << symbolic.text;
                }
            }
        }
    }
    // The comparison must not have been skipped away.
    EXPECT_GT(compared, 1000);
    EXPECT_LT(unfolded, compared / 10);
}

}  // namespace
