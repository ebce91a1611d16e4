// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Stand-ins for the world outside the windows, and helpers to find what a user would see.

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "message_boxes.h"
#include "run_book.h"
#include "time_message.h"
#include "time_of_day_clock.h"

namespace quorvel {

// A clock that shows whatever time the test sets, and counts how often it is read.
struct FakeClock : TimeOfDayClock {
    double now = 0.0;
    mutable int reads = 0;

    double Now() const override {
        ++reads;
        return now;
    }
    void Set(int hours, int minutes, int seconds, int milliseconds = 0) {
        now = DayFraction(((hours * 60 + minutes) * 60 + seconds) * 1000 + milliseconds);
    }
};

// Records every box and answers as the test scripted, else with the box's default button.
struct RecordingBoxes : MessageBoxService {
    struct Shown {
        BoxRequest request;
        QString owner;  // object name of the window the box belongs to
    };
    QList<Shown> shown;
    QList<BoxAnswer> answers;

    BoxAnswer Show(QWidget* owner, const BoxRequest& request) override {
        shown.append({request, owner ? owner->objectName() : QString()});
        return answers.isEmpty() ? request.defaultAnswer : answers.takeFirst();
    }
    QStringList Texts() const {
        QStringList texts;
        for (const Shown& box : shown) texts << box.request.text;
        return texts;
    }
};

// A record held in memory: what was asked to be kept, and the runs kept. With a `problem` set
// it keeps nothing, as a record on a full disk would, and says so with its `reason`; with
// `setAside` named it tells of a damaged record kept under that name.
struct MemoryRunBook : RunBook {
    std::vector<FinishedRun> kept;
    std::vector<RunResult> asked;
    std::string problem;
    std::string reason;
    std::string setAside;

    RecordedRuns Record(const RunResult& result) override {
        asked.push_back(result);
        const FinishedRun run{"2026-12-12T10:00:00", result.band, result.seconds, result.missed,
                              result.missedProducts};
        std::vector<FinishedRun> known = kept;
        known.push_back(run);
        if (problem.empty()) kept.push_back(run);
        return {ProgressOfBand(known, result.band, kRecentRunsOfBand), problem, reason, setAside};
    }
    std::vector<FinishedRun> Runs() const override { return kept; }
};

// The visible windows called `name`.
inline QList<QWidget*> VisibleWindows(const QString& name) {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == name) windows << window;
    }
    return windows;
}

// The one visible window called `name`; the test stops unless there is exactly one.
inline QWidget* Window(const char* name) {
    const QList<QWidget*> windows = VisibleWindows(QString::fromUtf8(name));
    if (windows.size() != 1) qFatal("%lld windows %s", qlonglong(windows.size()), name);
    return windows.front();
}

inline bool IsOpen(const char* name) {
    return !VisibleWindows(QString::fromUtf8(name)).isEmpty();
}

inline int VisibleWindowCount() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible();
    return count;
}

// Deletes the windows that have closed, as the event loop would next.
inline void FlushClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A child the window must have; the test stops when it is missing.
template <typename T>
T* Child(const QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QString::fromUtf8(name));
    if (!child) qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return child;
}

}  // namespace quorvel
