// Numerical integration by the composite Simpson rule: the variable is driven
// through the points and the whole equation evaluated at each. The same
// pass compares the rule with coarser rules on the same points, which
// estimates its error without a single extra evaluation.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/numeric/evaluation_meter.h"
#include "engine/numeric/integrate.h"
#include "engine/numeric/sweep.h"
#include "engine/tree/error.h"

namespace zym {

namespace {

// The error estimate. Simpson's rule with step h on the points 0 .. N
// (N = 2n intervals) is compared with a rule of the same order, exact for
// cubics, that uses only the even points (step 2h). Both err by about
// C h^4 and C (2h)^4, so (S_h - S_2h) / 15 estimates the error of S_h.
// Where the coarse points cannot be paired into Simpson panels of width 4h
// (n odd), three coarse intervals at one end are done by the 3/8 rule with
// step 2h instead, whose error is 36 times Simpson's with step h: there
// the difference is divided by 35.
//
// Two pairings of the coarse points are compared, and the larger estimate
// is kept: A starts its panels at the lower end (for n odd the 3/8 rule
// takes the last six intervals); B starts them at point 6 after a 3/8 rule
// on the first six intervals (for n even a second 3/8 rule takes the last
// six). A pole between two points can make one pairing's difference cancel
// by chance; both at once are far rarer. With two intervals (n = 1) there
// is no coarser rule of the same order and there is no estimate.
//
// Each difference is a sum of weights times values, in units of h/3. In the
// bulk of the range its weights repeat with the point's number modulo 4, so
// the loop only sums the values of each class of points; the first and
// last seven points are corrected to their true weights at the end.
enum class Pairing { from_lower_end, after_head };

/// Simpson's weights of the inner points, by the point's number modulo 2.
constexpr double INNER_WEIGHT[2] = {2, 4};
/// Simpson with step h minus Simpson with step 2h, inside the panels of
/// pairing A and of pairing B, by the point's number modulo 4.
constexpr double BULK_A[4] = {-2, 4, -6, 4};
constexpr double BULK_B[4] = {-6, 4, -2, 4};
/// Simpson with step h minus the 3/8 rule with step 2h, on seven points.
constexpr double THREE_EIGHTHS[7] = {-1.25, 4, -4.75, 4, -4.75, 4, -1.25};
constexpr int64_t EDGE = 7;

double bulk_weight(Pairing p, int64_t j) {
    return (p == Pairing::from_lower_end ? BULK_A : BULK_B)[j & 3] / 15;
}

/// The weight of point j in a run of Simpson panels of width 4h from point
/// `first` to point `end`.
double panels_weight(Pairing p, int64_t j, int64_t first, int64_t end) {
    if (end <= first || j < first || j > end) return 0;
    return j == first || j == end ? -1.0 / 15 : bulk_weight(p, j);
}

/// The weight of point j in a 3/8 section starting at point `first`.
double three_eighths_weight(int64_t j, int64_t first) {
    return j >= first && j < first + EDGE ? THREE_EIGHTHS[j - first] / 35 : 0;
}

/// The true weight of point j in the difference of a pairing, for n >= 2.
double difference_weight(Pairing p, int64_t j, int64_t n) {
    const int64_t last = 2 * n;
    const bool odd = n % 2 == 1;
    if (p == Pairing::after_head && (odd || n >= 6)) {
        const int64_t end = odd ? last : last - 6;
        return three_eighths_weight(j, 0) + panels_weight(p, j, 6, end) +
               (odd ? 0 : three_eighths_weight(j, last - 6));
    }
    if (!odd) return panels_weight(Pairing::from_lower_end, j, 0, last);
    return panels_weight(Pairing::from_lower_end, j, 0, last - 6) + three_eighths_weight(j, last - 6);
}

/// The sums of one Simpson pass, added point by point in increasing order.
class SimpsonSums {
public:
    explicit SimpsonSums(int64_t last) : last_(last) {}

    /// Adds the values at points first .. first + count - 1; `first` is a
    /// multiple of 4.
    void add_block(int64_t first, const double* values, int64_t count) {
        Sums s = sums_;  // a local copy stays in registers through the loop
        const int64_t end = first + count;
        int64_t j = first;
        for (; j < end && (j == 0 || j % 4 != 0); ++j) add_point(s, j, values[j - first]);
        for (; j + 4 <= end && j + 3 < last_; j += 4) add_inner_four(s, j, values + (j - first));
        for (; j < end; ++j) add_point(s, j, values[j - first]);
        if (s.largest_in_four) {
            while (std::fabs(values[s.largest_j - first]) != s.largest) ++s.largest_j;
            s.largest_in_four = false;
        }
        sums_ = s;
        keep_edges(first, values, count);
    }

    double sum() const { return sums_.sum; }
    /// Simpson's sum of |f|: weight 1 at the ends, 2 and 4 inside.
    double magnitude() const {
        return 2 * sums_.size_even + 4 * sums_.size_odd - std::fabs(head_[0]) - std::fabs(value_at_edge(last_));
    }
    int64_t largest_point() const { return sums_.largest_j; }

