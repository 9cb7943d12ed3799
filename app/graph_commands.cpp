// The window's side of the graph commands: the Plot Graph and Graph Pref
// dialogs, the graph windows that show the workbench's curves, Delete
// graphs, and the deletion of one graph window when it asks for it.
#include <QDialog>
#include <QScreen>

#include <algorithm>

#include "app/mainwin.h"
#include "app/messages.h"
#include "app/window_placement.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "graph/graph_win.h"

void Math_Main::GraphWinDeleter::operator()(GraphWin* window) const { delete window; }

GraphWin* Math_Main::graph_window(int i) const {
    if (i < 0 || i >= graph_count()) return nullptr;
    return graph_windows[static_cast<std::size_t>(i)].get();
}

void Math_Main::plot_graph() {
    if (!may_start(Calculation::plot)) return;
    GraphSettings working = model.settings().graph;
    int second = model.second_or_current();
    int variable = 0;
    GraphTabDlg dialog(&working, model.equations(), &variable, model.current(), &second, &model.parser(),
                       model.log().stream(), "plot_graph", this);
    if (dialog.exec() != QDialog::Accepted) return;
    model.set_graph_settings(working);
    model.set_second_equation(second);
    make_plot(variable);
}

void Math_Main::graph_pref() {
    GraphSettings working = model.settings().graph;
    GraphPrefDlg dialog(&working, &model.parser(), "graph_pref", this);
    if (dialog.exec() == QDialog::Accepted) model.set_graph_settings(working);
}

void Math_Main::make_plot(int variable) {
    PlotResult plot = model.plot(variable);
    if (!show_result(plot.result)) return;
    const GraphSettings& settings = model.settings().graph;
    if (settings.replot && !graph_windows.empty()) {
        graph_windows.back()->add_plot(std::move(plot.table), settings, plot.first_text, plot.second_text);
        return;
    }
    auto* window = new GraphWin(std::move(plot.table), settings, plot.first_text, plot.second_text, printer.get(),
                                print_command, "graph", CoordinateFormat{model.settings().sigfig, model.settings().scinot});
    graph_windows.emplace_back(window);
    connect(window, &GraphWin::deleteGraph, this, &Math_Main::delete_graph);
    const WindowPlace place =
        place_within(screen()->availableGeometry(), window->size(), USUAL_FRAME, frameGeometry().center());
    window->resize(place.size);
    window->move(place.frame_at);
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
