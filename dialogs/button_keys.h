#pragma once
// Return and Enter press a focused push button, as Space does. The dialogs
// keep their buttons from becoming default buttons (Return in an entry field
// is the field's own), which would otherwise leave Return on a focused
// button doing nothing.

class QPushButton;

/// From now on Return or Enter pressed while the button has the focus
/// clicks it.
void press_on_return(QPushButton* button);
