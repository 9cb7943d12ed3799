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
inline constexpr const char* GRAPH_MENU = "&Graph";
inline constexpr const char* DELETE_ITEM = "&Delete graph";
inline constexpr const char* PRINT_ITEM = "&Print graph";
inline constexpr const char* EXPORT_ITEM = "&Export graph";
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
inline constexpr const char* VIEW_MENU = "&View";
inline constexpr const char* ZOOM_IN_ITEM = "Zoom &in";
inline constexpr const char* ZOOM_OUT_ITEM = "Zoom &out";
inline constexpr const char* MOVE_LEFT_ITEM = "Move &left";
inline constexpr const char* MOVE_RIGHT_ITEM = "Move &right";
inline constexpr const char* MOVE_UP_ITEM = "Move &up";
inline constexpr const char* MOVE_DOWN_ITEM = "Move &down";
inline constexpr const char* FIRST_VIEW_ITEM = "&First view";
inline constexpr const char* FIT_ALL_ITEM = "Fit &all curves";
inline constexpr const char* EQUAL_SCALES_ITEM = "&Equal scales";
inline constexpr const char* TIC_LABELS_ITEM = "&Tic labels";
/// The status line: the point under the cursor.
inline constexpr const char* STATUS_POINT = "x = %1   y = %2";
/// The status line near a curve: the point, then the curve's own point.
inline constexpr const char* STATUS_ON_CURVE = "%1        on %2 : (%3, %4)";
inline constexpr const char* PRINT_PROGRAM_TIMEOUT = "The print program did not finish within 60 seconds : %1";

// The window's title, trace and table of values. These go through Qt's
// translation (context "graph_msg"): use them through graph_text().
/// The title: the window's number, then its curves.
inline constexpr const char* WINDOW_TITLE_FORMAT = QT_TRANSLATE_NOOP("graph_msg", "Graph %1: %2 \u2014 Sumquill");
inline constexpr const char* TITLE_CURVE_SEPARATOR = QT_TRANSLATE_NOOP("graph_msg", ", ");
/// A polar or parametric curve in the title: its two equations.
inline constexpr const char* CURVE_PAIR = QT_TRANSLATE_NOOP("graph_msg", "(%1; %2)");
inline constexpr const char* DELETE_QUESTION = QT_TRANSLATE_NOOP("graph_msg", "Delete graph %1 (%2)?");
inline constexpr const char* DELETE_CAPTION = QT_TRANSLATE_NOOP("graph_msg", "Delete graph");
inline constexpr const char* TABLE_ITEM = QT_TRANSLATE_NOOP("graph_msg", "T&able of values\u2026");
inline constexpr const char* TRACE_MENU = QT_TRANSLATE_NOOP("graph_msg", "&Trace");
inline constexpr const char* TRACE_ITEM = QT_TRANSLATE_NOOP("graph_msg", "&Trace curve");
inline constexpr const char* TRACE_TEN_LEFT_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Ten pixels &left");
inline constexpr const char* TRACE_TEN_RIGHT_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Ten pixels ri&ght");
inline constexpr const char* TRACE_END_ITEM = QT_TRANSLATE_NOOP("graph_msg", "&End trace");
inline constexpr const char* FIND_ROOT_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Find &root");
inline constexpr const char* FIND_MINIMUM_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Find mi&nimum");
inline constexpr const char* FIND_MAXIMUM_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Find ma&ximum");
inline constexpr const char* FIND_INTERSECTION_ITEM = QT_TRANSLATE_NOOP("graph_msg", "Find &intersection");
inline constexpr const char* COPY_VALUE_ITEM = QT_TRANSLATE_NOOP("graph_msg", "&Copy value");
/// The status line while tracing: the curve, then its point.
inline constexpr const char* TRACE_STATUS = QT_TRANSLATE_NOOP("graph_msg", "Trace %1:   x = %2   y = %3");
inline constexpr const char* TRACE_STATUS_PARAMETER =
    QT_TRANSLATE_NOOP("graph_msg", "Trace %1:   t = %2   x = %3   y = %4");
