#pragma once
// Keeps the text of every push button of a fixed-geometry dialog whole in
// the application font: a button smaller than its text grows (its top-left
// corner stays), and the dialog grows when a grown button would stick out.
// Labels are fitted with fit_label.

class QDialog;

/// Grows every push button of the dialog to its text, then the dialog's
/// fixed size to hold its buttons and labels with a margin of `margin` pixels.
void fit_buttons(QDialog* dialog, int margin = 6);
