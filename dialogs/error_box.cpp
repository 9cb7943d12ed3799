/*
 * Reports a message in a nested modal loop, so the caller continues only after the box closes, its
 * own dialog still open.
 */
#include "dialogs/error_box.h"

#include <QMessageBox>
#include <QString>

#include "dialogs/dialog_texts.h"

namespace zym {

void show_error_box(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, text(dialog_msg::ERROR_CAPTION), message, QMessageBox::Ok, parent);
    box.exec();
}

void show_field_error(QWidget* dialog, const QString& message) { show_error_box(dialog, message); }

}  // namespace zym
