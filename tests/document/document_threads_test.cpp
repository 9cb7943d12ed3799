// The records of a document are parsed on several threads, in batches read
// ahead: every plan of threads and batches gives what one thread reading
// record after record gives, the equations, the records not read, where the
// reading stops, the refusal of a damaged file and the tree listings
// written, in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "document/document_reader.h"
#include "engine/parse/parser.h"
#include "layout_builder.h"

using namespace zym;

namespace {

using document_test::LayoutBuilder;

/// What a read gave, in words: its status and everything it kept of each
/// equation, the tree by its listing.
std::string describe(const LoadResult& r) {
    std::string out = "status " + std::to_string(r.status) + " records " + std::to_string(r.record_count) +
                      " unreadable from " + std::to_string(r.unreadable_from) + " (" +
                      std::to_string(r.unreadable_cause.code) + ")\nnot read";
    for (int32_t n : r.not_read) out += " " + std::to_string(n);
    out += "\nsecond " + std::to_string(r.document.second_equation) + "\n";
    for (const auto& eq : r.document.equations) {
        out += eq->text + " | defines '" + eq->defines.c_str() + "' radians " + std::to_string(eq->radians);
        if (eq->not_read)
            out +=
                " | not read " + std::to_string(eq->not_read->code) + " at " + std::to_string(eq->not_read->position);
        for (const auto& v : eq->variables) out += " " + std::string(v->name) + "=" + std::to_string(v->value);
        for (const VarRecord& d : eq->defined_names)
            out += " kept " + std::string(d.name) + "=" + std::to_string(d.value);
        out += "\n";
    }
    return out;
}

/// Reads the bytes by the plan; the listings written go into `listing`.
LoadResult read_with_listing(const QByteArray& bytes, const ReadPlan& plan, std::string& listing) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* stream = open_memstream(&buffer, &size);
    std::FILE* const saved = dump_stream();
    set_dump_stream(stream);
    LoadResult r = decode_document(bytes, plan);
    set_dump_stream(saved);
    std::fclose(stream);
    listing.assign(buffer, size);
    std::free(buffer);
    return r;
}

/// A document of the texts, each with as many values as the tokenizer's
/// rule names, every value its own.
QByteArray document_of(const std::vector<std::string>& texts) {
    Settings settings;
    settings.radians = false;
    settings.sigfig = 7;
    LayoutBuilder file;
    file.magic()
        .int32(2)
        .settings(settings, 2)
        .int32(1)
        .int32(static_cast<qint32>(texts.size()))
        .int32(static_cast<qint32>(texts.size()));
    EqnParser parser;
    double next = 0.5;
    for (const std::string& t : texts) {
        file.text(t);
        int values = 0;
        try {
            values = parser.variables_named(t.c_str())->variable_count();
        } catch (const error_struct&) {
            // A record the tokenizer cannot read ends the list: what follows
            // it is never read.
        }
        for (int v = 0; v < values; ++v) file.real(next++);
    }
    return file.bytes();
}

/// Texts that parse, of a few shapes, with one that does not now and then.
std::vector<std::string> mixed_texts(int count) {
    static const char* const shapes[] = {
        "x^2 + 3*y", "2 * (x", "a*b - c/7", "ln 0", "exp(-t) + t", "", "sin(u) + v",
    };
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) texts.emplace_back(shapes[i % 7]);
    return texts;
}

std::vector<std::string> with(std::vector<std::string> texts, int at, const std::string& text) {
    texts[static_cast<size_t>(at)] = text;
    return texts;
}

/// The listings one parse of the text as a stored record writes.
std::string listing_of(const std::string& text) {
    const QByteArray bytes = document_of({text});
    std::string listing;
    read_with_listing(bytes, {.threads = 1, .batch_records = 1}, listing);
    return listing;
}

struct Row {
    const char* what;
    QByteArray bytes;
    int status;
    int32_t unreadable_from;
    /// The text of the last record parsed, whose listing ends the listings
    /// of the read; null where a definition is read again after it.
    const char* last_parsed = nullptr;
};

std::vector<Row> rows() {
    const std::vector<std::string> texts = mixed_texts(300);
    const QByteArray whole = document_of(texts);
    std::vector<Row> table = {
        {"texts that parse and texts that do not", whole, DOCUMENT_LOADED, 0, "exp(-t) + t"},
        {"an unknown symbol ends the records", document_of(with(texts, 211, "x $ y")), DOCUMENT_LOADED, 212,
         "x^2 + 3*y"},
        {"an unknown symbol in the first record", document_of(with(texts, 0, "$")), DOCUMENT_LOADED, 1},
        {"a definition used before and after it",
         document_of(with(with(with(texts, 40, "f(2) + x"), 150, "f(x) = x^2 + k"), 290, "f(y) * 2")), DOCUMENT_LOADED,
         0},
        {"a definition that does not read", document_of(with(texts, 100, "g(x) = (x")), DOCUMENT_LOADED, 0},
        {"a definition with an unknown symbol", document_of(with(texts, 120, "h(x) = x $ 2")), DOCUMENT_LOADED, 121},
        // Cut inside the values of a record far into the file: the records
        // before it are parsed and listed, and then the file is refused.
        {"cut in a record's values", whole.left(whole.size() - 13), DOCUMENT_READ_ERROR, 0, "exp(-t) + t"},
        {"cut half-way", whole.left(whole.size() / 2 + 3), DOCUMENT_READ_ERROR, 0},
    };
    return table;
}

}  // namespace

TEST(DocumentThreads, EveryPlanReadsWhatOneThreadReads) {
    const ReadPlan one_thread{.threads = 1, .batch_records = 4096};
    const ReadPlan plans[] = {
        {.threads = 4, .batch_records = 4096}, {.threads = 4, .batch_records = 1}, {.threads = 3, .batch_records = 70},
        {.threads = 2, .batch_records = 129},  {.threads = 1, .batch_records = 5},
    };
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.what);
        std::string serial_listing;
        const LoadResult serial = read_with_listing(row.bytes, one_thread, serial_listing);
        ASSERT_EQ(serial.status, row.status);
        EXPECT_EQ(serial.unreadable_from, row.unreadable_from);
        // A refused file too lists what it parsed before the fault.
        if (row.unreadable_from != 1) {
            EXPECT_FALSE(serial_listing.empty());
        }
        if (row.last_parsed != nullptr) {
            const std::string last = listing_of(row.last_parsed);
            ASSERT_FALSE(last.empty());
            EXPECT_EQ(serial_listing.substr(serial_listing.size() - std::min(last.size(), serial_listing.size())),
                      last);
        }
        const std::string serial_read = describe(serial);
        for (const ReadPlan& plan : plans) {
            SCOPED_TRACE(testing::Message() << plan.threads << " threads, batches of " << plan.batch_records);
            std::string listing;
            const LoadResult r = read_with_listing(row.bytes, plan, listing);
            EXPECT_EQ(describe(r), serial_read);
            EXPECT_EQ(listing, serial_listing);
        }
    }
}
