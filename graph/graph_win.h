#pragma once
// A top-level window that shows one to five curves in one coordinate frame:
// its menus, the status line with the coordinates under the cursor, the
// painting, and the wiring of mouse, wheel and keys to the navigation
// (graph_navigator.h). What it shows is its scene (graph_scene.h), which
// the printer and exported files draw alike (graph_output.h).

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "config/settings.h"
#include "graph/graph_navigator.h"
#include "graph/graph_output.h"
#include "graph/graph_scene.h"
#include "graph/graph_trace.h"
#include "workbench/graph_point_entry.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace zym {

/// How the window writes numbers: the document's number format. The
/// coordinates under the cursor take the figures a pixel tells apart, in
/// the document's notation; `sig_figs` serves the values found on curves.
struct CoordinateFormat {
    int sig_figs = 8;
    bool sci_notation = false;
};

class ValueTableDlg;

class GraphWin : public QWidget {
    Q_OBJECT
public:
    /// A window with its first plot. The legend is made from the texts of
    /// the first and second equation; `print_program`, when not empty, is
    /// run on the printed page.
    GraphWin(PlotTable table, const GraphSettings& settings, const QString& first_text, const QString& second_text,
             QPrinter* printer, const QString& print_program, const char* name, CoordinateFormat format = {});
    ~GraphWin() override;

    /// Adds a curve; false (after the "Too many plots already" box) when
    /// the window is full. The view stays as it is.
    bool add_plot(PlotTable table, const GraphSettings& settings, const QString& first_text,
                  const QString& second_text);

    const GraphScene& scene() const { return scene_; }
    /// Samples again each curve that `again` gives a new table (its
    /// equations use definitions that changed), and shows the present view.
    void sample_again(const std::function<std::optional<PlotTable>(const PlotTable&, const GraphSettings&)>& again);
    GraphNavigator& navigator() { return navigator_; }
    GraphOutput& output() { return output_; }

    /// The size the picture takes in the window: all but the status line.
    QSize canvas_size() const;
    /// The room of the menu bar above the picture.
    int menu_height() const;
    /// The picture's layout on the window's canvas.
    const GraphLayout& layout() const;
    /// The plot area of that layout, found without laying out the rest.
    QRectF layout_area() const;

    /// The window's number, which its title shows ("Graph 2: sin x, cos x").
    int number() const { return number_; }
    void set_number(int n);
    /// The curves as the title names them.
    QString curves_text() const;

    // The tools (graph_win_tools.cpp).
    GraphTrace& trace() { return trace_; }
    /// Starts trace on the first curve (T), or ends it when it is on.
    void toggle_trace();
    /// Looks for the point near the marker; the status line says what came
    /// of it, and a point found is reported by point_found.
    void find_near_marker(CurveFind kind);
    /// The text Copy value puts on the clipboard: the exact value of the
    /// point found last (a root's or meeting's x, an extremum's y), else the
    /// marker's point; empty when trace is off.
    QString value_text() const;
    void copy_value();
    /// Opens the table of values over the visible range, or raises it.
    ValueTableDlg* show_value_table();
    /// The menu of the tools, as the right button and the menu key open it.
    QMenu* tools_menu() const { return tools_menu_; }
    /// The status line's whole text (the line shows it elided in the middle
    /// when the window is narrower).
    QString status_text() const;

public slots:
    /// Delete graph as the menu runs it: asks first, then delete_pressed().
    void ask_delete();
    void delete_pressed();
    void printPlot();
    void export_graph();

signals:
    /// Asks the owner to delete the window; `close` is true when the window
    /// still has to be closed (Delete graph), false when it is closing.
    void deleteGraph(bool close, GraphWin* window);
    /// A point was found near the trace marker.
    void point_found(const zym::GraphPointFound& found);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    GraphScene scene_;
    GraphNavigator navigator_;
    GraphOutput output_;
    CoordinateFormat format_;
    QMenuBar* menubar_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* equal_item_ = nullptr;
    QAction* tic_labels_item_ = nullptr;
    QString status_text_;  ///< the whole status text, before eliding
    QPointF cursor_;
    bool cursor_inside_ = false;
    GraphTrace trace_;
    int number_ = 1;
    QStringList curve_names_;
    QMenu* tools_menu_ = nullptr;
    QPointer<ValueTableDlg> table_;
    /// Where the last press was and with which button, to tell a click
    /// from a drag.
    QPoint press_at_;
    Qt::MouseButton press_button_ = Qt::NoButton;
    /// What the status line says of the last search near the marker.
    QString finding_text_;

    void build_menu();
    void build_view_menu();
    void build_trace_menu();
    /// Arrow keys: the marker while trace is on, else the view.
    void arrow(int right_steps, int up_steps);
    void trace_step(double pixels);
    void trace_curve(int direction);
    /// A click without a drag: the marker goes to the curve under it.
    void clicked(QPoint at, Qt::MouseButton button);
    /// Pans the view so that the marker stays in it.
    void follow_marker();
    void trace_changed();
    QString trace_status() const;
    void draw_marker(QPainter& painter) const;
    void update_title();
    void view_shown();
    void resample();
    void relayout();
    void track_cursor(QPointF at);
    void update_status();
    /// The accessible name and description from the curves and the view.
    void describe();
    /// A number in the document's format.
    QString number(double v) const;
    /// A coordinate with the figures that a pixel of `pixel` units tells apart.
    QString number(double v, double pixel) const;
    /// The size of a pixel of the plot area in data units, across and up.
    QPointF pixel_size() const;
    /// Shows a status text, elided in the middle when the window is narrower.
    void show_status(const QString& text);
    void fit_status();
};

}  // namespace zym
