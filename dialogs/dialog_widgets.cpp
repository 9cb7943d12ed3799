#include "dialogs/dialog_widgets.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include "dialogs/button_keys.h"
#include "engine/print/number_format.h"

namespace zym {

QLabel* new_label(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QLineEdit* new_number_field(QWidget* parent, double value, const QRect& geometry) {
    auto* field = new QLineEdit(parent);
    field->setGeometry(geometry);
    show_number(field, value);
    return field;
}

void label_field(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    QString name = label->text().simplified();
    // A mnemonic mark is not read out.
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    field->setAccessibleName(name);
}

void name_dialog(QWidget* dialog, const QString& command) { dialog->setAccessibleName(command.simplified()); }

QPushButton* new_button(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    press_on_return(button);
    return button;
}

namespace {

/// A key that begins a number: one of 0-9 + - . with no modifier but Shift
/// (which some layouts need for +) or the keypad's.
bool starts_a_value(const QKeyEvent& key) {
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) return false;
    const QString typed = key.text();
    return typed.size() == 1 && QStringLiteral("0123456789+-.").contains(typed.front());
}

/// Moves a typed value from the list it watches into the field; owned by
/// the list.
class ValueKeysToField : public QObject {
public:
    ValueKeysToField(QAbstractItemView* list, QLineEdit* field) : QObject(list), list_(list), field_(field) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (!starts_a_value(*key) || !field_->isEnabled()) return false;
        field_->setFocus(Qt::TabFocusReason);
        // The focus-in selects the text only in the active window; the
        // typed value replaces the old one either way.
        field_->selectAll();
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                        key->count());
        QCoreApplication::sendEvent(field_, &typed);
        return true;
    }

private:
    QAbstractItemView* list_;
    QLineEdit* field_;
};

}  // namespace

void type_values_into(QAbstractItemView* list, QLineEdit* field) {
    list->installEventFilter(new ValueKeysToField(list, field));
}

namespace {
// The exact value behind a field's six-digit text.
constexpr const char* SHOWN_VALUE = "zym_shown_value";
}  // namespace

void show_number(QLineEdit* field, double value) {
    field->setText(QString::fromStdString(format_field(value)));
    field->setProperty(SHOWN_VALUE, value);
}

std::optional<double> untouched_number(const QLineEdit* field) {
    const QVariant shown = field->property(SHOWN_VALUE);
    if (!shown.isValid()) return std::nullopt;
    const double value = shown.toDouble();
    // One third shows as 0.333333, and that text unchanged gives back the full double. Retyping
    // the same digits counts as untouched too.
    if (field->text() != QString::fromStdString(format_field(value))) return std::nullopt;
    return value;
}

}  // namespace zym
