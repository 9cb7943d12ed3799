// Program entry: the option scan, the application font and the main window.
//
// The scan runs before the application object exists, so -h, -v and an
// unknown option are answered without a display (the toolkit ends the
// process when it cannot reach one). The toolkit's own options are left out
// of the scan, and the application object still receives and removes them.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/mainwin.h"
#include "app/messages.h"
#include "app/readable_palette.h"
#include "app/window_memory.h"

using namespace zym;

namespace {

/// What the command line asks for.
struct Options {
    bool quit = false;  ///< -h, -v or an unknown option: end with `status`
    int status = 0;
    std::optional<QString> config_name;
    std::optional<QString> doc_name;
};

void print_usage() {
    for (const char* line : app_msg::USAGE) std::fputs(line, stdout);
}

// The toolkit's options that take the next argument as their value, and
// those that stand alone; each may also be written with two dashes, and the
// first group also as -option=value.
constexpr const char* TOOLKIT_OPTIONS_WITH_VALUE[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "name", "icon", "visual", "style",
    "stylesheet", "qmljsdebugger", "dialogs", "fontengine",
};
constexpr const char* TOOLKIT_FLAGS[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

/// How many arguments a toolkit option at argv[i] takes up (itself and its
/// value), or 0 when the argument is not one of the toolkit's.
int toolkit_option_length(const char* arg) {
    if (arg[0] != '-') return 0;
    const char* word = arg + (arg[1] == '-' ? 2 : 1);
    for (const char* flag : TOOLKIT_FLAGS)
        if (std::strcmp(word, flag) == 0) return 1;
    for (const char* option : TOOLKIT_OPTIONS_WITH_VALUE) {
        const size_t n = std::strlen(option);
        if (std::strncmp(word, option, n) != 0) continue;
        if (word[n] == '\0') return 2;
        if (word[n] == '=') return 1;
    }
    return 0;
}

/// The arguments without the toolkit's options and their values.
std::vector<const char*> own_arguments(int argc, char** argv) {
    std::vector<const char*> args;
    for (int i = 0; i < argc; ++i) {
        const int length = i == 0 ? 0 : toolkit_option_length(argv[i]);
        if (length == 0) args.push_back(argv[i]);
        else i += length - 1;
    }
    return args;
}

/// Scans the arguments left to right; -h, -v and an unknown option end the
/// scan at once, so they are acted on in the order given. An argument that
/// is not an option names the document, as -f does (file managers pass the
/// file so).
Options scan_options(const std::vector<const char*>& args) {
    Options options;
    const int argc = static_cast<int>(args.size());
    int config_index = 0;
    int doc_index = 0;
    for (int i = 1; i < argc; ++i) {
        const char* arg = args[i];
        const bool well_formed = arg[0] == '-' && arg[1] != '\0' && arg[2] == '\0';
        const char letter = well_formed ? arg[1] : std::strcmp(arg, "--help") == 0 ? 'h'
                                                 : std::strcmp(arg, "--version") == 0 ? 'v'
                                                                                      : '\0';
        if (arg[0] != '-' && arg[0] != '\0') {
            doc_index = i;
        } else if (letter == 'c' || letter == 'f') {
            // The next argument is the file name, whatever it looks like.
            if (++i < argc) (letter == 'c' ? config_index : doc_index) = i;
        } else if (letter == 'h') {
            print_usage();
            options.quit = true;
            return options;
        } else if (letter == 'v') {
            std::fputs(app_msg::VERSION_LINE, stdout);
            options.quit = true;
            return options;
        } else {
            std::fprintf(stderr, "%s%s\n", app_msg::UNKNOWN_OPTION, arg);
            options.quit = true;
            options.status = app_msg::USAGE_ERROR_STATUS;
            return options;
        }
    }
    if (config_index != 0) options.config_name = QFile::decodeName(args[config_index]);
    if (doc_index != 0) options.doc_name = QFile::decodeName(args[doc_index]);
    return options;
}

// While the application object is being created, the toolkit's messages are
// held back. When it cannot start its display it sends a fatal message and
// would abort; instead the program ends with one plain line and status 1.
// When it starts, the held messages go out as usual.
std::vector<std::string> g_held_messages;

void startup_message_handler(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(app_msg::NO_DISPLAY, stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held_messages.push_back(text.toLocal8Bit().toStdString());
}

void release_held_messages() {
    for (const std::string& line : g_held_messages) std::fprintf(stderr, "%s\n", line.c_str());
    g_held_messages.clear();
}

}  // namespace

int main(int argc, char** argv) {
    buffer_standard_output();
    const Options options = scan_options(own_arguments(argc, argv));
    if (options.quit) return options.status;

    const QtMessageHandler previous = qInstallMessageHandler(startup_message_handler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    release_held_messages();
    // The engine formats and reads numbers with the C library.
    std::setlocale(LC_NUMERIC, "C");

    // The name of the installed desktop entry and icon: desktops match the
    // window to its menu entry by it, and the icon comes from the icon theme.
    const QString app_id = QStringLiteral("org.sumquill.zym");
    QGuiApplication::setDesktopFileName(app_id);
    // The user's data folder (the results history) is named by these:
    // ~/.local/share/Sumquill/zym.
    QCoreApplication::setOrganizationName(QStringLiteral("Sumquill"));
    QCoreApplication::setApplicationName(QStringLiteral("zym"));
    QApplication::setWindowIcon(QIcon::fromTheme(app_id));
    QApplication::setFont(application_font());
    QApplication::setPalette(readable_palette(QApplication::palette()));
    Math_Main window(nullptr, options.config_name, options.doc_name, app_msg::WINDOW_NAME);
    window.start_recovery(default_recovery_folder());
    // The first start opens at the defined size; later ones as the window was left.
    restore_window_place(window);
    window.show();
    const int status = QApplication::exec();
    keep_window_place(window);
    return status;
}
