/*
 * Puts the shared pages into the dialog and, on OK, applies the settings after the variable's
 * range has passed its check.
 */
#include "graph/graph_pref_dlg.h"

GraphPrefDlg::GraphPrefDlg(GraphSettings* settings_, EqnParser* parser_, const char* name, QWidget* parent)
    : GraphBaseDlg(settings_, parser_, name, parent) {
    add_shared_pages();
    focus_first_field();
}

bool GraphPrefDlg::apply() { return read_variable_range() && apply_base(); }
