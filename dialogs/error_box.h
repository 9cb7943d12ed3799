#pragma once
// The message a dialog shows for a field it cannot accept: an "Error!" box
// with one OK button over the dialog, which stays open.

class QWidget;

void show_field_error(QWidget* dialog, const char* message);
