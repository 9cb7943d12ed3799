#include "dialogs/error_box.h"

#include <QMessageBox>
#include <QString>

#include "dialogs/dialog_texts.h"

namespace zym {

void show_error_box(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(dialog_msg::ERROR_CAPTION), text, QMessageBox::Ok, parent);
    box.exec();
}

void show_field_error(QWidget* dialog, const char* message) { show_error_box(dialog, QString::fromUtf8(message)); }

}  // namespace zym
