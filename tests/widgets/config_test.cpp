// The configuration file: the reader on texts (every key, value rule and
// message), and the main window reading a named, a missing and the default
// file, printing the messages and showing the one box.
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include "app/mainwin.h"
#include "app/messages.h"
#include "config/config_texts.h"
#include "config/settings.h"
#include "widget_test.h"
#include "workbench/configuration_file.h"

using namespace zym;

using widget_test::DialogScript;

namespace {

/// Every field of the settings, named by its configuration key.
QMap<QString, double> fields(const Settings& s) {
    // Flags become 0 or 1 in the map, so one exact map comparison covers whole numbers, reals and
    // flags alike. A setting left out here would go unnoticed by the tests that compare settings.
    const GraphSettings& g = s.graph;
    return {
        {"radians", s.radians},  {"scinot", s.scinot},     {"sigfig", s.sigfig},
        {"from", s.calc.from},   {"to", s.calc.to},         {"step", s.calc.step},
        {"acc", s.calc.acc},     {"varmin", g.varmin},      {"varmax", g.varmax},
        {"xmin", g.xmin},        {"xmax", g.xmax},          {"ymin", g.ymin},
        {"ymax", g.ymax},        {"cartesian", g.cartesian}, {"parametric", g.parametric},
        {"replot", g.replot},    {"auto", g.auto_},         {"xtic", g.xtic},
        {"ytic", g.ytic},        {"xgrid", g.xgrid},        {"ygrid", g.ygrid},
    };
}

/// The built-in defaults with the listed "key=value" changes.
QMap<QString, double> defaults_with(const QStringList& changes) {
    // Starting from the full default map means that a test names just the changes it expects. A
    // setting altered by mistake then differs from its default and fails the comparison.
    QMap<QString, double> f = fields(Settings());
    for (const QString& change : changes) {
        const QStringList parts = change.split(QLatin1Char('='));
        // The key has to be spelt as in fields(): an unknown one adds an entry to the map, and the
        // comparison then fails because the other side lacks it. For "step=0.05" the entry step
        // becomes 0.05.
        f[parts[0]] = parts[1].toDouble();
    }
    return f;
}

// The enumerator's value is the index into the table, so the names must stay in the order of
// PaperSize. An unset size gives an empty string, which is what rows with a refused paper expect.
QString paper_name(const std::optional<PaperSize>& p) {
    if (!p) return {};
    static const char* const NAMES[] = {"A4", "B5", "Letter", "Legal", "Executive"};
    return QString::fromLatin1(NAMES[static_cast<int>(*p)]);
}

// Gives one printer field as text, so that a single table can check them all. An unset field gives
// an empty string, and any field name not tested for here falls through to the orientation.
QString printer_field(const PrinterConfig& p, const QString& field) {
    auto text = [](const std::optional<std::string>& s) { return s ? QString::fromStdString(*s) : QString(); };
    if (field == QLatin1String("name")) return text(p.name);
    if (field == QLatin1String("program")) return text(p.program);
    if (field == QLatin1String("output")) return text(p.output_file);
    if (field == QLatin1String("paper")) return paper_name(p.paper);
    if (p.orientation) return *p.orientation == PaperOrientation::Landscape ? "landscape" : "portrait";
    return {};
}

/// Collects what is written on standard output while it lives.
class StdoutCapture {
public:
    StdoutCapture() {
        // Empties the stdio buffer first. Text printed earlier but still buffered would otherwise
        // end up in the file once the descriptor is switched.
        std::fflush(stdout);
        file_.open();
        // Keeps a second descriptor for the real standard output, since dup2 on the next line
        // closes the one it replaces.
        saved_ = dup(STDOUT_FILENO);
        dup2(file_.handle(), STDOUT_FILENO);
    }
    // Puts standard output back even when a failed check leaves the test before text() is called.
    ~StdoutCapture() { restore(); }
    QByteArray text() {
        // Restoring comes first, for two reasons: it flushes what is still buffered into the file,
        // and it lets a failure message from the check around this call reach the real output.
        restore();
        // Reads through a new QFile opened by name, which starts at the first byte. The descriptor
        // used for capturing stands at the end of what was written.
        QFile read_back(file_.fileName());
        read_back.open(QIODevice::ReadOnly);
        return read_back.readAll();
    }

private:
    void restore() {
        // A negative saved_ means that the output is already restored, so the destructor does
        // nothing after text() has run.
        if (saved_ < 0) return;
        // The flush must come before the switch back, or the last captured text would go to the
        // real output and be missing from the file.
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        saved_ = -1;
    }
    // The temporary file is removed with this member, which happens after the destructor's body
    // has given standard output back.
    QTemporaryFile file_;
    int saved_ = -1;
};

// The QFile is closed on return, so the text is complete on disk before a reader opens the path.
// The file lives in dir and goes with it, so the caller must keep dir alive while the path is in
// use.
QString write_file(QTemporaryDir& dir, const QString& name, const QByteArray& text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name, which then runs once for each row and picks up the columns with QFETCH.
class ConfigTest : public QObject {
    Q_OBJECT
private slots:
    void reads_text_data();
    void reads_text();
    void printer_keys_data();
    void printer_keys();
    void simplify_key_data();
    void simplify_key();
    void language_key_data();
    void language_key();
    void long_text_is_read_in_whole_lines();
    void odd_bytes_are_unknown_lines();
    void control_bytes_in_text_values_are_refused();
    void missing_named_file_is_reported();
    void errors_are_printed_then_boxed_once();
    void start_up_boxes_open_over_the_shown_window_data();
    void start_up_boxes_open_over_the_shown_window();
    void default_file_comes_from_home();
    void unreadable_named_file_is_silent();
    void lower_case_names_where_only_they_exist_data();
    void lower_case_names_where_only_they_exist();
    void printer_object_takes_the_keys();
    void simplify_key_checks_the_option_for_the_run();
};

// A row holds the text to read, the settings that must differ from the defaults, and the exact
// messages. An empty message column also demands that no error is flagged.
void ConfigTest::reads_text_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("messages");

    QTest::newRow("capitalised key") << "Radians 0" << QStringList{"radians=0"} << "";
    QTest::newRow("upper-case key") << "RADIANS 0" << QStringList{"radians=0"} << "";
    QTest::newRow("= separator") << "radians=0" << QStringList{"radians=0"} << "";
    QTest::newRow(": separator") << "radians:0" << QStringList{"radians=0"} << "";
    QTest::newRow("two blanks") << "radians  0" << QStringList{"radians=0"} << "";
    QTest::newRow("tab separator") << "radians\t0" << QStringList{"radians=0"} << "";
    // A key without a value has its own message, apart from a bad value, and a separator with
    // nothing behind it counts as no value too.
    QTest::newRow("key alone") << "radians" << QStringList{} << "No value in line : radians\n";
    QTest::newRow("key and separator alone") << "sigfig=" << QStringList{} << "No value in line : sigfig=\n";
    // The rows around here fix the rule for sigfig: 15 is accepted, 0 and 16 are refused. It must
    // be written as a whole number, so 5.0 is refused although its value would fit, while a plus
    // sign is allowed.
    QTest::newRow("sigfig 16") << "sigfig 16" << QStringList{} << "Error parsing value in line : sigfig 16\n";
    QTest::newRow("sigfig 0") << "sigfig 0" << QStringList{} << "Error parsing value in line : sigfig 0\n";
    QTest::newRow("sigfig 5.0") << "sigfig 5.0" << QStringList{} << "Error parsing value in line : sigfig 5.0\n";
    QTest::newRow("sigfig +5") << "sigfig +5" << QStringList{"sigfig=5"} << "";
    QTest::newRow("sigfig 15") << "sigfig 15" << QStringList{"sigfig=15"} << "";
    QTest::newRow("step 0") << "step 0" << QStringList{} << "Error parsing value in line : step 0\n";
    QTest::newRow("step -1") << "step -1" << QStringList{} << "Error parsing value in line : step -1\n";
    QTest::newRow("acc 0") << "acc 0" << QStringList{} << "Error parsing value in line : acc 0\n";
    QTest::newRow("acc 1e-3") << "acc 1e-3" << QStringList{"acc=0.001"} << "";
    QTest::newRow("acc 1E-3") << "ACC 1E-3" << QStringList{"acc=0.001"} << "";
    QTest::newRow("NAN is no number") << "from NAN" << QStringList{} << "Error parsing value in line : from NAN\n";
    QTest::newRow("xtic -1") << "xtic -1" << QStringList{} << "Error parsing value in line : xtic -1\n";
    // The first line sets 0.5, so a result of 0 can only come from the second line. Zero is a
    // valid tic distance, unlike a step or an accuracy of zero.
    QTest::newRow("xtic 0") << "xtic 0.5\nxtic 0" << QStringList{"xtic=0"} << "";
    QTest::newRow("radians 2") << "radians 2" << QStringList{} << "Error parsing value in line : radians 2\n";
    QTest::newRow("leading blanks") << "   from -2" << QStringList{"from=-2"} << "";
    QTest::newRow("blank lines") << " \t \n\n\t\n" << QStringList{} << "";
    // A key is recognised by its beginning, so tox counts as to.
    QTest::newRow("tox 5 sets to") << "tox 5" << QStringList{"to=5"} << "";
    // Recognised as step for the same reason, so the complaint is about the value and not about an
    // unknown option.
    QTest::newRow("stepsize matches step") << "stepsize 1" << QStringList{}
                                           << "Error parsing value in line : stepsize 1\n";
    // When the two ends are the wrong way round, neither is kept: the empty change list demands
    // that both from and to have their default values. Equal ends, as in the next row, are
    // accepted.
    QTest::newRow("from > to") << "from 2\nto 1" << QStringList{} << "from value greater than to value\n";
    QTest::newRow("from = to") << "from 2\nto 2" << QStringList{"from=2", "to=2"} << "";
    QTest::newRow("xmin > xmax") << "xmin 3\nxmax -3" << QStringList{}
                                 << "xmin value greater than xmax to value\n";
    QTest::newRow("ymin > ymax") << "ymin 1\nymax 0" << QStringList{}
                                 << "ymin value greater than ymax to value\n";
    // The three ranges are checked independently, and their messages come in the fixed order from,
    // xmin, ymin.
    QTest::newRow("all three inverted") << "from 1\nto 0\nxmin 1\nxmax 0\nymin 1\nymax 0" << QStringList{}
                                        << "from value greater than to value\n"
                                           "xmin value greater than xmax to value\n"
                                           "ymin value greater than ymax to value\n";
    // There is no order check for varmin and varmax, so both values are kept as written.
    QTest::newRow("varmin > varmax is allowed") << "varmin 5\nvarmax -5" << QStringList{"varmin=5", "varmax=-5"}
                                                << "";
    QTest::newRow("comments only") << "# radians 0\n\n#sigfig 3\n   # from 9\n" << QStringList{} << "";
    // The paper line is valid but belongs to the printer, so it adds nothing to the expected
    // settings.
    QTest::newRow("valid file") << "# my settings\nfrom -2\nto 2\nstep 0.05\nsigfig 10\npaper a4\n"
                                << QStringList{"from=-2", "to=2", "step=0.05", "sigfig=10"} << "";
    QTest::newRow("unknown key") << "colour 5" << QStringList{} << "Unknown option in line : colour 5\n";
    // Bad lines don't stop the reading. Here bogus is unknown, 99 is out of range for sigfig,
    // radians has no value, and 3 to -3 is inverted, yet scinot 1 still takes effect.
    QTest::newRow("file order, valid lines kept")
        << "bogus\nsigfig 99\nscinot 1\nradians\nfrom 3\nto -3" << QStringList{"scinot=1"}
        << "Unknown option in line : bogus\n"
           "Error parsing value in line : sigfig 99\n"
           "No value in line : radians\n"
           "from value greater than to value\n";
    // Keys are matched without regard to case and surrounding blanks, but the message has to quote
    // the line exactly as it stands in the file.
    QTest::newRow("quoted as read") << "  SigFig   99  " << QStringList{}
                                    << "Error parsing value in line :   SigFig   99  \n";
    QTest::newRow("real with plus") << "from +0.5" << QStringList{"from=0.5"} << "";
    // A number followed by other text is refused as a whole. Reading just the leading 1.5 would
    // fail this row.
    QTest::newRow("real with text after") << "from 1.5abc" << QStringList{}
                                          << "Error parsing value in line : from 1.5abc\n";
    QTest::newRow("nan is no number") << "from nan" << QStringList{} << "Error parsing value in line : from nan\n";
    QTest::newRow("inf is no number") << "to inf" << QStringList{} << "Error parsing value in line : to inf\n";
    QTest::newRow("flags") << "scinot 1\ncartesian 0\nparametric 1\nreplot 1\nauto 0"
                           << QStringList{"scinot=1", "cartesian=0", "parametric=1", "replot=1", "auto=0"} << "";
    QTest::newRow("graph reals")
        << "varmin -3\nvarmax 3\nxmin -4\nxmax 4\nymin -5\nymax 5\nxtic 1\nytic 0.25\nxgrid 0\nygrid -2"
        << QStringList{"varmin=-3", "varmax=3", "xmin=-4", "xmax=4", "ymin=-5", "ymax=5",
                       "xtic=1",    "ytic=0.25", "xgrid=0", "ygrid=-2"}
        << "";
    // The carriage return counts as part of the line end: it must neither spoil the value nor show
    // up in the quoted line.
    QTest::newRow("CRLF lines") << "sigfig 5\r\nscinot 1\r\nsigfig 99\r\n" << QStringList{"sigfig=5", "scinot=1"}
                                << "Error parsing value in line : sigfig 99\n";
    QTest::newRow("last line without newline") << "sigfig 4" << QStringList{"sigfig=4"} << "";
    QTest::newRow("later line wins") << "sigfig 4\nsigfig 6" << QStringList{"sigfig=6"} << "";
    // The mark is skipped only at the very start of the text. In the next row it stands before the
    // second line, where it becomes part of the key and makes the option unknown.
    QTest::newRow("byte-order mark before the first line") << "\uFEFFsigfig 7\nscinot 1"
                                                           << QStringList{"sigfig=7", "scinot=1"} << "";
    QTest::newRow("byte-order mark inside a line") << "sigfig 7\n\uFEFFscinot 1" << QStringList{"sigfig=7"}
                                                   << "Unknown option in line : \uFEFFscinot 1\n";
}

void ConfigTest::reads_text() {
    QFETCH(QString, text);
    QFETCH(QStringList, changes);
    QFETCH(QString, messages);
    // The conversion gives UTF-8, so the byte-order mark in the table reaches the reader as its
    // three bytes.
    const ConfigResult result = read_config_text(text.toStdString());
    QCOMPARE(QString::fromStdString(result.messages), messages);
    // The error flag and the messages must agree: no row may report a message without the flag, or
    // set the flag in silence.
    QCOMPARE(result.has_errors, !messages.isEmpty());
    QCOMPARE(fields(result.settings), defaults_with(changes));
}

// The field column holds a name that printer_field() understands. A refused value leaves the field
// unset, so those rows expect an empty string along with an error.
void ConfigTest::printer_keys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("error");
    // Text values keep the case in which they were typed; keys and words are
    // matched without regard to case.
    QTest::newRow("printer name") << "printer HP_Laser" << "name" << "HP_Laser" << false;
    // The value is the whole rest of the line, blanks included, so a program can be given with its
    // arguments.
    QTest::newRow("print program") << "printcmd lpr -P Office" << "program" << "lpr -P Office" << false;
    QTest::newRow("upper-case key, value as typed") << "PRINTCMD Lpr" << "program" << "Lpr" << false;
    QTest::newRow("paper A4") << "paper A4" << "paper" << "A4" << false;
    QTest::newRow("paper b5") << "paper b5" << "paper" << "B5" << false;
    QTest::newRow("paper Letter") << "paper Letter" << "paper" << "Letter" << false;
    QTest::newRow("paper legal") << "paper legal" << "paper" << "Legal" << false;
    QTest::newRow("paper EXECUTIVE") << "paper EXECUTIVE" << "paper" << "Executive" << false;
    // Only the listed paper sizes are accepted. Another real size such as a5 is an error and
    // leaves the paper unset.
    QTest::newRow("paper a5") << "paper a5" << "paper" << "" << true;
    QTest::newRow("landscape") << "orientation Landscape" << "orientation" << "landscape" << false;
    QTest::newRow("portrait") << "orientation=portrait" << "orientation" << "portrait" << false;
    QTest::newRow("PORTRAIT") << "Orientation PORTRAIT" << "orientation" << "portrait" << false;
    QTest::newRow("sideways") << "orientation sideways" << "orientation" << "" << true;
    // The reader on its own takes the name as typed; only the file system can
    // say that /Tmp is missing and /tmp is there (see the lower-case table).
    QTest::newRow("print file") << "printfile /Tmp/Out.ps" << "output" << "/Tmp/Out.ps" << false;
    // Blanks before and after the name are dropped, while the case of the letters stays.
    QTest::newRow("print file, blanks simplified") << "printfile   Graphs/Orbit.PDF  " << "output"
                                                   << "Graphs/Orbit.PDF" << false;
}

