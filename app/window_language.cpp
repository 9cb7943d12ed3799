#include "app/window_language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace zym {

namespace {

/// "de-DE" and "de_DE" name the same language; catalogues use the second.
QString catalogue_name(const QString& language) {
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

/// English, or the C locale (which speaks it): the program's own texts.
bool is_english(const QString& name) {
    const QString main = name.section(QLatin1Char('_'), 0, 0).toLower();
    return main == QLatin1String("en") || main == QLatin1String("c") || main == QLatin1String("posix");
}

QString catalogue_file(const QString& language) {
    return QStringLiteral("%1/zym_%2.qm").arg(QString::fromUtf8(CATALOGUE_FOLDER), language);
}

/// A translator of the file, or none when it cannot be read.
std::unique_ptr<QTranslator> loaded(const QString& file) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

QString chosen_language(const QStringList& desktop_languages, const std::string& configured,
                        const std::function<bool(const QString& language)>& has_catalogue) {
    QStringList wanted = desktop_languages;
    if (!configured.empty()) wanted = {QString::fromStdString(configured)};
    for (const QString& language : wanted) {
        const QString name = catalogue_name(language);
        if (name.isEmpty()) continue;
        if (is_english(name)) return {};
        if (has_catalogue(name)) return name;
        const QString main = name.section(QLatin1Char('_'), 0, 0);
        if (has_catalogue(main)) return main;
    }
    return {};
}

bool has_catalogue(const QString& language) { return QFileInfo::exists(catalogue_file(language)); }

void WindowLanguage::choose(const std::string& configured) {
    // A translator leaves the application when it is destroyed.
    program_.reset();
    toolkit_.reset();
    language_ = chosen_language(QLocale::system().uiLanguages(), configured, has_catalogue);
    if (language_.isEmpty()) return;
    program_ = loaded(catalogue_file(language_));
    if (program_ == nullptr) {
        language_.clear();
        return;
    }
    // Qt's own texts (the standard buttons of a question); a machine without
    // Qt's translations keeps them in English.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    toolkit_ = loaded(QStringLiteral("%1/qtbase_%2.qm").arg(folder, language_));
    if (toolkit_ == nullptr) toolkit_ = loaded(QStringLiteral("%1/qtbase_%2.qm").arg(folder, language_.section(QLatin1Char('_'), 0, 0)));
}

}  // namespace zym
