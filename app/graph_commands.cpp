// The graph commands of the main window: Plot Graph, Graph Pref, Delete
// graphs, and the deletion of one graph window when it asks for it.
#include <QDialog>

#include <algorithm>

#include "app/mainwin.h"
#include "app/messages.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "graph/graph_texts.h"
#include "graph/graph_win.h"
#include "plot/plot_sampler.h"

void Math_Main::GraphWinDeleter::operator()(GraphWin* window) const { delete window; }

GraphWin* Math_Main::graph_window(int i) const {
    if (i < 0 || i >= graph_count()) return nullptr;
    return graph_windows[static_cast<std::size_t>(i)].get();
}

void Math_Main::plot_graph() {
    if (current_equation() == nullptr) return;
    int second = second_equation != 0 ? second_equation : current;
    int variable = 0;
    GraphTabDlg dialog(&doc_settings.graph, equations, &variable, current, &second, &parser, log.stream(),
                       "plot_graph", this);
    if (dialog.exec() != QDialog::Accepted) return;
    second_equation = second;
    make_plot(variable);
}

void Math_Main::graph_pref() {
    GraphPrefDlg dialog(&doc_settings.graph, &parser, "graph_pref", this);
    dialog.exec();
}

void Math_Main::make_plot(int variable) {
    Equation* f = equation(current);
    if (f == nullptr) return;
    const GraphSettings& settings = doc_settings.graph;
    Equation* g = nullptr;
    if (is_parametric(graph_type(settings))) {
        g = equation(second_equation);
        if (g == nullptr) g = f;
    }
    SampleResult result = sample_plot(settings, *f, g, variable);
    if (result.status == SampleStatus::NoVariable) {
        show_message(msg::ERROR_CAPTION, QString::fromUtf8(graph_msg::NO_PLOT_VARIABLE));
        return;
    }
    if (result.status == SampleStatus::Failed) {
        show_error(result.error.code, result.error.text, result.error.text_owned);
        return;
    }
    const QString first_text = QString::fromStdString(f->text);
    const QString second_text = g != nullptr ? QString::fromStdString(g->text) : QString();
    if (settings.replot && !graph_windows.empty()) {
        graph_windows.back()->add_plot(std::move(result.table), settings, first_text, second_text);
        return;
    }
    auto* window = new GraphWin(std::move(result.table), settings, first_text, second_text, printer.get(),
                                print_command, "graph", CoordinateFormat{doc_settings.sigfig, doc_settings.scinot});
    graph_windows.emplace_back(window);
    connect(window, &GraphWin::deleteGraph, this, &Math_Main::delete_graph);
    window->show();
    update_graph_items();
}

void Math_Main::delete_graph(bool close, GraphWin* window) {
    const auto found = std::find_if(graph_windows.begin(), graph_windows.end(),
                                    [window](const auto& w) { return w.get() == window; });
    // Closing a window raises its closeEvent and a second request for the
    // same window: by then it is out of the list and nothing more happens.
    if (found == graph_windows.end()) return;
    GraphWin* taken = found->release();
    graph_windows.erase(found);
    if (close) taken->close();
    // The request may come from the window's own menu, still on the stack:
    // the window is destroyed once control is back in the event loop.
    taken->deleteLater();
    update_graph_items();
}

void Math_Main::delete_graphs() {
    // Each window leaves the list before it is closed, so its closeEvent
    // finds nothing to delete.
    auto windows = std::move(graph_windows);
    graph_windows.clear();
    for (auto& w : windows) w->close();
    windows.clear();
    update_graph_items();
}

void Math_Main::update_graph_items() {
    if (delete_graphs_item != nullptr) delete_graphs_item->setEnabled(!graph_windows.empty());
}
