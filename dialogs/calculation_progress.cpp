/*
 * Runs a job on a worker thread while the calling thread keeps handling events, at first without a
 * window and, once the delay has passed, behind a modal dialog. The worker's end arrives as a
 * queued call, so the dialog is touched on the calling thread alone. Cancelling only asks the
 * monitor to stop, and the caller gets control back when the job has returned.
 */
#include "dialogs/calculation_progress.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>

#include <exception>
#include <thread>

#include "dialogs/dialog_texts.h"
#include "dialogs/dialog_widgets.h"
#include "dialogs/text_fit.h"

namespace zym {

namespace {
/// Steps of the bar when the work is countable.
constexpr int BAR_STEPS = 1000;
}  // namespace

CalculationProgress::CalculationProgress(const QString& name, WorkMonitor& monitor, QWidget* parent)
    : QDialog(parent), monitor_(monitor) {
    setModal(true);
    setWindowTitle(name);
    name_dialog(this, name);
    setFixedSize(320, 140);
    label_ = new_label(this, name, {20, 15, 280, 25});
    label_->setAlignment(Qt::AlignCenter);
    bar_ = new QProgressBar(this);
    bar_->setGeometry(20, 50, 280, 25);
    cancel_ = new_button(this, text(dialog_msg::CANCEL_BUTTON), {125, 95, 70, 30});
    // The one button: Return presses it, as Escape does.
    cancel_->setDefault(true);
    fit_texts(this);
    cancel_->setFocus();
    connect(cancel_, &QPushButton::clicked, this, &CalculationProgress::reject);
    connect(&timer_, &QTimer::timeout, this, &CalculationProgress::show_progress);
    timer_.start(PROGRESS_UPDATE_MS);
    show_progress();
}

void CalculationProgress::show_progress() {
    const double total = monitor_.total();
    if (total > 0) {
        bar_->setRange(0, BAR_STEPS);
        // The cap keeps the bar in range if more is done than was announced; 30 of 120 gives 250.
        bar_->setValue(static_cast<int>(BAR_STEPS * std::min(1.0, monitor_.done() / total)));
    } else {
        bar_->setRange(0, 0);  // a busy bar
    }
}

// Escape and closing the window also end here. Until the job is over the dialog stays open,
// showing that it is stopping.
void CalculationProgress::reject() {
    if (finished_) return QDialog::reject();
    monitor_.cancel();
    label_->setText(text(dialog_msg::PROGRESS_STOPPING));
    cancel_->setEnabled(false);
}

void CalculationProgress::finish() {
    finished_ = true;
    timer_.stop();
    done(QDialog::Accepted);
}

void run_with_progress(QWidget* parent, const QString& name, const std::function<void(WorkMonitor&)>& job) {
    WorkMonitor monitor;
    std::exception_ptr failure;
    bool finished = false;  // read and written on this thread only
    QEventLoop first_wait;
    QPointer<CalculationProgress> dialog;
    QObject receiver;  // lives on this thread: the end is reported here
    auto on_finished = [&] {
        finished = true;
        first_wait.quit();
        if (dialog) dialog->finish();
    };

    std::thread worker([&] {
        try {
            job(monitor);
        } catch (...) {
            failure = std::current_exception();
        }
        // Queued delivery runs the handler on the receiver's thread. A job that ends before the
        // loop below starts is not missed, since the call waits in the event queue.
        QMetaObject::invokeMethod(&receiver, on_finished, Qt::QueuedConnection);
    });

    // Short calculations end here without any dialog; user input waits.
    QTimer::singleShot(PROGRESS_DELAY_MS, &first_wait, &QEventLoop::quit);
    first_wait.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        CalculationProgress progress(name, monitor, parent);
        dialog = &progress;
        progress.exec();
        dialog = nullptr;
    }
    // Joining comes before failure is read and before the locals the worker refers to go away; the
    // job's exception then continues in the caller.
    worker.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace zym
