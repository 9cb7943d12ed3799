#pragma once
// Keeps a results history between runs in its history file: restores the
// entries of earlier runs, then appends each entry as it is added and
// deletes from the file what is deleted from the history. The window makes
// one while "Keep results between runs" is on; zymc makes none.

#include <QString>

#include <functional>

#include "workbench/history_file.h"
#include "workbench/results_history.h"

namespace zym {

class ResultsKeeper : public ResultsStore {
public:
    /// Each message (a file set aside, the first failed write) goes to
    /// `report` once.
    using Report = std::function<void(const QString& message)>;

    ResultsKeeper(ResultsHistory& history, const QString& folder, Report report);
    ~ResultsKeeper() override;
    ResultsKeeper(const ResultsKeeper&) = delete;
    ResultsKeeper& operator=(const ResultsKeeper&) = delete;

    const HistoryFile& file() const { return file_; }

    void added(const HistoryEntry& entry) override;
    void removed(const HistoryEntry& entry) override;
    void cleared() override;

private:
    ResultsHistory& history_;
    HistoryFile file_;
    Report report_;

    void report(const QString& message) {
        if (!message.isEmpty() && report_) report_(message);
    }
};

}  // namespace zym
