#pragma once
// The main window's equation list and Options commands: the Input dialogs
// of Enter, Edit, Select and Sig Fig, the question of Delete All, the
// clipboard, and the workbench's commands behind them.

#include <QObject>
#include <QString>

#include <optional>

#include "workbench/command_result.h"
class QWidget;

namespace zym {

class Math_Main;
class Workbench;

/// Asks a yes/no question in a box over `parent`; true for yes (No is the
/// default button).
bool ask_yes_no(QWidget* parent, const QString& caption, const QString& question);

class EquationActions : public QObject {
    Q_OBJECT
public:
    explicit EquationActions(Math_Main& window) : main(window) {}

public slots:
    // Edit menu.
    void cut();
    void paste();
    void copy();
    void CopyOutput();
    void clear();
    // Equations menu.
    void enter();
    void edit_();
    void select();
    void delete_current();
    void undo();
    void redo();
    void delete_all();
    void tidy();
    void simplify();
    // Options menu.
    void sig_fig();
    void sci_not();
    void angle();
    void simplify_results();

private:
    Math_Main& main;
    /// The Input dialog's text, or none on Cancel.
    std::optional<QString> ask_text(const QString& prompt, const QString& text, int cursor = -1);
    /// Asks for a text until the command accepts it or the user cancels.
    void ask_until_parsed(const QString& prompt, QString text, CommandResult (Workbench::*command)(const QString&));
};

}  // namespace zym
