#pragma once
// The one-line text entry with a caller's prompt: equations, an equation
// number, the number of significant figures. It never checks the text; its
// callers parse it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <climits>

namespace zym {

class Input : public QDialog {
    Q_OBJECT
public:
    /// The longest text the entry takes, typed or pasted: as long as the
    /// equation list takes from the clipboard (a sum of a million terms).
    static constexpr int TEXT_LIMIT = INT_MAX;

    /// text is the caller's string: shown at the start, receives the typed
    /// text on OK and is left alone on Cancel. With a parent the dialog opens
    /// centred over it.
    Input(const QString& prompt, QString* text, const char* name = nullptr, QWidget* parent = nullptr);

    /// Shows the text in the entry, whole, and gives the entry the focus.
    /// The dialog opens with nothing selected and the cursor at `cursor`
    /// (a character position; -1 or a position past the end: the end), so
    /// the first key typed adds to the text instead of replacing it.
    void set_text(const QString& text, int cursor = -1);

public slots:
    void button_ok();

private:
    QString* text_;
    QLabel* prompt_;
    QLineEdit* entry_;
    QPushButton* ok_;
    QPushButton* cancel_;

    void place_prompt(const QString& prompt);
};

}  // namespace zym
