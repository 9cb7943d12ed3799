#pragma once
// The window's choices about its results history, kept between runs in the
// user's Qt settings beside the recent documents: whether the Results pane
// is shown, whether the results are kept between runs, and the heights the
// user gave the equation list and the pane.

#include <QList>

namespace zym {

class ResultsOptions {
public:
    /// Options > "Show results"; on unless turned off.
    static bool shown();
    static void set_shown(bool on);
    /// Options > "Keep results between runs"; on unless turned off.
    static bool kept();
    static void set_kept(bool on);
    /// The heights of the equation list and the pane; empty until the user
    /// first dragged the border between them.
    static QList<int> heights();
    static void set_heights(const QList<int>& heights);
};

}  // namespace zym
