// SPDX-License-Identifier: GPL-3.0-or-later
#include "go_progress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>
#include <utility>

namespace kurvex {

GoProgress::GoProgress(QWidget* window, Clock clock)
    : window_(window), clock_(std::move(clock)), start_(clock_()) {}

// The window had the keys before the dialog took them: it gets them back, with its focus where
// it was, whether or not a window manager hands them back.
GoProgress::~GoProgress() {
    if (!dialog_) return;
    QCoreApplication::instance()->removeEventFilter(this);
    dialog_.reset();
    if (windowWasActive_ && window_->isVisible()) window_->activateWindow();
}

bool GoProgress::Continue(int done, int total) {
    if (abandoned_) return false;
    if (!dialog_) {
        if (clock_() - start_ < kShowAfterMs) return true;
        // A close asked for since the press reaches the window before the dialog blocks it;
        // clicks and keys wait, as they do during a quick Go.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (abandoned_) return false;
        Open(total);
    }
    dialog_->setValue(done);  // the first value shows the dialog
    QCoreApplication::processEvents();
    return !abandoned_ && !dialog_->wasCanceled();
}

void GoProgress::Open(int total) {
    windowWasActive_ = window_->isActiveWindow();
    dialog_ = std::make_unique<QProgressDialog>(window_);
    dialog_->setObjectName(QStringLiteral("GoProgressDialog"));
    dialog_->setWindowTitle(QStringLiteral("Kurvex"));
    dialog_->setLabelText(QStringLiteral("Evaluating the equation at every pixel column"));
    auto* bar = new QProgressBar;
    bar->setFormat(QStringLiteral("%v of %m"));
    dialog_->setBar(bar);
    dialog_->setRange(0, total);
    dialog_->setAutoReset(false);  // the last report must not hide it or forget a Cancel
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(0);
    QCoreApplication::instance()->installEventFilter(this);  // no second command meanwhile
}

bool GoProgress::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            auto* widget = qobject_cast<QWidget*>(watched);
            return widget && (widget == window_ || window_->isAncestorOf(widget));
        }
        default:
            return false;
    }
}

}  // namespace kurvex
