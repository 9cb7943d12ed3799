/*
 * Reads Qt .ts files into plain entries and compares entries to name the ones at fault.
 * updated_copy runs lupdate on a temporary copy and passes the result to read_catalogue, so the
 * catalogue it is given stays unwritten. Both report failure through Read::error, which a caller
 * must check before it relies on the entries. The comparing functions work on the entries in
 * memory alone.
 */
#include "catalogue_check.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>

namespace zym::catalogue {

namespace {

/// The lines of a list file the build wrote (the files, the options).
QStringList lines_of(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// Expects the reader on the start of a message and leaves it at that message's end. A message
// without a translation element keeps finished false, so untranslated lists it.
Entry read_message(QXmlStreamReader& xml, const QString& context) {
    Entry entry;
    entry.context = context;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.finished = type.isEmpty();
            entry.translation = xml.readElementText();
        } else {
            // Consumes the child with all it contains; otherwise its end tag would end this loop
            // and the rest of the message would be lost.
            xml.skipCurrentElement();
        }
    }
    return entry;
}

// Gives the numbers as a sorted set, so order and repetition do not count: "%1 from %2" and "von
// %2: %1" both give 1, 2. %L1 counts as %1.
QStringList numbered_placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found << m.captured(1);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Keeps order and repetition, because C arguments are matched by position. Precision is part of
// the match, so %.3G and %.15G differ.
QStringList c_conversions(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%[-+#0]*[0-9]*(?:\\.[0-9]+)?[sdgGeEf]"));
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) found << m.captured();
    return found;
}

bool has_mnemonic(const QString& text) {
    QString rest = text;
    // A doubled ampersand shows as a literal one in Qt, so it must go before the search for a
    // mnemonic.
    rest.remove(QStringLiteral("&&"));
    return rest.contains(QLatin1Char('&'));
}

}  // namespace

Read read_catalogue(const QString& file) {
    Read read;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("cannot open %1").arg(file);
        return read;
    }
    QXmlStreamReader xml(&f);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        read.error = QStringLiteral("%1 is not a catalogue").arg(file);
        return read;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        // Messages take the name read so far, so the name element has to precede them. A fresh
        // string for each context stops a name carrying over.
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            else if (xml.name() == QLatin1String("message")) read.entries.push_back(read_message(xml, context));
            else xml.skipCurrentElement();
        }
    }
    // A parse error ends the loops above like a normal end of input, so only this check tells them
    // apart. Entries read before the error stay in the result.
    if (xml.hasError()) read.error = QStringLiteral("%1: %2").arg(file, xml.errorString());
    return read;
}

Read updated_copy(const QString& catalogue, const QStringList& extra_sources) {
    Read read;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("zym_de.ts"));
    if (!dir.isValid() || !QFile::copy(catalogue, copy)) {
        read.error = QStringLiteral("cannot copy %1").arg(catalogue);
        return read;
    }
    QStringList arguments = lines_of(QStringLiteral(ZYM_LUPDATE_OPTIONS));
    // The "@" makes lupdate read source names from the list file. Extra sources must precede -ts,
    // since names after it are catalogues.
    arguments << QStringLiteral("@" ZYM_TRANSLATION_SOURCES) << extra_sources << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ZYM_LUPDATE), arguments);
    if (!lupdate.waitForFinished(60000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        read.error = QStringLiteral("lupdate failed: %1").arg(QString::fromLocal8Bit(lupdate.readAll()));
        return read;
    }
    // The entries are in memory before dir is destroyed and removes the copy.
    return read_catalogue(copy);
}

QStringList untranslated(const std::vector<Entry>& entries) {
    QStringList names;
    for (const Entry& e : entries)
        if (!e.finished || e.translation.isEmpty()) names << e.name();
    return names;
}

// Matches on context and source, whatever the entry's type. An entry lupdate keeps but marks as
// vanished is therefore not stale here; untranslated reports it as unfinished.
QStringList stale(const std::vector<Entry>& committed, const std::vector<Entry>& updated) {
    QSet<QString> kept;
    for (const Entry& e : updated) kept.insert(e.name());
    QStringList names;
    for (const Entry& e : committed)
        if (!kept.contains(e.name())) names << e.name();
    return names;
}

QStringList broken_translations(const std::vector<Entry>& entries) {
    QStringList names;
    for (const Entry& e : entries) {
        // Left to untranslated, so that a missing translation is not also called broken.
        if (e.translation.isEmpty()) continue;
        if (numbered_placeholders(e.source) != numbered_placeholders(e.translation))
            names << e.name() + QStringLiteral(": the placeholders %1 differ").arg(numbered_placeholders(e.source).join(u' '));
        else if (c_conversions(e.source) != c_conversions(e.translation))
            names << e.name() + QStringLiteral(": the conversions %1 differ").arg(c_conversions(e.source).join(u' '));
        else if (has_mnemonic(e.source) && !has_mnemonic(e.translation))
            names << e.name() + QStringLiteral(": the translation has no mnemonic (&)");
    }
    return names;
}

}  // namespace zym::catalogue
