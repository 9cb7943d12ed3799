/*
 * Shows the shared settings pages in a modal dialog and returns the confirmed settings, or nothing
 * unless the dialog was accepted.
 */
#include "graph/graph_pref_dlg.h"

namespace zym {

std::optional<GraphSettings> GraphPrefDlg::ask(QWidget* parent, const GraphSettings& settings, EqnParser& parser) {
    GraphPrefDlg dialog(settings, &parser, "graph_pref", parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.confirmed_settings();
}

GraphPrefDlg::GraphPrefDlg(const GraphSettings& settings, EqnParser* parser_, const char* name, QWidget* parent)
    : GraphBaseDlg(settings, parser_, name, parent) {
    add_shared_pages();
    focus_first_field();
}

// The range is read first; when it is rejected, apply_base() does not run.
bool GraphPrefDlg::apply() { return read_variable_range() && apply_base(); }

}  // namespace zym
