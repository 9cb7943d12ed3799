#pragma once
// Reading a Qt catalogue (.ts) and updating a copy of it with lupdate, for the
// catalogue test.

#include <QString>
#include <QStringList>

#include <vector>

namespace zym::catalogue {

/// One message of a catalogue.
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;  ///< no type="unfinished", "vanished" or "obsolete"

    /// "[context] source", as a failure lists it.
    QString name() const { return QStringLiteral("[%1] %2").arg(context, source); }
};

/// What reading a catalogue gave: its messages, or why it could not be read.
struct Read {
    std::vector<Entry> entries;
    QString error;
};

Read read_catalogue(const QString& file);

/// Runs lupdate, as the build's update_translations does, over the program's
/// files and `extra_sources` into a copy of `catalogue`, and reads the copy.
Read updated_copy(const QString& catalogue, const QStringList& extra_sources = {});

/// The messages without a finished, non-empty translation.
QStringList untranslated(const std::vector<Entry>& entries);

/// The messages of `committed` that `updated` no longer holds.
QStringList stale(const std::vector<Entry>& committed, const std::vector<Entry>& updated);

/// The messages whose translation loses or adds a placeholder (%1, %s,
/// %.3G: the same set of numbered ones, the same sequence of C ones) or
/// drops the source's mnemonic (a lone "&").
QStringList broken_translations(const std::vector<Entry>& entries);

}  // namespace zym::catalogue
