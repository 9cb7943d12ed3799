/*
 * Owns a text file and the stream over it as a pair that is set and reset together, so a null
 * stream means logging is off.
 */
#include "workbench/event_log.h"

EventLog::~EventLog() { close(); }

bool EventLog::open(const QString& name) {
    auto file = std::make_unique<QFile>(name);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    close();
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

void EventLog::write(const QString& text) {
    if (!stream_) return;
    *stream_ << text;
    stream_->flush();
}
