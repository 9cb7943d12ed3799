// zymc is three programs: the one named zymc answers a plain evaluation
// without Qt and hands every other run to the program with Qt Core alone,
// which runs a command that draws nothing and hands a plot to the drawing
// program; each finds the next relative to itself.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A status of 0 or more is the program's exit code; -1 stands for a program that did not start or
// that crashed, and -2 for one that ran out of time. After a failed start or a timeout, err holds
// the helper's own explanation.
struct Run {
    int status = -1;
    QString err;
    QString out;
};

/// Runs a zymc program with no display, the dynamic loader naming every
/// library it loads on standard error unless `loader_report` is false;
/// `home` is its home folder when given.
Run run(const QString& program, const QStringList& args, bool loader_report = true, const QString& home = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    // The variable is inherited by the programs that zymc hands the run to, so one report on
    // standard error covers the whole chain. It also mixes with the program's own messages, so a
    // test that compares err exactly must turn it off.
    if (loader_report) env.insert("LD_DEBUG", "files");
    if (!home.isEmpty()) env.insert("HOME", home);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(10000)) return {-1, QStringLiteral("%1 did not start").arg(program), {}};
    // A program that reads standard input sees its end at once and does not wait until the
    // timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        // The second wait lets the killed process end before the QProcess is destroyed, which
        // would otherwise happen while it still runs.
        p.kill();
        p.waitForFinished();
        return {-2, QStringLiteral("%1 did not end within 30 s").arg(program), {}};
    }
    // The exit code means something only after a normal exit, so a crash is mapped to -1 and
    // cannot pass for a status of 0.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

bool loads_qt_core(const QString& loader_report) { return loader_report.contains(QLatin1String("file=libQt6Core.so")); }

/// A copy of zymc in bin/ of the folder, and of the program with Qt Core at
/// its place beside it when `with_full_program`.
bool copy_zymc(const QTemporaryDir& dir, bool with_full_program) {
    // The program's place is given relative to bin/, and cleanPath resolves any ".." in it, as
    // bin/../x becomes x. The folder made for the copy is then the real parent, which need not be
    // bin/ itself.
    const QString full = QDir::cleanPath(dir.filePath(QStringLiteral("bin/" ZYMC_FULL_PROGRAM)));
    // The order matters: QFile::copy creates no folders, so each folder is made before the copy
    // into it, and the first failure stops the chain. The copy keeps the file's permissions, so it
    // can still be executed.
    return QDir().mkpath(dir.filePath(QStringLiteral("bin"))) &&
           QFile::copy(QStringLiteral(ZYMC_BINARY), dir.filePath(QStringLiteral("bin/zymc"))) &&
           (!with_full_program ||
            (QDir().mkpath(QFileInfo(full).path()) && QFile::copy(QStringLiteral(ZYMC_FULL_BINARY), full)));
}

bool loads_painting(const QString& loader_report) {
    static const QRegularExpression painting(QStringLiteral("file=libQt6(Gui|Svg|PrintSupport|Widgets)\\.so"));
    return loader_report.contains(painting);
}

}  // namespace

class ZymcProgramsTest : public QObject {
    Q_OBJECT
private slots:
    void commands_that_draw_nothing_load_no_painting_data();
    void commands_that_draw_nothing_load_no_painting();
    void a_plain_evaluation_answers_as_the_full_program_data();
    void a_plain_evaluation_answers_as_the_full_program();
    void a_plot_is_drawn_by_the_drawing_program();
    void a_missing_drawing_program_is_said();
    void a_missing_full_program_is_said();
};

void ZymcProgramsTest::commands_that_draw_nothing_load_no_painting_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("with_qt_core");
    QTest::newRow("eval") << QStringList{"eval", "1"} << false;
    QTest::newRow("eval with values") << QStringList{"eval", "x^2 + 1", "x=3"} << false;
    // The same evaluation as the first row, but an option is enough to have it handed to the
    // program with Qt Core.
    QTest::newRow("eval with an option") << QStringList{"--sci", "eval", "1"} << true;
    QTest::newRow("diff") << QStringList{"diff", "sin x"} << true;
    QTest::newRow("version") << QStringList{"-v"} << true;
}

