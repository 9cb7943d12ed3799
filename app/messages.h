#pragma once
// The texts of the program's window: the command line, the main window, its
// prompts, questions and file dialogs. Each text is written once, here; the
// commands' messages and log lines are the workbench's, the dialogs and the
// configuration reader keep theirs beside them.
// The shell's error boxes share the dialogs' caption, and the titles and
// labels of the calculation dialogs are the dialogs' own.

#include <QCoreApplication>
#include <QString>

#include "dialogs/dialog_texts.h"
#include "document/document_texts.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace app_msg {

/// A text of this header marked QT_TRANSLATE_NOOP("app_msg", ...), in the
/// window's language.
inline QString app_text(const char* source) { return QCoreApplication::translate("app_msg", source); }

// Command line.
inline constexpr const char* USAGE[] = {
    "Usage: zym [OPTION]... [FILE]\n\n",
    "  -c FILE        use configuration file FILE\n",
    "  -f FILE        load file FILE (as a FILE without -f)\n",
    "  -h, --help     display this help and exit\n",
    "  -v, --version  display version and exit\n\n",
};
inline constexpr const char* VERSION_LINE = "zym version " ZYM_VERSION "\n";
inline constexpr const char* UNKNOWN_OPTION = "Unknown option ";
/// The exit status after a usage error, as command-line programs have it.
inline constexpr int USAGE_ERROR_STATUS = 2;
inline constexpr const char* WINDOW_NAME = "Sumquill";
inline constexpr const char* NO_DISPLAY =
    "zym: cannot open a display; zym needs an X11 or Wayland desktop (is DISPLAY set?)\n";

// Message box captions.
inline constexpr const char* ABOUT_CAPTION = "About";
inline constexpr const char* DELETE_ALL_CAPTION = "Delete Equations";
inline constexpr const char* DELETE_ALL_QUESTION = "Are you sure you want to\ndelete all equations";

// Configuration file, as the main window reports it.

// Main window.
inline constexpr const char* EQUATIONS_CAPTION = "Equations";
// The Results pane, its items and questions.
inline constexpr const char* RESULTS_CAPTION = "Results";
inline constexpr const char* RESULTS_FILTER_PLACEHOLDER = "Filter results";
inline constexpr const char* RESULTS_FILTER_NAME = "Show only the results that contain";
inline constexpr const char* RESULTS_EARLIER_RUNS = "Earlier runs, from %1";
inline constexpr const char* RESULTS_THIS_RUN = "This run, from %1";
inline constexpr const char* COPY_VALUE_ITEM = "Copy value";
inline constexpr const char* COPY_ROW_ITEM = "Copy row";
inline constexpr const char* SELECT_EQUATION_ITEM = "Select equation";
inline constexpr const char* RUN_AGAIN_ITEM = "Run again";
inline constexpr const char* DELETE_ENTRY_ITEM = "Delete entry";
inline constexpr const char* EXPORT_RESULTS_ITEM = "Export results…";
inline constexpr const char* CLEAR_RESULTS_ITEM = "Clear results";
inline constexpr const char* SHOW_RESULTS_ITEM = "Show results";
inline constexpr const char* KEEP_RESULTS_ITEM = "Keep results between runs";
inline constexpr const char* CLEAR_RESULTS_CAPTION = "Clear Results";
inline constexpr const char* CLEAR_RESULTS_QUESTION = "Are you sure you want to\ndelete every result";
inline constexpr const char* EXPORT_DIALOG_CAPTION = "Export results";
inline constexpr const char* CSV_FILTER = "CSV files (*.csv)";
inline constexpr const char* CSV_SUFFIX = "csv";
/// Select equation on a row whose equation has been edited since.
inline constexpr const char* RESULT_EQUATION_CHANGED = "Equation %1 has changed since this result";
inline constexpr const char* OUTPUT_CAPTION = "Output";
inline constexpr const char* OUTPUT_TIP = "Output from calculations";
/// A row of the equation list as a screen reader reads it: number and text.
inline constexpr const char* EQUATION_ROW_NAME = QT_TRANSLATE_NOOP("app_msg", "Equation %1: %2");