void ConfigTest::printer_keys() {
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(bool, error);
    const ConfigResult result = read_config_text(text.toStdString());
    QCOMPARE(printer_field(result.printer, field), expected);
    QCOMPARE(result.has_errors, error);
    // Printer keys must leave the calculation and graph settings alone, even when the line is
    // refused.
    QCOMPARE(fields(result.settings), fields(Settings()));
}

// The key follows the flag rule, 0 or 1, and is off when absent. In the row with two lines the
// later one wins.
void ConfigTest::simplify_key_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("simplify");
    QTest::addColumn<QString>("messages");
    QTest::newRow("absent") << "sigfig 5" << false << "";
    QTest::newRow("on") << "simplify 1" << true << "";
    QTest::newRow("off") << "Simplify=0" << false << "";
    QTest::newRow("on, then off") << "simplify 1\nsimplify 0" << false << "";
    QTest::newRow("not a flag") << "simplify 2" << false << "Error parsing value in line : simplify 2\n";
    QTest::newRow("no value") << "simplify" << false << "No value in line : simplify\n";
}

// An empty language stands for none given. The accepted forms are two letters, optionally followed
// by an underscore and a two-letter country, and the result is put into standard case: DE becomes
// de, and de_at becomes de_AT.
void ConfigTest::language_key_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("messages");
    QTest::newRow("absent: the desktop's") << "sigfig 5" << "" << "";
    QTest::newRow("English") << "language en" << "en" << "";
    QTest::newRow("German, as spelt") << "Language=DE" << "de" << "";
    QTest::newRow("with a country") << "language de_at" << "de_AT" << "";
    QTest::newRow("the last one holds") << "language de\nlanguage en" << "en" << "";
    // Refused values leave the language empty, as if the key were absent, but do give a message.
    QTest::newRow("a word") << "language english" << "" << "Error parsing value in line : language english\n";
    QTest::newRow("digits") << "language 12" << "" << "Error parsing value in line : language 12\n";
    QTest::newRow("a long country") << "language de_DEU" << "" << "Error parsing value in line : language de_DEU\n";
    QTest::newRow("no value") << "language" << "" << "No value in line : language\n";
}

