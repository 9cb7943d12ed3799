// zymc run as a process, as a script runs it: its results, messages and
// exit statuses, with no display of any kind. The calculation cases are one
// table that also runs through the workbench's commands, which the window
// uses, so that both give the same texts.
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <functional>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document_reader.h"
#include "engine/print/display_text.h"
#include "engine/tree/equation.h"
#include "workbench/workbench.h"

using namespace zym;

namespace {

// What one run of zymc gave. The default status of -1 stands for a process that did not start or
// did not exit normally, and the helper uses -2 for one that overran its time, so neither can be
// mistaken for an exit status zymc chose.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

/// One calculation, given as zymc's words and as the workbench's request.
struct CommandCase {
    // Shown with a failed check, since the cases run in one loop and not as separate data rows.
    const char* name;
    QStringList words;  ///< zymc's command and arguments
    const char* equation;
    // Variables left out get 0. The numbers count from 1, as the workbench's requests do, and are
    // lowered by one where they index the vector.
    std::vector<std::pair<int, double>> values;  ///< 1-based variable, value
    // Receives one value for each variable of the equation, in order. The lambdas that take no
    // values, such as those for evaluate and simplify, rely on the same values having been stored
    // in the equation's variables beforehand.
    std::function<CommandResult(Workbench&, std::vector<double>)> run;
    // A null pointer means that no text is laid down: the case then checks only that zymc and the
    // workbench agree, as the power series does.
    const char* expected;  ///< the result line, or the message on standard error
    // Selects both the stream the text is read from and the exit status: standard error and 1 when
    // true, standard output and 0 when false.
    bool fails = false;
};

// The table that both routes run through. A case without an equation and a request, as the parse
// error is, goes through zymc alone, because its text cannot be entered in a workbench.
const std::vector<CommandCase>& command_cases() {
    // The numbers in a request have to say the same as the words beside them. In the ode case y
    // comes first in y + x - x, so x is variable 2 and y variable 1. The two x terms cancel but
    // keep x in the equation, which leaves dy/dx = y with y(0) = 1, hence e at x = 1.
    static const std::vector<CommandCase> cases = {
        {"evaluate", {"eval", "x^2 + 1", "x=3"}, "x^2 + 1", {{1, 3.0}},
         [](Workbench& wb, std::vector<double>) { return wb.evaluate(); }, "10"},
        {"evaluate a constant expression value", {"eval", "sin x", "x=pi/6"}, "sin x", {{1, 3.14159265358979323846 / 6}},
         [](Workbench& wb, std::vector<double>) { return wb.evaluate(); }, "0.5"},
        {"evaluate out of the domain", {"eval", "ln x", "x=0"}, "ln x", {{1, 0.0}},
         [](Workbench& wb, std::vector<double>) { return wb.evaluate(); }, "Function value out of range : ln ", true},
        {"integrate", {"integrate", "x^2", "--from", "0", "--to", "1", "--step", "0.1"}, "x^2", {},
         [](Workbench& wb, std::vector<double> v) { return wb.integrate({1, 0.0, 1.0, 0.1, v}); }, "0.33333333"},
        {"integrate in the second variable",
         {"integrate", "a*t", "--var", "t", "--from", "0", "--to", "2", "--step", "0.5", "a=3"}, "a*t", {{1, 3.0}},
         [](Workbench& wb, std::vector<double> v) { return wb.integrate({2, 0.0, 2.0, 0.5, v}); }, "6"},
        {"find a root", {"root", "x^2 - 2", "--from", "0", "--to", "2", "--acc", "1E-9"}, "x^2 - 2", {},
         [](Workbench& wb, std::vector<double> v) { return wb.find_root({1, 0.0, 2.0, 1e-9, v}); }, "1.4142136"},
        {"differentiate", {"diff", "x^3"}, "x^3", {},
         [](Workbench& wb, std::vector<double>) { return wb.differentiate({1}); }, "3x^2"},
        {"cannot differentiate", {"diff", "int x"}, "int x", {},
         [](Workbench& wb, std::vector<double>) { return wb.differentiate({1}); },
         "Unable to differentiate function : int ", true},
        {"power series", {"series", "exp x", "--terms", "4", "x=0"}, "exp x", {{1, 0.0}},
         [](Workbench& wb, std::vector<double> v) { return wb.power_series({1, 4, v}); }, nullptr},
        {"too many series terms", {"series", "exp x", "--terms", "172", "x=0"}, "exp x", {{1, 0.0}},
         [](Workbench& wb, std::vector<double> v) { return wb.power_series({1, 172, v}); },
         "A power series has at most 171 terms", true},
        {"ode", {"ode", "y + x - x", "--x", "x", "--y", "y", "--from", "0", "--to", "1", "--step", "0.01", "--y0", "1"},
         "y + x - x", {},
         [](Workbench& wb, std::vector<double> v) { return wb.solve_ode({2, 1, 0.0, 1.0, 0.01, 1.0, v}); },
         "2.7182818"},
        {"simplify", {"simplify", "x*x + 2x + x"}, "x*x + 2x + x", {},
         [](Workbench& wb, std::vector<double>) { return wb.simplify(); }, "x^2 + 3x"},
        {"tidy", {"tidy", "2*3*x"}, "2*3*x", {}, [](Workbench& wb, std::vector<double>) { return wb.tidy(); }, "6x"},
        {"a parse error", {"eval", "x +"}, nullptr, {}, nullptr, "Illegal use of operator :  + ", true},
    };
    return cases;
}

}  // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// fills the rows for the slot it is named after. A new test therefore needs its line here as well
// as its body.
class CliTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commands_give_the_workbench_results();
    void usage_errors_exit_2_data();
    void usage_errors_exit_2();
    void options_go_anywhere_data();
    void options_go_anywhere();
    void help_per_command();
    void json_gives_one_object_a_line();
    void derived_equations_follow_sigfig_data();
    void derived_equations_follow_sigfig();
    void derived_equations_are_exact_in_json_and_documents();
    void a_picture_is_not_written_to_a_terminal();
    void help_and_version();
    void json_lines_carry_result_equation_and_code();
    void standard_input_runs_a_command_a_line();
    void documents_are_listed_used_and_written();
    void plots_are_written_by_type_data();
    void plots_are_written_by_type();
    void configuration_messages_go_to_standard_error();
    void a_dash_is_standard_input_or_output();
    void a_root_outside_the_interval_is_said_on_standard_error();
    void a_misspelt_function_is_said_on_standard_error();
    void no_results_history_is_written();
    void values_nobody_gave_are_said_data();
    void values_nobody_gave_are_said();
    void values_nobody_gave_are_in_the_json_line();
    void changed_steps_and_doubtful_values_are_said_data();
    void changed_steps_and_doubtful_values_are_said();
    void output_that_cannot_be_written_fails();
    void a_document_over_a_pipe_is_refused();
    void table_values_match_an_oracle();
    void tables_are_text_csv_and_json();
    void simplify_and_tidy_rewrite_the_document_equation();
    void a_line_too_long_is_a_usage_error();
    void definitions_come_from_options_lines_and_documents();
    void the_prompt_edits_lines_and_keeps_them();

private:
    // Shared by the tests of one run: it is zymc's home and holds the files they make, and it is
    // deleted with this object. File names must differ between tests, because what an earlier test
    // wrote is still there.
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
    /// Runs zymc; its standard output goes to `output_file` when one is named.
    Run zymc(const QStringList& args, const QByteArray& input = {}, const QString& output_file = {}) const;
};

