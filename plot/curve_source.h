#pragma once
// What a curve was sampled from: copies of its equations with the values
// their variables had when it was plotted, so that the graph window can
// sample the curve again over the part it shows, at any zoom, without
// touching the user's equations.

#include <memory>
#include <optional>
#include <vector>

#include "engine/eval/prepared_evaluation.h"
#include "plot/adaptive_sampler.h"
#include "plot/graph_type.h"
#include "plot/plot_table.h"
#include "plot/view_range.h"

namespace zym {

class CurveSource {
public:
    /// Copies f and g (g may be f, or null for the types without a second
    /// equation). f_var and g_var are the 0-based positions of the variables
    /// that follow the sampled value, -1 for none. [tmin, tmax] is the
    /// range of the plot variable.
    CurveSource(GraphType type, const Equation& f, const Equation* g, int f_var, int g_var, double tmin,
                double tmax);
    ~CurveSource();
    CurveSource(const CurveSource&) = delete;
    CurveSource& operator=(const CurveSource&) = delete;

    GraphType type() const { return type_; }
    /// The copies, as they were plotted.
    const Equation& first() const { return *f_; }
    const Equation* second() const { return g_; }
    /// The 1-based number of f's variable that follows the sampled value, or 0.
    int first_variable() const;
    double tmin() const { return tmin_; }
    double tmax() const { return tmax_; }

    /// The point for the value t; undefined for any engine error.
    PlotPoint point(double t);

    /// The points for the values in t (out gets one for each); the values
    /// of a one-equation curve are computed in blocks.
    void points(const std::vector<double>& t, std::vector<PlotPoint>& out);

    /// The curve over [from, to] sampled for the grid (adaptive_sampler.h):
    /// `even_points` equally spaced values, halved where it bends or jumps,
    /// poles left unjoined.
    PlotTable sample(double from, double to, const PixelGrid& grid, int even_points);

    /// The curve over the parts of the variable's range where it passes
    /// near the grid's view, about `even_points` even values among them
    /// before halving: where a polar or parametric curve runs is known only
    /// once it is sampled, so a first pass over the whole range finds those
    /// parts. The parts are separated by an undefined point.
    PlotTable sample_visible(const PixelGrid& grid, int even_points);

private:
    GraphType type_;
    std::unique_ptr<Equation> f_;
    std::unique_ptr<Equation> own_g_;
    Equation* g_ = nullptr;  ///< f_, own_g_ or null
    VarRecord* f_var_ = nullptr;
    VarRecord* g_var_ = nullptr;
    // The copies never change, so each is prepared once for every point
    // the window samples again.
    std::optional<PreparedEvaluation> evaluate_f_;
    std::optional<PreparedEvaluation> evaluate_own_g_;
    const PreparedEvaluation* evaluate_g_ = nullptr;
    double tmin_;
    double tmax_;

    void points_in_blocks(const std::vector<double>& t, std::vector<PlotPoint>& out);
};

}  // namespace zym
