/*
 * Builds a fixed row of picture buttons from one table of pictures and tips and numbers them from
 * 1 for the click signal. The static lookup reads the same table, so the picture it names for an
 * id is the one that button shows.
 */
#include "app/icon_bar.h"

#include <QIcon>

#include "workbench/utf8_text.h"

namespace zym {

namespace {

struct IconButton {
    const char* picture;  ///< an SVG resource, drawn anew at every scale
    TranslatableText tip;
};

// In id order: the button with id i is entry i - 1.
const IconButton BUTTONS[IconBar::BUTTON_COUNT] = {
    {":/icons/enter.svg", TRANSLATABLE("icon_bar", "Enter equation")},
    {":/icons/edit.svg", TRANSLATABLE("icon_bar", "Edit equation")},
    {":/icons/delete.svg", TRANSLATABLE("icon_bar", "Delete equation")},
    {":/icons/tidy.svg", TRANSLATABLE("icon_bar", "Tidy up\nequation")},
    {":/icons/evaluate.svg", TRANSLATABLE("icon_bar", "Evaluate\nequation")},
    {":/icons/integrate.svg", TRANSLATABLE("icon_bar", "Integrate\nequation")},
    {":/icons/root.svg", TRANSLATABLE("icon_bar", "Find root of\nequation")},
    {":/icons/diff.svg", TRANSLATABLE("icon_bar", "Differentiate\nequation")},
    {":/icons/series.svg", TRANSLATABLE("icon_bar", "Calculate power\nseries of equation")},
    {":/icons/ode.svg", TRANSLATABLE("icon_bar", "Ordinary differential\nequation")},
    {":/icons/graph.svg", TRANSLATABLE("icon_bar", "Graph equation")},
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
        // The step of 36 leaves a gap of 2 between buttons 34 wide. The last one starts at 5 + 36
        // * 10 = 365 and ends at 399, which leaves the same margin of 5 in the bar's width of 404.
        button->setGeometry(5 + 36 * i, 5, BUTTON_SIZE, BUTTON_SIZE);
        button->setIcon(QIcon(QString::fromUtf8(BUTTONS[i].picture)));
        button->setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
        button->setToolTip(text(BUTTONS[i].tip));
        // A click leaves the keyboard focus where it was, so typing goes on in the same widget.
        button->setFocusPolicy(Qt::NoFocus);
        group_.addButton(button, i + 1);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &IconBar::clicked);
}

}  // namespace zym