// Runs zymc to its end and collects both streams. The arguments go over as a list with no shell
// between, so an equation with blanks or quotes needs no escaping here; the quotes in lines given
// as input are zymc's own to read. With an output file, the text of standard output stays empty in
// the result.
Run CliTest::zymc(const QStringList& args, const QByteArray& input, const QString& output_file) const {
    QProcess p;
    if (!output_file.isEmpty()) p.setStandardOutputFile(output_file);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display of any kind, and a home without a configuration file.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    // Keeps the settings and files of whoever runs the tests out of the results, and keeps zymc
    // from writing into their home.
    env.insert("HOME", dir.path());
    // A German desktop: zymc's output is for scripts and stays English.
    env.insert("LANG", "de_DE.UTF-8");
    // LANGUAGE is a list of preferred message languages that goes ahead of LANG, so both are set
    // to make the German request complete. A decimal comma or a translated message would then show
    // up as a failed text comparison.
    env.insert("LANGUAGE", "de");
    p.setProcessEnvironment(env);
    // ZYMC_BINARY is a macro the build defines; it has to be a string literal, as QStringLiteral
    // accepts nothing else.
    p.start(QStringLiteral(ZYMC_BINARY), args);
    // Gives the default result, status -1 with empty texts, which fails the status checks of the
    // tests that make them.
    if (!p.waitForStarted(10000)) return {};
    if (!input.isEmpty()) p.write(input);
    // Tells zymc that its input has ended, once the bytes already queued are sent. Without it a
    // run that reads commands from standard input would wait for more until the time limit.
    p.closeWriteChannel();
    // QProcess goes on reading both pipes while it waits, so a long output, such as a table of
    // 100000 lines, does not fill a pipe and stall zymc.
    if (!p.waitForFinished(30000)) {
        p.kill();
        // Collects the killed process, so that the QProcess is not destroyed while it still runs.
        p.waitForFinished();
        return {-2, {}, QStringLiteral("zymc did not end within 30 s")};
    }
    Run r;
    // The exit code means something only after a normal exit; a crash is turned into -1.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Qt Test calls this once before the other tests. The numeric locale is put back to C because the
// application object takes over the user's locale on Unix, and the workbench used inside this
// process would otherwise be open to a decimal comma from it.
void CliTest::initTestCase() {
    QVERIFY(dir.isValid());
    set_dump_stream(nullptr);
    std::setlocale(LC_NUMERIC, "C");
}

// Runs each case twice, once as a zymc process and once as a request to a fresh workbench in this
// process. It then compares zymc's text with the expected one and with the workbench's, so a
// difference between the two routes fails even where the table lays down no text.
void CliTest::commands_give_the_workbench_results() {
    for (const CommandCase& c : command_cases()) {
        const Run r = zymc(c.words);
        QString workbench_text;
        bool workbench_failed = false;
        if (c.equation != nullptr) {
            Workbench wb;
            QVERIFY2(wb.enter(QString::fromUtf8(c.equation)).done, c.name);
            // One place for each variable of the parsed equation. Those the case does not name
            // stay at 0, which is also the value zymc uses for a variable nobody gave.
            std::vector<double> values(static_cast<size_t>(wb.current_equation()->variable_count()), 0.0);
            for (const auto& [n, value] : c.values) values[static_cast<size_t>(n - 1)] = value;
            // The values are stored in the equation as well, since evaluate takes no arguments and
            // reads them from there.
            for (size_t i = 0; i < values.size(); ++i) wb.current_equation()->variable_at(static_cast<int>(i))->value = values[i];
            // Taken before the request, because the only sign of a derived equation is that the
            // count has grown or that the result carries no text.
            const int before = wb.equation_count();
            const CommandResult result = c.run(wb, values);
            workbench_failed = !result.done;
            // A derived or rewritten equation is printed as the list shows
            // it, at the default 8 figures.
            const bool derives = wb.equation_count() > before || !result.output;
            // Chooses among three texts. A failure gives its error; a derived or rewritten
            // equation, such as 3x^2 from diff, is read from the current equation; otherwise the
            // output is used. An absent output also counts as derived, so the dereference is
            // reached only when there is one.
            workbench_text = result.done ? (derives ? QString::fromStdString(display_text(wb.current_equation()->text, 8, false))
                                                    : *result.output)
                                         : result.error;
        }
        // One line each; an engine message keeps its trailing blank ("ln ").
        QString zymc_text = c.fails ? r.err : r.out;
        // Removes a single newline and trims nothing else: a second line in the output, or a
        // missing trailing blank in an engine message, still fails the comparison.
        if (zymc_text.endsWith(QLatin1Char('\n'))) zymc_text.chop(1);
        // A failure is zymc's, as its usage errors are: the workbench's
        // message after the program's name.
        if (c.fails) {
            // The check has to come before the removal, which cuts six characters whatever they
            // are.
            QVERIFY2(zymc_text.startsWith(QLatin1String("zymc: ")), qPrintable(zymc_text));
            zymc_text.remove(0, 6);
        }
        // A calculation that fails exits with 1, apart from the 2 that a usage error gives.
        QVERIFY2(r.status == (c.fails ? 1 : 0), qPrintable(QString(c.name) + ": status " + QString::number(r.status) +
                                                             " " + r.err));
        if (c.expected != nullptr) QCOMPARE(zymc_text, QString::fromUtf8(c.expected));
        // The parse error has no workbench side, so only its expected text was compared.
        if (c.equation != nullptr) {
            QVERIFY2(workbench_failed == c.fails, c.name);
            QCOMPARE(zymc_text, workbench_text);
        }
        // A calculation without remarks leaves standard error empty, so a script may treat output
        // there as something to look at.
        if (!c.fails) QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    }
}

// Each row is a command line that zymc refuses before calculating, with the first line of its
// message. The second line, which points to the help, is the same for all rows and is added by the
// test.
void CliTest::usage_errors_exit_2_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Standard input is a pipe here. On a terminal the same empty command line starts the prompt
    // instead, as the last test shows.
    QTest::newRow("nothing") << QStringList{} << "zymc: no command given";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "zymc: unknown command: frobnicate";
    QTest::newRow("unknown option") << QStringList{"--frob", "eval", "x"} << "zymc: unknown option: --frob";
    // An option is judged by the command whatever its place: one of another
    // command is not one of this one's, one of none is unknown.
    QTest::newRow("option of another command")
        << QStringList{"eval", "x", "--step", "1"} << "zymc: option --step is not one of eval's";
    // The option is read before the command is known, so it has to be kept and judged once eval is
    // reached.
    QTest::newRow("option of another command before the command")
        << QStringList{"--step", "1", "eval", "x"} << "zymc: option --step is not one of eval's";
    QTest::newRow("option of another command, = form") << QStringList{"eval", "--step=1", "x"}
                                                       << "zymc: option --step is not one of eval's";
    // A lone dash is no command, so there is none whose option --from could be; it is therefore
    // called unknown and not another command's.
    QTest::newRow("a command's option with no command") << QStringList{"--from", "0", "-"}
                                                        << "zymc: unknown option: --from";
    // The missing value is reported ahead of the missing command: zymc knows that --from takes a
    // value even with no command to go with it.
    QTest::newRow("a command's option before the command without its value")
        << QStringList{"--from"} << "zymc: option --from needs a value";
    QTest::newRow("option without its value")
        << QStringList{"integrate", "x", "--from"} << "zymc: option --from needs a value";
    QTest::newRow("no equation") << QStringList{"integrate"} << "zymc: integrate needs an equation";
    // An argument without an equals sign is an operand, and eval takes one equation, so y is one
    // too many.
    QTest::newRow("a second equation") << QStringList{"eval", "x", "y"} << "zymc: unexpected argument: y";
    QTest::newRow("a variable the equation lacks") << QStringList{"eval", "x", "y=2"} << "zymc: x has no variable y";
    // A value may be a constant expression, as pi/6 is in the table of calculations, but z stands
    // for no number.
    QTest::newRow("a value that is no number") << QStringList{"eval", "x", "x=z"} << "zymc: x: not a number: z";
    // The decimal sign is a point even under the German locale of these runs, so 1,5 is refused
    // rather than read as 1.5 or cut to 1.
    QTest::newRow("a range end that is no number")
        << QStringList{"integrate", "x", "--to", "1,5"} << "zymc: --to: not a number: 1,5";
    // One above the upper limit; a later row tries 0, one below the lower limit.
    QTest::newRow("sig figs out of range") << QStringList{"--sigfig", "16", "eval", "x"}
                                           << "zymc: --sigfig: a whole number from 1 to 15, not 16";
    QTest::newRow("unknown option after the command")
        << QStringList{"eval", "x", "--frob"} << "zymc: unknown option: --frob";
    QTest::newRow("unknown option with a value")
        << QStringList{"integrate", "x", "--frob=1"} << "zymc: unknown option: --frob";
    QTest::newRow("unknown option with a value before the command")
        << QStringList{"--frob=1", "integrate", "x"} << "zymc: unknown option: --frob";
    QTest::newRow("simplify without an equation") << QStringList{"simplify"} << "zymc: simplify needs an equation";
    QTest::newRow("tidy with two equations") << QStringList{"tidy", "x", "y"} << "zymc: unexpected argument: y";
    // Here the option does belong to the command, so the complaint is about the value and not
    // about the place.
    QTest::newRow("a table flag given a value") << QStringList{"table", "x", "--csv=1"}
                                                << "zymc: option --csv takes no value";
    QTest::newRow("a table flag for another command") << QStringList{"eval", "x", "--csv"}
                                                      << "zymc: option --csv is not one of eval's";
    // A step of 0 would never leave the first point. A negative step is accepted, as the tables
    // further down show.
    QTest::newRow("a table step of 0") << QStringList{"table", "x", "--step", "0"}
                                       << "zymc: --step: a table steps by a number other than 0, not 0";
    QTest::newRow("a table step that is no number") << QStringList{"table", "x", "--step", "h"}
                                                    << "zymc: --step: not a number: h";
    // The points are counted before a row is printed: (1 - 0) / 1E-6 + 1 = 1000001, which is over
    // the limit of 100000. A table of exactly 100000 points is given.
    QTest::newRow("a table of too many points")
        << QStringList{"table", "x", "--from", "0", "--to", "1", "--step", "1E-6"}
        << "zymc: a table has at most 100000 points: from 0 to 1 in steps of 1E-06 would give 1000001";
    // The count here, about 1E300, fits no integer type, so the comparison with the limit has to
    // be made in floating point before a conversion. The message prints the count in that form.
    QTest::newRow("a table of a tiny step")
        << QStringList{"table", "x", "--from", "0", "--to", "1", "--step", "1E-300"}
        << "zymc: a table has at most 100000 points: from 0 to 1 in steps of 1E-300 would give 1e+300";
    QTest::newRow("a table of a variable the equation lacks") << QStringList{"table", "x", "--var", "t"}
                                                              << "zymc: x has no variable t";
    // Before the command, a word with a dash is taken as an option. After the command, one that
    // matches no option, such as -x^2, is taken as an equation.
    QTest::newRow("an unknown short option before the command") << QStringList{"-q", "eval", "x"}
                                                                << "zymc: unknown option: -q";
    QTest::newRow("a flag given a value") << QStringList{"eval", "x", "--degrees=1"}
                                          << "zymc: option --degrees takes no value";
    // The option stands last, so there is no next word to take as its value.
    QTest::newRow("a run option without its value at the end")
        << QStringList{"eval", "x", "--sigfig"} << "zymc: option --sigfig needs a value";
    QTest::newRow("sig figs out of range after the command")
        << QStringList{"eval", "x", "--sigfig=0"} << "zymc: --sigfig: a whole number from 1 to 15, not 0";
    // The double dash ends the options: x is the equation, and --json is a second operand instead
    // of a switch to JSON output.
    QTest::newRow("after --, an option is an operand")
        << QStringList{"eval", "--", "x", "--json"} << "zymc: unexpected argument: --json";
    // After the double dash -x is no longer an option, so it is taken as the command word and
    // fails as that.
    QTest::newRow("after --, a dash word is no command") << QStringList{"--", "-x"} << "zymc: unknown command: -x";
    QTest::newRow("help of no such command") << QStringList{"help", "frob"} << "zymc: unknown command: frob";
    // The lone dash says that the commands come from standard input, so no command may follow it
    // on the command line.
    QTest::newRow("a command after -") << QStringList{"-", "eval", "x"} << "zymc: unexpected argument: eval";
    QTest::newRow("list without a document") << QStringList{"list"} << "zymc: list needs a document (-f FILE)";
    QTest::newRow("plot without a file") << QStringList{"plot", "x"} << "zymc: plot needs --out FILE";
    // The type of the picture is taken from the ending of the file name, so a name with another
    // ending is refused before anything is drawn.
    QTest::newRow("plot to an unknown type")
        << QStringList{"plot", "x", "--out", "a.gif"} << "zymc: --out: the file name ends in .pdf, .svg or .png, not a.gif";
    // One more than the limit of five equations.
    QTest::newRow("six plots") << QStringList{"plot", "a", "b", "c", "d", "e", "f", "--out", "a.png"}
                               << "zymc: plot draws at most 5 equations";
    // A parametric curve takes its equations as a pair, x first and then y, so a single one cannot
    // be drawn.
    QTest::newRow("parametric with one equation")
        << QStringList{"plot", "cos t", "--type", "parametric", "--out", "a.png"}
        << "zymc: a parametric plot needs two equations: x and y";
    QTest::newRow("bad graph type") << QStringList{"plot", "x", "--type", "pie", "--out", "a.png"}
                                    << "zymc: --type: cartesian, polar, parametric or parametric-polar, not pie";
    // Below the smallest size; the next row is above the largest. Both get the same message, which
    // states the form and the limits together.
    QTest::newRow("bad size") << QStringList{"plot", "x", "--size", "0x0", "--out", "a.png"}
                              << "zymc: --size: a size is written WIDTHxHEIGHT, from 16x16 to 4000x4000, not 0x0";
    QTest::newRow("huge size") << QStringList{"plot", "x", "--size", "40000x40000", "--out", "a.png"}
                               << "zymc: --size: a size is written WIDTHxHEIGHT, from 16x16 to 4000x4000, not 40000x40000";
    // A range that runs backwards gets the same message as one that is badly written. This differs
    // from --from and --to of a table, which may run downwards.
    QTest::newRow("bad range") << QStringList{"plot", "x", "--xrange", "2:1", "--out", "a.png"}
                               << "zymc: --xrange: a range is written A:B, not 2:1";
}

// Standard output has to stay empty, so that a script which captures it does not take a message
// for a result. The whole of standard error is compared, which also rules out further lines.
void CliTest::usage_errors_exit_2() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const Run r = zymc(args);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.out, QString());
    QCOMPARE(r.err, message + "\nTry 'zymc --help' for more information.\n");
}

