#pragma once
// The texts of the program's shell: the command line, the main window, its
// commands and the lines of the user's log file. Each text is written once,
// here; the dialogs and the configuration reader keep theirs beside them.
// The shell's error boxes share the dialogs' caption, and the Integrate
// dialog's labels are the dialogs' own.

#include "dialogs/dialog_texts.h"
#include "document/document_texts.h"

namespace msg {

// Command line.
inline constexpr const char* USAGE[] = {
    "Usage: zym [OPTION] \n\n",
    "  -c FILE      use configuration file FILE\n",
    "  -f FILE      load file FILE\n",
    "  -h           display this help and exit\n",
    "  -v           display version and exit\n\n",
};
inline constexpr const char* VERSION_LINE = "zym version 1.3.1b1\n";
inline constexpr const char* UNKNOWN_OPTION = "Unknown option ";
inline constexpr const char* WINDOW_NAME = "Sumquill";
inline constexpr const char* NO_DISPLAY =
    "zym: cannot open a display; zym needs an X11 or Wayland desktop (is DISPLAY set?)\n";

// Message box captions.
inline constexpr const char* ABOUT_CAPTION = "About";
inline constexpr const char* DELETE_ALL_CAPTION = "Delete Equations";

// Configuration file, as the main window reports it.
inline constexpr const char* CONFIG_MISSING = "Configuration file does not exist";
inline constexpr const char* CONFIG_HAS_ERRORS = "There are errors in the configuration file";

// Main window.
inline constexpr const char* EQUATIONS_CAPTION = "Equations";
inline constexpr const char* OUTPUT_CAPTION = "Output";
inline constexpr const char* OUTPUT_TIP = "Output from calculations";

// The help window.
inline constexpr const char* HELP_WINDOW_CAPTION = "zym help";
inline constexpr const char* HELP_FIND_LABEL = "Find:";
inline constexpr const char* HELP_FIND_TIP = "Type a word and press Return for its next place";
inline constexpr const char* HELP_NOT_FOUND = "Not found";
inline constexpr const char* HELP_CLOSE = "Close";
/// The help text, built into the program from app/help/zym_help.html.
inline constexpr const char* HELP_PAGE = "qrc:/help/zym_help.html";
inline constexpr const char* ABOUT_TEXT = "Sumquill\n\nVersion 1.3.1b1";

// Equation list commands.
inline constexpr const char* NO_EQUATION_SELECTED = "No equation selected";
inline constexpr const char* NOTHING_TO_DELETE = "No equation selected to delete";
inline constexpr const char* NOT_AN_EQUATION_NUMBER = "Not a valid equation number";
inline constexpr const char* NO_CLIPBOARD_TEXT = "No text in clipboard";
/// A line of a paste of several lines that does not parse: its number, then
/// the error's text.
inline constexpr const char* PASTE_LINE_ERROR = "Line %1 of the clipboard: %2";
inline constexpr const char* DELETE_ALL_QUESTION = "Are you sure you want to\ndelete all equations";

// Input prompts.
inline constexpr const char* PROMPT_ENTER = "Enter equation";
inline constexpr const char* PROMPT_EDIT = "Edit equation";
inline constexpr const char* PROMPT_SELECT = "Enter equation number to select";
inline constexpr const char* PROMPT_SIG_FIGS = "Enter the number of significant figures";

// Documents and the log (the texts of reading and writing a document file
// are the document layer's).
inline constexpr const char* OPEN_DIALOG_CAPTION = "Open";
inline constexpr const char* SAVE_DIALOG_CAPTION = "Save As";
inline constexpr const char* LOG_DIALOG_CAPTION = "Log to file";
inline constexpr const char* DOCUMENT_FILTER = "*.zym";
inline constexpr const char* LOG_FILTER = "*.log";
inline constexpr const char* LOG_TO_FILE_ITEM = "Log to file";
inline constexpr const char* STOP_LOGGING_ITEM = "Stop logging";
inline constexpr const char* STOP_LOGGING_CAPTION = "Log to file";
inline constexpr const char* STOP_LOGGING_QUESTION = "Are you sure you wish to\nstop logging to file?";

// Settings commands.
inline constexpr const char* SIG_FIG_RANGE = "Number of significant figures must be between 1 and 15";

// Calculation commands.
inline constexpr const char* NO_VARIABLES = "No variables in this equation";
inline constexpr const char* NO_VARIABLE_TO_INTEGRATE = "No variable to integrate with";
inline constexpr const char* NO_VARIABLE_FOR_ROOT = "No variable to find root with";
inline constexpr const char* NO_VARIABLE_TO_DIFFERENTIATE = "No variable to differentiate with";
inline constexpr const char* NO_VARIABLE_FOR_SERIES = "No variables to create power series in";
inline constexpr const char* INTEGRATE_TITLE = "Integrate numerically";
inline constexpr const char* ROOT_TITLE = "Find root";
inline constexpr const char* ROOT_RANGE = "Interval";
inline constexpr const char* ROOT_STEP = "Accuracy";
// The names the progress dialog shows: the commands' menu items.
inline constexpr const char* CALC_INTEGRATE = "Integrate";
inline constexpr const char* CALC_FIND_ROOT = "Find Root";
inline constexpr const char* CALC_DIFFERENTIATE = "Differentiate";
inline constexpr const char* CALC_POWER_SERIES = "Power Series";
inline constexpr const char* CALC_ODE = "Ord Diff Eq";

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
inline constexpr const char* LOG_OPENED = "Opened file";

}  // namespace msg
