#pragma once
// The language of the window: the program's catalogue and the toolkit's own
// (the question's Save, Discard and Cancel buttons), chosen from the
// desktop's languages (LANGUAGE's list, else LANG) unless the configuration
// key `language` names one. Numbers keep the decimal point in every
// language; files, logs and standard output stay English.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>

namespace zym {

/// The resource folder of the program's catalogues (zym_de.qm, ...).
inline constexpr const char* CATALOGUE_FOLDER = ":/i18n";

/// The language the window speaks, "" for English (the program's own): the
/// configured one when there is one, else the first of the desktop's
/// languages that is English or has a catalogue. A later language of the
/// list never wins over an English one before it.
QString chosen_language(const QStringList& desktop_languages, const std::string& configured,
                        const std::function<bool(const QString& language)>& has_catalogue);

/// True when the program has a catalogue for the language ("de", "de_AT").
bool has_catalogue(const QString& language);

/// The window's translators, installed in the application while the object
/// lives.
class WindowLanguage {
public:
    WindowLanguage() = default;
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    /// Installs the catalogues of the language chosen from the desktop's
    /// languages and the configured one (none for English).
    void choose(const std::string& configured);
    /// The language installed: "" for English, else its code ("de").
    const QString& language() const { return language_; }

private:
    QString language_;
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> toolkit_;
};

}  // namespace zym
