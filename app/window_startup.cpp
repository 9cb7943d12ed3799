// What the main window does while it starts: it reads the configuration
// file into the default settings and the printer, and holds the error boxes
// of start-up until the window is on screen; and it buffers standard output.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QWindow>

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "app/mainwin.h"
#include "app/messages.h"
#include "dialogs/error_box.h"
#include "workbench/configuration_file.h"

namespace zym {

void buffer_standard_output() {
    if (isatty(STDOUT_FILENO)) return;
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

void Math_Main::read_config(const std::optional<QString>& name) {
    // zymc reads the same file the same way; the window reports in boxes.
    const ConfigurationFile config = read_configuration_file(name);
    // Every text the window shows from here on is in the chosen language.
    language_.choose(config.result.language);
    if (config.named_file_missing) report_error(text(workbench_msg::CONFIG_MISSING));
    const ConfigResult& result = config.result;
    std::fwrite(result.messages.data(), 1, result.messages.size(), stdout);
    std::fflush(stdout);
    model.set_defaults(result.settings);
    model.set_run_options(result.run);
    configured_desktop_shortcuts = result.run.desktop_shortcuts;
    configured_desktop_font = result.run.desktop_font;
    apply_printer_config(result.printer);
    if (result.has_errors) report_error(text(workbench_msg::CONFIG_HAS_ERRORS));
}

void Math_Main::apply_printer_config(const PrinterConfig& config) {
    QPrinter* printer = graph_windows.printer();
    if (config.name) printer->setPrinterName(QString::fromStdString(*config.name));
    if (config.program) graph_windows.set_print_program(QString::fromStdString(*config.program));
    if (config.paper) {
        static constexpr QPageSize::PageSizeId SIZES[] = {QPageSize::A4, QPageSize::B5, QPageSize::Letter,
                                                          QPageSize::Legal, QPageSize::Executive};
        printer->setPageSize(QPageSize(SIZES[static_cast<int>(*config.paper)]));
    }
    if (config.orientation)
        printer->setPageOrientation(*config.orientation == PaperOrientation::Landscape ? QPageLayout::Landscape
                                                                                       : QPageLayout::Portrait);
    if (config.output_file) printer->setOutputFileName(QString::fromStdString(*config.output_file));
}

void Math_Main::report_error(const QString& text) {
    if (starting_up) {
        startup_messages.push_back(text);
        return;
    }
    show_error_box(this, text);
}

void Math_Main::show_startup_messages() {
    starting_up = false;
    if (startup_messages.empty()) return;
    // A box is placed over its parent's geometry when it opens; before the
    // window is shown (and placed by the window manager) that is the top left
    // corner of the screen.
    show();
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() != nullptr && !windowHandle()->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (const QString& text : std::exchange(startup_messages, {})) report_error(text);
}

}  // namespace zym
