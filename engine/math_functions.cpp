/*
 * Computes the equation functions that need more than one library call: reciprocal trigonometric
 * and inverse hyperbolic functions, factorials, error functions and Bessel functions. Failures are
 * reported through errno beside a returned value, and nothing here resets errno, so a caller must
 * clear an old report before trusting a new one. The error functions go through the incomplete
 * gamma functions, which pick a series or a continued fraction by the size of x. Bessel orders
 * above 1 are built by recurrence, normally from orders 0 and 1.
 */
#include "engine/math_functions.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

constexpr double INFINITE_VALUE = std::numeric_limits<double>::infinity();

// Factorials small enough to look up; larger ones are multiplied out.
constexpr std::array<double, 13> FACTORIAL_TABLE = {
    1, 1, 2, 6, 24, 120, 720, 5040, 40320, 362880, 3628800, 39916800, 479001600};
// 170! is about 7.3E306, while 171! would exceed the largest double.
constexpr int LARGEST_FINITE_FACTORIAL = 170;

constexpr std::array<double, 6> LANCZOS_COEFFS = {
    76.18009172947146,     -86.50532032941677,     24.01409824083091,
    -1.231739572450155,    0.1208650973866179e-2, -0.5395239384953e-5};

// The series and the continued fraction share this limit on rounds and the relative accuracy at
// which they stop.
constexpr int GAMMA_MAX_ROUNDS = 100;
constexpr double GAMMA_ACCURACY = 3e-7;
// Floor that keeps the continued fraction from dividing by zero.
constexpr double GAMMA_TINY = 1e-30;

// Orders 0 and 1 use a ratio of polynomials in x * x below this size of x, and the asymptotic form
// from it on.
constexpr double BESSEL_SWITCH = 8.0;
// A larger value starts the downward recurrence further above the wanted order, which costs steps
// and gains accuracy.
constexpr double BESSEL_ACCURACY = 40.0;
constexpr double BESSEL_BIG = 1e10;
constexpr double BESSEL_SMALL = 1e-10;

// Coefficients are listed from the constant term upward.
template <std::size_t N>
double horner(const std::array<double, N>& coeffs, double y)
{
    double result = coeffs[N - 1];
    // The index is unsigned, so it is tested before it is decremented: with three coefficients the
    // loop visits 1, then 0, and stops without wrapping.
    for (std::size_t i = N - 1; i-- > 0;)
        result = result * y + coeffs[i];
    return result;
}

constexpr std::array<double, 6> J0_P = {57568490574.0, -13362590354.0, 651619640.7,
                                        -11214424.18,  77392.33017,    -184.9052456};
constexpr std::array<double, 6> J0_Q = {57568490411.0, 1029532985.0, 9494680.718,
                                        59272.64853,   267.8532712,  1.0};
constexpr std::array<double, 5> J0_P1 = {1.0, -0.1098628627e-2, 0.2734510407e-4,
                                         -0.2073370639e-5, 0.2093887211e-6};
constexpr std::array<double, 5> J0_P2 = {-0.1562499995e-1, 0.1430488765e-3, -0.6911147651e-5,
                                         0.7621095161e-6, -0.934935152e-7};
constexpr std::array<double, 6> J1_P = {72362614232.0, -7895059235.0, 242396853.1,
                                        -2972611.439,  15704.48260,   -30.16036606};
constexpr std::array<double, 6> J1_Q = {144725228442.0, 2300535178.0, 18583304.74,
                                        99447.43394,    376.9991397,  1.0};
constexpr std::array<double, 5> J1_P1 = {1.0, 0.183105e-2, -0.3516396496e-4, 0.2457520174e-5,
                                         -0.240337019e-6};
constexpr std::array<double, 5> J1_P2 = {0.04687499995, -0.2002690873e-3, 0.8449199096e-5,
                                         -0.88228987e-6, 0.105787412e-6};

// The factor exp(-x) x^a / Gamma(a) shared by both incomplete gamma evaluations.
double gamma_prefactor(double a, double x)
{
    // Working in logarithms keeps x^a and Gamma(a) from overflowing separately when their quotient
    // is moderate.
    return std::exp(-x + a * std::log(x) - sf_log_gamma(a));
}

bool gamma_arguments_valid(double a, double x)
{
    return !(x < 0.0 || a <= 0.0);
}

// Asymptotic form shared by J0 and J1 beyond the switch point.
template <std::size_t N>
double bessel_asymptotic(double ax, double phase, const std::array<double, N>& p1,
                         const std::array<double, N>& p2)
{
    // Callers pass ax of at least 8, so z and y stay within 0 to 1.
    const double z = BESSEL_SWITCH / ax;
    const double y = z * z;
    const double xx = ax - phase;
    return std::sqrt(0.636619772 / ax) * (std::cos(xx) * horner(p1, y) - z * std::sin(xx) * horner(p2, y));
}