void ConfigTest::language_key() {
    QFETCH(QString, text);
    QFETCH(QString, language);
    QFETCH(QString, messages);
    const ConfigResult result = read_config_text(text.toStdString());
    QCOMPARE(QString::fromStdString(result.language), language);
    QCOMPARE(QString::fromStdString(result.messages), messages);
}

void ConfigTest::simplify_key() {
    QFETCH(QString, text);
    QFETCH(bool, simplify);
    QFETCH(QString, messages);
    const ConfigResult result = read_config_text(text.toStdString());
    // The option is kept in the run part of the result, apart from the settings that fields()
    // compares.
    QCOMPARE(result.run.simplify_results, simplify);
    QCOMPARE(QString::fromStdString(result.messages), messages);
}

void ConfigTest::long_text_is_read_in_whole_lines() {
    // A comment that fills the limit but for a few bytes, then a line that
    // the limit cuts: read in part it would give from = 123.
    std::string text = "sigfig 4\n#" + std::string(CONFIG_READ_LIMIT - 20, 'x') + "\n";
    // The text before this line is CONFIG_READ_LIMIT - 9 bytes long: 10 for the first line and the
    // comment sign, the limit less 20 of filling, and 1 for the newline. The limit therefore falls
    // inside the 11 bytes of the from line.
    text += "from 12345\nsigfig 6\n";
    QVERIFY(text.size() > CONFIG_READ_LIMIT);
    const ConfigResult result = read_config_text(text);
    // The first line counts, but sigfig 6 lies beyond the limit and must not replace the 4.
    QCOMPARE(result.settings.sigfig, 4);
    // Shows that the cut line was dropped as a whole, as neither a shortened number nor 12345
    // arrived.
    QCOMPARE(result.settings.calc.from, -1.0);
    // The length message must be the only one: the line that was cut gives no complaint of its
    // own.
    QCOMPARE(QString::fromStdString(result.messages), QString::fromUtf8(config_msg::CONFIG_TOO_LONG));
    QVERIFY(result.has_errors);
}

