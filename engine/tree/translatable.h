#pragma once
// The marks of a text that the window shows in the user's language.
//
// The program's own language is English: a marked text is its English text,
// kept with the context under which the catalogue files its translation.
// The translation tools collect every marked text with its context; the
// layer that shows a text looks its translation up under both
// (text(TranslatableText), document/translated_text.h). A program that
// installs no translation (zymc), and everything written to files and logs,
// keeps the English. The engine itself has no toolkit and never translates.

namespace zym {

/// A text of the window: its catalogue context and its English text.
struct TranslatableText {
    const char* context;
    const char* english;

    /// The English text, for code that takes a plain text and translates it
    /// under its header's context itself (app_text, graph_text).
    constexpr operator const char*() const { return english; }
};

}  // namespace zym

/// A text of a layer's texts header, translated where it is shown.
#define TRANSLATABLE(context, text) ::zym::TranslatableText{context, text}

/// An engine text (a plain `const char*`, as the engine's callers read it)
/// that the layers above look up under `context` when they show it.
#define ENGINE_TEXT(context, text) text
