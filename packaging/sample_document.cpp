// Writes a small document through the program's own document writer, so that
// the packaging check gives the MIME database a file as zym saves it.
#include <QFile>

#include <cstdio>
#include <initializer_list>

#include "document/document_writer.h"
#include "engine/parse/parser.h"
#include "engine/tree/error.h"

using namespace zym;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zym_sample_document FILE\n", stderr);
        return 2;
    }
    EqnParser parser;
    const Settings settings;
    EquationList equations;
    try {
        for (const char* text : {"2x^2 + sin(x)/3", "bessj(2, x)", "5C3"})
            equations.emplace_back(parser.parse(text));
    } catch (const error_struct& error) {
        std::fprintf(stderr, "zym_sample_document: equation not parsed (error %d)\n", error.code);
        return 1;
    }
    const DocumentContents document{settings, 1, 0, equations};
    if (save_document(QFile::decodeName(argv[1]), document) != SaveResult::saved) {
        std::fprintf(stderr, "zym_sample_document: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