inline constexpr const char* TRACE_UNDEFINED = QT_TRANSLATE_NOOP("graph_msg", "undefined");
/// A point found, at full precision: the curve, then the point.
inline constexpr const char* FOUND_ROOT = QT_TRANSLATE_NOOP("graph_msg", "Root of %1:   x = %2   y = %3");
inline constexpr const char* FOUND_MINIMUM = QT_TRANSLATE_NOOP("graph_msg", "Minimum of %1:   x = %2   y = %3");
inline constexpr const char* FOUND_MAXIMUM = QT_TRANSLATE_NOOP("graph_msg", "Maximum of %1:   x = %2   y = %3");
/// An intersection: the curve, the curve met, then the point.
inline constexpr const char* FOUND_INTERSECTION =
    QT_TRANSLATE_NOOP("graph_msg", "%1 meets %2:   x = %3   y = %4");
inline constexpr const char* NO_ROOT = QT_TRANSLATE_NOOP("graph_msg", "No root of %1 near the marker");
inline constexpr const char* NO_MINIMUM = QT_TRANSLATE_NOOP("graph_msg", "No minimum of %1 near the marker");
inline constexpr const char* NO_MAXIMUM = QT_TRANSLATE_NOOP("graph_msg", "No maximum of %1 near the marker");
inline constexpr const char* NO_INTERSECTION =
    QT_TRANSLATE_NOOP("graph_msg", "No other curve meets %1 near the marker");
inline constexpr const char* TABLE_TITLE = QT_TRANSLATE_NOOP("graph_msg", "Table of values \u2014 Graph %1");
inline constexpr const char* TABLE_FROM = QT_TRANSLATE_NOOP("graph_msg", "&From");
inline constexpr const char* TABLE_TO = QT_TRANSLATE_NOOP("graph_msg", "&To");
inline constexpr const char* TABLE_STEP = QT_TRANSLATE_NOOP("graph_msg", "&Step");
inline constexpr const char* TABLE_COPY = QT_TRANSLATE_NOOP("graph_msg", "&Copy");
inline constexpr const char* TABLE_EXPORT = QT_TRANSLATE_NOOP("graph_msg", "&Export CSV\u2026");
inline constexpr const char* TABLE_CLOSE = QT_TRANSLATE_NOOP("graph_msg", "Close");
inline constexpr const char* TABLE_NAME = QT_TRANSLATE_NOOP("graph_msg", "Table of values");
inline constexpr const char* TABLE_EXPORT_CAPTION = QT_TRANSLATE_NOOP("graph_msg", "Export table of values");
inline constexpr const char* TABLE_EXPORT_FILTER = QT_TRANSLATE_NOOP("graph_msg", "CSV files (*.csv)");
inline constexpr const char* TABLE_EXPORT_FAILED = QT_TRANSLATE_NOOP("graph_msg", "Unable to write file %1");
/// The column of a polar or parametric curve's x or y: the coordinate, then the curve.
inline constexpr const char* TABLE_COORDINATE_COLUMN = QT_TRANSLATE_NOOP("graph_msg", "%1 of %2");
inline constexpr const char* TABLE_BAD_STEP = QT_TRANSLATE_NOOP("graph_msg", "The step must be a number greater than 0");
inline constexpr const char* TABLE_TOO_MANY_ROWS =
    QT_TRANSLATE_NOOP("graph_msg", "The step gives more than %1 rows: choose a larger step");
inline constexpr const char* TABLE_NO_RANGE =
    QT_TRANSLATE_NOOP("graph_msg", "The range must run from a smaller to a larger finite value");
inline constexpr const char* TABLE_ROWS = QT_TRANSLATE_NOOP("graph_msg", "%1 rows");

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
