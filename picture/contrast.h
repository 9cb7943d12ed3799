#pragma once
// Contrast between two colours as the Web Content Accessibility Guidelines
// measure it, (L1 + 0.05) / (L2 + 0.05) of their relative luminances: text
// wants at least 4.5:1 against its ground, lines and curves 3:1.

#include <QColor>

class QPalette;

namespace zym {

inline constexpr double TEXT_CONTRAST = 4.5;
inline constexpr double LINE_CONTRAST = 3.0;

/// The relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relative_luminance(const QColor& colour);
/// The contrast ratio of two colours, 1 to 21, whichever is lighter.
double contrast_ratio(const QColor& a, const QColor& b);
/// A palette whose window colour is darker than its text colour.
bool is_dark(const QPalette& palette);
/// The colour of the same hue moved in lightness, away from `ground`,
/// until it reaches `ratio` against it (or black or white does not allow more).
QColor with_contrast(const QColor& colour, const QColor& ground, double ratio);

}  // namespace zym