    /// The estimated error in units of h/3, or NaN for two intervals.
    double estimate() const {
        const int64_t n = last_ / 2;
        if (n < 2) return std::nan("");
        return std::max(std::fabs(difference(Pairing::from_lower_end, n)),
                        std::fabs(difference(Pairing::after_head, n)));
    }

private:
    struct Sums {
        double sum = 0;                    ///< Simpson's sum, in the order of the points
        double by_class[4] = {0, 0, 0, 0};  ///< the values at the points j with j % 4 = 0, 1, 2, 3
        double size_even = 0;              ///< |f| at the even points
        double size_odd = 0;               ///< |f| at the odd points
        double largest = 0;    ///< the largest |f| so far
        int64_t largest_j = 0;  ///< its point, or the first of four points that hold it
        bool largest_in_four = false;
    };
    int64_t last_;
    Sums sums_;
    double head_[EDGE] = {};  ///< the values at points 0 .. 6
    double tail_[EDGE] = {};  ///< the values at points last - 6 .. last

    // The value's sum is formed exactly as the rule has always formed it:
    // the first value, then 4 or 2 times each inner one (a product by a
    // power of two is exact), then the last value.
    void add_point(Sums& s, int64_t j, double v) const {
        if (j == 0) s.sum = v;
        else if (j == last_) s.sum += v;
        else s.sum += INNER_WEIGHT[j % 2] * v;
        s.by_class[j % 4] += v;
        const double size = std::fabs(v);
        (j % 2 == 1 ? s.size_odd : s.size_even) += size;
        if (size > s.largest) {
            s.largest = size;
            s.largest_j = j;
            s.largest_in_four = false;
        }
    }

    /// Four inner points from j, a multiple of 4: no branch on the point's
    /// number, so the other sums are formed while the value's sum waits on
    /// its additions.
    static void add_inner_four(Sums& s, int64_t j, const double* v) {
        s.sum += 2 * v[0];
        s.sum += 4 * v[1];
        s.sum += 2 * v[2];
        s.sum += 4 * v[3];
        for (int i = 0; i < 4; ++i) s.by_class[i] += v[i];
        const double size[4] = {std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[2]), std::fabs(v[3])};
        s.size_even += size[0] + size[2];
        s.size_odd += size[1] + size[3];
        // Which of the four is the largest is found at the end of the block,
        // so that the loop itself does not branch on the values.
        const double largest = std::max(std::max(size[0], size[1]), std::max(size[2], size[3]));
        const bool larger = largest > s.largest;
        s.largest = larger ? largest : s.largest;
        s.largest_j = larger ? j : s.largest_j;
        s.largest_in_four = larger || s.largest_in_four;
    }

    /// Keeps the values at the first and the last seven points.
    void keep_edges(int64_t first, const double* values, int64_t count) {
        for (int64_t j = first; j < std::min(first + count, EDGE); ++j) head_[j] = values[j - first];
        for (int64_t j = std::max(first, last_ - EDGE + 1); j < first + count; ++j)
            tail_[j - (last_ - EDGE + 1)] = values[j - first];
    }

    double value_at_edge(int64_t j) const { return j < EDGE ? head_[j] : tail_[j - (last_ - EDGE + 1)]; }

    /// The difference of a pairing: its bulk weights times the sums by
    /// class, corrected to the true weights at the first and last seven
    /// points (each point once where the two overlap).
    double difference(Pairing p, int64_t n) const {
        double d = 0;
        for (int r = 0; r < 4; ++r) d += bulk_weight(p, r) * sums_.by_class[r];
        const auto correct = [&](int64_t j) { d += (difference_weight(p, j, n) - bulk_weight(p, j)) * value_at_edge(j); };
        for (int64_t j = 0; j < std::min(EDGE, last_ + 1); ++j) correct(j);
        for (int64_t j = std::max(EDGE, last_ - EDGE + 1); j <= last_; ++j) correct(j);
        return d;
    }
};

}  // namespace

// The step gives the size of the intervals only: a negative step is the
// same size. From a greater `from` to a smaller `to` the intervals are
// negative and the integral comes out with the opposite sign, as it should.
// Every point is from + i * h, one multiplication from the start, so a point
// that should be 0 (or any value the grid is meant to reach) is exactly that
// value and a pole there is reported. The points are known in advance, so
// they are evaluated in blocks by one prepared evaluation; the work bound
// keeps their count far below 2^53, so a point's number is exact as a double.
IntegralResult integrate(Equation& eq, int var, const CalcRange& range, WorkMonitor* monitor) {
    double n = std::floor(std::fabs(range_width(range)) / (2 * std::fabs(range.step)));
    if (n == 0) n = 1;
    EvaluationMeter meter(eq, monitor, 2 * n + 1);
    Sweep f(eq, var, &meter);
    const double h = (range.to - range.from) / (2 * n);

    // Weights 1, 4, 2, 4, ..., 2, 4, 1, summed in the order of the points.
    const auto last = static_cast<int64_t>(2 * n);
    const auto point = [&](int64_t j) {
        return j == 0 ? range.from : j == last ? range.to : range.from + static_cast<double>(j) * h;
    };
    constexpr int64_t BLOCK = 256;
    double xs[BLOCK];
    double values[BLOCK];
    SimpsonSums sums(last);
    for (int64_t first = 0; first <= last; first += BLOCK) {
        const int64_t size = std::min(BLOCK, last + 1 - first);
        for (int64_t k = 0; k < size; ++k) xs[k] = point(first + k);
        f.at_points(xs, values, static_cast<std::size_t>(size));
        sums.add_block(first, values, size);
    }
    IntegralResult result;
    result.value = finite_result(sums.sum() * h / 3);
    result.step_used = h;
    result.intervals = last;
    result.error_estimate = sums.estimate() * std::fabs(h) / 3;
    result.scale = sums.magnitude() * std::fabs(h) / 3;
    result.largest_at = point(sums.largest_point());
    return result;
}

}  // namespace zym
