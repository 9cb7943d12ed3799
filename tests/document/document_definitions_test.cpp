// Documents whose equations define names: the definitions are stored as the
// equations they are, each record with one value for each name its text
// makes a variable by the tokenizer's rule (defined names included), and
// the reader puts the definitions in place wherever they stand in the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/parse/definitions.h"
#include "engine/parse/parser.h"

using namespace zym;

namespace {

struct Quiet {
    Quiet() : saved(dump_stream()) { set_dump_stream(nullptr); }
    ~Quiet() { set_dump_stream(saved); }
    std::FILE* saved;
};

/// The list of the texts, read with their definitions in place; every
/// variable and kept value gets a value of its own.
EquationList list_of(const std::vector<std::string>& texts, EqnParser& parser) {
    const DefinitionsBuild build = build_definitions(texts, parser);
    EXPECT_FALSE(build.error.has_value());
    EquationList list;
    double next = 1.25;
    for (const std::string& t : texts) {
        ParseOptions options;
        options.definitions = &build.table;
        list.push_back(parser.parse(t.c_str(), options));
        for (auto& v : list.back()->variables) v->value = next++;
        for (VarRecord& r : list.back()->defined_names) r.value = next++;
    }
    return list;
}

std::string names_and_values(const Equation& eq) {
    std::string out = eq.text + " |";
    for (const auto& v : eq.variables) out += " " + std::string(v->name) + "=" + std::to_string(v->value);
    out += " | kept";
    for (const VarRecord& r : eq.defined_names) out += " " + std::string(r.name) + "=" + std::to_string(r.value);
    return out;
}

const std::vector<std::string> TEXTS = {
    "h(t)", "h(t) = 100 - g * t^2 / 2", "3g + a", "g = 9.81", "k(u, v) = u v + h(u)", "k(2, w) - h(1)",
};

TEST(DocumentDefinitions, RoundTripInAnyOrder) {
    Quiet quiet;
    EqnParser parser;
    std::vector<std::string> texts = TEXTS;
    for (size_t turn = 0; turn < texts.size(); ++turn) {
        std::rotate(texts.begin(), texts.begin() + 1, texts.end());
        SCOPED_TRACE(texts.front());
        // The order must let the definitions build: any order does.
        const EquationList list = list_of(texts, parser);
        Settings settings;
        const QByteArray bytes = encode_document({settings, 1, 0, list});
        const LoadResult loaded = decode_document(bytes);
        ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
        EXPECT_TRUE(loaded.not_read.empty());
        ASSERT_EQ(loaded.document.equations.size(), list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            Equation& read = *loaded.document.equations[i];
            EXPECT_EQ(names_and_values(read), names_and_values(*list[i]));
            EXPECT_EQ(read.defines, list[i]->defines);
            EXPECT_DOUBLE_EQ(read.evaluate(), list[i]->evaluate());
        }
    }
}

TEST(DocumentDefinitions, EachRecordHoldsAValueForEveryNameOfItsText) {
    Quiet quiet;
    EqnParser parser;
    Settings settings;
    const EquationList none;
    const qsizetype header = encode_document({settings, 0, 0, none}).size();
    const EquationList list = list_of({"g = 9.81", "3g + a", "h(t) = g t", "h(2) + t"}, parser);
    // g; g and a; h, t and g; h and t.
    const std::vector<int> names = {1, 2, 3, 2};
    qsizetype expected = header;
    for (size_t i = 0; i < list.size(); ++i) expected += 4 + qsizetype(list[i]->text.size()) + 1 + 8 * names[i];
    EXPECT_EQ(encode_document({settings, 0, 0, list}).size(), expected);
}

TEST(DocumentDefinitions, DefinitionsThatDoNotBuildAreRecordsNotRead) {
    Quiet quiet;
    // Texts no program of ours writes: a circle.
    EquationList list;
    for (const char* t : {"f(x) = g(x)", "g(x) = f(x)", "2x"}) {
        list.push_back(std::make_unique<Equation>());
        list.back()->text = t;
    }
    Settings settings;
    const LoadResult loaded = decode_document(encode_document({settings, 0, 0, list}));
    ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
    EXPECT_EQ(loaded.not_read, (std::vector<int>{1, 2}));
    ASSERT_EQ(loaded.document.equations.size(), 3u);
    EXPECT_EQ(loaded.document.equations[0]->text, "f(x) = g(x)");
    EXPECT_FALSE(loaded.document.equations[2]->not_read);
}

}  // namespace
