#include "engine/functions/math_functions.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

namespace zym {

namespace {

constexpr double INFINITE_VALUE = std::numeric_limits<double>::infinity();

// Factorials small enough to look up; larger ones are multiplied out.
constexpr std::array<double, 13> FACTORIAL_TABLE = {
    1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600};
constexpr int LARGEST_FINITE_FACTORIAL = 170;

// Runs a C library routine whose result is bounded, so that its only
// possible report is an underflow: the value is then the nearest double (0 or
// a subnormal number), which is the right answer and no fault, so the report
// is dropped and errno keeps what it held before.
template <class Call>
double ignoring_underflow(Call routine)
{
    const int saved = errno;
    const double value = routine();
    errno = saved;
    return value;
}

// Beyond this argument the asymptotic expansion of Jn has its terms below
// 2^-11 of each other, so eight of them give the value to the last digit.
double bessel_asymptotic_start(int n)
{
    const double order = n;
    return std::ldexp(order * order, 10);
}

// Hankel's expansion: Jn(x) = sqrt(2 / (pi x)) (P cos(chi) - Q sin(chi)) with
// chi = x - (2n + 1) pi / 4, P = t0 - t2 + t4 - ..., Q = t1 - t3 + ..., and
// t_k = t_(k-1) (4n^2 - (2k - 1)^2) / (8 k x). The phase (2n + 1) pi / 4 is an
// odd multiple of pi / 4, so cos(chi) and sin(chi) come from the exactly
// reduced cos(x) and sin(x) with signs only, however large x is.
double bessel_asymptotic(int n, double x)
{
    const double ax = std::fabs(x);
    const double order = n;
    const double mu = 4.0 * order * order;
    double p = 1.0;
    double q = 0.0;
    double term = 1.0;
    for (int k = 1; k <= 8; ++k) {
        const double odd = 2.0 * k - 1.0;
        term *= (mu - odd * odd) / (8.0 * k * ax);
        const double sign = (k / 2) % 2 == 0 ? 1.0 : -1.0;
        if (k % 2 == 1)
            q += sign * term;
        else
            p += sign * term;
    }
    // (2n + 1) mod 8 is 1, 3, 5 or 7: the signs of cos and sin of the phase.
    static constexpr double COS_SIGN[4] = {1.0, -1.0, -1.0, 1.0};
    static constexpr double SIN_SIGN[4] = {1.0, 1.0, -1.0, -1.0};
    const int octant = ((2 * n + 1) % 8) / 2;
    const double c = std::cos(ax);
    const double s = std::sin(ax);
    const double cos_chi = (COS_SIGN[octant] * c + SIN_SIGN[octant] * s) * std::numbers::sqrt2 / 2.0;
    const double sin_chi = (COS_SIGN[octant] * s - SIN_SIGN[octant] * c) * std::numbers::sqrt2 / 2.0;
    const double value = std::sqrt(2.0 / (std::numbers::pi * ax)) * (p * cos_chi - q * sin_chi);
    // Jn(-x) = (-1)^n Jn(x)
    return (x < 0.0 && n % 2 == 1) ? -value : value;
}

// "C" and "P" share their argument checks; a misordered or negative pair
// reads as a value error, an operand that is not a whole number as an
// argument error.
bool operator_arguments_valid(double n, double r, double& result)
{
    if (n < 0.0 || r < 0.0 || n < r) {
        errno = ERANGE;
        result = 0.0;
        return false;
    }
    // The negated comparisons also catch NaN; an infinite operand has no
    // count of choices either.
    if (!(std::floor(n) == n && std::floor(r) == r) || !std::isfinite(n)) {
        errno = EDOM;
        result = 0.0;
        return false;
    }
    return true;
}

// Integers below this are exact doubles; a product that stays below it is
// computed exactly in integers.
constexpr double EXACT_INTEGER_LIMIT = 9007199254740992.0; // 2^53

// A product of `count` consecutive factors, first * (first + 1) * ..., each
// step divided by the step's number when `divide` is set (the running value
// is then C(first - 1 + i, i), a whole number at every step). In integers it
// is exact; it returns false once the value reaches 2^53, beyond which it
// would not be exact as a double anyway.
bool exact_product(double first, double count, bool divide, double& result)
{
    if (first + count > EXACT_INTEGER_LIMIT)
        return count == 0.0 ? (result = 1.0, true) : false;
    using Wide = unsigned __int128;
    const auto limit = static_cast<Wide>(EXACT_INTEGER_LIMIT);
    const auto start = static_cast<Wide>(first);
    const auto steps = static_cast<uint64_t>(count);
    Wide value = 1;
    for (uint64_t i = 0; i < steps; ++i) {
        // value < 2^53 and the factor < 2^54, so the product fits.
        value *= start + i;
        if (divide)
            value /= i + 1;
        if (value >= limit)
            return false;
    }
    result = static_cast<double>(value);
    return true;
}

// The same product in extended precision, where the running value cannot
// overflow: the result is then rounded once, and is infinite (a range
// report) only when the true value lies beyond the doubles.
double extended_product(double first, double count, bool divide)
{
    long double value = 1.0L;
    const long double start = first;
    for (double i = 0.0; i < count; i += 1.0) {
        value *= start + i;
        if (divide)
            value /= i + 1.0;
    }
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded))
        errno = ERANGE;
    return rounded;
}