void ConfigTest::odd_bytes_are_unknown_lines() {
    // The length has to be given because the text contains a NUL, at which the constructor would
    // otherwise stop. It is 10 bytes for the first line, 13 for the second and 8 for the last, 31
    // in all.
    const std::string text("sig\0fig 5\n\xff\xfe radians 0\nsigfig 5", 31);
    const ConfigResult result = read_config_text(text);
    // Again an explicit length: 25 bytes of message before the quoted line and 10 for the line
    // with its NUL and newline.
    const std::string expected = std::string("Unknown option in line : sig\0fig 5\n", 35) +
                                 "Unknown option in line : \xff\xfe radians 0\n";
    // Compared as std::string, byte for byte. Turning it into a QString first would replace the
    // bytes that are not valid UTF-8.
    QVERIFY(result.messages == expected);
    // The good line after the two odd ones is still read.
    QCOMPARE(result.settings.sigfig, 5);
    QCOMPARE(result.settings.radians, true);
}

void ConfigTest::control_bytes_in_text_values_are_refused() {
    struct Row {
        std::string line;
        const char* field;
    };
    // A NUL would cut the name short at the printer; an escape or a bell
    // would reach the print program. Tabs are white space, not control bytes.
    const Row rows[] = {
        {std::string("printer lp\0evil", 16), "name"},
        {"printcmd lpr\x1b[2J", "program"},
        {"printfile /tmp/out\x07.ps", "output"},
        {"printer lp\x7f", "name"},
        {"printcmd lpr\x01 -p x", "program"},
    };
    for (const Row& row : rows) {
        // Three valid lines come first, so whichever field the row is about has an earlier value
        // that can be checked afterwards.
        const ConfigResult result = read_config_text("printer keep\nprintcmd keep\nprintfile keep\n" + row.line);
        // The refused line must be quoted with its control bytes unchanged. The field name is
        // printed on failure to tell which row it was.
        QVERIFY2(result.messages == std::string(config_msg::CONFIG_BAD_VALUE) + row.line + "\n", row.field);
        QVERIFY(result.has_errors);
        // The refused line leaves the earlier value in force.
        QCOMPARE(printer_field(result.printer, QString::fromLatin1(row.field)), QStringLiteral("keep"));
    }
    const ConfigResult tab = read_config_text("printer lp\tone");
    // The tab inside the value is accepted and turned into a single blank.
    QCOMPARE(printer_field(tab.printer, QStringLiteral("name")), QStringLiteral("lp one"));
    QVERIFY(!tab.has_errors);
}

