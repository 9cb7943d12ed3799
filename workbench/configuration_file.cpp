/*
 * Picks the configuration file, reads a limited number of its bytes and leaves their meaning to
 * read_config_text().
 */
#include "workbench/configuration_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string_view>

ConfigurationFile read_configuration_file(const std::optional<QString>& name) {
    ConfigurationFile config;
    QString file_name = QDir::home().filePath(QStringLiteral(".zymrc"));
    if (name) {
        if (!QFileInfo::exists(*name)) {
            // A missing named file ends the search: ~/.zymrc is not tried in its place, and the
            // flag lets the caller report it.
            config.named_file_missing = true;
            return config;
        }
        file_name = *name;
    }
    QFile file(file_name);
    if (!file.open(QIODevice::ReadOnly)) return config;
    // One byte more than the reader takes tells it that the file is longer.
    const QByteArray text = file.read(static_cast<qint64>(CONFIG_READ_LIMIT) + 1);
    config.result = read_config_text(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    return config;
}
