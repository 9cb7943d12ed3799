// The compensated product x^n = h + l: each step multiplies h by x, keeps the
// rounding error of that product exactly (a fused multiply-add where the
// processor has one, Dekker's split otherwise; both give the same exact
// error, so the results are the same on every processor) and carries the low
// part l along. After n - 1 steps h + l is x^n within about n^2 2^-106 of
// its value, far below the final rounding of h + l: for n <= 63 the result is
// within 0.5 + 2^-40 units in the last place, as close as a correctly rounded
// pow except within 2^-40 of a halfway case.
//
// The safe range keeps every product, its error and the split far from
// overflow and underflow, so each error term is exact: with |x| and |x^n| in
// [2^-500, 2^500] every power between them is too (they are monotone in n).
//
// This file is compiled without contraction of multiply and add, so the low
// part is rounded the same way whether or not the processor fuses them.
#include "engine/eval/integer_power.h"

#include <cmath>

namespace zym {

namespace {

constexpr double SAFE_LOW = 0x1p-500;
constexpr double SAFE_HIGH = 0x1p+500;

bool in_safe_range(double a) {
    const double m = std::fabs(a);
    return m >= SAFE_LOW && m <= SAFE_HIGH;
}

/// Writes the wanted powers; returns the highest power computed. Inlined
/// into each caller so that the fused multiply-add of the processor that has
/// one is used in place.
template <bool FUSED>
[[gnu::always_inline]] inline double chain(double x, uint64_t wanted, double* out) {
    // Veltkamp's split of x into two halves of 26 bits, done once.
    constexpr double SPLITTER = 134217729.0;  // 2^27 + 1
    const double c = SPLITTER * x;
    const double xh = c - (c - x);
    const double xl = x - xh;
    double h = x;
    double l = 0.0;
    const int highest = 63 - __builtin_clzll(wanted | 1);
    for (int k = 2; k <= highest; ++k) {
        const double p = h * x;
        double e;  // h * x - p, exactly
        if constexpr (FUSED) {
            e = __builtin_fma(h, x, -p);
        } else {
            const double d = SPLITTER * h;
            const double hh = d - (d - h);
            const double hl = h - hh;
            e = ((hh * xh - p) + hh * xl + hl * xh) + hl * xl;
        }
        l = l * x + e;
        h = p;
        if ((wanted >> k & 1) != 0) *out++ = h + l;
    }
    return h;
}

[[gnu::target("fma")]] double chain_fused(double x, uint64_t wanted, double* out) {
    return chain<true>(x, wanted, out);
}

double chain_split(double x, uint64_t wanted, double* out) { return chain<false>(x, wanted, out); }

const bool HAS_FMA = (__builtin_cpu_init(), __builtin_cpu_supports("fma"));

}  // namespace

bool power_chain(double x, uint64_t wanted, double* out) {
    if (!in_safe_range(x)) return false;
    const double highest = HAS_FMA ? chain_fused(x, wanted, out) : chain_split(x, wanted, out);
    return in_safe_range(highest);
}

double integer_power(double x, int n) {
    double value = 0.0;
    if (power_chain(x, uint64_t(1) << n, &value)) return value;
    return std::pow(x, n);
}

}  // namespace zym
