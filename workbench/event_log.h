#pragma once
// The user's log file: while it is open every command appends its fixed line
// of text. Commands write through here and never test for the file
// themselves, so nothing is written when logging is off.

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

class EventLog {
public:
    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    /// Starts logging into the file, replacing its content; false when the
    /// file cannot be opened for writing (logging then stays as it was).
    bool open(const QString& name);
    /// Stops logging and closes the file; nothing happens when off.
    void close();
    bool is_on() const { return stream_ != nullptr; }

    /// Appends the text when logging is on. The stream is flushed, so the
    /// file holds every line even if the program is ended abruptly.
    void write(const QString& text);

private:
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QTextStream> stream_;
};
