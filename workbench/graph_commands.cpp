// The graph command's calculation: sampling the current equation (and, for
// a parametric graph, the second one) into the points of a curve. The
// window shows the points in a graph window.
#include <utility>

#include "engine/tree/error.h"
#include "plot/graph_type.h"
#include "plot/plot_sampler.h"
#include "workbench/not_read_records.h"
#include "workbench/workbench.h"
#include "workbench/workbench_texts.h"

namespace zym {

PlotResult Workbench::sample(int variable) {
    PlotResult plot;
    Equation* f = current_equation();
    if (f == nullptr) {
        plot.result = CommandResult::failed(text(workbench_msg::NO_EQUATION_SELECTED));
        return plot;
    }
    const GraphSettings& settings = settings_.graph;
    Equation* g = is_parametric(graph_type(settings)) ? equation(second_or_current()) : nullptr;
    for (const auto& [eq, n] : {std::pair{f, current_}, std::pair{g, second_or_current()}}) {
        if (eq != nullptr && eq->not_read) {
            plot.result = CommandResult::failed(not_read_refusal(n, *eq));
            return plot;
        }
    }
    note_euler_variable(*f, {variable}, plot.result);
    if (g != nullptr && g != f) {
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
