/*
 * Carries out the results commands by passing them between the main window, its Results pane and
 * the workbench's history. The commands on a row first ask selected() for the entry and do nothing
 * when it is -1. The keeper exists only while results are kept: start() sets it from the stored
 * option, and keep_results() changes both together.
 */
#include "app/results_actions.h"

#include <QClipboard>

#include "app/equation_actions.h"
#include "app/mainwin.h"
#include "app/messages.h"
#include "app/results_pane.h"
#include "workbench/results_csv.h"
#include "workbench/results_options.h"

namespace zym {

ResultsActions::ResultsActions(Math_Main& window) : main(window) {}

ResultsActions::~ResultsActions() = default;

void ResultsActions::start() {
    keep(ResultsOptions::kept());
    main.update_menus();
}

// Also -1 while the window has no Results pane.
int ResultsActions::selected() const { return main.results_pane() != nullptr ? main.results_pane()->selected_entry() : -1; }

void ResultsActions::keep(bool on) {
    if (!on) {
        keeper.reset();
        return;
    }
    // Switching on twice leaves the running keeper in place rather than building a second one on
    // the same history.
    if (keeper) return;
    keeper = std::make_unique<ResultsKeeper>(main.workbench().results(), HistoryFile::default_folder(),
                                             [this](const QString& message) { main.report_error(message); });
}

void ResultsActions::copy_value() {
    const int i = selected();
    if (i < 0) return;
    const QString value = copy_value_text(main.workbench().results().at(i));
    // An entry with no value to copy leaves the clipboard's content untouched.
    if (!value.isEmpty()) main.clipboard()->setText(value);
}

void ResultsActions::copy_row() {
    const int i = selected();
    if (i >= 0) main.clipboard()->setText(main.workbench().copy_row(i));
}

void ResultsActions::select_equation() {
    const int i = selected();
    if (i < 0) return;
    const HistoryEntry& e = main.workbench().results().at(i);
    // The equation is selected only if it is unchanged since the result; otherwise the user is
    // told why not and the current selection stays.
    switch (main.workbench().entry_equation(e)) {
        case EntryEquation::unchanged: main.set_current(e.equation); break;
        case EntryEquation::changed:
            main.report_error(text(app_msg::RESULT_EQUATION_CHANGED).arg(e.equation));
            break;
        case EntryEquation::gone:
            main.report_error(text(workbench_msg::RUN_AGAIN_NO_EQUATION).arg(e.equation));
            break;
    }
}

void ResultsActions::run_again() {
    const int i = selected();
    if (i < 0) return;
    // A plot goes to the graph windows; the outcome of any other command is shown as a result.
    if (main.workbench().results().at(i).command == HistoryCommand::plot) main.graphs().show_plot(main.workbench().plot_again(i));
    else main.show_result(main.workbench().run_again(i));
}

void ResultsActions::delete_entry() {
    const int i = selected();
    if (i >= 0) main.workbench().results().remove(i);
    main.update_menus();
}

void ResultsActions::export_results() {
    const std::optional<QString> name =
        main.documents().ask_file_name(text(app_msg::EXPORT_DIALOG_CAPTION), text(app_msg::CSV_FILTER), true);
    // No name means that no file was chosen, so nothing is written and no error is shown.
    if (!name) return;
    const QString error = export_results_csv(*name, main.workbench().results().entries());
    if (!error.isEmpty()) main.report_error(error);
}

void ResultsActions::clear_results() {
    // An empty history returns before the question, so the user is never asked to confirm deleting
    // nothing.
    if (main.workbench().results().empty()) return;
    if (!ask_yes_no(&main, text(app_msg::CLEAR_RESULTS_CAPTION), text(app_msg::CLEAR_RESULTS_QUESTION))) return;
    main.workbench().results().clear();
    main.update_menus();
}

void ResultsActions::show_results() {
    ResultsOptions::set_shown(!ResultsOptions::shown());
    main.show_results_pane(ResultsOptions::shown());
}

void ResultsActions::keep_results() {
    ResultsOptions::set_kept(!ResultsOptions::kept());
    // The option is stored first and read back, so the keeper follows the setting.
    keep(ResultsOptions::kept());
    main.update_menus();
}

}  // namespace zym
