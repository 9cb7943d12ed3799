#pragma once
// A graph window's picture on paper and in files: printing with or
// without the configured print program, and export to PDF, SVG or PNG,
// with the dialogs that ask for the printer, the file and its size.

#include <QString>
class QPaintDevice;
class QPainter;
class QPrinter;
class QSize;

namespace zym {

class GraphWin;

/// The size and resolution of an exported file.
struct ExportOptions {
    /// Pixels of a PNG file for each pixel of the window; 0: as many as the
    /// screen has (2 at a device pixel ratio of 2).
    double png_scale = 0;
    /// Dots per inch of a PDF file (its page is the printer's).
    int pdf_resolution = 300;
};

class GraphOutput {
public:
    /// The output of the window's picture; `print_program`, when not
    /// empty, is run on the printed page. The printer is not owned.
    GraphOutput(GraphWin& window, QPrinter* printer, const QString& print_program);

    /// Asks for the printer's settings, then prints.
    void print();
    /// Prints onto the printer as it is set, without a dialog, running the
    /// print program when one is set; false after an "Error!" box.
    bool print_page(QPrinter& printer);
    /// Asks for a file, and the size of an image or the resolution of a
    /// PDF file, then exports.
    void ask_and_export();
    /// Writes the graph to a file whose name ends in .pdf, .svg or .png;
    /// false after an "Error!" box.
    bool export_to(const QString& file, const ExportOptions& options = {});

private:
    GraphWin& window_;
    QPrinter* printer_ = nullptr;
    QString print_program_;

    void render(QPainter& painter, const QSize& target, bool colours) const;
    bool paint_paper(QPaintDevice& device) const;
    bool export_svg(const QString& file) const;
    bool export_png(const QString& file, double scale) const;
    void show_error(const QString& text) const;
};

}  // namespace zym
