#include "engine/functions/degree_functions.h"

#include <cerrno>
#include <cmath>
#include <limits>

namespace zym {

namespace {

// pi/180 and 180/pi to the 64 bits of the extended type: the conversion
// adds about 2^-64 of relative error, far below the final rounding.
constexpr long double RADIANS_PER_DEGREE_EXTENDED = 0.0174532925199432957692369076848861271344L;
constexpr long double DEGREES_PER_RADIAN_EXTENDED = 57.2957795130823208767981548141051703324L;
constexpr long double HALF_ROOT_3 = 0.866025403784438646763723170752936183471L;
constexpr long double HALF_ROOT_2 = 0.707106781186547524400844362104849039285L;

/// Sine and cosine of an angle, in extended precision.
struct SineCosine {
    long double s;
    long double c;
};

/// Sine and cosine of an angle of at most about 45 degrees in size; 0, 30
/// and 45 degrees exactly (their values to the last bit of the extended
/// type), the others through the radian functions.
SineCosine of_small_angle(double degrees) {
    const double size = std::fabs(degrees);
    const long double sign = degrees < 0.0 ? -1.0L : 1.0L;
    if (size == 0.0) return {degrees, 1.0L};  // keeps the sign of a zero
    if (size == 30.0) return {sign * 0.5L, HALF_ROOT_3};
    if (size == 45.0) return {sign * HALF_ROOT_2, HALF_ROOT_2};
    const long double radians = degrees * RADIANS_PER_DEGREE_EXTENDED;
    return {std::sin(radians), std::cos(radians)};
}

/// Sine and cosine of a finite angle in degrees. The remainder modulo 360
/// is exact, and so is taking off the multiple of 90 nearest to it: the
/// rest is a multiple of the remainder's last bit and no larger than it.
SineCosine of_degrees(double x) {
    const double turn = std::fmod(x, 360.0);
    const double quarters = std::nearbyint(turn / 90.0);
    const SineCosine r = of_small_angle(turn - 90.0 * quarters);
    SineCosine a = r;
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
        case 0: break;
        case 1: a = {r.c, -r.s}; break;
        case 2: a = {-r.s, -r.c}; break;
        default: a = {-r.c, r.s}; break;
    }
    // An exact zero away from the angle 0 is +0, so that the poles of sec,
    // cosec and cot are +infinity whatever the quadrant.
    if (a.s == 0.0L && x != 0.0) a.s = 0.0L;
    if (a.c == 0.0L) a.c = 0.0L;
    return a;
}

/// The value rounded to a double; an exact zero is +0, except that an odd
/// function keeps the sign of a zero argument.
double rounded(long double value, double x, bool odd) {
    if (value == 0.0L) return odd && x == 0.0 ? x : 0.0;
    return static_cast<double>(value);
}

/// Degrees from an angle in radians computed in extended precision.
double to_degrees(long double radians) { return static_cast<double>(radians * DEGREES_PER_RADIAN_EXTENDED); }

}  // namespace

// An infinite or undefined angle goes to the radian routine, which reports
// it as it does in radians.
double sin_degrees(double x) {
    if (!std::isfinite(x)) return std::sin(x);
    return rounded(of_degrees(x).s, x, true);
}

double cos_degrees(double x) {
    if (!std::isfinite(x)) return std::cos(x);
    return rounded(of_degrees(x).c, x, false);
}

double tan_degrees(double x) {
    if (!std::isfinite(x)) return std::tan(x);
    const SineCosine a = of_degrees(x);
    if (a.c == 0.0L) {
        errno = ERANGE;
        return a.s > 0.0L ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    }
    return rounded(a.s / a.c, x, true);
}

double sec_degrees(double x) {
    if (!std::isfinite(x)) return 1.0 / std::cos(x);
    return static_cast<double>(1.0L / of_degrees(x).c);
}

double cosec_degrees(double x) {
    if (!std::isfinite(x)) return 1.0 / std::sin(x);
    return static_cast<double>(1.0L / of_degrees(x).s);
}

double cot_degrees(double x) {
    if (!std::isfinite(x)) return 1.0 / std::tan(x);
    const SineCosine a = of_degrees(x);
    return rounded(a.c / a.s, x, true);
}

// The inverse functions are exact where the angle is a multiple of 30 or 45
// degrees with an exact double as its sine, cosine or tangent; elsewhere
// the radian angle is computed in extended precision and converted once.
// An argument outside the domain goes to the radian routine for its report.
double arcsin_degrees(double x) {
    if (!(std::fabs(x) <= 1.0)) return std::asin(x);
    if (std::fabs(x) == 1.0) return std::copysign(90.0, x);
    if (std::fabs(x) == 0.5) return std::copysign(30.0, x);
    if (x == 0.0) return x;
    return to_degrees(std::asin(static_cast<long double>(x)));
}

double arccos_degrees(double x) {
    if (!(std::fabs(x) <= 1.0)) return std::acos(x);
    if (x == 1.0) return 0.0;
    if (x == 0.5) return 60.0;
    if (x == 0.0) return 90.0;
    if (x == -0.5) return 120.0;
    if (x == -1.0) return 180.0;
    return to_degrees(std::acos(static_cast<long double>(x)));
}

double arctan_degrees(double x) {
    if (std::isnan(x)) return std::atan(x);
    if (std::isinf(x)) return std::copysign(90.0, x);
    if (std::fabs(x) == 1.0) return std::copysign(45.0, x);
    if (x == 0.0) return x;
    return to_degrees(std::atan(static_cast<long double>(x)));
}

}  // namespace zym
