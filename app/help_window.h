#pragma once
// The help window: the input language, the commands with their fields, the
// configuration keys and the keyboard, built into the program and searched
// with a find field. It is not modal, so the help stays open beside the
// work.

#include <QDialog>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace zym {

class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);

    QTextBrowser* browser() const { return browser_; }
    QLineEdit* find_field() const { return find_; }
    /// The line under the find field: empty, or "Not found".
    QString find_status() const;

    /// Selects the next place of the text after the current selection,
    /// from the top again after the last one; false when it is nowhere.
    bool find_next(const QString& text);
    /// The place before the current selection, from the end again before the first one.
    bool find_previous(const QString& text);

private:
    bool find(const QString& text, bool backwards);
    void show_found_in_the_middle();

    QTextBrowser* browser_;
    QLineEdit* find_;
    QLabel* status_;
};

}  // namespace zym