void ConfigTest::missing_named_file_is_reported() {
    DialogScript script;
    // The answer has to be set up before the window is built, because the box opens during
    // construction and waits to be closed.
    script.answer_box();
    Math_Main window(nullptr, QStringLiteral("/nonexistent/zymrc"), std::nullopt, "Sumquill");
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, QStringLiteral("Configuration file does not exist"));
    // With the file missing, the window still comes up and works with the built-in defaults.
    QCOMPARE(fields(window.workbench().settings()), fields(Settings()));
}

void ConfigTest::errors_are_printed_then_boxed_once() {
    QTemporaryDir dir;
    // Three things are wrong here: 99 is out of range, what is no option, and 5 to 1 is inverted.
    // The inverted range is not the last thing in the file, which makes the order of the messages
    // below meaningful.
    const QString path = write_file(dir, "zymrc", "sigfig 99\nscinot 1\nradians 0\nfrom 5\nto 1\nwhat\n");
    DialogScript script;
    script.answer_box();
    // Must exist before the window, since the messages are printed while the window is built.
    StdoutCapture out;
    Math_Main window(nullptr, path, std::nullopt, "Sumquill");
    // The range message comes last although its lines stand before the unknown option: ranges are
    // compared once all lines are read, so that from and to may come in either order.
    QCOMPARE(QString::fromUtf8(out.text()), QStringLiteral("Error parsing value in line : sigfig 99\n"
                                                           "Unknown option in line : what\n"
                                                           "from value greater than to value\n"));
    // Three messages on standard output, but a single box for all of them.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen[0].title, QStringLiteral("Error!"));
    QCOMPARE(script.seen[0].text, QStringLiteral("There are errors in the configuration file"));
    // The valid lines still take effect, in both settings and on the menu.
    QCOMPARE(fields(window.workbench().settings()), defaults_with({"scinot=1", "radians=0"}));
    // The defaults must take the file's values too, not just the current settings.
    QCOMPARE(fields(window.workbench().defaults()), defaults_with({"scinot=1", "radians=0"}));
    QVERIFY(widget_test::item(widget_test::menu_bar(&window), "Options", "Sci Notation")->isChecked());
    QVERIFY(!widget_test::item(widget_test::menu_bar(&window), "Options", "Radians")->isChecked());
}

