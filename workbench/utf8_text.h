#pragma once
// The one way a text from the engine (UTF-8, in a char array or string)
// becomes a QString in the layers above it. A layer's translatable text
// (TranslatableText) becomes one in the window's language, through text() of
// document/translated_text.h.

#include <QString>

#include <string>

#include "document/translated_text.h"

namespace zym {

/// `s`, UTF-8, as a QString.
inline QString text(const char* s) { return QString::fromUtf8(s); }
inline QString text(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace zym
