#pragma once
// Asks for the variable of the selected equation with respect to which it is
// differentiated.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

class Equation;

class Diff : public QDialog {
    Q_OBJECT
public:
    /// result receives the chosen 1-based variable number on OK. The
    /// equation must have at least one variable. With a parent the dialog
    /// opens centred over it.
    Diff(int* result, const Equation* equation, const char* name = nullptr, QWidget* parent = nullptr);

public slots:
    void button_ok();
    void listbox_selected(int row);

private:
    int* result_;
    QListWidget* list_;
};
