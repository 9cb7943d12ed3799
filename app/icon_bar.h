#pragma once
// The row of eleven picture buttons under the menu bar. A toolkit button
// group is not a widget any more, so the bar is a frame that holds the group
// and passes on the group's button ids as its own clicked(int).

#include <QButtonGroup>
#include <QFrame>
#include <QList>
#include <QPushButton>

namespace zym {

class IconBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int BUTTON_COUNT = 11;
    static constexpr int BUTTON_SIZE = 34;
    static constexpr int PICTURE_SIZE = 30;

    explicit IconBar(QWidget* parent);

    /// The SVG resource of the picture of the button with the given id (1 to 11).
    static QString picture(int id);

    /// The button with the given id (1 to 11), or null.
    QPushButton* button(int id) const { return qobject_cast<QPushButton*>(group_.button(id)); }

signals:
    /// The id (1 to 11) of the pressed button.
    void clicked(int id);

private:
    QButtonGroup group_;
};

}  // namespace zym
