// The CSV export of the results history, read back by a reader of its own
// that follows RFC 4180: quoted fields, doubled quotes, line ends inside
// quotes, CRLF between records.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <limits>
#include <optional>
#include <vector>

#include "tests/workbench/workbench_fixture.h"
#include "workbench/exact_number.h"
#include "workbench/results_csv.h"

using namespace zym;

namespace {

/// The records of a CSV text; none when it breaks the format (a quote
/// inside an unquoted field, text after a closing quote, an open quote at
/// the end, a record not ended by CRLF).
std::optional<std::vector<QStringList>> read_csv(const QString& csv) {
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;  // inside a quoted field
    // Stays true from the opening quote to the next comma or CRLF, so that text after a closing
    // quote is told from text in a plain field.
    bool was_quoted = false;
    for (qsizetype i = 0; i < csv.size(); ++i) {
        const QChar c = csv[i];
        if (quoted) {
            // Commas and line ends are plain data inside quotes. A doubled quote gives one quote
            // and moves past both, so "b,""c""" reads as b,"c".
            if (c != QLatin1Char('"')) field += c;
            else if (i + 1 < csv.size() && csv[i + 1] == QLatin1Char('"')) field += csv[++i];
            else quoted = false;
            continue;
        }
        if (c == QLatin1Char('"')) {
            // A quote may open a field only before its first character: in a"b the field already
            // holds a, so the text is refused.
            if (!field.isEmpty() || was_quoted) return std::nullopt;
            quoted = was_quoted = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            was_quoted = false;
        } else if (c == QLatin1Char('\r')) {
            // The bounds test comes first, as a CR may be the last character. Taking the LF here
            // keeps it from the bare LF check below.
            if (i + 1 >= csv.size() || csv[i + 1] != QLatin1Char('\n')) return std::nullopt;
            ++i;
            // No comma follows the last field of a record, so it is added here.
            record << field;
            records.push_back(record);
            record.clear();
            field.clear();
            was_quoted = false;
        } else {
            if (was_quoted || c == QLatin1Char('\n')) return std::nullopt;
            field += c;
        }
    }
    // Without its CRLF, a,b leaves a in the record and b in the field, and is refused. An empty
    // text gives zero records.
    if (quoted || !field.isEmpty() || !record.isEmpty()) return std::nullopt;
    return records;
}

// An unknown name has index -1, for which value() gives an empty string. A misspelt column thus
// reads as empty.
QString column(const QStringList& header, const QStringList& record, const char* name) {
    return record.value(header.indexOf(QString::fromUtf8(name)));
}

}  // namespace

TEST(ResultsCsvReader, RefusesBrokenText) {
    EXPECT_TRUE(read_csv(QStringLiteral("a,\"b,\"\"c\"\"\r\nd\",e\r\n")));
    EXPECT_EQ(read_csv(QStringLiteral("a,\"b,\"\"c\"\"\r\nd\",e\r\n"))->at(0).at(1), QStringLiteral("b,\"c\"\r\nd"));
    // In turn: a quote in a plain field, text after a closing quote, a quote left open that takes
    // in the CRLF, no CRLF at the end, and a bare LF.
    for (const char* bad : {"a\"b\r\n", "\"a\"b\r\n", "\"a\r\n", "a,b", "a\nb\r\n"})
        EXPECT_FALSE(read_csv(QString::fromUtf8(bad))) << bad;
}

TEST(ResultsCsv, ReadsBackToTheSameFields) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    Workbench w;
    // A document name with a comma, a quote and a letter beyond ASCII.
    const QString document = folder.filePath(QStringLiteral("Zahlen, \"grün\".zym"));
    ASSERT_TRUE(w.enter(QStringLiteral("x^2-2")).done);
    ASSERT_TRUE(w.save(document).done);
    ASSERT_TRUE(w.find_root({1, -1, 1, 0.001, {}}).done);  // a notice
    ASSERT_TRUE(w.integrate({1, 0, 1, 0.3, {}}).done);      // the step used differs
    ASSERT_TRUE(w.enter(QStringLiteral("1/x")).done);
    // The interval crosses x = 0. The failed command still adds an entry, which becomes record 3.
    EXPECT_FALSE(w.integrate({1, -1, 1, 0.5, {}}).done);  // an error
    ASSERT_TRUE(w.differentiate({1}).done);
    ASSERT_TRUE(w.evaluate(EvaluateRequest{{1.0 / 3}, {}}).done);
    // A value that is not a number and notices with quotes and a line end.
    HistoryEntry odd = w.results().at(0);
    odd.value = std::numeric_limits<double>::quiet_NaN();
    odd.notices = QStringList{QStringLiteral("one \"quoted\", remark"), QStringLiteral("two")};
    // Added straight to the history as its sixth entry, so it is the last record of the file,
    // number 6 after the header.
    w.results().add(odd);

    const QString file_name = folder.filePath(QStringLiteral("results.csv"));
    ASSERT_TRUE(export_results_csv(file_name, w.results().entries()).isEmpty());
    QFile file(file_name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::optional<std::vector<QStringList>> records = read_csv(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(records.has_value());
    ASSERT_EQ(records->size(), static_cast<size_t>(w.results().size() + 1));
    const QStringList& header = records->at(0);
    EXPECT_EQ(header, results_csv_columns());
    for (int i = 0; i < w.results().size(); ++i) {
        SCOPED_TRACE(i);
        const HistoryEntry& e = w.results().at(i);
        const QStringList& r = records->at(static_cast<size_t>(i + 1));
        // Quoting is the whole difference between the file and the fields: once read back they
        // must be equal.
        EXPECT_EQ(r, results_csv_fields(e));
        EXPECT_EQ(column(header, r, "document"), document);
        EXPECT_EQ(column(header, r, "equation text"), e.equation_text);
        EXPECT_EQ(column(header, r, "error"), e.error);
        EXPECT_EQ(column(header, r, "notices"), e.notices.join(QLatin1Char('\n')));
        EXPECT_EQ(QDateTime::fromString(column(header, r, "time"), Qt::ISODateWithMs), e.time);
        // An entry without a value, such as the failed integral, must come back as no value rather
        // than as 0.
        const std::optional<double> value = read_exact(column(header, r, "value"));
        ASSERT_EQ(value.has_value(), e.value.has_value());
        // A NaN is unequal even to itself, so its text is checked after the loop instead.
        if (value && !std::isnan(*value)) {
            EXPECT_EQ(*value, *e.value);
        }
    }
    const QStringList& root = records->at(1);
    EXPECT_EQ(column(header, root, "command"), QStringLiteral("Find Root"));
    EXPECT_EQ(column(header, root, "from"), QStringLiteral("-1"));
    EXPECT_EQ(column(header, root, "accuracy"), QStringLiteral("0.001"));
    EXPECT_EQ(column(header, root, "step"), QString()) << "Find Root takes no step";
    EXPECT_EQ(column(header, records->at(2), "step used"), exact_text(*w.results().at(1).step_used));
    EXPECT_EQ(column(header, records->at(5), "values"), QStringLiteral("x=0.3333333333333333"));
    EXPECT_EQ(column(header, records->at(6), "value"), QStringLiteral("nan"));
}

TEST(ResultsCsv, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir folder;
    const QString inside_a_file = folder.filePath(QStringLiteral("not-a-folder/results.csv"));
    // A plain file stands where the path needs a folder, so the export fails whatever the user's
    // rights are.
    QFile blocker(folder.filePath(QStringLiteral("not-a-folder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(export_results_csv(inside_a_file, {}), QStringLiteral("The results could not be written to %1").arg(inside_a_file));
}
