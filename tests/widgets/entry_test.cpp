// The real zym program started with command lines: the option scan, its
// texts on standard output and standard error, and its exit statuses.
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include "widget_test.h"

using namespace zym;

namespace {

const char* const USAGE =
    "Usage: zym [OPTION]... [FILE]\n\n"
    "  -c FILE        use configuration file FILE\n"
    "  -f FILE        load file FILE (as a FILE without -f)\n"
    "  -h, --help     display this help and exit\n"
    "  -v, --version  display version and exit\n\n";
const char* const VERSION = "zym version 1.3.1b1\n";

/// Waits, at most `ms`, until a program opens the named pipe for reading,
/// then closes it at once, so that the reader finds it empty.
bool wait_for_reader(const QString& fifo, int ms) {
    const QByteArray name = QFile::encodeName(fifo);
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // Opening for writing without blocking fails with ENXIO until the
        // pipe has a reader.
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != ENXIO) return false;
        QThread::msleep(2);
    }
    return false;
}

}  // namespace

class EntryTest : public QObject {
    Q_OBJECT
private slots:
    void option_scan_data();
    void option_scan();
    void window_starts_data();
    void window_starts();
    void without_a_display_data();
    void without_a_display();

private:
    QTemporaryDir home;

    /// Starts the real program headless, with an empty home directory; with
    /// `display` false it has no display of any kind to reach.
    void start_zym(QProcess& zym, const QStringList& args, bool display = true) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(name);
        }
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
    QTest::newRow("-x") << QStringList{"-x"} << "" << "Unknown option -x\n" << 2;
    QTest::newRow("-h -x") << QStringList{"-h", "-x"} << usage << "" << 0;
    QTest::newRow("-x -h") << QStringList{"-x", "-h"} << "" << "Unknown option -x\n" << 2;
    QTest::newRow("-v -h") << QStringList{"-v", "-h"} << VERSION << "" << 0;
    QTest::newRow("-verbose") << QStringList{"-verbose"} << "" << "Unknown option -verbose\n" << 2;
    QTest::newRow("--help") << QStringList{"--help"} << usage << "" << 0;
    QTest::newRow("--version") << QStringList{"--version"} << VERSION << "" << 0;
    QTest::newRow("a.zym --version") << QStringList{"a.zym", "--version"} << VERSION << "" << 0;
    QTest::newRow("--helpme") << QStringList{"--helpme"} << "" << "Unknown option --helpme\n" << 2;
    QTest::newRow("a.zym -x") << QStringList{"a.zym", "-x"} << "" << "Unknown option -x\n" << 2;
    QTest::newRow("lone -") << QStringList{"-"} << "" << "Unknown option -\n" << 2;
    QTest::newRow("empty argument") << QStringList{""} << "" << "Unknown option \n" << 2;
    // -h after valid -c and -f still ends at once; their files are not read.
    QTest::newRow("-c cfg -f doc -h") << QStringList{"-c", "missing.cfg", "-f", "missing.zym", "-h"} << usage
                                      << "" << 0;
    // An unknown option after a valid -f ends the program without a window.
    QTest::newRow("-f doc -x") << QStringList{"-f", "a.zym", "-x"} << "" << "Unknown option -x\n" << 2;
    // The argument after -c is a file name whatever it looks like.
    QTest::newRow("-c -x -v") << QStringList{"-c", "-x", "-v"} << VERSION << "" << 0;
    // The toolkit's own options and their values are not the program's.
    QTest::newRow("-platform offscreen -v") << QStringList{"-platform", "offscreen", "-v"} << VERSION << "" << 0;
    QTest::newRow("-style fusion -x") << QStringList{"-style", "fusion", "-x"} << ""
                                      << "Unknown option -x\n" << 2;
    QTest::newRow("-display :1 -h") << QStringList{"-display", ":1", "-h"} << usage << "" << 0;
    QTest::newRow("-style=fusion --reverse -v") << QStringList{"-style=fusion", "--reverse", "-v"} << VERSION
                                                << "" << 0;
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
    QTest::newRow("a bare file name") << QStringList{"missing.zym"};
    QTest::newRow("a bare file name among toolkit options") << QStringList{"-style", "fusion", "missing.zym"};
    QTest::newRow("toolkit options") << QStringList{"-style", "fusion", "-platform", "offscreen", "-reverse"};
}

void EntryTest::window_starts() {
    QFETCH(QStringList, args);
    // The configuration file is a named pipe: the program opens it when it
    // builds its window, which it does only once the option scan passed.
    const QString config = home.filePath(QStringLiteral(".zymrc"));
    QFile::remove(config);
    QCOMPARE(::mkfifo(QFile::encodeName(config).constData(), 0600), 0);
    QProcess zym;
    start_zym(zym, args);
    QVERIFY(zym.waitForStarted());
    const bool read_config = wait_for_reader(config, 20000);
    QFile::remove(config);
    QVERIFY2(read_config, "zym did not open its configuration file within 20 s: it did not reach its window");
    QCOMPARE(zym.state(), QProcess::Running);
    zym.kill();
    zym.waitForFinished();
    QCOMPARE(QString::fromUtf8(zym.readAllStandardOutput()), QString());
    QVERIFY(!QString::fromUtf8(zym.readAllStandardError()).contains("Unknown option"));
}

void EntryTest::without_a_display_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    QTest::newRow("-h") << QStringList{"-h"} << QString::fromUtf8(USAGE) << "" << 0;
    QTest::newRow("-v") << QStringList{"-v"} << VERSION << "" << 0;
    QTest::newRow("-x") << QStringList{"-x"} << "" << "Unknown option -x\n" << 2;
    QTest::newRow("-style fusion -v") << QStringList{"-style", "fusion", "-v"} << VERSION << "" << 0;
    // A window is asked for: one line says why there is none.
    QTest::newRow("no arguments") << QStringList{} << ""
                                  << "zym: cannot open a display; zym needs an X11 or Wayland desktop "
                                     "(is DISPLAY set?)\n"
                                  << 1;
}

void EntryTest::without_a_display() {
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    QProcess zym;
    start_zym(zym, args, false);
    QVERIFY(zym.waitForStarted());
    if (!zym.waitForFinished(20000)) {
        zym.kill();
        zym.waitForFinished();
        QFAIL("zym did not end");
    }
    // An abort would be a crash exit.
    QCOMPARE(zym.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(zym.readAllStandardOutput()), out);
    QCOMPARE(QString::fromUtf8(zym.readAllStandardError()), err);
    QCOMPARE(zym.exitCode(), status);
}

ZYM_WIDGET_TEST_MAIN(EntryTest)
#include "entry_test.moc"