// Each row succeeds without remarks. Its text is compared whole, so an option that was accepted
// but not applied shows up as a wrong number.
void CliTest::options_go_anywhere_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::newRow("a run option after the values") << QStringList{"eval", "x^2+1", "x=3", "--sigfig", "2"} << "10";
    // The sine of 90 is 1 only when the angle is read in degrees, which proves that the option
    // took effect from this place.
    QTest::newRow("a run option between the command and its equation")
        << QStringList{"eval", "--degrees", "sin x", "x=90"} << "1";
    QTest::newRow("a run option before the command") << QStringList{"--degrees", "eval", "sin x", "x=90"} << "1";
    QTest::newRow("name=value of a run option") << QStringList{"eval", "x", "x=pi", "--sigfig=3"} << "3.14";
    QTest::newRow("name=value of a command option")
        << QStringList{"integrate", "x^2", "--from=0", "--to=1", "--step=0.1"} << "0.33333333";
    // The integrand is a straight line, so Simpson's rule gives the exact 2 with the default step.
    QTest::newRow("a negative value after =") << QStringList{"integrate", "x+1", "--from=-1", "--to", "1"} << "2";
    // The word after an option that needs a value is taken as that value even when it starts with
    // a dash.
    QTest::newRow("a negative value after the option") << QStringList{"integrate", "x+1", "--from", "-1", "--to=1"}
                                                       << "2";
    // The power binds tighter than the minus sign: -(3^2) = -9, not 9.
    QTest::newRow("a dash word that is no option is an operand") << QStringList{"eval", "-x^2", "x=3"} << "-9";
    QTest::newRow("-- before an equation with a dash") << QStringList{"eval", "--", "-x", "x=3"} << "-3";
    QTest::newRow("-- before the command") << QStringList{"--sigfig", "3", "--", "eval", "x", "x=pi"} << "3.14";
    // -c names a configuration file. An empty one is read without a message.
    QTest::newRow("the document option after the command") << QStringList{"eval", "x", "x=2", "-c", "/dev/null"}
                                                           << "2";
    // The value of --from is held until integrate is read, and then used as if it had been written
    // after it.
    QTest::newRow("a command's option before the command")
        << QStringList{"--from=0", "integrate", "x^2", "--to", "1", "--step", "0.1"} << "0.33333333";
    // The header names the variable and then the equation, which are both x here. The comma that
    // ends a row is the empty error column.
    QTest::newRow("a command's flag before the command")
        << QStringList{"--csv", "table", "x", "--from", "0", "--to", "1", "--step", "1"} << "x,x,error\n0,0,\n1,1,";
}

void CliTest::options_go_anywhere() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    const Run r = zymc(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, out + '\n');
}

// Checks that the help can be reached by its different spellings with the same text, that it names
// the options tested below, and that its examples are true.
void CliTest::help_per_command() {
    for (const char* command :
         {"eval", "integrate", "root", "diff", "series", "ode", "simplify", "tidy", "table", "list", "plot", "help"}) {
        const Run asked = zymc({"help", command});
        QCOMPARE(asked.status, 0);
        QVERIFY2(asked.out.startsWith(QString("Usage: zymc ")), command);
        // The word boundaries keep a command name from being found inside a longer word of the
        // usage line.
        QVERIFY2(asked.out.section('\n', 0, 0).contains(QRegularExpression(QString("\\b%1\\b").arg(command))), command);
        QVERIFY2(asked.out.contains("Example: zymc "), command);
        // The same text from the command's own --help, wherever it stands.
        const Run option = zymc({command, "--help"});
        QCOMPARE(option.status, 0);
        QCOMPARE(option.out, asked.out);
        // With -h in front, the command is the topic of the help and is not run.
        QCOMPARE(zymc({"-h", command}).out, asked.out);
    }
    // Every option a command takes is in its help.
    const Run plot = zymc({"plot", "x", "--out", "a.png", "--help"});
    for (const char* option : {"--out", "--type", "--var", "--from", "--to", "--xrange", "--yrange", "--size"})
        QVERIFY2(plot.out.contains(option), option);
    const Run table = zymc({"table", "--help"});
    for (const char* option : {"--var", "--from", "--to", "--step", "--csv", "--json"})
        QVERIFY2(table.out.contains(option), option);
    const Run general = zymc({"help"});
    QCOMPARE(general.status, 0);
    QCOMPARE(general.out, zymc({"--help"}).out);
    // Help is given even when the rest of the line would be refused.
    QCOMPARE(zymc({"integrate", "--help"}).status, 0);
    // The examples print what their help says they print.
    for (const char* command : {"eval", "integrate", "root", "diff", "ode", "simplify", "tidy"}) {
        // series, table, list, plot and help are not in this list, so what their examples print is
        // not checked here.
        const QString help = zymc({"help", command}).out;
        // The example and its output stand on one line, parted by at least two blanks before the
        // word prints. The first group is greedy and may keep some of those blanks, so they are
        // trimmed before the words are split.
        const QRegularExpression example("Example: zymc (.*)  +prints (.*)\n");
        const QRegularExpressionMatch m = example.match(help);
        QVERIFY2(m.hasMatch(), command);
        // Splits the example as a shell would, as far as single quotes go: 'x^2 + 1' x=3 becomes
        // the two words x^2 + 1 and x=3. Double quotes and backslashes get no treatment here, so
        // an example that needs them would be split wrongly.
        const std::optional<QStringList> words = [&]() -> std::optional<QStringList> {
            QStringList w;
            const QRegularExpression word("'([^']*)'|(\\S+)");
            for (auto it = word.globalMatch(m.captured(1).trimmed()); it.hasNext();) {
                const auto wm = it.next();
                // A group that took no part in the match is null, while an empty pair of quotes
                // gives an empty text. Testing for null therefore keeps an empty quoted word as a
                // word.
                w << (wm.captured(1).isNull() ? wm.captured(2) : wm.captured(1));
            }
            return w;
        }();
        QCOMPARE(zymc(*words).out, m.captured(2) + '\n');
    }
}

// Feeds 18 command lines, good and bad in turn, and expects one JSON object for each in the same
// order. A refused line must therefore neither stop the run nor leave a gap; the objects are
// matched to the lines by position.
void CliTest::json_gives_one_object_a_line() {
    const QByteArray lines = "diff x^2\n"
                             "diff x --bogus\n"
                             "diff\n"
                             "frob x\n"
                             "eval 'x\n"
                             "diff x y=1\n"
                             "eval x --json\n"
                             "eval 1/x x=0\n"
                             "help diff\n"
                             "root 'x - e' --from 2 --to 3 --acc 1E-9\n"
                             "simplify\n"
                             "table x --csv=1\n"
                             "table x --from 0 --to 1 --step 1\n"
                             "list\n"
                             "eval 1 --step 1\n"
                             "tidy 'x + x'\n"
                             "eval 2 --from\n"
                             "plot x --out -\n";
    const Run r = zymc({"-", "--json"}, lines);
    // The worst status wins: twelve of the lines are usage errors, so the run exits with 2
    // although others succeed and one fails with an engine error.
    QCOMPARE(r.status, 2);
    const QStringList objects = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(objects.size(), 18);
    // The command is null where none could be told: frob is no command, and the line with the open
    // quote cannot be split into words. The code 8 for 1/x at x = 0 is the engine's own; only
    // usage errors have the code 2 here.
    const std::vector<std::pair<QJsonValue, int>> expected = {
        {"diff", 0},     {"diff", 2},  {"diff", 2},  {QJsonValue(), 2}, {QJsonValue(), 2}, {"diff", 2},
        {"eval", 2},     {"eval", 8},  {"help", 0},  {"root", 0},       {"simplify", 2},   {"table", 2},
        {"table", 0},    {"list", 2},  {"eval", 2},  {"tidy", 0},       {"eval", 2},       {"plot", 2}};
    for (int i = 0; i < objects.size(); ++i) {
        const QJsonObject o = QJsonDocument::fromJson(objects[i].toUtf8()).object();
        QCOMPARE(o["command"], expected[static_cast<size_t>(i)].first);
        QCOMPARE(o["code"].toInt(), expected[static_cast<size_t>(i)].second);
        // A reader may test either field, since the error is null exactly when the code is 0.
        QCOMPARE(o["error"].isNull(), o["code"].toInt() == 0);
        QVERIFY(o["notices"].isArray());
    }
    const QJsonObject refused = QJsonDocument::fromJson(objects[1].toUtf8()).object();
    QCOMPARE(refused["error"].toString(), QStringLiteral("unknown option: --bogus"));
    // The root line draws two remarks: e is read as a variable with the value 0, and the root of x
    // - 0, which is 0, lies outside the interval 2 to 3.
    QCOMPARE(QJsonDocument::fromJson(objects[9].toUtf8()).object()["notices"].toArray().size(), 2);
    QCOMPARE(QJsonDocument::fromJson(objects[12].toUtf8()).object()["points"].toArray().size(), 2);
    // Standard error has each message once, after its object's line.
    QCOMPARE(r.err.count("Try 'zymc --help' for more information."), 12);

    // With a document: its list is one object, and an equation it lacks too.
    const QString doc = path("json.zym");
    // The commands read from standard input share one document, so the equations of the two lines
    // are written as numbers 1 and 2.
    QCOMPARE(zymc({"-o", doc, "-"}, "eval 'x^2 + 1' x=2\neval 'sin t'\n").status, 0);
    const Run listed = zymc({"-f", doc, "--json", "-"}, "list\neval 7\nsimplify 1\n");
    // A number that the document lacks is a failure and not a usage error, so the worst status
    // here is 1.
    QCOMPARE(listed.status, 1);
    const QStringList document_objects = listed.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(document_objects.size(), 3);
    const QJsonObject list = QJsonDocument::fromJson(document_objects[0].toUtf8()).object();
    QCOMPARE(list["code"].toInt(), 0);
    // The list shows the text as the engine keeps it, 1 + x^2, and not as it was typed.
    QCOMPARE(list["equations"].toArray(),
             (QJsonArray{QJsonObject{{"number", 1}, {"equation", "1 + x^2"}}, QJsonObject{{"number", 2}, {"equation", "sin t"}}}));
    const QJsonObject missing = QJsonDocument::fromJson(document_objects[1].toUtf8()).object();
    QCOMPARE(missing["error"].toString(), QStringLiteral("the document has no equation 7"));
    QCOMPARE(missing["command"].toString(), QStringLiteral("eval"));
    // The 1 names equation 1 of the document; without a document it would be the constant 1.
    QCOMPARE(QJsonDocument::fromJson(document_objects[2].toUtf8()).object()["code"].toInt(), 0);

    // A usage error of the command line is one object too, wherever --json stands.
    const Run args = zymc({"eval", "x", "--frob", "--json"});
    QCOMPARE(args.status, 2);
    // The object names eval although the line was refused, because the command had been recognised
    // by then.
    const QJsonObject o = QJsonDocument::fromJson(args.out.toUtf8()).object();
    QCOMPARE(o["command"].toString(), QStringLiteral("eval"));
    QCOMPARE(o["error"].toString(), QStringLiteral("unknown option: --frob"));
    QCOMPARE(o["code"].toInt(), 2);
}

