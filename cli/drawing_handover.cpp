#include "cli/drawing_handover.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/cli_session.h"
#include "cli/cli_texts.h"

namespace zym {

namespace {

/// The folder of this program's file, from the kernel's link to it.
QByteArray own_folder() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return {};
    QByteArray file(path, length);
    return file.left(file.lastIndexOf('/') + 1);
}

}  // namespace

int hand_over_to_drawing(char** argv) {
    // The drawing program lies at the same place relative to zymc in the
    // build folder as where it is installed.
    const QByteArray program = QDir::cleanPath(QString::fromLocal8Bit(own_folder() + ZYMC_DRAWING_PROGRAM)).toLocal8Bit();
    execv(program.constData(), argv);
    const QString cause = QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray message = (QString::fromUtf8(cli_msg::PROGRAM) + QStringLiteral(": ") +
                                QString::fromUtf8(cli_msg::NO_DRAWING_PROGRAM)
                                    .arg(QString::fromLocal8Bit(program), cause) +
                                QLatin1Char('\n'))
                                   .toLocal8Bit();
    std::fputs(message.constData(), stderr);
    return CLI_FAILED;
}

}  // namespace zym