void ZymcProgramsTest::commands_that_draw_nothing_load_no_painting() {
    QFETCH(QStringList, args);
    QFETCH(bool, with_qt_core);
    const Run r = run(QStringLiteral(ZYMC_BINARY), args);
    QCOMPARE(r.status, 0);
    // The C library is loaded by every program: the loader's report is there.
    QVERIFY2(r.err.contains(QLatin1String("file=libc.so")), qPrintable(r.err));
    // The comparison works both ways: a plain evaluation fails if Qt Core is loaded, and the other
    // commands fail if it is not.
    QVERIFY2(loads_qt_core(r.err) == with_qt_core, qPrintable(r.err));
    QVERIFY2(!loads_painting(r.err), qPrintable(r.err));
}

void ZymcProgramsTest::a_plain_evaluation_answers_as_the_full_program_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("configuration");  // ~/.zymrc; none when null
    QTest::addColumn<bool>("alone");             // zymc answers without Qt
    // A default-constructed QString is null, while QStringLiteral("") is empty but not null. That
    // tells a home without a .zymrc from the row whose .zymrc exists and is empty.
    const QString none;
    QTest::newRow("a number") << QStringList{"eval", "1"} << none << true;
    QTest::newRow("a value") << QStringList{"eval", "x^2+1", "x=3"} << none << true;
    QTest::newRow("a constant expression as value") << QStringList{"eval", "sin x", "x=pi/6"} << none << true;
    QTest::newRow("two variables") << QStringList{"eval", "x/y", "y=3", "x=2"} << none << true;
    QTest::newRow("the last value given") << QStringList{"eval", "x", "x=1", "x=2"} << none << true;
    // Both settings show in the answer: the sine of 45 is about 0.851 in radians and 0.707 in
    // degrees, so ignoring the configuration would give a different text from the full program.
    QTest::newRow("figures and degrees configured")
        << QStringList{"eval", "sin x", "x=45"} << QStringLiteral("sigfig 3\nradians 0\n") << true;
    QTest::newRow("scientific notation configured")
        << QStringList{"eval", "1/7"} << QStringLiteral("scinot 1\n") << true;
    QTest::newRow("an empty configuration") << QStringList{"eval", "2*3"} << QStringLiteral("") << true;
    QTest::newRow("a configuration with a mistake")
        << QStringList{"eval", "1"} << QStringLiteral("sigfig 3\nnonsense 1\n") << false;
    // From here on the full program is needed. Many of these rows end in an error, and the test
    // compares its wording and status as well as any output.
    QTest::newRow("a value nobody gave") << QStringList{"eval", "x+1"} << none << false;
    QTest::newRow("a variable named e") << QStringList{"eval", "e^1", "e=1"} << none << false;
    QTest::newRow("a word read as a variable") << QStringList{"eval", "sinn(x)", "sinn=2", "x=3"} << none << false;
    QTest::newRow("a name longer than a variable's")
        << QStringList{"eval", "abcdefghijklm", "abcdefghijklm=2"} << none << false;
    QTest::newRow("no such variable") << QStringList{"eval", "x", "x=1", "y=2"} << none << false;
    QTest::newRow("a value that is not constant") << QStringList{"eval", "x", "x=y"} << none << false;
    QTest::newRow("a value that is no number") << QStringList{"eval", "x", "x=1+"} << none << false;
    QTest::newRow("an engine error") << QStringList{"eval", "1/0"} << none << false;
    // exp(1000) is beyond the largest double, about 1.8e308, so the text parses and x has a value,
    // yet there is no finite result to print.
    QTest::newRow("no finite number") << QStringList{"eval", "exp(x)", "x=1000"} << none << false;
    QTest::newRow("a text that does not parse") << QStringList{"eval", "2*(3"} << none << false;
    QTest::newRow("a definition") << QStringList{"eval", "f(x)=x^2"} << none << false;
    QTest::newRow("a second equation") << QStringList{"eval", "1", "2"} << none << false;
    QTest::newRow("a value before the equation") << QStringList{"eval", "x=1", "x"} << none << false;
    QTest::newRow("an option") << QStringList{"eval", "1/3", "--sigfig=2"} << none << false;
    QTest::newRow("a negative number") << QStringList{"eval", "-1"} << none << false;
    QTest::newRow("a text beyond ASCII") << QStringList{"eval", QStringLiteral("2\u00b73")} << none << false;
    QTest::newRow("no equation") << QStringList{"eval"} << none << false;
}