// The rows print the same expansion in different number formats. Around x = 1 the coefficients of
// exp x are e, e and e/2, or 2.7182818, 2.7182818 and 1.3591409 at 8 figures.
void CliTest::derived_equations_follow_sigfig_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    const QStringList series = {"series", "exp x", "--terms", "3", "x=1"};
    QTest::newRow("the default 8 figures") << series << "2.7182818 + 2.7182818(x - 1) + 1.3591409(x - 1)^2";
    // Each number is rounded by itself to 3 figures; whole numbers such as the 1 in (x - 1) are
    // not padded.
    QTest::newRow("3 figures") << series + QStringList{"--sigfig", "3"} << "2.72 + 2.72(x - 1) + 1.36(x - 1)^2";
    // Every number in the list's own scientific form, the powers too.
    QTest::newRow("scientific notation")
        << series + QStringList{"--sigfig=2", "--sci"} << "2.7E+00 + 2.7E+00(x - 1.0E+00) + 1.4E+00(x - 1.0E+00)^2.0E+00";
    QTest::newRow("exact")
        << series + QStringList{"--exact", "--sigfig=3"}
        << "2.718281828459045 + 2.718281828459045(x - 1) + 1.3591409142295225(x - 1)^2";
    // Twice 0.123456789 is 0.246913578, or 0.2469 at 4 figures.
    QTest::newRow("a derivative") << QStringList{"diff", "0.123456789x^2", "--sigfig", "4"} << "0.2469x";
}

void CliTest::derived_equations_follow_sigfig() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    const Run r = zymc(args);
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, out + '\n');
}

// The number of figures shapes only what a person reads on standard output. The JSON result and
// the saved document keep full precision, so a later calculation from them does not start from
// rounded coefficients.
void CliTest::derived_equations_are_exact_in_json_and_documents() {
    const QString written = path("series.zym");
    const Run r = zymc({"--json", "--sigfig", "3", "-o", written, "series", "exp x", "--terms", "2", "x=1"});
    QCOMPARE(r.status, 0);
    const QString exact = "2.718281828459045 + 2.718281828459045(x - 1)";
    QCOMPARE(QJsonDocument::fromJson(r.out.toUtf8()).object()["result"].toString(), exact);
    const Run listed = zymc({"-f", written, "list"});
    // Number 1 is the equation that was typed and number 2 the series derived from it.
    QVERIFY2(listed.out.contains("2: " + exact + '\n'), qPrintable(listed.out));
}

// Makes a pseudo-terminal and names its far end as zymc's standard output, so that zymc finds a
// real terminal there.
void CliTest::a_picture_is_not_written_to_a_terminal() {
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    // The far end cannot be opened until both calls have succeeded.
    QVERIFY(grantpt(master) == 0 && unlockpt(master) == 0);
    // ptsname returns a buffer that its next call may overwrite, so the name is copied at once.
    const QString terminal = QString::fromLocal8Bit(ptsname(master));
    // The master stays open until zymc has ended; closing it earlier would hang up the terminal
    // that zymc is meant to find.
    const Run r = zymc({"plot", "x", "--out", "-"}, {}, terminal);
    ::close(master);
    QCOMPARE(r.status, 2);
    QCOMPARE(r.err, QStringLiteral("zymc: not writing a picture to a terminal; redirect it or name a file\n"
                                   "Try 'zymc --help' for more information.\n"));
    // A file that is no terminal takes the picture.
    const QString file = path("stdout.png");
    QCOMPARE(zymc({"plot", "x", "--out", "-"}, {}, file).status, 0);
    QCOMPARE(QImage(file).isNull(), false);
}

void CliTest::help_and_version() {
    const Run help = zymc({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith("Usage: zymc"));
    // The two leading blanks and the one after match a row of the command list, so a command that
    // is merely mentioned in a sentence does not pass.
    for (const char* command :
         {"eval", "integrate", "root", "diff", "series", "ode", "simplify", "tidy", "table", "list", "plot", "help"})
        QVERIFY2(help.out.contains(QString("  ") + command + " "), command);
    const Run version = zymc({"-v"});
    QCOMPARE(version.status, 0);
    QVERIFY2(version.out.startsWith("zymc version "), qPrintable(version.out));
}

// Covers the three kinds of JSON line for a calculation: a clean result, a result with remarks and
// a failure.
void CliTest::json_lines_carry_result_equation_and_code() {
    const Run ok = zymc({"--json", "eval", "2x", "x=4"});
    QCOMPARE(ok.status, 0);
    const QJsonObject line = QJsonDocument::fromJson(ok.out.toUtf8()).object();
    QCOMPARE(line["command"].toString(), QStringLiteral("eval"));
    QCOMPARE(line["equation"].toString(), QStringLiteral("2x"));
    QCOMPARE(line["result"].toString(), QStringLiteral("8"));
    QCOMPARE(line["code"].toInt(), 0);
    QVERIFY(line["error"].isNull());
    // Without remarks the field is an empty array and not missing, so a reader can go through it
    // without a test.
    QCOMPARE(line["notices"].toArray(), QJsonArray());

    // Remarks on a result: each on standard error, and all in the line.
    const Run noted = zymc({"--json", "root", "x - e", "--from", "2", "--to", "3", "--acc", "1E-9"});
    // Remarks do not change the status: the result counts as good.
    QCOMPARE(noted.status, 0);
    // The order matters, as the array and the lines are both compared whole: the remark on reading
    // the equation comes before the one on the result.
    const QStringList said = {"e is a variable here (its value is 0); Euler's number is exp(1)",
                              "The root found lies outside the interval 2 to 3"};
    QCOMPARE(QJsonDocument::fromJson(noted.out.toUtf8()).object()["notices"].toArray(),
             QJsonArray::fromStringList(said));
    QCOMPARE(noted.err, said.join('\n') + '\n');

    const Run failed = zymc({"--json", "eval", "1/x", "x=0"});
    // The process exits with 1 for an engine error, while the JSON line carries the engine's own
    // code, 8 for this one.
    QCOMPARE(failed.status, 1);
    const QJsonObject bad = QJsonDocument::fromJson(failed.out.toUtf8()).object();
    QCOMPARE(bad["code"].toInt(), 8);
    QCOMPARE(bad["error"].toString(), QStringLiteral("Divide by zero error"));
    QVERIFY(bad["result"].isNull());
}

// Options before the dash hold for all the lines. Blank lines and comments give no output, both
// kinds of quotes group words, and a bad line does not stop the ones after it.
void CliTest::standard_input_runs_a_command_a_line() {
    const Run r = zymc({"--sigfig", "4", "-"}, "eval 'x * 2' x=1.5\n"
                                               "# a comment, then a blank line\n\n"
                                               "eval x y=1\n"
                                               "integrate \"x^3\" --from 0 --to 2\n"
                                               "eval 'unclosed\n");
    QCOMPARE(r.status, 2);  // the worst status of the lines
    // The results of the first and the fourth line that hold text: 1.5 * 2 = 3, and the integral
    // of x^3 from 0 to 2, which is 4.
    QCOMPARE(r.out, QStringLiteral("3\n4\n"));
    QCOMPARE(r.err, QStringLiteral("zymc: x has no variable y\nTry 'zymc --help' for more information.\n"
                                   "zymc: a quote is not closed\nTry 'zymc --help' for more information.\n"));
}

// Follows one document through writing, listing, use by number and the ways in which reading or
// writing can fail. The later steps use the file made by the first, so their order matters.
void CliTest::documents_are_listed_used_and_written() {
    // A document made by zymc itself: two equations and a derivative.
    const QString doc = path("two.zym");
    const QString derived = path("three.zym");
    Run made = zymc({"-o", doc, "-"}, "eval 'x^2 + 1' x=2\neval 'sin t'\n");
    QCOMPARE(made.status, 0);
    const Run listed = zymc({"-f", doc, "list"});
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, QStringLiteral("1: 1 + x^2\n2: sin t\n"));
    // Equation 1 keeps its stored value of x.
    QCOMPARE(zymc({"-f", doc, "eval", "1"}).out, QStringLiteral("5\n"));
    // Writes to a second file, so that the first keeps its two equations for the checks below.
    const Run diff = zymc({"-f", doc, "-o", derived, "diff", "1"});
    QCOMPARE(diff.status, 0);
    QCOMPARE(diff.out, QStringLiteral("2x\n"));
    // Read back by the document reader within this process, which checks the stored file itself
    // and not zymc's listing of it.
    const LoadResult loaded = load_document(derived);
    QCOMPARE(loaded.status, int(DOCUMENT_LOADED));
    // The two original equations and the derivative, which is added at the end and so is index 2.
    QCOMPARE(int(loaded.document.equations.size()), 3);
    QCOMPARE(QString::fromStdString(loaded.document.equations[2]->text), QStringLiteral("2x"));
    // A number with a document names its equation; a missing one fails.
    const Run missing = zymc({"-f", doc, "eval", "7"});
    QCOMPARE(missing.status, 1);
    QCOMPARE(missing.err, QStringLiteral("zymc: the document has no equation 7\n"));
    // A file that is no document is reported in the window's words.
    QFile text_file(path("notes.zym"));
    QVERIFY(text_file.open(QIODevice::WriteOnly));
    text_file.write("not a document\n");
    // Closing flushes the text to the file, so that zymc finds it there.
    text_file.close();
    const Run bad = zymc({"-f", path("notes.zym"), "list"});
    QCOMPARE(bad.status, 1);
    QCOMPARE(bad.err, QStringLiteral("zymc: File is not a zym file\n"));
    // A file that cannot be opened is named, with the cause.
    const Run absent = zymc({"-f", path("absent.zym"), "list"});
    QCOMPARE(absent.status, 1);
    QCOMPARE(absent.err, "zymc: Unable to open file: " + path("absent.zym") + " (no such file)\n");
    const Run folder = zymc({"-f", dir.path(), "list"});
    QCOMPARE(folder.status, 1);
    QCOMPARE(folder.err, "zymc: Unable to open file: " + dir.path() + " (is a folder)\n");
    // A record whose text does not parse is listed as stored, marked.
    QFile good(doc);
    QVERIFY(good.open(QIODevice::ReadOnly));
    QByteArray damaged = good.readAll();
    // Makes sure that the text is stored as plain bytes; otherwise the replacement would change
    // nothing and the test would read an undamaged file.
    QVERIFY(damaged.contains("1 + x^2"));
    // The new text has the same seven bytes in length, so nothing behind it in the file moves and
    // only the parsing of this one record fails.
    damaged.replace("1 + x^2", "1 + x^(");
    QFile broken(path("broken.zym"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write(damaged);
    broken.close();
    const Run not_read = zymc({"-f", path("broken.zym"), "list"});
    // One unreadable record does not fail the listing; the remark about it goes to standard error.
    QCOMPARE(not_read.status, 0);
    QCOMPARE(not_read.out, QStringLiteral("1: 1 + x^(    [not read]\n2: sin t\n"));
    QVERIFY2(not_read.err.contains(QStringLiteral("was not read")), qPrintable(not_read.err));
    const QJsonObject listed_json =
        QJsonDocument::fromJson(zymc({"--json", "-f", path("broken.zym"), "list"}).out.toUtf8()).object();
    const QJsonArray rows = listed_json[QStringLiteral("equations")].toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0].toObject()[QStringLiteral("not_read")].toBool(), true);
    // The mark is left out for a good record rather than set to false, so a reader has to test
    // whether it is present.
    QVERIFY(!rows[1].toObject().contains(QStringLiteral("not_read")));
    // Without a document the 1 is an equation, so the calculation itself is fine and the status
    // comes from the writing.
    const Run unwritable = zymc({"-o", path("no/such/folder.zym"), "eval", "1"});
    QCOMPARE(unwritable.status, 1);
    QCOMPARE(unwritable.err, "zymc: Unable to open file: " + path("no/such/folder.zym") + " (no such file)\n");
}

