// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

namespace kurvex {

// The window's side of a long Go. Once the Go has run for half a second, a dialog shows the
// samples done of W with Cancel, and the window's events are handled at every report of the
// scan, so it keeps painting. Until then nothing but the command runs: a quick Go behaves as if
// there were no progress at all. The dialog is not modal, since a modal one would keep the
// window manager's close from the window; clicks and keys meant for the window are dropped
// instead, so that no second command starts.
class GoProgress : public QObject {
public:
    using Clock = std::function<qint64()>;  // milliseconds since any fixed moment
    static constexpr qint64 kShowAfterMs = 500;

    GoProgress(QWidget* window, Clock clock);
    ~GoProgress() override;

    // The scan's progress hook: whether the Go goes on.
    bool Continue(int done, int total);
    // The window is closing: the Go stops at the scan's next report.
    void Abandon() { abandoned_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
