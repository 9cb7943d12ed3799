#include "plot/adaptive_sampler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zym {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// Pixels outside the area within which a step still counts as drawn.
constexpr long double EDGE_MARGIN = 2;
/// The share of a step's length beyond which one half carries it: a jump.
constexpr long double JUMP_SHARE = 0.8L;

/// A point in pixels of the grid; long double holds every value the
/// mapping forms from finite doubles, the ends of the doubles included.
struct Pixel {
    long double x = 0;
    long double y = 0;
    bool defined = false;
};

class PixelMap {
public:
    explicit PixelMap(const PixelGrid& grid)
        : xmin_(grid.view.xmin), ymax_(grid.view.ymax),
          sx_(grid.width / (static_cast<long double>(grid.view.xmax) - grid.view.xmin)),
          sy_(grid.height / (static_cast<long double>(grid.view.ymax) - grid.view.ymin)), width_(grid.width),
          height_(grid.height) {}

    Pixel operator()(const PlotPoint& p) const {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return {};
        return {(p.x - xmin_) * sx_, (ymax_ - p.y) * sy_, true};
    }
    long double width() const { return width_; }
    long double height() const { return height_; }

private:
    long double xmin_, ymax_, sx_, sy_, width_, height_;
};

long double distance(const Pixel& a, const Pixel& b) { return std::hypot(b.x - a.x, b.y - a.y); }

/// How far m lies from the straight step from a to b.
long double distance_from_step(const Pixel& m, const Pixel& a, const Pixel& b) {
    const long double dx = b.x - a.x, dy = b.y - a.y;
    const long double length2 = dx * dx + dy * dy;
    if (length2 == 0) return distance(m, a);
    const long double along = std::clamp(((m.x - a.x) * dx + (m.y - a.y) * dy) / length2, 0.0L, 1.0L);
    return std::hypot(m.x - (a.x + along * dx), m.y - (a.y + along * dy));
}

/// Whether every defined one of the points lies beyond the same edge of
/// the area: then the curve between them draws nothing there.
bool beyond_one_edge(std::initializer_list<Pixel> points, const PixelMap& map) {
    const auto all = [&](auto beyond) {
        return std::all_of(points.begin(), points.end(), [&](const Pixel& p) { return !p.defined || beyond(p); });
    };
    return all([](const Pixel& p) { return p.x < -EDGE_MARGIN; }) ||
           all([&](const Pixel& p) { return p.x > map.width() + EDGE_MARGIN; }) ||
           all([](const Pixel& p) { return p.y < -EDGE_MARGIN; }) ||
           all([&](const Pixel& p) { return p.y > map.height() + EDGE_MARGIN; });
}

/// What becomes of one step after its middle is known.
enum class Verdict {
    Done,   ///< drawn straight, or not at all
    Halve,  ///< the middle goes in and both halves are looked at again
    Keep,   ///< the middle goes in, the halves are final
    Break,  ///< a pole or a jump: an undefined point goes between the ends
};

struct Judgement {
    Verdict verdict = Verdict::Done;
    long double priority = 0;  ///< which halvings the bound keeps first
};

/// Whether one half of the step carries nearly all of its length: the
/// curve runs off beyond one end (a pole) or changes at one place (a
/// jump). A bend, however sharp, shares the step between its halves.
bool jumps(const Pixel& a, const Pixel& m, const Pixel& b) {
    const long double length = distance(a, b);
    return length > JUMP_PIXELS && std::max(distance(a, m), distance(m, b)) > JUMP_SHARE * length;
}

/// The step from a to b with its middle m, at the last pass or not.
Judgement judge(const Pixel& a, const Pixel& m, const Pixel& b, bool last, const PixelMap& map) {
    constexpr long double EDGE = std::numeric_limits<long double>::max();
    if (!a.defined && !b.defined) {
        // A defined stretch narrower than the step.
        if (!m.defined) return {};
        return {last ? Verdict::Keep : Verdict::Halve, EDGE};
    }
    if (a.defined != b.defined) {
        // The edge of where the curve is defined: halved toward it.
        if (beyond_one_edge({a, m, b}, map)) return {};
        return {last ? Verdict::Keep : Verdict::Halve, EDGE};
    }
    if (!m.defined) return {last ? Verdict::Keep : Verdict::Halve, EDGE};
    if (beyond_one_edge({a, m, b}, map)) return {};
    const long double bend = distance_from_step(m, a, b);
    const bool jump = jumps(a, m, b);
    if (!(bend > BEND_PIXELS) && !jump) return {};
    if (last) return {jump ? Verdict::Break : Verdict::Done, 0};
    return {Verdict::Halve, std::max(bend, distance(a, b))};
}

/// A step left bending because the bound was reached is taken for a pole
/// when it jumps across more than the whole area.
bool looks_like_pole(const Pixel& a, const Pixel& m, const Pixel& b, const PixelMap& map) {
    if (!a.defined || !b.defined || !m.defined) return false;
    return distance(a, b) > std::max(map.width(), map.height()) && jumps(a, m, b);
}

/// A step of the curve between two neighbouring points.
struct Step {
    bool open = true;       ///< to be looked at in the next pass
    bool broken = false;    ///< not joined: an undefined point follows its start
    double middle_t = 0;    ///< the middle while a pass decides
    PlotPoint middle;
    Judgement judgement;
};

class Sampler {
public:
    Sampler(const PointsAt& points_at, const PixelGrid& grid, int max_points)
        : points_at_(points_at), map_(grid), max_points_(max_points) {}

