#pragma once
// The main window's results commands: those of the Results pane on its
// selected row (Copy value, Copy row, Select equation, Run again, Delete
// entry), Edit > "Export results…" and "Clear results", and Options >
// "Show results" and "Keep results between runs". The history itself is
// the workbench's; while results are kept, a ResultsKeeper writes it into
// the user's data folder.

#include <QObject>

#include <memory>

#include "workbench/results_keeper.h"

namespace zym {

class Math_Main;

class ResultsActions : public QObject {
    Q_OBJECT
public:
    explicit ResultsActions(Math_Main& window);
    ~ResultsActions() override;

    /// Restores and keeps the history when "Keep results between runs" is
    /// on; the messages about the file wait until the window is shown.
    void start();
    bool keeping() const { return keeper != nullptr; }

public slots:
    void copy_value();
    void copy_row();
    void select_equation();
    void run_again();
    void delete_entry();
    void export_results();
    void clear_results();
    void show_results();
    void keep_results();

private:
    Math_Main& main;
    std::unique_ptr<ResultsKeeper> keeper;

    /// The selected entry of the pane, or -1.
    int selected() const;
    void keep(bool on);
};

}  // namespace zym
