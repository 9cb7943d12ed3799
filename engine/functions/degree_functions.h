#pragma once
// The angle functions of an equation in degree mode: the trigonometric
// functions of an angle given in degrees and the inverse functions giving
// degrees. The angle is reduced exactly in degrees (a remainder modulo 360
// and the quadrant), so the multiples of 30, 45 and 90 degrees give their
// exact values (sin 180 is 0, tan 45 is 1, tan 90 is a pole) and every other
// angle is converted to radians in extended precision and rounded once.
// Like the routines they stand for, they report through errno.

#include <cstdint>

#include "engine/functions/function_table.h"

namespace zym {

/// pi/180 and 180/pi, the doubles nearest to them: the factors that the
/// derivatives of the angle functions carry in degree mode.
inline constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
inline constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

double sin_degrees(double x);
double cos_degrees(double x);
/// tan 90 (and every odd multiple of 90) is a pole: ERANGE and infinity.
double tan_degrees(double x);
/// sec, cosec and cot divide by an exact zero at their poles and give
/// infinity without a report, as their radian forms do.
double sec_degrees(double x);
double cosec_degrees(double x);
double cot_degrees(double x);
double arcsin_degrees(double x);
double arccos_degrees(double x);
double arctan_degrees(double x);

/// The degree form of the routine of an angle function's type, or null for
/// every other type.
inline Routine degree_routine(int32_t type) {
    switch (type) {
        case NT_SIN: return sin_degrees;
        case NT_COS: return cos_degrees;
        case NT_TAN: return tan_degrees;
        case NT_SEC: return sec_degrees;
        case NT_COSEC: return cosec_degrees;
        case NT_COT: return cot_degrees;
        case NT_ARCSIN: return arcsin_degrees;
        case NT_ARCCOS: return arccos_degrees;
        case NT_ARCTAN: return arctan_degrees;
        default: return nullptr;
    }
}

}  // namespace zym
