#pragma once
// The base of every dialog in which the user types numbers: a field's text is
// read as a constant expression of the equation language (pi/2, 2*sqrt(3)).

#include <QDialog>
#include <QString>
class QLineEdit;

namespace zym {

class EqnParser;

class EqnDialog : public QDialog {
    Q_OBJECT
public:
    EqnDialog(EqnParser* parser, QWidget* parent, const char* name, bool modal,
              Qt::WindowFlags flags = {});

    /// The value of the text as a constant expression, always in radians.
    /// Sets value_error; when it is true the result is 0 and must not be used.
    double get_value(const QString& text);
    /// get_value of the field's text; a field the user left as it was shown
    /// gives back the exact value behind its six digits.
    double get_field_value(const QLineEdit* field);

    bool value_error = false;  ///< true when the last get_value text was not a valid constant
    /// When value_error is true: why the text was refused and the form a
    /// field takes, to be shown under the field's message.
    QString value_error_cause;

    /// The "Error!" box for a field whose text was refused: the message,
    /// then value_error_cause.
    void show_value_error(const QString& message);

protected:
    EqnParser* parser;  ///< the main window's shared parser, not owned
};

}  // namespace zym
