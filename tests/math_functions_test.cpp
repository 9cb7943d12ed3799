/*
 * Checks the sf_ functions on two channels, the returned double and errno. Most tests walk a
 * table: each row's call runs with errno cleared just before it, then the result and errno are
 * compared with the row, under a trace naming the case. Successful calls must leave errno at 0,
 * while failing ones must set a given code and return a given value. The Bessel tests add symmetry
 * and a very small high-order result.
 */
#include "engine/functions/math_functions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <vector>

using namespace zym;

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// The call is a plain function pointer, so a row's lambda can capture nothing and spells out its
// own arguments. That lets functions of one and two operands share a table.
struct ValueCase {
    const char* label;
    double (*call)();
    double expected;
    double tolerance; // absolute; 0 demands the exact value
};

void expect_value(const ValueCase& row)
{
    SCOPED_TRACE(row.label);
    // Successful library calls do not reset errno, so a code left by an earlier call would fail
    // this row.
    errno = 0;
    const double actual = row.call();
    EXPECT_EQ(errno, 0);
    // Exact comparison lets a row expect INF, and it treats -0.0 and 0.0 as equal. A NaN result
    // fails.
    if (row.tolerance == 0.0)
        EXPECT_EQ(actual, row.expected);
    else
        EXPECT_NEAR(actual, row.expected, row.tolerance);
}

TEST(SpecialFunctions, ElementaryValues)
{
    // The last bits matter for some rows: -2.7 + 2 gives -0.7000000000000002 in doubles, so frac
    // needs a tolerance where int does not.
    const std::vector<ValueCase> rows = {
        {"sec(0)", [] { return sf_sec(0.0); }, 1.0, 0.0},
        {"cosec(0) divides by zero silently", [] { return sf_cosec(0.0); }, INF, 0.0},
        {"cot(pi/4)", [] { return sf_cot(std::atan(1.0)); }, 1.0, 1e-12},
        {"arsinh(1)", [] { return sf_arsinh(1.0); }, std::asinh(1.0), 1e-12},
        {"arcosh(1)", [] { return sf_arcosh(1.0); }, 0.0, 0.0},
        {"arcosh(2)", [] { return sf_arcosh(2.0); }, std::acosh(2.0), 1e-12},
        {"artanh(0.5)", [] { return sf_artanh(0.5); }, std::atanh(0.5), 1e-12},
        {"H(0)", [] { return sf_heaviside(0.0); }, 1.0, 0.0},
        {"H(-0.1)", [] { return sf_heaviside(-0.1); }, 0.0, 0.0},
        {"int(-2.7) truncates toward zero", [] { return sf_int(-2.7); }, -2.0, 0.0},
        {"frac(-2.7) keeps the sign", [] { return sf_frac(-2.7); }, -0.7, 1e-12},
        {"erf(0)", [] { return sf_erf(0.0); }, 0.0, 0.0},
        {"erfc(0)", [] { return sf_erfc(0.0); }, 1.0, 0.0},
    };
    for (const ValueCase& row : rows)
        expect_value(row);
}

TEST(SpecialFunctions, FactorialAndOperators)
{
    // The P rows divide by r!, not (n-r)!: 5P2 is 120/2 = 60 and 5P3 is 120/6 = 20. For 170! the
    // tolerance of 1e294 is about 1.4e-13 of the value.
    const std::vector<ValueCase> rows = {
        {"0!", [] { return sf_factorial(0.0); }, 1.0, 0.0},
        {"5! from the table", [] { return sf_factorial(5.0); }, 120.0, 0.0},
        {"12! last table entry", [] { return sf_factorial(12.0); }, 479001600.0, 0.0},
        {"13! first multiplied out", [] { return sf_factorial(13.0); }, 6227020800.0, 0.0},
        {"170! largest finite", [] { return sf_factorial(170.0); }, 7.257415615307999e306, 1e294},
        {"5C2", [] { return sf_combinations(5.0, 2.0); }, 10.0, 0.0},
        {"5C0", [] { return sf_combinations(5.0, 0.0); }, 1.0, 0.0},
        {"5C5", [] { return sf_combinations(5.0, 5.0); }, 1.0, 0.0},
        {"20C10 through the loop", [] { return sf_combinations(20.0, 10.0); }, 184756.0, 1e-9},
        {"5P2 is n!/r!", [] { return sf_factorial_ratio(5.0, 2.0); }, 60.0, 0.0},
        {"5P3 is n!/r!", [] { return sf_factorial_ratio(5.0, 3.0); }, 20.0, 0.0},
    };
    for (const ValueCase& row : rows)
        expect_value(row);
}

// Both outcomes are compared exactly, so NaN cannot serve as an expected value.
struct ErrorCase {
    const char* label;
    double (*call)();
    int expected_errno;
    double expected_value;
};

