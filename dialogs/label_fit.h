#pragma once
// Labels placed with fixed geometry that must still show their text whole in
// the application font (12-point bold), which is larger than the rectangles
// were drawn for.

#include <QRect>

class QLabel;

/// Places the label at `wanted`, grown about its centre where its one-line
/// text needs more width or height, and kept inside its parent.
void fit_label(QLabel* label, const QRect& wanted);
