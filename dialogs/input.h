#pragma once
// The one-line text entry with a caller's prompt: equations, an equation
// number, the number of significant figures. It never checks the text; its
// callers parse it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

class Input : public QDialog {
    Q_OBJECT
public:
    /// Characters that can be typed into an empty or short entry.
    static constexpr int TYPING_LIMIT = 200;

    /// text is the caller's string: shown at the start, receives the typed
    /// text on OK and is left alone on Cancel.
    Input(const QString& prompt, QString* text, const char* name = nullptr);

    /// Shows the text in the entry, whole, and gives the entry the focus.
    void set_text(const QString& text);

public slots:
    void button_ok();

private:
    QString* text_;
    QLabel* prompt_;
    QLineEdit* entry_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
