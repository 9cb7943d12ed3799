// The bytes of the document file: the writer's output against the layout,
// version-1 files made from the layout, and damaged or hostile files, each
// of which is refused with its status and never read past its end.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "document/document_layout.h"
#include "document/document_reader.h"
#include "document/document_writer.h"
#include "engine/parse/parser.h"
#include "layout_builder.h"

using namespace zym;

namespace {

using document_test::LayoutBuilder;

/// Settings in which every field differs from its default and from the
/// others, so a field written at the wrong offset shows.
Settings distinct_settings() {
    Settings s;
    // The two neighbouring flags are opposites, so exchanging them would show.
    s.radians = false;
    s.scinot = true;
    s.sigfig = 11;
    // These and the reals below are sums of a few powers of two, so a double holds them exactly
    // and the tests can compare with ==.
    s.calc = {-1.5, 2.5, 0.125, 0.0625};
    s.graph = {-6, 6, -7, 7, -8, 8, false, true, true, false, 0.75, 1.75, 2.75, 3.75};
    return s;
}

// Reads eight big-endian bytes as an integer and copies the bits into a double. Offsets such as 14
// are not multiples of eight, which a direct pointer cast could not handle portably. There is no
// bounds check: the caller must know that offset + 8 bytes exist.
double real_at(const QByteArray& b, int offset) {
    const quint64 bits = qFromBigEndian<quint64>(b.constData() + offset);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}
// Signed, so a stored -1 reads back as -1; needs four bytes from offset on.
qint32 int_at(const QByteArray& b, int offset) { return qFromBigEndian<qint32>(b.constData() + offset); }

// The size adds up as 4 (magic) + 4 (version) + 2 flags + 4 (figures) + 4 reals = 46, then 6 reals
// = 94, 4 flags = 98, 4 reals = 130 and three integers = 142.
TEST(DocumentLayout, EmptyDocumentIs142BytesAtTheTabledOffsets) {
    const Settings s = distinct_settings();
    const EquationList none;
    // Positions 3 and 4 point at nothing in an empty list; the writer is expected to store them as
    // given.
    const QByteArray b = encode_document({s, 3, 4, none});
    // An ASSERT, because the reads below use fixed offsets and would run past a shorter array.
    ASSERT_EQ(b.size(), 142);
    // The explicit length takes in the literal's closing zero, which is the fourth byte of the
    // magic.
    EXPECT_EQ(b.left(4), QByteArray("zym", 4));
    EXPECT_EQ(int_at(b, 4), 2);
    EXPECT_EQ(b[8], '\0');  // radians false
    EXPECT_EQ(b[9], '\1');  // scinot true
    EXPECT_EQ(int_at(b, 10), 11);
    // Reals are eight bytes apart except between 86 and 98, where the four flags at 94 to 97 sit.
    const struct {
        int offset;
        double value;
    } reals[] = {{14, -1.5}, {22, 2.5}, {30, 0.125}, {38, 0.0625}, {46, -6},   {54, 6},     {62, -7},
                 {70, 7},    {78, -8},  {86, 8},     {98, 0.75},  {106, 1.75}, {114, 2.75}, {122, 3.75}};
    for (const auto& r : reals) EXPECT_EQ(real_at(b, r.offset), r.value) << "offset " << r.offset;
    // The length is given because the bytes start with a zero, at which a plain C string would
    // end.
    EXPECT_EQ(b.mid(94, 4), QByteArray("\0\1\1\0", 4));  // cartesian, parametric, replot, auto
    EXPECT_EQ(int_at(b, 130), 3);
    EXPECT_EQ(int_at(b, 134), 4);
    EXPECT_EQ(int_at(b, 138), 0);
    // The same bytes as the layout written field by field.
    EXPECT_EQ(b, LayoutBuilder().magic().int32(2).settings(s, 2).int32(3).int32(4).int32(0).bytes());
}

// The values in a record must follow the order of the variables in the stored text, since that
// text is what the reader parses before it assigns them.
TEST(DocumentLayout, RecordHoldsTextZeroByteAndTheValuesOfTheStoredText) {
    EqnParser parser;
    EquationList eqs;
    eqs.emplace_back(parser.parse("x*y*z"));  // stored as "y * z * x"
    // Set by name, so the test does not depend on the order in which the parser lists the
    // variables.
    for (auto& v : eqs[0]->variables) v->value = v->name[0] == 'x' ? 1.0 : v->name[0] == 'y' ? 2.0 : 3.0;
    const Settings s;
    const QByteArray b = encode_document({s, 1, 0, eqs});
    // The stored order y, z, x gives 2, 3, 1; the order as typed would give 1, 2, 3. The record
    // takes 4 + 10 + 24 = 38 bytes.
    const QByteArray want = LayoutBuilder().text("y * z * x").real(2.0).real(3.0).real(1.0).bytes();
    EXPECT_EQ(int_at(b, 138), 1);
    // Records begin right after the count, which occupies bytes 138 to 141.
    EXPECT_EQ(b.mid(142), want);
}

// Version 1 stores neither xmin, xmax, the tics nor the grids, so the reader has to supply those
// six.
TEST(DocumentLayout, Version1FileLoadsWithTheVersion1Defaults) {
    Settings stored = distinct_settings();
    stored.graph.varmin = -5;
    stored.graph.varmax = 5;
    const QByteArray file = LayoutBuilder()
                                .magic()
                                .int32(1)
                                .settings(stored, 1)
                                .int32(2)  // current
                                .int32(1)  // second equation
                                .int32(2)
                                .text("2 * x")
                                .real(4.5)
                                .text("a + b")
                                .real(6.5)
                                .real(7.5)
                                .bytes();
    // The header is 142 - 6 * 8 = 94 bytes. The first record has a 4-byte length, 6 bytes of text
    // with its zero and one value; the second has the same and two values.
    ASSERT_EQ(file.size(), 94 + 4 + 6 + 8 + 4 + 6 + 16);
    const LoadResult r = decode_document(file);
    ASSERT_EQ(r.status, DOCUMENT_LOADED);
    const Settings& s = r.document.settings;
    // distinct_settings put -7 in xmin, but version 1 does not write it, so -5 cannot be a stored
    // xmin.
    EXPECT_EQ(s.graph.xmin, -5);
    EXPECT_EQ(s.graph.xmax, 5);
    // The source settings hold values from 0.75 to 3.75 in the tics and grids; 0 and -1 therefore
    // come from the reader.
    EXPECT_EQ(s.graph.xtic, 0.0);
    EXPECT_EQ(s.graph.ytic, 0.0);
    EXPECT_EQ(s.graph.xgrid, -1.0);
    EXPECT_EQ(s.graph.ygrid, -1.0);
    EXPECT_EQ(s.graph.ymin, -8);  // ymin follows varmax directly
    EXPECT_EQ(s.graph.ymax, 8);
    EXPECT_FALSE(s.graph.cartesian);
    EXPECT_TRUE(s.graph.parametric);
    EXPECT_EQ(s.sigfig, 11);
    EXPECT_EQ(s.calc.step, 0.125);
    EXPECT_EQ(r.document.current, 2);
    EXPECT_EQ(r.document.second_equation, 1);
    ASSERT_EQ(r.document.equations.size(), 2u);
    EXPECT_EQ(r.document.equations[0]->text, "2 * x");
    // variable_value counts from 1, unlike the index into the equations.
    EXPECT_EQ(r.document.equations[0]->variable_value(1), 4.5);
    EXPECT_EQ(r.document.equations[1]->variable_value(1), 6.5);
    EXPECT_EQ(r.document.equations[1]->variable_value(2), 7.5);
    // The angle setting stored in the header, false here, is passed on to the loaded equation.
    EXPECT_FALSE(r.document.equations[1]->radians);
}

TEST(DocumentLayout, AnyNonZeroFlagByteReadsAsTrue) {
    Settings s;
    QByteArray file = LayoutBuilder().magic().int32(2).settings(s, 2).int32(0).int32(0).int32(0).bytes();
    // As a signed char this byte is negative, so a test for greater than zero would read it as
    // false.
    file[9] = '\x80';   // scinot
    // Neither 0 nor 1, so a comparison with 1 would read it as false. Byte 96 is the third of the
    // four flags that start at 94.
    file[96] = '\x07';  // replot
    const LoadResult r = decode_document(file);
    ASSERT_EQ(r.status, DOCUMENT_LOADED);
    EXPECT_TRUE(r.document.settings.scinot);
    EXPECT_TRUE(r.document.settings.graph.replot);
}

/// A valid version-2 header for `count` records; the records follow.
LayoutBuilder header(qint32 count, qint32 sigfig = 8) {
    Settings s;
    s.sigfig = sigfig;
    LayoutBuilder b;
    // The count is written as given and not checked against the records added later, which lets
    // rows claim more records than they hold, or a negative number.
    b.magic().int32(2).settings(s, 2).int32(1).int32(0).int32(count);
    return b;
}

TEST(DocumentLayout, DamagedAndForeignFilesGetTheirStatus) {
    const struct {
        const char* what;
        QByteArray file;
        int status;
    } rows[] = {
        {"empty file", QByteArray(), DOCUMENT_NOT_A_DOCUMENT},
        {"text file", QByteArray("2*x + 1\nsin(x)\n"), DOCUMENT_NOT_A_DOCUMENT},
        {"magic without its zero byte", QByteArray("zymX\0\0\0\2", 8), DOCUMENT_NOT_A_DOCUMENT},
        {"three bytes", QByteArray("zym"), DOCUMENT_NOT_A_DOCUMENT},
        {"version 0", LayoutBuilder().magic().int32(0).bytes(), DOCUMENT_UNSUPPORTED_VERSION},
        {"version 3", LayoutBuilder().magic().int32(3).settings(Settings(), 2).bytes(), DOCUMENT_UNSUPPORTED_VERSION},
        {"version 99", LayoutBuilder().magic().int32(99).settings(Settings(), 2).bytes(), DOCUMENT_UNSUPPORTED_VERSION},
        // A number outside 0 to 99 is no version: the file is damaged.
        {"version -1", LayoutBuilder().magic().int32(-1).bytes(), DOCUMENT_READ_ERROR},
        {"version 100", LayoutBuilder().magic().int32(100).settings(Settings(), 2).bytes(), DOCUMENT_READ_ERROR},
        {"random bytes after the magic", LayoutBuilder().magic().raw("\x9e\x37\x79\xb9\x7f\x4a\x7c\x15", 8).bytes(),
         DOCUMENT_READ_ERROR},
        {"version cut short", LayoutBuilder().magic().raw("\0\0", 2).bytes(), DOCUMENT_READ_ERROR},
        {"settings cut short", header(0).bytes().left(100), DOCUMENT_READ_ERROR},
        {"significant figures 0", header(0, 0).bytes(), DOCUMENT_READ_ERROR},
        {"significant figures 16", header(0, 16).bytes(), DOCUMENT_READ_ERROR},
        {"count missing its record", header(1).bytes(), DOCUMENT_READ_ERROR},
        {"count negative", header(-1).bytes(), DOCUMENT_READ_ERROR},
        {"count larger than the file holds", header(0x7fffffff).text("x").real(1).bytes(), DOCUMENT_READ_ERROR},
        {"huge record length", header(1).int32(0x7fffffff).raw("x\0", 2).bytes(), DOCUMENT_READ_ERROR},
        {"record length past the end", header(1).int32(9).raw("2*x\0", 4).bytes(), DOCUMENT_READ_ERROR},
        {"negative record length", header(1).int32(-4).raw("x\0", 2).bytes(), DOCUMENT_READ_ERROR},
        {"zero record length", header(1).int32(0).raw("x\0", 2).bytes(), DOCUMENT_READ_ERROR},
        {"text without its zero byte", header(1).int32(3).raw("2*x", 3).real(1).bytes(), DOCUMENT_READ_ERROR},
        {"zero byte inside the text", header(1).int32(4).raw("x\0y\0", 4).real(1).real(2).bytes(), DOCUMENT_READ_ERROR},
        {"value missing", header(1).text("a + b").real(1).bytes(), DOCUMENT_READ_ERROR},
        {"second record cut short", header(2).text("x").real(1).text("y").bytes(), DOCUMENT_READ_ERROR},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const LoadResult r = decode_document(row.file);
        EXPECT_EQ(r.status, row.status);
        EXPECT_TRUE(r.document.equations.empty());
    }
}

// A record whose text does not parse costs only itself: its values are
// counted by the tokenizer's rule (every distinct word that is not a
// function name, C, P or pi), so the records after it are found, and it is
// kept as its text and values, marked with why it did not parse.
TEST(DocumentLayout, ARecordThatDoesNotParseIsKeptAsItsText) {
    struct Row {
        const char* what;
        std::string text;
        std::vector<double> values;  ///< as many as the tokenizer's rule names
        int32_t code;
        std::vector<std::string> names;
    };
    const Row rows[] = {
        {"brackets left open", "2 * (x", {7}, ERR_BRACKETS, {"x"}},
        {"a value out of range when tidied", "ln 0", {}, ERR_VALUE_RANGE, {}},
        {"empty text", "", {}, ERR_NO_EQUATION, {}},
        {"functions, C, P and pi are no variables; a word counts once", "sin(a) + a C b P pi + cos(", {1, 2},
         ERR_BRACKETS, {"a", "b"}},
        {"an exponent is no word, a letter after a number is", "1e5 x 2e + (", {3, 4}, ERR_BRACKETS, {"x", "e"}},
        {"a word is cut to its first nine letters", "abcdefghijkl * abcdefghi +", {5}, ERR_OPERATOR, {"abcdefghi"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LayoutBuilder file = header(3);
        file.text("x + 1").real(4).text(row.text);
        for (double v : row.values) file.real(v);
        file.text("y").real(9);
        const LoadResult r = decode_document(file.bytes());
        ASSERT_EQ(r.status, DOCUMENT_LOADED);
        ASSERT_EQ(r.document.equations.size(), 3u);
        EXPECT_EQ(r.not_read, std::vector<int32_t>{2});
        EXPECT_EQ(r.unreadable_from, 0);
        const Equation& kept = *r.document.equations[1];
        ASSERT_TRUE(kept.not_read);
        EXPECT_EQ(kept.not_read->code, row.code);
        EXPECT_EQ(kept.text, row.text);
        ASSERT_EQ(kept.variable_count(), static_cast<int>(row.names.size()));
        for (int i = 0; i < kept.variable_count(); ++i) {
            EXPECT_EQ(kept.variable_at(i)->name, row.names[static_cast<size_t>(i)]);
            EXPECT_EQ(kept.variable_at(i)->value, row.values[static_cast<size_t>(i)]);
        }
        EXPECT_FALSE(r.document.equations[0]->not_read);
        EXPECT_EQ(r.document.equations[0]->variable_value(1), 4);
        EXPECT_FALSE(r.document.equations[2]->not_read);
        EXPECT_EQ(r.document.equations[2]->variable_value(1), 9);
        // Written again, the document is the file it was read from.
        EXPECT_EQ(encode_document({r.document.settings, r.document.current, r.document.second_equation,
                                   r.document.equations}),
                  file.bytes());
    }
}

// Where even the tokenizer fails, the values cannot be counted: that record
// and every one after it are left out, and those before it are read.
TEST(DocumentLayout, ARecordTheTokenizerCannotReadEndsTheList) {
    const QByteArray file =
        header(4).text("x").real(1).text("x $ y").real(2).real(3).text("z").real(4).text("w").real(5).bytes();
    const LoadResult r = decode_document(file);
    ASSERT_EQ(r.status, DOCUMENT_LOADED);
    ASSERT_EQ(r.document.equations.size(), 1u);
    EXPECT_EQ(r.document.equations[0]->text, "x");
    EXPECT_EQ(r.unreadable_from, 2);
    EXPECT_EQ(r.record_count, 4);
    EXPECT_EQ(r.unreadable_cause.code, ERR_UNKNOWN_SYMBOL);
    EXPECT_STREQ(r.unreadable_cause.text, "$");
    EXPECT_TRUE(r.not_read.empty());
    // A record whose values are fewer than its text names is a file cut
    // short, not a text that fails: the file is damaged.
    EXPECT_EQ(decode_document(header(2).text("2 * (a + b").real(1).text("c").real(2).bytes()).status,
              DOCUMENT_READ_ERROR);
}

TEST(DocumentLayout, StatusesAreReportedByTheirMessages) {
    EXPECT_STREQ(document_status_message(DOCUMENT_READ_ERROR).english, "Error in reading file:\nthe file is damaged");
    EXPECT_STREQ(document_status_message(DOCUMENT_UNSUPPORTED_VERSION).english, "This version of zym file\nis not supported");
    EXPECT_STREQ(document_status_message(DOCUMENT_NOT_A_DOCUMENT).english, "File is not a zym file");
}

// Fourteen fields are each tried with three bad values. Eight of them exist in both versions and
// six only in version 2, which makes 8 * 3 * 2 + 6 * 3 = 66 files.
TEST(DocumentLayout, SettingThatIsNotFiniteRefusesTheDocument) {
    const struct {
        const char* field;
        // A plain function pointer that returns the address of one field in the Settings it is
        // given, so a single loop can spoil any of them.
        double* (*in)(Settings&);
        bool in_version_1;
    } fields[] = {
        {"from", [](Settings& s) { return &s.calc.from; }, true},
        {"to", [](Settings& s) { return &s.calc.to; }, true},
        {"step", [](Settings& s) { return &s.calc.step; }, true},
        {"acc", [](Settings& s) { return &s.calc.acc; }, true},
        {"varmin", [](Settings& s) { return &s.graph.varmin; }, true},
        {"varmax", [](Settings& s) { return &s.graph.varmax; }, true},
        {"xmin", [](Settings& s) { return &s.graph.xmin; }, false},
        {"xmax", [](Settings& s) { return &s.graph.xmax; }, false},
        {"ymin", [](Settings& s) { return &s.graph.ymin; }, true},
        {"ymax", [](Settings& s) { return &s.graph.ymax; }, true},
        {"xtic", [](Settings& s) { return &s.graph.xtic; }, false},
        {"ytic", [](Settings& s) { return &s.graph.ytic; }, false},
        {"xgrid", [](Settings& s) { return &s.graph.xgrid; }, false},
        {"ygrid", [](Settings& s) { return &s.graph.ygrid; }, false},
    };
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const auto& field : fields) {
        for (const double value : bad) {
            for (const int version : {1, 2}) {
                // Version 1 does not store this field, so the bad value would never reach the file
                // and the file would load.
                if (version == 1 && !field.in_version_1) continue;
                SCOPED_TRACE(std::string(field.field) + " = " + std::to_string(value) + ", version " +
                             std::to_string(version));
                // Fresh defaults each time, so exactly one setting is bad.
                Settings s;
                *field.in(s) = value;
                // The remaining header and the single record are valid, which leaves the bad
                // setting as the only ground for refusal.
                const QByteArray file =
                    LayoutBuilder().magic().int32(version).settings(s, version).int32(1).int32(0).int32(1)
                        .text("x").real(0).bytes();
                const LoadResult r = decode_document(file);
                EXPECT_EQ(r.status, DOCUMENT_READ_ERROR);
                EXPECT_TRUE(r.document.equations.empty());
            }
        }
    }
    // The largest finite values are settings like any other.
    Settings s;
    // The lowest finite double here and the smallest positive one in the next line: the reader
    // must test for finite values, not for a plausible range.
    s.calc.from = -std::numeric_limits<double>::max();
    s.graph.ygrid = std::numeric_limits<double>::denorm_min();
    const QByteArray file = LayoutBuilder().magic().int32(2).settings(s, 2).int32(0).int32(0).int32(0).bytes();
    EXPECT_EQ(decode_document(file).status, DOCUMENT_LOADED);
}

TEST(DocumentLayout, DocumentsBeyondTheirBoundsAreRefusedBeforeReading) {
    // Each bound is passed by one: a text one byte too long (blanks after x,
    // so the text within the bound parses at once), one equation too many,
    // one byte too many in the file. The refusals come before any text is
    // parsed or any equation built.
    const std::string longest = "x" + std::string(MAX_EQUATION_TEXT_BYTES - 1, ' ');
    LayoutBuilder too_many = header(MAX_DOCUMENT_EQUATIONS + 1);
    for (qint32 i = 0; i <= MAX_DOCUMENT_EQUATIONS; ++i) too_many.text("x").real(0);
    QByteArray too_large = header(1).text("x").real(0).bytes();
    too_large.append(QByteArray(MAX_DOCUMENT_BYTES + 1 - too_large.size(), '\0'));
    const struct {
        const char* what;
        QByteArray file;
        int status;
        const char* figure;  ///< the bound the message must name
    } rows[] = {
        {"text at the bound", header(1).text(longest).real(0).bytes(), DOCUMENT_LOADED, nullptr},
        {"text one byte over", header(1).text(longest + " ").real(0).bytes(), DOCUMENT_EQUATION_TOO_LONG, "8388608"},
        {"one equation too many", too_many.bytes(), DOCUMENT_TOO_MANY_EQUATIONS, "1000000"},
        {"one byte too many", too_large, DOCUMENT_TOO_LARGE, "67108864"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const LoadResult r = decode_document(row.file);
        EXPECT_EQ(r.status, row.status);
        if (row.figure == nullptr) continue;
        EXPECT_TRUE(r.document.equations.empty());
        EXPECT_NE(std::string(document_status_message(r.status).english).find(row.figure), std::string::npos);
    }
    // The messages state the bounds the reader applies.
    EXPECT_EQ(MAX_EQUATION_TEXT_BYTES, 8388608);
    EXPECT_EQ(MAX_DOCUMENT_EQUATIONS, 1000000);
    EXPECT_EQ(MAX_DOCUMENT_BYTES, 67108864);
}

TEST(DocumentLayout, AMillionEquationsFitTheBounds) {
    // A million equations of a few terms each ("a*x + b*y + c" and its three
    // values: 4 + 14 + 24 bytes a record) fit in a document.
    EqnParser parser;
    EquationList eqs;
    eqs.emplace_back(parser.parse("a*x + b*y + c"));
    const Settings s;
    const QByteArray one = encode_document({s, 0, 0, eqs});
    // The list holds one equation, so what remains after the header is the size of one record, 42
    // bytes.
    const qint64 record = one.size() - document_layout::HEADER_SIZE_V2;
    // 142 + 42,000,000 bytes stays well under 67,108,864.
    EXPECT_LE(document_layout::HEADER_SIZE_V2 + qint64(1'000'000) * record, MAX_DOCUMENT_BYTES);
    EXPECT_GE(MAX_DOCUMENT_EQUATIONS, 1'000'000);
}

// The reader takes the file in large pieces: records that cross the edge of
// a piece, and a text longer than a piece, read back whole, from memory and
// from a file, and a file cut anywhere in them is still a read error.
TEST(DocumentLayout, RecordsAcrossTheReadersPiecesReadBackWhole) {
    EqnParser parser;
    EquationList eqs;
    std::string long_text = "z";
    // Each turn adds five characters, so the loop ends after 30,000 terms with 150,001 characters.
    for (int i = 0; long_text.size() < 150'000; ++i) long_text += " + " + std::to_string(i % 7 + 1) + "z";
    for (int i = 0; i < 6000; ++i) {
        // The long text sits in the middle, with short records on both sides. The temporary string
        // behind c_str() lives until the end of the full expression, so it outlasts the parse.
        eqs.emplace_back(parser.parse(i == 3000 ? long_text.c_str() : ("x + " + std::to_string(i + 1) + "*y").c_str()));
        // Differs from record to record and is exact in a double, so a value read from a
        // neighbouring record would show.
        for (auto& v : eqs.back()->variables) v->value = i + 0.25;
    }
    const Settings s;
    const QByteArray whole = encode_document({s, 1, 0, eqs});
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString name = dir.filePath("pieces.zym");
    {
        // The enclosing braces close the file, and so flush it, before load_document opens it by
        // name.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(whole), whole.size());
    }
    // The ASSERTs return from this lambda only, so a failure in memory does not stop the same
    // comparison for the file.
    const auto expect_every_record = [&](const LoadResult& loaded) {
        ASSERT_EQ(loaded.status, DOCUMENT_LOADED);
        const EquationList& read = loaded.document.equations;
        ASSERT_EQ(read.size(), eqs.size());
        for (size_t i = 0; i < eqs.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_EQ(read[i]->text, eqs[i]->text);
            ASSERT_EQ(read[i]->variable_count(), eqs[i]->variable_count());
            for (int v = 1; v <= eqs[i]->variable_count(); ++v)
                EXPECT_EQ(read[i]->variable_value(v), eqs[i]->variable_value(v));
        }
    };
    expect_every_record(decode_document(whole));
    expect_every_record(load_document(name));
    // Two cuts at and just after 64 KiB, one halfway and one that lacks only the last byte.
    for (const qsizetype cut : {qsizetype(64 * 1024), qsizetype(64 * 1024 + 3), whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(decode_document(whole.left(cut)).status, DOCUMENT_READ_ERROR);
    }
}

// Every prefix of a valid file is refused: none reads as a shorter document.
TEST(DocumentLayout, EveryTruncationIsAReadError) {
    EqnParser parser;
    EquationList eqs;
    // The last equation has no variables, so its record has no values and the file ends with the
    // zero byte of the text. The longest prefix lacks just that byte.
    for (const char* t : {"x*0 + y", "sin(t)*u", "3"}) eqs.emplace_back(parser.parse(t));
    const Settings s;
    const QByteArray whole = encode_document({s, 2, 1, eqs});
    // Shows that the whole file loads, so the refusals below are due to the cuts alone.
    ASSERT_EQ(decode_document(whole).status, DOCUMENT_LOADED);
    for (qsizetype n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        // Below four bytes the magic is incomplete and the file counts as foreign; from four on it
        // is recognised but damaged.
        const int want = n < 4 ? DOCUMENT_NOT_A_DOCUMENT : DOCUMENT_READ_ERROR;
        EXPECT_EQ(decode_document(whole.left(n)).status, want);
    }
}

TEST(DocumentLayout, SecondEquationOutsideTheListIsNone) {
    // The list has one equation, so of these positions one is negative, one is just past the end
    // and one is far past it.
    for (qint32 second : {-1, 2, 1000}) {
        SCOPED_TRACE(second);
        Settings s;
        const QByteArray file =
            LayoutBuilder().magic().int32(2).settings(s, 2).int32(1).int32(second).int32(1).text("x").real(0).bytes();
        const LoadResult r = decode_document(file);
        // A bad second position does not refuse the file, as a bad count does; the reader replaces
        // it with 0 and keeps the equations.
        ASSERT_EQ(r.status, DOCUMENT_LOADED);
        EXPECT_EQ(r.document.second_equation, 0);
    }
}

}  // namespace