// Each step gets J(j+1) from J(j) and J(j-1); for n = 3 the loop yields J2, then J3. Rounding
// errors stay small only while the order is below ax, which sf_bessj ensures.
double bessj_upward(int n, double ax)
{
    const double tox = 2.0 / ax;
    double bjm = sf_bessj0(ax);
    double bj = sf_bessj1(ax);
    for (int j = 1; j < n; ++j) {
        const double bjp = j * tox * bj - bjm;
        bjm = bj;
        bj = bjp;
    }
    return bj;
}

// Miller's algorithm: recur downward from an even start far above n, then
// normalise by the identity J0 + 2(J2 + J4 + ...) = 1. The start is computed in
// 64 bits so that very large orders cannot overflow.
double bessj_downward(int n, double ax)
{
    const double tox = 2.0 / ax;
    const long long order = n;
    // Halving and doubling makes the start even, as the alternating sum below requires. For n = 2
    // the root of 80 is cut to 8, so the start is 10.
    const long long start =
        2 * ((order + static_cast<long long>(std::sqrt(BESSEL_ACCURACY * static_cast<double>(order)))) / 2);
    bool jsum = false;
    double bjp = 0.0;
    double ans = 0.0;
    double sum = 0.0;
    double bj = 1.0;
    for (long long j = start; j > 0; --j) {
        const double bjm = static_cast<double>(j) * tox * bj - bjp;
        bjp = bj;
        bj = bjm;
        // The recurrence is linear, so scaling all four running values by the same factor prevents
        // overflow and leaves ans / sum unchanged.
        if (std::fabs(bj) > BESSEL_BIG) {
            bj *= BESSEL_SMALL;
            bjp *= BESSEL_SMALL;
            ans *= BESSEL_SMALL;
            sum *= BESSEL_SMALL;
        }
        // After the step bj has order j - 1. The flag skips the first, odd order and then takes
        // every second one, ending with J0 at j = 1.
        if (jsum)
            sum += bj;
        jsum = !jsum;
        // The shift above has moved order j into bjp.
        if (j == order)
            ans = bjp;
    }
    // J0 was added once with the other even orders, so doubling counts it twice and one copy is
    // taken off.
    sum = 2.0 * sum - bj;
    return ans / sum;
}

// "C" and "P" share their argument checks; their codes are the reverse of the
// factorial's, so a misordered pair reads as a value error and a huge n as an
// argument error.
bool operator_arguments_valid(double n, double r, double& result)
{
    // Once this and the next test pass, r and n - r also lie between 0 and 170, so no factorial
    // overflows. Fractions are not tested here; sf_factorial reports them as EDOM.
    if (n < 0.0 || r < 0.0 || n < r) {
        errno = ERANGE;
        result = 0.0;
        return false;
    }
    if (n > LARGEST_FINITE_FACTORIAL) {
        errno = EDOM;
        result = INFINITE_VALUE;
        return false;
    }
    return true;
}

} // namespace

double sf_sec(double x)
{
    return 1.0 / std::cos(x);
}

// A floating-point division by zero sets no errno, so an argument of 0 gives infinity without a
// report.
double sf_cosec(double x)
{
    return 1.0 / std::sin(x);
}

double sf_cot(double x)
{
    return 1.0 / std::tan(x);
}

double sf_arsinh(double x)
{
    return std::log(x + std::sqrt(x * x + 1.0));
}

double sf_arcosh(double x)
{
    // Keeps the square root's operand from going negative; x = 1 itself is allowed and gives 0.
    if (x < 1.0) {
        errno = EDOM;
        return 0.0;
    }
    return std::log(x + std::sqrt(x * x - 1.0));
}

double sf_artanh(double x)
{
    // Both ends are excluded because one of the logarithms would be taken of zero.
    if (x <= -1.0 || x >= 1.0) {
        errno = EDOM;
        return 0.0;
    }
    return 0.5 * std::log(1.0 + x) - 0.5 * std::log(1.0 - x);
}

double sf_erf(double x)
{
    // Squaring loses the sign, so it is restored from erf(-x) = -erf(x).
    return x < 0.0 ? -sf_gamma_p(0.5, x * x) : sf_gamma_p(0.5, x * x);
}

double sf_erfc(double x)
{
    // For positive x the upper function is asked directly: once x * x reaches 1.5 it comes from
    // the fraction, and a tiny tail is not lost by subtracting from 1.
    return x < 0.0 ? 1.0 + sf_gamma_p(0.5, x * x) : sf_gamma_q(0.5, x * x);
}

double sf_heaviside(double x)
{
    // Zero belongs to the upper side, so the step at 0 is already 1.
    return x < 0.0 ? 0.0 : 1.0;
}

