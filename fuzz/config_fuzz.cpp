// Fuzz target: the configuration file reader on arbitrary bytes. It must
// always finish with settings inside their ranges and messages, never crash.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ConfigResult r = read_config_text(std::string_view(reinterpret_cast<const char*>(data), size));
    if (r.settings.sigfig < 1 || r.settings.sigfig > 15) {
        std::fprintf(stderr, "sigfig %d out of range\n", r.settings.sigfig);
        std::abort();
    }
    if (r.has_errors && r.messages.empty()) {
        std::fprintf(stderr, "errors without a message\n");
        std::abort();
    }
    return 0;
}
