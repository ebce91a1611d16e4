// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "drill_state.h"
#include "frm_splash.h"
#include "message_boxes.h"
#include "program_launcher.h"
#include "registry.h"
#include "run_book.h"
#include "time_of_day_clock.h"

class QWidget;

namespace quorvel {

class frmTimeEnd;

// What the windows use of the world outside the program.
struct DrillServices {
    const TimeOfDayClock& clock;
    MessageBoxService& boxes;
    ProgramLauncher& launcher;
    const RegistryReader& registry;
    RunBook* runs = nullptr;         // where finished runs are kept; none keeps and shows none
    std::uint32_t practiceSeed = 0;  // mixes the practice rounds: the same seed, the same rounds
};

// Runs the drill from window to window: grade window, question window, result window, then a
// new grade window or the splash. It owns the run's shared values and hands them to each window
// it creates; every window is created anew each time it opens. The program ends when the last
// window closes, or when the splash's time is up. A practice round asked for on the result
// window runs in a new question window while the result window waits hidden; its end, Exit or
// the close box bring the result window back, nothing measured or recorded again, with the
// round's line only when it was answered to its end.
class WindowFlow : public QObject {
    Q_OBJECT

public:
    WindowFlow(DrillServices services, std::function<void()> endProgram,
               int splashIntervalMs = kSplashIntervalMs);
    ~WindowFlow() override;

    // Opens the first window, the grade window.
    void Begin();

    const DrillState& State() const { return state_; }

private:
    void OpenStart();
    void OpenMain();
    void OpenTimeEnd();
    void OpenPractice();
    void ShowTimeEndAgain();
    void OpenSplash();
    void OpenAbout(QWidget* owner);

    void Opened(QWidget* window);
    void Unloaded(QWidget* window);

    DrillState state_;
    DrillServices services_;
    std::function<void()> endProgram_;
    int splashIntervalMs_;
    std::mt19937 practiceRandom_;
    QPointer<frmTimeEnd> timeEnd_;
    std::vector<QPointer<QWidget>> open_;  // windows shown and not yet unloaded
};

}  // namespace quorvel
