#pragma once
// The colours a graph is drawn in. On paper and in exported pictures: a
// white ground, axes, tics and texts in black, and the five curve colours.
// On the screen the ground and the ink are the palette's window and text
// colours; in a light palette the curves keep their five colours, in a dark
// one each is lightened, in its own hue, until it stands out on the ground.

#include <QColor>

#include <array>

class QPalette;

namespace zym {

struct GraphColours {
    QColor ground;  ///< behind the whole picture
    QColor ink;     ///< axes, tics, grid, range and tic labels
    std::array<QColor, 5> curves;

    QColor curve(int p) const;
    /// The text of plot p's legend: its curve's colour, darkened or
    /// lightened as far as text needs to read on the ground.
    QColor legend(int p) const;
};

/// White paper, black ink, the five curve colours.
GraphColours paper_colours();
/// The colours of a graph on the screen with this palette: every text at
/// least 4.5:1 and every curve at least 3:1 against the ground.
GraphColours screen_colours(const QPalette& palette);

}  // namespace zym