// One row for each file type and, with them, three graph types. The ends of the ranges are
// constant expressions such as 2pi. The test adds --out with the full path, since the folder is
// known only at run time.
void CliTest::plots_are_written_by_type_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("png") << "sin.png" << QStringList{"plot", "sin x", "cos x", "--from", "-pi", "--to", "pi",
                                                    "--size", "640x400"};
    QTest::newRow("svg") << "rose.svg" << QStringList{"plot", "sin(2t)", "--type", "polar", "--from", "0",
                                                     "--to", "2pi"};
    QTest::newRow("pdf") << "circle.pdf" << QStringList{"plot", "cos t", "sin t", "--type", "parametric",
                                                       "--from", "0", "--to", "2pi"};
}

void CliTest::plots_are_written_by_type() {
    QFETCH(QString, file);
    QFETCH(QStringList, args);
    const QString name = path(file);
    const Run r = zymc(args << "--out" << name);
    QVERIFY2(r.status == 0, qPrintable(r.err));
    // zymc prints the name of the file it wrote, so a script can pass it on.
    QCOMPARE(r.out, name + "\n");
    QFile written(name);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (file.endsWith(".png")) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        QCOMPARE(image.size(), QSize(640, 400));
        // Not a blank page: some pixels are drawn in a curve's colour.
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Black, white and grey have a saturation of 0, so axes, text and background in
                // those colours do not count; only coloured curves do.
                const QColor c = image.pixelColor(x, y);
                if (c.saturation() > 100) ++coloured;
            }
        // 200 is a small part of the 256000 pixels: enough to tell a drawn curve from a few stray
        // pixels, and low enough not to depend on the exact line width.
        QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
    } else if (file.endsWith(".svg")) {
        // Reading to the end counts the drawn shapes and also proves that the file is well-formed
        // XML, as an error ends the loop too and is checked afterwards.
        QXmlStreamReader xml(bytes);
        int paths = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                (xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline")))
                ++paths;
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(paths > 0, "no path in the SVG");
    } else {
        QVERIFY(bytes.startsWith("%PDF"));
        // pdftoppm renders the page; the curve is black on white.
        QProcess render;
        // Needs pdftoppm on the path of whoever runs the tests. At 30 dots per inch the page stays
        // small, and -singlefile makes the name exactly page.png, without a page number.
        render.start("pdftoppm", {"-png", "-r", "30", "-singlefile", name, path("page")});
        QVERIFY(render.waitForFinished(30000));
        QCOMPARE(render.exitCode(), 0);
        QImage page(path("page.png"));
        QVERIFY(!page.isNull());
        int dark = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        // A blank page would have no dark pixels; at this low resolution a thin curve still leaves
        // more than 50.
        QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    }
}

// Faults in the configuration are remarks and not failures: the good lines still hold, the
// calculation runs and the status is 0.
void CliTest::configuration_messages_go_to_standard_error() {
    QFile config(path("bad.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("sigfig 3\nnonsense 1\n");
    config.close();
    const Run r = zymc({"-c", path("bad.cfg"), "eval", "1/3"});
    QCOMPARE(r.status, 0);
    QCOMPARE(r.out, QStringLiteral("0.333\n"));  // the configured figures hold
    QCOMPARE(r.err, QStringLiteral("Unknown option in line : nonsense 1\n"
                                   "There are errors in the configuration file\n"));
    const Run missing = zymc({"-c", path("none.cfg"), "eval", "1/4"});
    // A configuration file that was named but is missing does not stop the run either; the
    // defaults are used.
    QCOMPARE(missing.status, 0);
    QCOMPARE(missing.out, QStringLiteral("0.25\n"));
    QCOMPARE(missing.err, QStringLiteral("Configuration file does not exist\n"));
}

void CliTest::a_dash_is_standard_input_or_output() {
    // -o - writes the document on standard output, -f - reads it back.
    QProcess writer;
    // The process is run directly here because the shared helper decodes standard output as UTF-8,
    // which would spoil the bytes of a document or a picture.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("HOME", dir.path());
    writer.setProcessEnvironment(env);
    writer.start(QStringLiteral(ZYMC_BINARY), {"-o", "-", "diff", "x^2"});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    const QByteArray out = writer.readAllStandardOutput();
    // The result line comes first, then the document's bytes.
    QVERIFY2(out.startsWith("2x\nzym"), out.left(16).toHex().constData());
    // Cuts off the three bytes of the result line, 2x and its newline, so that the rest is the
    // document exactly as written.
    const Run listed = zymc({"-f", "-", "list"}, out.mid(3));
    QCOMPARE(listed.status, 0);
    QCOMPARE(listed.out, QStringLiteral("1: x^2\n2: 2x\n"));

    // --out - writes the picture as PNG on standard output, and nothing else.
    QProcess plotter;
    plotter.setProcessEnvironment(env);
    plotter.start(QStringLiteral(ZYMC_BINARY), {"plot", "x^2", "--size", "100x80", "--out", "-"});
    QVERIFY(plotter.waitForFinished(30000));
    QCOMPARE(plotter.exitCode(), 0);
    QImage image;
    // A line of text ahead of the picture would hide the PNG signature, so loading the whole
    // output also proves that nothing else was printed.
    QVERIFY(image.loadFromData(plotter.readAllStandardOutput(), "PNG"));
    QCOMPARE(image.size(), QSize(100, 80));
}

// The results history is the window's: zymc keeps none, so a script run
// many times fills no file of the user's. Commands read from a pipe are no
// lines typed: no prompt is shown and no line history is kept.
void CliTest::no_results_history_is_written() {
    // A fresh home of its own, since the shared folder already holds files from other tests and
    // the check is that no file at all appears.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The same kind of calculation by both routes, as arguments and as lines from a pipe.
    const std::vector<std::pair<QStringList, QByteArray>> runs = {
        {{"root", "x^2-2", "--from", "0", "--to", "2"}, {}},
        {{"-"}, "eval 1+1\nroot x^2-2 --from 0 --to 2\n"},
    };
    for (const auto& [args, input] : runs) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_DATA_HOME is removed too, because it would go ahead of HOME and send data files to a
        // folder that is not searched here.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"}) env.remove(name);
        env.insert("HOME", home.path());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(ZYMC_BINARY), args);
        QVERIFY(p.waitForStarted(10000));
        p.write(input);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
    }
    // Hidden files and subfolders are searched, as user data usually lies in folders whose names
    // start with a dot.
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList written;
    while (files.hasNext()) written << files.next();
    // Compares the list and not its size, so a failure names the file that was written.
    QCOMPARE(written, QStringList());
}

// The search starts from the interval but is not held inside it: for cos x - x between 2 and 3 it
// arrives at 0.739. That result is given with a remark, unlike the ode request after it, which
// cannot be solved at all.
void CliTest::a_root_outside_the_interval_is_said_on_standard_error() {
    const Run r = zymc({"root", "cos x - x", "--from", "2", "--to", "3", "--acc", "1E-9"});
    QCOMPARE(r.status, 0);  // the root stands
    QCOMPARE(r.out, QStringLiteral("0.73908513\n"));
    QCOMPARE(r.err, QStringLiteral("The root found lies outside the interval 2 to 3\n"));
    // The equation 2 holds no variable that could serve as y. This is found by the calculation and
    // not by the reading of the arguments, so the status is 1.
    const Run refused = zymc({"ode", "2"});
    QCOMPARE(refused.status, 1);
    QCOMPARE(refused.err, QStringLiteral("zymc: Choose the y variable (or the x variable) of dy/dx = f(x, y)\n"));
}

// A variable that is not given as NAME=VALUE, not stored in the document
// and not swept or solved for by the command is said, with the value used;
// the result and the status stay. DOC is a document whose equation 1 is
// 1 + x^2 with x = 2 and equation 2 sin t with t = 0; OUT a picture file.
void CliTest::values_nobody_gave_are_said_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // The remark for x, which several rows expect.
    const QString x_unset = "x has no value given; 0 is used\n";
    QTest::newRow("eval") << QStringList{"eval", "x^2"} << QByteArray() << "0\n" << x_unset;
    // Without a lone dash standard input is not read, so the numbers there supply no value.
    QTest::newRow("eval with numbers on standard input")
        << QStringList{"eval", "x^2"} << QByteArray("1\n2\n3\n") << "0\n" << x_unset;
    QTest::newRow("eval, given") << QStringList{"eval", "x^2", "x=3"} << QByteArray() << "9\n" << "";
    // x stays at 0, so the result is 0 * 2 + 1 = 1.
    QTest::newRow("eval, one of two given") << QStringList{"eval", "x*y + 1", "y=2"} << QByteArray() << "1\n" << x_unset;
    QTest::newRow("two unset, in the equation's order")
        << QStringList{"eval", "b - a"} << QByteArray() << "0\n"
        << "b has no value given; 0 is used\na has no value given; 0 is used\n";
    // The value named in the remark follows the number format of the result.
    QTest::newRow("value in the user's format") << QStringList{"--sci", "--sigfig", "3", "eval", "x + 1"} << QByteArray()
                                                << "1.00E+00\n" << "x has no value given; 0.00E+00 is used\n";
    QTest::newRow("integrate sweeps its variable")
        << QStringList{"integrate", "a*t", "--var", "t", "--from", "0", "--to", "1"} << QByteArray() << "0\n"
        << "a has no value given; 0 is used\n";
    QTest::newRow("integrate, nothing unset") << QStringList{"integrate", "t", "--from", "0", "--to", "1"}
                                              << QByteArray() << "0.5\n" << "";
    QTest::newRow("root sweeps its variable") << QStringList{"root", "x - c", "--from", "-1", "--to", "1"}
                                              << QByteArray() << "0\n" << "c has no value given; 0 is used\n";
    // x runs over the interval and y starts from --y0, so k alone is unset. With k = 0 the
    // equation is dy/dx = x, and y = 1 + 1/2 = 1.5.
    QTest::newRow("ode sweeps x and solves y")
        << QStringList{"ode", "k*y + x", "--from", "0", "--to", "1", "--y0", "1"} << QByteArray() << "1.5\n"
        << "k has no value given; 0 is used\n";
    // Here the variable's value does matter although the answer still holds x, because it is the
    // point the series is built around.
    QTest::newRow("series about the variable's value")
        << QStringList{"series", "exp(x)", "--terms", "2"} << QByteArray() << "1 + x\n" << x_unset;
    // The derivative is worked out on symbols, so no value is used and no remark is due.
    QTest::newRow("diff uses no value") << QStringList{"diff", "a*x", "--var", "x"} << QByteArray() << "a\n" << "";
    QTest::newRow("plot sweeps its variable")
        << QStringList{"plot", "a*x", "--var", "x", "--out", "OUT"} << QByteArray() << "OUT\n"
        << "a has no value given; 0 is used\n";
    QTest::newRow("plot, given") << QStringList{"plot", "a*x", "--var", "x", "a=2", "--out", "OUT"} << QByteArray()
                                 << "OUT\n" << "";
    // The two equations are looked at together: t is swept in both, r is given, and b is found
    // unset in the second.
    QTest::newRow("parametric plot: both equations")
        << QStringList{"plot", "r*cos t", "sin t + b", "--type", "parametric", "--var", "t", "r=1", "--out", "OUT"}
        << QByteArray() << "OUT\n" << "b has no value given; 0 is used\n";
    // The result comes from the stored t = 0. A stored 0 counts as given, so what matters is where
    // the value came from and not what it is.
    QTest::newRow("the document's values") << QStringList{"-f", "DOC", "eval", "2"} << QByteArray() << "0\n" << "";
    // An equation typed beside a document has no stored values to draw on, so its variable is
    // unset like any other.
    QTest::newRow("a new equation beside a document")
        << QStringList{"-f", "DOC", "eval", "z + 1"} << QByteArray() << "1\n" << "z has no value given; 0 is used\n";
    // The remark about Euler's number already names the value used, so the general one is not
    // added for e.
    QTest::newRow("e is said once") << QStringList{"eval", "e*x", "x=1"} << QByteArray() << "0\n"
                                    << "e is a variable here (its value is 0); Euler's number is exp(1)\n";
    // The remark comes before the error and helps to explain it: ln fails because x was taken as
    // 0.
    QTest::newRow("with an error") << QStringList{"eval", "ln x"} << QByteArray() << ""
                                   << x_unset + "zymc: Function value out of range : ln \n";
}

