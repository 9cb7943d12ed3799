#pragma once
// The texts of the program's window: the command line, the main window, its
// prompts, questions and file dialogs. Each text is written once, here; the
// commands' messages and log lines are the workbench's, the dialogs and the
// configuration reader keep theirs beside them.
// The shell's error boxes share the dialogs' caption, and the titles and
// labels of the calculation dialogs are the dialogs' own.

// Texts marked TRANSLATABLE are shown in the window's language (text(),
// document/translated_text.h); a new one needs its German entry in
// translations/zym_de.ts (see translations/README.md).

#include <QCoreApplication>
#include <QString>

#include "dialogs/dialog_texts.h"
#include "document/document_texts.h"
#include "workbench/utf8_text.h"
#include "workbench/workbench_texts.h"

namespace zym {

namespace app_msg {

/// A text of this header in the window's language, as text() shows it.
inline QString app_text(TranslatableText t) { return text(t); }
/// A text marked QT_TRANSLATE_NOOP("app_msg", ...), in the window's language.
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
inline constexpr TranslatableText ABOUT_CAPTION = TRANSLATABLE("app_msg", "About");
inline constexpr TranslatableText DELETE_ALL_CAPTION = TRANSLATABLE("app_msg", "Delete Equations");
inline constexpr TranslatableText DELETE_ALL_QUESTION =
    TRANSLATABLE("app_msg", "Are you sure you want to\ndelete all equations");

// Configuration file, as the main window reports it.

// Main window.
inline constexpr TranslatableText EQUATIONS_CAPTION = TRANSLATABLE("app_msg", "Equations");
// The Results pane, its items and questions.
inline constexpr TranslatableText RESULTS_CAPTION = TRANSLATABLE("app_msg", "Results");
inline constexpr TranslatableText RESULTS_FILTER_PLACEHOLDER = TRANSLATABLE("app_msg", "Filter results");
inline constexpr TranslatableText RESULTS_FILTER_NAME = TRANSLATABLE("app_msg", "Show only the results that contain");
inline constexpr TranslatableText RESULTS_EARLIER_RUNS = TRANSLATABLE("app_msg", "Earlier runs, from %1");
inline constexpr TranslatableText RESULTS_THIS_RUN = TRANSLATABLE("app_msg", "This run, from %1");
inline constexpr TranslatableText COPY_VALUE_ITEM = TRANSLATABLE("app_msg", "Copy value");
inline constexpr TranslatableText COPY_ROW_ITEM = TRANSLATABLE("app_msg", "Copy row");
inline constexpr TranslatableText SELECT_EQUATION_ITEM = TRANSLATABLE("app_msg", "Select equation");
inline constexpr TranslatableText RUN_AGAIN_ITEM = TRANSLATABLE("app_msg", "Run again");
inline constexpr TranslatableText DELETE_ENTRY_ITEM = TRANSLATABLE("app_msg", "Delete entry");
inline constexpr TranslatableText EXPORT_RESULTS_ITEM = TRANSLATABLE("app_msg", "Export results…");
inline constexpr TranslatableText CLEAR_RESULTS_ITEM = TRANSLATABLE("app_msg", "Clear results");
inline constexpr TranslatableText SHOW_RESULTS_ITEM = TRANSLATABLE("app_msg", "Show results");
inline constexpr TranslatableText KEEP_RESULTS_ITEM = TRANSLATABLE("app_msg", "Keep results between runs");
inline constexpr TranslatableText CLEAR_RESULTS_CAPTION = TRANSLATABLE("app_msg", "Clear Results");
inline constexpr TranslatableText CLEAR_RESULTS_QUESTION =
    TRANSLATABLE("app_msg", "Are you sure you want to\ndelete every result");
inline constexpr TranslatableText EXPORT_DIALOG_CAPTION = TRANSLATABLE("app_msg", "Export results");
inline constexpr TranslatableText CSV_FILTER = TRANSLATABLE("app_msg", "CSV files (*.csv)");
inline constexpr const char* CSV_SUFFIX = "csv";
/// Select equation on a row whose equation has been edited since.
inline constexpr TranslatableText RESULT_EQUATION_CHANGED =
    TRANSLATABLE("app_msg", "Equation %1 has changed since this result");
inline constexpr TranslatableText OUTPUT_CAPTION = TRANSLATABLE("app_msg", "Output");
inline constexpr TranslatableText OUTPUT_TIP = TRANSLATABLE("app_msg", "Output from calculations");
/// A row of the equation list as a screen reader reads it: number and text.
inline constexpr TranslatableText EQUATION_ROW_NAME = TRANSLATABLE("app_msg", "Equation %1: %2");

// The help window.
inline constexpr TranslatableText HELP_WINDOW_CAPTION = TRANSLATABLE("app_msg", "zym help");
inline constexpr TranslatableText HELP_FIND_LABEL = TRANSLATABLE("app_msg", "Find:");
inline constexpr TranslatableText HELP_FIND_TIP =
    TRANSLATABLE("app_msg", "Type a word and press Return for its next place");
inline constexpr TranslatableText HELP_NOT_FOUND = TRANSLATABLE("app_msg", "Not found");
inline constexpr TranslatableText HELP_CLOSE = TRANSLATABLE("app_msg", "Close");
/// Above the help text when the window speaks another language than the
/// help's English; the help itself stays English.
inline constexpr TranslatableText HELP_LANGUAGE_NOTE = TRANSLATABLE(
    "app_msg", "This help is in English. In every language numbers are written with a decimal point "
               "(0.5, not 0,5); the comma separates the two arguments of bessj.");
/// The help text, built into the program from app/help/zym_help.html.
inline constexpr const char* HELP_PAGE = "qrc:/help/zym_help.html";
/// %1 the version.
inline constexpr TranslatableText ABOUT_TEXT = TRANSLATABLE("app_msg", "Sumquill\n\nVersion %1");

// Input prompts.
inline constexpr TranslatableText PROMPT_ENTER = TRANSLATABLE("app_msg", "Enter equation");
inline constexpr TranslatableText PROMPT_EDIT = TRANSLATABLE("app_msg", "Edit equation");
inline constexpr TranslatableText PROMPT_SELECT = TRANSLATABLE("app_msg", "Enter equation number to select");
inline constexpr TranslatableText PROMPT_SIG_FIGS = TRANSLATABLE("app_msg", "Enter the number of significant figures");

// Documents and the log (the texts of reading and writing a document file
// are the document layer's).
inline constexpr TranslatableText OPEN_DIALOG_CAPTION = TRANSLATABLE("app_msg", "Open");
inline constexpr TranslatableText SAVE_DIALOG_CAPTION = TRANSLATABLE("app_msg", "Save As");
inline constexpr TranslatableText LOG_DIALOG_CAPTION = TRANSLATABLE("app_msg", "Log to file");
inline constexpr const char* DOCUMENT_FILTER = "*.zym";
/// Save As gives a name typed without an ending this one.
inline constexpr const char* DOCUMENT_SUFFIX = "zym";

// The document in the window's title, and the question before it is dropped.
inline constexpr TranslatableText TITLE = TRANSLATABLE("app_msg", "%1[*] \u2014 Sumquill");
inline constexpr TranslatableText UNTITLED = TRANSLATABLE("app_msg", "Untitled");
/// A list row whose text was not read from its file: %1 the text as stored.
inline constexpr TranslatableText NOT_READ_ROW = TRANSLATABLE("app_msg", "%1    [not read]");
inline constexpr TranslatableText SAVE_CHANGES_CAPTION = TRANSLATABLE("app_msg", "Sumquill");
inline constexpr TranslatableText SAVE_CHANGES_QUESTION = TRANSLATABLE("app_msg", "Save changes to the document?");
/// What New and Open say besides, or ask on their own, when graph windows
/// are open (through Qt's translation, context "app_msg").
inline constexpr TranslatableText GRAPH_WINDOW_WILL_CLOSE = TRANSLATABLE("app_msg", "The graph window will close.");
inline constexpr TranslatableText GRAPH_WINDOWS_WILL_CLOSE = TRANSLATABLE("app_msg", "%1 graph windows will close.");
// The start question about a recovery copy (its text is the workbench's).
inline constexpr TranslatableText RECOVERY_CAPTION = TRANSLATABLE("app_msg", "Sumquill");
inline constexpr TranslatableText RECOVER_BUTTON = TRANSLATABLE("app_msg", "Recover");
inline constexpr TranslatableText DISCARD_BUTTON = TRANSLATABLE("app_msg", "Discard");
inline constexpr TranslatableText LATER_BUTTON = TRANSLATABLE("app_msg", "Later");
/// Opens a document another running window has open.
inline constexpr TranslatableText OPEN_ANYWAY_BUTTON = TRANSLATABLE("app_msg", "Open Anyway");
inline constexpr TranslatableText RECENT_MENU = TRANSLATABLE("app_msg", "Recent documents");
/// A recent document whose name another entry has too: the name and its folder.
inline constexpr TranslatableText RECENT_WITH_FOLDER = TRANSLATABLE("app_msg", "%1 \u2014 %2");
inline constexpr TranslatableText CLEAR_RECENT_ITEM = TRANSLATABLE("app_msg", "Clear list");
/// The Discard button of the question, with its Alt+D mnemonic.
inline constexpr TranslatableText DISCARD_CHANGES_BUTTON = TRANSLATABLE("app_msg", "&Discard");
// The Options menu's desktop choices.
inline constexpr TranslatableText DESKTOP_SHORTCUTS_ITEM = TRANSLATABLE("app_msg", "Desktop shortcuts");
inline constexpr TranslatableText DESKTOP_FONT_ITEM = TRANSLATABLE("app_msg", "Desktop font");
inline constexpr TranslatableText RECENT_MISSING = TRANSLATABLE("app_msg", "The document no longer exists: %1");
inline constexpr TranslatableText UNDO_ITEM = TRANSLATABLE("app_msg", "Undo");
inline constexpr TranslatableText REDO_ITEM = TRANSLATABLE("app_msg", "Redo");
inline constexpr const char* LOG_FILTER = "*.log";
inline constexpr TranslatableText LOG_TO_FILE_ITEM = TRANSLATABLE("app_msg", "Log to file");
inline constexpr TranslatableText STOP_LOGGING_ITEM = TRANSLATABLE("app_msg", "Stop logging");
inline constexpr TranslatableText STOP_LOGGING_CAPTION = TRANSLATABLE("app_msg", "Log to file");
inline constexpr TranslatableText STOP_LOGGING_QUESTION =
    TRANSLATABLE("app_msg", "Are you sure you wish to\nstop logging to file?");

/// A text of this header marked for translation, in the user's language.
inline QString translated(const char* source) { return QCoreApplication::translate("app_msg", source); }
inline QString translated(TranslatableText t) { return zym::text(t); }

}  // namespace app_msg

}  // namespace zym
