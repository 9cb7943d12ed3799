#include "app/icon_bar.h"

#include <QIcon>

namespace zym {

namespace {

struct IconButton {
    const char* picture;  ///< an SVG resource, drawn anew at every scale
    const char* tip;
};

// In id order: the button with id i is entry i - 1.
const IconButton BUTTONS[IconBar::BUTTON_COUNT] = {
    {":/icons/enter.svg", "Enter equation"},
    {":/icons/edit.svg", "Edit equation"},
    {":/icons/delete.svg", "Delete equation"},
    {":/icons/tidy.svg", "Tidy up\nequation"},
    {":/icons/evaluate.svg", "Evaluate\nequation"},
    {":/icons/integrate.svg", "Integrate\nequation"},
    {":/icons/root.svg", "Find root of\nequation"},
    {":/icons/diff.svg", "Differentiate\nequation"},
    {":/icons/series.svg", "Calculate power\nseries of equation"},
    {":/icons/ode.svg", "Ordinary differential\nequation"},
    {":/icons/graph.svg", "Graph equation"},
};

}  // namespace

QString IconBar::picture(int id) {
    if (id < 1 || id > BUTTON_COUNT) return {};
    return QString::fromUtf8(BUTTONS[id - 1].picture);
}

IconBar::IconBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    resize(404, 44);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        auto* button = new QPushButton(this);
        button->setGeometry(5 + 36 * i, 5, BUTTON_SIZE, BUTTON_SIZE);
        button->setIcon(QIcon(QString::fromUtf8(BUTTONS[i].picture)));
        button->setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
        button->setToolTip(QString::fromUtf8(BUTTONS[i].tip));
        button->setFocusPolicy(Qt::NoFocus);
        group_.addButton(button, i + 1);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &IconBar::clicked);
}

}  // namespace zym
