#pragma once
// Tells a screen reader of a new result: the output pane's text is its
// accessible name, which changes (told even when the new result reads as
// the last one did), and a new row of the results history is a new child
// of its list.

class QAbstractItemView;
class QWidget;

namespace zym {

/// The pane shows a new result.
void announce_result(QWidget* pane);
/// Row `row` of the list's model was added.
void announce_new_row(QAbstractItemView* list, int row);

}  // namespace zym
