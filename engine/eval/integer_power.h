#pragma once
// Powers to a constant integer exponent as compensated products: within a
// safe range of magnitudes they are as accurate as the library's pow (error
// at most 0.5 + 2^-40 units in the last place), and cost a few
// multiplications a step instead of a pow call. Outside that range, and for
// any other exponent, the library's pow serves, with its own reports.
// Engine-internal.

#include <cstdint>

namespace zym {

/// Exponents from 2 to this are computed by the compensated product.
inline constexpr int MAX_PRODUCT_EXPONENT = 63;

/// True for a power node's exponent that integer_power() computes as a product.
inline bool is_product_exponent(double n) {
    return n >= 2.0 && n <= MAX_PRODUCT_EXPONENT && static_cast<double>(static_cast<int>(n)) == n;
}

/// x^n for 2 <= n <= MAX_PRODUCT_EXPONENT. Where |x| and |x^n| lie within
/// [2^-500, 2^500] the result is the compensated product, which never fails;
/// elsewhere (0, infinities, NaN, overflow and underflow included) it is
/// std::pow(x, n), which reports through errno as it does for any exponent.
double integer_power(double x, int n);

/// The powers x^k for every k whose bit is set in `wanted` (bit k for x^k,
/// 2 <= k <= MAX_PRODUCT_EXPONENT), written to out[0], out[1], ... in rising
/// order of k: one product chain for all of them, each result equal to
/// integer_power(x, k). Returns false, writing nothing meaningful, when the
/// highest power or x lies outside the safe range; the caller then computes
/// each one with integer_power().
bool power_chain(double x, uint64_t wanted, double* out);

}  // namespace zym