// The help window.
inline constexpr const char* HELP_WINDOW_CAPTION = "zym help";
inline constexpr const char* HELP_FIND_LABEL = "Find:";
inline constexpr const char* HELP_FIND_TIP = "Type a word and press Return for its next place";
inline constexpr const char* HELP_NOT_FOUND = "Not found";
inline constexpr const char* HELP_CLOSE = "Close";
/// The help text, built into the program from app/help/zym_help.html.
inline constexpr const char* HELP_PAGE = "qrc:/help/zym_help.html";
inline constexpr const char* ABOUT_TEXT = "Sumquill\n\nVersion " ZYM_VERSION;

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
/// Save As gives a name typed without an ending this one.
inline constexpr const char* DOCUMENT_SUFFIX = "zym";

// The document in the window's title, and the question before it is dropped.
inline constexpr const char* TITLE = "%1[*] \u2014 Sumquill";
inline constexpr const char* UNTITLED = "Untitled";
/// A list row whose text was not read from its file: %1 the text as stored.
inline constexpr const char* NOT_READ_ROW = "%1    [not read]";
inline constexpr const char* SAVE_CHANGES_CAPTION = "Sumquill";
inline constexpr const char* SAVE_CHANGES_QUESTION = "Save changes to the document?";
/// What New and Open say besides, or ask on their own, when graph windows
/// are open (through Qt's translation, context "app_msg").
inline constexpr const char* GRAPH_WINDOW_WILL_CLOSE = QT_TRANSLATE_NOOP("app_msg", "The graph window will close.");
inline constexpr const char* GRAPH_WINDOWS_WILL_CLOSE = QT_TRANSLATE_NOOP("app_msg", "%1 graph windows will close.");
// The start question about a recovery copy (its text is the workbench's).
inline constexpr const char* RECOVERY_CAPTION = "Sumquill";
inline constexpr const char* RECOVER_BUTTON = "Recover";
inline constexpr const char* DISCARD_BUTTON = "Discard";
inline constexpr const char* LATER_BUTTON = "Later";
/// Opens a document another running window has open.
inline constexpr const char* OPEN_ANYWAY_BUTTON = "Open Anyway";
inline constexpr const char* RECENT_MENU = "Recent documents";
/// A recent document whose name another entry has too: the name and its folder.
inline constexpr const char* RECENT_WITH_FOLDER = QT_TRANSLATE_NOOP("app_msg", "%1 \u2014 %2");
inline constexpr const char* CLEAR_RECENT_ITEM = QT_TRANSLATE_NOOP("app_msg", "Clear list");
/// The Discard button of the question, with its Alt+D mnemonic.
inline constexpr const char* DISCARD_CHANGES_BUTTON = QT_TRANSLATE_NOOP("app_msg", "&Discard");
// The Options menu's desktop choices.
inline constexpr const char* DESKTOP_SHORTCUTS_ITEM = QT_TRANSLATE_NOOP("app_msg", "Desktop shortcuts");
inline constexpr const char* DESKTOP_FONT_ITEM = QT_TRANSLATE_NOOP("app_msg", "Desktop font");
inline constexpr const char* RECENT_MISSING = "The document no longer exists: %1";
inline constexpr const char* UNDO_ITEM = "Undo";
inline constexpr const char* REDO_ITEM = "Redo";
inline constexpr const char* LOG_FILTER = "*.log";
inline constexpr const char* LOG_TO_FILE_ITEM = "Log to file";
inline constexpr const char* STOP_LOGGING_ITEM = "Stop logging";
inline constexpr const char* STOP_LOGGING_CAPTION = "Log to file";
inline constexpr const char* STOP_LOGGING_QUESTION = "Are you sure you wish to\nstop logging to file?";

/// A text of this header marked for translation, in the user's language.
inline QString translated(const char* text) { return QCoreApplication::translate("app_msg", text); }

}  // namespace app_msg

}  // namespace zym
