#pragma once
// Runs a long engine calculation without freezing the window. The
// calculation runs on a worker thread, so the windows keep repainting even
// inside one long engine step that has no check of its own (a large
// derivative being tidied). For the first half second the GUI thread only
// repaints and takes no user input; after that a modal progress dialog with
// the command's name, a bar (or a busy bar when the work cannot be counted)
// and Cancel is shown until the calculation ends. While the worker runs the
// GUI thread runs no engine code: nothing but the progress dialog takes
// input.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <functional>

#include "engine/tree/work_monitor.h"

namespace zym {

/// How long a calculation runs before the progress dialog appears.
inline constexpr int PROGRESS_DELAY_MS = 500;
/// How often the progress dialog reads the monitor.
inline constexpr int PROGRESS_UPDATE_MS = 50;

/// The modal dialog shown while a long calculation runs. Cancel (or
/// Escape, or closing it) asks the calculation to stop; the dialog closes
/// only when the calculation has ended.
class CalculationProgress : public QDialog {
    Q_OBJECT
public:
    CalculationProgress(const QString& name, WorkMonitor& monitor, QWidget* parent);

    /// Asks the calculation to stop; the dialog stays until it has.
    void reject() override;
    /// Closes the dialog: the calculation has ended.
    void finish();

private:
    WorkMonitor& monitor_;
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    QTimer timer_;
    bool finished_ = false;

    void show_progress();
};

/// Runs `job` on a worker thread with a monitor that the progress dialog
/// reads and cancels, and returns when it has ended. An exception thrown by
/// the job (an engine error_struct; ErrorCode 0 after a cancel) is thrown
/// again here, on the caller's thread.
void run_with_progress(QWidget* parent, const QString& name, const std::function<void(WorkMonitor&)>& job);

}  // namespace zym
