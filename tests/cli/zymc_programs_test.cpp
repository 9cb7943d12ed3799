// zymc is two programs: the one named zymc loads Qt Core alone for a command
// that draws nothing and hands a plot to its drawing program, found relative
// to itself.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString err;
};

/// Runs a zymc program with no display, the dynamic loader naming every
/// library it loads on standard error.
Run run(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    env.insert("LD_DEBUG", "files");
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForStarted(10000)) return {-1, QStringLiteral("%1 did not start").arg(program)};
    p.closeWriteChannel();
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return {-2, QStringLiteral("%1 did not end within 30 s").arg(program)};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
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
    void a_plot_is_drawn_by_the_drawing_program();
    void a_missing_drawing_program_is_said();
};

void ZymcProgramsTest::commands_that_draw_nothing_load_no_painting_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("eval") << QStringList{"eval", "1"};
    QTest::newRow("diff") << QStringList{"diff", "sin x"};
    QTest::newRow("version") << QStringList{"-v"};
}

void ZymcProgramsTest::commands_that_draw_nothing_load_no_painting() {
    QFETCH(QStringList, args);
    const Run r = run(QStringLiteral(ZYMC_BINARY), args);
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.contains(QLatin1String("file=libQt6Core.so")), qPrintable(r.err));
    QVERIFY2(!loads_painting(r.err), qPrintable(r.err));
}

void ZymcProgramsTest::a_plot_is_drawn_by_the_drawing_program() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("plot.png"));
    const Run r = run(QStringLiteral(ZYMC_BINARY), {"plot", "x^2", "--size", "100x80", "--out", png});
    QCOMPARE(r.status, 0);
    QVERIFY2(loads_painting(r.err), qPrintable(r.err));
    QVERIFY(QImage(png).size() == QSize(100, 80));
}

void ZymcProgramsTest::a_missing_drawing_program_is_said() {
    // zymc copied alone into a folder finds no drawing program beside it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString alone = dir.filePath(QStringLiteral("bin/zymc"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    QVERIFY(QFile::copy(QStringLiteral(ZYMC_BINARY), alone));
    const QString expected_program = QDir::cleanPath(dir.filePath(QStringLiteral("bin/" ZYMC_DRAWING_PROGRAM)));
    const Run r = run(alone, {"plot", "x", "--out", dir.filePath(QStringLiteral("plot.png"))});
    QCOMPARE(r.status, 1);
    QVERIFY2(r.err.contains(QStringLiteral("zymc: cannot start the drawing program %1: No such file or directory\n")
                                .arg(expected_program)),
             qPrintable(r.err));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plot.png"))));
}

QTEST_GUILESS_MAIN(ZymcProgramsTest)
#include "zymc_programs_test.moc"
