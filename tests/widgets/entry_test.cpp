// The real zym program started with command lines: the option scan, its
// texts on standard output and standard error, and its exit statuses.
#include <QProcess>
#include <QProcessEnvironment>

#include "widget_test.h"

namespace {

const char* const USAGE =
    "Usage: zym [OPTION] \n\n"
    "  -c FILE      use configuration file FILE\n"
    "  -f FILE      load file FILE\n"
    "  -h           display this help and exit\n"
    "  -v           display version and exit\n\n";
const char* const VERSION = "zym version 1.3.1b1\n";

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT
private slots:
    void option_scan_data();
    void option_scan();
    void window_starts_data();
    void window_starts();

private:
    QTemporaryDir home;

    /// Starts the real program headless, with an empty home directory.
    void start_zym(QProcess& zym, const QStringList& args) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("HOME", home.path());
        zym.setProcessEnvironment(env);
        zym.start(QStringLiteral(ZYM_BINARY), args);
    }
};

void EntryTest::option_scan_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    const QString usage = QString::fromUtf8(USAGE);
    QTest::newRow("-h") << QStringList{"-h"} << usage << "" << 0;
    QTest::newRow("-v") << QStringList{"-v"} << VERSION << "" << 0;
    QTest::newRow("-x") << QStringList{"-x"} << "" << "Unknown option -x\n" << 255;
    QTest::newRow("-h -x") << QStringList{"-h", "-x"} << usage << "" << 0;
    QTest::newRow("-x -h") << QStringList{"-x", "-h"} << "" << "Unknown option -x\n" << 255;
    QTest::newRow("-v -h") << QStringList{"-v", "-h"} << VERSION << "" << 0;
    QTest::newRow("-verbose") << QStringList{"-verbose"} << "" << "Unknown option -verbose\n" << 255;
    QTest::newRow("a.zym") << QStringList{"a.zym"} << "" << "Unknown option a.zym\n" << 255;
    QTest::newRow("lone -") << QStringList{"-"} << "" << "Unknown option -\n" << 255;
    QTest::newRow("empty argument") << QStringList{""} << "" << "Unknown option \n" << 255;
    // -h after valid -c and -f still ends at once; their files are not read.
    QTest::newRow("-c cfg -f doc -h") << QStringList{"-c", "missing.cfg", "-f", "missing.zym", "-h"} << usage
                                      << "" << 0;
    // An unknown option after a valid -f ends the program without a window.
    QTest::newRow("-f doc -x") << QStringList{"-f", "a.zym", "-x"} << "" << "Unknown option -x\n" << 255;
    // The argument after -c is a file name whatever it looks like.
    QTest::newRow("-c -x -v") << QStringList{"-c", "-x", "-v"} << VERSION << "" << 0;
}

void EntryTest::option_scan() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    QProcess zym;
    start_zym(zym, args);
    QVERIFY(zym.waitForStarted());
    if (!zym.waitForFinished(20000)) {
        zym.kill();
        zym.waitForFinished();
        QFAIL("zym did not end: it opened its window");
    }
    QCOMPARE(zym.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(zym.readAllStandardOutput()), out);
    const QString errors = QString::fromUtf8(zym.readAllStandardError());
    if (err.isEmpty()) QVERIFY2(!errors.contains("Unknown option"), qPrintable(errors));
    else QCOMPARE(errors, err);
    QCOMPARE(zym.exitCode(), status);
}

void EntryTest::window_starts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("-c as last argument") << QStringList{"-c"};
    QTest::newRow("-f -h takes -h as the document") << QStringList{"-f", "-h"};
}

void EntryTest::window_starts() {
    QFETCH(QStringList, args);
    QProcess zym;
    start_zym(zym, args);
    QVERIFY(zym.waitForStarted());
    // The scan passed: the program runs its event loop until it is ended.
    QVERIFY(!zym.waitForFinished(1500));
    zym.kill();
    zym.waitForFinished();
    QCOMPARE(QString::fromUtf8(zym.readAllStandardOutput()), QString());
    QVERIFY(!QString::fromUtf8(zym.readAllStandardError()).contains("Unknown option"));
}

ZYM_WIDGET_TEST_MAIN(EntryTest)
#include "entry_test.moc"