double sf_int(double x)
{
    // Truncates toward zero: -2.7 gives -2 here and -0.7 from sf_frac, so the two parts add up to
    // x.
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
    // Infinity passes the whole-number test above and is caught here, before x can be used as a
    // table index.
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

double sf_bessj(int n, double x)
{
    if (n < 0) {
        errno = EDOM;
        return 0.0;
    }
    if (n == 0)
        return sf_bessj0(x);
    if (n == 1)
        return sf_bessj1(x);
    const double ax = std::fabs(x);
    // Both recurrences divide by ax, so zero must return first; every order above 0 is 0 there.
    if (ax == 0.0)
        return 0.0;
    // Upward recurrence is stable only while the order is below ax: for n = 3, x = 5 goes up and x
    // = 2 goes down. Both work on the size of x, so odd orders get their sign back afterwards.
    const double ans = ax > n ? bessj_upward(n, ax) : bessj_downward(n, ax);
    return (x < 0.0 && n % 2 == 1) ? -ans : ans;
}

double sf_combinations(double n, double r)
{
    double rejected = 0.0;
    if (!operator_arguments_valid(n, r, rejected))
        return rejected;
    // For 5 and 2 this is 120 / 2 / 6 = 10.
    return sf_factorial(n) / sf_factorial(r) / sf_factorial(n - r);
}

double sf_factorial_ratio(double n, double r)
{
    double rejected = 0.0;
    if (!operator_arguments_valid(n, r, rejected))
        return rejected;
    // The divisor is r! and not (n - r)!: 5 and 2 give 120 / 2 = 60.
    return sf_factorial(n) / sf_factorial(r);
}

// Lanczos approximation for x above 0. It returns the logarithm because Gamma itself overflows for
// quite modest x. The division by x in the last line turns Gamma(x + 1) into Gamma(x).
double sf_log_gamma(double x)
{
    double tmp = x + 5.5;
    tmp -= (x + 0.5) * std::log(tmp);
    double ser = 1.000000000190015;
    double y = x;
    for (double coeff : LANCZOS_COEFFS) {
        y += 1.0;
        ser += coeff / y;
    }
    return -tmp + std::log(2.5066282746310005 * ser / x);
}

double sf_gamma_p(double a, double x)
{
    if (!gamma_arguments_valid(a, x)) {
        errno = EDOM;
        return 0.0;
    }
    // The series settles quickly below a + 1 and the fraction above it; each gives one of P and Q,
    // and the other is its complement to 1. With a = 0.5, x = 1 takes the series and x = 4 the
    // fraction.
    return x < a + 1.0 ? sf_gamma_series(a, x) : 1.0 - sf_gamma_fraction(a, x);
}

double sf_gamma_q(double a, double x)
{
    if (!gamma_arguments_valid(a, x)) {
        errno = EDOM;
        return 0.0;
    }
    return x < a + 1.0 ? 1.0 - sf_gamma_series(a, x) : sf_gamma_fraction(a, x);
}

double sf_gamma_series(double a, double x)
{
    // Zero is a valid argument with the value 0, so only a negative x is reported.
    if (x <= 0.0) {
        if (x < 0.0)
            errno = EDOM;
        return 0.0;
    }
    double ap = a;
    double del = 1.0 / a;
    double sum = del;
    for (int n = 1; n <= GAMMA_MAX_ROUNDS; ++n) {
        ap += 1.0;
        // Each term is the previous one times x / (a + n), so the terms shrink once a + n exceeds
        // x.
        del *= x / ap;
        sum += del;
        if (std::fabs(del) < std::fabs(sum) * GAMMA_ACCURACY)
            return sum * gamma_prefactor(a, x);
    }
    errno = EDOM;
    return 0.0;
}

// Modified Lentz evaluation of the continued fraction for Q(a, x).
double sf_gamma_fraction(double a, double x)
{
    // Callers come here only with x >= a + 1, so b starts at 2 or more and the first division is
    // sound.
    double b = x + 1.0 - a;
    double c = 1.0 / GAMMA_TINY;
    double d = 1.0 / b;
    double h = d;
    bool converged = false;
    for (int i = 1; i <= GAMMA_MAX_ROUNDS && !converged; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < GAMMA_TINY)
            d = GAMMA_TINY;
        c = b + an / c;
        if (std::fabs(c) < GAMMA_TINY)
            c = GAMMA_TINY;
        d = 1.0 / d;
        const double del = d * c;
        // h is a running product of correction factors, so a factor close to 1 means that further
        // rounds would hardly change it.
        h *= del;
        converged = std::fabs(del - 1.0) < GAMMA_ACCURACY;
    }
    // Unconverged, the value is still the best estimate and is returned with the report.
    if (!converged)
        errno = EDOM;
    return gamma_prefactor(a, x) * h;
}

double sf_bessj0(double x)
{
    const double ax = std::fabs(x);
    if (ax < BESSEL_SWITCH) {
        const double y = x * x;
        return horner(J0_P, y) / horner(J0_Q, y);
    }
    return bessel_asymptotic(ax, 0.785398164, J0_P1, J0_P2);
}

double sf_bessj1(double x)
{
    const double ax = std::fabs(x);
    if (ax < BESSEL_SWITCH) {
        const double y = x * x;
        // The leading x carries the sign of this odd function; the asymptotic branch works on ax
        // and restores it at the end.
        return x * horner(J1_P, y) / horner(J1_Q, y);
    }
    const double ans = bessel_asymptotic(ax, 2.356194491, J1_P1, J1_P2);
    return x < 0.0 ? -ans : ans;
}
