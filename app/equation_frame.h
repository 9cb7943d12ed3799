#pragma once
// The numbered equation list in the middle of the main window: a two-column
// table (number, equation) with 30-pixel rows that marks the current
// equation and reports every mouse press with the row under it. The view only
// reads the list; the main window owns it and decides what a press does.
// Each equation is shown in its display form: the canonical text with the
// numbers in the user's number format.

#include <QAbstractScrollArea>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/print/number_format.h"
#include "engine/tree/equation_list.h"

namespace zym {

class EquationFrame : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int ROW_HEIGHT = 30;
    /// Narrowest number column; it widens when the largest row number
    /// needs more room.
    static constexpr int NUMBER_WIDTH = 30;

    EquationFrame(QWidget* parent, const EquationList* list);

    /// Re-reads the list: the row count and the width of the widest text.
    void update_list();
    /// The significant figures and scientific notation the numbers are
    /// shown with; the next update_list() shows the texts in that format.
    void set_number_format(int sig_figs, bool sci_notation);
    /// Marks row n (1-based) as current and scrolls it to the top when it is
    /// not fully visible; 0 or a number past the last row marks none.
    void show_current(int n);

    int row_count() const { return rows_; }
    /// The row shown as current, 1-based; 0 for none.
    int selected_row() const { return selected_; }
    /// The text a cell shows: column 0 the number, column 1 the equation.
    QString cell_text(int row, int column) const;
    /// Width of the given column in pixels as the table lays it out.
    int column_width(int column) const;
    /// The 1-based row under a point of the viewport, 0 below the last row.
    int row_at(int viewport_y) const;

signals:
    /// A mouse press: screen position, button (left 1, right 2, middle 4)
    /// and the 1-based row number (0 when the press is below the last row).
    void buttonpressed(QPoint pos, int button, int row);
    /// A key that moves the current row (Up, Down, Home, End, Page Up,
    /// Page Down) asks for row `row` (1-based) to become current.
    void current_requested(int row);
    /// A double click on a row, or Return on the current row, asks for the
    /// row to be edited.
    void activated(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    /// Presses on the rows (the scroll area passes only the viewport's).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    const EquationList* list_;
    int rows_ = 0;
    int selected_ = 0;
    int text_width_ = 0;
    int number_width_ = NUMBER_WIDTH;  ///< at least NUMBER_WIDTH; wider for long numbers
    int sig_figs_ = MAX_SIG_FIGS;
    bool sci_notation_ = false;

    /// The row a moving key asks for, or 0 for a key that moves nothing.
    int row_for_key(int key) const;

    /// What the view knows of a row's width without laying its text out:
    /// a bound, from the advances of the characters, that is never less than
    /// the width of the text laid out; once the row has been laid out
    /// (painted, or among the widest), that width itself. The text is known
    /// by its hash, so a changed text is measured again.
    struct RowWidth {
        uint64_t text_hash = 0;
        int width = 0;  ///< bound or width, plus 10
        bool exact = false;
        bool known = false;
    };
    std::vector<RowWidth> widths_;

    /// A long text as drawn: laying out a long text costs time in
    /// proportion to its length, so it is laid out once, in pieces of
    /// LONG_TEXT_PIECE characters, of which a paint draws only those in view.
    struct LongText {
        uint64_t text_hash = 0;
        QString text;              ///< its display form
        std::vector<int> piece_x;  ///< x where each piece starts
        int width = 0;             ///< the pieces' advances plus 10
    };
    static constexpr int LONG_TEXT = 2000;
    static constexpr int LONG_TEXT_PIECE = 256;
    /// The long texts of the rows painted lately, by row.
    std::unordered_map<int, LongText> long_texts_;
    static constexpr size_t LONG_TEXTS_KEPT = 64;
    /// The texts of the widest bounds laid out at each update_list, at most.
    static constexpr int WIDEST_LAID_OUT = 8;
    static constexpr size_t PREFETCHED_ROWS = 8;

    /// Advances of the printable ASCII characters in the view's font and the
    /// room their glyphs may reach past them; the same for any glyph of the
    /// font. Taken again when the font changes.
    std::vector<double> ascii_advance_;
    int ascii_overhang_ = 0;
    double widest_glyph_ = 0;
    int font_overhang_ = 0;
    void take_font_metrics();

    const std::string& source_text(int index) const;
    QString shown_text(const std::string& source) const;
    /// What row `index` shows: the display form of its text, or for a row
    /// that was not read, its stored text marked so.
    QString row_text(int index) const;
    int width_bound(const std::string& source, std::string& shown) const;
    int laid_out_width(int index);
    const LongText& long_text(int index);
    int widest_row() const;
    void fit_text_width();
    void draw_text(QPainter& painter, int index, const QRect& area, int visible_left, int visible_right);

    int table_width() const;
    void update_scroll_ranges();
    void paint_cell(QPainter& painter, int row, int column, const QRect& cell);
    /// The highlight behind the current row, dark or light enough for its text.
    QColor current_row_fill() const;
};

}  // namespace zym
