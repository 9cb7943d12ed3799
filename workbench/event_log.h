#pragma once
// The user's log file: while it is open every command appends its fixed line
// of text. Commands write through here and never test for the file
// themselves, so nothing is written when logging is off.

#include <QFile>
#include <QString>
#include <QTextStream>

#include <memory>

namespace zym {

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
    /// file holds every line even if the program is ended abruptly. True
    /// only for the first write that fails in the file now open, so the
    /// failure is said once and not at every command.
    bool write(const QString& text);
    /// The file now open, or the last one.
    QString file_name() const { return name_; }
    /// The system's error number of the first failed write (0: none or unknown).
    int write_error() const { return write_error_; }

private:
    QString name_;
    bool failed_ = false;
    int write_error_ = 0;
    std::unique_ptr<QFile> file_;
    std::unique_ptr<QTextStream> stream_;
};

}  // namespace zym
