#include "dialogs/eqn_dialog.h"

#include <QLineEdit>

#include <cstring>
#include <memory>
#include <string>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/error_box.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"
#include "engine/parse/reading_texts.h"
#include "workbench/workbench.h"

namespace zym {

EqnDialog::EqnDialog(EqnParser* parser_, QWidget* parent, const char* name, bool modal,
                     Qt::WindowFlags flags)
    : QDialog(parent, flags), parser(parser_) {
    if (name != nullptr) setObjectName(QString::fromUtf8(name));
    setModal(modal);
}

namespace {


/// True when a digit stands right before an E or e of the text: a number
/// whose exponent was meant (1E, 1e 5).
bool digit_before_e(const QString& text) {
    for (qsizetype i = 1; i < text.size(); ++i)
        if ((text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e')) && text[i - 1].isDigit()) return true;
    return false;
}

/// Why a constant expression was refused because it holds the variable.
QString variable_cause(const QString& typed, const char* variable) {
    const QString name = QString::fromUtf8(variable);
    if ((name == QLatin1String("E") || name == QLatin1String("e")) && digit_before_e(typed))
        return text(dialog_msg::CAUSE_EXPONENT).arg(name);
    return text(dialog_msg::CAUSE_VARIABLE).arg(name);
}

/// Why the engine refused the text: a decimal comma, an empty field, or
/// the engine's own message.
QString engine_cause(const QString& typed, const error_struct& e) {
    if (typed.trimmed().isEmpty()) return text(dialog_msg::CAUSE_EMPTY);
    // The one place for a comma is between the arguments of bessj; a field
    // says so in its own words, for a comma between digits too.
    if (typed.contains(QLatin1Char(',')) && e.code == ERR_FUNCTION && e.text != nullptr &&
        (std::strcmp(e.text, FunctionTable[NT_BESSJ].name) == 0 || reading_text::is_decimal_comma_detail(e.text)))
        return text(dialog_msg::CAUSE_DECIMAL_COMMA);
    return error_text(e.code, e.text);
}

}  // namespace

double EqnDialog::get_value(const QString& typed) {
    value_error = false;
    value_error_cause.clear();
    const QByteArray buffer = typed.toUtf8();
    QString cause;
    try {
        std::unique_ptr<Equation> eq(parser->parse(buffer.constData()));
        // A field holds a constant: a variable has no value to take here.
        if (eq->variable_count() == 0) {
            eq->radians = true;
            return eq->evaluate();
        }
        cause = variable_cause(typed, eq->variable_name(1));
    } catch (const error_struct& e) {
        cause = engine_cause(typed, e);
    }
    value_error = true;
    value_error_cause = cause + QLatin1Char('\n') + text(dialog_msg::FIELD_FORM);
    return 0.0;
}

void EqnDialog::show_value_error(const QString& message) {
    show_error_box(this, value_error_cause.isEmpty() ? message : message + QLatin1Char('\n') + value_error_cause);
}

double EqnDialog::get_field_value(const QLineEdit* field) {
    if (const std::optional<double> shown = untouched_number(field)) {
        value_error = false;
        value_error_cause.clear();
        return *shown;
    }
    return get_value(field->text());
}

}  // namespace zym