double consecutive_product(double first, double count, bool divide)
{
    double exact = 0.0;
    if (exact_product(first, count, divide, exact))
        return exact;
    return extended_product(first, count, divide);
}

// C(n, k) and n!/r! are at least 2^k and (n - r)! (every factor past the
// first is 2 or more), so a longer product than these has no finite value
// and is not run.
constexpr double LONGEST_FINITE_BINOMIAL_SIDE = 1100.0;
constexpr double LONGEST_FINITE_FACTORIAL_RATIO = 180.0;

} // namespace} // namespace

double sf_sec(double x)
{
    return 1.0 / std::cos(x);
}

double sf_cosec(double x)
{
    return 1.0 / std::sin(x);
}

double sf_cot(double x)
{
    return 1.0 / std::tan(x);
}

// The C library's inverse hyperbolic functions keep full precision over the
// whole range of doubles: ln(x + sqrt(x*x + 1)) loses every digit to
// cancellation for large negative x and overflows in x*x beyond 1E154.
double sf_arsinh(double x)
{
    return std::asinh(x);
}

double sf_arcosh(double x)
{
    if (x < 1.0) {
        errno = EDOM;
        return 0.0;
    }
    return std::acosh(x);
}

double sf_artanh(double x)
{
    if (x <= -1.0 || x >= 1.0) {
        errno = EDOM;
        return 0.0;
    }
    return std::atanh(x);
}

// Both are correct to the last digits over the whole range; erfc beyond
// about 27.2 is smaller than the smallest double and is 0 without a report.
double sf_erf(double x)
{
    return ignoring_underflow([x] { return std::erf(x); });
}

double sf_erfc(double x)
{
    return ignoring_underflow([x] { return std::erfc(x); });
}

double sf_heaviside(double x)
{
    return x < 0.0 ? 0.0 : 1.0;
}

double sf_int(double x)
{
    double whole = 0.0;
    std::modf(x, &whole);
    return whole;
}

double sf_frac(double x)
{
    double whole = 0.0;
    return std::modf(x, &whole);
}

double sf_factorial(double x)
{
    // The negated comparison also catches NaN.
    if (x < 0.0 || !(std::floor(x) == x)) {
        errno = EDOM;
        return 0.0;
    }
    if (x > LARGEST_FINITE_FACTORIAL) {
        errno = ERANGE;
        return INFINITE_VALUE;
    }
    if (x < static_cast<double>(FACTORIAL_TABLE.size()))
        return FACTORIAL_TABLE[static_cast<std::size_t>(x)];
    double product = 1.0;
    for (double i = 1.0; i <= x; i += 1.0)
        product *= i;
    return product;
}

// The C library's Jn is accurate to a few units in the last place, exact at
// 0 (J0(0) = 1), and its recurrence is scaled so that it cannot overflow;
// where the value is below the smallest double it is 0. |Jn(x)| <= 1, so an
// underflow is the only report it can make. Far beyond the order its upward
// recurrence adds terms below the last digit and drops the phase correction
// (about n^2 / 2x), so there the asymptotic expansion serves instead.
double sf_bessj(int n, double x)
{
    if (n < 0) {
        errno = EDOM;
        return 0.0;
    }
    if (n >= 2 && std::fabs(x) >= bessel_asymptotic_start(n))
        return bessel_asymptotic(n, x);
    return ignoring_underflow([n, x] { return ::jn(n, x); });
}

// The product over the shorter side, k = min(r, n - r): C(n, k) =
// (n-k+1)/1 * (n-k+2)/2 * ... * n/k. No factorial is formed, so every
// result that is a double is returned, exactly when it is an integer below
// 2^53. n - r is exact when it is the shorter side (r >= n/2).
double sf_combinations(double n, double r)
{
    double rejected = 0.0;
    if (!operator_arguments_valid(n, r, rejected))
        return rejected;
    const double k = std::fmin(r, n - r);
    if (k > LONGEST_FINITE_BINOMIAL_SIDE) {
        errno = ERANGE;
        return INFINITE_VALUE;
    }
    return consecutive_product(n - k + 1.0, k, true);
}

// n!/r! = (r+1) * (r+2) * ... * n.
double sf_factorial_ratio(double n, double r)
{
    double rejected = 0.0;
    if (!operator_arguments_valid(n, r, rejected))
        return rejected;
    const double count = n - r;
    if (count > LONGEST_FINITE_FACTORIAL_RATIO) {
        errno = ERANGE;
        return INFINITE_VALUE;
    }
    return consecutive_product(r + 1.0, count, false);
}

}  // namespace zym
