#pragma once
// The base of the two graph dialogs: a tabbed dialog with OK and Cancel, the
// "Range" and "Draw" pages they share, and the validation and store of
// their fields. Fields are read as constant expressions (pi/2, 2*sqrt(3)).

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <optional>

#include "config/settings.h"
#include "engine/tree/translatable.h"
#include "dialogs/eqn_dialog.h"

namespace zym {

class GraphBaseDlg : public EqnDialog {
    Q_OBJECT
public:
    /// Works on a copy of the settings; the caller's record is not touched.
    GraphBaseDlg(const GraphSettings& settings, EqnParser* parser, const char* name, QWidget* parent = nullptr);

    /// The working copy that the radio buttons change at once.
    const GraphSettings& working() const { return work; }
    /// The settings as the last successful apply() stored them (before it:
    /// as given).
    const GraphSettings& confirmed_settings() const { return confirmed; }
    QTabWidget* tabs() const { return tabs_; }

public slots:
    /// Checks every field in order and stores them; false after the first
    /// message. The OK button accepts the dialog only when it returns true.
    virtual bool apply();
    void auto_pressed(int id);
    void xtic_pressed(int id);
    void ytic_pressed(int id);
    void xgrid_pressed(int id);
    void ygrid_pressed(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;

    GraphSettings confirmed;  ///< what OK stored
    GraphSettings work;       ///< the working copy

    QWidget* range_page = nullptr;
    QWidget* draw_page = nullptr;

    /// Adds the shared pages in the order "Range", "Draw".
    void add_shared_pages();
    /// Checks the horizontal and vertical ranges, tics and grids and stores
    /// the working copy as the confirmed settings.
    bool apply_base();
    /// Checks the plot variable's range fields into the working copy.
    bool read_variable_range();
    /// Reads a field; false after the message box with `message`.
    bool read_field(QLineEdit* field, TranslatableText message, double& value);
    /// Gives the first field of the range page the keyboard focus.
    void focus_first_field();
    /// Shows a validation message in an "Error!" box, with its cause on a
    /// line of its own when there is one.
    void fail(TranslatableText message, std::optional<TranslatableText> cause = std::nullopt);

    /// A label at the given place; long texts wrap onto a second line.
    QLabel* make_label(QWidget* page, TranslatableText caption, const QRect& geometry, bool centred = false);
    /// A number field showing the value, named for the tests.
    /// A number field under its label, which names it.
    QLineEdit* make_field(QLabel* label, double value, const QRect& geometry, const char* name);
    /// A titled group of radio buttons with ids 0, 1, ... in order.
    QButtonGroup* make_group(QWidget* page, TranslatableText title, const QRect& geometry,
                             std::initializer_list<std::pair<TranslatableText, QRect>> buttons);
    /// Connects a group so that the slot runs for the button that becomes
    /// checked, whether by mouse or keyboard.
    template <typename Dialog>
    static void on_choice(QButtonGroup* group, Dialog* dialog, void (Dialog::*slot)(int)) {
        connect(group, &QButtonGroup::idToggled, dialog, [dialog, slot](int id, bool checked) {
            if (checked) (dialog->*slot)(id);
        });
    }

private:
    QTabWidget* tabs_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    QButtonGroup* range_group_ = nullptr;
    QLineEdit* var_from_ = nullptr;
    QLineEdit* var_to_ = nullptr;
    QLineEdit* x_from_ = nullptr;
    QLineEdit* x_to_ = nullptr;
    QLineEdit* y_from_ = nullptr;
    QLineEdit* y_to_ = nullptr;

    QButtonGroup* xtic_group_ = nullptr;
    QButtonGroup* ytic_group_ = nullptr;
    QButtonGroup* xgrid_group_ = nullptr;
    QButtonGroup* ygrid_group_ = nullptr;
    QLineEdit* xtic_field_ = nullptr;
    QLineEdit* ytic_field_ = nullptr;
    QLineEdit* xgrid_field_ = nullptr;
    QLineEdit* ygrid_field_ = nullptr;

    void build_range_page();
    void build_draw_page();
    void ok_pressed();
    /// A manual spacing: the field's positive value; false after the message.
    bool read_spacing(QLineEdit* field, TranslatableText message, double& value);
    /// The spacing a tic group gives: 0 for automatic, else the field's
    /// positive value; false after the message.
    bool read_tic(QButtonGroup* group, QLineEdit* field, TranslatableText message, double& value);
    /// As read_tic for a grid group, with -1 for "Grid off".
    bool read_grid(QButtonGroup* group, QLineEdit* field, TranslatableText message, double& value);
};

}  // namespace zym