// A box raised while the window is being built used to open before the
// window was on screen, at the top left of the screen instead of over it.
void ConfigTest::start_up_boxes_open_over_the_shown_window_data() {
    // An empty name means that none is given, and "bad" is a marker for which the test writes a
    // faulty file. The texts are in the order in which the boxes must open, configuration before
    // document.
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("missing configuration") << "/nonexistent/zymrc" << QString() << QStringList{"Configuration file does not exist"};
    QTest::newRow("bad configuration") << "bad" << QString() << QStringList{"There are errors in the configuration file"};
    QTest::newRow("missing document") << QString() << "/nonexistent/a.zym" << QStringList{"Unable to open file: /nonexistent/a.zym (no such file)"};
    QTest::newRow("both") << "/nonexistent/zymrc" << "/nonexistent/a.zym"
                          << QStringList{"Configuration file does not exist",
                                         "Unable to open file: /nonexistent/a.zym (no such file)"};
}

void ConfigTest::start_up_boxes_open_over_the_shown_window() {
    QFETCH(QString, config);
    QFETCH(QString, document);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    if (config == QLatin1String("bad")) config = write_file(dir, "zymrc", "what\n");
    DialogScript script;
    QStringList seen;
    // One reaction is queued for each expected box, and they are used up in turn.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        script.then([&seen](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QWidget* window = w->parentWidget();
            // A box counts as being over the window when its parent is already visible and the
            // box's centre lies inside the parent's frame. The verdict goes in front of the text,
            // so a failure shows which box was misplaced.
            const bool over = box != nullptr && window != nullptr && window->isVisible() &&
                              window->frameGeometry().contains(w->frameGeometry().center());
            seen.append((over ? QStringLiteral("over: ") : QStringLiteral("apart: ")) + (box ? box->text() : QString()));
            // Closes the box; otherwise it would wait for an answer and hold up the next one.
            if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        });
    }
    // An empty optional means that no name was given, which is different from an empty name, so
    // the optionals are filled only for columns with text.
    std::optional<QString> config_name;
    std::optional<QString> document_name;
    if (!config.isEmpty()) config_name = config;
    if (!document.isEmpty()) document_name = document;
    Math_Main window(nullptr, config_name, document_name, "Sumquill");
    QStringList expected;
    for (const QString& text : texts) expected.append(QStringLiteral("over: ") + text);
    QCOMPARE(seen, expected);
    // Nothing may be left over: a remaining reaction would mean that an expected box never opened.
    QCOMPARE(script.pending(), 0);
}

