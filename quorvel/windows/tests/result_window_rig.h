// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "frm_time_end.h"
#include "window_test_doubles.h"

namespace quorvel {

// A result window for a run of the younger band started at 10:00:00, opened at the time a
// test sets, with a book of runs where the test gives one.
class ResultWindowRig : public QObject {
protected:
    DrillState state;
    FakeClock clock;
    RecordingBoxes boxes;
    QPointer<frmTimeEnd> window;

    template <typename T>
    T* Find(const char* name) {
        return Child<T>(window, name);
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(name); }

    void Reset() {
        clock = {};
        clock.Set(10, 0, 0);
        state = {};
        state.intTopFactor = 5;
        state.sngStartTime = static_cast<float>(clock.now);
        boxes = {};
    }
    void Open(int hours, int minutes, int seconds, RunBook* runs = nullptr) {
        clock.Set(hours, minutes, seconds);
        window = new frmTimeEnd(state, clock, boxes, runs);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    void Close() {
        delete window.data();
        FlushClosedWindows();
    }
};

}  // namespace quorvel
