#pragma once

#include "workbench/utf8_text.h"

#include <QtGlobal>

namespace zym {

// The texts of the workbench's commands: the messages they report and the
// lines they write into the user's log file. Each text is written once, here.
// Texts marked TRANSLATABLE are shown in the window's language (text(),
// document/translated_text.h); a new one needs its German entry in
// translations/zym_de.ts (see translations/README.md).

namespace workbench_msg {

// The configuration file, as zym and zymc report it.
inline constexpr TranslatableText CONFIG_MISSING = TRANSLATABLE("workbench_msg", "Configuration file does not exist");
inline constexpr TranslatableText CONFIG_HAS_ERRORS =
    TRANSLATABLE("workbench_msg", "There are errors in the configuration file");

// Equation list commands.
inline constexpr TranslatableText NO_EQUATION_SELECTED = TRANSLATABLE("workbench_msg", "No equation selected");
inline constexpr TranslatableText NOTHING_TO_DELETE = TRANSLATABLE("workbench_msg", "No equation selected to delete");
inline constexpr TranslatableText NOT_AN_EQUATION_NUMBER = TRANSLATABLE("workbench_msg", "Not a valid equation number");
inline constexpr TranslatableText NO_CLIPBOARD_TEXT = TRANSLATABLE("workbench_msg", "No text in clipboard");
/// A line of a paste of several lines that does not parse: its number, then
/// the error's text.
inline constexpr TranslatableText PASTE_LINE_ERROR = TRANSLATABLE("workbench_msg", "Line %1 of the clipboard: %2");

// Definitions: what a change of the list's definitions changed in the
// other equations. %1 the equation numbers ("3", "3 and 5"), %2 the name;
// for a constant %3 its definition ("g = 1.62").
inline constexpr TranslatableText NOW_CALLS = TRANSLATABLE("workbench_msg", "equation %1 now calls %2");
inline constexpr TranslatableText NOW_CALL = TRANSLATABLE("workbench_msg", "equations %1 now call %2");
inline constexpr TranslatableText NO_LONGER_CALLS =
    TRANSLATABLE("workbench_msg", "equation %1 no longer calls %2: %2(…) is a product again");
inline constexpr TranslatableText NO_LONGER_CALL =
    TRANSLATABLE("workbench_msg", "equations %1 no longer call %2: %2(…) is a product again");
inline constexpr TranslatableText TAKES_CONSTANT =
    TRANSLATABLE("workbench_msg", "equation %1's variable %2 now takes the constant %3");
inline constexpr TranslatableText VARIABLE_AGAIN =
    TRANSLATABLE("workbench_msg", "equation %1's %2 is a variable again");
/// Joins equation numbers: "3, 5 and 7".
inline constexpr TranslatableText LIST_JOIN = TRANSLATABLE("workbench_msg", ", ");
inline constexpr TranslatableText LIST_LAST_JOIN = TRANSLATABLE("workbench_msg", " and ");
/// A change refused because of what it does to another equation: its
/// number, then the error's text.
inline constexpr TranslatableText IN_EQUATION = TRANSLATABLE("workbench_msg", "equation %1: %2");

// Settings commands.
inline constexpr TranslatableText SIG_FIG_RANGE =
    TRANSLATABLE("workbench_msg", "Number of significant figures must be between 1 and 15");

// Calculation commands.
inline constexpr TranslatableText NO_VARIABLES = TRANSLATABLE("workbench_msg", "No variables in this equation");
inline constexpr TranslatableText NO_VARIABLE_TO_INTEGRATE =
    TRANSLATABLE("workbench_msg", "No variable to integrate with");
inline constexpr TranslatableText NO_VARIABLE_FOR_ROOT = TRANSLATABLE("workbench_msg", "No variable to find root with");
inline constexpr TranslatableText NO_VARIABLE_TO_DIFFERENTIATE =
    TRANSLATABLE("workbench_msg", "No variable to differentiate with");
inline constexpr TranslatableText NO_VARIABLE_FOR_SERIES =
    TRANSLATABLE("workbench_msg", "No variables to create power series in");
// The names the progress dialog shows: the commands' menu items.
inline constexpr TranslatableText CALC_INTEGRATE = TRANSLATABLE("workbench_msg", "Integrate");
inline constexpr TranslatableText CALC_FIND_ROOT = TRANSLATABLE("workbench_msg", "Find Root");
inline constexpr TranslatableText CALC_DIFFERENTIATE = TRANSLATABLE("workbench_msg", "Differentiate");
inline constexpr TranslatableText CALC_POWER_SERIES = TRANSLATABLE("workbench_msg", "Power Series");
inline constexpr TranslatableText CALC_ODE = TRANSLATABLE("workbench_msg", "Ord Diff Eq");

// Remarks and refusals of the calculation commands.
/// The caption of the box of remarks when the command names none.
inline constexpr TranslatableText NOTICE_CAPTION = TRANSLATABLE("workbench_msg", "Note");
inline constexpr TranslatableText BAD_TERMS = TRANSLATABLE("workbench_msg", "Must specify a positive number of terms");
/// States the engine's MAX_SERIES_TERMS; the Power Series dialog and the
/// workbench's command refuse more.
inline constexpr TranslatableText TOO_MANY_TERMS =
    TRANSLATABLE("workbench_msg", "A power series has at most 171 terms");

/// The search widens beyond the interval when it finds no sign change in
/// it; the value found stands, but the user is told.
inline constexpr TranslatableText ROOT_OUTSIDE_INTERVAL =
    TRANSLATABLE("workbench_msg", "The root found lies outside the interval %1 to %2");
/// The language has no constant e: a variable of that name is 0 until set.
inline constexpr TranslatableText E_IS_A_VARIABLE =
    TRANSLATABLE("workbench_msg", "e is a variable here (its value is 0); Euler's number is exp(1)");
/// The step rules of Simpson and Runge-Kutta divide the range evenly, with
/// a step at least as large as the one asked; the step used is said when
/// it differs. %1 the step, %2 the number of intervals or steps, %3 and %4
/// the ends of the range.
inline constexpr TranslatableText SIMPSON_STEP_USED =
    TRANSLATABLE("workbench_msg", "Simpson's rule used the step %1 (%2 intervals over %3 to %4)");
inline constexpr TranslatableText RUNGE_KUTTA_STEP_USED =
    TRANSLATABLE("workbench_msg", "Runge–Kutta used the step %1 (%2 steps over %3 to %4)");
inline constexpr TranslatableText RUNGE_KUTTA_ONE_STEP_USED =
    TRANSLATABLE("workbench_msg", "Runge–Kutta used the step %1 (1 step over %2 to %3)");
/// An integral or a solution whose estimated error is a large part of its
/// scale: %1 the estimate, %2 the variable and %3 the point at which the
/// integrand or the solution was largest in size.
inline constexpr TranslatableText VALUE_MAY_BE_WRONG =
    TRANSLATABLE("workbench_msg", "The value may be wrong: the estimated error is %1 (a singularity near %2 = %3?)");
/// The evaluator passes an infinity or a NaN through unchanged.
inline constexpr TranslatableText NOT_A_FINITE_NUMBER =
    TRANSLATABLE("workbench_msg", "The result is not a finite number");
/// Added to the error of a method that failed at an end of its range: %1
/// the variable, %2 that end.
inline constexpr TranslatableText AT_AN_END_OF_THE_INTERVAL =
    TRANSLATABLE("workbench_msg", "at %1 = %2, an end of the interval");
/// The name of x in a remark on an ODE whose equation has no x variable.
inline constexpr const char* ODE_X_NAME = "x";
inline constexpr TranslatableText ODE_NO_VARIABLES =
    TRANSLATABLE("workbench_msg", "Choose the y variable (or the x variable) of dy/dx = f(x, y)");
inline constexpr TranslatableText ODE_SAME_VARIABLES =
    TRANSLATABLE("workbench_msg", "Choose different variables for x and y");

/// The log file could not be written: %1 the file, %2 why. Said once for
/// the file, at the first line that could not be written.
inline constexpr TranslatableText LOG_NOT_WRITTEN =
    TRANSLATABLE("workbench_msg", "Error in writing file: %1 (%2)\nLines of the log may be missing from here on; this is said only once.");

/// A rewrite whose text would not open again as the same equation (Simplify
/// turning ln(x - x) into "ln 0", which does not parse) is not made: %1 the
/// command's menu item.
inline constexpr TranslatableText KEPT_AS_IT_WAS =
    TRANSLATABLE("workbench_msg", "%1 kept the equation as it was: its new text would not read back the same");
inline constexpr TranslatableText CALC_SIMPLIFY = TRANSLATABLE("workbench_msg", "Simplify");
inline constexpr TranslatableText CALC_TIDY = TRANSLATABLE("workbench_msg", "Tidy");
/// A derived equation whose text would not open again as the same equation,
/// even unsimplified: %1 the command's menu item.
inline constexpr TranslatableText RESULT_WOULD_NOT_READ_BACK =
    TRANSLATABLE("workbench_msg", "%1 gave an equation whose text would not read back the same; it is not added");

// Recovery copies.
/// The start question for a copy of a program that did not end: %1 the
/// document's file name (or RECOVERY_UNTITLED), %2 when it was written.
inline constexpr TranslatableText RECOVERY_QUESTION =
    TRANSLATABLE("workbench_msg", "Sumquill did not close properly. Recover the unsaved changes to %1 from %2?");
inline constexpr TranslatableText RECOVERY_UNTITLED = TRANSLATABLE("workbench_msg", "Untitled");
/// %1 the name the copy was set aside under.
inline constexpr TranslatableText RECOVERY_SET_ASIDE =
    TRANSLATABLE("workbench_msg", "A recovery copy could not be read and was set aside: %1");
/// %1 the copy's file, %2 why. Said once, until a copy is written again.
inline constexpr TranslatableText RECOVERY_NOT_WRITTEN =
    TRANSLATABLE("workbench_msg", "The recovery copy %1 could not be written (%2); this is said only once");

/// A document another running window has open: %1 its file name.
inline constexpr TranslatableText ALREADY_OPEN =
    TRANSLATABLE("workbench_msg", "%1 is already open in another Sumquill window");

// Lines of the user's log file.
inline constexpr const char* LOG_ENTER = "Enter equation ";
inline constexpr const char* LOG_ALTER = "Alter equation ";
inline constexpr const char* LOG_DELETE = "Delete equation ";
inline constexpr const char* LOG_DELETE_ALL = "Delete all equations\n";
inline constexpr const char* LOG_SIG_FIGS = " significant figures\n";
inline constexpr const char* LOG_SCI_ON = "Scientific notation on\n";
inline constexpr const char* LOG_SCI_OFF = "Scientific notation off\n";
inline constexpr const char* LOG_RADIANS = "Radians\n";
inline constexpr const char* LOG_DEGREES = "Degrees\n";
inline constexpr const char* LOG_SET_VARIABLES = "Set variables for equation ";
inline constexpr const char* LOG_EVALUATE = "Evaluate equation ";
inline constexpr const char* LOG_INTEGRATE = "Integrate equation ";
inline constexpr const char* LOG_ROOT = "Root of equation ";
inline constexpr const char* LOG_ROOT_RANGE = " in the range ";
inline constexpr const char* LOG_LESS_THAN = " < ";
inline constexpr const char* LOG_DIFFERENTIATE = "Differentiate equation ";
inline constexpr const char* LOG_WITH_RESPECT_TO = " with respect to ";
inline constexpr const char* LOG_NEW_EQUATION = "Equation ";
inline constexpr const char* LOG_SERIES = "Power series of equation ";
inline constexpr const char* LOG_SERIES_ABOUT = " about ";
inline constexpr const char* LOG_IS = " = ";
inline constexpr const char* LOG_ODE = "Numerical solution of dy/dx = equation ";
inline constexpr const char* LOG_ODE_Y = " ('y' = ";
inline constexpr const char* LOG_ODE_X = ", 'x' = ";
inline constexpr const char* LOG_ODE_FROM = ")\n from ";
inline constexpr const char* LOG_ODE_TO = " to ";
inline constexpr const char* LOG_NO_VARIABLE = " NULL";

// Graphs.
inline constexpr TranslatableText NO_PLOT_VARIABLE =
    TRANSLATABLE("workbench_msg", "Variable not found for parametric equation");

// Documents.
inline constexpr const char* LOG_OPENED = "Opened file";
/// Open reads regular files only: a named pipe or a device would block
/// the window until something is written to it.
inline constexpr TranslatableText NOT_A_REGULAR_FILE =
    TRANSLATABLE("workbench_msg", "Only a regular file can be opened: %1 is a pipe, a device or a folder");
/// A record whose text does not parse, kept as it was saved: %1 its number,
/// %2 the start of its text, %3 why it did not parse.
inline constexpr TranslatableText NOT_READ =
    TRANSLATABLE("workbench_msg", "Equation %1 (%2) was not read: %3. It is kept as it was saved; edit it to use it");
/// Ends a text quoted only in part.
inline constexpr const char* NOT_READ_CUT = "…";
/// The records kept so beyond those named one by one: %1 how many.
inline constexpr TranslatableText NOT_READ_MORE =
    TRANSLATABLE("workbench_msg", "%1 more equations were not read; they are kept as they were saved");
/// A record whose text even the tokenizer cannot read, and the records
/// after it, whose values it could not count: %1 (and %2) their numbers,
/// then why.
inline constexpr TranslatableText UNREADABLE_RECORD =
    TRANSLATABLE("workbench_msg", "Equation %1 could not be read (%2); it is left out of the document");
inline constexpr TranslatableText UNREADABLE_RECORDS =
    TRANSLATABLE("workbench_msg", "Equations %1 to %2 could not be read (%3); they are left out of the document");
/// A command on an equation that was not read: %1 its number, %2 why.
inline constexpr TranslatableText NOT_READ_REFUSAL =
    TRANSLATABLE("workbench_msg", "Equation %1 was not read from its file (%2): edit it to use it");


// The results history: its rows, as the Results pane shows them and Copy
// row copies them, and its messages.
inline constexpr TranslatableText HISTORY_EVALUATE = TRANSLATABLE("workbench_msg", "Evaluate");
inline constexpr TranslatableText HISTORY_SIMPLIFY = TRANSLATABLE("workbench_msg", "Simplify");
inline constexpr TranslatableText HISTORY_PLOT = TRANSLATABLE("workbench_msg", "Plot Graph");
inline constexpr const char* HISTORY_FIELD_SEPARATOR = "  ";
inline constexpr const char* HISTORY_ARROW = "  →  ";
inline constexpr const char* HISTORY_LIST_SEPARATOR = ", ";
inline constexpr const char* HISTORY_VALUE = "%1 = %2";
inline constexpr TranslatableText HISTORY_RANGE = TRANSLATABLE("workbench_msg", "%1 from %2 to %3, step %4");
inline constexpr TranslatableText HISTORY_STEP_USED = TRANSLATABLE("workbench_msg", " (step used %1)");
inline constexpr TranslatableText HISTORY_ROOT_RANGE = TRANSLATABLE("workbench_msg", "%1 in %2 to %3, accuracy %4");
inline constexpr TranslatableText HISTORY_WITH_RESPECT_TO = TRANSLATABLE("workbench_msg", "with respect to %1");
inline constexpr TranslatableText HISTORY_SERIES = TRANSLATABLE("workbench_msg", "%1 terms about %2 = %3");
inline constexpr TranslatableText HISTORY_ODE =
    TRANSLATABLE("workbench_msg", "y = %1, x = %2 from %3 to %4, step %5, initial y %6");
inline constexpr TranslatableText HISTORY_PLOT_RANGE = TRANSLATABLE("workbench_msg", "%1 from %2 to %3");
inline constexpr TranslatableText HISTORY_DEGREES = TRANSLATABLE("workbench_msg", "degrees");
inline constexpr TranslatableText HISTORY_RADIANS = TRANSLATABLE("workbench_msg", "radians");
inline constexpr TranslatableText HISTORY_NO_VARIABLE = TRANSLATABLE("workbench_msg", "none");
inline constexpr TranslatableText HISTORY_ADDED = TRANSLATABLE("workbench_msg", "equation %1: %2");
inline constexpr TranslatableText HISTORY_PLOTTED = TRANSLATABLE("workbench_msg", "graph drawn");
inline constexpr const char* HISTORY_NOTICES = "  (%1)";
inline constexpr const char* HISTORY_NOTICE_SEPARATOR = "; ";
inline constexpr TranslatableText HISTORY_EQUATION_CHANGED =
    TRANSLATABLE("workbench_msg", "  [equation %1 has changed since]");
inline constexpr TranslatableText HISTORY_EQUATION_GONE = TRANSLATABLE("workbench_msg", "  [equation %1 is gone]");
/// Run again on an entry whose equation number names none now.
inline constexpr TranslatableText RUN_AGAIN_NO_EQUATION = TRANSLATABLE("workbench_msg", "Equation %1 no longer exists");
/// Run again on an equation that has fewer variables than the entry used.
inline constexpr TranslatableText RUN_AGAIN_NO_VARIABLE =
    TRANSLATABLE("workbench_msg", "Equation %1 has no variable %2 now");
// Points found on a graph near its trace marker, marked for Qt's
// translation (context "workbench_msg").
inline constexpr TranslatableText HISTORY_GRAPH_ROOT = TRANSLATABLE("workbench_msg", "Graph root");
inline constexpr TranslatableText HISTORY_GRAPH_MINIMUM = TRANSLATABLE("workbench_msg", "Graph minimum");
inline constexpr TranslatableText HISTORY_GRAPH_MAXIMUM = TRANSLATABLE("workbench_msg", "Graph maximum");
inline constexpr TranslatableText HISTORY_GRAPH_INTERSECTION = TRANSLATABLE("workbench_msg", "Graph intersection");
/// An intersection's parameters: the curve met, then the point.
inline constexpr TranslatableText HISTORY_GRAPH_MEETS = TRANSLATABLE("workbench_msg", "with %1");
/// Run again on a point found on a graph.
inline constexpr TranslatableText RUN_AGAIN_GRAPH_POINT =
    TRANSLATABLE("workbench_msg", "A point found on a graph is found again in its graph window");
inline constexpr TranslatableText HISTORY_FILE_DAMAGED =
    TRANSLATABLE("workbench_msg", "The results history %1 could not be read whole; it was kept as %2 and a new one started");
inline constexpr TranslatableText HISTORY_FILE_EMPTY =
    TRANSLATABLE("workbench_msg", "The results history %1 was empty; it was kept as %2 and a new one started");
inline constexpr TranslatableText HISTORY_FILE_FOREIGN =
    TRANSLATABLE("workbench_msg", "%1 is not a results history of this program; it was kept as %2 and a new one started");
inline constexpr TranslatableText HISTORY_FILE_UNREADABLE =
    TRANSLATABLE("workbench_msg", "The results history %1 could not be opened; the results of this run are not kept");
inline constexpr TranslatableText HISTORY_FILE_WRITE_FAILED =
    TRANSLATABLE("workbench_msg", "The results history %1 could not be written; the results of this run are kept until it ends");
inline constexpr TranslatableText EXPORT_FAILED =
    TRANSLATABLE("workbench_msg", "The results could not be written to %1");

}  // namespace workbench_msg

}  // namespace zym
