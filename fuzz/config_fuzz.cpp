// Fuzz target: the configuration file reader on arbitrary bytes. It must
// never crash, and always finish with the significant figures within their
// range, printer texts free of control bytes, and a message for every error
// it reports.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "config/settings.h"
#include "engine/print/number_format.h"

using namespace zym;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ConfigResult r = read_config_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!is_valid_sig_figs(r.settings.sigfig)) {
        std::fprintf(stderr, "sigfig %d out of range\n", r.settings.sigfig);
        std::abort();
    }
    for (const auto* text : {&r.printer.name, &r.printer.program, &r.printer.output_file}) {
        if (!*text) continue;
        for (const char c : **text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                std::fprintf(stderr, "control byte %d in a printer text\n", c);
                std::abort();
            }
        }
    }
    if (r.has_errors && r.messages.empty()) {
        std::fprintf(stderr, "errors without a message\n");
        std::abort();
    }
    return 0;
}
