// The workbench's state and the steps its commands share.
#include "workbench/workbench.h"

#include <QByteArray>

#include <iterator>
#include <utility>

#include "document/document_reader.h"
#include "engine/tree/error.h"
#include "engine/print/number_format.h"
#include "engine/tree/work_monitor.h"
#include "workbench/equation_copy.h"
#include "workbench/shown_engine_text.h"
#include "workbench/workbench_texts.h"

namespace zym {

// The message and the detail are translated separately before they are joined; a null detail
// leaves the message alone.
QString error_text(int code, const char* detail) {
    QString message = shown_engine_text(error_message(code));
    if (detail != nullptr) message += QStringLiteral(" : ") + shown_engine_text(detail);
    return message;
}

// Until another runner is set, a job runs directly on the calling thread with a monitor of its
// own, and what it throws reaches the caller. The body hands the initial number format to the
// parser.
Workbench::Workbench()
    : runner_([](TranslatableText, const std::function<void(WorkMonitor&)>& job) {
          WorkMonitor monitor;
          job(monitor);
      }) {
    set_document_settings(settings_);
}

// Number 0 means no equation and gives null, so current_ and second_ can be passed in without a
// check.
Equation* Workbench::equation(int n) const {
    if (n < 1 || n > equation_count()) return nullptr;
    return equations_[static_cast<size_t>(n - 1)].get();
}

void Workbench::set_current(int n) { current_ = equation(n) != nullptr ? n : 0; }

// The parser is given its own number format, so changing sigfig or scinot in settings_ directly
// would leave it on the old one.
void Workbench::set_document_settings(const Settings& settings) {
    settings_ = settings;
    parser_.set_sig_figs(settings_.sigfig);
    parser_.set_sci_notation(settings_.scinot);
}

// The order matters: the settings and the history are reset before mark_saved() takes them as the
// saved state. If equations remain, that state is then overwritten with NEVER_SAVED, so
// is_modified() reports a change.
void Workbench::reset_settings() {
    set_document_settings(defaults_);
    current_ = 0;
    second_ = 0;
    document_name_.reset();
    // A new document starts a history of its own.
    history_.clear();
    mark_saved();
    if (!equations_.empty()) saved_state_ = NEVER_SAVED;
}

void Workbench::mark_saved() {
    saved_state_ = history_.state();
    saved_settings_ = settings_;
}

// Settings are compared with the saved copy, so switching one on and off again does not count as a
// change.
bool Workbench::is_modified() const { return history_.state() != saved_state_ || !(settings_ == saved_settings_); }

QString Workbench::format_result(double value) const {
    return QString::fromStdString(format_number(value, settings_.sigfig, settings_.scinot));
}

void Workbench::write_log(CommandResult& result, const QString& line) {
    // A true result from write() leads to the failure notice; the line joins the result's log
    // either way.
    if (log_.write(line))
        result.add_notice(text(workbench_msg::LOG_NOT_WRITTEN)
                              .arg(log_.file_name(), open_error_cause(log_.write_error())));
    result.log += line;
}

// The log quotes an equation by its exact canonical text, not the list's
// display form: a logged line entered or pasted again is the same equation.
QString Workbench::equation_line(const char* start, int n) const {
    // The number must be that of an equation in the list, since the pointer is used unchecked.
    return QString::fromUtf8(start) + QString::number(n) + QStringLiteral(" = ") +
           QString::fromStdString(equation(n)->text) + QLatin1Char('\n');
}

std::unique_ptr<Equation> Workbench::parse(const QString& text, CommandResult& result) {
    return parse_with(text, definitions_, result);
}

// With 3 equations and 2 added, the step is recorded at index 3 with count 2, and equation 5
// becomes current. The selection must be set before record(), which stores it as the one after the
// step; the caller supplies the one before.
void Workbench::append(EquationList added, ListSelection before, bool joins_previous) {
    const int first = equation_count();
    const int count = static_cast<int>(added.size());
    equations_.insert(equations_.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    set_current(equation_count());
    history_.record(first, {}, count, before, selection(), joins_previous);
}

// Ownership passes to the caller, who must also give a valid number, record the step and settle
// current_, as none of that happens here.
std::unique_ptr<Equation> Workbench::take(int n) {
    auto it = equations_.begin() + (n - 1);
    std::unique_ptr<Equation> eq = std::move(*it);
    equations_.erase(it);
    if (second_ == n) second_ = 0;
    return eq;
}

// The old equation moves into the history with the step instead of being destroyed. Positions do
// not shift, so the selection is the same before and after.
void Workbench::replace(int n, std::unique_ptr<Equation> replacement) {
    EquationList taken;
    taken.push_back(std::exchange(equations_[static_cast<size_t>(n - 1)], std::move(replacement)));
    history_.record(n - 1, std::move(taken), 1, selection(), selection());
}

}  // namespace zym
