/*
 * Keeps the wording of the command line in one place as compile-time C strings: help texts that
 * are printed as they stand, and message patterns with numbered places (%1, %2 and so on). A
 * caller turns a pattern into a QString and fills its places with arg, as run_line does for
 * LINE_TOO_LONG, so a pattern's numbers and the order of the caller's arguments must change
 * together. Several texts write limits and option names out in words, so a changed limit has to be
 * changed in each text that states it.
 */
#pragma once

namespace zym {

// The texts of zymc, the command-line companion of zym: its usage, its own
// messages (usage errors) and the JSON field names. The results and the
// engine's messages are the workbench's own, in the window's words.

namespace cli_msg {

// Only the bare name. USAGE, VERSION_LINE, TRY_HELP and the command helps spell it out in their
// own literals and do not follow a change made here.
inline constexpr const char* PROGRAM = "zymc";
/// The first word of a line of standard input that adds a definition.
inline constexpr const char* DEFINE_LINE = "define";
// ZYM_VERSION must be a macro that expands to a string literal, because the compiler joins it with
// its neighbours; a constant variable would not compile here. This header includes nothing, so the
// macro has to be defined before it is read. The line end is part of the text.
inline constexpr const char* VERSION_LINE = "zymc version " ZYM_VERSION "\n";

// The compiler joins these lines into one string that carries its own line ends and has no places
// to fill. It repeats facts held elsewhere: the exit statuses are CLI_OK, CLI_FAILED and
// CLI_USAGE, the range 1 to 15 stands again in BAD_SIG_FIGS, and the synopses stand again in
// COMMAND_HELP. A new option or limit therefore needs an edit in both places.
inline constexpr const char* USAGE =
    "Usage: zymc [OPTION]... COMMAND [ARGUMENT]...\n"
    "       zymc [OPTION]... -        read commands from standard input, one a line\n"
    "       zymc [OPTION]...          on a terminal: type commands at a prompt\n"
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
    "  simplify EQUATION            like terms and equal factors collected\n"
    "  tidy EQUATION                the equation tidied, as Tidy does\n"
    "  table EQUATION [--var NAME] [--from A] [--to B] [--step H] [--csv] [NAME=VALUE]...\n"
    "  list                         the equations of the document (-f) and the\n"
    "                               definitions (--define), numbered\n"
    "  define TEXT                  (a line of -) adds a definition, as --define\n"
    "  help [COMMAND]               this help, or a command's (also COMMAND --help)\n"
    "  plot EQUATION... --out FILE [--type cartesian|polar|parametric|parametric-polar]\n"
    "       [--var NAME] [--from A] [--to B] [--xrange A:B] [--yrange A:B] [--size WxH]\n"
    "       [NAME=VALUE]...\n"
    "       FILE ends in .pdf (as printed), .svg or .png; - writes PNG to standard output\n"
    "\n"
    "Options may come anywhere, before or after the command, as --name VALUE or\n"
    "--name=VALUE; -- ends the options, so that an equation may start with a dash.\n"
    "\n"
    "Options:\n"
    "  -c FILE      use configuration file FILE instead of ~/.zymrc\n"
    "  -f FILE      load the document FILE (- for standard input)\n"
    "  -o FILE      write the document, with the equations the commands added, to FILE\n"
    "  --define TEXT  define a function or constant, as f(x) = x^2 + 1 or g = 9.81;\n"
    "               every equation may then call f and use g (repeatable)\n"
    "  --degrees    angles in degrees        --radians   angles in radians\n"
    "  --sigfig N   significant figures of results, 1 to 15\n"
    "  --sci        results in scientific notation\n"
    "  --json       one JSON object a line: command, equation, result, error, code, notices\n"
    "  --exact      equations (diff, series, simplify, tidy) printed as stored and\n"
    "               table values with every figure; otherwise at --sigfig figures,\n"
    "               as the window's list shows them\n"
    "  -h, --help   display this help and exit\n"
    "  -v, --version  display version and exit\n"
    "\n"
    "At the prompt, Left, Right and the Emacs keys edit the line, and Up and Down\n"
    "recall the lines typed before, kept in zym's data folder.\n"
    "\n"
    "Exit status: 0 on success, 1 when a command failed (its message on standard\n"
    "error), 2 for a usage error.\n";

/// The help of each command: its synopsis, its options and an example.
struct CommandHelp {
    // The word typed for the command, the same one that its text shows in the "Usage:" line.
    const char* name;
    // Complete with its last line end, so it is written without adding another.
    const char* text;
};

// The array takes its length from its entries and has no closing null entry, so a search must stop
// at the array's size. "define" has no entry: run_line handles that word before read_command sees
// it. The sample results show eight significant figures, as 1/3 gives 0.33333333; under --sigfig 4
// the same command gives 0.3333. In table's example the steps are 0, 0.25, 0.5, 0.75 and 1, five
// points with B among them, while a step of 0.4 would end at 0.8.
inline constexpr CommandHelp COMMAND_HELP[] = {
    {"eval",
     "Usage: zymc eval EQUATION [NAME=VALUE]...\n"
     "The value of EQUATION at the values given (the others are 0, or the\n"
     "document's with -f).\n"
     "\n"
     "Example: zymc eval 'x^2 + 1' x=3          prints 10\n"},
    {"integrate",
     "Usage: zymc integrate EQUATION [--var NAME] [--from A] [--to B] [--step H] [NAME=VALUE]...\n"
     "The definite integral of EQUATION in NAME (its first variable) from A to B.\n"
     "\n"
     "  --var NAME   the variable of integration\n"
     "  --from A     the lower limit          --to B   the upper limit\n"
     "  --step H     the step of the integration\n"
     "\n"
     "Example: zymc integrate 'x^2' --from 0 --to 1   prints 0.33333333\n"},
    {"root",
     "Usage: zymc root EQUATION [--var NAME] [--from A] [--to B] [--acc E] [NAME=VALUE]...\n"
     "A root of EQUATION in NAME (its first variable), searched from A to B.\n"
     "\n"
     "  --var NAME   the variable solved for\n"
     "  --from A     the start of the interval   --to B   its end\n"
     "  --acc E      the accuracy of the root\n"
     "\n"
     "Example: zymc root 'x^2 - 2' --from 0 --to 2 --acc 1E-9   prints 1.4142136\n"},
    {"diff",
     "Usage: zymc diff EQUATION [--var NAME]\n"
     "The derivative of EQUATION in NAME (its first variable), as an equation.\n"
     "\n"
     "  --var NAME   the variable of differentiation\n"
     "\n"
     "Example: zymc diff 'x^3'                 prints 3x^2\n"},
    {"series",
     "Usage: zymc series EQUATION [--var NAME] --terms N [NAME=VALUE]...\n"
     "The power series of EQUATION in NAME (its first variable) about NAME's\n"
     "value, with N terms, as an equation.\n"
     "\n"
     "  --var NAME   the variable of the series\n"
     "  --terms N    the number of terms, 1 to 171\n"
     "\n"
     "Example: zymc series 'exp x' --terms 4 x=0\n"},
    {"ode",
     "Usage: zymc ode EQUATION [--x NAME] [--y NAME] [--from A] [--to B] [--step H] [--y0 Y] [NAME=VALUE]...\n"
     "Solves dy/dx = EQUATION from x = A, where y = Y, to x = B; prints y at B.\n"
     "\n"
     "  --x NAME     the independent variable (x)   --y NAME   the dependent one (y)\n"
     "  --from A     the start                      --to B     the end\n"
     "  --step H     the step                       --y0 Y     y at the start\n"
     "\n"
     "Example: zymc ode y --from 0 --to 1 --step 0.01 --y0 1   prints 2.7182818\n"},
    {"simplify",
     "Usage: zymc simplify EQUATION\n"
     "EQUATION with like terms and equal factors collected, as Simplify does in\n"
     "the window. With -f and an equation's number, that equation is rewritten\n"
     "in the document that -o writes; a typed equation is added to it.\n"
     "\n"
     "Example: zymc simplify 'x*x + 2x + x'    prints x^2 + 3x\n"},
    {"tidy",
     "Usage: zymc tidy EQUATION\n"
     "EQUATION tidied, as Tidy does in the window. With -f and an equation's\n"
     "number, that equation is rewritten in the document that -o writes; a\n"
     "typed equation is added to it.\n"
     "\n"
     "Example: zymc tidy '2*3*x'               prints 6x\n"},
    {"table",
     "Usage: zymc table EQUATION [--var NAME] [--from A] [--to B] [--step H] [--csv] [NAME=VALUE]...\n"
     "The values of EQUATION with NAME (its first variable) from A to B in steps\n"
     "of H (B included when a step lands on it), one point a line: NAME's value,\n"
     "then the equation's value, or the error at that point; an error does not\n"
     "stop the table. At most 100000 points.\n"
     "\n"
     "  --var NAME   the variable stepped\n"
     "  --from A     the first value        --to B   the last\n"
     "  --step H     the step\n"
     "  --csv        CSV: a header row (NAME, the equation, error), then a row a point\n"
     "With --json, one object whose points array holds {at, value, error} for each.\n"
     "\n"
     "Example: zymc table 'sin x' --from 0 --to 1 --step 0.25 --csv\n"},
    {"list",
     "Usage: zymc -f FILE list\n"
     "The equations of the document FILE, numbered; the numbers stand for the\n"
     "equations in the other commands.\n"
     "\n"
     "Example: zymc -f work.zym list\n"},
    {"plot",
     "Usage: zymc plot EQUATION... --out FILE [--type TYPE] [--var NAME] [--from A] [--to B]\n"
     "       [--xrange A:B] [--yrange A:B] [--size WxH] [NAME=VALUE]...\n"
     "Draws up to 5 equations (two for each parametric curve) into FILE.\n"
     "\n"
     "  --out FILE     .pdf (as printed), .svg or .png; - writes PNG to standard\n"
     "                 output, which must not be a terminal (nor hold --json's objects)\n"
     "  --type TYPE    cartesian, polar, parametric or parametric-polar\n"
     "  --var NAME     the variable swept     --from A  --to B   its range\n"
     "  --xrange A:B   --yrange A:B           the view (else every curve fits)\n"
     "  --size WxH     the picture's size in pixels, 16x16 to 4000x4000\n"
     "\n"
     "Example: zymc plot 'sin x' --from 0 --to 2*pi --out sine.svg\n"},
    {"help",
     "Usage: zymc help [COMMAND]\n"
     "The usage of zymc, or the help of COMMAND (as zymc COMMAND --help gives it).\n"
     "\n"
     "Example: zymc help integrate\n"},
};

/// After a listed equation that the document could not read (its text as stored).
inline constexpr const char* NOT_READ_MARK = "    [not read]";

/// The name of standard output in the message of a write that failed.
inline constexpr const char* STANDARD_OUTPUT = "standard output";
// Has no line end of its own, unlike USAGE and VERSION_LINE, so whoever writes it must add one.
inline constexpr const char* TRY_HELP = "Try 'zymc --help' for more information.";
// A blank line of standard input does not lead here, since run_command_lines drops it before it is
// split into words.
inline constexpr const char* NO_COMMAND = "no command given";
inline constexpr const char* UNKNOWN_COMMAND = "unknown command: %1";
// An equation that starts with a dash looks like an option; "zymc eval -- -x^2" passes it as an
// equation, because -- ends the options.
inline constexpr const char* UNKNOWN_OPTION = "unknown option: %1";
// For a switch written with a value, such as --json=yes.
inline constexpr const char* OPTION_TAKES_NO_VALUE = "option %1 takes no value";
// The session gets its CliOptions when it is constructed and applies them before the first
// command, so an option of the run on a later line would come too late to act on the whole run.
inline constexpr const char* RUN_OPTION_IN_LINE = "option %1 is for the whole run: give it on zymc's command line";
inline constexpr const char* OPTION_NEEDS_VALUE = "option %1 needs a value";
// %1 is the option and %2 the command, as in "option --csv is not one of eval's". When typed text
// fills the first place, arg(a, b) fills both at once; in chained calls a "%2" inside that text
// would itself be replaced.
inline constexpr const char* OPTION_NOT_FOR_COMMAND = "option %1 is not one of %2's";
inline constexpr const char* NO_EQUATION = "%1 needs an equation";
inline constexpr const char* EXTRA_ARGUMENT = "unexpected argument: %1";
// %1 says where the number was given and %2 is the text that could not be read, so the user can
// tell which of several numbers is meant. Constant expressions such as pi/4 count as numbers.
inline constexpr const char* BAD_NUMBER = "%1: not a number: %2";
// The limits are part of the sentence and only the rejected text is filled in, so a new range must
// be written here and in USAGE.
inline constexpr const char* BAD_SIG_FIGS = "--sigfig: a whole number from 1 to 15, not %1";
// %1 is the option, since --xrange and --yrange share this text: "--xrange: a range is written
// A:B, not 0-5".
inline constexpr const char* BAD_RANGE_TEXT = "%1: a range is written A:B, not %2";
// Words both a badly written size and one outside the limits: 640 lacks its height, and 8x8 is
// well written but too small.
inline constexpr const char* BAD_SIZE = "--size: a size is written WIDTHxHEIGHT, from 16x16 to 4000x4000, not %1";
inline constexpr const char* BAD_GRAPH_TYPE = "--type: cartesian, polar, parametric or parametric-polar, not %1";
inline constexpr const char* NO_OUTPUT_FILE = "plot needs --out FILE";
// Concerns file names only. A lone - has no ending to judge and stands for PNG on standard output.
inline constexpr const char* BAD_OUTPUT_TYPE = "--out: the file name ends in .pdf, .svg or .png, not %1";
// The limit is filled in here, but plot's help writes it out as 5, so that text has to follow a
// change of the limit.
inline constexpr const char* TOO_MANY_PLOTS = "plot draws at most %1 equations";
// A parametric curve takes its equations in pairs, x first and then y, so a single equation leaves
// it without one coordinate.
inline constexpr const char* PARAMETRIC_NEEDS_TWO = "a parametric plot needs two equations: x and y";
inline constexpr const char* NO_SUCH_VARIABLE = "%1 has no variable %2";
inline constexpr const char* NOT_A_VALUE = "%1: not a NAME=VALUE pair";
inline constexpr const char* NEEDS_DOCUMENT = "%1 needs a document (-f FILE)";
// With -f a plain number given as EQUATION stands for an equation of the document, counted from 1,
// and not for a constant: 9 with a document of four equations ends here instead of giving 9.
inline constexpr const char* NO_SUCH_EQUATION = "the document has no equation %1";
// For "zymc -f - -": the stream can be read through only once, so whichever reader came first
// would leave nothing for the other.
inline constexpr const char* STDIN_TWICE = "standard input cannot hold both the document and the commands";
// run_line uses this when split_words gives no words for a line of input. On zymc's own command
// line the shell has already dealt with the quotes.
inline constexpr const char* UNCLOSED_QUOTE = "a quote is not closed";
inline constexpr const char* CANNOT_WRITE = "cannot write %1";
/// zymc could not start its drawing program (its file, the system's cause).
inline constexpr const char* NO_DRAWING_PROGRAM = "cannot start the drawing program %1: %2";
/// zymc could not start the program that runs every command with Qt (its
/// file, the system's cause).
inline constexpr const char* NO_FULL_PROGRAM = "cannot start the program %1: %2";
// For --out - when standard output is a terminal, where the bytes of a PNG would show as garbage
// and could change the terminal's state.
inline constexpr const char* PICTURE_TO_TERMINAL = "not writing a picture to a terminal; redirect it or name a file";
// Under --json each line of standard output is one object; the bytes of a PNG between them would
// break a program that reads it line by line.
inline constexpr const char* PICTURE_AMONG_JSON = "not writing a picture among the JSON objects; name a file";
// Ends in a space and has no line end, so that typing starts on the same line.
inline constexpr const char* PROMPT = "zymc> ";
// The limit counts bytes of UTF-8 and not characters: an é takes two of them.
inline constexpr const char* LINE_TOO_LONG = "a line is longer than %1 bytes";
// Adding 0 would never bring the variable from A to B. The wording leaves negative steps open, for
// a table that runs downwards.
inline constexpr const char* BAD_TABLE_STEP = "--step: a table steps by a number other than 0, not %1";
// %1 is the limit, %2 to %4 repeat the request and %5 is the number of points it asks for: from 0
// to 1 in steps of 1E-6 would give 1000001. Table's help writes the limit out as 100000 and must
// agree with it.
inline constexpr const char* TOO_MANY_POINTS =
    "a table has at most %1 points: from %2 to %3 in steps of %4 would give %5";
/// The header of a table's error column under --csv.
inline constexpr const char* TABLE_ERROR_COLUMN = "error";
/// The line history of the prompt.
inline constexpr const char* HISTORY_SET_ASIDE =
    "the line history %1 was damaged: it was set aside as %2, and the lines that could be read are kept";
// %1 is the place where the lines would have been kept.
inline constexpr const char* HISTORY_NOT_KEPT = "the lines typed cannot be kept in %1";
// A notice and not a failure, as its second half says: lines can still be entered, only without
// the editing keys and recall that USAGE describes.
inline constexpr const char* NO_LINE_EDITING =
    "line editing is not available (libedit could not be loaded); lines are read as typed";
/// A variable the command used at the value it happened to hold: not given
/// as NAME=VALUE, not stored in the document, not swept by the command.
inline constexpr const char* NO_VALUE_GIVEN = "%1 has no value given; %2 is used";

}  // namespace cli_msg

}  // namespace zym
