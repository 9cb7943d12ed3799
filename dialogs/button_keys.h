#pragma once
// Return and Enter press a focused push button, as Space does. The dialogs
// keep their buttons from becoming default buttons (Return in an entry field
// is the field's own), which would otherwise leave Return on a focused
// button doing nothing.

#include <functional>

class QAbstractItemView;
class QPushButton;

namespace zym {

/// From now on Return or Enter pressed while the button has the focus
/// clicks it.
void press_on_return(QPushButton* button);

/// From now on Return or Enter pressed in the list runs `ok` (the dialog's
/// OK), as Return in the dialog's fields does; a list would otherwise take
/// Return as the activation of its current row and the dialog would stay.
void ok_on_return(QAbstractItemView* list, std::function<void()> ok);

}  // namespace zym
