#pragma once
// The graph windows that the main window owns: the Plot Graph and Graph
// Pref commands with their dialogs, the windows that show the workbench's
// curves, Delete graphs, and the deletion of one window when it asks for
// it. The printer and the print program that the windows print with are
// kept here too.

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "workbench/requests.h"
#include "workbench/workbench.h"
class QPrinter;

namespace zym {

class GraphWin;
class Math_Main;

class GraphWindows : public QObject {
    Q_OBJECT
public:
    explicit GraphWindows(Math_Main& window);
    ~GraphWindows() override;

    int count() const { return static_cast<int>(windows.size()); }
    /// Open graph window i (0-based, oldest first), or null.
    GraphWin* window(int i) const;
    QPrinter* printer() const { return printer_.get(); }
    const QString& print_program() const { return print_program_; }
    void set_print_program(const QString& program) { print_program_ = program; }
    /// Shows a plot's result and, when it succeeded, its points in a new or
    /// the last graph window (Plot Graph, and Run again on a Plot row).
    void show_plot(PlotResult plot);
    /// The list's definitions changed: every curve drawn from equations
    /// that use them is sampled again with the new ones. A curve keeps the
    /// copies of its equations as they were plotted, so an edit of the
    /// equation itself leaves the curve as it was drawn.
    void take_definitions();

public slots:
    void plot_graph();
    void graph_pref();
    void delete_graphs();
    /// A window asks to be deleted (closed first when `close`).
    void delete_graph(bool close, GraphWin* window);

private:
    Math_Main& main;
    std::unique_ptr<QPrinter> printer_;
    QString print_program_;  ///< the configured print program, used by graph printing
    struct GraphWinDeleter {
        void operator()(GraphWin* window) const;
    };
    /// Open graph windows, oldest first; the list owns them.
    std::vector<std::unique_ptr<GraphWin, GraphWinDeleter>> windows;
    /// Hands the request to the workbench and, when it was confirmed, the
    /// points to a new or the last graph window.
    void make_plot(const PlotRequest& request);
    /// The number a new window's title shows.
    int free_number() const;
};

}  // namespace zym
