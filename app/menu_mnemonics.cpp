#include "app/menu_mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QSet>

namespace zym {

namespace {

/// The letter after the "&" of a text, lower case, or none.
QChar mnemonic_of(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
        ++i;  // "&&" is a plain ampersand
    }
    return {};
}

/// The positions of the letters to try: first letters of words, then the rest.
QList<qsizetype> candidates(const QString& text) {
    QList<qsizetype> first_letters;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLetterOrNumber()) continue;
        const bool starts_word = i == 0 || !text[i - 1].isLetterOrNumber();
        (starts_word ? first_letters : others) << i;
    }
    return first_letters + others;
}

}  // namespace

void give_mnemonics(QMenu* menu) {
    QSet<QChar> used;
    for (const QAction* a : menu->actions())
        if (const QChar m = mnemonic_of(a->text()); !m.isNull()) used.insert(m);
    for (QAction* a : menu->actions()) {
        const QString text = a->text();
        if (a->isSeparator() || text.isEmpty() || !mnemonic_of(text).isNull()) continue;
        for (const qsizetype i : candidates(text)) {
            const QChar letter = text[i].toLower();
            if (used.contains(letter)) continue;
            used.insert(letter);
            a->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
            break;
        }
    }
}

}  // namespace zym
