// The numbers of a saved document: Save then Open gives back the numbers
// that were typed, bit for bit, whatever significant figures and scientific
// notation the document has; a document written with rounded texts still
// opens with its texts as they are stored.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/parse/parser.h"
#include "tests/document/layout_builder.h"
#include "tests/typed_numbers.h"

using namespace zym;

namespace {

using typed_numbers::NumberFormat;
using typed_numbers::TypedCase;

uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

VarRecord* variable_named(Equation& eq, const char* name) {
    for (auto& v : eq.variables)
        if (std::string(v->name) == name) return v.get();
    return nullptr;
}

double value_at(Equation& eq, double x) {
    if (VarRecord* v = variable_named(eq, "x")) v->value = x;
    return eq.evaluate();
}

TEST(DocumentNumbers, SaveThenOpenGivesBackTheTypedNumbersBitForBit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("numbers.zym"));
    for (const NumberFormat& f : typed_numbers::number_formats()) {
        SCOPED_TRACE(testing::Message() << f.sig_figs << " figures" << (f.sci ? ", scientific" : ""));
        Settings settings;
        settings.sigfig = f.sig_figs;
        settings.scinot = f.sci;
        EqnParser parser;
        parser.set_sig_figs(f.sig_figs);
        parser.set_sci_notation(f.sci);
        EquationList equations;
        for (const TypedCase& row : typed_numbers::typed_cases()) {
            equations.emplace_back(parser.parse(row.typed));
            if (VarRecord* v = variable_named(*equations.back(), "x")) v->value = row.x;
        }
        ASSERT_EQ(save_document(name, {settings, 1, 0, equations}), SaveResult::saved);

        LoadResult loaded = load_document(name);
        ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
        ASSERT_EQ(loaded.document.equations.size(), typed_numbers::typed_cases().size());
        for (size_t i = 0; i < equations.size(); ++i) {
            const TypedCase& row = typed_numbers::typed_cases()[i];
            SCOPED_TRACE(row.typed);
            Equation& opened = *loaded.document.equations[i];
            EXPECT_EQ(opened.text, equations[i]->text);
            if (const VarRecord* v = variable_named(opened, "x")) {
                EXPECT_EQ(bits(v->value), bits(row.x));
            }
            EXPECT_EQ(bits(value_at(opened, row.x)), bits(row.value)) << "stored as " << opened.text;
        }
    }
}

struct StoredCase {
    const char* stored;  ///< a text as documents written with rounded numbers hold it
    double x;
    double value;
};

// Documents written while texts held the numbers rounded to the figures of
// their day: each text is kept as it is stored and computes what it says.
TEST(DocumentNumbers, RoundedTextsOfOlderDocumentsOpenAsStored) {
    const std::vector<StoredCase> rows = {
        {"1.23E+08x", 2, 1.23e8 * 2},
        {"0.33333333x", 3, 0.33333333 * 3},
        {"0.333 + x", 1, 0.333 + 1},
        {"3.33E-01 + x", 1, 0.333 + 1},
        {"1.41", 0, 1.41},
    };
    Settings settings;
    settings.sigfig = 3;
    document_test::LayoutBuilder file;
    file.magic().int32(2).settings(settings, 2).int32(0).int32(0).int32(static_cast<qint32>(rows.size()));
    for (const StoredCase& row : rows) {
        file.text(row.stored);
        if (std::string(row.stored).find('x') != std::string::npos) file.real(row.x);
    }
    const LoadResult loaded = decode_document(file.bytes());
    ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
    ASSERT_EQ(loaded.document.equations.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].stored);
        Equation& eq = *loaded.document.equations[i];
        EXPECT_EQ(eq.text, rows[i].stored);
        if (const VarRecord* v = variable_named(eq, "x")) {
            EXPECT_EQ(v->value, rows[i].x);
        }
        EXPECT_EQ(bits(eq.evaluate()), bits(rows[i].value));
    }
}

}  // namespace
