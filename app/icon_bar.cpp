#include "app/icon_bar.h"

#include <QIcon>
#include <QPixmap>

#include "app/icon_pictures.h"

namespace zym {

namespace {

struct IconButton {
    const char* const* picture;
    const char* tip;
};

// In id order: the button with id i is entry i - 1.
const IconButton BUTTONS[IconBar::BUTTON_COUNT] = {
    {enter_xpm, "Enter equation"},
    {edit_xpm, "Edit equation"},
    {delete_xpm, "Delete equation"},
    {tidy_xpm, "Tidy up\nequation"},
    {evaluate_xpm, "Evaluate\nequation"},
    {integrate_xpm, "Integrate\nequation"},
    {root_xpm, "Find root of\nequation"},
    {diff_xpm, "Differentiate\nequation"},
    {series_xpm, "Calculate power\nseries of equation"},
    {ode_xpm, "Ordinary differential\nequation"},
    {graph_xpm, "Graph equation"},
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
        button->setToolTip(QString::fromUtf8(BUTTONS[i].tip));
        button->setFocusPolicy(Qt::NoFocus);
        group_.addButton(button, i + 1);
    }
    connect(&group_, &QButtonGroup::idClicked, this, &IconBar::clicked);
}

}  // namespace zym
