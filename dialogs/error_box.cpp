#include "dialogs/error_box.h"

#include <QMessageBox>

#include "dialogs/dialog_texts.h"

void show_field_error(QWidget* dialog, const char* message) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(msg::ERROR_CAPTION), QString::fromUtf8(message),
                    QMessageBox::Ok, dialog);
    box.exec();
}
