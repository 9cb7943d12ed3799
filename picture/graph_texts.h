/*
 * Holds the wording of the graph windows, their status line, tables and dialogs as compile-time
 * constants, and looks up the translated form when a text is shown. A TranslatableText carries a
 * context and its English source; graph_text() passes both to Qt, which gives back the English
 * when no translation is loaded for that pair. The English is therefore key and fallback at once:
 * changing one character, even a blank or an ampersand, loses the translation until the catalogue
 * follows. Translate first and fill %1, %2 afterwards, because a filled text no longer matches its
 * key.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

#include "engine/tree/translatable.h"

namespace zym {

// The texts of the graph windows and the graph dialogs. Each is written
// once, here; the ones every dialog shares (OK, Cancel, NONE, Value, the
// from and to messages) are the dialogs layer's (dialogs/dialog_texts.h).
// Texts marked TRANSLATABLE are shown in the window's language (text(),
// document/translated_text.h); a new one needs its German entry in
// translations/zym_de.ts (see translations/README.md).

namespace graph_msg {

/// A text of this header in the window's language, as text() shows it.
inline QString graph_text(TranslatableText t) { return QCoreApplication::translate(t.context, t.english); }
/// A text marked QT_TRANSLATE_NOOP("graph_msg", ...), in the window's language.
inline QString graph_text(const char* source) { return QCoreApplication::translate("graph_msg", source); }

// Graph window.
inline constexpr TranslatableText GRAPH_MENU = TRANSLATABLE("graph_msg", "&Graph");
// In a menu Qt underlines the letter after the ampersand and takes it as the item's key. The
// letters here, D, P and E, differ so that one key picks one item; a translation needs distinct
// letters of its own.
inline constexpr TranslatableText DELETE_ITEM = TRANSLATABLE("graph_msg", "&Delete graph");
inline constexpr TranslatableText PRINT_ITEM = TRANSLATABLE("graph_msg", "&Print graph");
inline constexpr TranslatableText EXPORT_ITEM = TRANSLATABLE("graph_msg", "&Export graph");
/// What a screen reader reads of a window: its curves, then its ranges.
inline constexpr TranslatableText ACCESSIBLE_NAME = TRANSLATABLE("graph_msg", "Graph of %1");
// The blank and semicolon after %1 match CURVE_SEPARATOR, so the list of curves runs on into the
// ranges. Legends a and b with x from 0 to 1 and y from -1 to 1 read "a; b; x from 0 to 1, y from
// -1 to 1".
inline constexpr TranslatableText ACCESSIBLE_DESCRIPTION =
    TRANSLATABLE("graph_msg", "%1; x from %2 to %3, y from %4 to %5");
/// The legends of several curves joined.
inline constexpr TranslatableText CURVE_SEPARATOR = TRANSLATABLE("graph_msg", "; ");
// Describes what the line is for and not what it holds at the moment, so it has no markers; the
// changing content has its own formats, STATUS_POINT and STATUS_ON_CURVE.
inline constexpr TranslatableText STATUS_LINE_DESCRIPTION =
    TRANSLATABLE("graph_msg", "The point under the cursor and the curve point near it");
// Names no number, so a change of MAX_PLOTS in picture/graph_picture.h leaves this text and its
// translation valid.
inline constexpr TranslatableText TOO_MANY_PLOTS = TRANSLATABLE("graph_msg", "Too many plots already");
// The same words as the menu item but without its ampersand, which makes it a separate key with a
// translation of its own.
inline constexpr TranslatableText EXPORT_CAPTION = TRANSLATABLE("graph_msg", "Export graph");
// Qt's file dialogs read the patterns between the brackets, parted by blanks. A translation may
// change the word before them but must keep the brackets and patterns as they are.
inline constexpr TranslatableText EXPORT_FILTER = TRANSLATABLE("graph_msg", "Graphs (*.pdf *.svg *.png)");
inline constexpr TranslatableText EXPORT_SCALE = TRANSLATABLE("graph_msg", "Image pixels for each pixel of the window");
inline constexpr TranslatableText EXPORT_RESOLUTION = TRANSLATABLE("graph_msg", "Resolution in dots per inch");
// Lists the same three endings as EXPORT_FILTER. A new file type has to be added to both texts, or
// the dialog and the message disagree.
inline constexpr TranslatableText EXPORT_UNKNOWN_TYPE =
    TRANSLATABLE("graph_msg", "Unknown graph file type: the name must end in .pdf, .svg or .png");
// Has no marker for a file name, unlike TABLE_EXPORT_FAILED. Calling arg() on it would insert
// nothing and make Qt print a warning.
inline constexpr TranslatableText EXPORT_FAILED = TRANSLATABLE("graph_msg", "Unable to write file");
inline constexpr TranslatableText PRINT_FAILED = TRANSLATABLE("graph_msg", "Unable to print the graph");
inline constexpr TranslatableText PRINT_PROGRAM_NOT_STARTED =
    TRANSLATABLE("graph_msg", "Unable to start the print program : %1");
// The status is %2 although it comes first in the sentence. QString::arg() fills the lowest marker
// first, so the text for %1 is given before the status: "lp" and then 1 read "The print program
// ended with status 1 : lp".
inline constexpr TranslatableText PRINT_PROGRAM_FAILED =
    TRANSLATABLE("graph_msg", "The print program ended with status %2 : %1");
// Separate from PRINT_PROGRAM_FAILED because a program that did not end normally has no meaningful
// exit status to show, hence only the one marker.
inline constexpr TranslatableText PRINT_PROGRAM_CRASHED =
    TRANSLATABLE("graph_msg", "The print program did not end normally : %1");
inline constexpr TranslatableText VIEW_MENU = TRANSLATABLE("graph_msg", "&View");
// The view items from here to TIC_LABELS_ITEM use the letters i, o, l, r, u, d, f, a, e and t,
// with none used twice. Check a new item against this set before choosing its letter.
inline constexpr TranslatableText ZOOM_IN_ITEM = TRANSLATABLE("graph_msg", "Zoom &in");
inline constexpr TranslatableText ZOOM_OUT_ITEM = TRANSLATABLE("graph_msg", "Zoom &out");
inline constexpr TranslatableText MOVE_LEFT_ITEM = TRANSLATABLE("graph_msg", "Move &left");
inline constexpr TranslatableText MOVE_RIGHT_ITEM = TRANSLATABLE("graph_msg", "Move &right");
inline constexpr TranslatableText MOVE_UP_ITEM = TRANSLATABLE("graph_msg", "Move &up");
inline constexpr TranslatableText MOVE_DOWN_ITEM = TRANSLATABLE("graph_msg", "Move &down");
inline constexpr TranslatableText FIRST_VIEW_ITEM = TRANSLATABLE("graph_msg", "&First view");
inline constexpr TranslatableText FIT_ALL_ITEM = TRANSLATABLE("graph_msg", "Fit &all curves");
inline constexpr TranslatableText EQUAL_SCALES_ITEM = TRANSLATABLE("graph_msg", "&Equal scales");
inline constexpr TranslatableText TIC_LABELS_ITEM = TRANSLATABLE("graph_msg", "&Tic labels");
/// The status line: the point under the cursor.
inline constexpr TranslatableText STATUS_POINT = TRANSLATABLE("graph_msg", "x = %1   y = %2");
/// The status line near a curve: the point, then the curve's own point.
inline constexpr TranslatableText STATUS_ON_CURVE = TRANSLATABLE("graph_msg", "%1        on %2 : (%3, %4)");
// The 60 seconds are part of the wording and not a marker, so a change of the waiting time must be
// made here and in the translation as well.
inline constexpr TranslatableText PRINT_PROGRAM_TIMEOUT =
    TRANSLATABLE("graph_msg", "The print program did not finish within 60 seconds : %1");

// The window's title, trace and table of values. These go through Qt's
// translation (context "graph_msg"): use them through graph_text().
/// The title: the window's number, then its curves.
inline constexpr TranslatableText WINDOW_TITLE_FORMAT = TRANSLATABLE("graph_msg", "Graph %1: %2 \u2014 Sumquill");
// A comma, where CURVE_PAIR parts its two equations with a semicolon inside brackets. A pair
// followed by a plain curve thus reads "(a; b), c", and it stays clear which equations belong
// together.
inline constexpr TranslatableText TITLE_CURVE_SEPARATOR = TRANSLATABLE("graph_msg", ", ");
/// A polar or parametric curve in the title: its two equations.
inline constexpr TranslatableText CURVE_PAIR = TRANSLATABLE("graph_msg", "(%1; %2)");
// Takes two values, while DELETE_CAPTION below takes none. With 2 and "a, b" it reads "Delete
// graph 2 (a, b)?".
inline constexpr TranslatableText DELETE_QUESTION = TRANSLATABLE("graph_msg", "Delete graph %1 (%2)?");
inline constexpr TranslatableText DELETE_CAPTION = TRANSLATABLE("graph_msg", "Delete graph");
// The escape keeps this source plain ASCII, but the compiled string holds the ellipsis in the
// compiler's execution character set. QCoreApplication::translate() reads its source as UTF-8, so
// that set has to be UTF-8 for the text to display and match its translation.
inline constexpr TranslatableText TABLE_ITEM = TRANSLATABLE("graph_msg", "T&able of values\u2026");
inline constexpr TranslatableText TRACE_MENU = TRANSLATABLE("graph_msg", "&Trace");
inline constexpr TranslatableText TRACE_ITEM = TRANSLATABLE("graph_msg", "&Trace curve");
inline constexpr TranslatableText TRACE_TEN_LEFT_ITEM = TRANSLATABLE("graph_msg", "Ten pixels &left");
// The key is g because l belongs to the item before and r to FIND_ROOT_ITEM. For the same kind of
// reason the minimum uses n and the maximum x, as i is the key of the intersection.
inline constexpr TranslatableText TRACE_TEN_RIGHT_ITEM = TRANSLATABLE("graph_msg", "Ten pixels ri&ght");
inline constexpr TranslatableText TRACE_END_ITEM = TRANSLATABLE("graph_msg", "&End trace");
inline constexpr TranslatableText FIND_ROOT_ITEM = TRANSLATABLE("graph_msg", "Find &root");
inline constexpr TranslatableText FIND_MINIMUM_ITEM = TRANSLATABLE("graph_msg", "Find mi&nimum");
inline constexpr TranslatableText FIND_MAXIMUM_ITEM = TRANSLATABLE("graph_msg", "Find ma&ximum");
inline constexpr TranslatableText FIND_INTERSECTION_ITEM = TRANSLATABLE("graph_msg", "Find &intersection");
inline constexpr TranslatableText COPY_VALUE_ITEM = TRANSLATABLE("graph_msg", "&Copy value");
/// The status line while tracing: the curve, then its point.
inline constexpr TranslatableText TRACE_STATUS = TRANSLATABLE("graph_msg", "Trace %1:   x = %2   y = %3");
// The markers shift against TRACE_STATUS: %2 is the parameter t here and x there. The two formats
// need separate argument lists; passing x and y alone would show x as t.
inline constexpr TranslatableText TRACE_STATUS_PARAMETER =
    TRANSLATABLE("graph_msg", "Trace %1:   t = %2   x = %3   y = %4");
inline constexpr TranslatableText TRACE_UNDEFINED = TRANSLATABLE("graph_msg", "undefined");
/// A point found, at full precision: the curve, then the point.
inline constexpr TranslatableText FOUND_ROOT = TRANSLATABLE("graph_msg", "Root of %1:   x = %2   y = %3");
// Root, minimum and maximum share one order of markers, curve, x, y, so the same arguments fit
// each of them. FOUND_INTERSECTION does not fit, since its %2 is the second curve and the point
// moves to %3 and %4.
inline constexpr TranslatableText FOUND_MINIMUM = TRANSLATABLE("graph_msg", "Minimum of %1:   x = %2   y = %3");
inline constexpr TranslatableText FOUND_MAXIMUM = TRANSLATABLE("graph_msg", "Maximum of %1:   x = %2   y = %3");
/// An intersection: the curve, the curve met, then the point.
inline constexpr TranslatableText FOUND_INTERSECTION =
    TRANSLATABLE("graph_msg", "%1 meets %2:   x = %3   y = %4");
inline constexpr TranslatableText NO_ROOT = TRANSLATABLE("graph_msg", "No root of %1 near the marker");
inline constexpr TranslatableText NO_MINIMUM = TRANSLATABLE("graph_msg", "No minimum of %1 near the marker");
inline constexpr TranslatableText NO_MAXIMUM = TRANSLATABLE("graph_msg", "No maximum of %1 near the marker");
// The curve stands in the middle of the sentence but is still %1, as in the three messages above,
// so the four can be filled in the same way.
inline constexpr TranslatableText NO_INTERSECTION =
    TRANSLATABLE("graph_msg", "No other curve meets %1 near the marker");
inline constexpr TranslatableText TABLE_TITLE = TRANSLATABLE("graph_msg", "Table of values \u2014 Graph %1");
// When such a text is set on a label, its ampersand moves the focus only if the label has the
// input field as its buddy.
inline constexpr TranslatableText TABLE_FROM = TRANSLATABLE("graph_msg", "&From");
inline constexpr TranslatableText TABLE_TO = TRANSLATABLE("graph_msg", "&To");
inline constexpr TranslatableText TABLE_STEP = TRANSLATABLE("graph_msg", "&Step");
inline constexpr TranslatableText TABLE_COPY = TRANSLATABLE("graph_msg", "&Copy");
inline constexpr TranslatableText TABLE_EXPORT = TRANSLATABLE("graph_msg", "&Export CSV\u2026");
// Has no key letter of its own; C is already used by TABLE_COPY.
inline constexpr TranslatableText TABLE_CLOSE = TRANSLATABLE("graph_msg", "Close");
inline constexpr TranslatableText TABLE_NAME = TRANSLATABLE("graph_msg", "Table of values");
inline constexpr TranslatableText TABLE_EXPORT_CAPTION = TRANSLATABLE("graph_msg", "Export table of values");
inline constexpr TranslatableText TABLE_EXPORT_FILTER = TRANSLATABLE("graph_msg", "CSV files (*.csv)");
inline constexpr TranslatableText TABLE_EXPORT_FAILED = TRANSLATABLE("graph_msg", "Unable to write file %1");
/// The column of a polar or parametric curve's x or y: the coordinate, then the curve.
inline constexpr TranslatableText TABLE_COORDINATE_COLUMN = TRANSLATABLE("graph_msg", "%1 of %2");
// Zero is refused along with negative numbers: adding a step of 0 to the start never reaches the
// end of the range.
inline constexpr TranslatableText TABLE_BAD_STEP =
    TRANSLATABLE("graph_msg", "The step must be a number greater than 0");
// The limit is a marker, so the code that counts the rows supplies the number and the text cannot
// fall out of step with it.
inline constexpr TranslatableText TABLE_TOO_MANY_ROWS =
    TRANSLATABLE("graph_msg", "The step gives more than %1 rows: choose a larger step");
// Covers equal ends too: from 2 to 2 does not run from a smaller to a larger value. Infinite ends
// and NaN fail the word finite.
inline constexpr TranslatableText TABLE_NO_RANGE =
    TRANSLATABLE("graph_msg", "The range must run from a smaller to a larger finite value");
inline constexpr TranslatableText TABLE_ROWS = TRANSLATABLE("graph_msg", "%1 rows");

// Plotting.

// Graph dialogs.
inline constexpr TranslatableText PREF_TITLE = TRANSLATABLE("graph_msg", "Set graph preferences");
inline constexpr TranslatableText PLOT_TITLE = TRANSLATABLE("graph_msg", "Plot graph");
inline constexpr TranslatableText RANGE_PAGE = TRANSLATABLE("graph_msg", "Range");
inline constexpr TranslatableText DRAW_PAGE = TRANSLATABLE("graph_msg", "Draw");
inline constexpr TranslatableText EQUATIONS_PAGE = TRANSLATABLE("graph_msg", "Equations");
inline constexpr TranslatableText PARAMETERS_PAGE = TRANSLATABLE("graph_msg", "Parameters");

inline constexpr TranslatableText SET_RANGE = TRANSLATABLE("graph_msg", "Set range");
// One word has one translation for each place it is used. If a language needs different forms, add
// a second constant with its own source text, because equal sources in one context share an entry.
inline constexpr TranslatableText AUTO = TRANSLATABLE("graph_msg", "Auto");
inline constexpr TranslatableText MANUAL = TRANSLATABLE("graph_msg", "Manual");
inline constexpr TranslatableText VARIABLE_FROM = TRANSLATABLE("graph_msg", "Variable from value");
inline constexpr TranslatableText VARIABLE_TO = TRANSLATABLE("graph_msg", "Variable to value");
inline constexpr TranslatableText HORIZONTAL_FROM = TRANSLATABLE("graph_msg", "Horizontal from value");
inline constexpr TranslatableText HORIZONTAL_TO = TRANSLATABLE("graph_msg", "Horizontal to value");
inline constexpr TranslatableText VERTICAL_FROM = TRANSLATABLE("graph_msg", "Vertical from value");
inline constexpr TranslatableText VERTICAL_TO = TRANSLATABLE("graph_msg", "Vertical to value");

inline constexpr TranslatableText HORIZONTAL_TICS = TRANSLATABLE("graph_msg", "Horizontal tics");
inline constexpr TranslatableText VERTICAL_TICS = TRANSLATABLE("graph_msg", "Vertical tics");
// The layout takes a spacing of 0 as automatic. For tics that means a spacing chosen to suit the
// view, for the grid it means lines at the numbered tics.
inline constexpr TranslatableText AUTO_SPACING = TRANSLATABLE("graph_msg", "Auto spacing");
inline constexpr TranslatableText MANUAL_SPACING = TRANSLATABLE("graph_msg", "Manual spacing");
inline constexpr TranslatableText HORIZONTAL_TIC_SPACING = TRANSLATABLE("graph_msg", "Horizontal tic spacing");
inline constexpr TranslatableText VERTICAL_TIC_SPACING = TRANSLATABLE("graph_msg", "Vertical tic spacing");
inline constexpr TranslatableText HORIZONTAL_GRID = TRANSLATABLE("graph_msg", "Horizontal grid");
inline constexpr TranslatableText VERTICAL_GRID = TRANSLATABLE("graph_msg", "Vertical grid");
// Only the grid has this choice. In LayoutInput a negative grid spacing means no lines, while tic
// spacings have just 0 for automatic or a spacing asked for.
inline constexpr TranslatableText GRID_OFF = TRANSLATABLE("graph_msg", "Grid off");
inline constexpr TranslatableText HORIZONTAL_GRID_SPACING = TRANSLATABLE("graph_msg", "Horizontal grid spacing");
inline constexpr TranslatableText VERTICAL_GRID_SPACING = TRANSLATABLE("graph_msg", "Vertical grid spacing");

inline constexpr TranslatableText SET_GRAPH_TYPE = TRANSLATABLE("graph_msg", "Set graph type");
inline constexpr TranslatableText CARTESIAN = TRANSLATABLE("graph_msg", "Cartesian");
inline constexpr TranslatableText POLAR = TRANSLATABLE("graph_msg", "Polar");
inline constexpr TranslatableText PARAMETRIC = TRANSLATABLE("graph_msg", "Parametric");
inline constexpr TranslatableText PARAMETRIC_POLAR = TRANSLATABLE("graph_msg", "Parametric polar");
/// An entry of the second equation's list: its number and its text.
inline constexpr const char* SECOND_EQUATION_ENTRY = "%1: %2";
// The line break is part of the key, so the source in the translation file must contain it at the
// same place. The translated text may break elsewhere.
inline constexpr TranslatableText PLOT_AGAINST = TRANSLATABLE("graph_msg", "Variable to\nplot against");
inline constexpr TranslatableText GRAPH_GROUP = TRANSLATABLE("graph_msg", "Graph");
inline constexpr TranslatableText PLOT_NEW = TRANSLATABLE("graph_msg", "Plot new graph");
inline constexpr TranslatableText ADD_TO_LAST = TRANSLATABLE("graph_msg", "Add to last graph");
// The equals sign and the blank after it belong to the text, so what follows can stand directly
// behind it. A translation has to keep both; the quoted letter is the coordinate's name.
inline constexpr TranslatableText LABEL_Y = TRANSLATABLE("graph_msg", "Vertical 'y' value = ");
inline constexpr TranslatableText LABEL_R = TRANSLATABLE("graph_msg", "Radial 'r' value = ");
inline constexpr TranslatableText LABEL_X = TRANSLATABLE("graph_msg", "Horizontal 'x' value = ");
inline constexpr TranslatableText LABEL_THETA = TRANSLATABLE("graph_msg", "Angular 'theta' value = ");
inline constexpr TranslatableText LABEL_NONE = TRANSLATABLE("graph_msg", "N/A");

inline constexpr TranslatableText SET_PARAMETERS = TRANSLATABLE("graph_msg", "Set parameter values");
inline constexpr TranslatableText PARAMETER = TRANSLATABLE("graph_msg", "Parameter");

// Validation messages.
inline constexpr TranslatableText RANGE_NOT_POSITIVE = TRANSLATABLE("graph_msg", "Range must be positive");
// Kept apart from RANGE_NOT_POSITIVE because the dialogs have from and to values for the variable
// as well as for the horizontal and vertical directions, and the message should point to the right
// pair.
inline constexpr TranslatableText VARIABLE_RANGE_NOT_POSITIVE =
    TRANSLATABLE("graph_msg", "Range for variable must be positive");
// In these four messages horizontal goes with x and vertical with y, the same pairing as the xtic,
// ytic, xgrid and ygrid settings.
inline constexpr TranslatableText BAD_XTIC = TRANSLATABLE("graph_msg", "Not a valid horizontal tic spacing value");
inline constexpr TranslatableText BAD_YTIC = TRANSLATABLE("graph_msg", "Not a valid vertical tic spacing value");
inline constexpr TranslatableText BAD_XGRID = TRANSLATABLE("graph_msg", "Not a valid horizontal grid spacing value");
inline constexpr TranslatableText BAD_YGRID = TRANSLATABLE("graph_msg", "Not a valid vertical grid spacing value");
// Zero and negative numbers have meanings of their own in the layout. A typed 0 kept as a spacing
// would be read as automatic, and a grid spacing of -1 as no grid, instead of as a distance.
inline constexpr TranslatableText SPACING_NOT_POSITIVE = TRANSLATABLE("graph_msg", "A spacing must be greater than 0.");

}  // namespace graph_msg

}  // namespace zym
