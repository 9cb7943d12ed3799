#pragma once
// Keeps every text of a fixed-geometry dialog whole in the application font:
// a label or button smaller than its text grows (its top-left corner stays),
// and the dialog grows when a grown widget would stick out of it.

class QDialog;
class QWidget;

namespace zym {

/// Widens and heightens the widget to at least its size hint.
void grow_to_text(QWidget* widget);

/// Grows every label and push button of the dialog to its text, then the
/// dialog's fixed size to hold them all with a margin of `margin` pixels.
void fit_texts(QDialog* dialog, int margin = 6);

}  // namespace zym