TEST(SpecialFunctions, ErrorsReportedThroughErrno)
{
    // ERANGE comes with INF on overflow but with 0 for 5C7, so the code alone does not tell the
    // two apart. 171P2 overflows even after the division, since 171!/2 is about 6.2e308 and the
    // largest double about 1.8e308.
    const std::vector<ErrorCase> rows = {
        {"171!", [] { return sf_factorial(171.0); }, ERANGE, INF},
        {"(-1)!", [] { return sf_factorial(-1.0); }, EDOM, 0.0},
        {"2.5!", [] { return sf_factorial(2.5); }, EDOM, 0.0},
        {"NaN!", [] { return sf_factorial(std::nan("")); }, EDOM, 0.0},
        {"5C7 is a value error", [] { return sf_combinations(5.0, 7.0); }, ERANGE, 0.0},
        {"(-1)C0", [] { return sf_combinations(-1.0, 0.0); }, ERANGE, 0.0},
        {"infinity C 2", [] { return sf_combinations(INF, 2.0); }, EDOM, 0.0},
        {"2000C1000 overflows", [] { return sf_combinations(2000.0, 1000.0); }, ERANGE, INF},
        {"5P7", [] { return sf_factorial_ratio(5.0, 7.0); }, ERANGE, 0.0},
        {"171P2 overflows", [] { return sf_factorial_ratio(171.0, 2.0); }, ERANGE, INF},
        {"5P2.5", [] { return sf_factorial_ratio(5.0, 2.5); }, EDOM, 0.0},
        {"arcosh(0.5)", [] { return sf_arcosh(0.5); }, EDOM, 0.0},
        {"artanh(1)", [] { return sf_artanh(1.0); }, EDOM, 0.0},
        {"artanh(-1)", [] { return sf_artanh(-1.0); }, EDOM, 0.0},
        {"bessj(-1, 2)", [] { return sf_bessj(-1, 2.0); }, EDOM, 0.0},
    };
    for (const ErrorCase& row : rows) {
        SCOPED_TRACE(row.label);
        // Without this reset, a code left by the previous row could let a call that reports
        // nothing pass.
        errno = 0;
        const double actual = row.call();
        EXPECT_EQ(errno, row.expected_errno);
        EXPECT_EQ(actual, row.expected_value);
    }
}

TEST(SpecialFunctions, NonWholeOperandOfCombinationsIsAnArgumentError)
{
    errno = 0;
    sf_combinations(5.5, 2.0);
    EXPECT_EQ(errno, EDOM);
}

// Expected values carry twelve decimals, so their rounding can use up to 5e-13 of the 1e-12
// tolerance.
struct BesselCase {
    int n;
    double x;
    double expected;
};

TEST(SpecialFunctions, BesselKnownValues)
{
    const std::vector<BesselCase> rows = {
        {0, 0.0, 1.0},
        {3, 0.0, 0.0},
        {0, 1.0, 0.765197686558},
        {0, 5.0, -0.177596771314},
        {0, 10.0, -0.245935764451}, // asymptotic form
        {0, -3.0, -0.260051954902},
        {1, 1.0, 0.440050585745},
        {1, 8.0, 0.234636346854},   // at the switch point
        {1, -3.0, -0.339058958526}, // odd
        {1, -12.0, 0.223447104491}, // odd, asymptotic form
        {2, 1.0, 0.114903484932},   // downward recurrence
        {2, 5.0, 0.046565116278},   // upward recurrence
        {2, 12.0, -0.084930494879}, // upward from the asymptotic forms
        {2, -3.0, 0.486091260586},  // even order keeps the sign
        {3, 2.5, 0.216600391039},   // downward recurrence
        {3, 8.0, -0.291132207066},
        {3, -8.0, 0.291132207066},
        {3, 10.0, 0.058379379305},
    };
    for (const BesselCase& row : rows) {
        SCOPED_TRACE(testing::Message() << "bessj(" << row.n << ", " << row.x << ")");
        errno = 0;
        EXPECT_NEAR(sf_bessj(row.n, row.x), row.expected, 1e-12);
        EXPECT_EQ(errno, 0);
    }
}

TEST(SpecialFunctions, BesselOddOrderIsOddInX)
{
    // Equality is exact, so both signs of x must yield the same magnitude to the last bit. The
    // next check rules out a pair of zeros, which would also satisfy it.
    EXPECT_EQ(sf_bessj(3, -8.0), -sf_bessj(3, 8.0));
    EXPECT_LT(sf_bessj(3, 8.0), 0.0);
}

TEST(SpecialFunctions, BesselHighOrderStaysBoundedAndFinite)
{
    // Downward recurrence must rescale instead of overflowing.
    const double value = sf_bessj(50, 1.0);
    EXPECT_TRUE(std::isfinite(value));
    // The value is about 2.9e-80, so an absolute tolerance such as 1e-12 would accept 0. The bound
    // is therefore relative, and the 1e-300 term is negligible here.
    EXPECT_NEAR(value, std::cyl_bessel_j(50.0, 1.0), 1e-6 * std::cyl_bessel_j(50.0, 1.0) + 1e-300);
}

} // namespace