void ZymcProgramsTest::a_plain_evaluation_answers_as_the_full_program() {
    QFETCH(QStringList, args);
    QFETCH(QString, configuration);
    QFETCH(bool, alone);
    // A new home for each row keeps one row's configuration from reaching the next, and keeps the
    // user's own .zymrc out of the results.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    if (!configuration.isNull()) {
        QFile file(home.filePath(QStringLiteral(".zymrc")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The count is in bytes, as write() returns it. The file closes at the end of this block,
        // so the configuration is written out before the programs below start.
        QVERIFY(file.write(configuration.toUtf8()) == configuration.toUtf8().size());
    }
    // These two runs leave the loader's report off, because its lines would land in err and spoil
    // the exact comparison. A third run with the report on then shows which libraries were loaded.
    const Run plain = run(QStringLiteral(ZYMC_BINARY), args, false, home.path());
    const Run full = run(QStringLiteral(ZYMC_FULL_BINARY), args, false, home.path());
    QCOMPARE(plain.out, full.out);
    QCOMPARE(plain.err, full.err);
    QCOMPARE(plain.status, full.status);
    const Run loaded = run(QStringLiteral(ZYMC_BINARY), args, true, home.path());
    // Two booleans that must differ: a row answered by zymc alone must not load Qt Core, and any
    // other row must.
    QVERIFY2(loads_qt_core(loaded.err) != alone, qPrintable(loaded.err));
}

void ZymcProgramsTest::a_plot_is_drawn_by_the_drawing_program() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    const Run r = run(QStringLiteral(ZYMC_BINARY), {"plot", "x^2", "--size", "100x80", "--out", png});
    QCOMPARE(r.status, 0);
    QVERIFY2(loads_painting(r.err), qPrintable(r.err));
    // An image that cannot be read is null and has size 0 by 0, so this also fails for a missing
    // or broken file. QImage needs no GUI application.
    QVERIFY(QImage(png).size() == QSize(100, 80));
}

void ZymcProgramsTest::a_missing_drawing_program_is_said() {
    // zymc and its program with Qt Core copied into a folder find no
    // drawing program beside them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString alone = dir.filePath(QStringLiteral("bin/zymc"));
    QVERIFY(copy_zymc(dir, true));
    const QString expected_program = QDir::cleanPath(dir.filePath(QStringLiteral("bin/" ZYMC_DRAWING_PROGRAM)));
    const Run r = run(alone, {"plot", "x", "--out", dir.filePath(QStringLiteral("plot.png"))});
    QCOMPARE(r.status, 1);
    // Only a part of err is compared, since this run has the loader's report on and the message
    // stands among its lines.
    QVERIFY2(r.err.contains(QStringLiteral("zymc: cannot start the drawing program %1: No such file or directory\n")
                                .arg(expected_program)),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plot.png"))));
}

void ZymcProgramsTest::a_missing_full_program_is_said() {
    // zymc copied alone answers a plain evaluation, and says that it finds
    // no program for anything else.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(copy_zymc(dir, false));
    const QString alone = dir.filePath(QStringLiteral("bin/zymc"));
    // The full program is absent from this folder, so the answer 42 can only come from zymc
    // itself.
    const Run plain = run(alone, {"eval", "x*2", "x=21"}, false);
    QCOMPARE(plain.status, 0);
    QCOMPARE(plain.out, QStringLiteral("42\n"));
    const QString expected_program = QDir::cleanPath(dir.filePath(QStringLiteral("bin/" ZYMC_FULL_PROGRAM)));
    const Run r = run(alone, {"diff", "x"}, false);
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out, QString());
    // With the report off, err must be this message and nothing else.
    QCOMPARE(r.err, QStringLiteral("zymc: cannot start the program %1: No such file or directory\n").arg(expected_program));
}

QTEST_GUILESS_MAIN(ZymcProgramsTest)
#include "zymc_programs_test.moc"
