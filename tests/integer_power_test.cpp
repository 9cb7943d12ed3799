// Constant integer powers are compensated products: within the safe range
// they are within 0.5 + 2^-40 units in the last place of the exact power
// (checked here against binary128 arithmetic, within 0.5 + 2^-30), one chain
// of them gives the same bits as each power alone, and outside the range the
// library's pow serves with its own values and reports, in both evaluators.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/eval/integer_power.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"

using namespace zym;

namespace {

/// x^n in binary128: n - 1 roundings of 2^-113 each, far below what is checked.
__float128 exact_power(double x, int n) {
    __float128 p = x;
    for (int k = 1; k < n; ++k) p *= x;
    return p;
}

/// The distance of r from the exact x^n in units of the last place of r.
double error_in_ulps(double r, double x, int n) {
    const double spacing = std::nextafter(std::fabs(r), INFINITY) - std::fabs(r);
    __float128 d = static_cast<__float128>(r) - exact_power(x, n);
    if (d < 0) d = -d;
    return static_cast<double>(d / spacing);
}

uint64_t bits_of(double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double library_pow(double x, int n) {
    volatile double exponent = n;  // keeps the call from being folded
    return std::pow(x, exponent);
}

constexpr double ALLOWED_ULPS = 0.5 + 0x1p-30;

}  // namespace

TEST(IntegerPower, IsWithinHalfAnUlpOverBasesAndExponents) {
    // Bases spread over the safe range and near 1, of both signs.
    std::vector<double> bases = {1.0000001, 0.9999999, 1.5, -1.5, 2.718281828459045, 3.1, -7.25, 0.1, -0.3,
                                 10.0, 123.456, 1e-3, 1.0187654319280082, 1.1369135790010596};
    uint64_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        bases.push_back(std::ldexp(1.0 + static_cast<double>(seed >> 12) * 0x1p-52, static_cast<int>(seed % 17) - 8) *
                        ((seed >> 7 & 1) != 0 ? -1.0 : 1.0));
    }
    double worst = 0.0;
    int differs_from_pow = 0;
    for (double x : bases) {
        for (int n = 2; n <= MAX_PRODUCT_EXPONENT; ++n) {
            const double r = integer_power(x, n);
            if (std::fabs(r) < 0x1p-500 || std::fabs(r) > 0x1p+500) continue;  // the library's pow served
            const double e = error_in_ulps(r, x, n);
            worst = std::fmax(worst, e);
            ASSERT_LE(e, ALLOWED_ULPS) << x << "^" << n;
            ASSERT_EQ(std::signbit(r), std::signbit(x) && n % 2 == 1) << x << "^" << n;
            differs_from_pow += r != library_pow(x, n);
        }
    }
    EXPECT_LT(worst, ALLOWED_ULPS);
    // The library's pow is not correctly rounded everywhere either; the two
    // may differ in the last bit, never by more (the bound above).
    EXPECT_LT(differs_from_pow, 200);
}

TEST(IntegerPower, OneChainGivesTheBitsOfEachPowerAlone) {
    const double bases[] = {1.0001, -1.7, 0.55, 9.5, -0.999};
    for (double x : bases) {
        uint64_t wanted = 0;
        for (int k : {2, 3, 5, 8, 13, 21, 34, 55, 63}) wanted |= uint64_t(1) << k;
        double out[9];
        ASSERT_TRUE(power_chain(x, wanted, out)) << x;
        int i = 0;
        for (int k : {2, 3, 5, 8, 13, 21, 34, 55, 63}) EXPECT_EQ(bits_of(out[i++]), bits_of(integer_power(x, k))) << x << "^" << k;
        EXPECT_EQ(out[0], x * x);  // a square from the chain is the product itself
    }
}

TEST(IntegerPower, OutsideTheSafeRangeIsTheLibrarysPow) {
    const struct {
        double x;
        int n;
    } cases[] = {
        {0.0, 3},       {-0.0, 3},     {-0.0, 4},          {INFINITY, 5},     {-INFINITY, 5},     {NAN, 7},
        {1e103, 3},     {-1e103, 3},   {1e-110, 3},        {1e-200, 3},       {4.9e-324, 2},      {2.0, 63},
        {0x1p+8, 63},   {0x1p-9, 63},  {std::pow(DBL_MAX, 1.0 / 49), 49},     {1e7, 49},          {1e-7, 49},
        {std::ldexp(1.0, 500 / 7 + 1), 7},  // just past the safe range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "^" + std::to_string(c.n));
        errno = 0;
        const double expected = library_pow(c.x, c.n);
        const int expected_errno = errno;
        errno = 0;
        const double r = integer_power(c.x, c.n);
        EXPECT_EQ(errno, expected_errno);
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(r));
        } else {
            EXPECT_EQ(bits_of(r), bits_of(expected));
        }
    }
    errno = 0;
}

TEST(IntegerPower, BothEvaluatorsGiveTheSameValuesAndErrorsAtTheEdges) {
    const struct {
        const char* text;
        double x;
        int code;  // an error both must raise, or 0 where only agreement is checked
    } cases[] = {
        {"x^3", 1e103, ERR_VALUE_RANGE},          // overflow
        {"x^49", 1e7, ERR_VALUE_RANGE},
        {"x^3 + x^49", 1e7, ERR_VALUE_RANGE},     // one chain, its highest power overflows
        {"x^49 + 1/(x-x)", 1e7, ERR_VALUE_RANGE}, // the first error in order wins
        {"1/(x-x) + x^49", 1e7, ERR_DIVIDE_BY_ZERO},
        {"x^3", 1e-110, 0},                       // underflow, as the library reports it
        {"x^3 + x^5 + x^60", 0.5, 0},
        {"x^3 + x^5 + x^60", 0.0, 0},
        {"x^3 + x^5 + x^60", -0.0, 0},
        {"x^7 * sin x", 1e50, ERR_VALUE_RANGE},
        {"(x + 1)^7", 3.25, 0},                   // a base that is no variable
        {"(x + 1)^7", 1e50, ERR_VALUE_RANGE},
        {"x^63 - x^2", -1.0000001, 0},
        {"x^64 + x^2.5 + x^-3", 1.3, 0},          // the library's pow
        {"1 + 2x^3 - 3x^4 + 0.5x^5 - 7x^9", 1.3, 0},  // scaled powers summed in one loop
        {"1 + 2x^3 - 3x^4 + 0.5x^5 - 7x^9", -0.0, 0},
        {"1 + 2x^3 - 3x^4 + 0.5x^5 - 7x^9", 1e40, ERR_VALUE_RANGE},
    };
    EqnParser parser;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.x));
        std::unique_ptr<Equation> eq(parser.parse(c.text));
        eq->variables[0]->value = c.x;
        struct Outcome {
            int code = 0;
            std::string text;
            uint64_t bits = 0;
        };
        auto outcome = [](auto evaluate) {
            Outcome o;
            try {
                const double v = evaluate();
                o.bits = std::isnan(v) ? 0x7ff8000000000000ull : bits_of(v);
            } catch (const error_struct& e) {
                o.code = e.code;
                o.text = e.text != nullptr ? e.text : "";
            }
            return o;
        };
        const Outcome compiled = outcome([&] { return eq->evaluate(); });
        const Outcome walked = outcome([&] { return eq->evaluate_node(eq->root); });
        EXPECT_EQ(compiled.code, walked.code);
        EXPECT_EQ(compiled.text, walked.text);
        EXPECT_EQ(compiled.bits, walked.bits);
        if (c.code != 0) {
            EXPECT_EQ(compiled.code, c.code);
        }
    }
}
