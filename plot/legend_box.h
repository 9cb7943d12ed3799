#pragma once
// Where a graph's legend goes: a small box in the corner of the plot area
// that the curves and labels use least, never more than a tenth of the
// area, its texts given the room that leaves (the picture elides longer
// ones in the middle). Arithmetic on sizes the caller measures and on a
// count it gives of what a box would cover, so it is tested without a window.

#include <functional>

#include "plot/layout_box.h"

namespace zym {

/// The largest share of the plot area the legend covers.
inline constexpr double MAX_LEGEND_SHARE = 0.1;

/// How much a box on the canvas would cover: the curve segments and labels
/// it meets, a label counting as much as many segments.
using CoverOf = std::function<double(const Box&)>;

struct LegendInput {
    Box area;                 ///< the plot area
    int lines = 0;            ///< one for each plot
    double text_height = 0;   ///< h
    double widest_text = 0;   ///< the widest legend text as it would be written whole
};

/// The corners, in the order that breaks a tie.
enum class Corner { TopRight, TopLeft, BottomRight, BottomLeft };

struct LegendPlace {
    /// false when even the narrowest box (a few letters of text) would pass
    /// the share or half the area's width, or its lines half its height
    bool shown = false;
    Box box;             ///< the whole box
    Corner corner = Corner::TopRight;
    double line_height = 0;  ///< each line's height, the first at the box's top plus the padding
    double padding = 0;
    double sample = 0;       ///< length of the line sample before each text
    double text_room = 0;    ///< the width a text may take; a longer one is elided
};

/// Places the legend of `in` in the corner that `cover` finds least used.
LegendPlace place_legend(const LegendInput& in, const CoverOf& cover);

}  // namespace zym
