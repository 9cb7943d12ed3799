// The graph command's calculation: sampling the current equation (and, for
// a parametric graph, the second one) into the points of a curve. The
// window shows the points in a graph window.
#include <utility>

#include "engine/print/printer.h"
#include "engine/tree/error.h"
#include "plot/graph_type.h"
#include "plot/curve_source.h"
#include "plot/plot_sampler.h"
#include "workbench/equation_copy.h"
#include "workbench/not_read_records.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace {

/// Whether the two equations have trees of the same text.
bool same_tree(const Equation& a, Equation& b) {
    // `a` is const, so a copy of it is printed. Comparing printed trees shows a change in what a
    // definition means even where both equations have the same text.
    std::unique_ptr<Equation> copy = copy_equation(a);
    return print(*copy) == print(b);
}

}  // namespace

// None tells the caller that there is no new table: no source, no definition involved, the same
// trees as before, or a reading or sampling that failed.
std::optional<PlotTable> Workbench::sample_again(const PlotTable& table, const GraphSettings& settings) {
    if (!table.source) return std::nullopt;
    const CurveSource& source = *table.source;
    const auto uses = [this](const Equation* eq) {
        // The names recorded at the earlier reading catch a definition since removed; testing the
        // text against the present ones catches a definition since added.
        return eq != nullptr && (!eq->defined_names.empty() || uses_definitions(eq->text, definitions_));
    };
    if (!uses(&source.first()) && !uses(source.second())) return std::nullopt;
    const auto read_again = [this](const Equation& copy) -> std::unique_ptr<Equation> {
        ParseOptions options = parse_options(definitions_);
        options.stored_text = true;
        std::unique_ptr<Equation> eq = parser_.parse(copy.text.c_str(), options);
        eq->radians = copy.radians;
        // Values are matched by name because a changed definition may alter which variables the
        // equation has, so positions need not agree.
        copy_values_by_name(copy, *eq);
        return eq;
    };
    try {
        std::unique_ptr<Equation> f = read_again(source.first());
        std::unique_ptr<Equation> g;
        if (source.second() != nullptr && source.second() != &source.first()) g = read_again(*source.second());
        // When both halves of the curve are one equation, f is read once and serves for both.
        Equation* second = source.second() == nullptr ? nullptr : g ? g.get() : f.get();
        // A curve whose equations mean what they meant is left as it is.
        if (same_tree(source.first(), *f) && (g == nullptr || same_tree(*source.second(), *g))) return std::nullopt;
        SampleResult sampled = sample_plot(settings, *f, second, source.first_variable());
        if (sampled.status != SampleStatus::Done) return std::nullopt;
        return std::move(sampled.table);
    } catch (const error_struct&) {
        return std::nullopt;
    }
}

PlotResult Workbench::sample(int variable) {
    PlotResult plot;
    Equation* f = current_equation();
    if (f == nullptr) {
        plot.result = CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
        return plot;
    }
    const GraphSettings& settings = settings_.graph;
    Equation* g = is_parametric(graph_type(settings)) ? equation(second_or_current()) : nullptr;
    // Both equations are checked before sampling; g is null unless the graph is parametric, and
    // the number travels beside the pointer for the refusal text.
    for (const auto& [eq, n] : {std::pair{f, current_}, std::pair{g, second_or_current()}}) {
        if (eq != nullptr && eq->not_read) {
            plot.result = CommandResult::failed(not_read_refusal(n, *eq));
            return plot;
        }
    }
    note_euler_variable(*f, {variable}, plot.result);
    if (g != nullptr && g != f) {
        // The variable is looked up by name in g, and 1 is added to go from index to 1-based
        // number: found at index 0, it is variable 1. With no variable chosen, 0 stays 0.
        const int g_variable = variable > 0 ? matching_variable(*g, f->variable_name(variable)) + 1 : 0;
        note_euler_variable(*g, {g_variable}, plot.result);
    }
    SampleResult sampled = sample_plot(settings, *f, g, variable);
    if (sampled.status == SampleStatus::NoVariable) {
        plot.result = CommandResult::failed(text(workbench_msg::NO_PLOT_VARIABLE));
        return plot;
    }
    if (sampled.status == SampleStatus::Failed) {
        const error_struct& e = sampled.error;
        plot.result.done = false;
        // A failure without an error code has nothing to report: done is false, the notices are
        // emptied, and with no error text record() adds no entry.
        if (e.code == ERR_NONE) plot.result.notices.clear();
        else plot.result.error = error_text(e.code, e.text);
        return plot;
    }
    plot.table = std::move(sampled.table);
    plot.first_text = QString::fromStdString(f->text);
    if (g != nullptr) plot.second_text = QString::fromStdString(g->text);
    return plot;
}

}  // namespace zym
