#pragma once
// The list of an equation's variables that every dialog with one shows (Set
// Variables, Integrate, Find Root, Differentiate, Power Series, Ord Diff Eq
// and the plot dialog): the names in order, after an entry such as "NONE"
// when the dialog offers none, with the first row current, and the ways a
// dialog follows it.

#include <QListWidget>
#include <QRect>

#include <functional>

namespace zym {

class Equation;

class VariableList : public QListWidget {
    Q_OBJECT
public:
    VariableList(QWidget* parent, const Equation& equation, const QRect& geometry, const QString& first_entry = {});

    /// From now on Return or Enter in the list runs `ok` (the dialog's OK),
    /// as Return in the dialog's fields does.
    void ok_on_return(std::function<void()> ok);
    /// `chosen` receives the row (from 0) each time another row becomes
    /// current.
    void on_row(std::function<void(int)> chosen);
    /// `chosen` receives the row of a double click (or of Return, unless
    /// ok_on_return took it).
    void on_activated(std::function<void(int)> chosen);
};

}  // namespace zym
