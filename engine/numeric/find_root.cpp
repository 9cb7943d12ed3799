// Root finding: a scan of the interval for a sign change, expansion of the
// bracket beyond it, and bisection.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/numeric/find_root.h"
#include "engine/numeric/sweep.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

/// Sub-intervals of the scan for a sign change inside the interval.
constexpr int SCAN_INTERVALS = 50;
/// Attempts to widen the bracket beyond the interval.
constexpr int EXPANSION_STEPS = 50;
constexpr double EXPANSION_FACTOR = 1.6;
/// Halving a finite bracket reaches two adjacent doubles within about 2100
/// steps, so this bound only stops a bracket whose ends are not finite.
constexpr int MAX_BISECTION_STEPS = 2200;

bool sign_change(double f1, double f2) { return f1 * f2 < 0; }
bool same_sign(double f1, double f2) { return f1 * f2 > 0; }

struct Bracket {
    double x1, x2, f1, f2;
};

/// Looks for the first sub-interval, from the lower end up, whose ends have
/// strictly opposite signs; the bracket ends on it, or past the interval.
Bracket scan(Sweep& f, double from, double to) {
    const double dx = (to - from) / SCAN_INTERVALS;
    Bracket b{from, from + dx, 0.0, 0.0};
    for (int i = 0; i < SCAN_INTERVALS; ++i) {
        b.f1 = f(b.x1);
        b.f2 = f(b.x2);
        if (sign_change(b.f1, b.f2)) break;
        b.x1 += dx;
        b.x2 += dx;
    }
    return b;
}

/// Widens the interval on the side whose value is smaller in size until
/// the ends differ in sign.
Bracket expand(Sweep& f, double from, double to) {
    Bracket b{from, to, 0.0, 0.0};
    b.f1 = f(b.x1);
    b.f2 = f(b.x2);
    for (int i = 0; i < EXPANSION_STEPS; ++i) {
        if (sign_change(b.f1, b.f2)) break;
        if (std::fabs(b.f1) < std::fabs(b.f2)) {
            b.x1 += EXPANSION_FACTOR * (b.x1 - b.x2);
            b.f1 = f(b.x1);
        } else {
            b.x2 += EXPANSION_FACTOR * (b.x2 - b.x1);
            b.f2 = f(b.x2);
        }
    }
    if (same_sign(b.f1, b.f2)) throw error_struct(ERR_NO_ROOT);
    return b;
}

/// The point with the smallest value in size met so far.
struct BestPoint {
    double x;
    double f;
    void offer(double x_, double f_) {
        if (std::fabs(f_) < std::fabs(f)) *this = {x_, f_};
    }
};

/// The bracket has shrunk to two adjacent doubles without meeting the
/// accuracy. Where the values there are smaller than at the start the
/// bracket closed in on a root that the equation's rounding keeps from the
/// accuracy: that is said, with the best value found, which the variable
/// keeps. Where they are not smaller the sign changed at a pole or a jump,
/// and there is no root.
[[noreturn]] void report_closed_bracket(Sweep& f, const Bracket& start, const BestPoint& best) {
    if (!(std::fabs(best.f) < std::min(std::fabs(start.f1), std::fabs(start.f2)))) throw error_struct(ERR_NO_ROOT);
    f(best.x);
    char text[120];
    const int n = std::snprintf(text, sizeof text, ACCURACY_NOT_REACHED_FORMAT, best.x, std::fabs(best.f));
    throw error_struct::with_owned_text(ERR_PRECISION, text, n);
}

/// Halves the bracket until the midpoint's value is within the accuracy.
/// Where the midpoints stop moving before that, the search cannot go on and
/// says why instead of looping for ever.
double bisect(Sweep& f, Bracket b, double acc) {
    const Bracket start = b;
    BestPoint best{b.x1, b.f1};
    best.offer(b.x2, b.f2);
    for (int step = 0; step < MAX_BISECTION_STEPS; ++step) {
        const double xm = (b.x2 + b.x1) / 2;
        const double fm = f(xm);
        if (std::fabs(fm) <= acc) return xm;
        best.offer(xm, fm);
        if (xm == b.x1 || xm == b.x2) break;
        if (fm * b.f1 >= 0) {
            b.x1 = xm;
            b.f1 = fm;
        } else {
            b.x2 = xm;
            b.f2 = fm;
        }
    }
    report_closed_bracket(f, start, best);
}

}  // namespace

double find_root(Equation& eq, int var, double from, double to, double accuracy, WorkMonitor* monitor) {
    // At most a few thousand evaluations: not counted beforehand, but the
    // monitor is told of them and can stop the search.
    EvaluationMeter meter(eq, monitor, 0);
    Sweep f(eq, var, &meter);
    // The ends are accepted when strictly within the accuracy, midpoints
    // when at most at it.
    Bracket b{from, to, f(from), 0.0};
    if (std::fabs(b.f1) < accuracy) return from;
    b.f2 = f(to);
    if (std::fabs(b.f2) < accuracy) return to;

    if (same_sign(b.f1, b.f2)) b = scan(f, from, to);
    if (same_sign(b.f1, b.f2)) b = expand(f, from, to);
    // A product of exactly 0 is no sign change, yet it goes on to the
    // bisection from wherever the scan left the bracket.
    return bisect(f, b, accuracy);
}

}  // namespace zym