void ConfigTest::default_file_comes_from_home() {
    const QString path = QDir::home().filePath(".zymrc");
    {
        // The block closes the file, so its text is written out before the window reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("sigfig 3\nstep 0.5\n");
    }
    DialogScript script;
    Math_Main window(nullptr, std::nullopt, std::nullopt, "Sumquill");
    // Removed as soon as the window has been built and before any check that could leave the test
    // early, so the file can't influence later tests. The second window below also relies on its
    // absence.
    QFile::remove(path);
    QCOMPARE(script.seen.size(), 0);
    QCOMPARE(fields(window.workbench().settings()), defaults_with({"sigfig=3", "step=0.5"}));

    // Without the file the built-in defaults hold, silently.
    Math_Main plain(nullptr, std::nullopt, std::nullopt, "Sumquill");
    QCOMPARE(script.seen.size(), 0);
    QCOMPARE(fields(plain.workbench().settings()), fields(Settings()));
    QVERIFY(widget_test::item(widget_test::menu_bar(&plain), "Options", "Radians")->isChecked());
    QVERIFY(!widget_test::item(widget_test::menu_bar(&plain), "Options", "Sci Notation")->isChecked());
}

void ConfigTest::unreadable_named_file_is_silent() {
    // A directory exists but is no file to read.
    QTemporaryDir dir;
    DialogScript script;
    StdoutCapture out;
    Math_Main window(nullptr, dir.path(), std::nullopt, "Sumquill");
    // The path exists, so the message about a missing file does not apply, and nothing may be
    // printed or boxed either. The defaults stay in force.
    QCOMPARE(out.text(), QByteArray());
    QCOMPARE(script.seen.size(), 0);
    QCOMPARE(fields(window.workbench().settings()), fields(Settings()));
}

// A print file folder or print program missing as typed but present in lower
// case is taken in lower case; everything else keeps the case it was typed
// in. The folders and programs are made in a temporary working folder, and
// PATH names only that folder while the file is read.
void ConfigTest::lower_case_names_where_only_they_exist_data() {
    QTest::addColumn<QStringList>("made");  // "folder name", "program name" (executable) or "file name"
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // When the lower-case folder is taken, the whole name turns to lower case, the file name
    // included.
    QTest::newRow("folder only in lower case") << QStringList{"folder graphs"} << "printfile Graphs/Orbit.PDF"
                                               << "output" << "graphs/orbit.pdf";
    // The folder as typed is tried first and wins when both exist. Making both needs a file system
    // that tells upper from lower case.
    QTest::newRow("folder as typed") << QStringList{"folder Graphs", "folder graphs"} << "printfile Graphs/Orbit.PDF"
                                     << "output" << "Graphs/Orbit.PDF";
    QTest::newRow("folder in neither case") << QStringList{} << "printfile Graphs/Orbit.PDF" << "output"
                                            << "Graphs/Orbit.PDF";
    // The folder exists as typed, so the capitals in the file name stay.
    QTest::newRow("folder typed in lower case") << QStringList{"folder graphs"} << "printfile graphs/Orbit.PDF"
                                                << "output" << "graphs/Orbit.PDF";
    // Without a folder in the name there is nothing to look up; a lower-case file of the same name
    // changes nothing.
    QTest::newRow("no folder") << QStringList{"file orbit.pdf"} << "printfile Orbit.PDF" << "output" << "Orbit.PDF";
    QTest::newRow("lower-case name is a file, not a folder") << QStringList{"file graphs"}
                                                             << "printfile Graphs/Orbit.PDF" << "output"
                                                             << "Graphs/Orbit.PDF";
    // The arguments change along with the program: -P Office becomes -p office.
    QTest::newRow("program path only in lower case") << QStringList{"program zymprint"}
                                                     << "printcmd ./ZymPrint -P Office" << "program"
                                                     << "./zymprint -p office";
    QTest::newRow("program on PATH only in lower case") << QStringList{"program zymprint"}
                                                        << "printcmd ZymPrint -P Office" << "program"
                                                        << "zymprint -p office";
    QTest::newRow("program as typed") << QStringList{"program ZymPrint", "program zymprint"}
                                      << "printcmd ZymPrint -P Office" << "program" << "ZymPrint -P Office";
    // The file exists in lower case but is not executable, so it doesn't count as a program.
    QTest::newRow("lower-case file is no program") << QStringList{"file zymprint"} << "printcmd ./ZymPrint"
                                                   << "program" << "./ZymPrint";
    QTest::newRow("program in neither case") << QStringList{} << "printcmd ZymPrint -P Office" << "program"
                                             << "ZymPrint -P Office";
    // The program is found as typed, so its arguments are left alone, capitals included.
    QTest::newRow("arguments only in upper case") << QStringList{"program zymprint"}
                                                  << "printcmd zymprint -P Office" << "program"
                                                  << "zymprint -P Office";
}