void CliTest::values_nobody_gave_are_said() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString document = path("values.zym");
    // The first row makes the document and the later ones use it again. t = 0 is given outright,
    // so that it is stored as a given value.
    if (!QFile::exists(document))
        QCOMPARE(zymc({"-o", document, "-"}, "eval 'x^2 + 1' x=2\neval 'sin t' t=0\n").status, 0);
    const QString picture = path("values.png");
    // The anchors limit the replacement to an argument that is exactly the placeholder, so these
    // letters inside a longer argument are left alone.
    args.replaceInStrings(QRegularExpression("^DOC$"), document);
    args.replaceInStrings(QRegularExpression("^OUT$"), picture);
    out.replace(QLatin1String("OUT"), picture);
    const Run r = zymc(args, input);
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, err);
    // Only errors carry the program's name, so the expected text itself tells which status is due.
    QCOMPARE(r.status, err.contains(QLatin1String("zymc: ")) ? 1 : 0);
}

// The remark appears in both places at once, in the JSON line and on standard error, for a result
// as well as for a failure.
void CliTest::values_nobody_gave_are_in_the_json_line() {
    const Run r = zymc({"--json", "eval", "x + y", "x=1"});
    QCOMPARE(r.status, 0);
    const QJsonObject line = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(line["result"].toString(), QStringLiteral("1"));
    QCOMPARE(line["notices"].toArray(), QJsonArray{QStringLiteral("y has no value given; 0 is used")});
    QCOMPARE(r.err, QStringLiteral("y has no value given; 0 is used\n"));
    // The error field keeps the plain message; standard error names zymc.
    const Run failed = zymc({"--json", "eval", "1/x"});
    QCOMPARE(failed.status, 1);
    const QJsonObject bad = QJsonDocument::fromJson(failed.out.toUtf8()).object();
    QCOMPARE(bad["error"].toString(), QStringLiteral("Divide by zero error"));
    QCOMPARE(bad["notices"].toArray(), QJsonArray{QStringLiteral("x has no value given; 0 is used")});
    QCOMPARE(failed.err, QStringLiteral("x has no value given; 0 is used\nzymc: Divide by zero error\n"));
}

// A step that the rule changed, a value whose estimated error is large and
// a value that is not a finite number are said on standard error and in the
// JSON line's notices; the result stands and the status is 0.
void CliTest::changed_steps_and_doubtful_values_are_said_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("notices");
    // 0.1 divides 0 to 1 into 10 intervals, an even number as Simpson's rule needs, so the step is
    // kept and nothing is said.
    QTest::newRow("integrate, step kept") << QStringList{"integrate", "exp(-x^2)", "--from", "0", "--to", "1", "--step", "0.1"}
                                          << "0.74682495" << QStringList{};
    // 0.3 does not divide the interval, and two intervals of 0.5 are used. The value follows from
    // them: (0.5 / 3) * (1 + 4 exp(-0.25) + exp(-1)) = 0.74718043.
    QTest::newRow("integrate, step widened")
        << QStringList{"integrate", "exp(-x^2)", "--from", "0", "--to", "1", "--step", "0.3"} << "0.74718043"
        << QStringList{"Simpson's rule used the step 0.5 (2 intervals over 0 to 1)"};
    // The tangent has a pole at pi/2, about 1.57, inside the range, so the sum is finite but has
    // no meaning as an integral. The estimated error gives it away.
    QTest::newRow("integrate across a pole")
        << QStringList{"integrate", "tan x", "--from", "0", "--to", "3", "--step", "0.01"} << "16.534506"
        << QStringList{"The value may be wrong: the estimated error is 1.2 (a singularity near x = 1.57?)"};
    // 0.3 does not divide the interval, so three steps of a third are taken. The answer 0.5 is
    // exact here and does not show the change; only the remark does.
    QTest::newRow("ode, step narrowed")
        << QStringList{"ode", "x", "--from", "0", "--to", "1", "--step", "0.3"} << "0.5"
        << QStringList{"Runge–Kutta used the step 0.33333333 (3 steps over 0 to 1)"};
    // Each step multiplies y by 1 - 10 + 50 - 166.67 + 416.67 = 291, as the step times the rate is
    // -10. After 100 steps that is 291^100, about 2.45E+246, where the true solution has all but
    // vanished.
    QTest::newRow("ode, stiff")
        << QStringList{"ode", "-1000*y", "--from", "0", "--to", "1", "--step", "0.01", "--y0", "1"} << "2.4507494E+246"
        << QStringList{"The value may be wrong: the estimated error is 1.6E+245 (a singularity near x = 1?)"};
    // The product is beyond the range of a double and becomes infinite. That is a remark and not
    // an error, so the status stays 0.
    QTest::newRow("eval, infinite") << QStringList{"eval", "1E308*10"} << "INF"
                                    << QStringList{"The result is not a finite number"};
}

// Runs each row twice, plain and with --json, so that the notices array and the lines on standard
// error cannot drift apart.
void CliTest::changed_steps_and_doubtful_values_are_said() {
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    QFETCH(QStringList, notices);
    const Run plain = zymc(args);
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.out, result + '\n');
    QCOMPARE(plain.err, notices.isEmpty() ? QString() : notices.join('\n') + '\n');
    const Run json = zymc(QStringList{"--json"} + args);
    QCOMPARE(json.status, 0);
    const QJsonObject line = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(line["result"].toString(), result);
    QCOMPARE(line["notices"].toArray(), QJsonArray::fromStringList(notices));
}

// Standard output on a full device: every way of writing to it exits 1 and
// says so once, however many lines were lost.
void CliTest::output_that_cannot_be_written_fails() {
    // The test needs the device that refuses each write for lack of room. Where it is missing, or
    // is a plain file of that name, writing would succeed and the test would prove nothing.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists() || QFileInfo(QStringLiteral("/dev/full")).isFile())
        QSKIP("no full device here");
    // Each row reaches standard output by another way. The document that the listing reads is only
    // named here; it is saved below, before the rows are run.
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
    } rows[] = {
        {"a result", {"eval", "1"}, {}},
        {"a JSON line", {"--json", "eval", "1"}, {}},
        {"the help", {"--help"}, {}},
        {"the version", {"--version"}, {}},
        {"a document to standard output", {"-o", "-", "eval", "1"}, {}},
        {"commands from standard input", {"-"}, "eval 1\neval 2\n"},
        {"a listing", {"-f", path("listed.zym"), "list"}, {}},
    };
    Workbench wb;
    QVERIFY(wb.enter(QStringLiteral("x^2")).done);
    QVERIFY(wb.save(path("listed.zym")).done);
    for (const auto& row : rows) {
        // Short output normally sits in a buffer, and the full device refuses it only when that is
        // flushed, so the failure has to be noticed as late as the end of the run.
        const Run r = zymc(row.args, row.input, QStringLiteral("/dev/full"));
        QVERIFY2(r.status == 1, row.name);
        // The row with two commands gets the same single line as the others.
        QCOMPARE(r.err, QStringLiteral("zymc: Error in writing file: standard output (the disk is full)\n"));
    }
}

// A document is written through a temporary renamed over the old file, which
// would put a plain file in place of a pipe or a device: such a name is refused.
void CliTest::a_document_over_a_pipe_is_refused() {
    const QString pipe = path("pipe.zym");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening a pipe for writing can block until somebody reads from it. The refusal has to come
    // without that, or the run would hit the time limit.
    const Run r = zymc({"-o", pipe, "eval", "1"});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.err, "zymc: Unable to open file: " + pipe + " (not a regular file)\n");
    // Together with the next check: the name still exists and is still no plain file, so the pipe
    // was neither replaced nor removed.
    QVERIFY(!QFileInfo(pipe).isFile());
    QVERIFY(QFileInfo(pipe).exists());
}

// Definitions from --define (anywhere, repeatable), from "define" lines of
// standard input and from documents: the equations call them, list shows
// them and -o writes them.
void CliTest::definitions_come_from_options_lines_and_documents() {
    // Shared by two rows of the table: one writes this file and the next reads it, so their order
    // matters.
    const QString written = path("defined.zym");
    // Worked values: f(2) g is 5 * 2 = 10 by implied multiplication, and h(2) is 100 - 1.62 * 4 /
    // 2 = 96.76. The root of h lies near the square root of 200 / 1.62, about 11.1111; the digits
    // after that come from the default accuracy. A bad definition or call fails with 1 and not
    // with the 2 of a usage error.
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
        int status;
        QString out;
        QString err;
    } rows[] = {
        {"an option", {"--define", "f(x) = x^2 + 1", "eval", "f(3)"}, {}, 0, "10\n", ""},
        {"options anywhere", {"eval", "f(2) g", "--define=g = 2", "--define", "f(x) = x^2 + 1"}, {}, 0, "10\n", ""},
        {"lines of standard input", {"-o", written, "-"},
         "define g = 1.62\ndefine h(t) = 100 - g t^2 / 2\nroot h(t) --from 0 --to 20\nlist\n", 0,
         "11.111145\n1: g = 1.62\n2: h(t) = 100 - g * t^2 / 2\n3: h(t)\n", ""},
        {"a document written with them", {"-f", written, "eval", "h(2)"}, {}, 0, "96.76\n", ""},
        {"a refused definition", {"--define", "y = x^2 + 1", "eval", "1"}, {}, 1, "",
         "zymc: Undefined variable : y = x^2 + 1 defines nothing: write y(x) = x^2 + 1 for a function of x, or x^2 + 1 "
         "to plot it\n"},
        {"a wrong call", {"--define", "f(x) = x", "eval", "f(1, 2)"}, {}, 1, "",
         "zymc: Illegal use of function : f takes 1 argument\n"},
    };
    for (const auto& row : rows) {
        const Run r = zymc(row.args, row.input);
        QVERIFY2(r.status == row.status, row.name);
        QCOMPARE(r.out, row.out);
        QCOMPARE(r.err, row.err);
    }
}

