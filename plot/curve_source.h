#pragma once
// What a curve was sampled from: copies of its equations with the values
// their variables had when it was plotted, so that the graph window can
// sample the curve again over the part it shows, at any zoom, without
// touching the user's equations.

#include <memory>
#include <optional>

#include "engine/eval/prepared_evaluation.h"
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

    /// `count` points (at least 2) spread evenly over [from, to]. A pole
    /// between two neighbours gets an undefined point between them, so the
    /// curve is not joined across it: for a Cartesian curve a jump of more
    /// than join_limit whose middle value does not lie between its ends (as
    /// for tan x at pi/2), for a polar or parametric one a step longer than
    /// join_limit whose middle point lies further from the step than the
    /// step is long (as for r = 1/(1 - 2 cos t) where 1 - 2 cos t is 0).
    PlotTable sample(double from, double to, int count, double join_limit);

    /// About `count` points over the parts of the variable's range where
    /// the curve passes through the view: where a polar or parametric curve
    /// runs is known only once it is sampled, so a first pass over the whole
    /// range finds those parts and the points go there. The parts are
    /// separated by an undefined point.
    PlotTable sample_visible(const ViewRange& view, int count);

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

    /// Whether the curve has a pole between the points for ta and tb.
    bool is_pole_between(double ta, const PlotPoint& a, double tb, const PlotPoint& b, double join_limit);
};

}  // namespace zym
