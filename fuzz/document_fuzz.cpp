// Fuzz target: the document reader on arbitrary bytes. It must never crash,
// read past the input or allocate beyond it, and a document it accepts must
// be one the writer stores again unchanged: writing what was read and
// reading that back gives the same bytes once more.
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/print/number_format.h"

using namespace zym;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

QByteArray encode(const LoadedDocument& d) {
    return encode_document({d.settings, d.current, d.second_equation, d.equations});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    set_dump_stream(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LoadResult r = decode_document(input);
    if (r.status < DOCUMENT_EQUATION_TOO_LONG || r.status > DOCUMENT_LOADED) fail("status out of range");
    if (r.status != DOCUMENT_LOADED) {
        if (!r.document.equations.empty()) fail("equations kept after a failed read");
        return 0;
    }
    const LoadedDocument& d = r.document;
    if (!is_valid_sig_figs(d.settings.sigfig)) fail("sigfig out of range");
    if (!has_finite_reals(d.settings)) fail("a setting is not finite");
    if (d.second_equation < 0 || d.second_equation > static_cast<int32_t>(d.equations.size()))
        fail("second equation outside the list");

    const QByteArray once = encode(d);
    const LoadResult again = decode_document(once);
    if (again.status != DOCUMENT_LOADED) fail("a written document does not read back");
    if (again.document.equations.size() != d.equations.size()) fail("equation count changed");
    for (size_t i = 0; i < d.equations.size(); ++i)
        if (again.document.equations[i]->text != d.equations[i]->text) fail("equation text changed");
    if (encode(again.document) != once) fail("writing what was read changed the bytes");
    return 0;
}
