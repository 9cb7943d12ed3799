/*
 * Translates an engine text by looking it up whole and, failing that, by working out which known
 * format it was filled from. The format is turned into a pattern that recovers the filled parts,
 * and these go into the format's translation. Text that neither way recognises comes back as it
 * was.
 */
#include "workbench/shown_engine_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include "engine/parse/definition_texts.h"
#include "engine/parse/reading_texts.h"
#include "engine/tree/error.h"
#include "workbench/utf8_text.h"

namespace zym {

namespace {

/// The engine's formats whose filled texts reach the window.
constexpr const char* FILLED_FORMATS[] = {
    reading_text::MISSPELT_FUNCTION,
    reading_text::LOG_WITH_DIGITS,
    reading_text::DECIMAL_COMMA,
    reading_text::SIGN_AFTER_FUNCTION,
    reading_text::SIGN_AFTER_OPERATOR,
    ACCURACY_NOT_REACHED_FORMAT,
    definition_text::NOT_A_PARAMETER,
    definition_text::DEFINES_NOTHING,
    definition_text::TAKES_ONE_ARGUMENT,
    definition_text::TAKES_ARGUMENTS,
    definition_text::ALREADY_DEFINED,
    definition_text::DEFINED_THROUGH_EACH_OTHER,
    definition_text::DEFINED_THROUGH_ITSELF,
    definition_text::NOT_A_DEFINITION,
    definition_text::ONE_EQUALS,
    definition_text::RESERVED_NAME,
    definition_text::NAME_TOO_LONG,
    definition_text::PARAMETER_TWICE,
    definition_text::EXPANDS_TOO_FAR,
    definition_text::CALLS_TOO_DEEP,
};

/// A conversion of a C format (%s, %.15G, ...): where a part goes.
const QRegularExpression& conversion() {
    // Matches optional flags, a width, a precision and one conversion letter; a format using
    // another letter would keep that conversion as literal text.
    static const QRegularExpression pattern(QStringLiteral("%[-+#0]*[0-9]*(?:\\.[0-9]+)?[sdgGeEf]"));
    return pattern;
}

/// The parts that, put into `format`, give `filled`; none when `filled` is
/// not made from `format`.
std::optional<QStringList> parts_of(const QString& format, const QString& filled) {
    // A format "%s has %d parts" becomes an anchored pattern with two groups, so "f has 2 parts"
    // yields "f" and "2". Literal stretches are escaped, since brackets or dots in them would
    // otherwise act as pattern syntax.
    QString pattern = QStringLiteral("^");
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : conversion().globalMatch(format)) {
        pattern += QRegularExpression::escape(format.mid(done, m.capturedStart() - done));
        // The shortest match ends a part at the first place where the rest of the format still
        // fits.
        pattern += QStringLiteral("(.*?)");
        done = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(format.mid(done)) + QStringLiteral("$");
    // The option lets a part contain line breaks.
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(filled);
    if (!match.hasMatch()) return std::nullopt;
    // Entry 0 is the whole match, so the parts start at 1.
    return match.capturedTexts().mid(1);
}

/// `format` with its conversions replaced by the parts, in order.
QString filled_in(const QString& format, const QStringList& parts) {
    // Parts go in by position, so a translation must keep the conversions in the format's order.
    // They are inserted as finished text: a number is not formatted again, and a percent sign
    // inside a part is not expanded. A conversion left without a part stays visible.
    QString out;
    qsizetype done = 0;
    qsizetype next = 0;
    for (const QRegularExpressionMatch& m : conversion().globalMatch(format)) {
        out += format.mid(done, m.capturedStart() - done);
        out += next < parts.size() ? parts[next++] : m.captured();
        done = m.capturedEnd();
    }
    return out + format.mid(done);
}

}  // namespace

QString shown_engine_text(const std::string& english) {
    const QString own = text(english);
    const QString looked_up = QCoreApplication::translate(ENGINE_TEXT_CONTEXT, english.c_str());
    // translate() gives back the source text when it finds no translation, so a difference means
    // one was found.
    if (looked_up != own) return looked_up;
    for (const char* format : FILLED_FORMATS) {
        const QString translated = QCoreApplication::translate(ENGINE_TEXT_CONTEXT, format);
        // Refilling an untranslated format would only rebuild the English text, so the matching is
        // skipped.
        if (translated == text(format)) continue;
        // The first format that matches wins, so the order of the table matters where two could
        // fit the same text.
        if (const std::optional<QStringList> parts = parts_of(text(format), own)) return filled_in(translated, *parts);
    }
    return own;
}

}  // namespace zym
