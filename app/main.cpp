// Program entry: the option scan, the application font and the main window.
#include <QApplication>
#include <QFile>
#include <QIcon>

#include <clocale>
#include <cstdio>
#include <optional>

#include "app/mainwin.h"
#include "app/messages.h"

namespace {

/// What the command line asks for.
struct Options {
    bool quit = false;  ///< -h, -v or an unknown option: end with `status`
    int status = 0;
    std::optional<QString> config_name;
    std::optional<QString> doc_name;
};

void print_usage() {
    for (const char* line : msg::USAGE) std::fputs(line, stdout);
}

/// Scans the arguments left to right; -h, -v and an unknown option end the
/// scan at once, so they are acted on in the order given.
Options scan_options(int argc, char** argv) {
    Options options;
    int config_index = 0;
    int doc_index = 0;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool well_formed = arg[0] == '-' && arg[1] != '\0' && arg[2] == '\0';
        const char letter = well_formed ? arg[1] : '\0';
        if (letter == 'c' || letter == 'f') {
            // The next argument is the file name, whatever it looks like.
            if (++i < argc) (letter == 'c' ? config_index : doc_index) = i;
        } else if (letter == 'h') {
            print_usage();
            options.quit = true;
            return options;
        } else if (letter == 'v') {
            std::fputs(msg::VERSION_LINE, stdout);
            options.quit = true;
            return options;
        } else {
            std::fprintf(stderr, "%s%s\n", msg::UNKNOWN_OPTION, arg);
            options.quit = true;
            options.status = -1;
            return options;
        }
    }
    if (config_index != 0) options.config_name = QFile::decodeName(argv[config_index]);
    if (doc_index != 0) options.doc_name = QFile::decodeName(argv[doc_index]);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The engine formats and reads numbers with the C library.
    std::setlocale(LC_NUMERIC, "C");

    // The toolkit has taken its own options out of argc and argv.
    const Options options = scan_options(argc, argv);
    if (options.quit) return options.status;

    // The name of the installed desktop entry and icon: desktops match the
    // window to its menu entry by it, and the icon comes from the icon theme.
    const QString app_id = QStringLiteral("org.sumquill.zym");
    QGuiApplication::setDesktopFileName(app_id);
    QApplication::setWindowIcon(QIcon::fromTheme(app_id));
    QApplication::setFont(application_font());
    Math_Main window(nullptr, options.config_name, options.doc_name, msg::WINDOW_NAME);
    window.show();
    return QApplication::exec();
}