// Makes a main with an application object that needs no display. It needs the class declaration
// alone, so test bodies may stand after it.
QTEST_GUILESS_MAIN(CliTest)
void CliTest::a_misspelt_function_is_said_on_standard_error() {
    const QString said = QStringLiteral("sinn is read as a variable: did you mean sin?");
    // The word is a variable all the same: sinn * x is 0 at x = 1. The
    // remark on the text comes first; the one on sinn's value follows it.
    const Run plain = zymc({"eval", "sinn(x)", "x=1"});
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.out, QStringLiteral("0\n"));
    // Compares the first line alone, as the remark about sinn having no value comes after it.
    QCOMPARE(plain.err.split('\n').first(), said);

    // With sinn given, the remark on its value falls away and the spelling remark stands alone.
    // The result 2 * 1 = 2 shows that the word is multiplied and not called.
    const Run json = zymc({"--json", "eval", "sinn(x)", "x=1", "sinn=2"});
    QCOMPARE(json.status, 0);
    const QJsonObject line = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(line["result"].toString(), QStringLiteral("2"));
    QCOMPARE(line["notices"].toArray(), QJsonArray::fromStringList({said}));
    QCOMPARE(json.err, said + '\n');

    // A text whose parse fails keeps the remark beside its error.
    const Run failed = zymc({"--json", "eval", "besselj(2, x)"});
    // The call has two arguments, which cannot be read as a variable times a bracket, so the parse
    // fails where sinn(x) succeeded.
    QCOMPARE(failed.status, 1);
    const QJsonObject bad = QJsonDocument::fromJson(failed.out.toUtf8()).object();
    QCOMPARE(bad["code"].toInt(), 4);
    QCOMPARE(bad["notices"].toArray(),
             QJsonArray::fromStringList({QStringLiteral("besselj is read as a variable: did you mean bessj?")}));
}

namespace {

/// The value at a point, or the error there.
struct PointValue {
    // Empty where the function has no value at the point; the error text is then compared instead.
    std::optional<double> value;
    QString error;
};

/// A table with the values computed here, by the C library.
struct TableCase {
    const char* name;
    QStringList words;
    // Written out by hand and not computed from the range, so that zymc's number of points and its
    // handling of the last one are checked as well.
    std::vector<double> ats;  ///< the points, as the range gives them
    // Works the value out apart from zymc's engine, from the C library or plain arithmetic, so
    // that a mistake in the engine cannot hide in the expected value.
    std::function<PointValue(double)> oracle;
};

PointValue value_of(double v) { return {v, {}}; }
PointValue error_of(const char* e) { return {std::nullopt, QString::fromUtf8(e)}; }

// Besides ordinary functions, the cases cover errors at single points, ranges that run downwards,
// a negative step, a step that misses the end, degrees and a range of one point.
const std::vector<TableCase>& table_cases() {
    // Static, so that the lambda for degrees can use it without a capture.
    static const double pi = std::acos(-1.0);
    static const std::vector<TableCase> cases = {
        {"sine", {"table", "sin x", "--from", "0", "--to", "1", "--step", "0.25"}, {0, 0.25, 0.5, 0.75, 1},
         [](double x) { return value_of(std::sin(x)); }},
        {"another variable, its partner given",
         {"table", "a*t^2 + 1", "--var", "t", "--from", "-1", "--to", "1", "--step", "0.5", "a=2"},
         {-1, -0.5, 0, 0.5, 1}, [](double t) { return value_of(2 * t * t + 1); }},
        {"a division by zero in the middle", {"table", "1/x", "--from", "-1", "--to", "1", "--step", "0.5"},
         {-1, -0.5, 0, 0.5, 1},
         [](double x) { return x == 0 ? error_of("Divide by zero error") : value_of(1 / x); }},
        {"a logarithm out of its domain", {"table", "ln x", "--from", "-1", "--to", "2", "--step", "1"}, {-1, 0, 1, 2},
         [](double x) {
             // The engine tells two cases apart: a negative number is no valid argument, while at
             // 0 the argument is allowed but the value has no bound.
             if (x < 0) return error_of("Function argument out of range : ln ");
             if (x == 0) return error_of("Function value out of range : ln ");
             return value_of(std::log(x));
         }},
        {"downwards", {"table", "exp x", "--from", "1", "--to", "0", "--step", "0.5"}, {1, 0.5, 0},
         [](double x) { return value_of(std::exp(x)); }},
        {"a negative step goes from A to B all the same", {"table", "x", "--from", "0", "--to", "1", "--step", "-0.5"},
         {0, 0.5, 1}, [](double x) { return value_of(x); }},
        {"a step that does not land on the end", {"table", "x^2", "--from", "0", "--to", "1", "--step", "0.3"},
         {0, 0.3, 0.6, 0.9}, [](double x) { return value_of(x * x); }},
        {"tenths to the end", {"table", "x^3 - x", "--from", "0", "--to", "1", "--step", "0.1"},
         {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}, [](double x) { return value_of(x * x * x - x); }},
        {"degrees", {"--degrees", "table", "sin x", "--from", "0", "--to", "90", "--step", "30"}, {0, 30, 60, 90},
         [](double x) { return value_of(std::sin(x * pi / 180)); }},
        {"one point", {"table", "sqrt x", "--from", "2", "--to", "2", "--step", "1"}, {2},
         [](double x) { return value_of(std::sqrt(x)); }},
    };
    return cases;
}

// Relative for expected values above 1 in size and absolute below that. With an expected 0 the
// allowance is the tolerance itself, where a purely relative one would demand an exact match.
bool close_to(double a, double b, double relative) {
    return std::fabs(a - b) <= relative * std::max(1.0, std::fabs(b));
}

}  // namespace

// Checks each table in two forms against the same computed values: the JSON for full precision,
// and the lines of text for what a reader sees.
void CliTest::table_values_match_an_oracle() {
    for (const TableCase& c : table_cases()) {
        // Exact values under --json.
        const Run json = zymc(c.words + QStringList{"--json"});
        QVERIFY2(json.status == 0, qPrintable(QString(c.name) + ": " + json.err));
        const QJsonArray points = QJsonDocument::fromJson(json.out.toUtf8()).object()["points"].toArray();
        // Also guards the loop below, which takes the listed points by the same index.
        QVERIFY2(points.size() == static_cast<qsizetype>(c.ats.size()), c.name);
        // The lines of text, at the default 8 figures.
        const QStringList lines = zymc(c.words).out.split('\n', Qt::SkipEmptyParts);
        // The text form has one line for each point and no header, so lines and points pair up by
        // index.
        QVERIFY2(lines.size() == points.size(), c.name);
        for (qsizetype i = 0; i < points.size(); ++i) {
            const double at = c.ats[static_cast<size_t>(i)];
            const PointValue expected = c.oracle(at);
            const QJsonObject point = points[i].toObject();
            const QString where = QString("%1 at %2").arg(c.name).arg(at);
            // Allows for the last bits: a point such as 0.3, reached by steps of 0.1, need not be
            // the double nearest to 0.3.
            QVERIFY2(close_to(point["at"].toDouble(), at, 1e-12), qPrintable(where));
            const QString line = lines[i];
            // Takes what follows the first run of two or more blanks. Error messages hold single
            // blanks, so they come through whole, with a trailing one.
            const QString value_text = line.section(QRegularExpression(" {2,}"), 1);
            QVERIFY2(close_to(line.section(' ', 0, 0).toDouble(), at, 1e-8), qPrintable(where + ": " + line));
            if (expected.value) {
                QVERIFY2(close_to(point["value"].toDouble(), *expected.value, 1e-13), qPrintable(where));
                QVERIFY2(point["error"].isNull(), qPrintable(where));
                bool number = false;
                const double shown = value_text.toDouble(&number);
                // Rounding to 8 figures can shift a value by up to 5E-8 of its size, so 1E-7 lets
                // a correctly rounded number pass. The separate number flag catches an error text,
                // which would otherwise convert to 0.
                QVERIFY2(number && close_to(shown, *expected.value, 1e-7), qPrintable(where + ": " + line));
            } else {
                // A point without a value keeps its place in the table, with a null value and the
                // message beside it.
                QVERIFY2(point["value"].isNull(), qPrintable(where));
                QCOMPARE(point["error"].toString(), expected.error);
                QCOMPARE(value_text, expected.error);
            }
        }
    }
}

// Compares the three forms letter by letter, where the test above looks at the values.
void CliTest::tables_are_text_csv_and_json() {
    const QStringList sine = {"table", "sin x", "--from", "0", "--to", "1", "--step", "0.25"};
    // As the new user tries it: a header row, then a row a point.
    const Run csv = zymc(sine + QStringList{"--csv"});
    QCOMPARE(csv.status, 0);
    QCOMPARE(csv.out, QStringLiteral("x,sin x,error\n0,0,\n0.25,0.24740396,\n0.5,0.47942554,\n"
                                     "0.75,0.68163876,\n1,0.84147098,\n"));
    // The values lined up after the widest point.
    const Run text = zymc({"table", "1/x", "--from", "-1", "--to", "0", "--step", "0.5", "--sigfig", "3"});
    QCOMPARE(text.status, 0);
    // The widest point, -0.5, is followed by two blanks and the shorter ones are filled up to the
    // same column. An error at one point leaves the status at 0 and takes the place of the value.
    QCOMPARE(text.out, QStringLiteral("-1    -1\n-0.5  -2\n0     Divide by zero error\n"));
    QCOMPARE(text.err, QString());
    // An error goes in its own column; --exact gives every figure.
    const Run exact = zymc({"table", "ln x", "--from", "0", "--to", "0.1", "--step", "0.1", "--csv", "--exact"});
    // The value column is empty where there is an error, so each row keeps three fields. The blank
    // after ln belongs to the message.
    QCOMPARE(exact.out, QStringLiteral("x,ln x,error\n0,,Function value out of range : ln \n0.1,-2.3025850929940455,\n"));
    const QJsonObject json = QJsonDocument::fromJson(zymc(sine + QStringList{"--json"}).out.toUtf8()).object();
    QCOMPARE(json["command"].toString(), QStringLiteral("table"));
    QCOMPARE(json["equation"].toString(), QStringLiteral("sin x"));
    QCOMPARE(json["variable"].toString(), QStringLiteral("x"));
    QCOMPARE(json["code"].toInt(), 0);
    // A variable at no value given is said, as for the other commands.
    const Run unset = zymc({"--json", "table", "a*x", "--var", "x", "--from", "0", "--to", "1", "--step", "1"});
    QCOMPARE(unset.err, QStringLiteral("a has no value given; 0 is used\n"));
    QCOMPARE(QJsonDocument::fromJson(unset.out.toUtf8()).object()["notices"].toArray(),
             QJsonArray::fromStringList({"a has no value given; 0 is used"}));
    // The most points a table has are given; a table changes no document.
    const QString doc = path("table.zym");
    // From 1 to 100000 in steps of 1 is exactly 100000 points, so the limit itself is allowed.
    const Run most =
        zymc({"-o", doc, "table", "a*x", "a=5", "--var", "x", "--from", "1", "--to", "100000", "--step", "1"});
    QCOMPARE(most.status, 0);
    QCOMPARE(most.out.count('\n'), 100000);
    QVERIFY(most.out.endsWith("100000  500000\n"));
    // The saved equation has neither the a = 5 of the command line nor the last x of the sweep:
    // with x = 1 given, a * x is still 0.
    QCOMPARE(zymc({"-f", doc, "eval", "1", "x=1"}).out, QStringLiteral("0\n"));
}

