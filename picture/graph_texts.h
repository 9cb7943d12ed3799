#pragma once

#include <QCoreApplication>
#include <QString>

namespace zym {

// The texts of the graph windows and the graph dialogs. Each is written
// once, here; the ones every dialog shares (OK, Cancel, NONE, Value, the
// from and to messages) are the dialogs layer's (dialogs/dialog_texts.h).

namespace graph_msg {

/// A text of this header marked QT_TRANSLATE_NOOP("graph_msg", ...), in the
/// window's language.
inline QString graph_text(const char* source) { return QCoreApplication::translate("graph_msg", source); }

// Graph window.
inline constexpr const char* WINDOW_TITLE = "Graph";
inline constexpr const char* GRAPH_MENU = "Graph";
inline constexpr const char* DELETE_ITEM = "Delete graph";
inline constexpr const char* PRINT_ITEM = "Print graph";
inline constexpr const char* EXPORT_ITEM = "Export graph";
/// What a screen reader reads of a window: its curves, then its ranges.
inline constexpr const char* ACCESSIBLE_NAME = QT_TRANSLATE_NOOP("graph_msg", "Graph of %1");
inline constexpr const char* ACCESSIBLE_DESCRIPTION =
    QT_TRANSLATE_NOOP("graph_msg", "%1; x from %2 to %3, y from %4 to %5");
/// The legends of several curves joined.
inline constexpr const char* CURVE_SEPARATOR = QT_TRANSLATE_NOOP("graph_msg", "; ");
inline constexpr const char* STATUS_LINE_DESCRIPTION =
    QT_TRANSLATE_NOOP("graph_msg", "The point under the cursor and the curve point near it");
inline constexpr const char* TOO_MANY_PLOTS = "Too many plots already";
inline constexpr const char* RANGE_LABEL_FORMAT = "%.3G";
inline constexpr const char* EXPORT_CAPTION = "Export graph";
inline constexpr const char* EXPORT_FILTER = "Graphs (*.pdf *.svg *.png)";
inline constexpr const char* EXPORT_SCALE = "Image pixels for each pixel of the window";
inline constexpr const char* EXPORT_RESOLUTION = "Resolution in dots per inch";
inline constexpr const char* EXPORT_UNKNOWN_TYPE = "Unknown graph file type: the name must end in .pdf, .svg or .png";
inline constexpr const char* EXPORT_FAILED = "Unable to write file";
inline constexpr const char* PRINT_FAILED = "Unable to print the graph";
inline constexpr const char* PRINT_PROGRAM_NOT_STARTED = "Unable to start the print program : %1";
inline constexpr const char* PRINT_PROGRAM_FAILED = "The print program ended with status %2 : %1";
inline constexpr const char* PRINT_PROGRAM_CRASHED = "The print program did not end normally : %1";
inline constexpr const char* VIEW_MENU = "View";
inline constexpr const char* ZOOM_IN_ITEM = "Zoom in";
inline constexpr const char* ZOOM_OUT_ITEM = "Zoom out";
inline constexpr const char* MOVE_LEFT_ITEM = "Move left";
inline constexpr const char* MOVE_RIGHT_ITEM = "Move right";
inline constexpr const char* MOVE_UP_ITEM = "Move up";
inline constexpr const char* MOVE_DOWN_ITEM = "Move down";
inline constexpr const char* FIRST_VIEW_ITEM = "First view";
inline constexpr const char* FIT_ALL_ITEM = "Fit all curves";
inline constexpr const char* EQUAL_SCALES_ITEM = "Equal scales";
inline constexpr const char* TIC_LABELS_ITEM = "Tic labels";
/// The status line: the point under the cursor.
inline constexpr const char* STATUS_POINT = "x = %1   y = %2";
/// The status line near a curve: the point, then the curve's own point.
inline constexpr const char* STATUS_ON_CURVE = "%1        on %2 : (%3, %4)";
inline constexpr const char* PRINT_PROGRAM_TIMEOUT = "The print program did not finish within 60 seconds : %1";

// Plotting.

// Graph dialogs.
inline constexpr const char* PREF_TITLE = "Set graph preferences";
inline constexpr const char* PLOT_TITLE = "Plot graph";
inline constexpr const char* RANGE_PAGE = "Range";
inline constexpr const char* DRAW_PAGE = "Draw";
inline constexpr const char* EQUATIONS_PAGE = "Equations";
inline constexpr const char* PARAMETERS_PAGE = "Parameters";

inline constexpr const char* SET_RANGE = "Set range";
inline constexpr const char* AUTO = "Auto";
inline constexpr const char* MANUAL = "Manual";
inline constexpr const char* VARIABLE_FROM = "Variable from value";
inline constexpr const char* VARIABLE_TO = "Variable to value";
inline constexpr const char* HORIZONTAL_FROM = "Horizontal from value";
inline constexpr const char* HORIZONTAL_TO = "Horizontal to value";
inline constexpr const char* VERTICAL_FROM = "Vertical from value";
inline constexpr const char* VERTICAL_TO = "Vertical to value";

inline constexpr const char* HORIZONTAL_TICS = "Horizontal tics";
inline constexpr const char* VERTICAL_TICS = "Vertical tics";
inline constexpr const char* AUTO_SPACING = "Auto spacing";
inline constexpr const char* MANUAL_SPACING = "Manual spacing";
inline constexpr const char* HORIZONTAL_TIC_SPACING = "Horizontal tic spacing";
inline constexpr const char* VERTICAL_TIC_SPACING = "Vertical tic spacing";
inline constexpr const char* HORIZONTAL_GRID = "Horizontal grid";
inline constexpr const char* VERTICAL_GRID = "Vertical grid";
inline constexpr const char* GRID_OFF = "Grid off";
inline constexpr const char* HORIZONTAL_GRID_SPACING = "Horizontal grid spacing";
inline constexpr const char* VERTICAL_GRID_SPACING = "Vertical grid spacing";

inline constexpr const char* SET_GRAPH_TYPE = "Set graph type";
inline constexpr const char* CARTESIAN = "Cartesian";
inline constexpr const char* POLAR = "Polar";
inline constexpr const char* PARAMETRIC = "Parametric";
inline constexpr const char* PARAMETRIC_POLAR = "Parametric polar";
/// An entry of the second equation's list: its number and its text.
inline constexpr const char* SECOND_EQUATION_ENTRY = "%1: %2";
inline constexpr const char* PLOT_AGAINST = "Variable to\nplot against";
inline constexpr const char* GRAPH_GROUP = "Graph";
inline constexpr const char* PLOT_NEW = "Plot new graph";
inline constexpr const char* ADD_TO_LAST = "Add to last graph";
inline constexpr const char* LABEL_Y = "Vertical 'y' value = ";
inline constexpr const char* LABEL_R = "Radial 'r' value = ";
inline constexpr const char* LABEL_X = "Horizontal 'x' value = ";
inline constexpr const char* LABEL_THETA = "Angular 'theta' value = ";
inline constexpr const char* LABEL_NONE = "N/A";

inline constexpr const char* SET_PARAMETERS = "Set parameter values";
inline constexpr const char* PARAMETER = "Parameter";

// Validation messages.
inline constexpr const char* RANGE_NOT_POSITIVE = "Range must be positive";
inline constexpr const char* VARIABLE_RANGE_NOT_POSITIVE = "Range for variable must be positive";
inline constexpr const char* BAD_XTIC = "Not a valid horizontal tic spacing value";
inline constexpr const char* BAD_YTIC = "Not a valid vertical tic spacing value";
inline constexpr const char* BAD_XGRID = "Not a valid horizontal grid spacing value";
inline constexpr const char* BAD_YGRID = "Not a valid vertical grid spacing value";
inline constexpr const char* SPACING_NOT_POSITIVE = "A spacing must be greater than 0.";

}  // namespace graph_msg

}  // namespace zym
