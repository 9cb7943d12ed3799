#pragma once
// The "Error!" box: one OK button, over the window or dialog that reports,
// which stays open.

class QString;
class QWidget;

namespace zym {

/// Shows text in an "Error!" box over parent and waits for OK.
void show_error_box(QWidget* parent, const QString& text);
/// The message a dialog shows for a field it cannot accept.
void show_field_error(QWidget* dialog, const QString& message);

}  // namespace zym
