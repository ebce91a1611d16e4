// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drill_dialog.h"
#include "drill_state.h"
#include "message_boxes.h"
#include "run_book.h"
#include "time_of_day_clock.h"

class QLabel;
class QPushButton;

namespace quorvel {

class RunChart;

// The result window. It reads the clock once, when it is created, and tells the child how long
// the run took and which products to practise; a finished run is also recorded in `runs`, and the
// band's best time and last runs shown below. Start Over begins a new run, Exit (confirmed)
// leaves through the splash.
class frmTimeEnd : public DrillDialog {
    Q_OBJECT

public:
    frmTimeEnd(DrillState& state, const TimeOfDayClock& clock, MessageBoxService& boxes,
               RunBook* runs = nullptr);

signals:
    void startOverRequested();  // a new grade window is wanted
    void exitConfirmed();       // the farewell splash is wanted

private slots:
    void BtnStartOver_Click();
    void btnExit_Click();

private:
    void CreateControls();
    void MeasureRun(const TimeOfDayClock& clock);
    void ShowMissedProducts();
    void RecordAndShowProgress(RunBook& runs);
    void GrowToShow(const QWidget* lowest);

    DrillState& state_;
    MessageBoxService& boxes_;

    QLabel* lblTimeMsg;
    QLabel* lblPractise;
    QLabel* lblBest = nullptr;
    RunChart* runChart = nullptr;
    QPushButton* BtnStartOver;
    QPushButton* btnExit;
};

}  // namespace quorvel
