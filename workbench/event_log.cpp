#include "workbench/event_log.h"

#include <cerrno>

namespace zym {

EventLog::~EventLog() { close(); }

bool EventLog::open(const QString& name) {
    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    close();
    name_ = name;
    failed_ = false;
    write_error_ = 0;
    file_ = std::move(file);
    stream_ = std::make_unique<QTextStream>(file_.get());
    return true;
}

void EventLog::close() {
    if (stream_) stream_->flush();
    // The stream goes first because it writes through the file.
    stream_.reset();
    file_.reset();
}

bool EventLog::write(const QString& text) {
    if (!stream_) return false;
    errno = 0;
    *stream_ << text;
    stream_->flush();
    const bool written = stream_->status() == QTextStream::Ok && file_->error() == QFileDevice::NoError;
    if (written || failed_) return false;
    failed_ = true;
    write_error_ = errno;
    // A stream that failed writes nothing more until its state is reset;
    // later lines are still tried, in case space is found again.
    stream_->resetStatus();
    file_->unsetError();
    return true;
}

}  // namespace zym
