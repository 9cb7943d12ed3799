#pragma once
// A top-level window that shows one to five curves in one coordinate frame,
// lets the user explore them (zoom, pan, rubber band, keys, fit, equal
// scales, a status line with the coordinates under the cursor), and prints
// or exports them. The drawing is the graph's picture (graph_picture.h),
// alike for the screen, the printer and exported files.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

#include "config/settings.h"
#include "picture/graph_picture.h"
#include "plot/graph_type.h"
#include "plot/plot_sampler.h"

class QAction;
class QLabel;
class QMenuBar;
class QPainter;
class QPrinter;

/// How the status line writes numbers: the document's number format.
struct CoordinateFormat {
    int sig_figs = 8;
    bool sci_notation = false;
};

/// The size and resolution of an exported file.
struct ExportOptions {
    /// Pixels of a PNG file for each pixel of the window; 0: as many as the
    /// screen has (2 at a device pixel ratio of 2).
    double png_scale = 0;
    /// Dots per inch of a PDF file (its page is the printer's).
    int pdf_resolution = 300;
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

    /// Draws the window's picture onto a canvas of the target's size in the
    /// painter's device. `colours` false draws as on paper.
    void render(QPainter& painter, const QSize& target, bool colours) const;
    /// Prints onto the printer as it is set, without a dialog, running the
    /// print program when one is set; false after an "Error!" box.
    bool print_page(QPrinter& printer);
    /// Writes the graph to a file whose name ends in .pdf, .svg or .png;
    /// false after an "Error!" box.
    bool export_to(const QString& file, const ExportOptions& options = {});

    // The view.
    const ViewRange& view() const { return view_; }
    /// Shows the view (made equal in scale when "Equal scales" is on);
    /// a view the navigation refuses leaves the window as it is.
    void set_view(const ViewRange& view);
    void zoom_in();
    void zoom_out();
    /// Moves the view by a tenth of its size per step.
    void move_view(int right_steps, int up_steps);
    void go_home();
    void fit_all();
    void set_equal_scales(bool on);
    void set_tic_labels(bool on);

    /// The data point under a window position, and back.
    QPointF data_at(QPointF pixel) const;
    QPointF pixel_at(double x, double y) const;
    /// The text of the status line.
    QString status_text() const;
    /// The curve point that the status line shows and the window marks.
    std::optional<QPointF> marked_point() const { return marked_; }

    // What the tests and the main window read.
    int plot_count() const { return static_cast<int>(plots_.size()); }
    bool has_undefined() const { return undefined_; }
    QString range_label(RangeLabel which) const { return layout().labels[which].text; }
    QString legend(int plot) const { return plots_[static_cast<std::size_t>(plot)].legend; }
    /// The points drawn for a plot: its table, or the visible part sampled again.
    const PlotTable& shown_curve(int plot) const { return plots_[static_cast<std::size_t>(plot)].shown; }
    /// The size the picture takes in the window: all but the status line.
    QSize canvas_size() const;
    int menu_height() const;
    int text_height() const;
    const GraphLayout& layout() const;
    QMenuBar* menu_bar() const { return menubar_; }

    /// The colour of plot p on the screen.
    static QColor plot_colour(int p) { return GraphPicture::colour(p); }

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
    struct Plot {
        PlotTable table;  ///< as plotted
        PlotTable shown;  ///< as drawn for the present view
        GraphSettings settings;
        QString legend;
    };
    enum class Drag { None, Pan, Rubber };

    std::vector<Plot> plots_;
    bool undefined_ = false;
    ViewRange home_;
    ViewRange view_;
    bool equal_scales_ = false;
    GraphPicture picture_;
    mutable GraphLayout layout_;
    mutable QSize layout_size_;
    mutable bool layout_stale_ = true;
    CoordinateFormat format_;
    QMenuBar* menubar_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* equal_item_ = nullptr;
    QAction* tic_labels_item_ = nullptr;
    QPrinter* printer_ = nullptr;  ///< the main window's, not owned
    QString print_program_;

    Drag drag_ = Drag::None;
    QPoint press_at_;
    QPoint drag_at_;
    ViewRange press_view_;
    QPointF cursor_;
    bool cursor_inside_ = false;
    std::optional<QPointF> marked_;
    QString marked_legend_;

    void build_menu();
    void build_view_menu();
    void show_view(const ViewRange& view);
    void resample();
    void relayout();
    void rebuild_picture();
    void track_cursor(QPointF at);
    void update_status();
    QString number(double v) const;
    bool paint_paper(QPaintDevice& device);
    bool export_svg(const QString& file);
    bool export_png(const QString& file, double scale);
    void show_error(const QString& text);
};