void ConfigTest::lower_case_names_where_only_they_exist() {
    QFETCH(QStringList, made);
    QFETCH(QString, line);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& entry : made) {
        // The first word is the kind and the rest is the name, so "program zymprint" makes an
        // executable file called zymprint.
        const QString kind = entry.section(QLatin1Char(' '), 0, 0);
        const QString name = dir.filePath(entry.section(QLatin1Char(' '), 1));
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(name));
            continue;
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        if (kind == QLatin1String("program"))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const QString config = write_file(dir, "zymrc", line.toUtf8());
    const QString old_folder = QDir::currentPath();
    const QByteArray old_path = qgetenv("PATH");
    // The names in the table are relative, so they are looked up in the working folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    // With only this folder on PATH, a program installed on the machine can't affect the result.
    qputenv("PATH", dir.path().toLocal8Bit());
    const ConfigurationFile read = read_configuration_file(config);
    // The search path and the working folder are put back before the comparisons, since a failed
    // one leaves the test at once and would carry the changes into later tests.
    qputenv("PATH", old_path);
    QVERIFY(QDir::setCurrent(old_folder));
    QCOMPARE(printer_field(read.result.printer, field), expected);
    QVERIFY(!read.result.has_errors);
}

void ConfigTest::printer_object_takes_the_keys() {
    QTemporaryDir dir;
    const QString path = write_file(dir, "zymrc",
                                    "paper Legal\norientation landscape\nprintfile /Tmp/Out.ps\n"
                                    "printcmd Zym-No-Such-Print -P x\n");
    // Here the same keys are followed through to the QPrinter that the graphs use, beyond the
    // values the reader returns.
    Math_Main window(nullptr, path, std::nullopt, "Sumquill");
    QPrinter* printer = window.graphs().printer();
    // There is no folder /Tmp but there is /tmp: the name is taken in lower
    // case, as a file written for the lower-case reading meant it.
    QCOMPARE(printer->outputFileName(), QStringLiteral("/tmp/out.ps"));
    QCOMPARE(printer->pageLayout().pageSize().id(), QPageSize::Legal);
    QCOMPARE(printer->pageLayout().orientation(), QPageLayout::Landscape);
    // A program found in no case stays as typed.
    QCOMPARE(window.graphs().print_program(), QStringLiteral("Zym-No-Such-Print -P x"));
}

void ConfigTest::simplify_key_checks_the_option_for_the_run() {
    QTemporaryDir dir;
    // No answer is queued, as no box is expected; the count at the end confirms it.
    DialogScript script;
    Math_Main window(nullptr, write_file(dir, "zymrc", "simplify 1\n"), std::nullopt, "Sumquill");
    QAction* option = widget_test::item(widget_test::menu_bar(&window), "Options", "Simplify results");
    QVERIFY(option->isCheckable());
    QVERIFY(option->isChecked());
    QVERIFY(window.workbench().simplify_results());
    // Toggled, it holds for the run: New resets the document settings only.
    option->trigger();
    QVERIFY(!option->isChecked());
    widget_test::item(widget_test::menu_bar(&window), "File", "New")->trigger();
    QVERIFY(!option->isChecked());
    // Documents do not store it: a document saved with it off opens without
    // turning it off again once it is on.
    const QString document = dir.filePath("a.zym");
    // Saved while the option is off. Opening this document after the option is turned on shows
    // whether the file carries the option.
    QVERIFY(window.workbench().save(document).done);
    option->trigger();
    QVERIFY(window.workbench().open(document).done);
    // Resetting the settings directly must leave the option alone as well.
    window.reset_settings();
    QVERIFY(option->isChecked());
    QCOMPARE(script.seen.size(), 0);

    // Without the key it starts off.
    Math_Main plain(nullptr, write_file(dir, "empty", "sigfig 5\n"), std::nullopt, "Sumquill");
    QVERIFY(!widget_test::item(widget_test::menu_bar(&plain), "Options", "Simplify results")->isChecked());
}

// The class has Q_OBJECT and is defined in a source file, so the generated moc code is included
// below it, where the class definition is known.
ZYM_WIDGET_TEST_MAIN(ConfigTest)
#include "config_test.moc"
