#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace kurvex {

// The window's side of a long Go. Once the Go has run for half a second, a modal dialog shows
// the samples done of W with Cancel, and the window's events are handled at every report of
// the scan, so it keeps painting. Until then nothing but the command runs: a quick Go behaves
// as if there were no progress at all.
class GoProgress {
public:
    using Clock = std::function<qint64()>;  // milliseconds since any fixed moment
    static constexpr qint64 kShowAfterMs = 500;

    GoProgress(QWidget* window, Clock clock);
    ~GoProgress();

    // The scan's progress hook: whether the Go goes on.
    bool Continue(int done, int total);
    // The window is closing: the Go stops at the scan's next report.
    void Abandon() { abandoned_ = true; }

private:
    void Open(int total);

    QWidget* window_;
    Clock clock_;
    qint64 start_;
    bool abandoned_ = false;
    bool windowWasActive_ = false;
    std::unique_ptr<QProgressDialog> dialog_;
};

}  // namespace kurvex