    PlotTable run(double from, double to, int even_points) {
        even_grid(from, to, even_points);
        for (int pass = 0; pass <= MAX_HALVINGS; ++pass)
            if (!halve_once(pass == MAX_HALVINGS)) break;
        return table();
    }

private:
    const PointsAt& points_at_;
    PixelMap map_;
    std::size_t max_points_;
    std::vector<double> t_;
    std::vector<PlotPoint> points_;
    std::vector<Pixel> pixels_;
    std::vector<Step> steps_;  ///< steps_[i] runs from point i to point i + 1

    void even_grid(double from, double to, int count) {
        t_.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) t_[static_cast<std::size_t>(i)] = even_value(from, to, i, count);
        points_at_(t_, points_);
        points_.resize(t_.size(), PlotPoint{NaN, NaN});
        pixels_.clear();
        for (const PlotPoint& p : points_) pixels_.push_back(map_(p));
        steps_.assign(t_.size() - 1, Step());
    }

    /// One pass over the open steps; false when none was halved.
    bool halve_once(bool last) {
        std::vector<std::size_t> open;
        std::vector<double> middles;
        for (std::size_t i = 0; i < steps_.size(); ++i)
            if (steps_[i].open) {
                open.push_back(i);
                middles.push_back(t_[i] / 2 + t_[i + 1] / 2);
            }
        if (open.empty()) return false;
        std::vector<PlotPoint> values;
        points_at_(middles, values);
        values.resize(middles.size(), PlotPoint{NaN, NaN});
        std::vector<std::size_t> growing;
        for (std::size_t k = 0; k < open.size(); ++k) {
            Step& s = steps_[open[k]];
            s.open = false;
            s.middle_t = middles[k];
            s.middle = values[k];
            s.judgement = judge(pixels_[open[k]], map_(values[k]), pixels_[open[k] + 1], last, map_);
            if (s.judgement.verdict == Verdict::Break) s.broken = true;
            if (s.judgement.verdict == Verdict::Halve || s.judgement.verdict == Verdict::Keep)
                growing.push_back(open[k]);
        }
        keep_within_bound(growing);
        if (growing.empty()) return false;
        insert_middles(growing);
        return true;
    }

    /// Leaves in `growing` only as many steps as the bound has room for,
    /// the most bent first; a step refused that looks like a pole breaks.
    void keep_within_bound(std::vector<std::size_t>& growing) {
        const std::size_t room = max_points_ > points_.size() ? max_points_ - points_.size() : 0;
        if (growing.size() <= room) return;
        const auto more_bent = [&](std::size_t a, std::size_t b) {
            return steps_[a].judgement.priority > steps_[b].judgement.priority;
        };
        std::nth_element(growing.begin(), growing.begin() + static_cast<std::ptrdiff_t>(room), growing.end(),
                         more_bent);
        for (auto i = growing.begin() + static_cast<std::ptrdiff_t>(room); i != growing.end(); ++i) {
            Step& s = steps_[*i];
            s.broken = looks_like_pole(pixels_[*i], map_(s.middle), pixels_[*i + 1], map_);
        }
        growing.resize(room);
        std::sort(growing.begin(), growing.end());
    }

    /// Puts the middles of the growing steps (in order) between their ends.
    void insert_middles(const std::vector<std::size_t>& growing) {
        std::vector<double> t;
        std::vector<PlotPoint> points;
        std::vector<Pixel> pixels;
        std::vector<Step> steps;
        const std::size_t size = t_.size() + growing.size();
        t.reserve(size);
        points.reserve(size);
        pixels.reserve(size);
        steps.reserve(size - 1);
        std::size_t next = 0;
        for (std::size_t i = 0; i < t_.size(); ++i) {
            t.push_back(t_[i]);
            points.push_back(points_[i]);
            pixels.push_back(pixels_[i]);
            if (i + 1 == t_.size()) break;
            Step s = steps_[i];
            if (next < growing.size() && growing[next] == i) {
                ++next;
                const bool again = s.judgement.verdict == Verdict::Halve;
                t.push_back(s.middle_t);
                points.push_back(s.middle);
                pixels.push_back(map_(s.middle));
                Step half;
                half.open = again;
                steps.push_back(half);
                steps.push_back(half);
                continue;
            }
            steps.push_back(s);
        }
        t_.swap(t);
        points_.swap(points);
        pixels_.swap(pixels);
        steps_.swap(steps);
    }

    PlotTable table() const {
        PlotTable out;
        out.points.reserve(points_.size() + 8);
        for (std::size_t i = 0; i < points_.size(); ++i) {
            out.points.push_back(points_[i]);
            if (is_undefined(points_[i])) out.undefined = true;
            if (i < steps_.size() && steps_[i].broken) {
                out.points.push_back({NaN, NaN});
                out.undefined = true;
            }
        }
        return out;
    }
};

}  // namespace

double even_value(double from, double to, int i, int count) {
    if (i >= count - 1) return to;
    const double step = (to - from) / (count - 1);
    if (std::isfinite(step)) return from + i * step;
    const double w = static_cast<double>(i) / (count - 1);
    return from * (1 - w) + to * w;
}

PlotTable sample_adaptive(const PointsAt& points_at, double from, double to, const PixelGrid& grid, int even_points,
                          int max_points) {
    even_points = std::max(even_points, 2);
    if (!std::isfinite(from) || !std::isfinite(to) || !(grid.width > 0) || !(grid.height > 0)) return PlotTable();
    Sampler sampler(points_at, grid, std::max(max_points, even_points));
    return sampler.run(from, to, even_points);
}

}  // namespace zym
