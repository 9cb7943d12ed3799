#include "plot/curve_finders.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace zym {

namespace {

/// The share of a golden section: the new point lies this far into the
/// larger part of the bracket.
constexpr double GOLDEN_SHARE = 0.3819660112501051;
/// Golden sections end well after a bracket of any double has shrunk to
/// neighbouring values (about 1600 from 1 to the smallest double).
constexpr int MAX_SECTIONS = 2000;
/// A bracket's dip may deepen this many times its rise as it narrows; a
/// smooth minimum deepens by less than a quarter of it, a pole without
/// bound.
constexpr double MAX_DEEPENING = 10;

/// The values of f at start + j * step, for whole j on both sides of the
/// start, each computed once as the scan reaches it.
class Steps {
public:
    Steps(const RealFunction& f, const SearchSpan& span) : f_(f), span_(span) {}

    bool inside(int j) const {
        const double t = at(j);
        return t >= span_.lo && t <= span_.hi;
    }
    double at(int j) const { return span_.start + j * span_.step; }
    double value(int j) {
        std::vector<double>& side = j >= 0 ? right_ : left_;
        const std::size_t k = static_cast<std::size_t>(j >= 0 ? j : -j);
        while (side.size() <= k) {
            const int n = static_cast<int>(side.size());
            side.push_back(f_(at(j >= 0 ? n : -n)));
        }
        return side[k];
    }

private:
    const RealFunction& f_;
    SearchSpan span_;
    std::vector<double> right_;  ///< j = 0, 1, 2, ...
    std::vector<double> left_;   ///< j = 0, -1, -2, ...
};

bool usable(const SearchSpan& span) {
    return std::isfinite(span.start) && std::isfinite(span.step) && span.step > 0 && span.lo <= span.start &&
           span.start <= span.hi;
}

/// Bisection of [a, b] where f changes sign, down to neighbouring doubles;
/// none when f is undefined inside or grows instead of shrinking (a pole).
std::optional<double> bisect(const RealFunction& f, double a, double fa, double b, double fb) {
    const double limit = std::max(std::fabs(fa), std::fabs(fb));
    for (;;) {
        const double m = a + (b - a) / 2;
        if (!(m > a && m < b)) break;
        const double fm = f(m);
        if (!std::isfinite(fm)) return std::nullopt;
        if (fm == 0) return m;
        if (std::signbit(fm) == std::signbit(fa)) {
            a = m;
            fa = fm;
        } else {
            b = m;
            fb = fm;
        }
    }
    if (std::min(std::fabs(fa), std::fabs(fb)) > limit) return std::nullopt;
    return std::fabs(fa) <= std::fabs(fb) ? a : b;
}

/// The root in the step from j to j + 1, if there is one.
std::optional<double> root_in_step(const RealFunction& f, Steps& steps, int j) {
    if (!steps.inside(j) || !steps.inside(j + 1)) return std::nullopt;
    const double fa = steps.value(j), fb = steps.value(j + 1);
    if (!std::isfinite(fa) || !std::isfinite(fb)) return std::nullopt;
    if (fa == 0) return steps.at(j);
    if (fb == 0) return steps.at(j + 1);
    if (std::signbit(fa) == std::signbit(fb)) return std::nullopt;
    return bisect(f, steps.at(j), fa, steps.at(j + 1), fb);
}

/// Golden sections of the bracket a < b < c with f(b) least, until it
/// stops shrinking; none when f is undefined inside or falls without
/// bound (a pole).
std::optional<double> narrow_minimum(const RealFunction& f, double a, double fa, double b, double fb, double c,
                                     double fc, double step) {
    const double rise = (fa - fb) + (fc - fb);
    const double floor = fb - MAX_DEEPENING * rise - 4 * DBL_EPSILON * std::fabs(fb);
    for (int i = 0; i < MAX_SECTIONS; ++i) {
        if (c - a <= 4 * DBL_EPSILON * std::fabs(b) || c - a <= step * 1e-15) break;
        const double x = c - b > b - a ? b + GOLDEN_SHARE * (c - b) : b - GOLDEN_SHARE * (b - a);
        if (!(x > a && x < c) || x == b) break;
        const double fx = f(x);
        if (!std::isfinite(fx)) return std::nullopt;
        if (fx < fb) {
            (x > b ? a : c) = b;
            b = x;
            fb = fx;
        } else {
            (x > b ? c : a) = x;
        }
    }
    if (fb < floor) return std::nullopt;
    return b;
}

/// The minimum bracketed by the steps j - 1, j, j + 1, if they bracket one.
std::optional<double> minimum_at_step(const RealFunction& f, Steps& steps, int j, double step) {
    if (!steps.inside(j - 1) || !steps.inside(j + 1)) return std::nullopt;
    const double fa = steps.value(j - 1), fb = steps.value(j), fc = steps.value(j + 1);
    if (!std::isfinite(fa) || !std::isfinite(fb) || !std::isfinite(fc)) return std::nullopt;
    if (fb > fa || fb > fc || (fb == fa && fb == fc)) return std::nullopt;
    return narrow_minimum(f, steps.at(j - 1), fa, steps.at(j), fb, steps.at(j + 1), fc, step);
}

}  // namespace

std::optional<double> root_near(const RealFunction& f, const SearchSpan& span) {
    if (!usable(span)) return std::nullopt;
    Steps steps(f, span);
    // The steps in the order of their distance from the start: the one to
    // the right, then the one to the left, and so on outward.
    for (int i = 0; i < MAX_SCAN_STEPS; ++i) {
        if (!steps.inside(i) && !steps.inside(-i)) break;
        if (const auto r = root_in_step(f, steps, i)) return r;
        if (const auto r = root_in_step(f, steps, -i - 1)) return r;
    }
    return std::nullopt;
}

std::optional<double> minimum_near(const RealFunction& f, const SearchSpan& span) {
    if (!usable(span)) return std::nullopt;
    Steps steps(f, span);
    if (const auto m = minimum_at_step(f, steps, 0, span.step)) return m;
    for (int i = 1; i < MAX_SCAN_STEPS; ++i) {
        if (!steps.inside(i) && !steps.inside(-i)) break;
        if (const auto m = minimum_at_step(f, steps, i, span.step)) return m;
        if (const auto m = minimum_at_step(f, steps, -i, span.step)) return m;
    }
    return std::nullopt;
}

std::optional<double> maximum_near(const RealFunction& f, const SearchSpan& span) {
    return minimum_near([&f](double t) { return -f(t); }, span);
}

std::optional<double> intersection_near(const RealFunction& f, const RealFunction& g, const SearchSpan& span) {
    return root_near([&f, &g](double t) { return f(t) - g(t); }, span);
}

}  // namespace zym
