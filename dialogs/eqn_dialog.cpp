#include "dialogs/eqn_dialog.h"

#include <QLineEdit>

#include <memory>

#include "dialogs/dialog_widgets.h"
#include "engine/eqn_parser.h"
#include "engine/error.h"

EqnDialog::EqnDialog(EqnParser* parser_, QWidget* parent, const char* name, bool modal,
                     Qt::WindowFlags flags)
    : QDialog(parent, flags), parser(parser_) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(modal);
}

double EqnDialog::get_value(const QString& text) {
    value_error = false;
    const QByteArray buffer = text.toUtf8();
    try {
        std::unique_ptr<Equation> eq(parser->parse(buffer.constData()));
        // A field holds a constant: a variable has no value to take here.
        if (eq->variable_count() > 0) throw error_struct(ERR_UNDEFINED_VAR);
        eq->radians = true;
        return eq->evaluate();
    } catch (const error_struct&) {
        value_error = true;
        return 0.0;
    }
}

double EqnDialog::get_field_value(const QLineEdit* field) {
    if (const std::optional<double> shown = untouched_number(field)) {
        value_error = false;
        return *shown;
    }
    return get_value(field->text());
}
