#pragma once

namespace zym {

// Mathematical functions of the equation language that the C library lacks.
// None raises an engine error: each reports a bad argument (EDOM) or an
// unrepresentable result (ERANGE) through errno and returns a value.

double sf_sec(double x);
double sf_cosec(double x);
double sf_cot(double x);
double sf_arsinh(double x);
double sf_arcosh(double x);
double sf_artanh(double x);
double sf_erf(double x);
double sf_erfc(double x);
double sf_heaviside(double x);
double sf_int(double x);
double sf_frac(double x);
double sf_factorial(double x);
/// Bessel function of the first kind of integer order n.
double sf_bessj(int n, double x);
/// The "C" operator: n!/(r!(n-r)!).
double sf_combinations(double n, double r);
/// The "P" operator: n!/r!.
double sf_factorial_ratio(double n, double r);

}  // namespace zym