// Tells the two uses apart: a number rewrites the equation it names, while a typed equation is
// added to the document. Each writes to a file of its own, so both start from the same document.
void CliTest::simplify_and_tidy_rewrite_the_document_equation() {
    const QString doc = path("rewrite.zym");
    QCOMPARE(zymc({"-o", doc, "-"}, "eval 'x*x + 2x + x'\neval 'sin t'\n").status, 0);
    // A number names the document's equation, which is rewritten in place.
    const QString simplified = path("simplified.zym");
    const Run s = zymc({"-f", doc, "-o", simplified, "simplify", "1"});
    QCOMPARE(s.status, 0);
    QCOMPARE(s.out, QStringLiteral("x^2 + 3x\n"));
    // Still two equations: the simplified text has taken the place of the first.
    QCOMPARE(zymc({"-f", simplified, "list"}).out, QStringLiteral("1: x^2 + 3x\n2: sin t\n"));
    // A typed equation is added, rewritten.
    const QString tidied = path("tidied.zym");
    const Run t = zymc({"-f", doc, "-o", tidied, "--json", "tidy", "2*3*x"});
    QCOMPARE(t.status, 0);
    const QJsonObject line = QJsonDocument::fromJson(t.out.toUtf8()).object();
    // The equation field holds the rewritten text and not the one that was typed, so it equals the
    // result.
    QCOMPARE(line["equation"].toString(), QStringLiteral("6x"));
    QCOMPARE(line["result"].toString(), QStringLiteral("6x"));
    // The two equations of the document and the one that was added.
    QCOMPARE(zymc({"-f", tidied, "list"}).out.split('\n', Qt::SkipEmptyParts).size(), 3);
    // The display form follows --sigfig; --exact and the JSON result hold the stored text.
    const Run shown = zymc({"simplify", "0.123456789x + x", "--sigfig", "3"});
    // The coefficients add up to 1.123456789, which is 1.12 at 3 figures; the next check shows
    // that the stored text is not rounded.
    QCOMPARE(shown.out, QStringLiteral("1.12x\n"));
    QCOMPARE(zymc({"simplify", "0.123456789x + x", "--exact"}).out, QStringLiteral("1.123456789x\n"));
}

void CliTest::a_line_too_long_is_a_usage_error() {
    QByteArray lines = "eval 1\n";
    // The digits alone make up the limit of 1048576 bytes, so with the command word in front the
    // line is a few bytes over it.
    lines += "eval " + QByteArray(1024 * 1024, '1') + "\n";
    lines += "eval 2\n";
    const Run r = zymc({"-"}, lines);
    QCOMPARE(r.status, 2);
    // The line after the long one still runs, and the rest of the long line is dropped rather than
    // read as further commands.
    QCOMPARE(r.out, QStringLiteral("1\n2\n"));
    QCOMPARE(r.err, QStringLiteral("zymc: a line is longer than 1048576 bytes\nTry 'zymc --help' for more information.\n"));
}

namespace {

/// zymc on a pseudo-terminal, as a person types at it: what it wrote on the
/// terminal, read with a deadline.
class TerminalSession {
public:
    // Starts zymc without arguments on a new pseudo-terminal, which makes it show its prompt. A
    // failure to start does not show here; the test asks started() and then waits for the prompt.
    TerminalSession(const QString& home) {
        // The environment is made before the fork: the child only executes.
        QStringList env = QProcessEnvironment::systemEnvironment().toStringList();
        // Removes the variables that are set anew below as well, because a name that occurs twice
        // in an environment may be read from either entry.
        env.erase(std::remove_if(env.begin(), env.end(), [](const QString& v) {
                      return v.startsWith("DISPLAY=") || v.startsWith("WAYLAND_DISPLAY=") || v.startsWith("HOME=") ||
                             v.startsWith("XDG_DATA_HOME=") || v.startsWith("TERM=") || v.startsWith("QT_QPA_PLATFORM=");
                  }),
                  env.end());
        // The terminal type tells a line editor which sequences the keys send; the tests type the
        // arrow keys in the xterm form.
        env << "HOME=" + home << "TERM=xterm";
        // The bytes are kept in a member, because the pointer list built next points into them.
        for (const QString& v : env) env_bytes_.push_back(v.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& b : env_bytes_) envp.push_back(b.data());
        // execve finds the end of the list by this null pointer.
        envp.push_back(nullptr);
        char program[] = ZYMC_BINARY;
        char* argv[] = {program, nullptr};
        // Splits the process: the child gets the terminal as its standard input, output and error,
        // and the parent gets the master end, through which it types and reads.
        pid_ = forkpty(&master_, nullptr, nullptr, nullptr);
        if (pid_ == 0) {
            execve(program, argv, envp.data());
            // Reached only when zymc could not be executed. _exit leaves without running the
            // parent's clean-up code or flushing its copied buffers in the child; 127 is the
            // shell's usual status for a command that was not found.
            _exit(127);
        }
    }
    // Ends zymc if a check failed halfway through. A process that was already collected is not
    // signalled, as its number may belong to another one by then.
    ~TerminalSession() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            // Collects the killed process, so that none is left behind as a zombie. The kill
            // signal cannot be ignored, so the wait comes to an end.
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    bool started() const { return pid_ > 0 && master_ >= 0; }
    // A failed check returns from this method alone; the calling test goes on, already marked as
    // failed.
    void type(const QByteArray& keys) { QVERIFY(::write(master_, keys.constData(), size_t(keys.size())) == keys.size()); }
    /// Reads until the terminal shows `text` after what was read before; false after 10 s.
    bool wait_for(const QByteArray& text) {
        // One deadline covers the whole wait, so output that keeps arriving without the wanted
        // text cannot stretch it.
        QDeadlineTimer deadline(10000);
        // Looks only behind the last match, so waiting for the prompt again finds a new prompt and
        // not the earlier one. Text that arrived early is still found, as reading goes on only
        // while there is no match.
        while (!shown_.mid(seen_).contains(text)) {
            pollfd p{master_, POLLIN, 0};
            if (deadline.hasExpired() || poll(&p, 1, int(deadline.remainingTime())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            // On Linux reading the master fails once zymc has closed its side, so an early end
            // gives false at once and not after the full time.
            if (n <= 0) return false;
            shown_.append(buffer, n);
        }
        // Moves on to just behind the match. What came after it in the same read stays available
        // to the next call.
        seen_ = shown_.indexOf(text, seen_) + text.size();
        return true;
    }
    /// The exit status once zymc ended, or -1 after 10 s.
    int wait_for_end() {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            int status = 0;
            // Asks without blocking and gives 0 while zymc runs, so the loop can go on emptying
            // the terminal.
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // Tells the destructor that the process number is no longer zymc's.
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            // The terminal's output is drained, so that zymc never blocks on it.
            char buffer[4096];
            pollfd p{master_, POLLIN, 0};
            // The wait of up to 50 ms also sets the pace of the loop. These bytes are thrown away
            // and do not show up in shown().
            if (poll(&p, 1, 50) > 0 && ::read(master_, buffer, sizeof buffer) > 0) continue;
        }
        return -1;
    }
    const QByteArray& shown() const { return shown_; }

private:
    std::vector<QByteArray> env_bytes_;
    int master_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    QByteArray shown_;
    // How far the output has been matched; it only moves forward and is what ties the waits to the
    // order of events.
    qsizetype seen_ = 0;
};

}  // namespace

// Plays two sessions in one home. The first edits a line, recalls it and ends; the second has to
// recall the same line from the file that the first one left.
void CliTest::the_prompt_edits_lines_and_keeps_them() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The default place under the home, which holds because the session's environment has no
    // XDG_DATA_HOME.
    const QString history = home.filePath(".local/share/Sumquill/zym/zymc-history");
    {
        // The block ends this session before the file is read and the second session starts.
        TerminalSession zymc_on_a_terminal(home.path());
        QVERIFY(zymc_on_a_terminal.started());
        QVERIFY2(zymc_on_a_terminal.wait_for("zymc> "), "the first prompt");
        // Left twice, then a digit: the line is "eval 21+3".
        zymc_on_a_terminal.type("eval 2+3\x1b[D\x1b[D" "1\r");
        // The terminal turns a newline into a carriage return and a newline. Waiting for 24 with
        // the line end matches the result, since the echoed line ends in 21+3.
        QVERIFY2(zymc_on_a_terminal.wait_for("24\r\n"), qPrintable("24 for eval 21+3, after: " + zymc_on_a_terminal.shown()));
        // Keys are typed only at a prompt: the line editor sets the terminal
        // up at each prompt and drops what was typed ahead of it.
        QVERIFY2(zymc_on_a_terminal.wait_for("zymc> "), "the second prompt");
        // Up recalls it.
        zymc_on_a_terminal.type("\x1b[A\r");
        // The recalled line has to appear anew, since the search starts behind the first result.
        QVERIFY2(zymc_on_a_terminal.wait_for("eval 21+3"), "the recalled line");
        QVERIFY2(zymc_on_a_terminal.wait_for("24\r\n"), qPrintable("24 again, after: " + zymc_on_a_terminal.shown()));
        QVERIFY2(zymc_on_a_terminal.wait_for("zymc> "), "the third prompt");
        // Control-D on an empty line means the end of input, and zymc exits with 0.
        zymc_on_a_terminal.type("\x04");
        QCOMPARE(zymc_on_a_terminal.wait_for_end(), 0);
    }
    QFile kept(history);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The line ran twice but is kept once, so recalling the latest line and running it adds no
    // second entry.
    QCOMPARE(kept.readAll(), QByteArray("eval 21+3\n"));
    // The next session recalls the line of the one before.
    TerminalSession next(home.path());
    QVERIFY(next.started());
    QVERIFY2(next.wait_for("zymc> "), "the prompt of the next session");
    next.type("\x1b[A\r");
    // Nothing but the up key and return was typed in this session, so the 24 can only come from
    // the history file.
    QVERIFY2(next.wait_for("24\r\n"), qPrintable("24 from the line recalled, after: " + next.shown()));
    QVERIFY2(next.wait_for("zymc> "), "the prompt after the recalled line");
    next.type("\x04");
    QCOMPARE(next.wait_for_end(), 0);
}

#include "cli_test.moc"
