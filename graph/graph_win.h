#pragma once
// A top-level window that shows one to five curves in one coordinate frame:
// its menus, the status line with the coordinates under the cursor, the
// painting, and the wiring of mouse, wheel and keys to the navigation
// (graph_navigator.h). What it shows is its scene (graph_scene.h), which
// the printer and exported files draw alike (graph_output.h).

#include <QString>
#include <QWidget>

#include "config/settings.h"
#include "graph/graph_navigator.h"
#include "graph/graph_output.h"
#include "graph/graph_scene.h"

class QAction;
class QLabel;
class QMenuBar;

namespace zym {

/// How the status line writes numbers: the document's number format.
struct CoordinateFormat {
    int sig_figs = 8;
    bool sci_notation = false;
};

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
    GraphNavigator& navigator() { return navigator_; }
    GraphOutput& output() { return output_; }

    /// The size the picture takes in the window: all but the status line.
    QSize canvas_size() const;
    /// The room of the menu bar above the picture.
    int menu_height() const;
    /// The picture's layout on the window's canvas.
    const GraphLayout& layout() const;

public slots:
    void delete_pressed();
    void printPlot();
    void export_graph();

signals:
    /// Asks the owner to delete the window; `close` is true when the window
    /// still has to be closed (Delete graph), false when it is closing.
    void deleteGraph(bool close, GraphWin* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    GraphScene scene_;
    GraphNavigator navigator_;
    GraphOutput output_;
    CoordinateFormat format_;
    QMenuBar* menubar_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* equal_item_ = nullptr;
    QAction* tic_labels_item_ = nullptr;
    QPointF cursor_;
    bool cursor_inside_ = false;

    void build_menu();
    void build_view_menu();
    void view_shown();
    void resample();
    void relayout();
    void track_cursor(QPointF at);
    void update_status();
    /// The accessible name and description from the curves and the view.
    void describe();
    QString number(double v) const;
};

}  // namespace zym
