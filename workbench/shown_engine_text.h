#pragma once
// Engine texts as the window shows them. The engine speaks English only; its
// texts that the window shows are marked (ENGINE_TEXT, context "engine") and
// are looked up here, in the layer above it. A program that installs no
// translation (zymc) gets the English text back unchanged.

#include <QString>

#include <string>

namespace zym {

/// The catalogue context of the engine's marked texts.
inline constexpr const char* ENGINE_TEXT_CONTEXT = "engine";

/// An engine text in the window's language: a marked text is looked up;
/// a text filled in from a marked format (a reading notice, an error's
/// detail naming what the user typed) is filled again, with the same parts,
/// into the format's translation; any other text (a symbol the user typed)
/// is shown as it is.
QString shown_engine_text(const std::string& english);

}  // namespace zym
