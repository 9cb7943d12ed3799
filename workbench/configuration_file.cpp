/*
 * Picks the file, hands its first bytes to the parser and then adjusts the parsed printer settings
 * to what exists on this machine. Both early returns give back a ConfigurationFile with its
 * defaults, so a caller can use the result whether or not a file was read.
 */
#include "workbench/configuration_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <string_view>

namespace zym {

NameChecks file_system_name_checks() {
    NameChecks checks;
    checks.folder_exists = [](const std::string& path) { return QFileInfo(QString::fromStdString(path)).isDir(); };
    checks.program_exists = [](const std::string& name) {
        const QString program = QString::fromStdString(name);
        if (program.contains(QLatin1Char('/'))) {
            const QFileInfo file(program);
            // Both tests are needed: a folder usually has its execute bit set as well.
            return file.isFile() && file.isExecutable();
        }
        return !QStandardPaths::findExecutable(program).isEmpty();
    };
    return checks;
}

ConfigurationFile read_configuration_file(const std::optional<QString>& name) {
    ConfigurationFile config;
    QString file_name = QDir::home().filePath(QStringLiteral(".zymrc"));
    if (name) {
        // Only a missing file sets the flag. A named file that exists but cannot be opened takes
        // the later return with the flag still false.
        if (!QFileInfo::exists(*name)) {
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
    prefer_lower_case_names(config.result.printer, file_system_name_checks());
    return config;
}

}  // namespace zym
