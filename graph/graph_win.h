#pragma once
// A top-level window that shows one to five curves in one coordinate frame,
// and prints or exports them. The drawing is one routine on a painter, used
// alike for the screen, the printer and exported files.

#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

#include "config/settings.h"
#include "graph/graph_layout.h"
#include "plot/graph_type.h"
#include "plot/plot_sampler.h"

class QMenuBar;
class QPainter;
class QPaintDevice;
class QPrinter;

/// The most plots one window holds.
inline constexpr int MAX_PLOTS = 5;

/// How the print program is run on the page.
struct PrintProgramResult {
    bool ok = true;
    QString message;  ///< what went wrong, for an "Error!" box
};

/// Runs the program on the file, with the file as its one argument and no
/// shell, waiting at most timeout_ms for it to end.
PrintProgramResult run_print_program(const QString& program, const QString& file, int timeout_ms);

class GraphWin : public QWidget {
    Q_OBJECT
public:
    /// A window with its first plot. The legend is made from the texts of
    /// the first and second equation; `print_program`, when not empty, is
    /// run on the printed page.
    GraphWin(PlotTable table, const GraphSettings& settings, const QString& first_text, const QString& second_text,
             QPrinter* printer, const QString& print_program, const char* name);
    ~GraphWin() override;

    /// Adds a curve; false (after the "Too many plots already" box) when
    /// the window is full.
    bool add_plot(PlotTable table, const GraphSettings& settings, const QString& first_text,
                  const QString& second_text);

    /// Draws the window onto the painter, scaled uniformly to fit the target
    /// rectangle. `colours` false draws everything in the default pen.
    void render(QPainter& painter, const QSize& target, bool colours) const;
    /// Prints onto the printer as it is set, without a dialog, running the
    /// print program when one is set; false after an "Error!" box.
    bool print_page(QPrinter& printer);
    /// Writes the graph to a file whose name ends in .pdf, .svg or .png;
    /// false after an "Error!" box.
    bool export_to(const QString& file);

    // What the tests and the main window read.
    int plot_count() const { return static_cast<int>(plots_.size()); }
    bool has_undefined() const { return undefined_; }
    const ViewRange& view() const { return view_; }
    QString range_label(RangeLabel which) const { return range_labels_[which]; }
    QString legend(int plot) const { return plots_[static_cast<std::size_t>(plot)].legend; }
    const GraphLayout& layout() const {
        ensure_layout();
        return layout_;
    }
    const LayoutInput& layout_input() const {
        ensure_layout();
        return input_;
    }
    QMenuBar* menu_bar() const { return menubar_; }

    /// The colour of plot p on the screen.
    static QColor plot_colour(int p);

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

private:
    struct Plot {
        PlotTable table;
        GraphSettings settings;
        QString legend;
    };

    std::vector<Plot> plots_;
    bool auto_ = true;
    bool undefined_ = false;
    ViewRange view_;
    QString range_labels_[LABEL_COUNT];
    // Computed for the window's size; a hidden window gets no resize event,
    // so the layout is also brought up to date whenever it is read.
    mutable LayoutInput input_;
    mutable GraphLayout layout_;
    QMenuBar* menubar_ = nullptr;
    QPrinter* printer_ = nullptr;  ///< the main window's, not owned
    QString print_program_;

    void build_menu();
    void set_range();
    void update_layout() const;
    void ensure_layout() const;
    void draw(QPainter& painter, bool colours) const;
    bool paint_on(QPaintDevice& device, bool colours);
    bool export_svg(const QString& file);
    bool export_png(const QString& file);
    void show_error(const QString& text);
};
