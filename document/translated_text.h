#pragma once
// The one way a translatable text becomes a QString: in the language the
// program installed a translation for, else in English. zymc installs none,
// so its output stays English. Kept in the lowest layer that has Qt, so that
// every layer above shows its texts the same way.

#include <QCoreApplication>
#include <QString>

#include "engine/tree/translatable.h"

namespace zym {

/// The text in the window's language.
inline QString text(TranslatableText t) { return QCoreApplication::translate(t.context, t.english); }

/// An engine text marked with ENGINE_TEXT under `context`, in the window's language.
inline QString text(const char* context, const char* english) {
    return QCoreApplication::translate(context, english);
}

}  // namespace zym
