#include "app/graph_windows.h"

#include <QDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>

#include "app/mainwin.h"
#include "app/messages.h"
#include "app/window_placement.h"
#include "graph/graph_pref_dlg.h"
#include "graph/graph_tab_dlg.h"
#include "graph/graph_win.h"
#include "workbench/graph_point_entry.h"

namespace zym {

void GraphWindows::GraphWinDeleter::operator()(GraphWin* window) const { delete window; }

GraphWindows::GraphWindows(Math_Main& window) : main(window), printer_(std::make_unique<QPrinter>()) {}

GraphWindows::~GraphWindows() = default;

GraphWin* GraphWindows::window(int i) const {
    if (i < 0 || i >= count()) return nullptr;
    return windows[static_cast<std::size_t>(i)].get();
}

void GraphWindows::plot_graph() {
    if (!main.may_start(Calculation::plot)) return;
    Workbench& model = main.workbench();
    make_plot(GraphTabDlg::ask(&main, model.settings().graph, model.equations(), model.current(),
                               model.second_or_current(), model.parser()));
}

void GraphWindows::graph_pref() {
    Workbench& model = main.workbench();
    if (auto graph = GraphPrefDlg::ask(&main, model.settings().graph, model.parser())) model.set_graph_settings(*graph);
}

void GraphWindows::make_plot(const PlotRequest& request) {
    Workbench& model = main.workbench();
    PlotResult plot = model.plot(request);
    if (!request.confirmed) return;
    show_plot(std::move(plot));
}

void GraphWindows::show_plot(PlotResult plot) {
    Workbench& model = main.workbench();
    if (!main.show_result(plot.result)) return;
    const GraphSettings& settings = model.settings().graph;
    if (settings.replot && !windows.empty()) {
        windows.back()->add_plot(std::move(plot.table), settings, plot.first_text, plot.second_text);
        return;
    }
    auto* window = new GraphWin(std::move(plot.table), settings, plot.first_text, plot.second_text, printer_.get(),
                                print_program_, "graph", CoordinateFormat{model.settings().sigfig, model.settings().scinot});
    window->set_number(free_number());
    windows.emplace_back(window);
    connect(window, &GraphWin::deleteGraph, this, &GraphWindows::delete_graph);
    connect(window, &GraphWin::point_found, this, [this](const GraphPointFound& found) {
        Workbench& model = main.workbench();
        model.results().add(graph_point_entry(found, model.document_name().value_or(QString())));
    });
    const WindowPlace place =
        place_within(main.screen()->availableGeometry(), window->size(), USUAL_FRAME, main.frameGeometry().center());
    window->resize(place.size);
    window->move(place.frame_at);
    window->show();
    main.update_menus();
}

void GraphWindows::take_definitions() {
    Workbench& model = main.workbench();
    for (auto& window : windows)
        window->sample_again(
            [&model](const PlotTable& table, const GraphSettings& settings) { return model.sample_again(table, settings); });
}

int GraphWindows::free_number() const {
    // The lowest number no open window has, so that numbers stay small and
    // a window keeps its number while it is open.
    for (int n = 1;; ++n)
        if (std::none_of(windows.begin(), windows.end(), [n](const auto& w) { return w->number() == n; })) return n;
}

void GraphWindows::delete_graph(bool close, GraphWin* window) {
    const auto found = std::find_if(windows.begin(), windows.end(),
                                    [window](const auto& w) { return w.get() == window; });
    // Closing a window raises its closeEvent and a second request for the
    // same window: by then it is out of the list and nothing more happens.
    if (found == windows.end()) return;
    GraphWin* taken = found->release();
    windows.erase(found);
    if (close) taken->close();
    // The request may come from the window's own menu, still on the stack:
    // the window is destroyed once control is back in the event loop.
    taken->deleteLater();
    main.update_menus();
}

void GraphWindows::delete_graphs() {
    // Each window leaves the list before it is closed, so its closeEvent
    // finds nothing to delete.
    auto closing = std::move(windows);
    windows.clear();
    for (auto& w : closing) w->close();
    closing.clear();
    main.update_menus();
}

}  // namespace zym
