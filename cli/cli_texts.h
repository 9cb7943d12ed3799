#pragma once
// The texts of zymc, the command-line companion of zym: its usage, its own
// messages (usage errors) and the JSON field names. The results and the
// engine's messages are the workbench's own, in the window's words.

namespace cli_msg {

inline constexpr const char* PROGRAM = "zymc";
inline constexpr const char* VERSION_LINE = "zymc version " ZYM_VERSION "\n";

inline constexpr const char* USAGE =
    "Usage: zymc [OPTION]... COMMAND [ARGUMENT]...\n"
    "       zymc [OPTION]... -        read commands from standard input, one a line\n"
    "\n"
    "The engine of zym from a terminal or a script. EQUATION is a text in zym's\n"
    "input language, or with -f the number of an equation of the document.\n"
    "Variable values are given as NAME=VALUE; numbers may be constant expressions\n"
    "(pi/4, 1E-6). Missing parameters come from the configuration file.\n"
    "\n"
    "Commands:\n"
    "  eval EQUATION [NAME=VALUE]...\n"
    "  integrate EQUATION [--var NAME] [--from A] [--to B] [--step H] [NAME=VALUE]...\n"
    "  root EQUATION [--var NAME] [--from A] [--to B] [--acc E] [NAME=VALUE]...\n"
    "  diff EQUATION [--var NAME]\n"
    "  series EQUATION [--var NAME] [--terms N] [NAME=VALUE]...   (about NAME's value)\n"
    "  ode EQUATION [--x NAME] [--y NAME] [--from A] [--to B] [--step H] [--y0 Y] [NAME=VALUE]...\n"
    "  list                         the equations of the document (-f), numbered\n"
    "  plot EQUATION... --out FILE [--type cartesian|polar|parametric|parametric-polar]\n"
    "       [--var NAME] [--from A] [--to B] [--xrange A:B] [--yrange A:B] [--size WxH]\n"
    "       [NAME=VALUE]...\n"
    "       FILE ends in .pdf (as printed), .svg or .png; - writes PNG to standard output\n"
    "\n"
    "Options:\n"
    "  -c FILE      use configuration file FILE instead of ~/.zymrc\n"
    "  -f FILE      load the document FILE (- for standard input)\n"
    "  -o FILE      write the document, with the equations the commands added, to FILE\n"
    "  --degrees    angles in degrees        --radians   angles in radians\n"
    "  --sigfig N   significant figures of results, 1 to 15\n"
    "  --sci        results in scientific notation\n"
    "  --json       one JSON object a line: command, equation, result, error, code, notices\n"
    "  -h, --help   display this help and exit\n"
    "  -v, --version  display version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a command failed (its message on standard\n"
    "error), 2 for a usage error.\n";

/// The name of standard output in the message of a write that failed.
inline constexpr const char* STANDARD_OUTPUT = "standard output";
inline constexpr const char* TRY_HELP = "Try 'zymc --help' for more information.";
inline constexpr const char* NO_COMMAND = "no command given";
inline constexpr const char* UNKNOWN_COMMAND = "unknown command: %1";
inline constexpr const char* UNKNOWN_OPTION = "unknown option: %1";
inline constexpr const char* OPTION_NEEDS_VALUE = "option %1 needs a value";
inline constexpr const char* OPTION_NOT_FOR_COMMAND = "option %1 is not one of %2's";
inline constexpr const char* NO_EQUATION = "%1 needs an equation";
inline constexpr const char* EXTRA_ARGUMENT = "unexpected argument: %1";
inline constexpr const char* BAD_NUMBER = "%1: not a number: %2";
inline constexpr const char* BAD_SIG_FIGS = "--sigfig: a whole number from 1 to 15, not %1";
inline constexpr const char* BAD_RANGE_TEXT = "%1: a range is written A:B, not %2";
inline constexpr const char* BAD_SIZE = "--size: a size is written WIDTHxHEIGHT, from 16x16 to 4000x4000, not %1";
inline constexpr const char* BAD_GRAPH_TYPE = "--type: cartesian, polar, parametric or parametric-polar, not %1";
inline constexpr const char* NO_OUTPUT_FILE = "plot needs --out FILE";
inline constexpr const char* BAD_OUTPUT_TYPE = "--out: the file name ends in .pdf, .svg or .png, not %1";
inline constexpr const char* TOO_MANY_PLOTS = "plot draws at most %1 equations";
inline constexpr const char* PARAMETRIC_NEEDS_TWO = "a parametric plot needs two equations: x and y";
inline constexpr const char* NO_SUCH_VARIABLE = "%1 has no variable %2";
inline constexpr const char* NOT_A_VALUE = "%1: not a NAME=VALUE pair";
inline constexpr const char* NEEDS_DOCUMENT = "%1 needs a document (-f FILE)";
inline constexpr const char* NO_SUCH_EQUATION = "the document has no equation %1";
inline constexpr const char* STDIN_TWICE = "standard input cannot hold both the document and the commands";
inline constexpr const char* UNCLOSED_QUOTE = "a quote is not closed";
inline constexpr const char* CANNOT_WRITE = "cannot write %1";
inline constexpr const char* PROMPT = "zymc> ";
/// A variable the command used at the value it happened to hold: not given
/// as NAME=VALUE, not stored in the document, not swept by the command.
inline constexpr const char* NO_VALUE_GIVEN = "%1 has no value given; %2 is used";

}  // namespace cli_msg
