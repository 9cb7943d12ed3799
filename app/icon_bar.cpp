#include "app/icon_bar.h"

#include <QIcon>
#include <QPixmap>

#include "app/icon_pictures.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

struct IconButton {
    const char* const* picture;
    TranslatableText tip;
};

// In id order: the button with id i is entry i - 1.
const IconButton BUTTONS[IconBar::BUTTON_COUNT] = {
    {enter_xpm, TRANSLATABLE("icon_bar", "Enter equation")},
    {edit_xpm, TRANSLATABLE("icon_bar", "Edit equation")},
    {delete_xpm, TRANSLATABLE("icon_bar", "Delete equation")},
    {tidy_xpm, TRANSLATABLE("icon_bar", "Tidy up\nequation")},
    {evaluate_xpm, TRANSLATABLE("icon_bar", "Evaluate\nequation")},
    {integrate_xpm, TRANSLATABLE("icon_bar", "Integrate\nequation")},
    {root_xpm, TRANSLATABLE("icon_bar", "Find root of\nequation")},
    {diff_xpm, TRANSLATABLE("icon_bar", "Differentiate\nequation")},
    {series_xpm, TRANSLATABLE("icon_bar", "Calculate power\nseries of equation")},
    {ode_xpm, TRANSLATABLE("icon_bar", "Ordinary differential\nequation")},
    {graph_xpm, TRANSLATABLE("icon_bar", "Graph equation")},
};

}  // namespace

IconBar::IconBar(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    resize(404, 44);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        auto* button = new QPushButton(this);
        button->setGeometry(5 + 36 * i, 5, BUTTON_SIZE, BUTTON_SIZE);
        button->setIcon(QIcon(QPixmap(BUTTONS[i].picture)));
        button->setIconSize(QSize(PICTURE_SIZE, PICTURE_SIZE));
        button->setToolTip(text(BUTTONS[i].tip));
        button->setFocusPolicy(Qt::NoFocus);
        group_.addButton(button, i + 1);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &IconBar::clicked);
}

}  // namespace zym
